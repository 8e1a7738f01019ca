// The parsers, the field table and the commit, without widgets.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <set>

#include "core/ErrorDisplay.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "state/NumericEntry.h"

namespace {

// A state as after start-up, so that every parameter holds its value at program start.
LabState StartState() {
  LabState s{};
  SetWork5Defaults(s);
  return s;
}

class NumericCommit : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(QChar(',')); }
  void TearDown() override { SetDecimalSeparator(QChar()); }
};

// The error text of a failed conversion, or an empty string when there was none.
template <class F>
QString ErrorOf(F&& f) {
  try {
    f();
  } catch (const LabError& e) {
    return e.Text();
  }
  return {};
}

TEST(ParseReal, ReadsTypedTexts) {
  struct Row {
    const char* text;
    float expected;
  };
  const Row rows[] = {
      {"1,5", 1.5f},
      {"1.5", 1.5f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"1.2.3", 1.23f},
      {"1e3", 13.0f},
      {"+2", 2.0f},
      {"-0,5", -0.5f},
      {"0,5-", 0.5f},
      {"--2", -2.0f},
      {" -2", 2.0f},
      {"0,05", 0.05f},
      {"", 0.0f},
      {"-", 0.0f},
      {",", 0.0f},
      {"1,,5", 1.5f},
      {"7 000", 7000},
      {"0,000001", 1e-6f},
      // Only ASCII digits count; other scripts' digits and letters are dropped.
      {"٣,5", 0.5f},
      {"пять", 0.0f},
      {"1\n2", 12.0f},
      // Leading zeros never overflow.
      {"000000000000000000000000000000003", 3.0f},
      {"2147483647", 2147483648.0f},
      {"0,2147483647", 0.2147483647f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(ParseReal(QString::fromUtf8(r.text)), r.expected);
  }
}

TEST(ParseReal, IntegerPartIsAFloatBeforeTheFractionIsAdded) {
  // 16777217 becomes 16777216 first; adding the half then rounds back to it.
  EXPECT_EQ(ParseReal(QStringLiteral("16777217,5")), 16777216.0f);
  EXPECT_EQ(ParseReal(QStringLiteral("16777215,5")), 16777216.0f);
}

TEST(ParseLeadingInt, ReadsDigitsAtTheStartOnly) {
  struct Row {
    const char* text;
    int32_t parsed;
    int32_t keptByTxtN;
  };
  const Row rows[] = {
      {"12abc", 12, 12},
      {"3.9", 3, 3},
      {" 12", 0, 2},
      {"-5", 0, 2},
      {"100", 100, 25},
      {"", 0, 2},
      {"2147483647", 2147483647, 25},
      {"-99999999999", 0, 2},  // the digits after a sign are never read
  };
  const NumericField* txtN = FindNumericField("txt_N");
  ASSERT_NE(txtN, nullptr);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const QString text = QString::fromUtf8(r.text);
    EXPECT_EQ(ParseLeadingInt(text), r.parsed);
    LabState s = StartState();
    EXPECT_EQ(CommitFieldText(*txtN, text, s), QString::number(r.keptByTxtN));
    EXPECT_EQ(s.sampleCountN, r.keptByTxtN);
  }
}

TEST(NumericConversion, TooLongDigitRunNamesTheDigitString) {
  struct Row {
    const char* text;
    bool leadingInt;  // ParseLeadingInt, else ParseReal
    const char* digits;
  };
  const Row rows[] = {
      {"99999999999", true, "99999999999"},
      {"2147483648", true, "2147483648"},
      {"99999999999", false, "99999999999"},
      {"-2147483648", false, "2147483648"},
      {"x1y2z3 4 5 6 7 8 9 0 1", false, "12345678901"},
      {"0,99999999999", false, "99999999999"},   // the fraction digits alone
      {"1.2147483648.5", false, "21474836485"},  // further separators are dropped
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const QString text = QString::fromUtf8(r.text);
    const QString error =
        r.leadingInt ? ErrorOf([&] { ParseLeadingInt(text); }) : ErrorOf([&] { ParseReal(text); });
    EXPECT_EQ(error, QStringLiteral("'%1' is not a valid integer value").arg(r.digits));
  }
  // Hundreds of digits fail the same way instead of wrapping around.
  const QString many(300, QLatin1Char('7'));
  EXPECT_EQ(ErrorOf([&] { ParseReal(many); }),
            QStringLiteral("'%1' is not a valid integer value").arg(many));
}

