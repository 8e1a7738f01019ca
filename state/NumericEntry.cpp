/*
 * Turns typed text into signal parameters and back, driven by a constant table that ties a field
 * name to a parser, a write-back form and a slot: a member pointer with its limits.
 * CommitFieldText resolves the slot through TargetOf, parses and clamps the text into the state,
 * and returns the text of the value really stored. TextShowingState runs the same store on a copy
 * to decide whether existing text may stay. A second table, keyed by parameter and not by field,
 * supplies the names and units for hints.
 */
#include "state/NumericEntry.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/ErrorDisplay.h"
#include "state/NumberFormat.h"

namespace {

// Accepts ASCII digits alone: DigitsToInt32 subtracts the code of '0', which would give wrong
// values for the digits of other scripts.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Builds the error without throwing it, so the throw stays visible at the place that detects the
// bad input.
LabError NotAnInteger(const QString& digits) {
  return LabError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
}

// Skips characters that are not digits instead of stopping at them, so "1a2" becomes "12". A minus
// sign is lost too, which is why ParseReal looks at the first character of the text separately.
QString DigitsOnly(QStringView text) {
  QString digits;
  for (QChar c : text)
    if (IsDigit(c)) digits.append(c);
  return digits;
}

// Rows of the field table.

constexpr NumericField Real(std::string_view name, std::string_view group, const char* label,
                            const char* defaultText, float LabState::*field, double lower,
                            double upper, double step) {
  // A slot names its parameter by one non-null member pointer, float or int32_t. Storing, writing
  // back and hint lookup all branch on which one is set, so a row must never leave both null
  // unless it has a choose function.
  return {name,
          group,
          label,
          defaultText,
          FieldParser::Real,
          WriteBack::R5,
          FieldSlot{field, nullptr, lower, upper, step}};
}

constexpr NumericField Integer(std::string_view name, std::string_view group, const char* label,
                               const char* defaultText, int32_t LabState::*field, double lower,
                               double upper, double step) {
  // The limits are doubles here as well; StoreIntoSlot converts them to int32_t when it clamps, so
  // they should be whole numbers.
  return {name,
          group,
          label,
          defaultText,
          FieldParser::Integer,
          WriteBack::I,
          FieldSlot{nullptr, field, lower, upper, step}};
}

// A whole number typed, kept in a float parameter.
constexpr NumericField IntegerAsReal(std::string_view name, std::string_view group,
                                     const char* label, const char* defaultText,
                                     float LabState::*field, double lower, double upper,
                                     double step) {
  // The Integer parser with a float slot makes StoreIntoSlot read the leading digits and convert
  // them: typing "12.7" stores 12.0f.
  return {name,
          group,
          label,
          defaultText,
          FieldParser::Integer,
          WriteBack::R5,
          FieldSlot{field, nullptr, lower, upper, step}};
}

constexpr NumericField Chosen(std::string_view name, std::string_view group, const char* label,
                              const char* defaultText,
                              std::optional<FieldSlot> (*choose)(const LabState&)) {
  // The empty slot is a placeholder with null pointers. TargetOf calls choose instead of returning
  // it, so go through TargetOf and do not read field.slot directly.
  return {name, group, label, defaultText, FieldParser::Real, WriteBack::R5, FieldSlot{}, choose};
}

// Work 1 edits the phase of the sine in the pulse-width field.
std::optional<FieldSlot> ChooseTi1(const LabState& s) {
  // The target follows the signal kind: "5" typed under code 12 means 5 degrees, under another
  // code 5 ms. Limits and step change with it.
  if (s.signalCode == 12) return FieldSlot{&LabState::startPhase, nullptr, 0, 360, 5};
  return FieldSlot{&LabState::pulseWidthTi, nullptr, 0, 8, 0.1};
}

// Work 2 likewise, for its sine kind.
std::optional<FieldSlot> ChooseTi2(const LabState& s) {
  // The pulse width is held to a narrower range than in work 1: a typed 0.7 is stored as 0.5 ms,
  // while under code 24 it is 0.7 degrees.
  if (s.signalCode == 24) return FieldSlot{&LabState::startPhase, nullptr, 0, 360, 5};
  return FieldSlot{&LabState::pulseWidthTi, nullptr, 0, 0.5, 0.01};
}

// The first field of the LF group edits what the chosen modulation needs; with no modulation
// there is nothing to edit.
std::optional<FieldSlot> ChooseA1(const LabState& s) {
  // Amplitude, phase deviation and frequency deviation share one field but keep separate values in
  // the state, so changing the modulation does not overwrite the other two. The lower limit of
  // 0.01 keeps whichever is edited above zero.
  switch (s.modulation) {
    case 1:
      return FieldSlot{&LabState::lfAmplitude, nullptr, 0.01, 5, 0.1};
    case 2:
      return FieldSlot{&LabState::phaseDeviation, nullptr, 0.01, 360, 5};
    case 3:
      return FieldSlot{&LabState::freqDeviation, nullptr, 0.01, 50, 1};
    default:
      return std::nullopt;
  }
}

using S = LabState;

// The labels are source texts of the context "NumericField", shown through FieldLabelText.
const std::array<NumericField, 41> kFields = {
    // Work 1.
    Real("txt_E1", "frSettings1", QT_TRANSLATE_NOOP("NumericField", "E"), "1", &S::amplitudeE, 0,
         1.5, 0.1),
    Chosen("txt_ti1", "frSettings1", QT_TRANSLATE_NOOP("NumericField", "tи"), "1", ChooseTi1),
    // Work 2.
    Real("txt_E2", "frSettings2", QT_TRANSLATE_NOOP("NumericField", "E"), "1", &S::amplitudeE, 0,
         1.5, 0.1),
    Chosen("txt_ti2", "frSettings2", QT_TRANSLATE_NOOP("NumericField", "tи"), "0.25", ChooseTi2),
    Integer("txt_N", "frSettings2", QT_TRANSLATE_NOOP("NumericField", "N"), "25", &S::sampleCountN,
            2, 25, 1),
    Integer("txt_fpp", "frSettings2", QT_TRANSLATE_NOOP("NumericField", "fпп"), "8", &S::bandFpp, 2,
            50, 1),
    Real("txt_tz", "frSettings2", QT_TRANSLATE_NOOP("NumericField", "tз"), "0", &S::delayTz, 0,
         0.45, 0.01),
    // Works 3 and 4: the modulating oscillation.
    Chosen("txt_A1", "frSM", QT_TRANSLATE_NOOP("NumericField", "Амплитуда, В"), "1", ChooseA1),
    Real("txt_w1", "frSM", QT_TRANSLATE_NOOP("NumericField", "Частота, кГц"), "5", &S::lfFrequency,
         0.1, 50, 0.5),
    Real("txt_f1", "frSM", QT_TRANSLATE_NOOP("NumericField", "Фаза, град"), "0", &S::lfPhase, 0,
         360, 5),
    Real("txt_t1", "frSM", QT_TRANSLATE_NOOP("NumericField", "Длит-сть, мс"), "0.1", &S::lfDuration,
         0.001, 10, 0.05),
    // Works 3 and 4: the carrier.
    Real("txt_A2", "frFM", QT_TRANSLATE_NOOP("NumericField", "Амплитуда, В"), "1", &S::hfAmplitude,
         0.01, 8, 0.1),
    Real("txt_w2", "frFM", QT_TRANSLATE_NOOP("NumericField", "Частота, кГц"), "100",
         &S::hfFrequency, 20, 300, 5),
    Real("txt_f2", "frFM", QT_TRANSLATE_NOOP("NumericField", "Фаза, град"), "0", &S::hfPhase, 0,
         360, 5),
    Real("txt_os2", "frFM", QT_TRANSLATE_NOOP("NumericField", "Смещение, В"), "0", &S::hfOffset, 0,
         2, 0.1),
    // Work 5, one group per signal kind.
    Real("txt_E41", "fr_Settings41", QT_TRANSLATE_NOOP("NumericField", "E, В"), "1", &S::E41, 1, 10,
         0.1),
    Real("txt_tz41", "fr_Settings41", QT_TRANSLATE_NOOP("NumericField", "tз, мс"), "0", &S::tz41,
         -0.5, 0.5, 0.05),
    Real("txt_U041", "fr_Settings41", QT_TRANSLATE_NOOP("NumericField", "U0, В"), "0", &S::U041, -3,
         3, 0.1),
    Real("txt_E42", "fr_Settings42", QT_TRANSLATE_NOOP("NumericField", "E, В"), "1", &S::E42, 1, 10,
         0.1),
    Real("txt_Q42", "fr_Settings42", QT_TRANSLATE_NOOP("NumericField", "Q"), "2", &S::Q42, 1, 15,
         0.5),
    Real("txt_tz42", "fr_Settings42", QT_TRANSLATE_NOOP("NumericField", "tз, мс"), "0", &S::tz42,
         -0.5, 0.5, 0.05),
    Real("txt_U042", "fr_Settings42", QT_TRANSLATE_NOOP("NumericField", "U0, В"), "0", &S::U042, -3,
         3, 0.1),
    Real("txt_E43", "fr_Settings43", QT_TRANSLATE_NOOP("NumericField", "E, В"), "1", &S::E43, 1, 10,
         0.1),
    Real("txt_tz43", "fr_Settings43", QT_TRANSLATE_NOOP("NumericField", "tз, мс"), "0", &S::tz43,
         -0.5, 0.5, 0.05),
    Real("txt_ti43", "fr_Settings43", QT_TRANSLATE_NOOP("NumericField", "tи, мс"), "0.5", &S::ti43,
         0.067, 1, 0.05),
    Real("txt_U043", "fr_Settings43", QT_TRANSLATE_NOOP("NumericField", "U0, В"), "0", &S::U043, -3,
         3, 0.1),
    Real("txt_E44", "fr_Settings44", QT_TRANSLATE_NOOP("NumericField", "E, В"), "1", &S::E44, 1, 10,
         0.1),
    Real("txt_tz44", "fr_Settings44", QT_TRANSLATE_NOOP("NumericField", "tз, мс"), "0", &S::tz44,
         -0.5, 0.5, 0.05),
    Real("txt_ti44", "fr_Settings44", QT_TRANSLATE_NOOP("NumericField", "tи, мс"), "0.5", &S::ti44,
         0.067, 1, 0.05),
    Real("txt_U044", "fr_Settings44", QT_TRANSLATE_NOOP("NumericField", "U0, В"), "0", &S::U044, -3,
         3, 0.1),
    Real("txt_E45", "fr_Settings45", QT_TRANSLATE_NOOP("NumericField", "E, В"), "1", &S::E45, 1, 10,
         0.1),
    IntegerAsReal("txt_N45", "fr_Settings45", QT_TRANSLATE_NOOP("NumericField", "N"), "10", &S::N45,
                  3, 15, 1),
    Real("txt_tz45", "fr_Settings45", QT_TRANSLATE_NOOP("NumericField", "tз, мс"), "0", &S::tz45,
         -0.5, 0.5, 0.05),
    Real("txt_U045", "fr_Settings45", QT_TRANSLATE_NOOP("NumericField", "U0, В"), "0", &S::U045, -3,
         3, 0.1),
    Real("txt_E46", "fr_Settings46", QT_TRANSLATE_NOOP("NumericField", "E, В"), "1", &S::E46, 1, 10,
         0.1),
    Real("txt_M46", "fr_Settings46", QT_TRANSLATE_NOOP("NumericField", "M"), "0.5", &S::M46, 0, 10,
         0.1),
    Real("txt_r46", "fr_Settings46", QT_TRANSLATE_NOOP("NumericField", "r"), "10", &S::r46, 3, 15,
         1),
    Real("txt_E47", "fr_Settings47", QT_TRANSLATE_NOOP("NumericField", "E, В"), "1", &S::E47, 1, 10,
         0.1),
    Real("txt_r47", "fr_Settings47", QT_TRANSLATE_NOOP("NumericField", "r"), "10", &S::r47, 3, 15,
         1),
    Real("txt_E48", "fr_Settings48", QT_TRANSLATE_NOOP("NumericField", "E, В"), "1", &S::E48, 1, 10,
         0.1),
    Real("txt_m48", "fr_Settings48", QT_TRANSLATE_NOOP("NumericField", "m"), "3", &S::m48, 1, 4,
         0.1),
};

}  // namespace

