#pragma once
// What the export dialog offers and makes of the answer: one file type per format, the type's
// extension for a name typed without one, and a proposed name that says what the file holds.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "export/LabExport.h"

struct LabState;

// The dialog's file types, one name filter per format ("Рисунок PNG (*.png)"), PNG first.
QStringList ExportTypes();
// The type of a format, one of ExportTypes().
QString ExportTypeOf(ExportFormat format);
// The format a type stands for: one of ExportTypes(), or any filter whose first pattern is
// "*.<extension>" of a format. Nothing for another text.
std::optional<ExportFormat> FormatOfType(const QString& type);
// The extension a format's files get, lower case, without the dot.
QString ExtensionOf(ExportFormat format);

// The name as written: a name without extension (or ending in a dot) gets the format's; a name
// with an extension keeps it, whatever the type.
QString WithExtensionOf(const QString& fileName, ExportFormat format);

// "Работа 3 ЧМ и АИМ 2026-12-14.png": the open work's number and short title and the date, with
// the format's extension; characters that file systems refuse are left out. "Работа" alone
// with no work open.
QString DescriptiveFileName(const LabState& state, const QDate& date, ExportFormat format);
