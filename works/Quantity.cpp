/*
 * Composes the texts that name a quantity, translating at each call so that they follow the
 * installed language.
 */
#include "works/Quantity.h"

#include <QCoreApplication>

#include "state/NumberFormat.h"

QString KeyOf(const Quantity& q) { return QString::fromUtf8(q.key); }

QString SymbolOf(const Quantity& q) { return QCoreApplication::translate("Quantity", q.symbol); }

QString UnitOf(const Quantity& q) {
  // Reads the first character, so a quantity without a unit needs "" and not a null pointer.
  return *q.unit ? QCoreApplication::translate("Quantity", q.unit) : QString();
}

QString HeaderOf(const Quantity& q) {
  const QString unit = UnitOf(q);
  // The test is on the translated unit, so the comma goes whenever that text is empty.
  return unit.isEmpty() ? SymbolOf(q) : SymbolOf(q) + QStringLiteral(", ") + unit;
}

QString NamedValue(const QString& symbol, const QString& number, const QString& unit) {
  QString s = symbol + QStringLiteral(" = ") + number;
  if (!unit.isEmpty()) s += QLatin1Char(' ') + unit;
  return s;
}

QString NamedValue(const Quantity& q, double value, int decimals) {
  return NamedValue(SymbolOf(q), FormatDecimals(value, decimals, false), UnitOf(q));
}
