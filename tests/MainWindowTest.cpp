// The main window driven headless: modes and control states, entering and leaving the works,
// the layout figures, the settings toggle and F8, and the questions before leaving or ending.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/ErrorDisplay.h"
#include "app/MainWindow.h"
#include "app/TaskWindows.h"
#include "state/LabState.h"
#include "panel/ParameterPanel.h"
#include "tests/FakeUi.h"

namespace {

// Indexed by work number less one, so work 5 is kTitles[4]. The same text serves as the heading of
// an open work and as its entry in the menu of works.
const QString kTitles[5] = {
    QStringLiteral("Лабораторная работа №1. Анализ и синтез сигналов в базисе функций Уолша"),
    QStringLiteral(
        "Лабораторная работа №2. Дискретизация и восстановление сигналов методом Котельникова"),
    QStringLiteral("Лабораторная работа №3. Исследование сигналов с ЧМ и АИМ"),
    QStringLiteral("Лабораторная работа №4. Исследование спектров сигналов с АМ"),
    QStringLiteral("Лабораторная работа №5. Исследование спектров сигналов"),
};

// The windows read and write the global labState, so each test starts from a fresh copy and puts
// the old one back. A test builds its own window, drives it through handlers, clicks or keys, and
// scripts the replies to its questions through ui. Windows are locals of the test bodies, so they
// are gone before TearDown restores the state.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    // The reset must come before a window is built, because creating the window writes its own
    // starting values on top of it.
    labState = LabState{};
  }
  void TearDown() override { labState = saved_; }

  std::unique_ptr<TfrmMain> MakeWindow(int width = 1024, int height = 768) {
    auto w = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    // The size is set before the first show, so the first layout and drawing already use the
    // figures a test expects.
    w->resize(width, height);
    w->show();
    return w;
  }

  static void Enter(TfrmMain& w, int work) {
    w.EnterWork(work);
  }

  // A key press normally goes to the focused widget, so the key is sent there to exercise the real
  // route. With no focus, or focus in another window, the window itself receives it.
  static void PressF8(TfrmMain& w) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &w) target = &w;
    QTest::keyClick(target, Qt::Key_F8);
  }

  // The toolbar and menu states of one mode.
  struct Mode {
    // kIdle and kWork fill these by position, so a new or moved field must be changed in both
    // tables too.
    bool background, labs, task, settings, back, exit, vlab, mmBack, mmSettings;
  };
  // Compares isHidden() rather than isVisible(), since a child's own hidden flag does not depend
  // on whether its parents are on screen. The last four checks take nothing from the table because
  // they hold in both modes.
  static void ExpectMode(const TfrmMain& w, const Mode& m) {
    EXPECT_EQ(!w.GroupBox1->isHidden(), m.background);
    EXPECT_EQ(w.tBtn_Labs->isEnabled(), m.labs);
    EXPECT_EQ(w.ToolButton2->isEnabled(), m.task);
    EXPECT_EQ(w.tBtn_Settings->isEnabled(), m.settings);
    EXPECT_EQ(w.tBtn_Back->isEnabled(), m.back);
    EXPECT_EQ(w.tBtn_Exit->isEnabled(), m.exit);
    EXPECT_EQ(w.Vlab->isEnabled(), m.vlab);
    EXPECT_EQ(w.mm_Back->isEnabled(), m.mmBack);
    EXPECT_EQ(w.mm_Settings->isEnabled(), m.mmSettings);
    EXPECT_TRUE(w.mm_Exit->isEnabled());
    EXPECT_TRUE(w.Button2->isEnabled());
    EXPECT_TRUE(w.ToolButton6->isHidden());
    EXPECT_TRUE(w.Label1->isHidden());
  }
  // With no work open one can choose a work, change the language or exit; the task, settings and
  // back controls are off. kWork is the exact opposite in each field, so a work must be left
  // before another is chosen or the program is ended from the toolbar.
  static constexpr Mode kIdle{true, true, false, false, false, true, true, false, false};
  static constexpr Mode kWork{false, false, true, true, true, false, false, true, true};

  // The test framework builds a new fixture for each test, so questions, messages and errors are
  // counted from zero in each one.
  FakeUi ui;
  LabState saved_;
};

