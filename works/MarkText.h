#pragma once
// Numbers as the readout writes them.

#include <QString>

// Up to three decimals, without trailing zeros: 0.32, 1, 2.5.
QString ShortNumber(double value);
// A fixed number of decimals, never "-0.000".
QString FixedNumber(double value, int decimals);
