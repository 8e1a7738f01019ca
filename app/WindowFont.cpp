/*
 * Keeps the requested family if the font database lists it in any letter case, otherwise takes
 * DejaVu Sans, and sizes it in pixels, not points.
 */
#include "app/WindowFont.h"

#include <QFontDatabase>
#include <QStringList>

QFont FontOrSans(const QString& family, int pixelHeight, bool bold) {
  const bool present = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
  QFont font(present ? family : QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

QFont WindowFont() { return FontOrSans(QStringLiteral("MS Sans Serif"), 11); }
