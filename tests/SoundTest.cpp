// The sounds: the buffer's frequency content, level, fades and partial sums, what each work
// plays, and the listen button without an audio output.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <complex>
#include <memory>

#include "app/MainWindow.h"
#include "audio/SoundBuffer.h"
#include "works/Periods.h"
#include "works/fourier/FourierWork.h"
#include "explore/Readout.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"

namespace {

// Turns sound back into numbers: Content measures one frequency in a buffer of 16-bit samples, and
// the tests compare it with what a known period, spectrum or work should give. The first tests
// feed PeriodicSound and PartialFourierSum with made-up input and need no window. The window tests
// enter a work through its click handler and take the sound from the readout's data. They share
// the global labState, which the fixture saves, resets before the main window is built and
// restores once it is destroyed.
constexpr double kPi = 3.14159265358979323846;

// Magnitude of the samples' content at a frequency, in full-scale units of amplitude.
double Content(const std::vector<int16_t>& s, double hz, int rate = kSoundRate) {
  // One term of a Fourier transform. A sine of amplitude A over N samples sums to about A * N / 2,
  // so doubling and dividing by N gives A back, and 32767 brings it to 0 … 1. An empty buffer
  // would give 0 / 0, a NaN.
  std::complex<double> sum = 0;
  for (size_t n = 0; n < s.size(); ++n)
    sum += double(s[n]) * std::polar(1.0, -2 * kPi * hz * double(n) / rate);
  return 2 * std::abs(sum) / double(s.size()) / 32767.0;
}

// The points are x = 0, 1/n, … (n - 1)/n. x = 1 is left out because it is the first point of the
// next repetition; with it the loop would hold one value twice.
std::vector<float> Period(int n, double (*f)(double)) {
  std::vector<float> p(n);
  for (int i = 0; i < n; ++i) p[i] = static_cast<float>(f(double(i) / n));
  return p;
}

// The input swings by 2 around 3, yet the peak must be kSoundLevel: the offset goes first and the
// rest is scaled, whatever its own amplitude.
TEST(SoundBufferTest, ASineAtItsFrequencyAtTheSafeLevelFadedAtBothEnds) {
  const auto s =
      PeriodicSound(Period(1000, [](double x) { return 3 + 2 * std::sin(2 * kPi * x); }), 1000);
  ASSERT_EQ(s.size(), size_t(2 * kSoundRate));
  int peak = 0;
  double mean = 0;
  for (int16_t v : s) {
    peak = std::max(peak, std::abs(int(v)));
    mean += v;
  }
  EXPECT_NEAR(peak, kSoundLevel * 32767, 20);
  EXPECT_NEAR(mean / s.size(), 0, 5);  // the offset of 3 V is gone
  EXPECT_NEAR(Content(s, 1000), kSoundLevel, 0.02);
  EXPECT_LT(Content(s, 2000), 0.002);
  EXPECT_LT(Content(s, 1500), 0.002);
  // No click: the ends rise from and fall to silence.
  EXPECT_LE(std::abs(int(s.front())), 1);
  EXPECT_LE(std::abs(int(s.back())), 1);
  // A quarter of the way into the fade a straight ramp has reached 1/4 of the level, so a third is
  // the limit.
  EXPECT_LT(std::abs(int(s[kSoundRate * kFadeSeconds / 4])), kSoundLevel * 32767 / 3);
}

// The k-th odd harmonic of a square has 1/k of the first one's amplitude. Dividing by the first
// cancels the level and the fades.
TEST(SoundBufferTest, ASquareHoldsItsOddHarmonics) {
  const auto s = PeriodicSound(Period(1000, [](double x) { return x < 0.5 ? 1.0 : -1.0; }), 500);
  const double first = Content(s, 500);
  EXPECT_NEAR(Content(s, 1500) / first, 1.0 / 3, 0.02);
  EXPECT_NEAR(Content(s, 2500) / first, 1.0 / 5, 0.02);
  EXPECT_LT(Content(s, 1000) / first, 0.01);
}

TEST(SoundBufferTest, AConstantIsSilence) {
  // Without its offset a constant has a peak of 0, which the scaling to the safe level has to
  // survive.
  for (int16_t v : PeriodicSound(std::vector<float>(100, 0.7f), 1000, 0.1)) ASSERT_EQ(v, 0);
  EXPECT_TRUE(PeriodicSound({}, 1000, 0.1) == std::vector<int16_t>(4800, 0));
}

TEST(SoundBufferTest, PartialSumsAddTheHarmonicsUpToTheStep) {
  SpectrumData d;
  d.c0 = 0.1f;
  d.a[1] = 0.5f;
  d.b[2] = 0.25f;
  d.a[3] = 0.125f;
  // Point i of 400 lies at x = -0.5 + i / 400. The cosine of a[1] is -1 at point 0 and 1 at point
  // 200, and c0 is added whole, not halved.
  const auto one = PartialFourierSum(d, 1, 400);
  EXPECT_NEAR(one[0], 0.1 - 0.5, 1e-6);  // x = -0.5
  EXPECT_NEAR(one[200], 0.1 + 0.5, 1e-6);
  const auto two = PeriodicSound(PartialFourierSum(d, 2, 1000), 1000);
  const auto three = PeriodicSound(PartialFourierSum(d, 3, 1000), 1000);
  // The ratios are b[2] / a[1] = 0.25 / 0.5 and, below, a[3] / a[1] = 0.125 / 0.5. Step 2 must
  // leave a[3] out although it is set.
  EXPECT_NEAR(Content(two, 2000) / Content(two, 1000), 0.5, 0.01);
  EXPECT_LT(Content(two, 3000), 0.002);
  EXPECT_NEAR(Content(three, 3000) / Content(three, 1000), 0.25, 0.01);
}

class SoundWindowTest : public ::testing::Test {
 protected:
  // Services without an audio output.
  struct SilentUi : FakeUi {
    bool HasAudioOutput() override { return false; }
  };

  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    w_ = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    w_->resize(1366, 768);
    w_->show();
    // Qt shortcuts need an active window, so the key presses below depend on this.
    w_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  }
  void TearDown() override {
    w_.reset();
    labState = saved_;
  }

