#include "signals/SignalValue.h"

#include <cmath>

#include "state/LabState.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double k2Pi = 6.283185307179586;
constexpr double k4Pi = 12.566370614359172;
constexpr double k20Pi = 62.83185307179586;
constexpr double kDegToRad = kPi * 0.005555555555555556;

// First and second character of the decimal text of the code, found by division so that the
// innermost call of every display builds no string. Negative codes start with '-': group 0.
struct CodeDigits {
  int group = 0;
  int variant = -1;
};

CodeDigits DigitsOf(int32_t code) {
  CodeDigits d;
  if (code < 0) return d;
  if (code < 10) {
    d.group = code;
    return d;
  }
  while (code >= 100) code /= 10;
  d.group = code / 10;
  d.variant = code % 10;
  return d;
}

float Work1Value(const LabState& s, int variant, float t) {
  const float e = s.amplitudeE;
  switch (variant) {
    case 1:
      return 8 * t <= s.pulseWidthTi ? e : 0.0f;
    case 2:
      return static_cast<float>(e * std::sin(t * 8 * kPi * 0.25 + s.startPhase * kDegToRad));
    case 3:
      return static_cast<float>(static_cast<double>(e) * 0.25 * t * 8 - e);
    default:
      return 0;
  }
}

float Work2Value(const LabState& s, int variant, float t) {
  if (variant == 4) return static_cast<float>(std::sin(k2Pi * t + s.startPhase * kDegToRad));
  if (variant < 1 || variant > 3) return 0;

  const float e = s.amplitudeE;
  const float tz = s.delayTz;
  const float ti = s.pulseWidthTi;
  // Strictly after the delay, up to and including the pulse's end.
  if (!(t > tz && t <= static_cast<double>(tz) + ti)) return 0;
  switch (variant) {
    case 1:
      return e;
    case 2: {
      const float d = t - tz;
      if (d <= static_cast<double>(ti) * 0.5) return static_cast<float>(2.0 * e * d / ti);
      return static_cast<float>((-2.0 * e / ti) * d + 2.0 * e);
    }
    default:
      return static_cast<float>((static_cast<double>(t) - tz) * e / ti);
  }
}

// The unit shape (rectangle, triangle, sawtooth) at the LF phase x in 0 … 2π, and, for the
// frequency modulation, its integral from the start of the LF period to x. The pulse fills the
// first W = τ·f1·2π radians of the period; the shape is -1 outside it.
struct ShapeAt {
  float value;
  double integral;
};

ShapeAt UnitShape(int waveShape, float x, float tauF1) {
  const float w = static_cast<float>(tauF1 * k2Pi);
  if (!(x < w)) {
    // Every shape's pulse integrates to 0 for the triangle and the sawtooth and to W for the
    // rectangle; from there on the shape is -1.
    const double atPulseEnd = waveShape == 1 ? w : 0.0;
    return {-1.0f, atPulseEnd - (static_cast<double>(x) - w)};
  }
  if (waveShape == 1) return {1.0f, static_cast<double>(x)};
  const double halfPulse = tauF1 * kPi;  // τ·f1·π
  const double u = x / halfPulse;        // 0 … 2 across the pulse
  if (waveShape == 2) {
    // ∫ (1 − 2|v − 1|) dv from 0 to u: u² − u up to the peak, −(u − 1)(u − 2) after it.
    const double area = u <= 1 ? u * u - u : -(u - 1) * (u - 2);
    return {static_cast<float>(1 - 2 * std::fabs(u - 1)), halfPulse * area};
  }
  // ∫ (v − 1) dv from 0 to u.
  return {static_cast<float>(u - 1), halfPulse * (u * u * 0.5 - u)};
}

// The LF oscillation at the LF phase t: shapes other than the sine work on the phase brought
// into 0 … 2π (c), and their amplitude- and phase-modulated carrier restarts with every LF
// period.
struct LfAt {
  float c;
  ShapeAt shape;
};

LfAt LfPhaseAndShape(const LabState& s, float t, double tauF1) {
  if (s.waveShape == 0) return {t, ShapeAt{0, 0}};
  float x = static_cast<float>(t + s.lfPhase * kDegToRad);
  if (x < 0) x = static_cast<float>(x + k2Pi);
  if (x > k4Pi) x = static_cast<float>(x - k4Pi);
  if (x > k2Pi) x = static_cast<float>(x - k2Pi);
  return {x, UnitShape(s.waveShape, x, tauF1)};
}

// The amplitude-modulating value: the LF amplitude times the sine or the shape.
float AmModulation(const LabState& s, float t, const ShapeAt& shape) {
  return s.waveShape == 0 ? static_cast<float>(s.lfAmplitude * std::sin(t + s.lfPhase * kDegToRad))
                          : s.lfAmplitude * shape.value;
}

