// The task windows: their design, scrolling where the content does not fit, and how the task
// button and "ЗАКРЫТЬ" show and hide them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/MainWindow.h"
#include "app/Splash.h"
#include "app/TaskPictures.h"
#include "app/TaskWindows.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"

namespace {

// Checks the task windows against a table of their design, then fits them to screens of several
// sizes, and last drives them from the main window. CreateTaskWindows builds a whole set, hidden,
// and the table's functions pick a window out of the set they are given, so a test can build its
// own. The button tests hand such a set to the main window and expect it to show, raise and hide
// those same windows without creating more. Sizes in the table are outer ones, that is the
// widget's size plus TaskWindow::kFrame. The global labState is saved before the main window is
// built and restored after the test.
struct Design {
  const char* name;
  // Takes the set as an argument because the table outlives the sets, which die with their tests.
  std::function<TaskWindow*(const TaskWindows&)> window;
  QString caption;
  QSize outerSize;
  QPoint position;
  // In pixels, for the window and also for its close button.
  int fontHeight;
  bool scrolls;  // content larger than the client area
};

// Built on the first call and shared by the tests after it, so the strings are made once.
const std::vector<Design>& Designs() {
  static const std::vector<Design> designs = {
      {"Form6",
       [](const TaskWindows& w) -> TaskWindow* { return w.Form6; },
       QStringLiteral("Синтез сигналов в базисе функций Уолша"),
       {804, 462},
       {278, 193},
       20,
       false},
      {"Form2",
       [](const TaskWindows& w) -> TaskWindow* { return w.Form2; },
       QStringLiteral("Восстановление методом Котельникова"),
       {659, 438},
       {301, 184},
       19,
       false},
      {"Form3",
       [](const TaskWindows& w) -> TaskWindow* { return w.Form3; },
       QStringLiteral("Исследование сигналов с ЧМ и АИМ."),
       {986, 640},
       {215, 127},
       19,
       false},
      {"Form4",
       [](const TaskWindows& w) -> TaskWindow* { return w.Form4; },
       QStringLiteral("Исследование спектров сигналов с АМ"),
       {695, 780},
       {339, 119},
       20,
       true},
      {"Form8",
       [](const TaskWindows& w) -> TaskWindow* { return w.Form8; },
       QStringLiteral("Исследование спектров сигналов"),
       {769, 811},
       {248, 141},
       19,
       false},
      {"Form7",
       [](const TaskWindows& w) -> TaskWindow* { return w.Form7; },
       QStringLiteral("Form7"),
       {870, 640},
       {201, 107},
       11,
       false},
  };
  return designs;
}

TEST(TaskWindows, AreCreatedHiddenAsDesignedAndScrollOnlyWhereTheContentDoesNotFit) {
  const std::unique_ptr<TaskWindows> windows = CreateTaskWindows();
  ASSERT_NE(windows->frmLogo, nullptr);
  EXPECT_FALSE(windows->frmLogo->isVisible());
  for (const Design& d : Designs()) {
    SCOPED_TRACE(d.name);
    TaskWindow* w = d.window(*windows);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), d.caption);
    EXPECT_EQ(w->pos(), d.position);
    EXPECT_EQ(w->size() + TaskWindow::kFrame, d.outerSize);
    EXPECT_EQ(w->font().pixelSize(), d.fontHeight);

    // A scroll bar of a hidden window counts as not visible, so the window has to be on the screen
    // before the bars are asked.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QScrollArea* box = w->ScrollBox();
    EXPECT_EQ(box->verticalScrollBar()->isVisible(), d.scrolls);
    // Form4's widest picture ends 3 px past its client area, so it scrolls both ways.
    EXPECT_EQ(box->horizontalScrollBar()->isVisible(), d.scrolls);
    w->hide();
  }
}

