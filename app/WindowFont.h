#pragma once

#include <QFont>

// The window font: "MS Sans Serif" at 11 px where the system has it, otherwise DejaVu Sans
// (the bundled sans) at 11 px, so that text measures the same on every machine.
QFont WindowFont();
// A font of the given family and pixel height, falling back to DejaVu Sans when missing.
QFont FontOrSans(const QString& family, int pixelHeight, bool bold = false);
