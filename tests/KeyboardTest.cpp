// The window from the keyboard: every shortcut does what its control does and nothing while
// that control is disabled; hints and menu items show the keys; Tab walks the shown panel top
// to bottom; the step bars move with the arrow and page keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <memory>

#include "app/MainWindow.h"
#include "explore/Keyboard.h"
#include "state/LabState.h"
#include "panel/ParameterPanel.h"
#include "tests/FakeUi.h"

namespace {

const QString kLeaveQuestion = QStringLiteral("Завершить лабораторную работу?");
const QString kExitQuestion = QStringLiteral("Вы действительно хотите выйти из программы?");

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    w_ = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    w_->resize(1366, 768);
    w_->show();
    w_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  }
  void TearDown() override {
    w_.reset();
    labState = saved_;
  }

  // A key as the user presses it: to the focused control, or to the window.
  void Press(QKeyCombination keys) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != w_.get()) target = w_.get();
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
  }

  QStringList QuestionTexts() const {
    QStringList texts;
    for (const auto& q : ui_.questions) texts << q.text;
    return texts;
  }

  FakeUi ui_;
  LabState saved_;
  std::unique_ptr<TfrmMain> w_;
};

TEST_F(KeyboardTest, IdleModeShortcutsActAndWorkModeOnesAreInert) {
  QSignalSpy task(w_->ToolButton2, &QToolButton::clicked);

  // Idle: no task, nothing to leave.
  Press(Qt::Key_F1);
  Press(Qt::Key_Escape);
  EXPECT_EQ(task.count(), 0);
  EXPECT_TRUE(ui_.questions.empty());

  // The work menu opens from the keyboard.
  Press(Qt::CTRL | Qt::Key_L);
  EXPECT_TRUE(w_->PM1->isVisible());
  w_->PM1->hide();

  // Saving is always there; export and protocol wait for a work.
  Press(Qt::CTRL | Qt::Key_S);
  Press(Qt::CTRL | Qt::Key_E);
  Press(Qt::CTRL | Qt::Key_P);
  EXPECT_EQ(ui_.proposedNames, QStringList{QStringLiteral("picture.jpg")});

  // Ctrl+4 enters work 4; in the work mode the work menu and the other works are inert.
  Press(Qt::CTRL | Qt::Key_4);
  EXPECT_EQ(labState.labNumber, 4);
  EXPECT_EQ(w_->L1->text(), w_->PM1->actions()[3]->text());
  Press(Qt::CTRL | Qt::Key_1);
  EXPECT_EQ(labState.labNumber, 4);
  Press(Qt::CTRL | Qt::Key_L);
  EXPECT_FALSE(w_->PM1->isVisible());

  Press(Qt::CTRL | Qt::Key_E);
  Press(Qt::CTRL | Qt::Key_P);
  EXPECT_EQ(ui_.proposedNames.size(), 3);

  // The task window and leaving, now enabled; No keeps the work.
  Press(Qt::Key_F1);
  EXPECT_EQ(task.count(), 1);
  Press(Qt::Key_Escape);
  EXPECT_EQ(QuestionTexts(), QStringList{kLeaveQuestion});
  EXPECT_TRUE(w_->tBtn_Back->isEnabled());

  // Exit asks in the work mode too (the menu item stays enabled); No keeps the program.
  Press(Qt::CTRL | Qt::Key_Q);
  EXPECT_EQ(QuestionTexts(), (QStringList{kLeaveQuestion, kExitQuestion}));
  EXPECT_TRUE(w_->isVisible());

  // Yes to leaving returns to the idle mode, where Ctrl+2 enters work 2.
  ui_.answers = {true};
  Press(Qt::Key_Escape);
  EXPECT_TRUE(w_->tBtn_Labs->isEnabled());
  Press(Qt::CTRL | Qt::Key_2);
  EXPECT_EQ(labState.labNumber, 2);
}

