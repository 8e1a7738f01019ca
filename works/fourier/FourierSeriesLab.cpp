#include "works/fourier/FourierSeriesLab.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "works/Alongside.h"
#include "plot/GraphFrame.h"
#include "plot/Trace.h"
#include "signals/SignalValue.h"
#include "signals/SinCos.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr int kMaxHarmonic = 15;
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

// Runs draw(t) for t = -0.5, -0.5 + dt, … (a single-precision running sum) while t <= 0.5.
// A step that does not advance t (a cell too narrow for a positive scale) ends the walk.
template <typename Draw>
void ForEachColumn(float dt, Draw draw) {
  for (float t = -0.5f; t <= 0.5f;) {
    draw(t);
    const float next = t + dt;
    if (!(next > t)) break;
    t = next;
  }
}

// The signal over one period at t = -0.5, -0.499, … (single-precision running sum) while
// t <= 0.5: sampled once per redraw and shared by every integral.
struct PeriodSamples {
  static constexpr int kMax = 1100;  // the running sum makes 1001 points
  int count = 0;
  float t[kMax];
  float v[kMax];
};

void SamplePeriod(PeriodSamples& samples) {
  samples.count = 0;
  for (float t = -0.5f; t <= 0.5f && samples.count < PeriodSamples::kMax; t = t + 0.001f) {
    samples.t[samples.count] = t;
    samples.v[samples.count] = SignalValue(t);
    ++samples.count;
  }
}

// 2 * integrals over one period of SignalValue(t) times cos(2 pi m t) (a) and times
// sin(2 pi m t) (b), trapezoid rule over the period's samples, cut to 0 below the noise floor.
void FourierCoefficients(const PeriodSamples& samples, int m, float& a, float& b) {
  const double omega = kTwoPi * m;
  float sumA = 0, sumB = 0;
  float tPrev = 0, fPrevA = 0, fPrevB = 0;
  for (int i = 0; i < samples.count; ++i) {
    const float t = samples.t[i];
    double sine, cosine;
    SinCos(omega * t, sine, cosine);
    const float fa = static_cast<float>(samples.v[i] * cosine);
    const float fb = static_cast<float>(samples.v[i] * sine);
    if (i > 0) {
      sumA = static_cast<float>(sumA + (double(t) - tPrev) * 0.5 * (double(fa) + fPrevA));
      sumB = static_cast<float>(sumB + (double(t) - tPrev) * 0.5 * (double(fb) + fPrevB));
    }
    tPrev = t;
    fPrevA = fa;
    fPrevB = fb;
  }
  const auto coefficient = [](float sum) {
    const float c = 2 * sum;
    return IsSmall(c) ? 0.0f : c;
  };
  a = coefficient(sumA);
  b = coefficient(sumB);
}

// The signal at the pixel columns t = -0.5, -0.5 + dt, … that the first three cells share.
struct ColumnSamples {
  std::vector<float> t, v;
};

ColumnSamples SampleColumns(float dt) {
  ColumnSamples columns;
  ForEachColumn(dt, [&](float t) {
    columns.t.push_back(t);
    columns.v.push_back(SignalValue(t));
  });
  return columns;
}

// The unit sine and cosine of harmonic k at the pixel columns.
struct UnitColumns {
  std::vector<float> sine, cosine;
};

UnitColumns SampleUnits(const ColumnSamples& columns, int k) {
  const double omega = k * kTwoPi;
  UnitColumns units;
  units.sine.reserve(columns.t.size());
  units.cosine.reserve(columns.t.size());
  for (const float t : columns.t) {
    double sine, cosine;
    SinCos(omega * t, sine, cosine);
    units.sine.push_back(static_cast<float>(sine));
    units.cosine.push_back(static_cast<float>(cosine));
  }
  return units;
}

// Reference curve of a unit harmonic over the columns: the first point a move-to, the rest
// line-tos.
void DrawReference(Canvas& canvas, const PlotFrame& frame, const ColumnSamples& columns,
                   const std::vector<float>& unit) {
  const float scaleX = labState.scaleX, scaleY = labState.scaleY;
  for (size_t i = 0; i < columns.t.size(); ++i) {
    const int x = Trunc(frame.originX + double(columns.t[i]) * scaleX);
    const int y = Trunc(frame.originY - double(unit[i]) * scaleY);
    if (i == 0)
      canvas.MoveTo(x, y);
    else
      canvas.LineTo(x, y);
  }
}