// Converts a run of digits to a non-negative int32_t; an empty run gives 0. The error carries the
// whole run, not just the digit that failed.
int32_t DigitsToInt32(const QString& digits) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (QChar c : digits) {
    if (!IsDigit(c)) throw NotAnInteger(digits);
    value = value * 10 + (c.unicode() - u'0');
    // Checked after each digit, so the 64-bit value cannot itself overflow: it is at most kMax
    // before the next multiplication by 10. 2147483647 passes and 2147483648 throws.
    if (value > kMax) throw NotAnInteger(digits);
  }
  return static_cast<int32_t>(value);
}

// Reads a real number leniently, whatever the regional settings: the first comma or full stop is
// the separator. For "-1,25" the whole part is 1, the fraction 25 / 10^2, and the sign is applied
// last, giving -1.25. Text without digits gives zero.
float ParseReal(const QString& text) {
  qsizetype separator = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.')) {
      separator = i;
      break;
    }
  }
  const QStringView whole(text);
  const QString intDigits = DigitsOnly(separator < 0 ? whole : whole.left(separator));
  // A later separator is dropped like other non-digits, so "1.2.5" reads as 1.25.
  const QString fracDigits = separator < 0 ? QString() : DigitsOnly(whole.mid(separator + 1));

  // The whole part and the fraction are converted separately, and each must fit in an int32_t. A
  // fraction of 10 digits above 2147483647 therefore throws, even though the number itself is
  // small.
  float value = intDigits.isEmpty() ? 0.0f : static_cast<float>(DigitsToInt32(intDigits));
  if (!fracDigits.isEmpty()) {
    // Leading zeros of the fraction count: ",05" adds 5 / 10^2.
    const double fraction =
        DigitsToInt32(fracDigits) / std::pow(10.0, static_cast<double>(fracDigits.size()));
    // The sum is formed in double and then rounded to float, so "0.1" gives the same float as the
    // constant 0.1f. TextShowingState relies on such exact matches.
    value = static_cast<float>(static_cast<double>(value) + fraction);
  }
  // The sign is applied to the finished sum because a whole part of 0 could not carry it: "-0,5"
  // must give -0.5. A minus anywhere but in first place is ignored.
  if (!text.isEmpty() && text.front() == QLatin1Char('-')) value = -value;
  return value;
}