TEST_F(KeyboardTest, ShortcutsReachTheWindowFromAFocusedField) {
  w_->Lab4Click();
  w_->tBtn_SettingsClick();
  w_->Panel->Field("txt_E41")->setFocus();
  ASSERT_TRUE(w_->Panel->Field("txt_E41")->hasFocus());
  Press(Qt::Key_Escape);
  EXPECT_EQ(QuestionTexts(), QStringList{kLeaveQuestion});
  Press(Qt::Key_F8);  // the panel toggle as before
  EXPECT_FALSE(w_->Panel->isVisible());
}

TEST_F(KeyboardTest, HintsAndMenuItemsShowTheKeys) {
  EXPECT_EQ(w_->PM1->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
  EXPECT_EQ(w_->Vlab->menu()->actions()[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_5));
  EXPECT_EQ(w_->mm_Back->shortcut(), QKeySequence(Qt::Key_Escape));
  EXPECT_EQ(w_->mm_Exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(w_->mm_Settings->shortcut(), QKeySequence(Qt::Key_F8));

  // The hint shows the keys after its own text, which stays as it is.
  const struct {
    QWidget* control;
    QString shown;
  } hints[] = {
      {w_->tBtn_Labs, HintWithShortcut(QStringLiteral("Выбор лабораторной работы"),
                                       QKeySequence(Qt::CTRL | Qt::Key_L))},
      {w_->tBtn_Exit,
       HintWithShortcut(QStringLiteral("Выход из программы"), QKeySequence(Qt::CTRL | Qt::Key_Q))},
      {w_->Button2, HintWithShortcut(QStringLiteral("Сохранить график в файл"),
                                     QKeySequence(Qt::CTRL | Qt::Key_S))},
  };
  for (const auto& [control, shown] : hints) {
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(control, &help);
    EXPECT_EQ(QToolTip::text(), shown);
    EXPECT_TRUE(shown.endsWith(QStringLiteral(")")));
    QToolTip::hideText();
  }
  EXPECT_EQ(w_->tBtn_Labs->toolTip(), QStringLiteral("Выбор лабораторной работы"));
}

// The controls Tab visits from the first one of the panel until the focus leaves the panel;
// the radio buttons of a group count as their group.
std::vector<QWidget*> TabWalk(TfrmMain& w, QWidget* first, QWidget** after) {
  std::vector<QWidget*> seen;
  first->setFocus();
  for (int i = 0; i < 40; ++i) {
    QWidget* f = QApplication::focusWidget();
    if (!f || !w.Panel->isAncestorOf(f)) {
      *after = f;
      break;
    }
    QWidget* item = qobject_cast<QRadioButton*>(f) ? f->parentWidget() : f;
    if (seen.empty() || seen.back() != item) seen.push_back(item);
    QTest::keyClick(f, Qt::Key_Tab);
  }
  return seen;
}

TEST_F(KeyboardTest, TabWalksEachWorksPanelTopToBottom) {
  ParameterPanel& p = *w_->Panel;
  const struct {
    int work;
    std::vector<QWidget*> expected;
  } cases[] = {
      {1, {p.Field("txt_E1"), p.Field("txt_ti1"), p.cb_Type1}},
      {2,
       {p.Field("txt_E2"), p.Field("txt_ti2"), p.Field("txt_N"), p.Field("txt_fpp"),
        p.Field("txt_tz"), p.cb_Type2}},
      {3,
       {p.frType, p.frModulation, p.frForm, p.Field("txt_A1"), p.Field("txt_w1"), p.Field("txt_f1"),
        p.Field("txt_t1"), p.Field("txt_A2"), p.Field("txt_w2"), p.Field("txt_f2"),
        p.Field("txt_os2")}},
      {5, {p.cb_Type4, p.sb_Step4, p.Field("txt_E41"), p.Field("txt_tz41"), p.Field("txt_U041")}},
  };
  void (TfrmMain::*entries[])() = {
      nullptr, &TfrmMain::pm_Lab1Click, &TfrmMain::pm_Lab2Click, &TfrmMain::pm_Lab3Click,
      nullptr, &TfrmMain::Lab4Click};
  ui_.defaultAnswer = true;  // leave each work without asking twice
  for (const auto& [work, expected] : cases) {
    SCOPED_TRACE(work);
    (w_.get()->*entries[work])();
    if (!labState.panelShown) w_->tBtn_SettingsClick();
    QWidget* after = nullptr;
    EXPECT_EQ(TabWalk(*w_, expected.front(), &after), expected);
    // Work 1's synthesis bar follows its panel.
    if (work == 1) {
      EXPECT_EQ(after, w_->sb_Sintez);
    }
    w_->Button2->setFocus();
    w_->tBtn_BackClick();
  }
}

TEST_F(KeyboardTest, StepBarsMoveWithArrowAndPageKeys) {
  w_->Lab4Click();
  w_->tBtn_SettingsClick();
  QScrollBar* bar = w_->Panel->sb_Step4;
  bar->setFocus();
  ASSERT_TRUE(bar->hasFocus());
  Press(Qt::Key_Right);
  EXPECT_EQ(labState.spectrumStep, 2);
  EXPECT_EQ(w_->Panel->lbl_Step4->text(), QStringLiteral("Шаг №2"));
  Press(Qt::Key_PageUp);
  EXPECT_EQ(labState.spectrumStep, 7);
  Press(Qt::Key_PageDown);
  Press(Qt::Key_Left);
  EXPECT_EQ(labState.spectrumStep, 1);

  ui_.defaultAnswer = true;
  w_->tBtn_BackClick();
  w_->pm_Lab1Click();
  w_->sb_Sintez->setFocus();
  ASSERT_TRUE(w_->sb_Sintez->hasFocus());
  Press(Qt::Key_Down);
  EXPECT_EQ(labState.walshStep, 1);
  Press(Qt::Key_PageDown);
  EXPECT_EQ(labState.walshStep, 4);
  Press(Qt::Key_Up);
  EXPECT_EQ(labState.walshStep, 3);
}

// Tab comes into a radio group at its selected item, whichever item held the focus last or was
// selected without a click, and Shift+Tab comes back to it; the arrows move within the group.
TEST_F(KeyboardTest, TabEntersARadioGroupAtItsSelectedItem) {
  ParameterPanel& p = *w_->Panel;
  w_->pm_Lab3Click();
  w_->tBtn_SettingsClick();
  p.ChooseItem("frModulation", 2);
  p.ShowSelectorItem("frForm", 3);  // as entering a work shows the state
  p.frType->Button(1)->setFocus();  // the unselected item
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.frModulation->Button(2));
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.frForm->Button(3));
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.Field("txt_A1"));
  Press(Qt::SHIFT | Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.frForm->Button(3));
  // An arrow selects the next item; Tab leaves and comes back to it.
  Press(Qt::SHIFT | Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), p.frModulation->Button(2));
  Press(Qt::Key_Down);
  EXPECT_EQ(labState.modulation, 3);
  Press(Qt::Key_Tab);
  Press(Qt::SHIFT | Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.frModulation->Button(3));
  Press(Qt::SHIFT | Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p.frType->Button(0));
}

// A focused step bar shows a frame along its edge in the highlight colour; without the focus
// it has none.
TEST_F(KeyboardTest, AFocusedStepBarShowsAFocusFrame) {
  w_->pm_Lab1Click();
  QScrollBar* bar = w_->sb_Sintez;
  const QColor highlight = bar->palette().color(QPalette::Highlight);
  const auto edge = [&] {
    const QImage image = bar->grab().toImage();
    const int dpr = qRound(image.devicePixelRatio());
    return std::pair(image.pixelColor(0, image.height() / 2),
                     image.pixelColor(image.width() - dpr, image.height() / 2));
  };
  w_->Button2->setFocus();
  const auto [leftBefore, rightBefore] = edge();
  EXPECT_NE(leftBefore, highlight);
  bar->setFocus();
  ASSERT_TRUE(bar->hasFocus());
  const auto [left, right] = edge();
  EXPECT_EQ(left, highlight);
  EXPECT_EQ(right, highlight);
  w_->Button2->setFocus();
  EXPECT_EQ(edge().first, leftBefore);
}

}  // namespace
