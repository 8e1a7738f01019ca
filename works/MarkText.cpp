/*
 * Formats numbers as plain decimal text without a negative zero.
 */
#include "works/MarkText.h"

QString ShortNumber(double value) {
  QString s = QString::number(value, 'f', 3);
  // Stops once the point is gone, so 100.000 becomes 100 and keeps its own zeros.
  while (s.contains(QLatin1Char('.')) &&
         (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
    s.chop(1);
  return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

QString FixedNumber(double value, int decimals) {
  QString s = QString::number(value, 'f', decimals);
  if (s.toDouble() == 0) s = QString::number(0.0, 'f', decimals);  // no "-0.000"
  return s;
}