TEST_F(MainWindowTest, StartsIdleWithItsControls) {
  auto w = MakeWindow();
  ExpectMode(*w, kIdle);
  EXPECT_FALSE(w->tBtn_Settings->isChecked());
  EXPECT_EQ(w->L1->text(), QStringLiteral("Выберите лабораторную работу"));
  EXPECT_TRUE(w->Panel->isHidden());
  EXPECT_TRUE(w->sb_Sintez->isHidden());
  EXPECT_TRUE(w->Edit1->isHidden());
  EXPECT_EQ(w->Button2->text(), QStringLiteral("Сохранить график в файл"));
  EXPECT_TRUE(w->Button2->font().bold());
  EXPECT_EQ(w->tBtn_Labs->toolTip(), QStringLiteral("Выбор лабораторной работы"));
  EXPECT_EQ(w->ToolButton2->toolTip(), QStringLiteral("Задание на лабораторную работу"));
  EXPECT_EQ(w->tBtn_Settings->toolTip(), QStringLiteral("Изменение параметров сигнала"));
  EXPECT_EQ(w->tBtn_Back->toolTip(), QStringLiteral("Выход из лабораторной работы"));
  EXPECT_EQ(w->tBtn_Exit->toolTip(), QStringLiteral("Выход из программы"));
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w->pos(), QPoint(0, 0));
  // Program start plus the creation handler.
  EXPECT_EQ(labState.signalCode, 0);
  // A grid of zero columns marks that no work has set up its cells yet; later tests rely on the
  // cell sizes staying 0 until an entry.
  EXPECT_EQ(labState.gridCols, 0);
  EXPECT_EQ(labState.spectrumStep, 1);
  EXPECT_EQ(labState.N45, 10.0f);
  // The menus: five works, "Помощь" hidden, "О программе", and the languages.
  ASSERT_EQ(w->PM1->actions().size(), 5);
  EXPECT_EQ(w->PM1->actions()[4]->text(), kTitles[4]);
  const QList<QAction*> top = w->mm->actions();
  ASSERT_EQ(top.size(), 5);
  EXPECT_EQ(top[0]->text(), QStringLiteral("Фаил"));
  EXPECT_EQ(top[1]->text(), QStringLiteral("Сигнал"));
  EXPECT_FALSE(top[2]->isVisible());
  // "О программе" of the hidden help menu, reachable beside it.
  EXPECT_EQ(top[3], top[2]->menu()->actions().last());
  EXPECT_TRUE(top[3]->isVisible());
  EXPECT_EQ(top[4]->text(), QStringLiteral("Язык / Language"));
  EXPECT_EQ(w->Vlab->menu()->actions().size(), 5);
}

TEST_F(MainWindowTest, RepaintBeforeAnyWorkDrawsNothingAndSetsCaption) {
  auto w = MakeWindow(900, 600);
  const QImage before = w->Surface();
  w->RedrawLab();
  EXPECT_EQ(w->Surface(), before);
  bool ok = false;
  // A full redraw writes a plain number into the caption, even when there is no work to draw, so
  // parsing it is enough to show that the redraw ran.
  w->windowTitle().toUInt(&ok);
  EXPECT_TRUE(ok) << w->windowTitle().toStdString();
  // Resizing recomputes the drawing area and the panel's place, not the cells.
  w->resize(1024, 768);
  // The drawing area is the client area less fixed margins: 1024 - 20 = 1004 wide and 768 - 63 =
  // 705 high.
  EXPECT_EQ(labState.plotWidth, 1004);
  EXPECT_EQ(labState.plotHeight, 705);
  EXPECT_EQ(labState.cellWidth, 0.0f);
  EXPECT_EQ(labState.cellHeight, 0.0f);
  EXPECT_EQ(w->Panel->geometry(), QRect(1024 - 216 - 5, 52, 216, 768 - 53));
}