// Vertical strokes from the axis to the signal times the unit harmonic, one per pixel column,
// shading the area under the product.
void DrawProduct(Canvas& canvas, const PlotFrame& frame, const ColumnSamples& columns,
                 const std::vector<float>& unit) {
  const float scaleX = labState.scaleX, scaleY = labState.scaleY;
  for (size_t i = 0; i < columns.t.size(); ++i) {
    const float p = columns.v[i] * unit[i];
    const int x = Trunc(frame.originX + double(columns.t[i]) * scaleX);
    canvas.MoveTo(x, frame.originY);
    canvas.LineTo(x, Trunc(frame.originY - double(p) * scaleY));
  }
}

// "a3 = 0.636" in a light box with a red outline, above the right end of the plot area.
void DrawValueBox(Canvas& canvas, const PlotFrame& frame, const QString& name, int k, float value) {
  QString number = FloatToStrGeneral(value);
  number = number.left(number.startsWith(QLatin1Char('-')) ? 6 : 5);
  const QString text = name + QString::number(k) + QStringLiteral(" = ") + number;
  const int x0 = Trunc(10 + labState.cellWidth - 70);
  const int left = x0 - 4, top = frame.plotTop - 20;
  const int right = x0 + canvas.TextWidth(text) + 6;
  const int bottom = frame.plotTop - 16 + canvas.TextHeight(text);
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(MakeRgb(248, 245, 247));
  canvas.SetFontColor(clBlue);
  canvas.FillRect(left, top, right, bottom);
  canvas.Rectangle(left, top, right, bottom);
  canvas.TextOut(x0, frame.plotTop - 18, text);
}

void DrawBars(Canvas& canvas, const PlotFrame& frame, const float (&values)[kMaxHarmonic + 1]) {
  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  const float scaleX = labState.scaleX, scaleY = labState.scaleY;
  for (int j = 0; j <= kMaxHarmonic; ++j)
    DrawSpectralLine(canvas, Trunc(frame.originX + double(j) * scaleX), frame.originY,
                     Trunc(frame.originY - double(values[j]) * scaleY));
}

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

