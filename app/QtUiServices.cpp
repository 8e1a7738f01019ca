/*
 * Implements the program's dialogs and screen capture with Qt widgets, and holds the pointer that
 * decides which implementation callers of Ui() get. The Qt one answers until SetUi supplies
 * another.
 */
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include "app/UiServices.h"

namespace {

class QtUiServices : public UiServices {
 public:
  bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) override {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    // Enter answers Yes, while Escape or closing the box counts as No.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  }

  void ShowMessage(QWidget* owner, const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, owner);
    box.exec();
  }

  void ShowError(const QString& text) override {
    QMessageBox box(QMessageBox::Critical, kAppTitle, text, QMessageBox::Ok);
    box.exec();
  }

  std::optional<QString> AskSaveFileName(QWidget* owner, const QString& proposedName,
                                         const QString& filter,
                                         const QString& defaultSuffix) override {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // An existing file name is accepted without a question from the dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(proposedName);
    // An empty optional means cancelled or nothing selected, which callers can tell apart from a
    // chosen name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }

  QImage GrabPrimaryScreen() override {
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the result is a null image, which the caller has to check for.
    if (!screen) return {};
    const QRect g = screen->geometry();
    return screen->grabWindow(0, 0, 0, g.width(), g.height()).toImage();
  }
};

QtUiServices qtServices;
// Not owned: an object given to SetUi must outlive its use here, and null brings the Qt dialogs
// back.
UiServices* current = nullptr;

}  // namespace

UiServices& Ui() { return current ? *current : qtServices; }

void SetUi(UiServices* services) { current = services; }
