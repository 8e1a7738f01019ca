/*
 * Takes a protocol from the questions to the file and then the printer. Name, group, file name and
 * leave to replace are settled before anything is rendered, and cancelling any of them returns an
 * empty string. The answers and the panel become one ProtocolContent, which is rendered for the
 * PDF and painted again if the user prints. Besides the files, the preferences outlive the call:
 * they are set as the answers come in.
 */
#include "export/ProtocolCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include "core/ErrorDisplay.h"
#include "core/FileReplace.h"
#include "core/Preferences.h"
#include "core/UiServices.h"
#include "export/JpegWriter.h"
#include "export/Protocol.h"
#include "state/LabState.h"

namespace {

const QString kDialog = QStringLiteral("protocol");

}  // namespace

QString SaveProtocol(QWidget* owner, const ParameterPanel& panel, const QStringList& assignment,
                     const QFont& drawingFont, const ProtocolJournal* journal) {
  const QString proposed = ProtocolFileName(QDate::currentDate());
  if (proposed.isEmpty()) return {};

  const std::optional<QStringList> who = Ui().AskTexts(
      owner, QCoreApplication::translate("Protocol", "Протокол"),
      {QCoreApplication::translate("Protocol", "ФИО:"),
       QCoreApplication::translate("Protocol", "Группа:")},
      {prefs::Get(prefs::kStudentName).toString(), prefs::Get(prefs::kStudentGroup).toString()});
  if (!who) return {};
  const QString student = who->value(0).trimmed(), group = who->value(1).trimmed();
  // Stored before the file dialog opens, so cancelling there still keeps the new name and group
  // for the next call. An answer of spaces is remembered as empty.
  prefs::Set(prefs::kStudentName, student);
  prefs::Set(prefs::kStudentGroup, group);

  const QString folder = prefs::LastFolder(kDialog);
  const std::optional<QString> chosen =
      Ui().AskSaveFileName(owner, folder.isEmpty() ? proposed : QDir(folder).filePath(proposed),
                           QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  if (!chosen || chosen->isEmpty()) return {};
  QString fileName = *chosen;
  // The dialog starts where it was left next time, also when the name is refused below.
  prefs::SetLastFolder(kDialog, QFileInfo(fileName).absolutePath());
  // Completed before the checks below, so both judge the name that is really written: "report" and
  // "report." each become "report.pdf", while "report.txt" stays as it is and is refused.
  if (QFileInfo(fileName).suffix().isEmpty())
    fileName +=
        fileName.endsWith(QLatin1Char('.')) ? QStringLiteral("pdf") : QStringLiteral(".pdf");
  // The protocol is a PDF: a name promising another kind of file is refused, not filled with PDF.
  if (QFileInfo(fileName).suffix().toLower() != QLatin1String("pdf"))
    throw LabError(QCoreApplication::translate("FileError",
                                               "Не удаётся записать файл \"%1\". Его расширение "
                                               "не входит в список: %2.")
                       .arg(fileName, QStringLiteral("pdf")));
  if (QFileInfo::exists(fileName) &&
      !Ui().AskYesNo(owner,
                     QCoreApplication::translate("Protocol", "Файл \"%1\" уже есть. Заменить его?")
                         .arg(QDir::toNativeSeparators(QFileInfo(fileName).fileName())),
                     QCoreApplication::translate("Protocol", "Протокол")))
    return {};

  ProtocolContent content = MakeProtocolContent(panel, assignment, student, group);
  const QString shown = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
  // A journal with empty json counts as no journal: its variant and recorded steps stay out of the
  // PDF as well.
  if (journal && !journal->json.isEmpty()) {
    AddJournal(content, *journal);
    const QString journalName = JournalFileBeside(fileName);
    // The PDF is fully rendered before ReplaceFiles is called, so an error in rendering leaves
    // both paths untouched.
    ReplaceFiles({{fileName, RenderProtocolPdf(content, drawingFont)},
                  {journalName, journal->json}});
    Ui().ShowMessage(
        owner, QCoreApplication::translate("Protocol",
                                           "Протокол записан в файл \"%1\", журнал — в файл \"%2\".")
                   .arg(shown, QDir::toNativeSeparators(QFileInfo(journalName).absoluteFilePath())));
  } else {
    WriteFileReplacing(fileName, RenderProtocolPdf(content, drawingFont));
    Ui().ShowMessage(owner,
                     QCoreApplication::translate("Protocol", "Протокол записан в файл \"%1\".")
                         .arg(shown));
  }

  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(content.title);
  // The file is already written here, so declining to print still returns its name.
  if (Ui().AskPrint(owner, printer)) PaintProtocol(printer, content, drawingFont);
  return fileName;
}