void DrawSpectrumLab(Canvas& canvas, SpectrumData* data) {
  const LabState& s = labState;
  const int k = s.spectrumStep;
  // The step bar keeps k within 1 … 15; anything else reads no coefficient.
  const bool inRange = k >= 1 && k <= kMaxHarmonic;
  const float W = s.cellWidth, H = s.cellHeight;

  canvas.SetBrushColor(clBtnFace);
  canvas.ClearClient();

  float a[kMaxHarmonic + 1] = {};
  float b[kMaxHarmonic + 1] = {};
  // The coefficients of harmonics 1 … k, computed on the second core while the signal cell is
  // drawn.
  PeriodSamples period;
  SamplePeriod(period);
  SharedLoop coefficients(std::clamp(k, 0, kMaxHarmonic), [&a, &b, &period](int item) {
    FourierCoefficients(period, item + 1, a[item + 1], b[item + 1]);
  });
  float amplitude[kMaxHarmonic + 1] = {};
  float phase[kMaxHarmonic + 1] = {};

  // The signal range, widened so that the unit sine and cosine fit as well.
  Range range = SignalRange(s);
  if (range.yMin > -1) range.yMin = -1;
  if (range.yMax < 1) range.yMax = 1;
  float yStep = (range.yMax - range.yMin) * 0.25f;

  const QString time = QStringLiteral("t, мс");
  const QString volts = QStringLiteral("U, В");
  const int right = Trunc(10 + W);
  const PlotFrame signalFrame =
      DrawGraphFrame(canvas, -0.5f, range.yMin, 0.5f, range.yMax, 10, 53, right, Trunc(53 + H),
                     0.25f, yStep, QStringLiteral("Исходный сигнал"), time, volts, 0, Margins{});
  // One pixel column; the product cells below have the same width and x range.
  const float dt = 1 / s.scaleX;
  const ColumnSamples columns = SampleColumns(dt);

  canvas.SetPenWidth(1);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenColor(clBlue);
  const UnitColumns units = SampleUnits(columns, k);
  DrawReference(canvas, signalFrame, columns, units.sine);
  canvas.SetPenColor(clGreen);
  DrawReference(canvas, signalFrame, columns, units.cosine);

  // The signal, and its mean over the period from the same samples.
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(2);
  {
    const float scaleX = s.scaleX, scaleY = s.scaleY;
    float sum = 0;
    float tPrev = 0, vPrev = 0;
    for (size_t i = 0; i < columns.t.size(); ++i) {
      const float t = columns.t[i], v = columns.v[i];
      if (data) data->signal.Add(t, v);
      const int x = Trunc(signalFrame.originX + double(t) * scaleX);
      const int y = Trunc(signalFrame.originY - double(v) * scaleY);
      if (i == 0) {
        canvas.MoveTo(x, y);
      } else {
        sum = static_cast<float>(sum + (double(t) - tPrev) * 0.5 * (double(v) + vPrev));
        canvas.LineTo(x, y);
      }
      tPrev = t;
      vPrev = v;
    }
    amplitude[0] = sum;
  }
  canvas.SetPenWidth(1);

  coefficients.Finish();

  range = ProductRange(s, range);
  yStep = (range.yMax - range.yMin) * 0.25f;

  // The products with the cosine (green) and the sine (blue) of harmonic k, each with its box.
  const auto productCell = [&](int top, const QString& title, Rgb color,
                               const std::vector<float>& unit, const QString& letter,
                               float coefficient) {
    const PlotFrame frame =
        DrawGraphFrame(canvas, -0.5f, range.yMin, 0.5f, range.yMax, 10, top, right, Trunc(top + H),
                       0.25f, yStep, title, time, volts, 0, Margins{});
    canvas.SetPenColor(color);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PenStyle::Solid);
    DrawProduct(canvas, frame, columns, unit);
    DrawValueBox(canvas, frame, letter, k, coefficient);
  };
  productCell(Trunc((53 + H) + 10), QStringLiteral("Cos-составляющая спектра"), clGreen,
              units.cosine, QStringLiteral("a"), inRange ? a[k] : 0.0f);
  productCell(Trunc((H + 10) * 2 + 53), QStringLiteral("Sin-составляющая спектра"), clBlue,
              units.sine, QStringLiteral("b"), inRange ? b[k] : 0.0f);

  // Amplitude spectrum: the mean keeps its sign, the range always holds 0 … 1.
  float yMin = 0, yMax = 1;
  for (int j = 0; j <= kMaxHarmonic; ++j) {
    if (j > 0)
      amplitude[j] = static_cast<float>(std::sqrt(double(a[j]) * a[j] + double(b[j]) * b[j]));
    if (amplitude[j] > yMax)
      yMax = amplitude[j];
    else if (amplitude[j] < yMin)
      yMin = amplitude[j];
  }
  yStep = (yMax - yMin) * 0.25f;
  const int top4 = Trunc((H + 10) * 3 + 53);
  const int bottom4 = Trunc(top4 + H);
  const PlotFrame amplitudeFrame =
      DrawGraphFrame(canvas, 0, yMin, 16, yMax, 10, top4, Trunc((W - 10) * 0.5f + 10), bottom4, 1,
                     yStep, QStringLiteral("Амплитудный спектр"), QStringLiteral("f, кГц"),
                     QStringLiteral("A(f), В"), 0, Margins{});
  DrawBars(canvas, amplitudeFrame, amplitude);

  for (int j = 1; j <= kMaxHarmonic; ++j) phase[j] = PhaseAngle(a[j], b[j]);
  const PlotFrame phaseFrame =
      DrawGraphFrame(canvas, 0, -kPi, 16, kPi, Trunc((W + 10) * 0.5f + 10), top4, right, bottom4, 1,
                     kHalfPi, QStringLiteral("Фазовый спектр"), QStringLiteral("f, кГц"),
                     QStringLiteral("Ф(f), рад"), 0, Margins{});
  DrawBars(canvas, phaseFrame, phase);

  if (data) {
    data->c0 = amplitude[0];
    data->step = k;
    for (int j = 1; j <= kMaxHarmonic; ++j) {
      data->a[j] = a[j];
      data->b[j] = b[j];
      data->amplitude[j] = amplitude[j];
      data->phase[j] = phase[j];
    }
  }
}
