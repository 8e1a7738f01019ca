#pragma once
// The numeric edit fields of the parameter panel: the two tolerant parsers, the table of every
// field (where its value goes, its limits, how the kept value is written back, the step the keys
// and the wheel move it by) and the commit that runs when a field loses the focus.

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "state/LabState.h"

// Decimal value of a string of the digits 0 … 9 as a 32-bit signed integer. A value above
// 2147483647 raises LabError("'<digits>' is not a valid integer value").
int32_t DigitsToInt32(const QString& digits);

// Reads a real number from any text: the first comma or full stop splits integer and fraction
// digits, every other non-digit is dropped, and only a leading "-" negates. "1e3" reads as 13.
float ParseReal(const QString& text);

// The digits at the very start of the text as an integer ("12abc" → 12, "-5" → 0, "" → 0).
int32_t ParseLeadingInt(const QString& text);

// R5, the write-back form of real fields: the general real-to-text form cut to five characters.
QString FormatR5(float value);

enum class FieldParser { Real, Integer };
enum class WriteBack { R5, I };

// Where a committed value goes, the limits it is clamped to and the step a key or the wheel
// moves it by. Exactly one of the two member pointers is set.
struct FieldSlot {
  float LabState::*real = nullptr;
  int32_t LabState::*integer = nullptr;
  double lower = 0;
  double upper = 0;
  double step = 0;  // what Up/Down and the mouse wheel add (Shift: ten times as much)
};

// One edit field of the panel.
struct NumericField {
  std::string_view name;    // the edit's name, "txt_E1"
  std::string_view group;   // the panel group that holds it
  const char* label;        // caption of the label left of the field (UTF-8 source text)
  const char* defaultText;  // text at program start
  FieldParser parser;
  WriteBack writeBack;
  FieldSlot slot;  // the target, unless choose is set
  // For fields that edit one of several parameters: picks the target from the state, or
  // nothing when the commit should store nothing and only redraw.
  std::optional<FieldSlot> (*choose)(const LabState&) = nullptr;
};

// All 41 fields, grouped by panel group in the panel's top-to-bottom order.
std::span<const NumericField> NumericFields();

// The caption of the field's label in the interface's language.
QString FieldLabelText(const NumericField& field);

// What a parameter is, for the hint of the field that edits it: its name with its symbol as
// the panel writes it, and its unit ("" for a pure number). Untranslated source texts of the
// context "NumericField".
struct ParameterMeaning {
  const char* name;  // "Длительность импульса tи"
  const char* unit;  // "мс"
};

// The meaning of the parameter a slot stores into; nullptr for a parameter without one.
const ParameterMeaning* MeaningOf(const FieldSlot& slot);

// The field's hint for the parameter the slot stores into: quantity, unit and the limits a value
// is kept within, numbers as the panel writes them: "Длительность импульса tи, мс: 0 … 8".
QString SlotHint(const FieldSlot& slot);

// The row of the named field; nullptr when there is none.
const NumericField* FindNumericField(std::string_view name);

// The target of a field for the current state (nothing: store nothing).
std::optional<FieldSlot> TargetOf(const NumericField& field, const LabState& state);

// Parses the text, stores it into the field's target, clamps it and returns the text to show
// in the field. Returns nothing when the field stores nothing in this state. A digit run too
// long for a 32-bit integer raises LabError before anything is stored.
std::optional<QString> CommitFieldText(const NumericField& field, const QString& text,
                                       LabState& state);

// The text a field should show for the value the state holds in slot: its own text when
// committing that text would keep the value, otherwise the value in the field's write-back form.
QString TextShowingState(const NumericField& field, const FieldSlot& slot, const QString& text,
                         const LabState& state);