// Stops at the first character that is not a digit, unlike ParseReal, which skips it: "12abc"
// gives 12. A leading space or minus ends the run at once and gives 0, which StoreIntoSlot then
// raises to the field's lower limit.
int32_t ParseLeadingInt(const QString& text) {
  QString digits;
  for (QChar c : text) {
    if (!IsDigit(c)) break;
    digits.append(c);
  }
  // An error names the digits as given.
  return digits.isEmpty() ? 0 : DigitsToInt32(digits);
}

// Cuts the text to five characters without rounding; a minus sign and the separator count among
// them. 0.1f is written in full as 0.100000001490116 and comes out as "0.100", while 0.25f stays
// "0.25". The shown text can thus hold fewer digits than the stored value.
QString FormatR5(float value) { return FloatToStrGeneral(static_cast<double>(value)).left(5); }

// The span refers to the constant table itself, so it and pointers to its rows stay valid while
// the program runs.
std::span<const NumericField> NumericFields() { return kFields; }

// Names must match exactly, including case. The result points into the table, so the caller does
// not own it; an unknown name gives null.
const NumericField* FindNumericField(std::string_view name) {
  const auto it = std::find_if(kFields.begin(), kFields.end(),
                               [name](const NumericField& f) { return f.name == name; });
  return it == kFields.end() ? nullptr : &*it;
}

