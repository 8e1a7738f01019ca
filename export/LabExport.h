#pragma once
// Writing the open work to a file: its picture (PNG, JPEG, SVG, PDF) of the graph area, drawn by
// its own display through the canvas over the file's paint device, or its numbers (CSV, JSON) as
// the display filled them in. Every file is written whole into a temporary file and renamed over
// the target, so a failure leaves an existing file as it was.

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

enum class ExportFormat { Png, Jpg, Svg, Pdf, Csv, Json };

// The format a file name asks for by its extension (any case), or nothing.
std::optional<ExportFormat> ExportFormatOf(const QString& fileName);
// The extensions understood, lower case.
QStringList ExportExtensions();

// What the display is drawn at: the client area in logical pixels, the device pixel ratio of
// pictures (PNG and JPEG have the graph area's width x ratio by height x ratio pixels) and the
// window font.
struct ExportView {
  int width = 1920;
  int height = 1080;
  double devicePixelRatio = 1;
  QFont font;
};

// The part of the client area a picture holds: the graph cells with the margin between them
// around them, without the band of the toolbar above or of the shown panel beside them. The
// whole client area while the state holds no plot area.
QRect GraphArea(const ExportView& view);

// The picture of the graph area as PNG and JPEG files hold it, at the view's pixel ratio.
// Throws LabError on failure.
QImage RenderPicture(const ExportView& view);

// The file's bytes for the open work in the current state. Throws LabError on failure.
QByteArray RenderExport(ExportFormat format, const ExportView& view);

// RenderExport for the named file: a failure throws LabError naming the file and the cause.
QByteArray RenderExportFile(const QString& fileName, ExportFormat format, const ExportView& view);

// Renders and writes the file. Throws LabError naming the file and the cause; the target is
// untouched then.
void ExportLab(const QString& fileName, ExportFormat format, const ExportView& view);

// Why the file could not be written, checked without writing anything: its folder (that of the
// file a symbolic link leads to) is missing or not writable, the name is a folder or is longer
// than the folder's file system allows. Empty when it looks writable.
QString UnwritableReason(const QString& fileName);