TEST(TaskWindows, TextsAreBlackButTheTwoGreenHeadingsAndEveryWindowHasItsCloseButton) {
  const std::unique_ptr<TaskWindows> windows = CreateTaskWindows();
  QStringList green;
  for (QLabel* label : windows->Form3->findChildren<QLabel*>()) {
    const QColor colour = label->palette().color(QPalette::WindowText);
    if (colour == QColor(0, 128, 0))
      green << label->text();
    else
      EXPECT_EQ(colour, QColor(Qt::black)) << label->text().toStdString();
  }
  // Comparing the lists also fixes the order and the number of the green labels: a third one, or
  // the two swapped, fails.
  EXPECT_EQ(green, QStringList({QStringLiteral("ЧМ"), QStringLiteral("АИМ")}));

  for (const Design& d : Designs()) {
    SCOPED_TRACE(d.name);
    TaskWindow* w = d.window(*windows);
    const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
    // Form7 has neither texts nor a button, so the checks on the button would fail for it.
    if (w == windows->Form7) {
      EXPECT_TRUE(buttons.isEmpty());
      EXPECT_TRUE(w->findChildren<QLabel*>().isEmpty());
      continue;
    }
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first(), w->Button1);
    EXPECT_EQ(w->Button1->text(), QStringLiteral("ЗАКРЫТЬ"));
    EXPECT_EQ(w->Button1->font().pixelSize(), d.fontHeight);
  }
}

// The narrow boxes of Form4 and Form8 must show the rectangular pulse and nothing of the comma.
TEST(TaskPictures, FirstPulseGlyphEndsBeforeTheNarrowBoxesDo) {
  const QImage strip = PulseShapesPicture().ToImage();
  ASSERT_EQ(strip.size(), QSize(137, 25));
  // Counts the pixels of columns fromX … toX - 1 with an alpha above 40; the faint rim of smoothed
  // glyphs is not ink. The four ranges below meet without gaps and cover all 137 columns.
  auto inkIn = [&](int fromX, int toX) {
    int ink = 0;
    for (int x = fromX; x < toX; ++x)
      for (int y = 0; y < strip.height(); ++y) ink += qAlpha(strip.pixel(x, y)) > 40;
    return ink;
  };
  EXPECT_GT(inkIn(0, 39), 40);    // the rectangular pulse
  EXPECT_EQ(inkIn(39, 42), 0);    // nothing reaches into the 41 and 42 px boxes' last columns
  EXPECT_GT(inkIn(42, 49), 4);    // the first comma follows
  EXPECT_GT(inkIn(49, 137), 80);  // the other two glyphs
}

// A window opens where it was designed (or last left) when that lies on the screen; otherwise it
// is moved into the available area and, if still too large, shortened.
TEST(TaskWindows, OpenInsideTheAvailableScreenArea) {
  struct Case {
    const char* what;
    // The wanted outer rectangle, the area it may use, and the expected result, each as x, y,
    // width, height.
    QRect outer, available, fitted;
  };
  const Case cases[] = {
      {"Form6 fits 1366 x 768", {278, 193, 804, 462}, {0, 0, 1366, 768}, {278, 193, 804, 462}},
      {"Form3 ends on the last row", {215, 127, 986, 640}, {0, 0, 1366, 768}, {215, 127, 986, 640}},
      {"Form4 taller than 768", {339, 119, 695, 780}, {0, 0, 1366, 768}, {339, 0, 695, 768}},
      {"Form8 taller than 768", {248, 141, 769, 811}, {0, 0, 1366, 768}, {248, 0, 769, 768}},
      {"Form3 past the right edge of 1024",
       {215, 127, 986, 640},
       {0, 0, 1024, 768},
       {38, 127, 986, 640}},
      {"Form4 below a top panel", {339, 119, 695, 780}, {0, 32, 1366, 736}, {339, 32, 695, 736}},
      {"larger than the screen both ways",
       {100, 100, 900, 700},
       {0, 0, 800, 600},
       {0, 0, 800, 600}},
      {"left of a second screen",
       {339, 119, 695, 780},
       {1366, 0, 1920, 1080},
       {1366, 119, 695, 780}},
  };
  // Moving comes before shortening. Form3 is 986 wide, so on 1024 it moves left to 1024 - 986 = 38
  // and keeps its size. Form4 is 780 high, so on 768 it moves up to 0 and is then cut to 768.
  // Below the panel its top stops at 32 and 736 rows remain. Form3 at 127 ends at 127 + 640 = 767
  // and stays where it is.
  for (const Case& c : cases) EXPECT_EQ(FitInto(c.outer, c.available), c.fitted) << c.what;

  // The real windows on a 1366 x 768 screen: inside it, and "ЗАКРЫТЬ" is reached by scrolling.
  const QRect screen(0, 0, 1366, 768);
  const std::unique_ptr<TaskWindows> windows = CreateTaskWindows();
  // These two are higher than 768 by design, 780 and 811, so they must be shortened here.
  for (TaskWindow* w :
       {static_cast<TaskWindow*>(windows->Form4), static_cast<TaskWindow*>(windows->Form8)}) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    // The area is passed in, so the result does not depend on the screen the tests run on.
    w->ShowWithin(screen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(screen.contains(QRect(w->pos(), w->size() + TaskWindow::kFrame)));
    QScrollBar* bar = w->ScrollBox()->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    bar->setValue(bar->maximum());
    const QWidget* viewport = w->ScrollBox()->viewport();
    // The button moves with the scrolled content, so its corner is mapped to the viewport. The
    // whole button has to be inside, not just its top edge.
    const QRect button(w->Button1->mapTo(viewport, QPoint(0, 0)), w->Button1->size());
    EXPECT_TRUE(viewport->rect().contains(button)) << button.y() << " " << viewport->height();
    w->hide();
  }
}

