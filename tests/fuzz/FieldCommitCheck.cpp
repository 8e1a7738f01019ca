#include "tests/fuzz/FieldCommitCheck.h"

#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <optional>
#include <span>

#include "core/ErrorDisplay.h"
#include "state/LabState.h"
#include "state/NumericEntry.h"

namespace {

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString AsciiDigits(QStringView text) {
  QString digits;
  for (QChar c : text)
    if (IsAsciiDigit(c)) digits.append(c);
  return digits;
}

// Whether a string of ASCII digits stands for a value above 2147483647, decided on the text
// alone so that it does not share the parsers' arithmetic.
bool ExceedsInt32(const QString& digits) {
  qsizetype first = 0;
  while (first < digits.size() && digits[first] == QLatin1Char('0')) ++first;
  const QString significant = digits.mid(first);
  if (significant.size() != 10) return significant.size() > 10;
  return significant > QStringLiteral("2147483647");  // same length: text order is value order
}

// The digit string a commit must name in its conversion error, or nothing when the text
// converts.
std::optional<QString> TooLongRun(FieldParser parser, const QString& text) {
  if (parser == FieldParser::Integer) {
    QString digits = QStringLiteral("0");
    for (QChar c : text) {
      if (!IsAsciiDigit(c)) break;
      digits.append(c);
    }
    return ExceedsInt32(digits) ? std::optional(digits) : std::nullopt;
  }
  qsizetype separator = 0;
  while (separator < text.size() && text[separator] != QLatin1Char(',') &&
         text[separator] != QLatin1Char('.'))
    ++separator;
  const QString whole = AsciiDigits(QStringView(text).left(separator));
  const QString fraction = AsciiDigits(QStringView(text).mid(separator));
  if (ExceedsInt32(whole)) return whole;  // the integer part is converted first
  if (ExceedsInt32(fraction)) return fraction;
  return std::nullopt;
}

std::string Where(const NumericField& field, const QString& text) {
  return std::string(field.name) + " <- [" + text.left(40).toStdString() + "] (" +
         std::to_string(text.size()) + " characters): ";
}

// States that between them reach every target: work 1's pulse and sine, work 2's pulse and
// sine, and each of the four modulation choices of works 3 and 4.
const std::array<LabState, 4>& States() {
  static const std::array<LabState, 4> states = [] {
    const struct { int32_t code, modulation; } variants[] = {{12, 0}, {11, 1}, {24, 2}, {21, 3}};
    std::array<LabState, 4> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
      LabState s{};
      SetWork5Defaults(s);
      s.amplitudeE = 1;
      s.pulseWidthTi = 0.25f;
      s.signalCode = variants[i].code;
      s.modulation = variants[i].modulation;
      all[i] = s;
    }
    return all;
  }();
  return states;
}

std::string CheckOne(const NumericField& field, const LabState& start, const QString& text) {
  const std::optional<FieldSlot> target = TargetOf(field, start);
  const std::optional<QString> tooLong =
      target ? TooLongRun(field.parser, text) : std::optional<QString>();

  LabState s = start;
  std::optional<QString> shown;
  QString error;
  try {
    shown = CommitFieldText(field, text, s);
  } catch (const LabError& e) {
    error = e.Text();
    if (error.isEmpty()) error = QStringLiteral("(empty error text)");
  } catch (const std::exception& e) {
    return Where(field, text) + "unexpected exception: " + e.what();
  }
  const bool unchanged = std::memcmp(&s, &start, sizeof s) == 0;

  if (!target) {
    if (shown || !error.isEmpty() || !unchanged)
      return Where(field, text) + "stored, showed or raised something with no target";
    return {};
  }
  if (tooLong) {
    const QString expected = QStringLiteral("'%1' is not a valid integer value").arg(*tooLong);
    if (error != expected)
      return Where(field, text) + "expected the conversion error for a " +
             std::to_string(tooLong->size()) + "-digit run, got [" + error.left(60).toStdString() +
             "]";
    if (!unchanged) return Where(field, text) + "the state changed although the commit failed";
    return {};
  }
  if (!error.isEmpty())
    return Where(field, text) + "unexpected error [" + error.toStdString() + "]";
  if (!shown) return Where(field, text) + "nothing to show after a commit";

  LabState expected = start;
  if (target->real) {
    const float v = s.*(target->real);
    if (!std::isfinite(v)) return Where(field, text) + "stored a value that is not finite";
    if (!(v >= static_cast<float>(target->lower) && v <= static_cast<float>(target->upper)))
      return Where(field, text) + "stored " + std::to_string(v) + " outside the limits";
    if (field.writeBack == WriteBack::R5 && shown->size() > 5)
      return Where(field, text) + "shows more than five characters";
    expected.*(target->real) = v;
  } else {
    const int32_t v = s.*(target->integer);
    if (v < target->lower || v > target->upper)
      return Where(field, text) + "stored " + std::to_string(v) + " outside the limits";
    if (*shown != QString::number(v)) return Where(field, text) + "shows another value";
    expected.*(target->integer) = v;
  }
  if (std::memcmp(&expected, &s, sizeof s) != 0)
    return Where(field, text) + "changed more than its own parameter";
  return {};
}

}  // namespace

std::string CheckFieldCommits(const QString& text) {
  for (const NumericField& field : NumericFields()) {
    for (const LabState& start : States()) {
      std::string failure = CheckOne(field, start, text);
      if (!failure.empty()) return failure;
    }
  }
  return {};
}

std::string CheckFieldCommit(uint8_t selector, const uint8_t* text, std::size_t size) {
  const std::span<const NumericField> fields = NumericFields();
  const NumericField& field = fields[selector % fields.size()];
  const LabState& start = States()[selector / fields.size() % States().size()];
  return CheckOne(
      field, start,
      QString::fromUtf8(reinterpret_cast<const char*>(text), static_cast<qsizetype>(size)));
}
