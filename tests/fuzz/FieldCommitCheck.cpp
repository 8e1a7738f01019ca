#include "tests/fuzz/FieldCommitCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <span>
#include <string_view>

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
    QString digits;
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

// The check's own description of the fields, kept apart from the code under test: where each
// field's value goes in a state, how its text is read and the limits it is clamped to.

enum class Reading { Real, LeadingInt };

struct Slot {
  float LabState::*real = nullptr;
  int32_t LabState::*integer = nullptr;
  double lower = 0, upper = 0;
};

struct Row {
  const char* name;
  Reading reading;
  Slot slot;
  Slot (*choose)(const LabState&) = nullptr;  // picks the slot from the state instead
  Slot In(const LabState& s) const { return choose ? choose(s) : slot; }
};

Row RealRow(const char* name, float LabState::*member, double lower, double upper) {
  return {name, Reading::Real, {member, nullptr, lower, upper}};
}
Row LeadingIntRow(const char* name, int32_t LabState::*member, double lower, double upper) {
  return {name, Reading::LeadingInt, {nullptr, member, lower, upper}};
}
// A whole number typed, kept as a float.
Row LeadingIntAsRealRow(const char* name, float LabState::*member, double lower, double upper) {
  return {name, Reading::LeadingInt, {member, nullptr, lower, upper}};
}
Row ChosenRow(const char* name, Slot (*choose)(const LabState&)) {
  return {name, Reading::Real, {}, choose};
}

// Work 1's sine (code 12) and work 2's sine (code 24) edit the start phase in the pulse-width
// field; the first LF field of works 3 and 4 edits what the modulation needs, nothing with none.
Slot Ti1(const LabState& s) {
  return s.signalCode == 12 ? Slot{&LabState::startPhase, nullptr, 0, 360}
                            : Slot{&LabState::pulseWidthTi, nullptr, 0, 8};
}
Slot Ti2(const LabState& s) {
  return s.signalCode == 24 ? Slot{&LabState::startPhase, nullptr, 0, 360}
                            : Slot{&LabState::pulseWidthTi, nullptr, 0, 0.5};
}
Slot A1(const LabState& s) {
  if (s.modulation == 1) return {&LabState::lfAmplitude, nullptr, 0.01, 5};
  if (s.modulation == 2) return {&LabState::phaseDeviation, nullptr, 0.01, 360};
  if (s.modulation == 3) return {&LabState::freqDeviation, nullptr, 0.01, 50};
  return {};
}

using S = LabState;

const Row kRows[] = {
    RealRow("txt_E1", &S::amplitudeE, 0, 1.5),
    ChosenRow("txt_ti1", Ti1),
    RealRow("txt_E2", &S::amplitudeE, 0, 1.5),
    ChosenRow("txt_ti2", Ti2),
    LeadingIntRow("txt_N", &S::sampleCountN, 2, 25),
    LeadingIntRow("txt_fpp", &S::bandFpp, 2, 50),
    RealRow("txt_tz", &S::delayTz, 0, 0.45),
    ChosenRow("txt_A1", A1),
    RealRow("txt_w1", &S::lfFrequency, 0.1, 50),
    RealRow("txt_f1", &S::lfPhase, 0, 360),
    RealRow("txt_t1", &S::lfDuration, 0.001, 10),
    RealRow("txt_A2", &S::hfAmplitude, 0.01, 8),
    RealRow("txt_w2", &S::hfFrequency, 20, 300),
    RealRow("txt_f2", &S::hfPhase, 0, 360),
    RealRow("txt_os2", &S::hfOffset, 0, 2),
    RealRow("txt_E41", &S::E41, 1, 10),
    RealRow("txt_tz41", &S::tz41, -0.5, 0.5),
    RealRow("txt_U041", &S::U041, -3, 3),
    RealRow("txt_E42", &S::E42, 1, 10),
    RealRow("txt_Q42", &S::Q42, 1, 15),
    RealRow("txt_tz42", &S::tz42, -0.5, 0.5),
    RealRow("txt_U042", &S::U042, -3, 3),
    RealRow("txt_E43", &S::E43, 1, 10),
    RealRow("txt_tz43", &S::tz43, -0.5, 0.5),
    RealRow("txt_ti43", &S::ti43, 0.067, 1),
    RealRow("txt_U043", &S::U043, -3, 3),
    RealRow("txt_E44", &S::E44, 1, 10),
    RealRow("txt_tz44", &S::tz44, -0.5, 0.5),
    RealRow("txt_ti44", &S::ti44, 0.067, 1),
    RealRow("txt_U044", &S::U044, -3, 3),
    RealRow("txt_E45", &S::E45, 1, 10),
    LeadingIntAsRealRow("txt_N45", &S::N45, 3, 15),
    RealRow("txt_tz45", &S::tz45, -0.5, 0.5),
    RealRow("txt_U045", &S::U045, -3, 3),
    RealRow("txt_E46", &S::E46, 1, 10),
    RealRow("txt_M46", &S::M46, 0, 10),
    RealRow("txt_r46", &S::r46, 3, 15),
    RealRow("txt_E47", &S::E47, 1, 10),
    RealRow("txt_r47", &S::r47, 3, 15),
    RealRow("txt_E48", &S::E48, 1, 10),
    RealRow("txt_m48", &S::m48, 1, 4),
};

