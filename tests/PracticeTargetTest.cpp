// Targets to reach: every target of the assignments is reached by its own parameters and by no
// other; the difference of lines and of signals; the pane's ghost, match figure and "выполнено"
// as the student types the values; recording a target step; the training's seeded targets.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/MainWindow.h"
#include "cli/CommandLine.h"
#include "panel/NumericEdit.h"
#include "panel/ParameterPanel.h"
#include "practice/PracticePane.h"
#include "practice/TargetGhost.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"
#include "works/Registry.h"
#include "works/TargetMatch.h"
#include "works/Variant.h"

namespace {

// A fixed measure of texts, so that the models' pixel columns do not follow the machine's fonts.
int SixPerCharacter(const QString& text) { return 6 * int(text.size()); }

CellLayout CellsOf(const WorkRow& row) {
  LabState state = TargetBaseState();
  row.enter(state, row.number, 0);
  return LayOutCells(1366, 768, 0, state.gridCols, state.gridRows);
}

struct Computed {
  int work, step;
  StepTarget target;
  WorkResults results;
};

std::vector<Computed> EveryTarget() {
  std::vector<Computed> all;
  for (const WorkRow& row : Works()) {
    if (!row.assignment) continue;
    const std::vector<AssignmentStep>& steps = row.assignment().steps;
    for (size_t i = 0; i < steps.size(); ++i) {
      if (!steps[i].target) continue;
      QString error;
      const std::unique_ptr<WorkData> model =
          ComputeTarget(row, *steps[i].target, CellsOf(row), SixPerCharacter, &error);
      EXPECT_TRUE(model) << "work " << row.number << " step " << i + 1 << ": "
                         << error.toStdString();
      if (model) all.push_back({row.number, int(i), *steps[i].target, model->Results()});
    }
  }
  return all;
}

DataSeries Series(std::vector<std::pair<float, float>> points) {
  DataSeries s;
  for (const auto& [x, y] : points) s.Add(x, y);
  return s;
}

}  // namespace

// Each target's own parameters reach it (0 %), computed anew; every other target of the same
// work stays outside the tolerance. Works 4 and 5 have the targets of their task windows.
TEST(TargetMatchTest, EveryTargetIsReachedByItsOwnParametersAndNoOther) {
  const std::vector<Computed> all = EveryTarget();
  int work4 = 0, work5 = 0;
  for (const Computed& c : all) {
    work4 += c.work == 4;
    work5 += c.work == 5;
    SCOPED_TRACE(testing::Message() << "work " << c.work << " step " << c.step + 1);
    const WorkRow& row = *FindWork(c.work);
    const std::unique_ptr<WorkData> again =
        ComputeTarget(row, c.target, CellsOf(row), SixPerCharacter);
    const TargetMatch own = MatchTarget(again->Results(), c.results, c.target);
    EXPECT_EQ(own.percent, 0);
    EXPECT_TRUE(own.complete);
    EXPECT_TRUE(own.reached);
    for (const Computed& other : all)
      if (other.work == c.work && other.step != c.step) {
        const TargetMatch m = MatchTarget(other.results, c.results, c.target);
        EXPECT_FALSE(m.reached) << "step " << other.step + 1 << " reaches it: " << m.percent;
        EXPECT_GT(m.percent, 10) << "step " << other.step + 1;
      }
  }
  EXPECT_EQ(work4, 3);  // the three-line spectrum, the radio pulse, the signal from its spectrum
  EXPECT_EQ(work5, 5);  // one lobe over the axis, the four small spectra
}

