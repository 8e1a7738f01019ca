/*
 * Maps export formats to dialog filter texts, extensions and file names, and back. One table holds
 * a row per listed format, and the lookups in both directions walk it, so the dialog's texts and
 * the extensions stay in step. The proposed file name is built from the open work and the date.
 */
#include "export/ExportChoice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>

#include "state/LabState.h"
#include "works/Registry.h"

namespace {

struct TypeRow {
  ExportFormat format;
  const char* extension;
  const char* description;  // source text, context "ExportChoice"
};

// In the order the dialog lists them.
constexpr std::array<TypeRow, 6> kTypes = {{
    {ExportFormat::Png, "png", QT_TRANSLATE_NOOP("ExportChoice", "Рисунок PNG")},
    {ExportFormat::Svg, "svg", QT_TRANSLATE_NOOP("ExportChoice", "Векторный рисунок SVG")},
    {ExportFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("ExportChoice", "Документ PDF")},
    {ExportFormat::Csv, "csv", QT_TRANSLATE_NOOP("ExportChoice", "Таблица CSV")},
    {ExportFormat::Json, "json", QT_TRANSLATE_NOOP("ExportChoice", "Данные JSON")},
    {ExportFormat::Jpg, "jpg", QT_TRANSLATE_NOOP("ExportChoice", "Рисунок JPEG")},
}};

// Translated at each call, so FormatOfType has to compare under the same language in which the
// type was listed.
QString TypeText(const TypeRow& row) {
  return QStringLiteral("%1 (*.%2)")
      .arg(QCoreApplication::translate("ExportChoice", row.description),
           QLatin1String(row.extension));
}

}  // namespace

QStringList ExportTypes() {
  QStringList types;
  for (const TypeRow& row : kTypes) types << TypeText(row);
  return types;
}

QString ExportTypeOf(ExportFormat format) {
  for (const TypeRow& row : kTypes)
    if (row.format == format) return TypeText(row);
  return {};
}

std::optional<ExportFormat> FormatOfType(const QString& type) {
  for (const TypeRow& row : kTypes)
    if (type == TypeText(row)) return row.format;
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
  const QRegularExpressionMatch m = pattern.match(type);
  if (!m.hasMatch()) return std::nullopt;
  // ExportFormatOf gets a made-up file name: "Photo (*.png)" matches no row and is looked up as
  // "x.png".
  return ExportFormatOf(QStringLiteral("x.") + m.captured(1));
}

QString ExtensionOf(ExportFormat format) {
  for (const TypeRow& row : kTypes)
    if (row.format == format) return QLatin1String(row.extension);
  return {};
}

QString WithExtensionOf(const QString& fileName, ExportFormat format) {
  // The suffix is what follows the last dot, so "graph.v2" stays as it is, while "graph." has none
  // and becomes "graph.png" for PNG.
  if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
  if (fileName.endsWith(QLatin1Char('.'))) return fileName + ExtensionOf(format);
  return fileName + QLatin1Char('.') + ExtensionOf(format);
}

QString DescriptiveFileName(const LabState& state, const QDate& date, ExportFormat format) {
  QString name = QCoreApplication::translate("ExportChoice", "Работа");
  if (const WorkRow* row = RowOfState(state))
    name = QCoreApplication::translate("ExportChoice", "Работа %1 %2 %3")
               .arg(QString::number(row->number), WorkShortTitle(*row), date.toString(Qt::ISODate));
  // Neither a folder separator nor what some file systems refuse.
  static const QRegularExpression refused(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
  // Runs before the extension is added; simplified() then trims the ends and closes up double
  // spaces left by removed characters.
  name.remove(refused);
  return name.simplified() + QLatin1Char('.') + ExtensionOf(format);
}