float Work34Value(const LabState& s, float t) {
  const int modulation = s.modulation;
  if (modulation < 1 || modulation > 3) return 0;

  const int waveShape = s.waveShape;
  const double carrierRatio = static_cast<double>(s.hfFrequency) / s.lfFrequency;  // f2/f1
  const double hfPhase = s.hfPhase * kDegToRad;
  const float a2 = s.hfAmplitude;
  const float u0 = s.hfOffset;

  const double tauF1 = static_cast<double>(s.lfDuration) * s.lfFrequency;
  const auto [c, shape] = LfPhaseAndShape(s, t, tauF1);

  if (modulation == 1) {
    const float m = AmModulation(s, t, shape);
    switch (s.signalType) {
      case 0:
        return static_cast<float>(std::cos(carrierRatio * c + hfPhase) * (a2 + m) + u0);
      case 1:
        return static_cast<float>(static_cast<double>(a2) + m + u0);
      default:
        return m;
    }
  }

  if (modulation == 2) {
    const float m =
        waveShape == 0
            ? static_cast<float>(std::sin(t + (s.lfPhase + s.phaseDeviation) * kDegToRad))
            : shape.value;
    return static_cast<float>(std::cos(kPi - kPi * m + hfPhase + carrierRatio * c) * a2 + u0);
  }

  // FM: frequency f2 + Δf·(m − mean of m over the LF period), phase β·∫(m − mean), β = Δf/f1.
  // Without its mean the shape's integral returns to 0 at the end of every LF period, so the
  // phase runs on without a jump and repeats with the LF period; the carrier runs on t for
  // every shape, as it does for the sine.
  const double beta = static_cast<double>(s.freqDeviation) / s.lfFrequency;
  double phaseShift;
  if (waveShape == 0) {
    phaseShift = beta * (1 - std::cos(t + s.lfPhase * kDegToRad));
  } else {
    const float period = static_cast<float>(k2Pi);
    const double overPeriod = UnitShape(waveShape, period, tauF1).integral;
    phaseShift = beta * (shape.integral - overPeriod * (c / static_cast<double>(period)));
  }
  return static_cast<float>(std::cos(carrierRatio * t + phaseShift + hfPhase) * a2 + u0);
}

float Work5Value(const LabState& s, int variant, float t) {
  // Codes 42 to 44 bring t minus the delay into one period.
  auto inPeriod = [t](float delay) {
    float g = t - delay;
    if (g < -0.5f) g = g + 1;
    if (g > 0.5f) g = g - 1;
    return g;
  };
  switch (variant) {
    case 1: {
      const float g = t - s.tz41;
      const bool high = -0.25f <= g && g <= 0.25f;
      return static_cast<float>(high ? s.U041 + s.E41 * 0.5 : s.U041 - s.E41 * 0.5);
    }
    case 2: {
      const float g = inPeriod(s.tz42);
      const double half = (1.0 / s.Q42) * 0.5;
      const bool high = -half <= g && g <= half;
      return static_cast<float>(high ? s.U042 + s.E42 * 0.5 : s.U042 - s.E42 * 0.5);
    }
    case 3: {
      const float g = inPeriod(s.tz43);
      const double half = s.ti43 * 0.5;
      const double low = s.U043 - s.E43 * 0.5;
      if (-half <= g && g <= half) return static_cast<float>(low + (half + g) * s.E43 / s.ti43);
      return static_cast<float>(low);
    }
    case 4: {
      const float g = inPeriod(s.tz44);
      const double half = s.ti44 * 0.5;
      if (-half <= g && g <= half)
        return static_cast<float>((s.E44 * 0.5 + s.U044) - std::fabs(g) * s.E44 / half);
      return static_cast<float>(s.U044 - s.E44 * 0.5);
    }
    case 5: {
      const float x = static_cast<float>(2.0 * s.N45 * kPi * (static_cast<double>(t) - s.tz45));
      return static_cast<float>(static_cast<double>(Sinc(x)) * s.E45 + s.U045);
    }
    case 6:
      return static_cast<float>((s.E46 * s.M46 * std::cos(k2Pi * t) + s.E46) *
                                std::cos(2.0 * s.r46 * kPi * t));
    case 7:
      return static_cast<float>(std::sin(std::fabs(t) * k2Pi * s.r47 + kPi) * s.E47);
    case 8:
      return static_cast<float>(std::cos(s.m48 * std::sin(k2Pi * t) + k20Pi * t) * s.E48);
    default:
      return 0;
  }
}

}  // namespace

float SignalValue(float t) { return SignalValue(labState, t); }

float SignalValue(const LabState& s, float t) {
  const CodeDigits code = DigitsOf(s.signalCode);
  switch (code.group) {
    case 1:
      return Work1Value(s, code.variant, t);
    case 2:
      return Work2Value(s, code.variant, t);
    case 3:
      return Work34Value(s, t);
    case 4:
      return Work5Value(s, code.variant, t);
    default:
      return 0;
  }
}

// sin(x)/x with the removable point at 0.
float Sinc(float x) {
  if (x == 0) return 1;
  return static_cast<float>(std::sin(static_cast<double>(x)) / x);
}

float ModulatingValue(float t) { return ModulatingValue(labState, t); }

float ModulatingValue(const LabState& s, float t) {
  const double tauF1 = static_cast<double>(s.lfDuration) * s.lfFrequency;
  return AmModulation(s, t, LfPhaseAndShape(s, t, tauF1).shape);
}
