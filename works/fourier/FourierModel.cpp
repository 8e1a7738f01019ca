#include "works/fourier/FourierModel.h"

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
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
// Coefficients below this are integration noise: shown as 0, no bar, no phase.
constexpr float kSmall = 0.001f;

bool IsSmall(float v) { return std::fabs(v) < kSmall; }

struct Range {
  float yMin, yMax;
};

// The first cell's y range by signal kind, before it is widened to hold the unit references.
Range SignalRange(const LabState& s) {
  switch (s.signalCode) {
    case 41:
      return {s.U041 - s.E41 * 0.5f, s.U041 + s.E41 * 0.5f};
    case 42:
      return {s.U042 - s.E42 * 0.5f, s.U042 + s.E42 * 0.5f};
    case 43:
      return {s.U043 - s.E43 * 0.5f, s.U043 + s.E43 * 0.5f};
    case 44:
      return {s.U044 - s.E44 * 0.5f, s.U044 + s.E44 * 0.5f};
    case 45:
      return {s.U045 - s.E45 * 0.25f, s.U045 + s.E45};
    case 46:
      return {-(1 + s.M46) * s.E46, (1 + s.M46) * s.E46};
    case 47:
      return {-s.E47, s.E47};
    case 48:
      return {-s.E48, s.E48};
    default:
      return {-1, 1};
  }
}

// The product cells share one range, symmetric about 0 for the kinds that have an offset.
Range ProductRange(const LabState& s, Range r) {
  float offset = 0;
  switch (s.signalCode) {
    case 41:
      offset = s.U041;
      break;
    case 42:
      offset = s.U042;
      break;
    case 43:
      offset = s.U043;
      break;
    case 44:
      offset = s.U044;
      break;
    case 45:
      if (-r.yMin >= r.yMax)
        r.yMax = -r.yMin;
      else
        r.yMin = -r.yMax;
      return r;
    default:
      return r;
  }
  if (offset > 0)
    r.yMin = -r.yMax;
  else
    r.yMax = -r.yMin;
  return r;
}

// The signal over one period at t = -0.5, -0.499, … (single-precision running sum) while
// t <= 0.5: sampled once and shared by every integral.
struct PeriodSamples {
  static constexpr int kMax = 1100;  // the running sum makes 1001 points
  int count = 0;
  float t[kMax];
  float v[kMax];
};

void SamplePeriod(const LabState& s, PeriodSamples& samples) {
  samples.count = 0;
  for (float t = -0.5f; t <= 0.5f && samples.count < PeriodSamples::kMax; t = t + 0.001f) {
    samples.t[samples.count] = t;
    samples.v[samples.count] = SignalValue(s, t);
    ++samples.count;
  }
}

// a_m and b_m: twice the integrals over one period of the signal times cos(2 pi m t) and times
// sin(2 pi m t), cut to 0 below the noise floor.
void FourierCoefficients(const PeriodSamples& samples, int m, float& a, float& b) {
  const double omega = kTwoPi * m;
  TrapezoidSum sumA, sumB;
  for (int i = 0; i < samples.count; ++i) {
    const float t = samples.t[i];
    double sine, cosine;
    SinCos(omega * t, sine, cosine);
    sumA.Add(t, static_cast<float>(samples.v[i] * cosine));
    sumB.Add(t, static_cast<float>(samples.v[i] * sine));
  }
  const auto coefficient = [](float sum) {
    const float c = 2 * sum;
    return IsSmall(c) ? 0.0f : c;
  };
  a = coefficient(sumA.Value());
  b = coefficient(sumB.Value());
}

// The signal at the pixel columns t = -0.5, -0.5 + dt, … (a single-precision running sum) while
// t <= 0.5. A step that does not advance t (a cell too narrow for a positive scale) ends the
// walk.
DataSeries SampleColumns(const LabState& s, float dt) {
  DataSeries columns;
  if (dt > 0) {
    const size_t count = static_cast<size_t>(std::min(1.0 / dt + 2, 65536.0));
    columns.x.reserve(count);
    columns.y.reserve(count);
  }
  for (float t = -0.5f; t <= 0.5f;) {
    columns.Add(t, SignalValue(s, t));
    const float next = t + dt;
    if (!(next > t)) break;
    t = next;
  }
  return columns;
}

// The unit sine and cosine of harmonic k at the columns.
void SampleUnits(const std::vector<float>& columns, int k, std::vector<float>& sines,
                 std::vector<float>& cosines) {
  const double omega = k * kTwoPi;
  sines.reserve(columns.size());
  cosines.reserve(columns.size());
  for (const float t : columns) {
    double sine, cosine;
    SinCos(omega * t, sine, cosine);
    sines.push_back(static_cast<float>(sine));
    cosines.push_back(static_cast<float>(cosine));
  }
}

std::vector<float> Products(const std::vector<float>& signal, const std::vector<float>& unit) {
  std::vector<float> products(signal.size());
  for (size_t i = 0; i < signal.size(); ++i) products[i] = signal[i] * unit[i];
  return products;
}

QString Tr(const char* text) { return QCoreApplication::translate("FourierView", text); }

}  // namespace

float PhaseAngle(float a, float b) {
  const bool aSmall = IsSmall(a), bSmall = IsSmall(b);
  if (aSmall && bSmall) return 0;
  if (aSmall) return b > 0 ? kHalfPi : -kHalfPi;
  if (bSmall) return a > 0 ? 0.0f : -kPi;
  const double pi = 3.141592653589793;
  if (a > 0)
    return static_cast<float>(b > 0 ? std::atan(double(b) / a) : -std::atan(-double(b) / a));
  return static_cast<float>(b > 0 ? pi - std::atan(double(b) / -double(a))
                                  : std::atan(double(b) / a) - pi);
}