const Row* FindRow(std::string_view name) {
  for (const Row& row : kRows)
    if (name == row.name) return &row;
  return nullptr;
}

// The value of a digit string known to fit 32 bits, leading zeros and all.
int64_t DigitValue(const QString& digits) {
  int64_t value = 0;
  for (QChar c : digits)
    if (c != QLatin1Char('0') || value != 0) value = value * 10 + (c.unicode() - u'0');
  return value;
}

// The reference readings of a text, for texts without a too-long digit run: a real number is
// its digits before the first comma or full stop, plus those after it as a decimal fraction,
// negated by a leading "-"; a leading integer is the digits at the very start.
float ReferenceReal(const QString& text) {
  const qsizetype separator = [&text] {
    const qsizetype comma = text.indexOf(QLatin1Char(',')), stop = text.indexOf(QLatin1Char('.'));
    if (comma < 0) return stop;
    return stop < 0 ? comma : std::min(comma, stop);
  }();
  const QString whole =
      AsciiDigits(separator < 0 ? QStringView(text) : QStringView(text).left(separator));
  const QString fraction =
      separator < 0 ? QString() : AsciiDigits(QStringView(text).mid(separator + 1));
  float value = static_cast<float>(DigitValue(whole));
  if (!fraction.isEmpty())
    value = static_cast<float>(static_cast<double>(value) +
                               static_cast<double>(DigitValue(fraction)) /
                                   std::pow(10.0, static_cast<double>(fraction.size())));
  return text.startsWith(QLatin1Char('-')) ? -value : value;
}

int64_t ReferenceLeadingInt(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && IsAsciiDigit(text[n])) ++n;
  return DigitValue(text.left(n));
}

std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return buffer;
}

std::string CheckOne(const NumericField& field, const LabState& start, const QString& text) {
  const Row* row = FindRow(field.name);
  if (!row) return std::string(field.name) + ": not in the check's table of fields";
  const Slot slot = row->In(start);
  const bool stores = slot.real || slot.integer;
  const FieldParser parser =
      row->reading == Reading::Real ? FieldParser::Real : FieldParser::Integer;
  const std::optional<QString> tooLong = stores ? TooLongRun(parser, text) : std::nullopt;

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

  if (!stores) {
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

  // The state the commit must leave: the start with the number the text denotes, clamped,
  // in the field's own parameter and nowhere else.
  LabState expected = start;
  if (slot.real) {
    float v = row->reading == Reading::Real ? ReferenceReal(text)
                                            : static_cast<float>(ReferenceLeadingInt(text));
    if (static_cast<double>(v) > slot.upper)
      v = static_cast<float>(slot.upper);
    else if (static_cast<double>(v) < slot.lower)
      v = static_cast<float>(slot.lower);
    expected.*(slot.real) = v;
    if (!(s.*(slot.real) == v))
      return Where(field, text) + "stored " + Number(s.*(slot.real)) + " where the text gives " +
             Number(v);
    if (field.writeBack == WriteBack::R5 && shown->size() > 5)
      return Where(field, text) + "shows more than five characters";
  } else {
    const int64_t v = std::clamp<int64_t>(ReferenceLeadingInt(text), slot.lower, slot.upper);
    expected.*(slot.integer) = static_cast<int32_t>(v);
    if (s.*(slot.integer) != v)
      return Where(field, text) + "stored " + std::to_string(s.*(slot.integer)) +
             " where the text gives " + std::to_string(v);
    if (*shown != QString::number(v)) return Where(field, text) + "shows another value";
  }
  if (std::memcmp(&expected, &s, sizeof s) != 0)
    return Where(field, text) + "changed more than its own parameter";
  return {};
}

}  // namespace

std::string CheckFieldCommits(const QString& text) {
  if (NumericFields().size() != std::size(kRows))
    return "the code has " + std::to_string(NumericFields().size()) + " fields, the check " +
           std::to_string(std::size(kRows));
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