// A main window with its own set of task windows and a fake that answers the questions.
class TaskButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.defaultAnswer = true;  // leaving a work asks first
    window.SetTaskWindows(windows.get());
    window.resize(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void TearDown() override { labState = saved; }

  // Lists the windows in the order of works 1 to 5, with Form7 last. The test that opens them work
  // by work compares whole lists and relies on this order.
  QList<QWidget*> ShownTaskWindows() const {
    QList<QWidget*> shown;
    for (QWidget* w :
         {static_cast<QWidget*>(windows->Form6), static_cast<QWidget*>(windows->Form2),
          static_cast<QWidget*>(windows->Form3), static_cast<QWidget*>(windows->Form4),
          static_cast<QWidget*>(windows->Form8), static_cast<QWidget*>(windows->Form7)})
      if (w->isVisible()) shown << w;
    return shown;
  }

  // Members are built in this order and destroyed in reverse. The state is copied before the main
  // window can change it, and the main window goes before the task windows it was given a plain
  // pointer to.
  LabState saved = labState;
  FakeUi ui;
  std::unique_ptr<TaskWindows> windows = CreateTaskWindows();
  TfrmMain window{TfrmMain::Options{.showSplash = false}};
};

TEST_F(TaskButtonTest, EachWorkShowsItsOwnWindowOnceAndOthersStayOpen) {
  struct Case {
    const char* work;
    void (TfrmMain::*enter)();
    QWidget* expected;
  };
  const Case cases[] = {
      {"work 1", &TfrmMain::pm_Lab1Click, windows->Form6},
      {"work 2", &TfrmMain::pm_Lab2Click, windows->Form2},
      {"work 3", &TfrmMain::pm_Lab3Click, windows->Form3},
      {"work 4", &TfrmMain::pm_Lab3_1Click, windows->Form4},
      {"work 5", &TfrmMain::Lab4Click, windows->Form8},
  };
  const int topLevels = QApplication::topLevelWidgets().size();
  QList<QWidget*> open;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.work);
    (window.*c.enter)();
    ASSERT_TRUE(window.ToolButton2->isEnabled());
    window.ToolButton2->click();
    // The second click must neither hide the window again nor open another.
    window.ToolButton2->click();
    QCoreApplication::processEvents();
    // Grows in step with the works, in the order ShownTaskWindows uses: after work 2 it holds
    // Form6 and Form2.
    open << c.expected;
    EXPECT_EQ(ShownTaskWindows(), open);  // the earlier works' windows stay open
    // The next work is entered from the start view, so this one is left first.
    window.tBtn_BackClick();
  }
  EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);  // shown again, never created
}