TEST_F(MainWindowTest, EachEntryWritesItsRowAndShowsItsControls) {
  for (int work = 1; work <= 5; ++work) {
    SCOPED_TRACE(work);
    // The previous round left its work's values in the shared state, and they would hide an entry
    // that forgets to write its own.
    labState = LabState{};
    auto w = MakeWindow();
    // Marker values that no entry sets itself. Works 1 and 2 must replace the amplitude with 1,
    // works 3 and 4 the frequency with 100, and work 5 must leave both as they are.
    labState.amplitudeE = 0.3f;
    labState.hfFrequency = 200;
    Enter(*w, work);
    ExpectMode(*w, kWork);
    EXPECT_EQ(w->L1->text(), kTitles[work - 1]);
    EXPECT_EQ(labState.labNumber, work);
    // Works 3 and 4 share code 3, so the signal code alone does not tell which work is open;
    // labNumber does.
    const int codes[] = {11, 21, 3, 3, 41};
    EXPECT_EQ(labState.signalCode, codes[work - 1]);
    EXPECT_EQ(w->sb_Sintez->isHidden(), work != 1);
    EXPECT_TRUE(w->Panel->isHidden());
    ParameterPanel* p = w->Panel;
    // The panel itself is still hidden here, so isVisible() would be false for all its children.
    // isHidden() tells which groups will appear once the panel is opened.
    EXPECT_EQ(!p->frSettings1->isHidden(), work == 1);
    EXPECT_EQ(!p->cb_Type1->isHidden(), work == 1);
    EXPECT_EQ(!p->frSettings2->isHidden(), work == 2);
    EXPECT_EQ(!p->cb_Type2->isHidden(), work == 2);
    EXPECT_EQ(!p->frModulation->isHidden(), work == 3 || work == 4);
    EXPECT_EQ(!p->frFM->isHidden(), work == 3 || work == 4);
    EXPECT_EQ(!p->panel4->isHidden(), work == 5);
    EXPECT_EQ(labState.amplitudeE, work == 1 || work == 2 ? 1.0f : 0.3f);
    EXPECT_EQ(labState.hfFrequency, work == 3 || work == 4 ? 100.0f : 200.0f);
    // The layout ran for the new grid.
    EXPECT_GT(labState.cellWidth, 0.0f);
    EXPECT_GT(labState.cellHeight, 0.0f);
  }
}

TEST_F(MainWindowTest, LayoutOfWork1WithAndWithoutThePanel) {
  auto w = MakeWindow(1024, 768);
  // All the figures below follow from this size, so a platform that gives the window another one
  // stops the test here instead of failing each line.
  ASSERT_EQ(w->size(), QSize(1024, 768));
  w->pm_Lab1Click();
  EXPECT_EQ(labState.plotWidth, 1004);
  EXPECT_EQ(labState.plotHeight, 705);
  // Two columns with a 10 px gap: (1004 - 10) / 2 = 497. The height 228 fits three rows with two
  // gaps, (705 - 20) / 3, with the fraction dropped.
  EXPECT_EQ(labState.cellWidth, 497.0f);
  EXPECT_EQ(labState.cellHeight, 228.0f);
  EXPECT_EQ(w->sb_Sintez->geometry(), QRect(1024 - 27, 57, 18, 768 - 63));
  w->tBtn_Settings->click();
  EXPECT_TRUE(w->tBtn_Settings->isChecked());
  EXPECT_EQ(labState.panelShown, 1);
  EXPECT_FALSE(w->Panel->isHidden());
  // The panel takes its 216 px and a 5 px margin, so 1004 - 221 = 783 remain. The columns become
  // (783 - 10) / 2 = 386.5, cut to 386, while the heights stay as they were.
  EXPECT_EQ(labState.plotWidth, 783);
  EXPECT_EQ(labState.cellWidth, 386.0f);
  EXPECT_EQ(labState.cellHeight, 228.0f);
  // The scroll bar moves left by the same 221 px, keeping its place at the right edge of the
  // drawing area.
  EXPECT_EQ(w->sb_Sintez->geometry(), QRect(1024 - 221 - 27, 57, 18, 768 - 63));
  w->tBtn_Settings->click();
  EXPECT_FALSE(w->tBtn_Settings->isChecked());
  EXPECT_EQ(labState.panelShown, 0);
  EXPECT_EQ(labState.cellWidth, 497.0f);
}

TEST_F(MainWindowTest, F8BeforeAnyWorkTogglesTheEmptyPanelAndDrawsNothing) {
  auto w = MakeWindow();
  const QImage before = w->Surface();
  PressF8(*w);
  EXPECT_FALSE(w->Panel->isHidden());
  EXPECT_TRUE(w->tBtn_Settings->isChecked());
  // The key works although the button is disabled, unlike the settings menu, which refuses in the
  // same situation. The button's checked mark must still follow the panel.
  EXPECT_FALSE(w->tBtn_Settings->isEnabled());
  EXPECT_EQ(labState.panelShown, 1);
  EXPECT_EQ(labState.plotWidth, 1024 - 221 - 20);
  // The drawing area shrinks, but without a grid there are no cells to lay out, so the cell width
  // keeps its initial 0.
  EXPECT_EQ(labState.cellWidth, 0.0f);
  EXPECT_EQ(w->Surface(), before);
  PressF8(*w);
  EXPECT_TRUE(w->Panel->isHidden());
  EXPECT_EQ(labState.panelShown, 0);
  // With Shift held it toggles just the same.
  QTest::keyClick(w.get(), Qt::Key_F8, Qt::ShiftModifier);
  // Two presses have closed the panel again, so a third one that was ignored would leave 0 here.
  EXPECT_EQ(labState.panelShown, 1);
}

