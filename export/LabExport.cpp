/*
 * Turns the open work, read from the shared labState, into the bytes of a file and writes them.
 * RenderExport picks one of two paths by format: pictures go through DrawLab on a canvas over an
 * image, an SVG or a PDF page and are confined to GraphArea, while CSV and JSON take the model's
 * numbers from Record without drawing. Rendering finishes in memory before the target is touched.
 * UnwritableReason is a separate check of the target that renders and writes nothing.
 */
#include "export/LabExport.h"

#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "core/ErrorDisplay.h"
#include "core/FileReplace.h"
#include "export/JpegWriter.h"
#include "export/PngWriter.h"
#include "export/LabRecord.h"
#include "plot/NullCanvas.h"
#include "state/CellLayout.h"
#include "plot/PainterCanvas.h"
#include "plot/raster/QtCanvas.h"
#include "state/LabState.h"
#include "works/LabDisplay.h"

namespace {

constexpr int kJpegQuality = 90;

QImage DrawPicture(const ExportView& view) {
  const double ratio = view.devicePixelRatio > 0 ? view.devicePixelRatio : 1;
  // The casts cut fractions off: a width of 1001 at ratio 1.5 gives 1501 pixels, not 1502.
  QImage image(static_cast<int>(view.width * ratio), static_cast<int>(view.height * ratio),
               QImage::Format_RGB32);
  if (image.isNull())
    throw LabError(QCoreApplication::translate("FileError", "Недостаточно памяти для рисунка."));
  image.setDevicePixelRatio(ratio);
  // A new QImage holds undefined pixels, so whatever the display leaves undrawn needs this
  // background.
  image.fill(QColor(RedOf(clBtnFace), GreenOf(clBtnFace), BlueOf(clBtnFace)));
  {
    // The block ends the canvas before the image is returned or cropped.
    QtCanvas canvas(image, view.font);
    DrawLab(canvas);
  }
  // The canvas writes pixels of the whole client area; the picture keeps the graph area.
  const QRect area = GraphArea(view);
  if (area == QRect(0, 0, view.width, view.height)) return image;
  // Logical coordinates become pixels, rounded outwards so that no edge pixel is lost: x from 5 to
  // 106 at ratio 1.5 is 7.5 to 159, kept as 7 to 159. Rounding up can pass the truncated image
  // size (1502 against 1501), and copy would fill pixels beyond the image with black, hence the
  // intersection.
  QImage graphs = image.copy(QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio)
                                 .toAlignedRect()
                                 .intersected(image.rect()));
  if (graphs.isNull())
    throw LabError(QCoreApplication::translate("FileError", "Недостаточно памяти для рисунка."));
  graphs.setDevicePixelRatio(ratio);
  return graphs;
}

QByteArray DrawSvg(const ExportView& view) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // The drawing keeps the client area's coordinates; the view box shows its graph area.
  const QRect area = GraphArea(view);
  // Size and view box have equal dimensions, so one unit stays one logical pixel; only the origin
  // moves to the area's corner.
  svg.setSize(area.size());
  svg.setViewBox(area);
  svg.setTitle(QCoreApplication::translate("LabExport", "Лабораторная работа"));
  {
    // The generator completes its document when painting ends, so the canvas has to be gone before
    // the bytes are returned.
    PainterCanvas canvas(svg, view.width, view.height, view.font);
    DrawLab(canvas);
  }
  return bytes;
}

// One page the size of the graph area, one point per logical pixel.
QByteArray DrawPdf(const ExportView& view) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    const QRect area = GraphArea(view);
    QPdfWriter pdf(&buffer);
    // At 72 dots per inch a device unit is one point, so an area of 800 x 600 becomes a page of
    // 800 x 600 points. Resolution, size and margins are set before the painter starts the first
    // page.
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(area.size()), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QCoreApplication::translate("LabExport", "Лабораторная работа"));
    // Destruction runs backwards from here: canvas, painter, then writer, which leaves the PDF
    // complete in the buffer when the block closes.
    QPainter painter(&pdf);
    // Moves the area's corner to the page's corner; with zero margins nothing else shifts the
    // drawing.
    painter.translate(-area.topLeft());
    PainterCanvas canvas(painter, view.width, view.height, view.font);
    DrawLab(canvas);
  }
  return bytes;
}

// The numbers come from the work's model, with no drawing; the null canvas only measures texts
// in the font the picture is drawn in (the pixel columns of some works depend on it).
LabRecord Record(const ExportView& view) {
  NullCanvas measure(view.width, view.height, view.font);
  return MakeLabRecord(ComputeLab(labState, CellLayoutOf(labState), TextWidthOn(measure)),
                       labState);
}

}  // namespace