TEST(NumericFieldTable, HoldsEveryFieldOnceWithDefaultsWithinLimits) {
  const auto fields = NumericFields();
  ASSERT_EQ(fields.size(), 41u);
  std::set<std::string_view> names;
  for (const NumericField& f : fields) {
    SCOPED_TRACE(std::string(f.name));
    EXPECT_TRUE(names.insert(f.name).second);
    EXPECT_EQ(FindNumericField(f.name), &f);
    // Committing the default text stores it unchanged: defaults are within the limits.
    LabState s = StartState();
    const auto target = TargetOf(f, s);
    ASSERT_TRUE(target.has_value());
    const QString text = QString::fromUtf8(f.defaultText);
    ASSERT_TRUE(CommitFieldText(f, text, s).has_value());
    if (target->real)
      EXPECT_EQ(s.*(target->real), f.parser == FieldParser::Integer
                                       ? static_cast<float>(ParseLeadingInt(text))
                                       : ParseReal(text));
    else
      EXPECT_EQ(s.*(target->integer), ParseLeadingInt(text));
  }
  EXPECT_EQ(FindNumericField("txt_nothing"), nullptr);
}

TEST(NumericFieldTable, ChoosersFollowKindAndModulation) {
  LabState s = StartState();
  const NumericField& ti1 = *FindNumericField("txt_ti1");
  const NumericField& ti2 = *FindNumericField("txt_ti2");
  const NumericField& a1 = *FindNumericField("txt_A1");

  s.signalCode = 12;
  EXPECT_EQ(TargetOf(ti1, s)->real, &LabState::startPhase);
  EXPECT_EQ(TargetOf(ti1, s)->upper, 360);
  for (int code : {11, 13, 24}) {
    s.signalCode = code;
    EXPECT_EQ(TargetOf(ti1, s)->real, &LabState::pulseWidthTi);
    EXPECT_EQ(TargetOf(ti1, s)->upper, 8);
  }
  s.signalCode = 24;
  EXPECT_EQ(TargetOf(ti2, s)->real, &LabState::startPhase);
  for (int code : {21, 22, 23, 12}) {
    s.signalCode = code;
    EXPECT_EQ(TargetOf(ti2, s)->real, &LabState::pulseWidthTi);
    EXPECT_EQ(TargetOf(ti2, s)->upper, 0.5);
  }

  const std::pair<int, float LabState::*> byModulation[] = {
      {1, &LabState::lfAmplitude}, {2, &LabState::phaseDeviation}, {3, &LabState::freqDeviation}};
  for (const auto& [modulation, field] : byModulation) {
    s.modulation = modulation;
    EXPECT_EQ(TargetOf(a1, s)->real, field);
  }
  s.modulation = 0;
  const LabState before = s;
  EXPECT_FALSE(TargetOf(a1, s).has_value());
  EXPECT_FALSE(CommitFieldText(a1, QStringLiteral("3"), s).has_value());
  EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);
}