// Every variant's targets are reachable: their parameters are taken by the fields, the target
// has lines to match, its own parameters reach it, and no other target of the variant does (so a
// student cannot meet two targets with one picture).
TEST(TargetMatchTest, EveryVariantsTargetsAreReachableAndDistinct) {
  for (const WorkRow& row : Works()) {
    if (!row.assignment) continue;
    const CellLayout cells = CellsOf(row);
    for (int variant = kFirstVariant; variant <= kLastVariant; ++variant) {
      const Assignment a = AssignmentOfVariant(row, variant);
      std::vector<std::pair<size_t, WorkResults>> targets;
      for (size_t i = 0; i < a.steps.size(); ++i) {
        if (!a.steps[i].target) continue;
        SCOPED_TRACE(testing::Message()
                     << "work " << row.number << " variant " << variant << " step " << i + 1);
        QString error;
        const std::unique_ptr<WorkData> model =
            ComputeTarget(row, *a.steps[i].target, cells, SixPerCharacter, &error);
        ASSERT_TRUE(model) << error.toStdString();
        const WorkResults results = model->Results();
        const TargetMatch own = MatchTarget(results, results, *a.steps[i].target);
        EXPECT_TRUE(own.reached);
        EXPECT_EQ(own.percent, 0);
        const auto lines = std::find_if(results.series.begin(), results.series.end(),
                                        [&](const WorkResults::Series& s) {
                                          return s.name.toStdString() == a.steps[i].target->lines;
                                        });
        ASSERT_NE(lines, results.series.end());
        EXPECT_FALSE(lines->data.x.empty());
        targets.emplace_back(i, results);
      }
      for (const auto& [i, want] : targets)
        for (const auto& [j, have] : targets) {
          if (i == j) continue;
          EXPECT_FALSE(MatchTarget(have, want, *a.steps[i].target).reached)
              << "work " << row.number << " variant " << variant << ": step " << j + 1
              << " reaches step " << i + 1;
        }
    }
  }
}

// The signal from a given spectrum: the same pulses half a period later have nearly the same
// lines (the model's sampling of the pulses' edges moves them a little) but another signal, so
// the target is not reached.
TEST(TargetMatchTest, ASignalTargetComparesTheSignalToo) {
  const WorkRow& row = *FindWork(4);
  const StepTarget& lobed = *row.assignment().steps[5].target;
  ASSERT_EQ(lobed.signal, "signal");
  const std::unique_ptr<WorkData> goal = ComputeTarget(row, lobed, CellsOf(row), SixPerCharacter);
  StepTarget shifted = lobed;
  shifted.settings.push_back({"txt_f1", "180"});
  const std::unique_ptr<WorkData> mine = ComputeTarget(row, shifted, CellsOf(row), SixPerCharacter);
  const TargetMatch m = MatchTarget(mine->Results(), goal->Results(), lobed);
  EXPECT_FALSE(m.reached);
  EXPECT_GT(m.percent, 50);
  StepTarget linesOnly = lobed;
  linesOnly.signal.clear();
  EXPECT_LT(MatchTarget(mine->Results(), goal->Results(), linesOnly).percent, 10);
}

// Work 5 builds its spectrum step by step: lines not built yet do not count as found.
TEST(TargetMatchTest, AStepShortOfTheTargetsIsIncomplete) {
  const WorkRow& row = *FindWork(5);
  const StepTarget& lobe = *row.assignment().steps[8].target;
  ASSERT_EQ(lobe.step, 15);
  StepTarget early = lobe;
  early.step = 3;
  const std::unique_ptr<WorkData> goal = ComputeTarget(row, lobe, CellsOf(row), SixPerCharacter);
  const std::unique_ptr<WorkData> mine = ComputeTarget(row, early, CellsOf(row), SixPerCharacter);
  const TargetMatch m = MatchTarget(mine->Results(), goal->Results(), lobe);
  EXPECT_FALSE(m.complete);
  EXPECT_FALSE(m.reached);
}

