// The assignment as steps: every step sets the task window's numbers through the panel's own
// commits; recording keeps the state, the step's values and the picture, and replaces an
// earlier record; work 2's error figure against the sampling interval is drawn from what was
// recorded; the pane "Ход работы" through the window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "app/MainWindow.h"
#include "app/PracticeWiring.h"
#include "app/TaskWindows.h"
#include "explore/Readout.h"
#include "export/LabExport.h"
#include "panel/ParameterPanel.h"
#include "plot/PainterCanvas.h"
#include "practice/DerivedGraphView.h"
#include "practice/PracticePane.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"
#include "works/Registry.h"
#include "works/StepState.h"

namespace {

using S = LabState;

class PracticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    window = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    window->resize(1366, 768);
    window->show();
  }
  void TearDown() override {
    window.reset();
    labState = saved_;
  }
  PracticePane& Pane() { return *window->Practice; }
  QToolButton* Button() {
    return window->ToolBar1->findChild<QToolButton*>(QStringLiteral("tBtn_Practice"));
  }
  void Enter(int work) {
    window->EnterWork(work);
    if (Pane().isHidden()) Button()->click();
    ASSERT_TRUE(Pane().isVisible());
  }
  // Chooses the step by a click on its line of the list, as a person would.
  void Click(int step) {
    QListWidget* list = Pane().Steps;
    list->scrollToItem(list->item(step));
    const QRect r = list->visualItemRect(list->item(step));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(Pane().ChosenStep(), step);
  }
  void ChooseAndRecord(int step) {
    Click(step);
    Pane().RecordButton->click();
  }

  FakeUi ui;
  std::unique_ptr<TfrmMain> window;

 private:
  LabState saved_;
};

struct Real {
  float S::*member;
  float value;
};
struct Whole {
  int32_t S::*member;
  int value;
};
struct StepCase {
  int work, step;
  std::vector<Real> reals;
  std::vector<Whole> wholes;
};

// The numbers each step stands for, as its task window writes them, in the state's own terms.
std::vector<StepCase> TaskWindowNumbers() {
  std::vector<StepCase> cases = {
      // Work 1: the pulse at Ти = 2, 3, 4 ms, the sawtooth, the sine at 0, 45, 90 degrees.
      {1, 0, {{&S::pulseWidthTi, 2}}, {{&S::signalCode, 11}}},
      {1, 1, {{&S::pulseWidthTi, 3}}, {{&S::signalCode, 11}}},
      {1, 2, {{&S::pulseWidthTi, 4}}, {{&S::signalCode, 11}}},
      {1, 3, {}, {{&S::signalCode, 13}}},
      {1, 4, {{&S::startPhase, 0}}, {{&S::signalCode, 12}}},
      {1, 5, {{&S::startPhase, 45}}, {{&S::signalCode, 12}}},
      {1, 6, {{&S::startPhase, 90}}, {{&S::signalCode, 12}}},
  };
  // Work 2: N = 2, 4, 8, 16 at Fпп = 8 and 16, rectangular pulses, then the other three kinds.
  int step = 0;
  for (int kind : {21, 22, 23, 24})
    for (int fpp : {8, 16})
      for (int n : {2, 4, 8, 16})
        cases.push_back(
            {2, step++, {}, {{&S::signalCode, kind}, {&S::bandFpp, fpp}, {&S::sampleCountN, n}}});
  // Work 3: frequency modulation of a radio signal with a sine; fн, fд, fc.
  const auto fm = [](int step, float fn, float fd, float fc, int form) {
    return StepCase{3,
                    step,
                    {{&S::hfFrequency, fn}, {&S::freqDeviation, fd}, {&S::lfFrequency, fc}},
                    {{&S::signalType, 0}, {&S::modulation, 3}, {&S::waveShape, form}}};
  };
  cases.push_back(fm(0, 50, 1, 10, 0));
  cases.push_back(fm(1, 50, 1, 5, 0));
  cases.push_back(fm(2, 50, 1, 1, 0));
  cases.push_back(fm(3, 50, 10, 1, 0));
  cases.push_back(fm(4, 30, 1, 0.5f, 0));
  cases.push_back(fm(5, 30, 10, 0.5f, 0));
  // fн=100, fд=50, fc=4, Tи=0.3, А=1.0 with sin, the rectangle, the sawtooth, the triangle.
  for (const auto& [s, form] : {std::pair{6, 0}, {7, 1}, {8, 3}, {9, 2}}) {
    StepCase c = fm(s, 100, 50, 4, form);
    c.reals.push_back({&S::lfDuration, 0.3f});
    c.reals.push_back({&S::hfAmplitude, 1});
    cases.push_back(c);
  }
  // Pulse-amplitude modulation: envelope sin of 1 V and 3 kHz, then the sawtooth A=2; F=3;
  // Ти=3; offset 2 V.
  cases.push_back({3,
                   10,
                   {{&S::lfAmplitude, 1}, {&S::lfFrequency, 3}, {&S::hfOffset, 2}},
                   {{&S::modulation, 1}, {&S::waveShape, 0}}});
  cases.push_back(
      {3,
       11,
       {{&S::lfAmplitude, 2}, {&S::lfFrequency, 3}, {&S::lfDuration, 3}, {&S::hfOffset, 2}},
       {{&S::modulation, 1}, {&S::waveShape, 3}}});
  // Work 4: НЧ А=2; F=2; Ти=0.1, ВЧ А=4; fм=50, amplitude modulation of a radio signal; then
  // the rectangle for M = 50 % and 100 %.
  cases.push_back({4,
                   0,
                   {{&S::lfAmplitude, 2},
                    {&S::lfFrequency, 2},
                    {&S::lfDuration, 0.1f},
                    {&S::hfAmplitude, 4},
                    {&S::hfFrequency, 50}},
                   {{&S::signalType, 0}, {&S::modulation, 1}, {&S::waveShape, 0}}});
  cases.push_back({4, 2, {}, {{&S::modulation, 1}, {&S::waveShape, 1}}});
  cases.push_back({4, 3, {}, {{&S::modulation, 1}, {&S::waveShape, 1}}});
  // Work 5: rectangular pulses of А=2 on an offset of 2 V lasting a tenth of the period, then a
  // fifth and two fifths; the three shapes at a tenth.
  const auto rect = [](int step, float q) {
    return StepCase{5, step, {{&S::E42, 2}, {&S::Q42, q}, {&S::U042, 2}}, {{&S::signalCode, 42}}};
  };
  for (const auto& [s, q] :
       {std::pair{0, 10.f}, {1, 5.f}, {2, 2.5f}, {3, 5.f}, {4, 2.5f}, {5, 10.f}})
    cases.push_back(rect(s, q));
  cases.push_back({5, 6, {{&S::E43, 2}, {&S::ti43, 0.1f}, {&S::U043, 2}}, {{&S::signalCode, 43}}});
  cases.push_back({5, 7, {{&S::E44, 2}, {&S::ti44, 0.1f}, {&S::U044, 2}}, {{&S::signalCode, 44}}});
  return cases;
}

}  // namespace