TEST_F(MainWindowTest, EnteringWithThePanelShownLaysCellsBesideIt) {
  auto w = MakeWindow();
  PressF8(*w);
  w->pm_Lab2Click();
  EXPECT_TRUE(w->tBtn_Settings->isChecked());
  EXPECT_FALSE(w->Panel->isHidden());
  EXPECT_EQ(labState.plotWidth, 783);
  EXPECT_EQ(labState.cellWidth, 783.0f);
  // The division is done in integers before the cast: 675 / 4 gives 168, not 168.75. Four rows
  // leave three gaps of 10 px.
  EXPECT_EQ(labState.cellHeight, static_cast<float>((705 - 30) / 4));
}

// A redraw does not lay the background under the shown panel, whose picture hides it: the
// surface there may still hold cells drawn while the panel was away, and the screen shows
// none of them.
TEST_F(MainWindowTest, ARedrawBesideThePanelLeavesNothingOfTheWorkBefore) {
  // Both windows show work 1 beside the panel, but the second drew work 2 across the whole
  // width first: under the panel, too, the surface holds what the first one holds. They run
  // one after the other, since they share the state.
  QImage cleanShown, cleanSurface;
  QRect panel;
  {
    auto clean = MakeWindow();
    // The panel is opened before the work is entered, so no cell is ever drawn across the full
    // width in this window.
    clean->tBtn_SettingsClick();
    clean->pm_Lab1Click();
    clean->sb_Sintez->setValue(5);
    cleanShown = clean->grab().toImage();
    cleanSurface = clean->Surface().copy();
    panel = clean->Panel->geometry();
  }
  labState = LabState{};
  auto drawn = MakeWindow();
  // Entered with the panel away, so work 2 draws over the strip that the panel will cover later.
  drawn->pm_Lab2Click();
  ui.answers = {true};
  drawn->tBtn_Back->click();
  drawn->tBtn_SettingsClick();
  drawn->pm_Lab1Click();
  drawn->sb_Sintez->setValue(5);
  ASSERT_FALSE(drawn->Panel->isHidden());
  // Comparing the strips makes sense only if the panel covers the same rectangle in both windows.
  ASSERT_EQ(drawn->Panel->geometry(), panel);
  // Looks under the panel, at the stored picture itself; the next check compares what the user
  // would see, panel included.
  EXPECT_EQ(drawn->Surface().copy(panel), cleanSurface.copy(panel));
  EXPECT_EQ(drawn->grab().toImage(), cleanShown);
}

TEST_F(MainWindowTest, LeavingWork1WithThePanelShown) {
  auto w = MakeWindow();
  w->pm_Lab1Click();
  w->tBtn_Settings->click();
  ui.answers = {true};
  w->tBtn_Back->click();
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(ui.questions[0].text, QStringLiteral("Завершить лабораторную работу?"));
  EXPECT_EQ(ui.questions[0].caption, QStringLiteral("Выйти из лабораторной?"));
  ExpectMode(*w, kIdle);
  EXPECT_FALSE(w->tBtn_Settings->isChecked());
  // The panel flag is cleared along with the panel, while the values of the work checked further
  // down stay.
  EXPECT_EQ(labState.panelShown, 0);
  EXPECT_TRUE(w->Panel->isHidden());
  EXPECT_TRUE(w->sb_Sintez->isHidden());
  EXPECT_TRUE(w->Panel->frSettings1->isHidden());
  EXPECT_TRUE(w->Panel->cb_Type1->isHidden());
  // Compared letter by letter: this text has a capital where the one shown at program start has a
  // small letter, so the two checks cannot share a constant.
  EXPECT_EQ(w->L1->text(), QStringLiteral("Выберите Лабораторную работу"));
  // Leaving writes nothing into the state.
  EXPECT_EQ(labState.signalCode, 11);
  // The number stays after leaving, so a nonzero labNumber does not mean that a work is open.
  EXPECT_EQ(labState.labNumber, 1);
  EXPECT_EQ(labState.gridCols, 2);
}

