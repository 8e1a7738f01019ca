#include "app/ExportCommands.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>

#include "core/ErrorDisplay.h"
#include "export/JpegWriter.h"
#include "app/MainWindow.h"
#include "app/SavePicture.h"
#include "core/UiServices.h"
#include "export/LabExport.h"
#include "export/ProtocolCommand.h"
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
      Ui().AskSaveFileName(&window, dialog.exportName, kExportFilter, QStringLiteral("png"));
  if (!chosen || chosen->isEmpty()) return;
  const QString fileName = WithDefaultSuffix(*chosen, QStringLiteral("png"));
  dialog.exportName = fileName;
  const std::optional<ExportFormat> format = ExportFormatOf(fileName);
  if (!format)
    throw LabError(QCoreApplication::translate("FileError",
                                               "Не удаётся записать файл \"%1\". Его расширение "
                                               "не входит в список: %2.")
                       .arg(fileName, ExportExtensions().join(QStringLiteral(", "))));
  ExportLab(fileName, *format, ViewOf(window));
}

void ProtocolFromWindow(TfrmMain& window, ExportDialogState& dialog) {
  const QString written = SaveProtocol(&window, *window.Panel, window.TaskText(), window.font());
  if (!written.isEmpty()) dialog.protocolName = written;
}