// For a chosen field the answer depends on signalCode or modulation at the time of the call, so a
// slot kept from before such a change may point at another parameter. Empty comes only from a
// choose function.
std::optional<FieldSlot> TargetOf(const NumericField& field, const LabState& state) {
  return field.choose ? field.choose(state) : std::optional<FieldSlot>(field.slot);
}

namespace {

// The value a slot holds, in the field's write-back form.
QString WriteBackText(const NumericField& field, const FieldSlot& slot, const LabState& state) {
  // Exactly one of the slot's pointers must be set: when real is null, integer is used without a
  // check. The value is read from the state after clamping, so the text shows what is stored and
  // not what was typed.
  if (slot.real)
    return field.writeBack == WriteBack::R5
               ? FormatR5(state.*(slot.real))
               : QString::number(static_cast<int64_t>(state.*(slot.real)));
  const int32_t value = state.*(slot.integer);
  return field.writeBack == WriteBack::I ? QString::number(value)
                                         : FormatR5(static_cast<float>(value));
}

// Parses the text into the slot and clamps it; a conversion error raises LabError first.
void StoreIntoSlot(const NumericField& field, const FieldSlot& slot, const QString& text,
                   LabState& state) {
  // Works on any state passed in, which lets CommitFieldText write the real record and
  // TextShowingState a copy.
  if (slot.real) {
    float& stored = state.*(slot.real);
    // The parser runs to its end before the assignment, so a thrown LabError leaves the old value
    // in place. Clamping comes afterwards and works on the stored float: "0,05" in a field with
    // the lower limit 0.067 ends as 0.067f.
    stored = field.parser == FieldParser::Integer ? static_cast<float>(ParseLeadingInt(text))
                                                  : ParseReal(text);
    // The limits are double constants; a clamped value is kept as the nearest float.
    if (static_cast<double>(stored) > slot.upper)
      stored = static_cast<float>(slot.upper);
    else if (static_cast<double>(stored) < slot.lower)
      stored = static_cast<float>(slot.lower);
    return;
  }
  // Integer parameters are only ever typed as integers.
  int32_t& stored = state.*(slot.integer);
  stored = ParseLeadingInt(text);
  // An int32_t converts to double exactly, so the comparison with the limits loses nothing. For
  // limits 2 to 25, typing 99 stores 25, and text without leading digits stores 2.
  if (stored > slot.upper)
    stored = static_cast<int32_t>(slot.upper);
  else if (stored < slot.lower)
    stored = static_cast<int32_t>(slot.lower);
}

}  // namespace