TEST_F(MainWindowTest, NoKeepsEverything) {
  auto w = MakeWindow();
  w->pm_Lab3Click();
  const LabState before = labState;
  // Stays in force for the next three questions, one each from leaving, the exit menu and close().
  ui.defaultAnswer = false;
  w->mm_BackClick();
  ExpectMode(*w, kWork);
  EXPECT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(labState.signalCode, before.signalCode);
  // Ending the program, from the menu and by the system, asks first.
  w->mm_ExitClick();
  EXPECT_TRUE(w->isVisible());
  // close() reports a refusal by leaving the window open, so visibility is what tells that the
  // answer was respected.
  w->close();
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(ui.questions.size(), 3u);
  EXPECT_EQ(ui.questions[1].text, QStringLiteral("Вы действительно хотите выйти из программы?"));
  EXPECT_EQ(ui.questions[1].caption, QStringLiteral("Выход"));
  // One queued yes over a default of no: it must be enough to end the program, so exit may not put
  // a second question while closing.
  ui.answers = {true};
  w->mm_ExitClick();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowTest, ToolbarExitAsksAndEnds) {
  auto w = MakeWindow();
  ui.answers = {false, true};
  w->tBtn_Exit->click();
  EXPECT_TRUE(w->isVisible());
  w->tBtn_Exit->click();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowTest, SettingsMenuRefusesWhileTheButtonIsDisabled) {
  auto w = MakeWindow();
  // Calling the handler directly bypasses the disabled menu action, so the refusal has to come
  // from the handler's own check of the button.
  w->mm_SettingsClick();
  EXPECT_EQ(
      ui.messages,
      QStringList{QStringLiteral("Изменение параметров сигнала в данный момент невозможно!")});
  EXPECT_TRUE(w->Panel->isHidden());
  w->pm_Lab2Click();
  w->mm_SettingsClick();
  EXPECT_FALSE(w->Panel->isHidden());
  // Still the one message from the first call: with a work open the same handler opens the panel
  // silently.
  EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(MainWindowTest, ReenteringWork5KeepsTheKind) {
  auto w = MakeWindow();
  ASSERT_EQ(w->Panel->cb_Type4->count(), 8);
  // The kind is chosen before the first entry. Item 7 gives signal code 41 + 7 = 48, where an
  // entry with the first item gives 41.
  w->Panel->cb_Type4->setCurrentIndex(7);
  w->Lab4Click();
  EXPECT_EQ(labState.signalCode, 48);
  ui.answers = {true};
  w->tBtn_BackClick();
  EXPECT_EQ(labState.signalCode, 48);
  // A second entry must take the code from the selector again and not fall back to 41.
  w->Lab4Click();
  EXPECT_EQ(labState.signalCode, 48);
  EXPECT_FALSE(w->Panel->panel4->isHidden());
}

TEST_F(MainWindowTest, TaskButtonShowsTheWindowOfTheOpenWork) {
  auto w = MakeWindow();
  const std::unique_ptr<TaskWindows> windows = CreateTaskWindows();
  // The window gets a plain pointer and the test keeps ownership, so the task windows must live as
  // long as the task button may be clicked.
  w->SetTaskWindows(windows.get());
  w->pm_Lab3_1Click();
  w->ToolButton2->click();
  EXPECT_TRUE(static_cast<QWidget*>(windows->Form4)->isVisible());
  EXPECT_FALSE(static_cast<QWidget*>(windows->Form3)->isVisible());
  ui.answers = {true};
  w->tBtn_BackClick();
  w->pm_Lab1Click();
  w->ToolButton2->click();
  // Form numbers do not follow work numbers: work 1 opens Form6.
  EXPECT_TRUE(static_cast<QWidget*>(windows->Form6)->isVisible());
  EXPECT_TRUE(static_cast<QWidget*>(windows->Form4)->isVisible());  // stays open
}

TEST_F(MainWindowTest, AnErrorInAHandlerIsShownAndTheProgramCarriesOn) {
  auto w = MakeWindow();
  RunGuarded([] { throw LabError(QStringLiteral("'099999999999' is not a valid integer value")); });
  // The shown text ends with a period that the thrown message does not have, so it is added on the
  // way to the display.
  EXPECT_EQ(ui.errors, QStringList{QStringLiteral("'099999999999' is not a valid integer value.")});
  w->pm_Lab1Click();
  EXPECT_EQ(labState.signalCode, 11);
}

// The window keeps its picture: hovering and repainting present it, only changes redraw it.
TEST_F(MainWindowTest, RedrawsOnlyWhenStateSizeOrWorkChange) {
  auto w = MakeWindow(1366, 768);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  QCoreApplication::processEvents();
  // The platform may cause more than one drawing while the window appears, so later checks count
  // from this value instead of from a fixed number.
  EXPECT_GE(w->RedrawCount(), 1);  // the first show draws
  int count = w->RedrawCount();
  w->pm_Lab1Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(w->RedrawCount(), count + 1);  // entering lays out and draws once
  count = w->RedrawCount();
  const QImage drawn = w->Surface().copy();

  // Hovering over the toolbar and repainting the window.
  for (QToolButton* b : {w->tBtn_Labs, w->ToolButton2, w->tBtn_Settings, w->tBtn_Back}) {
    // Enter and leave events are sent by hand because a headless run has no real pointer, and
    // hovering makes buttons repaint.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(b, &enter);
    QTest::mouseMove(b, QPoint(10, 10));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &leave);
  }
  // repaint() paints at once, while update() only queues a paint that processEvents() then
  // delivers; both routes must reuse the stored picture.
  w->repaint();
  w->update();
  QCoreApplication::processEvents();
  w->repaint();
  EXPECT_EQ(w->RedrawCount(), count);
  EXPECT_EQ(w->Surface(), drawn);

  // A step of the synthesis scroll bar redraws its column only and keeps the caption.
  w->setWindowTitle(QStringLiteral("caption"));
  w->sb_Sintez->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCoreApplication::processEvents();
  EXPECT_EQ(labState.walshStep, 1);
  // The partial redraw is not counted, so the changed surface below is the proof that something
  // was drawn. The marker caption survives because only a full redraw writes its number there.
  EXPECT_EQ(w->RedrawCount(), count);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("caption"));
  EXPECT_NE(w->Surface(), drawn);

  // A committed field, a selector and a new size each redraw exactly once.
  w->Panel->txt_ti1->setText(QStringLiteral("2"));
  // Setting the text in code does not commit it; leaving the field does, and that is the step that
  // costs the redraw.
  w->Panel->FieldExit("txt_ti1");
  QCoreApplication::processEvents();
  EXPECT_EQ(w->RedrawCount(), count + 1);
  w->Panel->cb_Type1->setCurrentIndex(2);
  // Setting the index and running the handler must cost one redraw together, not one each.
  w->Panel->cb_Type1Change();
  QCoreApplication::processEvents();
  EXPECT_EQ(w->RedrawCount(), count + 2);
  w->resize(1200, 700);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->RedrawCount(), count + 3);

  // A change announced without drawing is drawn by the next paint, once.
  w->RequestRedraw();
  // The request only marks the picture as outdated. The first repaint below draws it and clears
  // the mark, and the second presents the stored picture.
  EXPECT_EQ(w->RedrawCount(), count + 3);
  w->repaint();
  w->repaint();
  EXPECT_EQ(w->RedrawCount(), count + 4);
}

