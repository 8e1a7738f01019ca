// Qt's own texts in Russian: the real question box and save dialog show Russian buttons once
// the translation is installed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>

#include "app/QtTranslation.h"
#include "core/UiServices.h"

namespace {

// Button and label texts carry "&" as the shortcut marker, so "&Да" has to become "Да" before
// comparing.
QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// W can be any widget class with text(). Hidden children are skipped, so only what the user would
// see is compared.
template <class W>
QStringList TextsOf(const QWidget* dialog) {
  QStringList texts;
  for (const W* w : dialog->findChildren<W*>())
    if (w->isVisible()) texts << Plain(w->text());
  return texts;
}

// Acts on the next modal window from inside its event loop (and gives up after five seconds).
void WhenModalShows(std::function<void(QWidget*)> act) {
  // Call this before the blocking call that opens the dialog: the timer fires only once an event
  // loop runs, here the dialog's own.
  auto* timer = new QTimer(qApp);
  // The lambda holds its captures as const copies, so the count lives behind a pointer. At 10 ms a
  // tick, 500 ticks make the five seconds.
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      // The timer stops before act runs, so a nested event loop cannot trigger act twice.
      // deleteLater keeps the timer and this lambda alive until the tick has returned.
      timer->deleteLater();
      timer->stop();
      act(modal);
    } else if (++*tries > 500) {
      timer->deleteLater();
      timer->stop();
    }
  });
  timer->start(10);
}

// Without a matching button the test fails, but the dialog is still rejected so that the blocked
// caller returns. The cast requires the modal widget to be a QDialog.
void Click(QWidget* dialog, const QString& text) {
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (Plain(b->text()) == text) return b->click();
  ADD_FAILURE() << "no button " << text.toStdString();
  static_cast<QDialog*>(dialog)->reject();
}

class QtTranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUi(nullptr);  // the real message boxes and dialogs
    translator_.reset(InstallQtRussianTranslation());
    ASSERT_NE(translator_, nullptr) << "qtbase_ru.qm is missing (package qt6-translations-l10n)";
  }
  // Deleting the translator uninstalls it: the other tests see Qt's texts as they were.
  std::unique_ptr<QTranslator> translator_;
};

TEST_F(QtTranslationTest, QuestionsAskYesOrNoInRussian) {
  for (const bool yes : {true, false}) {
    QStringList buttons;
    // Capturing locals by reference works because AskYesNo blocks while the box is open, keeping
    // them in scope.
    WhenModalShows([&](QWidget* box) {
      buttons = TextsOf<QPushButton>(box);
      Click(box, yes ? QStringLiteral("Да") : QStringLiteral("Нет"));
    });
    EXPECT_EQ(Ui().AskYesNo(nullptr, QStringLiteral("Завершить лабораторную работу?"),
                            QStringLiteral("Выйти из лабораторной?")),
              yes);
    // Button order varies with the platform style, so the texts are sorted: "Да" comes before
    // "Нет".
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
  }
}

TEST_F(QtTranslationTest, TheSaveDialogIsRussian) {
  QString title;
  QStringList buttons, labels;
  // Texts are collected before the click, while the dialog is still open and its children visible.
  // Cancelling must come back as nullopt, not as an empty name.
  WhenModalShows([&](QWidget* dialog) {
    title = dialog->windowTitle();
    buttons = TextsOf<QPushButton>(dialog);
    labels = TextsOf<QLabel>(dialog);
    Click(dialog, QStringLiteral("Отмена"));
  });
  EXPECT_EQ(Ui().AskSaveFileName(nullptr, QStringLiteral("picture.jpg"),
                                 QStringLiteral("Graphics files (*.jpg)"), QStringLiteral("jpg")),
            std::nullopt);
  EXPECT_EQ(title, QStringLiteral("Сохранить как"));
  EXPECT_TRUE(buttons.contains(QStringLiteral("Сохранить"))) << buttons.join('|').toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Отмена"))) << buttons.join('|').toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("Имя файла:"))) << labels.join('|').toStdString();
}

}  // namespace