// Every step with parameters, chosen in the pane, leaves the state at the task window's numbers
// with one redraw and no value kept at a limit; every step of the assignment is in the table.
TEST_F(PracticeTest, EveryStepSetsTheTaskWindowsNumbers) {
  const std::vector<StepCase> cases = TaskWindowNumbers();
  for (const WorkRow& row : Works()) {
    ASSERT_TRUE(row.assignment) << row.number;
    for (size_t i = 0; i < row.assignment().steps.size(); ++i)
      if (!row.assignment().steps[i].settings.empty()) {
        EXPECT_TRUE(std::any_of(
            cases.begin(), cases.end(),
            [&](const StepCase& c) { return c.work == row.number && c.step == int(i); }))
            << "work " << row.number << " step " << i + 1 << " has no row in the table";
      }
  }
  int entered = 0;
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "work " << c.work << " step " << c.step + 1);
    if (c.work != entered) Enter(entered = c.work);
    // Something else first, so that the step has to set it.
    labState.hfFrequency = labState.lfFrequency = labState.freqDeviation = 7;
    const int redraws = window->RedrawCount();
    Click(c.step);
    EXPECT_EQ(window->RedrawCount(), redraws + 1);
    EXPECT_EQ(labState.labNumber, c.work);
    for (const Real& r : c.reals) EXPECT_EQ(labState.*(r.member), r.value);
    for (const Whole& w : c.wholes) EXPECT_EQ(labState.*(w.member), w.value);
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Pane().Note->text().contains(QStringLiteral("вне пределов")))
        << Pane().Note->text().toStdString();
    // Without the window, the same settings give the same numbers.
    QString error;
    const std::optional<LabState> pure =
        StateOfSettings(*FindWork(c.work), FindWork(c.work)->assignment().steps[c.step].settings,
                        LabState{}, &error);
    ASSERT_TRUE(pure) << error.toStdString();
    for (const Real& r : c.reals) EXPECT_EQ((*pure).*(r.member), r.value);
    for (const Whole& w : c.wholes) EXPECT_EQ((*pure).*(w.member), w.value);
  }
  // m = fд / fc of work 3's sets, as the captions give it: 0,2 1 10 2 20.
  Enter(3);
  for (const auto& [step, m] : {std::pair{1, 0.2f}, {2, 1.f}, {3, 10.f}, {4, 2.f}, {5, 20.f}}) {
    Click(step);
    EXPECT_FLOAT_EQ(labState.freqDeviation / labState.lfFrequency, m) << step;
  }
}

