#pragma once
// Number-to-text forms shared by the edit fields, tick labels, value boxes and labels.

#include <QChar>
#include <QString>

// The decimal separator of the user's regional settings. Tests may pin it; passing a null QChar
// returns to the system's.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// General real-to-text form: at most 15 significant digits, trailing zeros (and a bare
// separator) dropped; plain notation for 0 and magnitudes in [0.0001, 1e15), otherwise
// scientific as in 9.99999974737875E-5 (exponent without leading zeros or plus sign).
QString FloatToStrGeneral(double value);

// Fixed-point form with the given number of decimals: the exact binary value rounded, an exact
// half away from zero (as every single-precision value gives the same text as a rounding of its
// 18-digit decimal would).
// trimZeros drops trailing zeros and a bare separator ("0.###"); otherwise the decimals are
// always written ("0.000"). A leading "-" only when the rounded value is not zero.
QString FormatDecimals(double value, int decimals, bool trimZeros);
// The same with a given separator, whatever the settings.
QString FormatDecimals(double value, int decimals, bool trimZeros, QChar separator);

// The "0.###" form.
inline QString Format0Hash3(double value) { return FormatDecimals(value, 3, true); }
