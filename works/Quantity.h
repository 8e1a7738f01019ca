#pragma once
// A named quantity of a work's data, shared by everything that shows or writes it.

#include <QString>

// A quantity as the program names it everywhere: readout, protocol, CSV header, JSON key.
// Symbol and unit are source texts of the translation context "Quantity" (mark them with
// QT_TRANSLATE_NOOP("Quantity", …) where they hold words or Cyrillic letters).
struct Quantity {
  const char* key;     // the name in files, ASCII (today's CSV/JSON names: "C_k", "t_ms", "f_kHz", "a_k", "phi_rad", ...)
  const char* symbol;  // as the screen writes it, e.g. "C", "t", "f" (Russian where the screen is)
  const char* unit;    // "В", "мс", "кГц", "рад" or "" as the axis writes it
};

// The name in files.
QString KeyOf(const Quantity& q);
// Symbol and unit in the interface's language.
QString SymbolOf(const Quantity& q);
QString UnitOf(const Quantity& q);
// A column header for people: "t, мс", or the symbol alone for a quantity without unit.
QString HeaderOf(const Quantity& q);

// "t = 0,143 мс": a name, its number as written and a unit (none when empty), as the readout
// names a point.
QString NamedValue(const QString& symbol, const QString& number, const QString& unit);
// The same for a quantity, its number with the given decimals and the screen's separator.
QString NamedValue(const Quantity& q, double value, int decimals);