  SilentUi ui_;
  LabState saved_;
  std::unique_ptr<TfrmMain> w_;
};

TEST_F(SoundWindowTest, Work5PlaysTheSignalThenItsPartialSum) {
  w_->Lab4Click();
  labState.spectrumStep = 15;
  w_->RedrawLab();
  const SpectrumData& d = w_->Readout().Data().As<SpectrumData>();
  // The display's coefficients rebuild its signal: the sum follows the meander.
  const auto signal = Resample(d.signal, -0.5f, 0.5f, 1000);
  // Both curves have 1000 points from x = -0.5, so they can be compared index by index.
  const auto sum = PartialFourierSum(d, 15, 1000);
  double error = 0;
  for (int i = 0; i < 1000; ++i) error += std::fabs(signal[i] - sum[i]) / 1000;
  EXPECT_LT(error, 0.06);  // the overshoot at the edges stays

  const WorkSound sound = SoundOfWork(w_->Readout().Data());
  ASSERT_EQ(sound.samples.size(), size_t(2 * kSoundRate));
  EXPECT_GT(Content(sound.samples, 1000), 0.2);
  EXPECT_GT(Content(sound.samples, 3000), 0.05);
  EXPECT_LT(Content(sound.samples, 2000), 0.1 * Content(sound.samples, 1000));
}

TEST_F(SoundWindowTest, Works3And4PlayTheModulatingOscillation) {
  w_->pm_Lab3Click();  // AM radio signal: 5 kHz sine on a 100 kHz carrier
  // At 48000 samples a second nothing above 24 kHz can be held, so the carrier is left to the
  // note.
  const WorkSound sound = SoundOfWork(w_->Readout().Data());
  EXPECT_NEAR(Content(sound.samples, 5000), kSoundLevel, 0.02);
  EXPECT_LT(Content(sound.samples, 10000), 0.002);
  EXPECT_TRUE(sound.note.contains(QStringLiteral("100 кГц не слышна")));
}

TEST_F(SoundWindowTest, Works1And2PlayTheirSums) {
  w_->pm_Lab1Click();
  const WorkSound walsh = SoundOfWork(w_->Readout().Data());
  EXPECT_GT(Content(walsh.samples, 125), 0.05);  // the 8 ms period
  // Going back asks first; the fake has to agree before work 2 can be entered.
  ui_.defaultAnswer = true;
  w_->tBtn_BackClick();
  w_->pm_Lab2Click();
  const WorkSound rebuilt = SoundOfWork(w_->Readout().Data());
  EXPECT_GT(Content(rebuilt.samples, 1000), 0.05);  // the 1 ms period
}

TEST_F(SoundWindowTest, WithoutAnAudioOutputTheButtonOnlySaysSo) {
  auto* button = w_->findChild<QToolButton*>(QStringLiteral("tBtn_Listen"));
  ASSERT_NE(button, nullptr);
  // Idle: disabled, and F5 is inert.
  EXPECT_FALSE(button->isEnabled());
  QTest::keyClick(w_.get(), Qt::Key_F5);
  EXPECT_TRUE(ui_.messages.isEmpty());

  w_->Lab4Click();
  EXPECT_TRUE(button->isEnabled());
  // Pressing F5 must leave one message and no other trace: no checked button and no redraw.
  const int redraws = w_->RedrawCount();
  QTest::keyClick(w_.get(), Qt::Key_F5);
  ASSERT_EQ(ui_.messages.size(), 1);
  EXPECT_TRUE(ui_.messages[0].startsWith(QStringLiteral("Нет устройства вывода звука")));
  EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(w_->RedrawCount(), redraws);
}

}  // namespace
