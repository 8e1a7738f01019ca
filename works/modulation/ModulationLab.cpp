#include "works/modulation/ModulationLab.h"

#include <cmath>

#include "works/Alongside.h"
#include "plot/GraphFrame.h"
#include "plot/Trace.h"
#include "signals/SignalValue.h"
#include "signals/SinCos.h"
#include "state/LabState.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kFourPi = 12.566370614359172;
constexpr double kOneOverTwoPi = 0.15915494309189535;
constexpr double kOneOverFourPi = 0.07957747154594767;
constexpr int kHarmonics = 95;
// Coefficients below this are integration noise and are shown as no line at all.
constexpr float kCoefficientFloor = 0.001f;

// The samples of one LF period: t = 0, 0.01, … (a single-precision running sum) up to 2 pi.
// The signal is the same for every harmonic, so one call samples it once for all 190 integrals.
constexpr int kMaxPeriodSamples = 700;
struct PeriodSamples {
  int count = 0;
  float t[kMaxPeriodSamples];
  float v[kMaxPeriodSamples];
};

void SamplePeriod(PeriodSamples& samples) {
  samples.count = 0;
  for (float t = 0; t <= kTwoPi && samples.count < kMaxPeriodSamples; t = t + 0.01f) {
    samples.t[samples.count] = t;
    samples.v[samples.count] = SignalValue(t);
    ++samples.count;
  }
}

// Integrals over one LF period of the signal times cos(k t) and times sin(k t), divided by
// 2 pi, by the trapezoid rule over the period's samples; below the noise floor they are 0.
void HarmonicParts(const PeriodSamples& samples, int k, float& a, float& b) {
  float sumA = 0, sumB = 0;
  float tPrev = 0, fPrevA = 0, fPrevB = 0;
  for (int i = 0; i < samples.count; ++i) {
    const float t = samples.t[i];
    double sine, cosine;
    SinCos(k * static_cast<double>(t), sine, cosine);
    const float fa = static_cast<float>(cosine * samples.v[i]);
    const float fb = static_cast<float>(sine * samples.v[i]);
    if (t > 0) {
      sumA = static_cast<float>(sumA + (double(t) - tPrev) * 0.5 * (double(fa) + fPrevA));
      sumB = static_cast<float>(sumB + (double(t) - tPrev) * 0.5 * (double(fb) + fPrevB));
    }
    tPrev = t;
    fPrevA = fa;
    fPrevB = fb;
  }
  const auto part = [](float sum) {
    const float p = static_cast<float>(sum * kOneOverTwoPi);
    return std::fabs(p) < kCoefficientFloor ? 0.0f : p;
  };
  a = part(sumA);
  b = part(sumB);
}

void Widen(float v, float& yMin, float& yMax) {
  if (v > yMax)
    yMax = v;
  else if (v < yMin)
    yMin = v;
}

}  // namespace

void DrawModulationLab(Canvas& canvas, ModulationData* data) {
  const LabState& s = labState;
  const bool videoAm = s.signalType == 1 && s.modulation == 1;
  const bool radioAm = s.signalType == 0 && s.modulation == 1;
  const float W = s.cellWidth, H = s.cellHeight;

  canvas.SetBrushColor(clBtnFace);
  canvas.ClearClient();

  // Cosine and sine parts of harmonics 1 … 95 over one LF period, computed on the second core
  // while the signal is drawn. These samples use the signal itself, without the video-AM
  // adjustment.
  float A[kHarmonics + 1] = {};
  float B[kHarmonics + 1] = {};
  PeriodSamples period;
  SamplePeriod(period);
  SharedLoop parts(kHarmonics, [&A, &B, &period](int item) {
    HarmonicParts(period, item + 1, A[item + 1], B[item + 1]);
  });

  // The signal over two LF periods.
  float yMax = s.hfOffset + s.lfAmplitude + s.hfAmplitude;
  float yMin = s.hfOffset - s.lfAmplitude - s.hfAmplitude;
  float yStep = (yMax - yMin) * 0.125f;
  const PlotFrame signalFrame =
      DrawGraphFrame(canvas, 0, yMin, 12.566371f, yMax, 10, 53, Trunc(10 + W), Trunc(53 + H),
                     1.5707964f, yStep, QStringLiteral("Исследуемый сигнал"),
                     QStringLiteral("wt, рад"), QStringLiteral("U, В"), 0, Margins{});

  // One sample per pixel column; the same samples give the constant component.
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  const float scaleX = labState.scaleX, scaleY = labState.scaleY;
  const float dt = 1 / scaleX;
  float sum = 0;
  float tPrev = 0, vPrev = 0;
  for (float t = 0; t <= kFourPi;) {
    float v = SignalValue(t);
    if (videoAm) v = v - 1;
    if (data) data->signal.Add(t, v);
    if (t > 0) sum = static_cast<float>(sum + (double(t) - tPrev) * 0.5 * (double(v) + vPrev));
    tPrev = t;
    vPrev = v;
    const int x = Trunc(signalFrame.originX + double(t) * scaleX);
    const int y = Trunc(signalFrame.originY - double(v) * scaleY);
    if (t > 0)
      canvas.LineTo(x, y);
    else
      canvas.MoveTo(x, y);
    // A cell too narrow for its labels has no positive scale: stop rather than loop forever.
    const float next = t + dt;
    if (!(next > t)) break;
    t = next;
  }
  const float a0 = static_cast<float>(sum * kOneOverFourPi);

  parts.Finish();

  // Line heights and the spectrum's range, which always holds 0 … 0.5.
  float D[kHarmonics + 1];
  D[0] = a0;
  yMin = 0;
  yMax = 0.5f;
  Widen(a0, yMin, yMax);
  for (int r = 1; r <= kHarmonics; ++r) {
    D[r] = static_cast<float>(std::sqrt(double(A[r]) * A[r] + double(B[r]) * B[r]));
    Widen(D[r], yMin, yMax);
  }
  // A radio AM spectrum shows full amplitudes: twice the range on the same grid step.
  yStep = (yMax - yMin) * 0.25f;
  const float f1 = s.lfFrequency;
  const int top2 = Trunc(53 + H + 10);
  const PlotFrame spectrumFrame =
      DrawGraphFrame(canvas, 0, yMin, 96 * f1, radioAm ? 2 * yMax : yMax, 10, top2, Trunc(10 + W),
                     Trunc(top2 + H), 12 * f1, yStep, QStringLiteral("Спектр исследуемого сигнала"),
                     QStringLiteral("f, кГц"), QStringLiteral("A"), 0, Margins{});

  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  const float lineScaleX = labState.scaleX, lineScaleY = labState.scaleY;
  for (int r = 0; r <= kHarmonics; ++r) {
    const int x = Trunc(double(r) * f1 * lineScaleX + spectrumFrame.originX);
    const double height = radioAm ? double(D[r]) * lineScaleY * 2 : double(D[r]) * lineScaleY;
    DrawSpectralLine(canvas, x, spectrumFrame.originY, Trunc(spectrumFrame.originY - height));
    if (data)
      data->lines.push_back({r, static_cast<float>(r * double(f1)), radioAm ? 2 * D[r] : D[r]});
  }
  if (data) data->a0 = a0;
}