// Takes a field's text into the state and returns the text the field should show next. With the
// limits 0 to 1.5, "2" stores 1.5 and returns "1.5" with the user's separator. LabError passes
// through to the caller.
std::optional<QString> CommitFieldText(const NumericField& field, const QString& text,
                                       LabState& state) {
  const std::optional<FieldSlot> target = TargetOf(field, state);
  // An empty result means that the field has no parameter now, as the first LF field has with
  // modulation 0; nothing is parsed or stored.
  if (!target) return std::nullopt;
  // Parse before anything is stored: a conversion error leaves the state as it was.
  StoreIntoSlot(field, *target, text, state);
  return WriteBackText(field, *target, state);
}

// Keeps the user's own spelling where it still stands for the stored value: "1,50" stays when the
// state holds 1.5, but is replaced once the state holds 1.4. This avoids rewriting a field whose
// value has not changed.
QString TextShowingState(const NumericField& field, const FieldSlot& slot, const QString& text,
                         const LabState& state) {
  // The store runs on a full copy because it writes and clamps through the slot; the caller's
  // state stays untouched.
  LabState trial = state;
  try {
    StoreIntoSlot(field, slot, text, trial);
    // Exact equality is intended, even for floats: both sides are single-precision values, and a
    // tolerance would keep text that stands for a slightly different number.
    const bool keeps = slot.real ? trial.*(slot.real) == state.*(slot.real)
                                 : trial.*(slot.integer) == state.*(slot.integer);
    if (keeps) return text;
  } catch (const LabError&) {
    // A digit run too long to read shows no value at all.
  }
  // Reached when the values differ or the text cannot be read; the text then comes from the
  // caller's state, not from the trial copy.
  return WriteBackText(field, slot, state);
}

