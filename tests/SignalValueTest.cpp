/*
 * Checks SignalValue, which takes only a time and reads every other parameter from the global
 * labState, and the Sinc function. The fixture puts labState into a known state before each of its
 * tests and restores it afterwards; small helpers then write the signal code or the modulation
 * settings into it. Tables of named cases run through Check, while the frequency modulation tests
 * sample SignalValue over whole periods and compare spectrum lines, zero crossings and rates of
 * change with theory. Because the record is shared, a setup has to be written to labState itself
 * before SignalValue is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "signals/SignalValue.h"
#include "state/LabState.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Every test starts from the values at program start and gives the record back afterwards.
class SignalValueTest : public ::testing::Test {
 protected:
  // The work 5 defaults go on top of a fresh record. The cases for codes 43, 44 and 46 to 48 set
  // nothing but the code, so their expected values rest on these defaults.
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    SetWork5Defaults(labState);
  }
  // GoogleTest runs this after a fatal assertion too, so a test that an ASSERT ends early still
  // gives the record back.
  void TearDown() override { labState = saved_; }

  // The unit of t depends on the signal: a fraction of the 8 ms window for work 1, milliseconds
  // for work 2, radians of the low-frequency period for works 3 and 4, and a fraction of the
  // period, counted from its middle, for work 5.
  struct Case {
    const char* name;
    std::function<void(LabState&)> setup;
    float t;
    float expected;
  };
  // Each case starts from labState as it was when Check was called, so the cases of a table do not
  // depend on their order.
  void Check(const std::vector<Case>& cases, float tolerance) {
    for (const Case& c : cases) {
      LabState s = labState;
      c.setup(labState);
      const float v = SignalValue(c.t);
      // Tolerance 0 asks for exact equality, which suits pulses whose value is either the
      // amplitude or 0.
      if (tolerance == 0)
        EXPECT_EQ(v, c.expected) << c.name << " at t = " << c.t;
      else
        EXPECT_NEAR(v, c.expected, tolerance) << c.name << " at t = " << c.t;
      // Always reached, since a failed EXPECT lets the loop go on; without it the settings of one
      // case would leak into the next.
      labState = s;
    }
  }

 private:
  LabState saved_;
};

// Here ti is in milliseconds while t runs from 0 to 1 over 8 ms: a 4 ms pulse ends at t = 4 / 8 =
// 0.5, and that end still belongs to it. The phase is in degrees.
void Work1(LabState& s, int code, float e, float ti, float phase) {
  s.signalCode = code;
  s.amplitudeE = e;
  s.pulseWidthTi = ti;
  s.startPhase = phase;
}

// Delay and width share the unit of t. The start phase is left alone, so a case that needs one
// sets it after this call.
void Work2(LabState& s, int code, float e, float tz, float ti) {
  s.signalCode = code;
  s.amplitudeE = e;
  s.delayTz = tz;
  s.pulseWidthTi = ti;
}

TEST_F(SignalValueTest, Work1Signals) {
  const auto pulse = [](float ti) { return [ti](LabState& s) { Work1(s, 11, 1.25f, ti, 0); }; };
  Check(
      {
          {"pulse filling the window, start", pulse(8), 0, 1.25f},
          {"pulse filling the window, end", pulse(8), 1, 1.25f},
          {"zero-width pulse at 0", pulse(0), 0, 1.25f},
          {"zero-width pulse after 0", pulse(0), 0.0001f, 0},
          {"4 ms pulse, its end", pulse(4), 0.5f, 1.25f},
          {"4 ms pulse, just after", pulse(4), 0.5001f, 0},
          {"code read by its digits: 113 is 11", [](LabState& s) { Work1(s, 113, 1, 4, 0); }, 0.25f,
           1},
      },
      0);
  // The expected values follow E * sin(2π * t + phase): with phase 90 at t = 0.5 that is 1.5 *
  // sin(270°) = -1.5.
  const auto sine = [](float phase) {
    return [phase](LabState& s) { Work1(s, 12, 1.5f, 0, phase); };
  };
  // The ramp follows E * (2 * t - 1), from -1.5 through 0 to 1.5.
  const auto ramp = [](LabState& s) { Work1(s, 13, 1.5f, 0, 0); };
  Check(
      {
          {"sine at a quarter", sine(0), 0.25f, 1.5f},
          {"sine at the start", sine(0), 0, 0},
          {"sine of phase 90 at the start", sine(90), 0, 1.5f},
          {"sine of phase 90 at a half", sine(90), 0.5f, -1.5f},
          {"ramp start", ramp, 0, -1.5f},
          {"ramp middle", ramp, 0.5f, 0},
          {"ramp end", ramp, 1, 1.5f},
      },
      1e-6f);
}

TEST_F(SignalValueTest, Work2Pulses) {
  // The window leaves out its start and includes its end: 0 at t = 0.2, but 1 at t = 0.2 + 0.25 =
  // 0.45.
  const auto rect = [](LabState& s) { Work2(s, 21, 1, 0.2f, 0.25f); };
  const auto tri = [](LabState& s) { Work2(s, 22, 1, 0, 0.5f); };
  // The sawtooth rises from 0 to E across the window: at t = 0.3 it is 1.5 * (0.3 - 0.1) / 0.4 =
  // 0.75.
  const auto saw = [](LabState& s) { Work2(s, 23, 1.5f, 0.1f, 0.4f); };
  // With zero width no t lies inside, because the start is excluded; the zero-width pulse of work
  // 1 differs and still gives E at t = 0.
  const auto empty = [](LabState& s) { Work2(s, 21, 1, 0.2f, 0); };
  const auto sine = [](LabState& s) {
    Work2(s, 24, 7, 0.3f, 0.1f);
    s.startPhase = 90;
  };
  Check(
      {
          {"rectangle before", rect, 0.1f, 0},
          {"rectangle at the delay itself", rect, 0.2f, 0},
          {"rectangle just after the delay", rect, 0.2001f, 1},
          {"rectangle at its end", rect, 0.45f, 1},
          {"rectangle after its end", rect, 0.4501f, 0},
          {"triangle at 0", tri, 0, 0},
          {"triangle rising", tri, 0.125f, 0.5f},
          {"triangle peak", tri, 0.25f, 1},
          {"triangle falling", tri, 0.375f, 0.5f},
          {"triangle end", tri, 0.5f, 0},
          {"sawtooth middle", saw, 0.3f, 0.75f},
          {"sawtooth end", saw, 0.5f, 1.5f},
          {"empty window at the delay", empty, 0.2f, 0},
          {"empty window after it", empty, 0.3f, 0},
          {"sine ignores E and the window", sine, 0, 1},
          {"sine half a millisecond on", sine, 0.5f, -1},
      },
      1e-6f);
}

// Works 3 and 4 from the values their entry writes: A1 = 1, f1 = 5, τ = 0.1, A2 = 1, f2 = 100.
void Work34(LabState& s, int type, int modulation, int shape) {
  // Comes first because it writes the entry values over the record. For the same reason callers
  // set any further field after Work34, not before it.
  ApplyLabEntry(s, 3, 0);
  s.signalType = type;
  s.modulation = modulation;
  s.waveShape = shape;
}

TEST_F(SignalValueTest, Work34AmplitudeAndPhaseModulation) {
  const auto radioAmSine = [](LabState& s) { Work34(s, 0, 1, 0); };
  // The pulse covers 0.1 ms * 5 kHz = 0.5 of the period, so it ends at t = π: t = 1 is inside and
  // t = 4 outside. The rectangle is +1 or -1, which gives 0.25 + (1 + 1) = 2.25 and 0.25 + (1 - 1)
  // = 0.25.
  const auto videoAmRect = [](LabState& s) {
    Work34(s, 1, 1, 1);
    s.hfOffset = 0.25f;
  };
  const auto otherTypeAm = [](LabState& s) {
    Work34(s, 2, 1, 0);
    s.lfAmplitude = 0.5f;
  };
  // f2/f1 = 20.5: the carrier restarts with each LF period, half a cycle out of step.
  const auto radioAmRectOffRatio = [](LabState& s) {
    Work34(s, 0, 1, 1);
    s.lfFrequency = 4;
    s.hfFrequency = 82;
    // Just before 2π the rectangle is low and the carrier is cos(41π) = -1, giving (1 - 0.5) * -1
    // = -0.5. Just after, the rectangle is high and the restarted carrier is 1, giving 1.5; a
    // carrier running on would give -1.5.
    s.lfAmplitude = 0.5f;
  };
  const auto pmSine = [](float deviation) {
    return [deviation](LabState& s) {
      Work34(s, 0, 2, 0);
      s.phaseDeviation = deviation;
    };
  };
  // A shift of π turns the carrier to -1 at t = 0, and the offset is added to it: -1 + 0.5 = -0.5.
  const auto pmVideoSine = [](LabState& s) {
    Work34(s, 1, 2, 0);
    s.phaseDeviation = 0;
    s.hfOffset = 0.5f;
  };
  const float twoPi = static_cast<float>(2 * kPi);
  Check(
      {
          {"AM envelope peak", radioAmSine, static_cast<float>(kPi / 2), 2},
          {"AM envelope touches 0", radioAmSine, static_cast<float>(3 * kPi / 2), 0},
          {"AM start", radioAmSine, 0, 1},
          {"video AM inside the pulse", videoAmRect, 1, 2.25f},
          {"video AM outside the pulse", videoAmRect, 4, 0.25f},
          {"video AM second period", videoAmRect, twoPi + 1, 2.25f},
          {"other type gives m itself", otherTypeAm, static_cast<float>(kPi / 2), 0.5f},
          {"carrier just before the period's end", radioAmRectOffRatio, twoPi - 0.0001f, -0.5f},
          {"carrier restarted after it", radioAmRectOffRatio, twoPi + 0.0001f, 1.5f},
          {"PM with deviation 90 at 0: m = 1, no shift", pmSine(90), 0, 1},
          {"PM with deviation 0 at 0: m = 0, shift π", pmSine(0), 0, -1},
          {"PM of a video signal too", pmVideoSine, 0, -0.5f},
      },
      2e-3f);

  // Phase modulation by the rectangle shifts the carrier by 0 or 2π: the plain carrier.
  LabState s = labState;
  Work34(labState, 0, 2, 1);
  // Covers two LF periods, 4π. As f2/f1 is the whole number 20, the carrier's restart at 2π cannot
  // be seen and cos(20 * t) holds throughout.
  for (float t = 0; t <= 12.566371f; t += 0.05f)
    EXPECT_NEAR(SignalValue(t), std::cos(20.0 * t), 2e-3) << t;
  labState = s;
}

TEST_F(SignalValueTest, Work34NoModulationIsZeroForEveryShapeAndType) {
  for (int type = 0; type <= 1; ++type)
    for (int shape = 0; shape <= 3; ++shape) {
      Work34(labState, type, 0, shape);
      // The offset is nonzero to show that the whole result is 0 without modulation, not just the
      // carrier part.
      labState.hfOffset = 1;
      for (float t : {0.0f, 1.0f, 3.3f, 12.5f}) EXPECT_EQ(SignalValue(t), 0) << shape << type;
    }
}

TEST_F(SignalValueTest, Work5Signals) {
  // The period runs from -0.5 to 0.5. The high half, -0.25 to 0.25, moves to 0.25 to 0.75 and is
  // cut off at 0.5, so t = -0.4 stays low although it matches 0.6 one period later.
  const auto meander = [](LabState& s) {
    s.signalCode = 41;
    s.tz41 = 0.5f;
  };
  // The same delay with a width of 1 / Q = 0.5, but here the window wraps: t = -0.3 counts as 0.7
  // and is high.
  const auto pulses = [](LabState& s) {
    s.signalCode = 42;
    s.tz42 = 0.5f;
    s.Q42 = 2;
  };
  const auto saw = [](LabState& s) { s.signalCode = 43; };
  const auto tri = [](LabState& s) { s.signalCode = 44; };
  const auto sinc = [](LabState& s) {
    s.signalCode = 45;
    s.E45 = 2;
    s.U045 = 0.5f;
    s.tz45 = 0.1f;
  };
  const auto code = [](int c) { return [c](LabState& s) { s.signalCode = c; }; };
  Check(
      {
          {"meander delayed by half: high from 0.25", meander, 0.25f, 0.5f},
          {"meander high up to 0.5", meander, 0.5f, 0.5f},
          {"meander low at 0", meander, 0, -0.5f},
          {"meander does not wrap", meander, -0.4f, -0.5f},
          {"pulses at the window's start", pulses, 0.25f, 0.5f},
          {"pulses wrap into the period", pulses, -0.3f, 0.5f},
          {"pulses at the wrapped edge", pulses, -0.25f, 0.5f},
          {"pulses low at 0", pulses, 0, -0.5f},
          {"sawtooth start", saw, -0.25f, -0.5f},
          {"sawtooth middle", saw, 0, 0},
          {"sawtooth end", saw, 0.25f, 0.5f},
          {"sawtooth outside", saw, 0.4f, -0.5f},
          {"triangle peak", tri, 0, 0.5f},
          {"triangle half way", tri, 0.125f, 0},
          {"triangle end", tri, -0.25f, -0.5f},
          {"triangle outside", tri, 0.4f, -0.5f},
          {"sinc at its centre", sinc, 0.1f, 2.5f},
          {"AM at 0", code(46), 0, 1.5f},
          {"AM at a half", code(46), 0.5f, 0.5f},
          {"PSK after 0", code(47), 0.0125f, static_cast<float>(-std::sqrt(0.5))},
          // +sin(2π·r·t) for t < 0: an even function, the phase jump sits at 0
          {"PSK before 0", code(47), -0.0125f, static_cast<float>(-std::sqrt(0.5))},
          {"FM at 0", code(48), 0, 1},
          {"FM at a quarter", code(48), 0.25f, static_cast<float>(-std::cos(3.0))},
          {"code 40", code(40), 0.1f, 0},
          {"code 49", code(49), 0.1f, 0},
      },
      1e-5f);
  // Sinc of exactly 0 is 1, so the centre value is exact.
  labState.signalCode = 45;
  labState.E45 = 2;
  labState.U045 = 0.5f;
  // The same float literal is passed as the time below, so t - tz is exactly 0 there.
  labState.tz45 = 0.1f;
  EXPECT_EQ(SignalValue(0.1f), 2.5f);
}

TEST_F(SignalValueTest, CodesOutsideTheFourGroupsGiveZero) {
  // With these values code 11 would give 1 at t = 0.25, so a code wrongly taken for it, such as
  // -11 with its sign dropped, would show up.
  labState.amplitudeE = 1;
  labState.pulseWidthTi = 8;
  for (int code : {0, 5, 7, 9, 51, 99, -11, -3, 1000000}) {
    labState.signalCode = code;
    EXPECT_EQ(SignalValue(0.25f), 0) << code;
  }
}

// Sinc is sin(x) / x with x in radians and no factor π, so its first zero is at π.
TEST(SincTest, ValuesAndTheRemovablePoint) {
  EXPECT_EQ(Sinc(0), 1);
  EXPECT_EQ(Sinc(-0.0f), 1);
  EXPECT_NEAR(Sinc(static_cast<float>(kPi)), 0, 1e-7);
  EXPECT_NEAR(Sinc(static_cast<float>(kPi / 2)), 2 / kPi, 1e-7);
  EXPECT_EQ(Sinc(1e-20f), 1);
  EXPECT_EQ(Sinc(-2.5f), Sinc(2.5f));
}

// Frequency modulation, from the entry values with a deviation of 10 kHz: β = 2.
void WorkFm(LabState& s, int type, int shape) {
  Work34(s, type, 3, shape);
  s.freqDeviation = 10;
}

TEST_F(SignalValueTest, FmOfSineHasBesselLinesAroundTheCarrier) {
  WorkFm(labState, 0, 0);
  // The spectrum as works 3 and 4 take it: trapezoid over t = 0, 0.01, … below 2π.
  const auto line = [](int k) {
    float cosSum = 0, sinSum = 0, tPrev = 0, cPrev = 0, sPrev = 0;
    for (float t = 0; t <= 6.283185307179586; t = t + 0.01f) {
      const float v = SignalValue(t);
      const float c = static_cast<float>(std::cos(k * static_cast<double>(t)) * v);
      const float s = static_cast<float>(std::sin(k * static_cast<double>(t)) * v);
      // The first sample only primes the previous values, since a trapezoid needs two points.
      if (t > 0) {
        cosSum = static_cast<float>(cosSum + (t - tPrev) * 0.5 * (c + cPrev));
        sinSum = static_cast<float>(sinSum + (t - tPrev) * 0.5 * (s + sPrev));
      }
      tPrev = t;
      cPrev = c;
      sPrev = s;
    }
    // The factor is 1 / (2π), which turns the integrals over one period into the coefficient of
    // line k.
    const double a = cosSum * 0.15915494309189535, b = sinSum * 0.15915494309189535;
    return std::sqrt(a * a + b * b);
  };
  const double beta = 2;
  for (int n = -7; n <= 7; ++n) {
    const double expected = std::fabs(std::cyl_bessel_j(std::abs(n), beta)) * 0.5;
    EXPECT_NEAR(line(20 + n), expected, 3e-3) << "line f2 + " << n << " f1";
  }
  // Far from the carrier nothing is left.
  EXPECT_LT(line(5), 1e-3);
  EXPECT_LT(line(40), 1e-3);
}

TEST_F(SignalValueTest, FmSineMatchesTheIntegratedPhase) {
  WorkFm(labState, 1, 0);  // the video signal takes the same form
  labState.hfAmplitude = 0.75f;
  labState.hfOffset = 0.5f;
  labState.lfPhase = 30;
  labState.hfPhase = 45;
  for (float t : {0.0f, 0.4f, 1.7f, 3.1f, 5.9f, 11.0f}) {
    const double phi1 = 30 * kPi / 180, phi2 = 45 * kPi / 180;
    // The LF sine integrates to 1 - cos(t + phi1), which is 0 where an LF period starts, and β =
    // 10 / 5 = 2 scales it. The times 5.9 and 11.0 lie past the period start at 2π - phi1 = 5.76.
    const double expected = 0.75 * std::cos(20 * t + 2 * (1 - std::cos(t + phi1)) + phi2) + 0.5;
    EXPECT_NEAR(SignalValue(t), expected, 2e-5) << t;
  }
}

// The instantaneous frequency is f2 + deviation * (shape - its mean over the LF period): with a
// pulse over the fraction q of the period the rectangle's mean is 2q - 1.
TEST_F(SignalValueTest, FmOfRectangleSwitchesBetweenTwoFrequencies) {
  // For 0.1 ms, q = 0.5 and the mean is 0, so the rates are 20 + 5 = 25 and 20 - 5 = 15. For 0.04
  // ms, q = 0.2 and the mean is -0.6, so they are 20 + 5 * 1.6 = 28 and 20 - 5 * 0.4 = 18; that
  // pulse ends at 0.2 * 2π = 1.26, between the two windows.
  struct Case {
    float duration;             // ms, f1 = 5 kHz
    double inside, outside;     // carrier cycles per LF radian: 20 + 5 * (±1 - mean)
    double pulseFrom, pulseTo;  // a window inside the pulse, radians
    double restFrom, restTo;    // and one after it
  };
  // Counts sign changes. At the highest rate, 28, a step of 0.0005 turns the carrier by 0.014
  // radians, so no pair of crossings can slip between two samples. A sample of exactly 0 counts as
  // not positive, so it does not count a crossing twice.
  const auto crossings = [](double from, double to) {
    int count = 0;
    float prev = SignalValue(static_cast<float>(from));
    for (double t = from + 0.0005; t <= to; t += 0.0005) {
      const float v = SignalValue(static_cast<float>(t));
      if ((v > 0) != (prev > 0)) ++count;
      prev = v;
    }
    return count;
  };
  for (const Case& c :
       {Case{0.1f, 25, 15, 0.2, 2.9, 3.4, 6.1}, Case{0.04f, 28, 18, 0.1, 1.2, 1.4, 6.2}}) {
    WorkFm(labState, 0, 1);
    labState.freqDeviation = 25;  // β = 5
    labState.lfDuration = c.duration;
    // Two zero crossings per carrier cycle: 2·f/(2π) per radian.
    EXPECT_NEAR(crossings(c.pulseFrom, c.pulseTo), c.inside * (c.pulseTo - c.pulseFrom) / kPi, 1.0)
        << "pulse of " << c.duration << " ms";
    EXPECT_NEAR(crossings(c.restFrom, c.restTo), c.outside * (c.restTo - c.restFrom) / kPi, 1.0)
        << "pulse of " << c.duration << " ms";
  }
}

// Across the starts of the LF periods and everywhere else the carrier changes no faster than
// its highest instantaneous frequency allows (the shape less its mean stays within ±2), for
// every shape, deviation and LF phase; the value stays within U0 ± A2.
TEST_F(SignalValueTest, FmKeepsThePhaseContinuousAndTheValueInRange) {
  for (int shape = 0; shape <= 3; ++shape) {
    for (float deviation : {5.0f, 25.0f, 50.0f}) {
      for (float lfPhase : {0.0f, 100.0f}) {
        for (int type = 0; type <= 1; ++type) {
          WorkFm(labState, type, shape);
          labState.freqDeviation = deviation;
          labState.lfPhase = lfPhase;
          labState.hfOffset = 0.3f;
          labState.hfAmplitude = 0.8f;
          labState.lfDuration = 0.07f;  // pulse over 0.35 of the period
          // The steepest slope is the amplitude times the highest rate: for a deviation of 50 it
          // is 0.8 * (20 + 2 * 10) = 32, so one step of 0.001 may change the value by at most
          // 0.032.
          const double maxRate = 0.8 * (20 + 2 * deviation / 5);
          const auto where = [&](double t) {
            return ::testing::Message() << "shape " << shape << " deviation " << deviation
                                        << " phase " << lfPhase << " type " << type << " t " << t;
          };
          // Close on both sides of each period start.
          const double start = 2 * kPi - lfPhase * kPi / 180;
          for (double p : {start, start + 2 * kPi}) {
            const float before = SignalValue(static_cast<float>(p - 1e-4));
            const float after = SignalValue(static_cast<float>(p + 1e-4));
            // The two samples are 2e-4 apart; a phase jump would exceed what the slope allows over
            // that distance. The 1e-5 leaves room for float rounding.
            ASSERT_LE(std::fabs(after - before), maxRate * 2e-4 + 1e-5) << where(p);
          }
          const double h = 0.001;
          float prev = SignalValue(0);
          for (double t = h; t <= 4 * kPi; t += h) {
            const float v = SignalValue(static_cast<float>(t));
            // ASSERT rather than EXPECT, as a broken signal could otherwise report thousands of
            // the roughly 12,500 steps in each combination.
            ASSERT_LE(std::fabs(v - prev), maxRate * h + 1e-5) << where(t);
            // Checked for both types, so under frequency modulation the offset has to be added for
            // type 0 as well as type 1.
            ASSERT_LE(std::fabs(v - 0.3), 0.8 + 1e-6) << where(t);
            prev = v;
          }
        }
      }
    }
  }
}

}  // namespace