TEST_F(NumericCommit, LimitsAreDoublesAndClampedValuesTheNearestFloat) {
  struct Row {
    const char* field;
    const char* text;
    float stored;
    const char* shown;
  };
  const Row rows[] = {
      // 0.01 as a float lies below the double limit, so typing it clamps to that same float.
      {"txt_A2", "0,01", 0.01f, "0,009"},
      {"txt_A2", "0,005", 0.01f, "0,009"},
      // 0.1, 0.001 and 0.067 as floats lie above their limits and are kept.
      {"txt_w1", "0,1", 0.1f, "0,100"},
      {"txt_w1", "0,05", 0.1f, "0,100"},
      {"txt_t1", "0,001", 0.001f, "0,001"},
      {"txt_t1", "0", 0.001f, "0,001"},
      {"txt_ti43", "0,067", 0.067f, "0,067"},
      {"txt_ti44", "0,06", 0.067f, "0,067"},
      // 0.45 as a float lies below the limit: kept, and shown cut.
      {"txt_tz", "0,45", 0.45f, "0,449"},
      {"txt_tz", "0,46", 0.45f, "0,449"},
      // Values equal to an exact limit stay; others are clamped to it.
      {"txt_tz41", "-0,5", -0.5f, "-0,5"},
      {"txt_tz41", "-0,6", -0.5f, "-0,5"},
      {"txt_U041", "-7", -3.0f, "-3"},
      {"txt_w2", "", 20.0f, "20"},
      {"txt_w2", "1000", 300.0f, "300"},
      {"txt_E45", "1e3", 10.0f, "10"},
      {"txt_N45", "20", 15.0f, "15"},
      {"txt_N45", "7,9", 7.0f, "7"},
      {"txt_fpp", "51", 50, "50"},
      {"txt_f2", "359,9999", 359.9999f, "359,9"},
      {"txt_U041", "0,0001", 0.0001f, "9,999"},  // 9.99999974737875E-5
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.field) + " <- " + r.text);
    const NumericField& f = *FindNumericField(r.field);
    LabState s = StartState();
    const auto shown = CommitFieldText(f, QString::fromUtf8(r.text), s);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, QString::fromUtf8(r.shown));
    const FieldSlot target = *TargetOf(f, s);
    if (target.real)
      EXPECT_EQ(s.*(target.real), r.stored);
    else
      EXPECT_EQ(s.*(target.integer), static_cast<int32_t>(r.stored));
  }
}

// Random texts over every field: each commit either stores a value within the field's limits
// and shows exactly that value, or raises the conversion error and changes nothing.
TEST_F(NumericCommit, RandomTextsEndWithinLimitsOrChangeNothing) {
  const QString pieces[] = {
      QStringLiteral("0"),      QStringLiteral("1"),  QStringLiteral("5"),
      QStringLiteral("9"),      QStringLiteral("00"), QStringLiteral("99"),
      QStringLiteral(","),      QStringLiteral("."),  QStringLiteral("-"),
      QStringLiteral("+"),      QStringLiteral(" "),  QStringLiteral("e"),
      QStringLiteral("E"),      QStringLiteral("ж"),  QStringLiteral("\n"),
      QStringLiteral("\t"),     QStringLiteral("٥"),  QStringLiteral("999999"),
      QStringLiteral("0000000")};
  std::mt19937 random(20240511);
  std::uniform_int_distribution<int> pieceOf(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> lengthOf(0, 12);
  int errors = 0, stored = 0;
  for (const NumericField& f : NumericFields()) {
    for (int round = 0; round < 400; ++round) {
      LabState s = StartState();
      s.signalCode = std::array{11, 12, 21, 24, 3, 45}[round % 6];
      s.modulation = round % 4;
      QString text;
      for (int n = lengthOf(random); n > 0; --n) text += pieces[pieceOf(random)];
      SCOPED_TRACE(std::string(f.name) + " <- [" + text.toStdString() + "]");

      const LabState before = s;
      const auto target = TargetOf(f, s);
      std::optional<QString> shown;
      try {
        shown = CommitFieldText(f, text, s);
      } catch (const LabError& e) {
        ++errors;
        EXPECT_TRUE(e.Text().endsWith(QStringLiteral("' is not a valid integer value")));
        EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);
        continue;
      }
      if (!target) {
        EXPECT_FALSE(shown.has_value());
        EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);
        continue;
      }
      ++stored;
      ASSERT_TRUE(shown.has_value());
      // Only the target changed.
      LabState expected = before;
      if (target->real) {
        const float v = s.*(target->real);
        EXPECT_GE(v, static_cast<float>(target->lower));
        EXPECT_LE(v, static_cast<float>(target->upper));
        EXPECT_EQ(*shown, FormatR5(v));
        expected.*(target->real) = v;
      } else {
        const int32_t v = s.*(target->integer);
        EXPECT_GE(v, target->lower);
        EXPECT_LE(v, target->upper);
        EXPECT_EQ(*shown, QString::number(v));
        expected.*(target->integer) = v;
      }
      EXPECT_EQ(std::memcmp(&expected, &s, sizeof s), 0);
    }
  }
  // The run reached both outcomes.
  EXPECT_GT(errors, 100);
  EXPECT_GT(stored, 10000);
}

}  // namespace
