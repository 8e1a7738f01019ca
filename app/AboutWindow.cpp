/*
 * Builds a small window of program facts and keeps at most one alive between requests. The
 * constructor fills it once; ShowAboutWindow holds it in a static guarded pointer, reuses it while
 * the owner stays the same and rebuilds it for another.
 */
#include "app/AboutWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

#include "app/Pictures.h"

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("О программе"));
  // Closing only hides the window, so ShowAboutWindow can show the same object again.
  setAttribute(Qt::WA_DeleteOnClose, false);

  auto* icon = new QLabel(this);
  icon->setPixmap(AppIcon().pixmap(64, 64));
  icon->setAlignment(Qt::AlignHCenter);

  text_ = new QLabel(this);
  text_->setTextFormat(Qt::RichText);
  text_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  text_->setOpenExternalLinks(true);
  text_->setAlignment(Qt::AlignHCenter);
  text_->setWordWrap(true);
  text_->setText(
      QStringLiteral("<p><b style='font-size:large'>%1</b></p><p>%2</p><p>%3</p><p>%4<br>%5</p>")
          .arg(tr("Лабораторные работы по сигналам"),
               tr("Версия %1").arg(QStringLiteral(SIGNALLAB_VERSION)),
               tr("Тренажёр к пяти лабораторным работам по курсу сигналов: функции Уолша, "
                  "дискретизация, модуляция, спектры Фурье."),
               tr("Лицензия: GNU GPL версии 3 или более поздней (GPL-3.0-or-later)."),
               tr("Работает на Qt %1.").arg(QString::fromLatin1(qVersion()))));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
  // The Close button has the reject role, so a click on it arrives as rejected, not accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* column = new QVBoxLayout(this);
  column->addWidget(icon);
  column->addWidget(text_);
  column->addWidget(buttons);
  setMinimumWidth(500);
}

void ShowAboutWindow(QWidget* owner) {
  static QPointer<AboutWindow> window;
  // The pointer turns null by itself when a destroyed owner takes its child window along; deleting
  // null is then harmless.
  if (!window || window->parent() != owner) {
    delete window;
    window = new AboutWindow(owner);
  }
  window->show();
  window->raise();
  window->activateWindow();
}