SpectrumData ComputeSpectrum(const LabState& state, const CellLayout& cells,
                             const TextWidth& textWidth) {
  const LabState s = state;  // what the second core reads
  const float W = cells.cellWidth, H = cells.cellHeight;
  const int k = s.spectrumStep;
  SpectrumData d;
  d.step = k;
  d.computedUpTo = std::clamp(k, 0, kSeriesHarmonics);

  // The coefficients of harmonics 1 … k, on the second core while this one samples the columns.
  PeriodSamples period;
  SamplePeriod(s, period);
  SharedLoop coefficients(d.computedUpTo, [&d, &period](int item) {
    FourierCoefficients(period, item + 1, d.a[item + 1], d.b[item + 1]);
  });

  // The signal range, widened so that the unit sine and cosine fit as well.
  Range range = SignalRange(s);
  if (range.yMin > -1) range.yMin = -1;
  if (range.yMax < 1) range.yMax = 1;
  const QString time = Tr(QT_TRANSLATE_NOOP("FourierView", "t, мс"));
  const QString volts = Tr(QT_TRANSLATE_NOOP("FourierView", "U, В"));
  const int right = Trunc(10 + W);
  d.signalCell = {.left = 10,
                  .top = 53,
                  .right = right,
                  .bottom = Trunc(53 + H),
                  .xMin = -0.5f,
                  .yMin = range.yMin,
                  .xMax = 0.5f,
                  .yMax = range.yMax,
                  .xStep = 0.25f,
                  .yStep = (range.yMax - range.yMin) * 0.25f,
                  .title = Tr(QT_TRANSLATE_NOOP("FourierView", "Исходный сигнал")),
                  .xCaption = time,
                  .yCaption = volts};

  // One pixel column; the product cells below have the same width and x range.
  d.signal = SampleColumns(s, 1 / FrameScaleX(d.signalCell, textWidth));
  SampleUnits(d.signal.x, k, d.unitSine, d.unitCosine);
  d.c0 = TrapezoidIntegral(d.signal.x, d.signal.y);

  coefficients.Finish();

  // The products with the cosine and the sine of harmonic k, and their boxes.
  range = ProductRange(s, range);
  const auto productCell = [&](int top, const QString& title) {
    return CellFrame{.left = 10,
                     .top = top,
                     .right = right,
                     .bottom = Trunc(top + H),
                     .xMin = -0.5f,
                     .yMin = range.yMin,
                     .xMax = 0.5f,
                     .yMax = range.yMax,
                     .xStep = 0.25f,
                     .yStep = (range.yMax - range.yMin) * 0.25f,
                     .title = title,
                     .xCaption = time,
                     .yCaption = volts};
  };
  d.cosineCell = productCell(Trunc((53 + H) + 10),
                             Tr(QT_TRANSLATE_NOOP("FourierView", "Cos-составляющая спектра")));
  d.sineCell = productCell(Trunc((H + 10) * 2 + 53),
                           Tr(QT_TRANSLATE_NOOP("FourierView", "Sin-составляющая спектра")));
  d.cosineProducts = Products(d.signal.y, d.unitCosine);
  d.sineProducts = Products(d.signal.y, d.unitSine);
  const bool inRange = k >= 1 && k <= kSeriesHarmonics;
  d.shownA = inRange ? d.a[k] : 0.0f;
  d.shownB = inRange ? d.b[k] : 0.0f;
  d.boxLeft = Trunc(10 + W - 70);

  // Amplitude spectrum: the mean keeps its sign, the range always holds 0 … 1.
  float yMin = 0, yMax = 1;
  d.amplitude[0] = d.c0;
  for (int j = 0; j <= kSeriesHarmonics; ++j) {
    if (j > 0) {
      const double a = d.a[j], b = d.b[j];
      d.amplitude[j] = static_cast<float>(std::sqrt(a * a + b * b));
    }
    if (d.amplitude[j] > yMax)
      yMax = d.amplitude[j];
    else if (d.amplitude[j] < yMin)
      yMin = d.amplitude[j];
  }
  const int top = Trunc((H + 10) * 3 + 53);
  const int bottom = Trunc(top + H);
  const QString frequency = Tr(QT_TRANSLATE_NOOP("FourierView", "f, кГц"));
  d.amplitudeCell = {.left = 10,
                     .top = top,
                     .right = Trunc((W - 10) * 0.5f + 10),
                     .bottom = bottom,
                     .xMin = 0,
                     .yMin = yMin,
                     .xMax = 16,
                     .yMax = yMax,
                     .xStep = 1,
                     .yStep = (yMax - yMin) * 0.25f,
                     .title = Tr(QT_TRANSLATE_NOOP("FourierView", "Амплитудный спектр")),
                     .xCaption = frequency,
                     .yCaption = Tr(QT_TRANSLATE_NOOP("FourierView", "A(f), В"))};

  for (int j = 1; j <= kSeriesHarmonics; ++j) d.phase[j] = PhaseAngle(d.a[j], d.b[j]);
  d.phaseCell = {.left = Trunc((W + 10) * 0.5f + 10),
                 .top = top,
                 .right = right,
                 .bottom = bottom,
                 .xMin = 0,
                 .yMin = -kPi,
                 .xMax = 16,
                 .yMax = kPi,
                 .xStep = 1,
                 .yStep = kHalfPi,
                 .title = Tr(QT_TRANSLATE_NOOP("FourierView", "Фазовый спектр")),
                 .xCaption = frequency,
                 .yCaption = Tr(QT_TRANSLATE_NOOP("FourierView", "Ф(f), рад"))};
  return d;
}