// A caption is the task window's own text: each of its lines stands in the window as written.
TEST_F(PracticeTest, CaptionsAreTheTaskWindowsLabels) {
  for (const WorkRow& row : Works()) {
    const QString window = TaskWindowLines(row.taskWindow).join(QLatin1Char(' '));
    for (const AssignmentStep& step : row.assignment().steps)
      for (const char* line : step.caption)
        EXPECT_TRUE(window.contains(QString::fromUtf8(line).simplified()))
            << "work " << row.number << ": " << line;
  }
}

// Recording keeps the parameters, the step's values as the model computed them and the
// picture; the step shows a tick; recording again replaces the record.
TEST_F(PracticeTest, RecordingKeepsTheStateAndRecordingAgainReplacesIt) {
  Enter(2);
  EXPECT_FALSE(Pane().RecordButton->isEnabled()) << "nothing chosen yet";
  ChooseAndRecord(1);  // N = 4 at Fпп = 8
  const RecordedStep* first = Pane().WorkJournal().Find(2, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first->Parameter(QStringLiteral("txt_N")), QStringLiteral("4"));
  EXPECT_EQ(*first->Parameter(QStringLiteral("cb_Type2")), QStringLiteral("0"));
  const WorkResults now = window->Readout().Data().model->Results();
  ASSERT_NE(first->Value(QStringLiteral("error_percent")), nullptr);
  EXPECT_EQ(first->Value(QStringLiteral("error_percent"))->value, now.values[0].value);
  ASSERT_NE(first->Table(QStringLiteral("samples")), nullptr);
  EXPECT_EQ(first->Table(QStringLiteral("samples"))->rows.size(), 4u);
  // The picture is the export's: the graph area only, without the pane or the panel.
  const ExportView view{window->width(), window->height(), window->devicePixelRatioF(),
                        window->font()};
  EXPECT_EQ(first->graph, RenderPicture(view));
  EXPECT_EQ(first->graph.width(), int(GraphArea(view).width() * window->devicePixelRatioF()));
  EXPECT_TRUE(Pane().Steps->item(1)->text().startsWith(QStringLiteral("✓ 2.")));
  EXPECT_FALSE(Pane().Steps->item(0)->text().startsWith(QStringLiteral("✓")));

  // The student changes N after choosing the step and records it again: the new state.
  NumericEdit* n = window->Panel->Field("txt_N");
  n->setText(QStringLiteral("5"));
  window->Panel->FieldExit("txt_N");
  Pane().RecordButton->click();
  ASSERT_EQ(Pane().WorkJournal().StepsOf(2).size(), 1u);
  const RecordedStep* again = Pane().WorkJournal().Find(2, 1);
  EXPECT_EQ(*again->Parameter(QStringLiteral("txt_N")), QStringLiteral("5"));
  EXPECT_EQ(again->Table(QStringLiteral("samples"))->rows.size(), 5u);
}

// Each work keeps its journal while another is open; the pane lists the open work's steps.
TEST_F(PracticeTest, EachWorkKeepsItsJournal) {
  Enter(2);
  ChooseAndRecord(0);
  window->LeaveLab();
  EXPECT_TRUE(Pane().isHidden());
  EXPECT_FALSE(Button()->isEnabled());
  Enter(1);
  EXPECT_EQ(Pane().Steps->count(), 7);
  ChooseAndRecord(3);  // the sawtooth
  const RecordedStep* saw = Pane().WorkJournal().Find(1, 3);
  ASSERT_NE(saw, nullptr);
  ASSERT_NE(saw->Table(QStringLiteral("walsh")), nullptr);
  EXPECT_EQ(saw->Table(QStringLiteral("walsh"))->rows.size(), 17u);
  window->LeaveLab();
  Enter(2);
  EXPECT_EQ(Pane().Steps->count(), 32);
  EXPECT_TRUE(Pane().Steps->item(0)->text().startsWith(QStringLiteral("✓ 1.")));
  EXPECT_NE(Pane().WorkJournal().Find(2, 0), nullptr);
  EXPECT_NE(Pane().WorkJournal().Find(1, 3), nullptr);
}

