#include "app/SavePicture.h"

#include <QFileInfo>
#include <QImage>

#include "core/ErrorDisplay.h"
#include "export/JpegWriter.h"
#include "core/UiServices.h"

namespace {

// One filter entry for every picture extension; the file holds JPEG data whichever is typed.
const QString kFilter = QStringLiteral("Graphics files (*.bmp *.jpg *.gif *.tif *.png)");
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
  if (screen.isNull()) throw LabError(QStringLiteral("Cannot read the screen"));

  const std::optional<QString> chosen =
      Ui().AskSaveFileName(owner, dialog.fileName, kFilter, kDefaultSuffix);
  if (!chosen || chosen->isEmpty()) return;
  // Whichever dialog answered, a bare name gets the default extension.
  const QString fileName = WithDefaultSuffix(*chosen, kDefaultSuffix);
  dialog.fileName = fileName;
  WriteJpegFile(screen, fileName, kJpegQuality);
}
