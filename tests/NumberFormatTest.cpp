/*
 * Checks how numbers become text, in a general form of up to 15 significant digits and in a form
 * with fixed decimals. The decimal separator is state shared between calls, not an argument, so
 * the fixture sets it before each test and clears it afterwards. Expected texts are compared digit
 * for digit.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "state/NumberFormat.h"

namespace {

class NumberFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(QLatin1Char('.')); }
  void TearDown() override { SetDecimalSeparator(QChar()); }
};

TEST_F(NumberFormatTest, GeneralFormOfSingleAndDoubleValues) {
  // Widening a float to double is exact, so its rounding error shows. It also decides the form:
  // 0.0001f lies just below 0.0001 and gets an exponent, while the double 0.0001 stays plain.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      // Single-precision parameters show their exact binary value to 15 digits.
      {0.1f, "0.100000001490116"},
      {0.45f, "0.449999988079071"},
      {0.01f, "0.00999999977648258"},
      {0.0001f, "9.99999974737875E-5"},
      {12.3f, "12.3000001907349"},
      {0.25f, "0.25"},
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {360, "360"},
      {-0.5, "-0.5"},
      {0.0001, "0.0001"},
      {1e-5, "1E-5"},
      {-2.5e-7, "-2.5E-7"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1.5e20, "1.5E20"},
      // Rounding to 15 digits can carry into a new leading digit.
      {999999999999999.9, "1E15"},
      {0.999999999999999999, "1"},
      {9.9999999999999999e-5, "0.0001"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStrGeneral(c.value), QString(c.text)) << c.text;
}

TEST_F(NumberFormatTest, UserSeparatorAndTheFiveCharacterWriteBack) {
  SetDecimalSeparator(QLatin1Char(','));
  EXPECT_EQ(FloatToStrGeneral(0.1f), QStringLiteral("0,100000001490116"));
  EXPECT_EQ(FloatToStrGeneral(0.0001f), QStringLiteral("9,99999974737875E-5"));
  // What an edit field keeps: the first five characters.
  EXPECT_EQ(FloatToStrGeneral(0.1f).left(5), QStringLiteral("0,100"));
  // Cutting does not round: 0,449999988079071 gives 0,449, not 0,450.
  EXPECT_EQ(FloatToStrGeneral(0.45f).left(5), QStringLiteral("0,449"));
  EXPECT_EQ(FloatToStrGeneral(0.01f).left(5), QStringLiteral("0,009"));
  EXPECT_EQ(FloatToStrGeneral(0.5f).left(5), QStringLiteral("0,5"));
}

TEST_F(NumberFormatTest, FixedDecimalsRoundHalfAwayFromZero) {
  // 0.0625 is exact in binary, so its tie is real and goes to 0.063; rounding half to even would
  // give 0.062. A value that rounds to zero loses its minus sign, trimmed or not.
  const struct {
    double value;
    bool trim;
    const char* text;
  } cases[] = {
      {0.0625f, false, "0.063"}, {-0.0625f, true, "-0.063"}, {0.1f, false, "0.100"},
      {0.1f, true, "0.1"},       {99.9996, true, "100"},     {-0.0004, true, "0"},
      {-0.0004, false, "0.000"}, {2.0005, false, "2.001"},   {12, false, "12.000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDecimals(c.value, 3, c.trim), QString(c.text)) << c.value << " " << c.trim;
}

// The application takes the user's regional settings into the C library as well; a locale
// with a decimal comma must not leak into the digits.
TEST_F(NumberFormatTest, IndependentOfTheCLibraryLocale) {
  // Copied into a string, because a later setlocale call may overwrite the returned buffer.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // A failed call leaves the locale unchanged, so skipping here needs no restore.
  if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  const QString general = FloatToStrGeneral(0.45f);
  const QString scientific = FloatToStrGeneral(0.0001f);
  const QString fixed = FormatDecimals(0.0625f, 3, false);
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_EQ(general, QStringLiteral("0.449999988079071"));
  EXPECT_EQ(scientific, QStringLiteral("9.99999974737875E-5"));
  EXPECT_EQ(fixed, QStringLiteral("0.063"));
}

}  // namespace
