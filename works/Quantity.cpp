#include "works/Quantity.h"

#include <QCoreApplication>

QString KeyOf(const Quantity& q) { return QString::fromUtf8(q.key); }

QString SymbolOf(const Quantity& q) { return QCoreApplication::translate("Quantity", q.symbol); }

QString UnitOf(const Quantity& q) {
  return *q.unit ? QCoreApplication::translate("Quantity", q.unit) : QString();
}

QString HeaderOf(const Quantity& q) {
  const QString unit = UnitOf(q);
  return unit.isEmpty() ? SymbolOf(q) : SymbolOf(q) + QStringLiteral(", ") + unit;
}
