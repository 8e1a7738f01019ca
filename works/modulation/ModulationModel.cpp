#include "works/modulation/ModulationModel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "signals/SignalValue.h"
#include "signals/SinCos.h"
#include "signals/Trapezoid.h"
#include "state/LabState.h"
#include "signals/Alongside.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kFourPi = 12.566370614359172;
constexpr double kOneOverTwoPi = 0.15915494309189535;
constexpr double kOneOverFourPi = 0.07957747154594767;
// Coefficients below this are integration noise and are shown as no line at all.
constexpr float kCoefficientFloor = 0.001f;

// The samples of one LF period: t = 0, 0.01, … (a single-precision running sum) up to 2 pi.
// The signal is the same for every harmonic, so it is sampled once for all 190 integrals.
constexpr int kMaxPeriodSamples = 700;
struct PeriodSamples {
  int count = 0;
  float t[kMaxPeriodSamples];
  float v[kMaxPeriodSamples];
};

void SamplePeriod(const LabState& s, PeriodSamples& samples) {
  samples.count = 0;
  for (float t = 0; t <= kTwoPi && samples.count < kMaxPeriodSamples; t = t + 0.01f) {
    samples.t[samples.count] = t;
    samples.v[samples.count] = SignalValue(s, t);
    ++samples.count;
  }
}

// A_k and B_k: the integrals over one LF period of the signal times cos(k t) and times
// sin(k t), divided by 2 pi; below the noise floor they are 0.
void HarmonicParts(const PeriodSamples& samples, int k, float& a, float& b) {
  TrapezoidSum sumA, sumB;
  for (int i = 0; i < samples.count; ++i) {
    const float t = samples.t[i];
    double sine, cosine;
    SinCos(k * static_cast<double>(t), sine, cosine);
    sumA.Add(t, static_cast<float>(cosine * samples.v[i]));
    sumB.Add(t, static_cast<float>(sine * samples.v[i]));
  }
  const auto part = [](float sum) {
    const float p = static_cast<float>(sum * kOneOverTwoPi);
    return std::fabs(p) < kCoefficientFloor ? 0.0f : p;
  };
  a = part(sumA.Value());
  b = part(sumB.Value());
}

void Widen(float v, float& yMin, float& yMax) {
  if (v > yMax)
    yMax = v;
  else if (v < yMin)
    yMin = v;
}

QString Tr(const char* text) { return QCoreApplication::translate("ModulationView", text); }

}  // namespace

ModulationData ComputeModulation(const LabState& state, const CellLayout& cells,
                                 const TextWidth& textWidth) {
  const LabState s = state;  // what the second core reads
  const float W = cells.cellWidth, H = cells.cellHeight;
  ModulationData d;
  d.radioAm = s.signalType == 0 && s.modulation == 1;
  d.videoAm = s.signalType == 1 && s.modulation == 1;
  d.lfFrequency = s.lfFrequency;

  // The parts of the harmonics, on the second core while this one samples the curve.
  PeriodSamples period;
  SamplePeriod(s, period);
  SharedLoop parts(kModulationHarmonics, [&d, &period](int item) {
    HarmonicParts(period, item + 1, d.cosineParts[item + 1], d.sineParts[item + 1]);
  });

  const float signalMax = s.hfOffset + s.lfAmplitude + s.hfAmplitude;
  const float signalMin = s.hfOffset - s.lfAmplitude - s.hfAmplitude;
  d.signalCell = {.left = 10,
                  .top = 53,
                  .right = Trunc(10 + W),
                  .bottom = Trunc(53 + H),
                  .xMin = 0,
                  .yMin = signalMin,
                  .xMax = 12.566371f,
                  .yMax = signalMax,
                  .xStep = 1.5707964f,
                  .yStep = (signalMax - signalMin) * 0.125f,
                  .title = Tr(QT_TRANSLATE_NOOP("ModulationView", "Исследуемый сигнал")),
                  .xCaption = Tr(QT_TRANSLATE_NOOP("ModulationView", "wt, рад")),
                  .yCaption = Tr(QT_TRANSLATE_NOOP("ModulationView", "U, В"))};

  // One sample per pixel column. A cell too narrow for its labels has no positive scale: the
  // walk stops rather than loop forever.
  const float dt = 1 / FrameScaleX(d.signalCell, textWidth);
  if (dt > 0) {
    const size_t columns = static_cast<size_t>(std::min(kFourPi / dt + 2, 65536.0));
    d.signal.x.reserve(columns);
    d.signal.y.reserve(columns);
  }
  for (float t = 0; t <= kFourPi;) {
    float v = SignalValue(s, t);
    if (d.videoAm) v = v - 1;
    d.signal.Add(t, v);
    const float next = t + dt;
    if (!(next > t)) break;
    t = next;
  }
  d.a0 = static_cast<float>(TrapezoidIntegral(d.signal.x, d.signal.y) * kOneOverFourPi);

  parts.Finish();

  // The line heights and the spectrum's range, which always holds 0 … 0.5.
  float D[kModulationHarmonics + 1];
  D[0] = d.a0;
  float yMin = 0, yMax = 0.5f;
  Widen(d.a0, yMin, yMax);
  for (int r = 1; r <= kModulationHarmonics; ++r) {
    const double a = d.cosineParts[r], b = d.sineParts[r];
    D[r] = static_cast<float>(std::sqrt(a * a + b * b));
    Widen(D[r], yMin, yMax);
  }
  const float f1 = s.lfFrequency;
  const int top = Trunc(53 + H + 10);
  d.spectrumCell = {.left = 10,
                    .top = top,
                    .right = Trunc(10 + W),
                    .bottom = Trunc(top + H),
                    .xMin = 0,
                    .yMin = yMin,
                    .xMax = 96 * f1,
                    .yMax = d.radioAm ? 2 * yMax : yMax,
                    .xStep = 12 * f1,
                    .yStep = (yMax - yMin) * 0.25f,
                    .title = Tr(QT_TRANSLATE_NOOP("ModulationView", "Спектр исследуемого сигнала")),
                    .xCaption = Tr(QT_TRANSLATE_NOOP("ModulationView", "f, кГц")),
                    .yCaption = Tr(QT_TRANSLATE_NOOP("ModulationView", "A"))};
  d.lines.reserve(kModulationHarmonics + 1);
  for (int r = 0; r <= kModulationHarmonics; ++r)
    d.lines.push_back({r, static_cast<float>(r * double(f1)), d.radioAm ? 2 * D[r] : D[r]});
  return d;
}
