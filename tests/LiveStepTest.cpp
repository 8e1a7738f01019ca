// Live stepping: the step arithmetic, and the real window's fields stepped by the arrow keys
// and the wheel, clamped and written back like a typed value, one redraw per step.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "app/MainWindow.h"
#include "explore/LiveStep.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "state/NumericEntry.h"
#include "panel/ParameterPanel.h"
#include "tests/FakeUi.h"

namespace {

TEST(SteppedTextTest, MovesToTheNextMultipleOfTheStep) {
  const struct {
    double current, step;
    int steps;
    const char* text;
  } cases[] = {
      {1, 0.1, 1, "1.1"},        {1, 0.1, -1, "0.9"},     {0.449, 0.05, 1, "0.50"},
      {0.449, 0.05, -1, "0.40"}, {0.43, 0.05, 1, "0.45"}, {0.43, 0.05, -1, "0.40"},
      {-0.5, 0.05, 1, "-0.45"},  {0.05, 0.1, -1, "0"},    {-0.05, 0.05, 1, "0"},
      {25, 1, 1, "26"},          {2, 1, -1, "1"},         {0.999, 1, 1, "2"},
      {1.1, 0.1, 10, "2.1"},     {1.15, 0.1, -10, "0.2"}, {-0.35, 0.05, -1, "-0.40"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SteppedText(c.current, c.step, c.steps), QString::fromLatin1(c.text))
        << c.current << " step " << c.step << " steps " << c.steps;
}

TEST(FieldStepTest, FollowsTheParameterTheFieldEdits) {
  LabState s;
  const NumericField& a1 = *FindNumericField("txt_A1");
  s.modulation = 1;
  EXPECT_DOUBLE_EQ(FieldStep(a1, s), 0.1);
  s.modulation = 2;
  EXPECT_DOUBLE_EQ(FieldStep(a1, s), 5);
  s.modulation = 0;
  EXPECT_DOUBLE_EQ(FieldStep(a1, s), 0);  // edits nothing
  s.signalCode = 24;
  EXPECT_DOUBLE_EQ(FieldStep(*FindNumericField("txt_ti2"), s), 5);
  s.signalCode = 21;
  EXPECT_DOUBLE_EQ(FieldStep(*FindNumericField("txt_ti2"), s), 0.01);
  // Every field has a step.
  s.modulation = 1;
  for (const NumericField& f : NumericFields()) EXPECT_GT(FieldStep(f, s), 0) << f.name;
}

class LiveStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    SetDecimalSeparator(QChar(','));
    w_ = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    w_->resize(1366, 768);
    w_->show();
    w_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  }
  void TearDown() override {
    w_.reset();
    SetDecimalSeparator(QChar());
    labState = saved_;
  }

  NumericEdit& Focus(const char* name) {
    NumericEdit* edit = w_->Panel->Field(name);
    edit->setFocus();
    EXPECT_TRUE(edit->hasFocus()) << name;
    return *edit;
  }

  // Presses a key in the focused field and returns the redraws it caused.
  int Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const int before = w_->RedrawCount();
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    return w_->RedrawCount() - before;
  }

  int Wheel(NumericEdit& edit, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const int before = w_->RedrawCount();
    QWheelEvent wheel(QPointF(5, 5), edit.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&edit, &wheel);
    return w_->RedrawCount() - before;
  }

  FakeUi ui_;
  LabState saved_;
  std::unique_ptr<TfrmMain> w_;
};

