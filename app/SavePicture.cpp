#include "app/SavePicture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>

#include "core/ErrorDisplay.h"
#include "export/JpegWriter.h"
#include "core/UiServices.h"

namespace {

// One filter entry for every picture extension; the file holds JPEG data whichever is typed. The
// dialog has shown this text from the start, so it stays as it is in every language unless a
// catalogue says otherwise.
const char* const kFilter =
    QT_TRANSLATE_NOOP("SavePicture", "Graphics files (*.bmp *.jpg *.gif *.tif *.png)");
const QString kDefaultSuffix = QStringLiteral("jpg");
constexpr int kJpegQuality = 90;

}  // namespace

QString WithDefaultSuffix(const QString& fileName, const QString& suffix) {
  if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
  if (fileName.endsWith(QLatin1Char('.'))) return fileName + suffix;
  return fileName + QLatin1Char('.') + suffix;
}

void SaveScreenPicture(QWidget* owner, SaveDialogState& dialog) {
  // The picture is taken before the dialog opens, so the dialog is never part of it.
  const QImage screen = Ui().GrabPrimaryScreen();
  if (screen.isNull())
    throw LabError(
        QCoreApplication::translate("FileError", "Не удаётся прочитать изображение экрана."));

  const std::optional<QString> chosen = Ui().AskSaveFileName(
      owner, dialog.fileName, QCoreApplication::translate("SavePicture", kFilter), kDefaultSuffix);
  if (!chosen || chosen->isEmpty()) return;
  // Whichever dialog answered, a bare name gets the default extension.
  const QString fileName = WithDefaultSuffix(*chosen, kDefaultSuffix);
  dialog.fileName = fileName;
  WriteJpegFile(screen, fileName, kJpegQuality);
}