// At 1024 x 768 and up the save button shows its whole bold caption and the title its whole
// text (on two lines where one is too short), both inside the window.
TEST_F(MainWindowTest, ToolbarTextsStayReadableFrom1024Up) {
  for (const QSize size : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.width());
    auto w = MakeWindow(size.width(), size.height());
    // Each work is left by a question, so a standing yes spares queuing an answer for every round.
    ui.defaultAnswer = true;
    // Round 0 enters nothing and checks the text shown while no work is open.
    for (int work = 0; work <= 5; ++work) {
      SCOPED_TRACE(work);
      if (work > 0) Enter(*w, work);
      QCoreApplication::processEvents();
      const QFontMetrics button(w->Button2->font());
      EXPECT_GE(w->Button2->width(), button.horizontalAdvance(w->Button2->text()) + 8);
      EXPECT_GE(w->Button2->x(), 0);
      const QRect title = w->L1->contentsRect();
      // Measures the text wrapped to the label's width. Text that does not fit comes back taller
      // or wider than the label, and the contains check then fails.
      const QRect needed =
          QFontMetrics(w->L1->font())
              .boundingRect(title, Qt::TextWordWrap | w->L1->alignment(), w->L1->text());
      EXPECT_TRUE(title.contains(needed)) << needed.width() << "x" << needed.height() << " in "
                                          << title.width() << "x" << title.height();
      // QRect::right() is the last column inside the rectangle, hence the window width less 1.
      EXPECT_LE(w->L1->geometry().right(), size.width() - 1);
      EXPECT_LT(w->Button2->geometry().right(), w->L1->x());
      if (work > 0) w->tBtn_BackClick();
    }
  }
}

}  // namespace
