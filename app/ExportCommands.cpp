#include "app/ExportCommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>

#include "app/DialogFolders.h"
#include "core/ErrorDisplay.h"
#include "export/JpegWriter.h"
#include "app/MainWindow.h"
#include "app/SavePicture.h"
#include "core/UiServices.h"
#include "export/LabExport.h"
#include "export/Protocol.h"
#include "state/LabState.h"

namespace {

const QString kExportFilter = QStringLiteral(
    "PNG (*.png);;SVG (*.svg);;PDF (*.pdf);;CSV (*.csv);;JSON (*.json);;JPEG (*.jpg)");
const QString kProtocolFilter = QStringLiteral("PDF (*.pdf)");

ExportView ViewOf(const TfrmMain& window) {
  return {window.width(), window.height(), window.devicePixelRatioF(), window.font()};
}

}  // namespace

void ExportFromWindow(TfrmMain& window, ExportDialogState& dialog) {
  if (labState.signalCode == 0) return;
  const std::optional<QString> chosen =
      Ui().AskSaveFileName(&window, InLastFolder(QStringLiteral("export"), dialog.exportName),
                           kExportFilter, QStringLiteral("png"));
  if (!chosen || chosen->isEmpty()) return;
  const QString fileName = WithDefaultSuffix(*chosen, QStringLiteral("png"));
  dialog.exportName = fileName;
  RememberFolderOf(QStringLiteral("export"), fileName);
  const std::optional<ExportFormat> format = ExportFormatOf(fileName);
  if (!format)
    throw LabError(QCoreApplication::translate("FileError",
                                               "Не удаётся записать файл \"%1\". Его расширение "
                                               "не входит в список: %2.")
                       .arg(fileName, ExportExtensions().join(QStringLiteral(", "))));
  ExportLab(fileName, *format, ViewOf(window));
}

void ProtocolFromWindow(TfrmMain& window, ExportDialogState& dialog) {
  if (labState.signalCode == 0) return;
  const std::optional<QString> chosen =
      Ui().AskSaveFileName(&window, InLastFolder(QStringLiteral("protocol"), dialog.protocolName),
                           kProtocolFilter, QStringLiteral("pdf"));
  if (!chosen || chosen->isEmpty()) return;
  const QString fileName = WithDefaultSuffix(*chosen, QStringLiteral("pdf"));
  dialog.protocolName = fileName;
  RememberFolderOf(QStringLiteral("protocol"), fileName);
  // The protocol is a PDF: a name promising another kind of file is refused, not filled with PDF.
  if (QFileInfo(fileName).suffix().toLower() != QLatin1String("pdf"))
    throw LabError(QCoreApplication::translate("FileError",
                                               "Не удаётся записать файл \"%1\". Его расширение "
                                               "не входит в список: %2.")
                       .arg(fileName, QStringLiteral("pdf")));
  const ProtocolContent content{window.L1->text(), QDateTime::currentDateTime(),
                                ShownParameters(*window.Panel)};
  const ExportView view = ViewOf(window);
  WriteFileReplacing(fileName, RenderProtocolPdf(content, view));

  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(content.title);
  if (Ui().AskPrint(&window, printer)) PaintProtocol(printer, content, view);
}
