// A variant for every student: variant 0 is the task's own numbers; the rule gives fixed numbers
// for a work and a variant (a golden table), keeps every value within its field's limits and
// the relations the task names, and every step and target of every variant gives a state; the
// pane lists a variant's numbers and asks before a recorded journal is dropped; the teacher's
// handouts and answer key; the command line's variant options.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "app/MainWindow.h"
#include "cli/CommandLine.h"
#include "practice/AnswerKey.h"
#include "practice/Handout.h"
#include "practice/PracticePane.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "state/NumericEntry.h"
#include "tests/FakeUi.h"
#include "works/Registry.h"
#include "works/StepState.h"
#include "works/Variant.h"

namespace {

// Every settings list of the assignment: each step's, then its target's.
std::vector<const std::vector<StepSetting>*> SettingsLists(const Assignment& a) {
  std::vector<const std::vector<StepSetting>*> lists;
  for (const AssignmentStep& step : a.steps) {
    lists.push_back(&step.settings);
    if (step.target) lists.push_back(&step.target->settings);
  }
  return lists;
}

QStringList Texts(const std::vector<StepSetting>& settings) {
  QStringList texts;
  for (const StepSetting& s : settings)
    texts << QString::fromStdString(s.name) + QLatin1Char('=') + s.text;
  return texts;
}

QString Setting(const Assignment& a, size_t step, const char* name) {
  const QString* text = SettingOf(a.steps.at(step), name);
  return text ? *text : QString();
}

double Number(const Assignment& a, size_t step, const char* name) {
  return Setting(a, step, name).toDouble();
}

TEST(VariantTest, VariantZeroAndOutOfRangeAreTheTasksOwnNumbers) {
  for (const WorkRow& row : Works()) {
    if (!row.assignment) continue;
    const std::vector<const std::vector<StepSetting>*> own = SettingsLists(row.assignment());
    for (int variant : {0, -1, kLastVariant + 1}) {
      const Assignment a = AssignmentOfVariant(row, variant);
      const std::vector<const std::vector<StepSetting>*> got = SettingsLists(a);
      ASSERT_EQ(got.size(), own.size());
      for (size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(Texts(*got[i]), Texts(*own[i])) << "work " << row.number << " list " << i;
    }
  }
}

// The numbers the rule gives: a change here breaks every handout and key already printed.
TEST(VariantTest, GoldenTableOfVariants) {
  const struct {
    int work, variant;
    size_t step;
    QStringList settings;
  } cases[] = {
      {1, 7, 0, {"cb_Type1=0", "txt_ti1=1"}},
      {1, 7, 5, {"cb_Type1=1", "txt_ti1=45"}},
      {2, 3, 4, {"cb_Type2=0", "txt_fpp=40", "txt_N=2"}},
      {3, 1, 1, {"frType=0", "frModulation=3", "frForm=0", "txt_w2=50", "txt_A1=1", "txt_w1=5"}},
      {3,
       1,
       6,
       {"frType=0", "frModulation=3", "frForm=0", "txt_w2=100", "txt_A1=50", "txt_w1=4",
        "txt_t1=0.3", "txt_A2=0.8"}},
      {4,
       99,
       0,
       {"frType=0", "frModulation=1", "frForm=0", "txt_A1=1", "txt_w1=2", "txt_t1=0.1", "txt_A2=2",
        "txt_w2=50"}},
      {5, 42, 0, {"cb_Type4=1", "txt_E42=2.4", "txt_Q42=10", "txt_U042=1.2"}},
      {5, 42, 6, {"cb_Type4=2", "txt_E43=2.4", "txt_ti43=0.25", "txt_U043=1.2"}},
  };
  // The same numbers whatever decimal separator the machine's language writes.
  for (const QChar separator : {QChar('.'), QChar(',')}) {
    SetDecimalSeparator(separator);
    for (const auto& c : cases) {
      const Assignment a = AssignmentOfVariant(*FindWork(c.work), c.variant);
      EXPECT_EQ(Texts(a.steps.at(c.step).settings).join(' ').toStdString(),
                c.settings.join(' ').toStdString())
          << "work " << c.work << " variant " << c.variant << " step " << c.step << " separator "
          << separator.toLatin1();
    }
  }
  SetDecimalSeparator(QChar());
}

// Within the limits, off a limit the task's own number is not on, kept as typed by the field's
// own commit, and accepted whole by StateOfSettings: for every work, variant, step and target.
TEST(VariantTest, EveryVariantStaysWithinTheFieldsAndGivesAState) {
  for (const WorkRow& row : Works()) {
    if (!row.assignment) continue;
    for (int variant = kFirstVariant; variant <= kLastVariant; ++variant) {
      const Assignment a = AssignmentOfVariant(row, variant);
      for (const std::vector<StepSetting>* settings : SettingsLists(a)) {
        QString error;
        EXPECT_TRUE(StateOfSettings(row, *settings, LabState{}, &error).has_value())
            << "work " << row.number << " variant " << variant << ": " << error.toStdString();
        LabState state;
        row.enter(state, row.number, 0);
        for (const StepSetting& s : *settings) {
          if (const WorkSelector* selector = FindSelector(row, s.name)) {
            selector->choose(state, s.text.toInt());
            continue;
          }
          const NumericField* field = FindNumericField(s.name);
          ASSERT_NE(field, nullptr);
          const std::optional<FieldSlot> slot = TargetOf(*field, state);
          if (!slot) continue;
          const double value = s.text.toDouble();
          EXPECT_GE(value, slot->lower) << s.name << "=" << s.text.toStdString();
          EXPECT_LE(value, slot->upper) << s.name << "=" << s.text.toStdString();
          const std::optional<QString> shown = CommitFieldText(*field, s.text, state);
          ASSERT_TRUE(shown.has_value());
          EXPECT_EQ(shown->toDouble(), value) << s.name << "=" << s.text.toStdString();
        }
      }
    }
  }
}

// The relations the task windows name hold in every variant, and the numbers do change.
TEST(VariantTest, SeriesKeepTheirRelations) {
  const Assignment own3 = AssignmentOfVariant(*FindWork(3), 0);
  for (int variant = kFirstVariant; variant <= kLastVariant; ++variant) {
    SCOPED_TRACE(variant);
    // Work 1: "Ти=2,3,4" increasing; the phases 0, 45, 90 stay 0, φ, 2φ.
    const Assignment w1 = AssignmentOfVariant(*FindWork(1), variant);
    EXPECT_LT(Number(w1, 0, "txt_ti1"), Number(w1, 1, "txt_ti1"));
    EXPECT_LT(Number(w1, 1, "txt_ti1"), Number(w1, 2, "txt_ti1"));
    EXPECT_EQ(Number(w1, 4, "txt_ti1"), 0);
    EXPECT_DOUBLE_EQ(Number(w1, 6, "txt_ti1"), 2 * Number(w1, 5, "txt_ti1"));
    // Work 2: N doubles, the second band is twice the first.
    const Assignment w2 = AssignmentOfVariant(*FindWork(2), variant);
    for (size_t i = 0; i + 1 < 4; ++i)
      EXPECT_EQ(2 * Number(w2, i, "txt_N"), Number(w2, i + 1, "txt_N"));
    EXPECT_EQ(2 * Number(w2, 0, "txt_fpp"), Number(w2, 4, "txt_fpp"));
    // Work 3: m = fд / fc of every set a) … д) as the caption names it.
    const Assignment w3 = AssignmentOfVariant(*FindWork(3), variant);
    for (size_t i = 0; i <= 5; ++i)
      EXPECT_NEAR(Number(w3, i, "txt_A1") / Number(w3, i, "txt_w1"),
                  Number(own3, i, "txt_A1") / Number(own3, i, "txt_w1"), 1e-9)
          << "step " << i;
    // Works 3 and 4: the modulating pulse keeps its share of the period (tи · F), in steps and
    // targets alike.
    for (int work : {3, 4}) {
      const Assignment own = AssignmentOfVariant(*FindWork(work), 0);
      const Assignment varied = AssignmentOfVariant(*FindWork(work), variant);
      for (size_t i = 0; i < own.steps.size(); ++i)
        for (const auto& [mine, theirs] :
             {std::pair{&own.steps[i].settings, &varied.steps[i].settings},
              std::pair{own.steps[i].target ? &own.steps[i].target->settings : nullptr,
                        varied.steps[i].target ? &varied.steps[i].target->settings : nullptr}}) {
          if (!mine) continue;
          const auto product = [](const std::vector<StepSetting>& settings) {
            double t = 0, f = 0;
            for (const StepSetting& s : settings) {
              if (s.name == "txt_t1") t = s.text.toDouble();
              if (s.name == "txt_w1") f = s.text.toDouble();
            }
            return t * f;
          };
          EXPECT_NEAR(product(*theirs), product(*mine), 1e-9) << "work " << work << " step " << i;
          // The carrier stays among the spectrum's lines: its frequency over the modulating one
          // within the task's largest (50 in work 4, 60 in work 3).
          double carrier = 0, modulating = 0;
          for (const StepSetting& s : *theirs) {
            if (s.name == "txt_w2") carrier = s.text.toDouble();
            if (s.name == "txt_w1") modulating = s.text.toDouble();
          }
          if (carrier > 0 && modulating > 0) {
            EXPECT_LE(carrier / modulating, work == 3 ? 60 : 50)
                << "work " << work << " step " << i;
            // … and on a line of its own, as in every set of the task.
            EXPECT_DOUBLE_EQ(carrier / modulating, std::round(carrier / modulating))
                << "work " << work << " step " << i;
          }
        }
    }
    // Work 5: "в 2 раза, в 4 раза" of the variant's own base.
    const Assignment w5 = AssignmentOfVariant(*FindWork(5), variant);
    for (size_t i : {1, 3}) {
      EXPECT_DOUBLE_EQ(Number(w5, 0, "txt_Q42"), 2 * Number(w5, i, "txt_Q42"));
      EXPECT_DOUBLE_EQ(Number(w5, 0, "txt_Q42"), 4 * Number(w5, i + 1, "txt_Q42"));
    }
    EXPECT_EQ(Setting(w5, 5, "txt_E42"), Setting(w5, 6, "txt_E43"));
    EXPECT_EQ(Setting(w5, 6, "txt_ti43"), Setting(w5, 7, "txt_ti44"));
  }
  // A variant is not the task, and neighbours differ.
  for (const WorkRow& row : Works()) {
    if (!row.assignment) continue;
    const auto all = [&row](int v) {
      QStringList texts;
      const Assignment a = AssignmentOfVariant(row, v);
      for (const std::vector<StepSetting>* s : SettingsLists(a)) texts += Texts(*s);
      return texts;
    };
    EXPECT_NE(all(1), all(0)) << "work " << row.number;
    EXPECT_NE(all(1), all(2)) << "work " << row.number;
  }
}

TEST(VariantTest, StepTitleShowsTheVariantsNumbersButNeverATarget) {
  const auto describe = [](const std::vector<StepSetting>& s) { return Texts(s).join(';'); };
  AssignmentStep step = AssignmentOfVariant(*FindWork(1), 7).steps[0];
  EXPECT_EQ(StepTitleOfVariant(step, 0, describe), StepTitle(step));
  const QString title = StepTitleOfVariant(step, 7, describe);
  EXPECT_TRUE(title.startsWith(StepTitle(step) + QLatin1Char('\n'))) << title.toStdString();
  EXPECT_TRUE(title.contains(describe(step.settings))) << title.toStdString();
  AssignmentStep inverse;
  inverse.caption = {"Получить спектр импульса"};
  inverse.target.emplace().settings = {{"txt_w2", "123"}};
  EXPECT_FALSE(StepTitleOfVariant(inverse, 7, describe).contains(QStringLiteral("123")));
}

class VariantWindowTest : public ::testing::Test {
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

  FakeUi ui;
  std::unique_ptr<TfrmMain> window;

 private:
  LabState saved_;
};

TEST_F(VariantWindowTest, PaneListsTheVariantAndAsksBeforeDroppingRecordedSteps) {
  window->EnterWork(1);
  window->findChild<QToolButton*>(QStringLiteral("tBtn_Practice"))->click();
  const Assignment seven = AssignmentOfVariant(*FindWork(1), 7);
  Pane().VariantBox->setValue(7);
  EXPECT_EQ(Pane().Variant(), 7);
  EXPECT_TRUE(ui.questions.empty());  // nothing recorded yet: nothing to ask
  const QString width = *SettingOf(seven.steps[0], "txt_ti1");
  EXPECT_TRUE(Pane().Steps->item(0)->text().contains(QString(width).replace('.', ',')))
      << Pane().Steps->item(0)->text().toStdString();
  Pane().ChooseStep(0);
  EXPECT_FLOAT_EQ(labState.pulseWidthTi, width.toFloat());
  Pane().RecordStep();
  ASSERT_NE(Pane().WorkJournal().Find(1, 0), nullptr);

  ui.answers = {false};
  Pane().VariantBox->setValue(8);
  EXPECT_EQ(ui.questions.size(), 1u);
  EXPECT_EQ(Pane().Variant(), 7);
  EXPECT_EQ(Pane().VariantBox->value(), 7);
  EXPECT_NE(Pane().WorkJournal().Find(1, 0), nullptr);

  ui.answers = {true};
  Pane().VariantBox->setValue(0);
  EXPECT_EQ(Pane().Variant(), 0);
  EXPECT_EQ(Pane().WorkJournal().Find(1, 0), nullptr);
  EXPECT_EQ(Pane().WorkJournal().VariantOf(1), 0);
}

TEST_F(VariantWindowTest, HandoutsAndKeyForThreeVariants) {
  window->EnterWork(4);
  const WorkRow& row = *FindWork(4);
  QTemporaryDir dir;
  const std::vector<FileToWrite> files =
      TeacherFiles(dir.path(), row, 1, 3, *window->Panel, window->DrawingFont());
  ASSERT_EQ(files.size(), 5u);
  for (int v = 1; v <= 3; ++v) {
    const FileToWrite& pdf = files[size_t(v - 1)];
    EXPECT_EQ(QFileInfo(pdf.name).fileName(), HandoutFileName(row, v));
    EXPECT_TRUE(pdf.bytes.startsWith("%PDF-"));
    EXPECT_GT(pdf.bytes.size(), 5000);
    EXPECT_GE(pdf.bytes.count("/Type /Page\n") + pdf.bytes.count("/Type /Page\r"), 1);
  }
  EXPECT_EQ(QFileInfo(files[0].name).fileName(), QStringLiteral("Работа 4 АМ вариант 01.pdf"));

  const size_t steps = row.assignment().steps.size();
  const QJsonObject key = QJsonDocument::fromJson(files[4].bytes).object();
  EXPECT_EQ(key["format"].toString(), QStringLiteral("signallab-key"));
  EXPECT_EQ(key["version"].toInt(), 1);
  EXPECT_EQ(key["work"].toInt(), 4);
  const QJsonArray variants = key["variants"].toArray();
  ASSERT_EQ(variants.size(), 3);
  int valueCount = 0;
  for (int v = 0; v < 3; ++v) {
    const QJsonObject variant = variants[v].toObject();
    EXPECT_EQ(variant["variant"].toInt(), v + 1);
    const QJsonArray keySteps = variant["steps"].toArray();
    ASSERT_EQ(size_t(keySteps.size()), steps);
    const Assignment a = AssignmentOfVariant(row, v + 1);
    const QJsonObject first = keySteps[0].toObject();
    EXPECT_EQ(first["step"].toInt(), 1);
    EXPECT_EQ(first["parameters"].toObject()["txt_w2"].toString(),
              *SettingOf(a.steps[0], "txt_w2"));
    EXPECT_TRUE(first["values"].toObject()["modulation_depth_percent"].isDouble());
    for (const QJsonValue& s : keySteps) valueCount += s.toObject()["values"].toObject().size();
  }
  const QList<QByteArray> lines = files[3].bytes.split('\n');
  EXPECT_TRUE(
      files[3].bytes.startsWith("\xEF\xBB\xBFvariant;step;caption;parameters;quantity;value\n"));
  EXPECT_EQ(lines.size() - 2, valueCount);  // the header and the empty end after the last line
  EXPECT_TRUE(lines[1].startsWith("1;1;")) << lines[1].toStdString();
}

// Work 4 under another number, with a target on its step 5: a target's numbers vary with the
// variant, the handout draws its picture and the key gives the parameters that reach it.
const Assignment& AmWithTarget() {
  static const Assignment assignment = [] {
    Assignment a = FindWork(4)->assignment();
    a.steps[4].target.emplace().settings = {{"frType", "0"}, {"frModulation", "1"},
                                            {"frForm", "1"}, {"txt_A1", "1"},
                                            {"txt_A2", "2"}, {"txt_w2", "50"}};
    return a;
  }();
  return assignment;
}

// Work 4 with no target at all, to compare the handouts with.
const Assignment& AmWithoutTargets() {
  static const Assignment assignment = [] {
    Assignment a = FindWork(4)->assignment();
    for (AssignmentStep& step : a.steps) step.target.reset();
    return a;
  }();
  return assignment;
}

WorkRow AmWithTargetRow() {
  WorkRow row = *FindWork(4);
  row.number = 44;
  row.enter = [](LabState& state, int, int kind) { FindWork(4)->enter(state, 4, kind); };
  row.assignment = AmWithTarget;
  return row;
}

TEST_F(VariantWindowTest, TargetsVaryAndTheHandoutDrawsThemWithoutTheirNumbers) {
  const WorkRow row = AmWithTargetRow();
  window->EnterWork(4);
  const Assignment own = AssignmentOfVariant(row, 0), second = AssignmentOfVariant(row, 2);
  ASSERT_TRUE(second.steps[4].target.has_value());
  EXPECT_NE(Texts(second.steps[4].target->settings), Texts(own.steps[4].target->settings));
  // The depth the linked amplitudes give stays.
  const auto& target = second.steps[4].target->settings;
  EXPECT_DOUBLE_EQ(target[4].text.toDouble(), 2 * target[3].text.toDouble());

  const QByteArray with = RenderHandoutPdf(row, 2, *window->Panel, window->DrawingFont());
  WorkRow plain = AmWithTargetRow();
  plain.number = 45;
  plain.assignment = AmWithoutTargets;
  const QByteArray without = RenderHandoutPdf(plain, 2, *window->Panel, window->DrawingFont());
  EXPECT_GT(with.size(), without.size() + 5000);  // the target's graphs

  const AnswerKey key = MakeAnswerKey(row, 2, 2, window->DrawingFont());
  const AnswerKey::Step& step = key.variants.at(0).steps.at(4);
  EXPECT_TRUE(step.target);
  EXPECT_EQ(Texts(step.parameters), Texts(second.steps[4].target->settings));
  ASSERT_EQ(step.values.size(), 2u);
  EXPECT_EQ(step.values[1].first, QStringLiteral("modulation_depth_percent"));
  EXPECT_NEAR(step.values[1].second, 50, 1e-3);
}

TEST(VariantCommandLineTest, BadVariantOptionsAreRefused) {
  QTemporaryDir dir;
  const struct {
    QStringList arguments;
    const char* expected;
  } cases[] = {
      {{"--work", "4", "--variant", "100"}, "--variant 100"},
      {{"--work", "4", "--variant", "x"}, "--variant x"},
      {{"--variant", "3"}, "--variant"},
      {{"--work", "4", "--variants", "5-2", "--export-dir", dir.path()}, "--variants 5-2"},
      {{"--work", "4", "--variants", "0-3", "--export-dir", dir.path()}, "--variants 0-3"},
      {{"--work", "4", "--variants", "1-100", "--export-dir", dir.path()}, "--variants 1-100"},
      {{"--work", "4", "--variants", "1-3"}, "--export-dir"},
      {{"--work", "4", "--export-dir", dir.path()}, "--export-dir"},
      {{"--variants", "1-3", "--export-dir", dir.path()}, "--variants"},
      {{"--work", "4", "--variants", "1-3", "--export-dir", dir.path() + "/none"}, "none"},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(QStringList{"signallab"} + c.arguments);
    EXPECT_EQ(parsed.action, ParsedCommandLine::Action::Error)
        << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(parsed.text.contains(QString::fromUtf8(c.expected))) << parsed.text.toStdString();
  }
  const ParsedCommandLine good = ParseCommandLine({"signallab", "--work", "4", "--variants", "7",
                                                   "--export-dir", dir.path(), "--variant", "0"});
  ASSERT_EQ(good.action, ParsedCommandLine::Action::Run) << good.text.toStdString();
  EXPECT_EQ(good.options.variants, (std::pair{7, 7}));
  EXPECT_EQ(good.options.variant, 0);
}

// The teacher's run in one process: the files all written, or none where the folder is not
// writable.
TEST(VariantCommandLineTest, TeacherRunWritesHandoutsAndKey) {
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/signallab");
  QTemporaryDir dir;
  QProcess p;
  p.start(program, {"--work", "5", "--variants", "1-2", "--export-dir", dir.path()});
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QStringList names = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(names, (QStringList{"Работа 5 Спектры сигналов вариант 01.pdf",
                                "Работа 5 Спектры сигналов вариант 02.pdf",
                                "Работа 5 Спектры сигналов ключ 01-02.csv",
                                "Работа 5 Спектры сигналов ключ 01-02.json"}));
  p.start(program, {"--work", "5", "--variants", "1-100", "--export-dir", dir.path()});
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), kBadInputExitCode);
}

}  // namespace