// Translated at each call and not stored, so the label follows the translator installed at that
// moment. The context must match the one used to mark the texts in the table.
QString FieldLabelText(const NumericField& field) {
  return QCoreApplication::translate("NumericField", field.label);
}

namespace {

// What each parameter that a field edits is (the labels of several fields name only a symbol,
// or a quantity without saying of which oscillation).
struct MeaningRow {
  // One of the two pointers is set and serves as the row's key; the other stays null.
  float LabState::*real;
  int32_t LabState::*integer;
  ParameterMeaning meaning;
};

// The overloads let the type of the member pointer choose the column, so a table row cannot put a
// parameter under the wrong type.
constexpr MeaningRow Of(float LabState::*real, const char* name, const char* unit) {
  return {real, nullptr, {name, unit}};
}
constexpr MeaningRow Of(int32_t LabState::*integer, const char* name, const char* unit) {
  return {nullptr, integer, {name, unit}};
}

// Texts several parameters share.
constexpr const char* kVolts = QT_TRANSLATE_NOOP("NumericField", "В");
// The macro marks a text for translation and leaves the literal unchanged; SlotHint translates it
// when a hint is built.
constexpr const char* kMs = QT_TRANSLATE_NOOP("NumericField", "мс");
constexpr const char* kKHz = QT_TRANSLATE_NOOP("NumericField", "кГц");
constexpr const char* kDegrees = QT_TRANSLATE_NOOP("NumericField", "град");
constexpr const char* kAmplitudeE = QT_TRANSLATE_NOOP("NumericField", "Амплитуда E");
constexpr const char* kPulseWidth = QT_TRANSLATE_NOOP("NumericField", "Длительность импульса tи");
constexpr const char* kDelay = QT_TRANSLATE_NOOP("NumericField", "Задержка tз");
constexpr const char* kOffsetU0 = QT_TRANSLATE_NOOP("NumericField", "Смещение U0");

// One row per parameter is enough even when two fields edit it, as with amplitudeE. A parameter
// given to a new field needs a row here too, otherwise its hint is empty.
const MeaningRow kMeanings[] = {
    // Works 1 and 2.
    Of(&S::amplitudeE, kAmplitudeE, kVolts),
    Of(&S::pulseWidthTi, kPulseWidth, kMs),
    Of(&S::startPhase, QT_TRANSLATE_NOOP("NumericField", "Начальная фаза f"), kDegrees),
    Of(&S::delayTz, QT_TRANSLATE_NOOP("NumericField", "Задержка импульса tз"), kMs),
    Of(&S::sampleCountN, QT_TRANSLATE_NOOP("NumericField", "Число отсчётов N"), ""),
    Of(&S::bandFpp, QT_TRANSLATE_NOOP("NumericField", "Граничная частота fпп"), kKHz),
    // Works 3 and 4.
    Of(&S::lfAmplitude, QT_TRANSLATE_NOOP("NumericField", "Амплитуда НЧ колебания"), kVolts),
    Of(&S::phaseDeviation, QT_TRANSLATE_NOOP("NumericField", "Девиация фазы"), kDegrees),
    Of(&S::freqDeviation, QT_TRANSLATE_NOOP("NumericField", "Девиация частоты"), kKHz),
    Of(&S::lfFrequency, QT_TRANSLATE_NOOP("NumericField", "Частота НЧ колебания"), kKHz),
    Of(&S::lfPhase, QT_TRANSLATE_NOOP("NumericField", "Фаза НЧ колебания"), kDegrees),
    Of(&S::lfDuration, QT_TRANSLATE_NOOP("NumericField", "Длительность импульса НЧ колебания"),
       kMs),
    Of(&S::hfAmplitude, QT_TRANSLATE_NOOP("NumericField", "Амплитуда ВЧ колебания"), kVolts),
    Of(&S::hfFrequency, QT_TRANSLATE_NOOP("NumericField", "Частота ВЧ колебания"), kKHz),
    Of(&S::hfPhase, QT_TRANSLATE_NOOP("NumericField", "Фаза ВЧ колебания"), kDegrees),
    Of(&S::hfOffset, QT_TRANSLATE_NOOP("NumericField", "Смещение"), kVolts),
    // Work 5.
    Of(&S::E41, kAmplitudeE, kVolts),
    Of(&S::tz41, kDelay, kMs),
    Of(&S::U041, kOffsetU0, kVolts),
    Of(&S::E42, kAmplitudeE, kVolts),
    Of(&S::Q42, QT_TRANSLATE_NOOP("NumericField", "Скважность Q"), ""),
    Of(&S::tz42, kDelay, kMs),
    Of(&S::U042, kOffsetU0, kVolts),
    Of(&S::E43, kAmplitudeE, kVolts),
    Of(&S::tz43, kDelay, kMs),
    Of(&S::ti43, kPulseWidth, kMs),
    Of(&S::U043, kOffsetU0, kVolts),
    Of(&S::E44, kAmplitudeE, kVolts),
    Of(&S::tz44, kDelay, kMs),
    Of(&S::ti44, kPulseWidth, kMs),
    Of(&S::U044, kOffsetU0, kVolts),
    Of(&S::E45, kAmplitudeE, kVolts),
    Of(&S::N45, QT_TRANSLATE_NOOP("NumericField", "Число нулей на полупериоде N"), ""),
    Of(&S::tz45, kDelay, kMs),
    Of(&S::U045, kOffsetU0, kVolts),
    Of(&S::E46, kAmplitudeE, kVolts),
    Of(&S::M46, QT_TRANSLATE_NOOP("NumericField", "Глубина модуляции M"), ""),
    Of(&S::r46, QT_TRANSLATE_NOOP("NumericField", "Число периодов несущей r"), ""),
    Of(&S::E47, kAmplitudeE, kVolts),
    Of(&S::r47, QT_TRANSLATE_NOOP("NumericField", "Число периодов несущей r"), ""),
    Of(&S::E48, kAmplitudeE, kVolts),
    Of(&S::m48, QT_TRANSLATE_NOOP("NumericField", "Индекс модуляции m"), ""),
};

}  // namespace