TEST(TargetMatchTest, DifferencesOfLinesAndSignals) {
  const DataSeries goal = Series({{0, 0.5f}, {1, 1}, {2, 0.5f}, {3, 0}});
  const struct {
    const char* name;
    DataSeries mine;
    double percent;
  } lines[] = {
      {"the same", goal, 0},
      {"one line 0.2 low", Series({{0, 0.5f}, {1, 0.8f}, {2, 0.5f}, {3, 0}}), 10},
      {"a line where the target has none", Series({{0, 0.5f}, {1, 1}, {2, 0.5f}, {3, 0.4f}}), 20},
      {"the lines half a spacing off", Series({{0.5f, 0.5f}, {1.5f, 1}, {2.5f, 0.5f}}), 200},
      {"close enough to pair", Series({{0.1f, 0.5f}, {1.1f, 1}, {2.1f, 0.5f}}), 0},
      {"lines beyond the target's axis", Series({{0, 0.5f}, {1, 1}, {2, 0.5f}, {9, 5}}), 0},
      {"nothing", DataSeries{}, 100},
  };
  for (const auto& c : lines) EXPECT_NEAR(LinesDifference(c.mine, goal), c.percent, 1e-5) << c.name;
  EXPECT_EQ(LinesDifference(DataSeries{}, Series({{0, 0}})), 0) << "an empty target is met";

  const DataSeries wave = Series({{0, 0}, {1, 1}, {2, 0}, {3, -1}});
  EXPECT_EQ(SignalDifference(wave, wave), 0);
  EXPECT_NEAR(SignalDifference(Series({{0, 0}, {1, 1.1f}, {2, 0}, {3, -1.1f}}), wave), 10, 1e-4);
  // Interpolated between the student's samples: a line through the same points.
  EXPECT_NEAR(SignalDifference(Series({{0, 0}, {4, 4}}), Series({{1, 1}, {2.5f, 2.5f}})), 0, 1e-5);
}

// The same seed draws the same target; the target is one of the work's kinds with its fields on
// their grids within their limits, and reached by its own parameters.
TEST(TargetMatchTest, TrainingTargetsFollowTheSeed) {
  const WorkRow& row = *FindWork(4);
  TargetDice a(7), b(7), c(8);
  for (int i = 0; i < 20; ++i) {
    const std::optional<StepTarget> one = RandomTarget(row, a);
    const std::optional<StepTarget> two = RandomTarget(row, b);
    ASSERT_TRUE(one && two);
    ASSERT_EQ(one->settings.size(), two->settings.size());
    for (size_t k = 0; k < one->settings.size(); ++k)
      EXPECT_EQ(one->settings[k].text, two->settings[k].text);
    QString error;
    const std::optional<LabState> state = TargetState(row, *one, &error);
    ASSERT_TRUE(state) << error.toStdString();
    EXPECT_GE(state->hfFrequency, 20);
    EXPECT_LE(state->hfFrequency, 300);
  }
  EXPECT_NE(a.Next(), c.Next());
  TargetDice none(1);
  EXPECT_FALSE(RandomTarget(*FindWork(1), none)) << "work 1 has no targets to vary";
}

namespace {

class PracticeTargetTest : public ::testing::Test {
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
  void Enter(int work) {
    window->EnterWork(work);
    if (Pane().isHidden())
      window->ToolBar1->findChild<QToolButton*>(QStringLiteral("tBtn_Practice"))->click();
    ASSERT_TRUE(Pane().isVisible());
  }
  void Click(int step) {
    QListWidget* list = Pane().Steps;
    list->scrollToItem(list->item(step));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(step)).center());
    ASSERT_EQ(Pane().ChosenStep(), step);
  }
  void Type(const char* field, const char* text) {
    window->Panel->Field(field)->setText(QString::fromUtf8(text));
    window->Panel->FieldExit(field);
  }

  FakeUi ui;
  std::unique_ptr<TfrmMain> window;

 private:
  LabState saved_;
};

}  // namespace

