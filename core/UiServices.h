#pragma once
// Everything that waits for a person or reads the screen goes through here, so that tests can
// answer questions, pick file names and supply a screen picture without one.

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

// Caption of the error display and of the simple message dialog, in the interface's language.
inline QString AppTitle() {
  return QCoreApplication::translate("UiServices", "Лабораторная работа");
}

// A save dialog with its own caption and a list of file types to choose from.
struct SaveRequest {
  QString caption;       // the dialog's title
  QString proposedName;  // the name offered, with its folder where one is known
  QStringList types;     // one name filter per type: "Рисунок PNG (*.png)"
  QString type;          // the type selected when the dialog opens, one of types
};
struct SaveAnswer {
  QString fileName;
  QString type;  // the type selected when the dialog was closed
};

class UiServices {
 public:
  virtual ~UiServices() = default;

  // Yes/No message box with a question-mark icon; true for Yes.
  virtual bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) = 0;
  // The simple message dialog: application title as caption, an OK button.
  virtual void ShowMessage(QWidget* owner, const QString& text) = 0;
  // The error display: application title as caption, error icon, OK button.
  virtual void ShowError(const QString& text) = 0;
  // Modal save dialog proposing proposedName; filter is one Qt name filter entry such as
  // "Graphics files (*.bmp *.jpg)". Returns the chosen path, or nothing on cancel. The dialog
  // should append defaultSuffix (without the dot) to a name typed without an extension; callers
  // apply it again to a bare name, so an implementation that does not is still correct.
  virtual std::optional<QString> AskSaveFileName(QWidget* owner, const QString& proposedName,
                                                 const QString& filter,
                                                 const QString& defaultSuffix) = 0;
  // The save dialog of a request, the chosen type's extension appended to a name typed without
  // one where the dialog can. Nothing on cancel. Existing files are not asked about: the caller
  // asks once it knows the final name. By default the one-filter dialog above, answering with
  // the type the request selected.
  virtual std::optional<SaveAnswer> AskSaveFile(QWidget* owner, const SaveRequest& request);
  // Modal open dialog starting in folder (the working folder when empty), showing the files of
  // filter. Returns the chosen path, or nothing on cancel. By default nothing is chosen.
  virtual std::optional<QString> AskOpenFileName(QWidget* /*owner*/, const QString& /*folder*/,
                                                 const QString& /*filter*/) {
    return std::nullopt;
  }
  // The whole primary screen as it is now, screen width x height pixels from its origin; a null
  // image when no screen can be read.
  virtual QImage GrabPrimaryScreen() = 0;
  // The print dialog for the printer where a printer exists; true when the user chose to print.
  // Without a printer, and by default, nothing is asked.
  virtual bool AskPrint(QWidget* /*owner*/, QPrinter& /*printer*/) { return false; }
  // A small form of one-line text fields under a caption, each with its label and filled in with
  // its value; the texts as confirmed, or nothing on cancel. By default the values are confirmed
  // as they are, without asking.
  virtual std::optional<QStringList> AskTexts(QWidget* /*owner*/, const QString& /*caption*/,
                                              const QStringList& /*labels*/,
                                              const QStringList& values) {
    return values;
  }
  // Whether sound can be played: the system has a default audio output.
  virtual bool HasAudioOutput();
};

// The services in use: the Qt ones unless a test has put its own in place.
UiServices& Ui();
// Installs other services (tests); nullptr returns to the Qt ones. Not owned.
void SetUi(UiServices* services);
