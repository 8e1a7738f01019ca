// The record's values at program start, the work-5 defaults, the entry table and the code digits.

#include <gtest/gtest.h>

#include "core/ErrorDisplay.h"
#include "state/LabState.h"

// Checks the plain state record and the functions that fill it or read its codes, without opening
// a window. Each LabState test builds its own local record, so no test depends on another or on
// the order of running. A fresh record holds the start values, SetWork5Defaults fills in the
// work-5 parameters, and ApplyLabEntry then sets the fields belonging to the chosen work. The last
// two tests cover the digit helpers and the closing punctuation of error texts.
TEST(LabState, ValuesAtProgramStart) {
  const LabState s{};
  EXPECT_EQ(s.signalCode, 0);
  EXPECT_EQ(s.labNumber, 0);
  EXPECT_EQ(s.panelShown, 0);
  EXPECT_EQ(s.gridCols, 0);
  EXPECT_EQ(s.gridRows, 0);
  EXPECT_EQ(s.cellWidth, 0.0f);
  EXPECT_EQ(s.modulation, 1);
  EXPECT_EQ(s.signalType, 0);
  EXPECT_EQ(s.waveShape, 0);
  EXPECT_EQ(s.sampleCountN, 25);
  EXPECT_EQ(s.bandFpp, 8);
  // The f suffix matters: 0.1f widened to double is not equal to 0.1, so an exact comparison with
  // the double literal would fail.
  EXPECT_EQ(s.lfDuration, 0.1f);
  EXPECT_EQ(s.hfFrequency, 100.0f);
  EXPECT_EQ(s.phaseDeviation, 90.0f);
  EXPECT_EQ(s.freqDeviation, 25.0f);
  // The work-5 parameters and the step are not set by the static initialiser.
  EXPECT_EQ(s.spectrumStep, 0);
  EXPECT_EQ(s.E41, 0.0f);
  EXPECT_EQ(s.m48, 0.0f);
  static_assert(sizeof(float) == 4 && sizeof(s.signalCode) == 4);
}

TEST(LabState, Work5DefaultsStepAndCoefficients) {
  LabState s{};
  // Planted so that the final loop proves the call clears this coefficient.
  s.walshCoeffs[16] = 3;
  SetWork5Defaults(s);
  // Paired by position with the list below: index 16 is N45, expected 10. A new parameter needs an
  // entry in both lists and a higher loop bound.
  const float expected[] = {1,    0, 0, 1,  2, 0, 0, 1,    0,  0.5f, 0,  1, 0,
                            0.5f, 0, 1, 10, 0, 0, 1, 0.5f, 10, 1,    10, 1, 3};
  const float actual[] = {s.E41,  s.tz41, s.U041, s.E42,  s.Q42,  s.tz42, s.U042, s.E43, s.tz43,
                          s.ti43, s.U043, s.E44,  s.tz44, s.ti44, s.U044, s.E45,  s.N45, s.tz45,
                          s.U045, s.E46,  s.M46,  s.r46,  s.E47,  s.r47,  s.E48,  s.m48};
  for (int i = 0; i < 26; ++i) EXPECT_EQ(actual[i], expected[i]) << "parameter " << i;
  EXPECT_EQ(s.spectrumStep, 1);
  for (float c : s.walshCoeffs) EXPECT_EQ(c, 0.0f);
}

TEST(LabState, EntryTableWritesOnlyItsRow) {
  struct Row {
    int work, cbType4, code, lab, cols, rows;
  };
  // Works 3 and 4 share code 3, so only the lab number tells them apart. Work 5 takes its code
  // from cbType4: 0 gives 41, 7 gives 48.
  const Row rows[] = {{1, 0, 11, 1, 2, 3}, {2, 0, 21, 2, 1, 4}, {3, 0, 3, 3, 1, 2},
                      {4, 0, 3, 4, 1, 2},  {5, 0, 41, 5, 1, 4}, {5, 7, 48, 5, 1, 4}};
  for (const Row& r : rows) {
    LabState s{};
    SetWork5Defaults(s);
    // Marker values, set after the defaults because that call would overwrite spectrumStep and
    // E41.
    s.walshStep = 7;
    s.spectrumStep = 9;
    s.phaseDeviation = 12.3f;
    s.freqDeviation = 4;
    s.modulation = 2;
    s.hfFrequency = 250;
    s.E41 = 5;
    ApplyLabEntry(s, r.work, r.cbType4);
    SCOPED_TRACE(r.work);
    EXPECT_EQ(s.signalCode, r.code);
    EXPECT_EQ(s.labNumber, r.lab);
    EXPECT_EQ(s.gridCols, r.cols);
    EXPECT_EQ(s.gridRows, r.rows);
    // Never written by an entry.
    EXPECT_EQ(s.walshStep, 7);
    EXPECT_EQ(s.spectrumStep, 9);
    EXPECT_EQ(s.phaseDeviation, 12.3f);
    EXPECT_EQ(s.freqDeviation, 4.0f);
    EXPECT_EQ(s.modulation, 2);
    EXPECT_EQ(s.E41, 5.0f);
    // Works 3 and 4 restore the carrier; the others leave it.
    EXPECT_EQ(s.hfFrequency, (r.work == 3 || r.work == 4) ? 100.0f : 250.0f);
  }
  LabState s{};
  ApplyLabEntry(s, 1, 0);
  EXPECT_EQ(s.amplitudeE, 1.0f);
  EXPECT_EQ(s.pulseWidthTi, 1.0f);
  // Entered on the same record, so the width must change from 1 to 0.25.
  ApplyLabEntry(s, 2, 0);
  EXPECT_EQ(s.pulseWidthTi, 0.25f);
  EXPECT_EQ(s.sampleCountN, 25);
  EXPECT_EQ(s.bandFpp, 8);
}

TEST(LabState, CodeDigitsComeFromTheDecimalText) {
  EXPECT_EQ(GroupDigit(0), 0);
  EXPECT_EQ(GroupDigit(3), 3);
  EXPECT_EQ(GroupDigit(11), 1);
  EXPECT_EQ(GroupDigit(48), 4);
  EXPECT_EQ(GroupDigit(123), 1);
  // A one-digit code has no second digit, which is reported as -1.
  EXPECT_EQ(VariantDigit(3), -1);
  EXPECT_EQ(VariantDigit(24), 4);
  EXPECT_EQ(GroupDigit(-5), 0);  // "-5": the first character is not a digit
}

TEST(ErrorDisplay, FullStopRule) {
  EXPECT_EQ(ErrorDisplayText(QStringLiteral("'099999999999' is not a valid integer value")),
            QStringLiteral("'099999999999' is not a valid integer value."));
  EXPECT_EQ(ErrorDisplayText(QStringLiteral("Done.")), QStringLiteral("Done."));
  EXPECT_EQ(ErrorDisplayText(QStringLiteral("Stop!")), QStringLiteral("Stop!"));
  EXPECT_EQ(ErrorDisplayText(QStringLiteral("Ошибка")), QStringLiteral("Ошибка."));
  // An empty text stays empty instead of becoming a lone full stop.
  EXPECT_EQ(ErrorDisplayText(QString()), QString());
}