QRect GraphArea(const ExportView& view) {
  const QRect client(0, 0, view.width, view.height);
  const CellLayout cells = CellLayoutOf(labState);
  if (cells.plotWidth <= 0 || cells.plotHeight <= 0) return client;
  // The margin between the cells, kept around them as well.
  constexpr int kMargin = 10;
  // With the first cell at (10, 50) and plots of 800 x 600 in all, this is (0, 40) sized 820 x
  // 620.
  const QRect area(cells.CellLeft(0) - kMargin, cells.CellTop(0) - kMargin,
                   cells.plotWidth + 2 * kMargin, cells.plotHeight + 2 * kMargin);
  const QRect shown = area.intersected(client);
  // An area wholly outside a small client would give an empty picture, so the whole client stands
  // in.
  return shown.isEmpty() ? client : shown;
}

std::optional<ExportFormat> ExportFormatOf(const QString& fileName) {
  // Only the part after the last dot counts: "a.b.PNG" is PNG, and a name without a dot yields
  // nothing.
  const QString ext = QFileInfo(fileName).suffix().toLower();
  if (ext == QLatin1String("png")) return ExportFormat::Png;
  if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return ExportFormat::Jpg;
  if (ext == QLatin1String("svg")) return ExportFormat::Svg;
  if (ext == QLatin1String("pdf")) return ExportFormat::Pdf;
  if (ext == QLatin1String("csv")) return ExportFormat::Csv;
  if (ext == QLatin1String("json")) return ExportFormat::Json;
  return std::nullopt;
}

QStringList ExportExtensions() {
  return {QStringLiteral("png"), QStringLiteral("svg"),  QStringLiteral("pdf"),
          QStringLiteral("csv"), QStringLiteral("json"), QStringLiteral("jpg")};
}

QImage RenderPicture(const ExportView& view) { return DrawPicture(view); }

QByteArray RenderExport(ExportFormat format, const ExportView& view) {
  switch (format) {
    case ExportFormat::Png:
      return EncodePng(DrawPicture(view));
    case ExportFormat::Jpg:
      return EncodeJpeg(DrawPicture(view), kJpegQuality);
    case ExportFormat::Svg:
      return DrawSvg(view);
    case ExportFormat::Pdf:
      return DrawPdf(view);
    case ExportFormat::Csv:
      return ToCsv(Record(view));
    case ExportFormat::Json:
      return ToJson(Record(view));
  }
  // Reached only by a value outside the enumeration.
  return {};
}

QByteArray RenderExportFile(const QString& fileName, ExportFormat format, const ExportView& view) {
  try {
    return RenderExport(format, view);
  } catch (const LabError& e) {
    // RenderExport's messages don't know the file, so its name is put in front of the cause here.
    throw LabError(QCoreApplication::translate("FileError", "Не удаётся записать файл \"%1\". %2")
                       .arg(QDir::toNativeSeparators(fileName), e.Text()));
  }
}

void ExportLab(const QString& fileName, ExportFormat format, const ExportView& view) {
  // The argument is evaluated first, so a failed rendering throws before any writing begins.
  WriteFileReplacing(fileName, RenderExportFile(fileName, format, view));
}

QString UnwritableReason(const QString& fileName) {
  if (fileName.isEmpty()) return QCoreApplication::translate("FileError", "Имя файла не задано.");
  // A symbolic link is written through: what counts is where it leads.
  const QFileInfo target(ResolvedTarget(fileName));
  const QFileInfo folder(target.absolutePath());
  const QString name = QDir::toNativeSeparators(fileName);
  if (!folder.exists() || !folder.isDir())
    return QCoreApplication::translate("FileError",
                                       "Не удаётся создать файл \"%1\": его папки не существует.")
        .arg(name);
  if (target.isDir())
    return QCoreApplication::translate("FileError", "Не удаётся создать файл \"%1\": это папка.")
        .arg(name);
  // Needed even for an existing file, because the replacement is created beside it and renamed
  // over it.
  if (!folder.isWritable())
    return QCoreApplication::translate(
               "FileError", "Не удаётся создать файл \"%1\": в его папку запись запрещена.")
        .arg(name);
  // A rename asks for rights on the folder, not on the file, so it alone would not stop at a
  // read-only target.
  if (target.exists() && !target.isWritable())
    return QCoreApplication::translate(
               "FileError", "Не удаётся создать файл \"%1\": файл доступен только для чтения.")
        .arg(name);
  // pathconf returns -1 when there is no limit or it can't tell; the length check is then skipped.
  const long maxName = ::pathconf(QFile::encodeName(folder.filePath()).constData(), _PC_NAME_MAX);
  // The limit is in bytes, not characters: in UTF-8, 130 Cyrillic letters and ".png" take 264
  // bytes, too many for a limit of 255.
  const qsizetype nameBytes = QFile::encodeName(target.fileName()).size();
  if (maxName > 0 && nameBytes > maxName)
    return QCoreApplication::translate("FileError",
                                       "Не удаётся создать файл \"%1\": имя занимает %2 байт, а "
                                       "файловая система его папки допускает не больше %3.")
        .arg(name, QString::number(nameBytes), QString::number(maxName));
  return {};
}