// "Да" to the exit question ends the program, also while every task window is open: from the
// menu, the toolbar and Ctrl+Q alike.
TEST_F(TaskButtonTest, ExitEndsTheProgramWhileTaskWindowsAreOpen) {
  struct Case {
    const char* how;
    std::function<void()> exit;
  };
  const Case cases[] = {
      {"menu", [this] { window.mm_Exit->trigger(); }},
      {"toolbar", [this] { window.tBtn_Exit->click(); }},
      {"Ctrl+Q", [this] { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The exit of the previous round has hidden the main window.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (void (TfrmMain::*enter)() :
         {&TfrmMain::pm_Lab1Click, &TfrmMain::pm_Lab2Click, &TfrmMain::pm_Lab3Click,
          &TfrmMain::pm_Lab3_1Click, &TfrmMain::Lab4Click}) {
      (window.*enter)();
      window.ToolButton2->click();
      window.tBtn_BackClick();
    }
    // The five works have opened five windows; this adds the sixth, Form7.
    window.ToolButton6Click();
    ASSERT_EQ(ShownTaskWindows().size(), 6);
    window.activateWindow();

    // Going back from the works has asked questions too. They are dropped so that the exit
    // question is the one counted below.
    ui.questions.clear();
    ui.answers = {true};
    // The exit must come from inside the event loop, as quitting before exec() has started has no
    // effect. A timer of 0 ms fires as soon as the loop runs.
    QTimer::singleShot(0, &window, c.exit);
    // Should the program keep running, this ends the loop with another code.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(5000);
    // A normal quit returns 0; the guard's 99 after five seconds fails here instead of hanging the
    // run.
    EXPECT_EQ(QApplication::exec(), 0);
    stuck.stop();
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text, QStringLiteral("Вы действительно хотите выйти из программы?"));
    EXPECT_FALSE(window.isVisible());
  }
}

TEST_F(TaskButtonTest, OpensInsideTheScreen) {
  window.pm_Lab3_1Click();
  window.ToolButton2->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(windows->Form4));
  // Uses the real screen, unlike the fixed areas above. Form4 is the 780 high one, so on a low
  // screen it has to be moved and cut.
  const QRect outer(windows->Form4->pos(), windows->Form4->size() + TaskWindow::kFrame);
  EXPECT_TRUE(window.screen()->availableGeometry().contains(outer))
      << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
}

TEST_F(TaskButtonTest, SecondPressBringsTheOpenWindowToTheFront) {
  window.pm_Lab2Click();
  window.ToolButton2->click();
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows->Form2));

  // Another window takes the focus, so that the next click has something to bring Form2 in front
  // of.
  windows->Form6->show();
  windows->Form6->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows->Form6));

  window.ToolButton2->click();
  EXPECT_TRUE(QTest::qWaitForWindowActive(windows->Form2));
  EXPECT_EQ(QApplication::activeWindow(), windows->Form2);
}

TEST_F(TaskButtonTest, CloseHidesAndTheNextShowingRestoresPlaceAndSize) {
  window.Lab4Click();
  window.ToolButton2->click();
  TaskWindow* task = windows->Form8;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(task));
  // Both differ from the design, which is at 248, 141, so falling back to it on the next showing
  // would be noticed.
  task->move(150, 90);
  task->resize(600, 500);
  // Lets the move and the resize be handled before the window is hidden.
  QCoreApplication::processEvents();

  QTest::mouseClick(task->Button1, Qt::LeftButton);
  EXPECT_FALSE(task->isVisible());
  EXPECT_TRUE(ShownTaskWindows().isEmpty());

  window.ToolButton2->click();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(task));
  EXPECT_EQ(task->pos(), QPoint(150, 90));
  // This is the size without the frame, the same measure that resize() took.
  EXPECT_EQ(task->size(), QSize(600, 500));

  // The title bar's close button does the same as "ЗАКРЫТЬ".
  EXPECT_TRUE(task->close());
  EXPECT_FALSE(task->isVisible());
  window.ToolButton2->click();
  EXPECT_TRUE(task->isVisible());
  EXPECT_EQ(task->pos(), QPoint(150, 90));
}

}  // namespace
