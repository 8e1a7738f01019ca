/*
 * Carries the window's export, protocol and copy commands from the menu to the code that writes
 * the output. Export and copying first ask WorkIsOpen, which reads the state of the leave-work
 * menu item, then pass on a snapshot of the window's drawing measures. The caller's
 * ExportDialogState carries choices from one command to the next.
 */
#include "app/ExportCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>

#include "app/DialogFolders.h"
#include "core/ErrorDisplay.h"
#include "export/JpegWriter.h"
#include "app/MainWindow.h"
#include "app/SavePicture.h"
#include "core/Preferences.h"
#include "core/UiServices.h"
#include "export/CopyGraph.h"
#include "export/ExportChoice.h"
#include "export/LabExport.h"
#include "export/ProtocolCommand.h"
#include "practice/JournalProtocol.h"
#include "practice/PracticePane.h"
#include "state/LabState.h"

namespace {

// The name under which the export dialog's folder is remembered.
const QString kExportDialog = QStringLiteral("export");

// Width and height stay in logical pixels with the ratio beside them: a 1082 x 746 window at ratio
// 2 gives 1082, 746 and 2, not 2164 x 1492.
ExportView ViewOf(const TfrmMain& window) {
  return {window.width(), window.height(), window.devicePixelRatioF(), window.font()};
}

}  // namespace

void ExportFromWindow(TfrmMain& window, ExportDialogState& dialog) {
  if (!WorkIsOpen(window)) return;
  const ExportFormat lastFormat = FormatOfType(dialog.exportType).value_or(ExportFormat::Png);
  const QString name = DescriptiveFileName(labState, QDate::currentDate(), lastFormat);
  const SaveRequest request{QCoreApplication::translate("ExportCommands", "Экспорт"),
                            InLastFolder(kExportDialog, name), ExportTypes(),
                            ExportTypeOf(lastFormat)};
  const std::optional<SaveAnswer> answer = Ui().AskSaveFile(&window, request);
  // Cancelling returns before the remembered folder or type is touched.
  if (!answer || answer->fileName.isEmpty()) return;
  // A name typed without extension is of the type chosen in the dialog.
  const QString fileName =
      WithExtensionOf(answer->fileName, FormatOfType(answer->type).value_or(lastFormat));
  RememberFolderOf(kExportDialog, fileName);
  // The format comes from the final name, so a typed extension outranks the type picked in the
  // dialog.
  const std::optional<ExportFormat> format = ExportFormatOf(fileName);
  if (!format)
    throw LabError(QCoreApplication::translate("FileError",
                                               "Не удаётся записать файл \"%1\". Его расширение "
                                               "не входит в список: %2.")
                       .arg(QDir::toNativeSeparators(fileName),
                            ExportExtensions().join(QStringLiteral(", "))));
  // Stored before the remaining checks, so the next dialog starts with this type even if the user
  // declines to replace the file.
  dialog.exportType = ExportTypeOf(*format);
  // Comes before the question below, so nobody is asked to replace a file that cannot be written.
  if (const QString reason = UnwritableReason(fileName); !reason.isEmpty()) throw LabError(reason);
  if (QFileInfo::exists(fileName) &&
      !Ui().AskYesNo(
          &window,
          QCoreApplication::translate("ExportCommands", "Файл \"%1\" уже существует. Заменить его?")
              .arg(QDir::toNativeSeparators(fileName)),
          QCoreApplication::translate("ExportCommands", "Экспорт")))
    return;
  ExportLab(fileName, *format, ViewOf(window));
}

void CopyGraphFromWindow(TfrmMain& window) {
  if (!WorkIsOpen(window)) return;
  CopyGraphToClipboard(ViewOf(window));
}

// The item doubles as the work-mode flag: EnterLab enables it and LeaveLab disables it, and both
// must do so before calling EnableWorkCommands, or the commands get the old state.
bool WorkIsOpen(const TfrmMain& window) { return window.mm_Back && window.mm_Back->isEnabled(); }

void EnableWorkCommands(TfrmMain& window) {
  const bool open = WorkIsOpen(window);
  for (QAction* item : {window.mm_Export, window.mm_Protocol, window.mm_CopyGraph})
    if (item) item->setEnabled(open);
}

void ProtocolFromWindow(TfrmMain& window, ExportDialogState& dialog) {
  // Without a practice pane the protocol gets an empty journal.
  const ProtocolJournal journal =
      window.Practice ? ProtocolJournalOf(window.Practice->WorkJournal(), labState.labNumber,
                                          *window.Panel, window.font())
                      : ProtocolJournal{};
  const QString written =
      SaveProtocol(&window, *window.Panel, window.TaskText(), window.font(), &journal);
  // An empty result leaves the previously stored name in place.
  if (!written.isEmpty()) dialog.protocolName = written;
}