// The error figure against the sampling interval: one line per band, a point per recorded N at
// Тд = 1/(N-1) ms with the error figure recorded for it; drawn at those points.
TEST_F(PracticeTest, TheDerivedGraphShowsTheRecordedErrorFigures) {
  Enter(2);
  EXPECT_TRUE(Pane().Derived->isVisible());
  for (int step : {0, 1, 2, 3, 4, 5, 6, 7}) ChooseAndRecord(step);
  const std::vector<DerivedSeries> lines = Pane().DerivedLines();
  ASSERT_EQ(lines.size(), 2u);
  for (size_t band = 0; band < 2; ++band) {
    EXPECT_EQ(lines[band].key[1].second, band == 0 ? QStringLiteral("8") : QStringLiteral("16"));
    ASSERT_EQ(lines[band].points.size(), 4u);
    // In the order of x: N = 16, 8, 4, 2.
    const int ns[] = {16, 8, 4, 2};
    for (int k = 0; k < 4; ++k) {
      const int step = int(band) * 4 + (3 - k);
      const RecordedStep* rec = Pane().WorkJournal().Find(2, step);
      EXPECT_NEAR(lines[band].points[k].first, 1.0 / (ns[k] - 1), 1e-6) << ns[k];
      EXPECT_EQ(lines[band].points[k].second, rec->Value(QStringLiteral("error_percent"))->value);
    }
  }

  // Drawn: a mark of the line's colour at each point (where a later line's mark does not cover
  // it).
  const DerivedGraph& graph = FindWork(2)->assignment().derived;
  QImage image(300, 260, QImage::Format_RGB32);
  DerivedPixels at;
  const float scaleX = labState.scaleX;
  {
    PainterCanvas canvas(image, 300, 260, window->font());
    at = DrawDerivedGraph(canvas, graph, lines, {QStringLiteral("a"), QStringLiteral("b")},
                          QString(), 300, 260);
  }
  EXPECT_EQ(labState.scaleX, scaleX) << "the window's scales stay";
  ASSERT_EQ(at.points.size(), 2u);
  const auto covered = [&at](size_t line, int x, int y) {
    for (size_t later = line + 1; later < at.points.size(); ++later)
      for (const auto& [lx, ly] : at.points[later])
        if (std::abs(lx - x) <= 2 && std::abs(ly - y) <= 2) return true;
    return false;
  };
  int checked = 0;
  for (size_t i = 0; i < 2; ++i)
    for (const auto& [x, y] : at.points[i]) {
      if (covered(i, x, y)) continue;
      ++checked;
      EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, DerivedLineColor(int(i)))
          << i << " at " << x << "," << y;
    }
  EXPECT_GE(checked, 6);
  EXPECT_FALSE(Pane().DerivedPicture().isNull());
}

// F6 shows and hides the pane; the graphs give it room, and the pane stays clear of the panel.
// Ctrl+R records the chosen step.
TEST_F(PracticeTest, TheKeyShowsThePaneBesideThePanel) {
  window->EnterWork(3);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const int plotWidth = labState.plotWidth;
  QTest::keyClick(window.get(), Qt::Key_F6);
  ASSERT_TRUE(Pane().isVisible());
  EXPECT_TRUE(Button()->isChecked());
  EXPECT_EQ(labState.plotWidth, plotWidth - PracticePane::kWidth - 5);
  window->TogglePanel();
  ASSERT_TRUE(window->Panel->isVisible());
  EXPECT_FALSE(Pane().geometry().intersects(window->Panel->geometry()));
  EXPECT_LE(10 + labState.plotWidth, Pane().x());
  Click(2);
  QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_NE(Pane().WorkJournal().Find(3, 2), nullptr);
  QTest::keyClick(window.get(), Qt::Key_F6);
  EXPECT_TRUE(Pane().isHidden());
}

// A setting the work does not have is refused by name, and nothing comes back.
TEST(StepStateTest, RefusesWhatTheWorkDoesNotHave) {
  const WorkRow& row = *FindWork(5);
  for (const StepSetting& bad : {StepSetting{"txt_w2", "50"}, StepSetting{"cb_Type4", "99"},
                                 StepSetting{"cb_Type4", "x"}, StepSetting{"nothing", "1"}}) {
    QString error;
    EXPECT_FALSE(StateOfSettings(row, {bad}, LabState{}, &error));
    EXPECT_TRUE(error.startsWith(QString::fromStdString(bad.name) + QLatin1Char('=')))
        << error.toStdString();
  }
}