// Choosing the three-line spectrum sets nothing and draws the ghost over the spectrum cell; the
// figure follows every redraw; typing the picture's values turns the step "выполнено", and
// recording keeps what was found with the match.
TEST_F(PracticeTargetTest, TypingTheTargetsValuesReachesItAndRecordingKeepsThem) {
  Enter(4);
  const float carrier = labState.hfFrequency;
  const int redraws = window->RedrawCount();
  Click(1);
  EXPECT_EQ(window->RedrawCount(), redraws + 1);
  EXPECT_EQ(labState.hfFrequency, carrier) << "a target's parameters are the student's to find";
  EXPECT_TRUE(Pane().Steps->item(1)->text().contains(QStringLiteral("Цель")));
  EXPECT_FALSE(Pane().Steps->item(1)->text().contains(QStringLiteral("50")))
      << "the list does not give the answer away";

  // The ghost: three lines in the spectrum cell (the lower one), drawn on the window's picture.
  const GhostPixels& ghost = Pane().Targets().Ghost();
  ASSERT_FALSE(ghost.lineTops.empty());
  const QImage& picture = window->Surface();
  const qreal ratio = picture.devicePixelRatio();
  for (const QPoint& top : ghost.lineTops) {
    EXPECT_GT(top.y(), labState.cellHeight + 53) << "in the spectrum cell";
    EXPECT_EQ(picture.pixel(QPoint(top.x(), top.y()) * ratio) & 0xFFFFFF, kGhostColor);
  }
  EXPECT_TRUE(Pane().Targets().Match->isVisible());
  EXPECT_FALSE(Pane().Targets().Match->text().contains(QStringLiteral("выполнено")));

  Type("txt_A1", "2");
  Type("txt_w1", "2");
  EXPECT_FALSE(Pane().Targets().LastMatch()->reached);
  const double halfway = Pane().Targets().LastMatch()->percent;
  Type("txt_w2", "50");
  EXPECT_LT(Pane().Targets().LastMatch()->percent, halfway) << "the figure follows the redraws";
  EXPECT_FALSE(Pane().Targets().LastMatch()->reached);
  Type("txt_A2", "4");
  ASSERT_TRUE(Pane().Targets().LastMatch()->reached) << Pane().Targets().LastMatch()->percent;
  EXPECT_TRUE(Pane().Targets().Match->text().contains(QStringLiteral("выполнено")));
  EXPECT_TRUE(Pane().Steps->item(1)->text().contains(QStringLiteral("выполнено")));

  Pane().RecordButton->click();
  const RecordedStep* entry = Pane().WorkJournal().Find(4, 1);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->targetReached);
  ASSERT_TRUE(entry->targetMatch);
  EXPECT_LE(*entry->targetMatch, 2);
  EXPECT_EQ(*entry->Parameter(QStringLiteral("txt_w2")), QStringLiteral("50"));
  EXPECT_EQ(*entry->Parameter(QStringLiteral("txt_A2")), QStringLiteral("4"));

  // Away from it again, a new record keeps the miss; a step without a target keeps no match.
  Type("txt_w1", "3");
  Pane().RecordButton->click();
  EXPECT_FALSE(Pane().WorkJournal().Find(4, 1)->targetReached);
  EXPECT_GT(*Pane().WorkJournal().Find(4, 1)->targetMatch, 2);
  Click(0);
  EXPECT_FALSE(Pane().Targets().Active());
  EXPECT_FALSE(Pane().Targets().Match->isVisible());
  Pane().RecordButton->click();
  EXPECT_FALSE(Pane().WorkJournal().Find(4, 0)->targetMatch);
}

// "Тренировка" with a fixed seed: a target of the work with its answer hidden; set as found, it
// counts as solved, once.
TEST_F(PracticeTargetTest, TrainingCountsTheSolvedTargets) {
  Enter(4);
  Pane().Targets().SetSeed(3);
  ASSERT_TRUE(Pane().Targets().TrainButton->isEnabled());
  Click(1);
  Pane().Targets().TrainButton->click();
  ASSERT_TRUE(Pane().Targets().Training());
  EXPECT_EQ(Pane().ChosenStep(), -1);
  EXPECT_FALSE(Pane().Targets().LastMatch()->reached);
  EXPECT_EQ(Pane().Targets().SolvedCount->text(), QStringLiteral("Решено: 0"));

  for (int round = 1; round <= 2; ++round) {
    CommandLine options;
    options.work = 4;
    for (const StepSetting& s : Pane().Targets().Target()->settings)
      options.sets.emplace_back(QString::fromStdString(s.name), s.text);
    ASSERT_EQ(ApplyCommandLine(*window, options), QString());
    EXPECT_TRUE(Pane().Targets().LastMatch()->reached) << Pane().Targets().LastMatch()->percent;
    window->RedrawLab();  // solved once, however often it is drawn
    EXPECT_EQ(Pane().Targets().Solved(), round);
    EXPECT_EQ(Pane().Targets().SolvedCount->text(), QStringLiteral("Решено: %1").arg(round));
    Pane().Targets().TrainButton->click();
  }

  window->LeaveLab();
  Enter(1);
  EXPECT_FALSE(Pane().Targets().TrainButton->isEnabled()) << "work 1 has no targets";
  EXPECT_FALSE(Pane().Targets().Active());
}