TEST_F(LiveStepTest, ArrowsStepClampAndWriteBackWithOneRedrawEach) {
  w_->Lab4Click();
  w_->tBtn_SettingsClick();
  NumericEdit& e = Focus("txt_E41");
  EXPECT_EQ(Press(Qt::Key_Up), 1);
  EXPECT_EQ(labState.E41, 1.1f);
  EXPECT_EQ(e.text(), QStringLiteral("1,100"));  // written back as a typed value is
  EXPECT_EQ(Press(Qt::Key_Up, Qt::ShiftModifier), 1);
  EXPECT_EQ(labState.E41, 2.1f);
  // Past the upper limit the value stays at 10, and each step still commits once.
  for (int i = 0; i < 8; ++i) Press(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(labState.E41, 10.0f);
  EXPECT_EQ(e.text(), QStringLiteral("10"));
  EXPECT_EQ(Press(Qt::Key_Down), 1);
  EXPECT_EQ(labState.E41, 9.9f);
  EXPECT_TRUE(e.hasFocus());

  // A value typed and not yet committed is where the step starts.
  e.setText(QStringLiteral("1"));
  Press(Qt::Key_Down);
  EXPECT_EQ(labState.E41, 1.0f);  // 0.9 clamped to the lower limit
  EXPECT_EQ(e.text(), QStringLiteral("1"));

  // A negative range: the delay steps by 0.05 of the period down to -0.5.
  NumericEdit& tz = Focus("txt_tz41");
  for (int i = 0; i < 12; ++i) Press(Qt::Key_Down);
  EXPECT_EQ(labState.tz41, -0.5f);
  EXPECT_EQ(tz.text(), QStringLiteral("-0,5"));
  // Shown cut short ("-0,34" for -0.35), the stored value is where the step starts.
  for (int i = 0; i < 3; ++i) Press(Qt::Key_Up);
  EXPECT_EQ(tz.text(), QStringLiteral("-0,34"));
  Press(Qt::Key_Down);
  EXPECT_EQ(labState.tz41, -0.4f);
}

TEST_F(LiveStepTest, IntegerFieldsStepByOne) {
  w_->pm_Lab2Click();
  w_->tBtn_SettingsClick();
  NumericEdit& n = Focus("txt_N");
  Press(Qt::Key_Up);
  EXPECT_EQ(labState.sampleCountN, 25);  // 26 clamped
  EXPECT_EQ(n.text(), QStringLiteral("25"));
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  EXPECT_EQ(labState.sampleCountN, 23);
  EXPECT_EQ(n.text(), QStringLiteral("23"));
}

TEST_F(LiveStepTest, TheWheelStepsPerNotch) {
  w_->Lab4Click();
  w_->tBtn_SettingsClick();
  NumericEdit& tz = *w_->Panel->Field("txt_tz41");
  EXPECT_EQ(Wheel(tz, 120), 1);
  EXPECT_EQ(labState.tz41, 0.05f);
  EXPECT_EQ(Wheel(tz, 60), 0);  // half a notch waits for the other half
  EXPECT_EQ(Wheel(tz, 60), 1);
  EXPECT_EQ(labState.tz41, 0.1f);
  EXPECT_EQ(Wheel(tz, -240), 2);
  EXPECT_EQ(labState.tz41, 0.0f);
  EXPECT_EQ(Wheel(tz, 120, Qt::ShiftModifier), 1);
  EXPECT_EQ(labState.tz41, 0.5f);
}

TEST_F(LiveStepTest, TheModulationFieldStepsWhatItEdits) {
  w_->pm_Lab3Click();
  w_->tBtn_SettingsClick();
  w_->Panel->frModulation->Button(2)->click();  // phase: degrees
  NumericEdit& a1 = Focus("txt_A1");
  Press(Qt::Key_Up);
  EXPECT_EQ(labState.phaseDeviation, 95.0f);
  EXPECT_EQ(a1.text(), QStringLiteral("95"));
  // With no modulation the field edits nothing: no step, no redraw.
  w_->Panel->frModulation->Button(0)->click();
  a1.setFocus();
  EXPECT_EQ(Press(Qt::Key_Up), 0);
  EXPECT_EQ(a1.text(), QStringLiteral("95"));
  EXPECT_EQ(labState.phaseDeviation, 95.0f);
}

}  // namespace