// The null checks matter: rows for integers have a null real pointer, so comparing without them
// would let a slot with no real pointer match the wrong row. The result points into the constant
// table.
const ParameterMeaning* MeaningOf(const FieldSlot& slot) {
  for (const MeaningRow& row : kMeanings)
    if ((slot.real && row.real == slot.real) || (slot.integer && row.integer == slot.integer))
      return &row.meaning;
  return nullptr;
}

// Builds the hint from the slot and not from the field, so a field with a changing target
// describes its present one. For amplitudeE it gives "Амплитуда E, В: 0 … 1.5", with the user's
// decimal separator.
QString SlotHint(const FieldSlot& slot) {
  const ParameterMeaning* meaning = MeaningOf(slot);
  if (!meaning) return QString();
  QString what = QCoreApplication::translate("NumericField", meaning->name);
  // Parameters without a unit hold an empty string here, and the comma is left out with it: "Число
  // отсчётов N: 2 … 25".
  if (*meaning->unit)
    what += QStringLiteral(", ") + QCoreApplication::translate("NumericField", meaning->unit);
  // One arg call with three texts fills the places in a single pass, so a percent sign in a
  // translated name would not be taken for a place marker.
  return QStringLiteral("%1: %2 … %3")
      .arg(what, FloatToStrGeneral(slot.lower), FloatToStrGeneral(slot.upper));
}
