/*
 * Puts the program's questions, messages and file choices to the user through modal Qt dialogs,
 * and takes the picture of the screen. Callers reach it through Ui(), which picks the installed
 * services or, when there are none, the static Qt object. Each dialog lives on the stack: exec()
 * runs a nested event loop until it closes, and only then is the answer read from it. A cancelled
 * file or text dialog gives an empty optional, which callers can tell from an empty text.
 */
#include <QApplication>
#include <QAudioDevice>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "core/UiServices.h"

namespace {

// "png" of "Рисунок PNG (*.png *.PNG)".
QString FirstSuffixOf(const QString& type) {
  // Compiled once and kept for later calls. Only the first pattern of a filter counts, and a
  // filter without one, such as "(*)", gives an empty suffix, so nothing is appended to a typed
  // name.
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
  return pattern.match(type).captured(1);
}

class QtUiServices : public UiServices {
 public:
  bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) override {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    // Enter answers Yes. Escape or closing the box counts as No, the only button with a rejecting
    // role, so the result is then false.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  }

  void ShowMessage(QWidget* owner, const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, owner);
    box.exec();
  }

  // There is no owner because errors are reported from handlers that know no window. The call
  // returns only once the box is dismissed.
  void ShowError(const QString& text) override {
    QMessageBox box(QMessageBox::Critical, AppTitle(), text, QMessageBox::Ok);
    box.exec();
  }

  std::optional<QString> AskSaveFileName(QWidget* owner, const QString& proposedName,
                                         const QString& filter,
                                         const QString& defaultSuffix) override {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog must not ask about an existing file itself: the name may still change after it
    // closes, and the user would be asked twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(proposedName);
    // The list is tested as well as the result because first() must not be called on an empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }

  std::optional<SaveAnswer> AskSaveFile(QWidget* owner, const SaveRequest& request) override {
    QFileDialog dialog(owner, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(request.types);
    dialog.selectNameFilter(request.type);
    // A name typed without extension gets that of the type shown when the dialog closes.
    dialog.setDefaultSuffix(FirstSuffixOf(request.type));
    // The suffix set above covers the type selected at the start; this keeps it in step when the
    // user picks another. With PNG first and BMP chosen later, "plot" becomes "plot.bmp", not
    // "plot.png". Capturing the dialog by reference is sound because the connection ends with it.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& type) { dialog.setDefaultSuffix(FirstSuffixOf(type)); });
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return SaveAnswer{dialog.selectedFiles().first(), dialog.selectedNameFilter()};
  }

  std::optional<QStringList> AskTexts(QWidget* owner, const QString& caption,
                                      const QStringList& labels,
                                      const QStringList& values) override {
    QDialog dialog(owner);
    dialog.setWindowTitle(caption);
    auto* form = new QFormLayout(&dialog);
    std::vector<QLineEdit*> edits;
    for (qsizetype i = 0; i < labels.size(); ++i) {
      // Missing values leave their fields empty: with three labels and two values the third field
      // starts blank. Values beyond the last label are ignored. The dialog owns the fields, so the
      // pointers in edits hold only while it exists.
      auto* edit = new QLineEdit(i < values.size() ? values[i] : QString(), &dialog);
      edit->setMinimumWidth(260);
      form->addRow(labels[i], edit);
      edits.push_back(edit);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList texts;
    // One text per label, in the order of the labels, without the spaces around it.
    for (const QLineEdit* edit : edits) texts << edit->text().trimmed();
    return texts;
  }

  std::optional<QString> AskOpenFileName(QWidget* owner, const QString& folder,
                                         const QString& filter) override {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }

  bool AskPrint(QWidget* owner, QPrinter& printer) override {
    // With no printer the answer is the same as for a cancelled dialog, so callers need no
    // separate case. Otherwise the dialog writes the user's choices into the caller's printer.
    if (QPrinterInfo::availablePrinters().isEmpty()) return false;
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
  }

  QImage GrabPrimaryScreen() override {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect g = screen->geometry();
    // Window 0 stands for the whole screen. A null pixmap means the platform gave no picture, and
    // the program's own windows are drawn instead.
    const QPixmap shot = screen->grabWindow(0, 0, 0, g.width(), g.height());
    if (!shot.isNull()) return shot.toImage();
    return ComposeOwnWindows(*screen);
  }

 private:
  // Where the desktop cannot be read (the offscreen platform reads only a window that covers the
  // whole screen; some compositors refuse), the screen is rebuilt from what this program shows:
  // its visible windows over a black desktop.
  static QImage ComposeOwnWindows(const QScreen& screen) {
    const QRect g = screen.geometry();
    // In the screen's device pixels, as a grab of the real screen would be.
    const qreal ratio = screen.devicePixelRatio();
    // A screen of 1920 x 1080 at ratio 1.5 needs an image of 2880 x 1620. The ratio is set on the
    // image before painting starts, so that the painter below can keep using the screen's logical
    // coordinates.
    QImage image(g.size() * ratio, QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible() || window->isMinimized() || window->screen() != &screen) continue;
      // Window positions are global, so the screen's origin is taken off: on a screen starting at
      // (1920, 0), a window at (2000, 100) is drawn at (80, 100).
      painter.drawPixmap(window->geometry().topLeft() - g.topLeft(), window->grab());
    }
    return image;
  }
};

QtUiServices qtServices;
// Null means the Qt services. The pointer does not own its object, so whoever installs services
// must keep them alive until they are replaced.
UiServices* current = nullptr;

}  // namespace

UiServices& Ui() { return current ? *current : qtServices; }

void SetUi(UiServices* services) { current = services; }

// Serves implementations that supply only the one-filter dialog. The types are joined with ";;",
// Qt's separator between filters. That dialog does not report which type was selected, so the
// requested one is returned even if the user switched.
std::optional<SaveAnswer> UiServices::AskSaveFile(QWidget* owner, const SaveRequest& request) {
  const std::optional<QString> name =
      AskSaveFileName(owner, request.proposedName, request.types.join(QStringLiteral(";;")),
                      FirstSuffixOf(request.type));
  if (!name) return std::nullopt;
  return SaveAnswer{*name, request.type};
}

bool UiServices::HasAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }
