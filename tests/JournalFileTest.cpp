// The journal beside the protocol: written with the recorded steps, read back whole or refused
// whole, restored into the window; the protocol shows the steps; the teacher's model solution
// and the check of a handed-in journal (true, tampered, another variant's, a target claimed but
// not reached, broken).

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/MainWindow.h"
#include "app/OpenJournal.h"
#include "cli/CommandLine.h"
#include "cli/JournalCommands.h"
#include "core/ErrorDisplay.h"
#include "explore/Readout.h"
#include "export/Protocol.h"
#include "panel/ParameterPanel.h"
#include "practice/AnswerKey.h"
#include "practice/JournalCheck.h"
#include "practice/JournalFile.h"
#include "practice/JournalProtocol.h"
#include "practice/PracticePane.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"
#include "tests/fuzz/JournalReaderCheck.h"
#include "works/Registry.h"

namespace {

class JournalFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    Open();
  }
  void TearDown() override {
    window.reset();
    labState = saved_;
  }
  void Open() {
    window.reset();
    window = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    window->resize(1366, 768);
    window->show();
  }
  PracticePane& Pane() { return *window->Practice; }
  void Enter(int work) {
    window->EnterWork(work);
    if (Pane().isHidden())
      window->ToolBar1->findChild<QToolButton*>(QStringLiteral("tBtn_Practice"))->click();
  }
  void Record(int step) {
    Pane().ChooseStep(step);
    Pane().RecordButton->click();
  }
  // "Протокол…" answered with the file name.
  void WriteProtocol(const QString& fileName) {
    ui.saveName = fileName;
    window->mm_ProtocolClick();
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  QByteArray Read(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  CheckOutcome Check(const QString& name, const QString& key = {}) const {
    return CheckJournalFile(Path(name), key.isEmpty() ? QString() : Path(key), window->font());
  }

  FakeUi ui;
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> window;

 private:
  LabState saved_;
};

// The entries read back are the recorded ones, number for number.
void ExpectSameEntries(const std::vector<const RecordedStep*>& recorded,
                       const std::vector<const RecordedStep*>& read) {
  ASSERT_EQ(recorded.size(), read.size());
  for (size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << recorded[i]->step + 1);
    EXPECT_EQ(read[i]->step, recorded[i]->step);
    EXPECT_EQ(read[i]->parameters, recorded[i]->parameters);
    ASSERT_EQ(read[i]->values.size(), recorded[i]->values.size());
    for (const WorkResults::Number& v : recorded[i]->values) {
      ASSERT_NE(read[i]->Value(v.name), nullptr) << v.name.toStdString();
      EXPECT_EQ(float(read[i]->Value(v.name)->value), float(v.value)) << v.name.toStdString();
    }
    ASSERT_EQ(read[i]->tables.size(), recorded[i]->tables.size());
    for (const WorkResults::Table& t : recorded[i]->tables) {
      const WorkResults::Table* back = read[i]->Table(t.name);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->columns, t.columns);
      ASSERT_EQ(back->rows.size(), t.rows.size());
      for (size_t r = 0; r < t.rows.size(); ++r)
        for (size_t c = 0; c < t.rows[r].size(); ++c)
          EXPECT_EQ(float(back->rows[r][c]), float(t.rows[r][c]));
    }
    EXPECT_EQ(read[i]->layout.plotWidth, recorded[i]->layout.plotWidth);
    EXPECT_EQ(read[i]->layout.plotHeight, recorded[i]->layout.plotHeight);
    EXPECT_EQ(read[i]->workStep, recorded[i]->workStep);
    EXPECT_EQ(read[i]->targetMatch, recorded[i]->targetMatch);
  }
}

std::vector<const RecordedStep*> Pointers(const std::vector<RecordedStep>& steps) {
  std::vector<const RecordedStep*> out;
  for (const RecordedStep& s : steps) out.push_back(&s);
  return out;
}

QJsonObject JsonOf(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).object(); }
QByteArray BytesOf(const QJsonObject& object) { return QJsonDocument(object).toJson(); }

}  // namespace

// "Протокол…" with recorded steps writes the journal beside the PDF; read back it holds the
// recorded entries; "Открыть журнал…" in a fresh window restores them with their ticks and
// pictures, and the protocol can be written again. Without recorded steps nothing is written
// beside the PDF.
TEST_F(JournalFileTest, TheProtocolWritesTheJournalAndOpeningItRestoresTheSteps) {
  Enter(5);
  WriteProtocol(Path(QStringLiteral("plain.pdf")));
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("plain.pdf"))));
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("plain.json"))));

  Record(0);
  window->Panel->sb_Step4->setValue(4);  // the student moves the harmonic on before recording
  Record(1);
  Enter(2);
  for (int step : {0, 1, 5}) Record(step);
  window->resize(1200, 700);  // another plot area for the last one
  QTest::qWait(1);
  Record(9);
  WriteProtocol(Path(QStringLiteral("work2.pdf")));
  ASSERT_TRUE(QFile::exists(Path(QStringLiteral("work2.json"))));
  const SavedJournal read = ReadJournalFile(Path(QStringLiteral("work2.json")));
  EXPECT_EQ(read.work, 2);
  EXPECT_EQ(read.variant, 0);
  EXPECT_EQ(read.font.family, window->font().family());
  ExpectSameEntries(Pane().WorkJournal().StepsOf(2), Pointers(read.steps));
  EXPECT_NE(read.steps[0].layout.plotWidth, read.steps[3].layout.plotWidth);

  // Work 5 keeps the spectrum step it was recorded at.
  Enter(5);
  WriteProtocol(Path(QStringLiteral("work5.pdf")));
  const SavedJournal five = ReadJournalFile(Path(QStringLiteral("work5.json")));
  ExpectSameEntries(Pane().WorkJournal().StepsOf(5), Pointers(five.steps));
  EXPECT_EQ(five.steps[1].workStep, 4);

  // A fresh run opens the journal: the steps come back with their ticks and pictures.
  const std::vector<RecordedStep> recorded = [this] {
    std::vector<RecordedStep> out;
    for (const RecordedStep* s : Pane().WorkJournal().StepsOf(2)) out.push_back(*s);
    return out;
  }();
  Open();
  ui.errors.clear();
  LoadJournalIntoWindow(*window, Path(QStringLiteral("work2.json")));
  EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(labState.labNumber, 2);
  ASSERT_TRUE(Pane().isVisible());
  ExpectSameEntries(Pointers(recorded), Pane().WorkJournal().StepsOf(2));
  for (const RecordedStep* s : Pane().WorkJournal().StepsOf(2)) EXPECT_FALSE(s->graph.isNull());
  for (int step : {0, 1, 5, 9})
    EXPECT_TRUE(Pane().Steps->item(step)->text().startsWith(QStringLiteral("✓"))) << step;
  EXPECT_FALSE(Pane().Steps->item(2)->text().startsWith(QStringLiteral("✓")));
  WriteProtocol(Path(QStringLiteral("again.pdf")));
  EXPECT_EQ(Read(QStringLiteral("again.json")), Read(QStringLiteral("work2.json")));

  // The menu item asks for the file.
  QAction* item = window->findChild<QAction*>(QStringLiteral("mm_OpenJournal"));
  ASSERT_NE(item, nullptr);
  ui.openName = Path(QStringLiteral("work5.json"));
  item->trigger();
  EXPECT_EQ(labState.labNumber, 5);
  EXPECT_EQ(Pane().WorkJournal().StepsOf(5).size(), 2u);
}

// The protocol's content: every recorded step in order with its caption, parameters and
// values, the variant in the header, the built graph after the steps; without recorded steps
// the content is as before and no journal goes with it.
TEST_F(JournalFileTest, TheProtocolShowsTheRecordedStepsAndTheVariant) {
  Enter(2);
  Journal journal;
  EXPECT_TRUE(ProtocolJournalOf(journal, 2, *window->Panel, window->font()).json.isEmpty());
  journal.SetVariant(2, 7);
  const Assignment& assignment = FindWork(2)->assignment();
  for (int step : {3, 0, 1, 2}) {
    Pane().ChooseStep(step);
    journal.Record(
        2, MakeRecordedStep(step, assignment.steps[size_t(step)], *window->Readout().Data().model,
                            labState, QImage(40, 30, QImage::Format_RGB32)));
  }
  const ProtocolJournal made = ProtocolJournalOf(journal, 2, *window->Panel, window->font());
  ProtocolContent content = MakeProtocolContent(*window->Panel, {}, {}, {});
  const ProtocolContent before = content;
  AddJournal(content, made);
  EXPECT_EQ(content.variant, 7);
  EXPECT_EQ(before.variant, 0);
  EXPECT_TRUE(before.recorded.empty());
  ASSERT_EQ(content.recorded.size(), 5u) << "four steps, then the error figure against Тд";
  for (int i = 0; i < 4; ++i) {
    const ProtocolContent::Recorded& r = content.recorded[size_t(i)];
    EXPECT_TRUE(r.caption.startsWith(QStringLiteral("Шаг %1. ").arg(i + 1)))
        << r.caption.toStdString();
    EXPECT_TRUE(r.caption.contains(StepTitle(assignment.steps[size_t(i)])));
    EXPECT_FALSE(r.picture.isNull());
    const RecordedStep* rec = journal.Find(2, i);
    bool hasN = false;
    for (const ProtocolContent::Row& row : r.parameters)
      hasN = hasN || row.value == *rec->Parameter(QStringLiteral("txt_N"));
    EXPECT_TRUE(hasN);
    ASSERT_FALSE(r.values.empty());
    EXPECT_TRUE(r.values[0].label.contains(QStringLiteral("%"))) << r.values[0].label.toStdString();
    ASSERT_EQ(r.tables.size(), 1u);
    EXPECT_EQ(r.tables[0].rows.size(), rec->Table(QStringLiteral("samples"))->rows.size());
  }
  EXPECT_EQ(content.recorded[4].caption,
            QCoreApplication::translate("TaskWindow", assignment.derived.caption));
  EXPECT_FALSE(content.recorded[4].picture.isNull());
  EXPECT_EQ(JsonOf(made.json).value(QStringLiteral("variant")).toInt(), 7);
  // Work 5 keeps the fields of all its kinds; a step lists those of its own kind only.
  Enter(5);
  Journal five;
  Pane().ChooseStep(0);
  five.Record(5, MakeRecordedStep(0, FindWork(5)->assignment().steps[0],
                                  *window->Readout().Data().model, labState, QImage()));
  const ProtocolJournal rectangular = ProtocolJournalOf(five, 5, *window->Panel, window->font());
  ASSERT_FALSE(rectangular.recorded.empty());
  EXPECT_EQ(rectangular.recorded[0].parameters.size(), 5u) << "the kind, then E, Q, tз, U0";
  // The PDF is made with them, a page or more longer.
  EXPECT_GT(RenderProtocolPdf(content, window->font()).count("/Type /Page"),
            RenderProtocolPdf(before, window->font()).count("/Type /Page"));
}

// The check: a true journal agrees (exit 0 with a summary); a value edited by hand, a step
// done with other numbers than the variant's and a step missing from the key each name their
// step (exit 1).
TEST_F(JournalFileTest, TheCheckFindsEditedValuesAndForeignParameters) {
  Enter(3);  // pixel columns follow the plot area: recomputed at the recorded one
  Record(1);
  Record(6);
  window->resize(1100, 650);
  QTest::qWait(1);
  Record(7);
  WriteProtocol(Path(QStringLiteral("work3.pdf")));
  CheckOutcome outcome = Check(QStringLiteral("work3.json"));
  EXPECT_EQ(outcome.exitCode, kJournalAgrees) << outcome.lines.join('\n').toStdString();
  EXPECT_EQ(outcome.lines,
            QStringList{QStringLiteral("Журнал верен: работа 3, вариант 0, шагов 3.")});

  // A value edited by hand, and a row of the spectrum.
  QJsonObject journal = JsonOf(Read(QStringLiteral("work3.json")));
  QJsonArray steps = journal.value(QStringLiteral("steps")).toArray();
  QJsonObject second = steps[1].toObject();
  QJsonObject values = second.value(QStringLiteral("values")).toObject();
  ASSERT_TRUE(values.contains(QStringLiteral("a0")));
  values.insert(QStringLiteral("a0"), values.value(QStringLiteral("a0")).toDouble() + 0.01);
  second.insert(QStringLiteral("values"), values);
  steps[1] = second;
  journal.insert(QStringLiteral("steps"), steps);
  Write(QStringLiteral("edited.json"), BytesOf(journal));
  outcome = Check(QStringLiteral("edited.json"));
  EXPECT_EQ(outcome.exitCode, kJournalDisagrees);
  ASSERT_EQ(outcome.lines.size(), 2);
  EXPECT_TRUE(outcome.lines[1].startsWith(QStringLiteral("Шаг 7: a0 записано")))
      << outcome.lines[1].toStdString();

  // Work 2, step 2 asks for N = 4; the student records it at N = 5 (values true to N = 5).
  Enter(2);
  Record(0);
  Pane().ChooseStep(1);
  window->Panel->Field("txt_N")->setText(QStringLiteral("5"));
  window->Panel->FieldExit("txt_N");
  Pane().RecordButton->click();
  WriteProtocol(Path(QStringLiteral("work2.pdf")));
  outcome = Check(QStringLiteral("work2.json"));
  EXPECT_EQ(outcome.exitCode, kJournalDisagrees);
  ASSERT_EQ(outcome.lines.size(), 2) << outcome.lines.join('\n').toStdString();
  EXPECT_TRUE(outcome.lines[1].startsWith(
      QStringLiteral("Шаг 2: параметры не своего варианта: txt_N = 5 (4)")))
      << outcome.lines[1].toStdString();
}

// The teacher's own key agrees with a variant's solution done in a window of another size: the
// values that follow the plot area (work 4's a0) are compared where the key computed them.
TEST_F(JournalFileTest, TheTeachersKeyAgreesWithASolutionOfAnotherSize) {
  CommandLine options;
  options.work = 4;
  options.variant = 7;
  options.size = QSize(1366, 768);
  options.solution = Path(QStringLiteral("v7.json"));
  {
    TfrmMain hidden(TfrmMain::Options{.showSplash = false});
    ASSERT_EQ(RunExports(options, hidden), 0);
  }
  Write(QStringLiteral("key7.json"),
        AnswerKeyJson(MakeAnswerKey(*FindWork(4), 7, 7, window->DrawingFont())));
  const CheckOutcome outcome = Check(QStringLiteral("v7.json"), QStringLiteral("key7.json"));
  EXPECT_EQ(outcome.exitCode, kJournalAgrees) << outcome.lines.join('\n').toStdString();
}

// The model solution of a variant is a journal that passes the check, also against a key of its
// own numbers; a key with another value or other parameters makes the step disagree.
TEST_F(JournalFileTest, TheSolutionPassesTheCheckAndTheKeyIsCompared) {
  for (int work : {1, 2, 5}) {
    SCOPED_TRACE(work);
    CommandLine options;
    options.work = work;
    options.solution =
        dir.path() + QStringLiteral("/./solution%1.json")
                         .arg(work);  // spelt otherwise than the one beside the protocol
    options.protocol = Path(QStringLiteral("solution%1.pdf").arg(work));
    {
      TfrmMain hidden(TfrmMain::Options{.showSplash = false});
      ASSERT_EQ(RunExports(options, hidden), 0);
    }
    {
      // The protocol's steps have the pictures the window would draw for them.
      TfrmMain hidden(TfrmMain::Options{.showSplash = false});
      ApplyCommandLine(hidden, options);
      const ProtocolJournal journal = SolutionJournal(options, hidden);
      const Assignment& assignment = FindWork(work)->assignment();
      for (size_t i = 0; i < assignment.steps.size(); ++i)
        EXPECT_EQ(journal.recorded[i].picture.isNull(),
                  !(assignment.steps[i].record & kRecordGraph))
            << i;
      EXPECT_EQ(labState.labNumber, work);
    }
    const QString name = QStringLiteral("solution%1.json").arg(work);
    EXPECT_EQ(Read(name), Read(QStringLiteral("solution%1.json").arg(work)));
    const SavedJournal read = ReadJournalFile(Path(name));
    EXPECT_EQ(read.steps.size(), FindWork(work)->assignment().steps.size());
    const CheckOutcome outcome = Check(name);
    EXPECT_EQ(outcome.exitCode, kJournalAgrees) << outcome.lines.join('\n').toStdString();
  }
  // A key written from the solution's own parameters and values agrees; one value off does not.
  const QJsonObject solution = JsonOf(Read(QStringLiteral("solution2.json")));
  QJsonArray keySteps;
  for (const QJsonValue& s : solution.value(QStringLiteral("steps")).toArray()) {
    QJsonObject step = s.toObject();
    QJsonObject k;
    k.insert(QStringLiteral("step"), step.value(QStringLiteral("step")));
    k.insert(QStringLiteral("caption"), step.value(QStringLiteral("caption")));
    k.insert(QStringLiteral("parameters"), step.value(QStringLiteral("parameters")));
    k.insert(QStringLiteral("values"), step.value(QStringLiteral("values")));
    k.insert(QStringLiteral("target"), false);
    keySteps.append(k);
  }
  QJsonObject variant{{QStringLiteral("variant"), 0}, {QStringLiteral("steps"), keySteps}};
  QJsonObject key{{QStringLiteral("format"), QStringLiteral("signallab-key")},
                  {QStringLiteral("version"), 1},
                  {QStringLiteral("work"), 2},
                  {QStringLiteral("variants"), QJsonArray{variant}}};
  Write(QStringLiteral("key.json"), BytesOf(key));
  CheckOutcome outcome = Check(QStringLiteral("solution2.json"), QStringLiteral("key.json"));
  EXPECT_EQ(outcome.exitCode, kJournalAgrees) << outcome.lines.join('\n').toStdString();

  QJsonObject third = keySteps[2].toObject();
  QJsonObject values = third.value(QStringLiteral("values")).toObject();
  values.insert(QStringLiteral("error_percent"),
                values.value(QStringLiteral("error_percent")).toDouble() * 1.5);
  third.insert(QStringLiteral("values"), values);
  keySteps[2] = third;
  variant.insert(QStringLiteral("steps"), keySteps);
  key.insert(QStringLiteral("variants"), QJsonArray{variant});
  Write(QStringLiteral("key-off.json"), BytesOf(key));
  outcome = Check(QStringLiteral("solution2.json"), QStringLiteral("key-off.json"));
  EXPECT_EQ(outcome.exitCode, kJournalDisagrees);
  ASSERT_EQ(outcome.lines.size(), 2) << outcome.lines.join('\n').toStdString();
  EXPECT_TRUE(outcome.lines[1].startsWith(QStringLiteral("Шаг 3: error_percent по ключу")))
      << outcome.lines[1].toStdString();
}

namespace {

// Work 4 with a target on its second step, so that the check of a claimed target can be shown.
const Assignment& AssignmentWithTarget() {
  static const Assignment a = [] {
    Assignment with = FindWork(4)->assignment();
    std::vector<StepSetting> target = with.steps[0].settings;
    for (StepSetting& s : target)
      if (s.name == "txt_A1") s.text = QStringLiteral("1");
    with.steps[1].settings.clear();
    with.steps[1].target.emplace().settings = target;
    return with;
  }();
  return a;
}

}  // namespace

// A target recorded as reached is recomputed: the parameters that reach it pass, others that
// only claim it make the step disagree.
TEST_F(JournalFileTest, TheCheckRecomputesAClaimedTarget) {
  WorkRow row = *FindWork(4);
  row.number = 6;
  row.enter = [](LabState& s, int, int kind) {
    FindWork(4)->enter(s, 4, kind);
    s.labNumber = 6;
  };
  row.assignment = &AssignmentWithTarget;
  const WorkRegistration registered(row);

  std::vector<RecordedStep> steps =
      SolutionSteps(*FindWork(6), 0, QSize(1366, 768), window->font());
  ASSERT_EQ(steps.size(), AssignmentWithTarget().steps.size());
  EXPECT_TRUE(steps[1].targetReached);
  Write(QStringLiteral("reached.json"),
        JournalJson(6, 0, Pointers(steps), JournalFontOf(window->font())));
  EXPECT_EQ(Check(QStringLiteral("reached.json")).exitCode, kJournalAgrees);

  // Step 2 recorded at step 1's numbers (its values true to them) and claimed as reached.
  const Assignment& a = AssignmentWithTarget();
  LabState state;
  CellLayout plot;
  plot.plotWidth = 1346;
  plot.plotHeight = 705;
  const std::shared_ptr<WorkData> model =
      ModelOfSettings(*FindWork(6), a.steps[0].settings, plot, -1, window->font(), nullptr, &state);
  ASSERT_TRUE(model);
  steps[1] = MakeRecordedStep(1, a.steps[1], *model, state, QImage());
  steps[1].targetMatch = 0.5;
  steps[1].targetReached = true;
  Write(QStringLiteral("claimed.json"),
        JournalJson(6, 0, Pointers(steps), JournalFontOf(window->font())));
  const CheckOutcome outcome = Check(QStringLiteral("claimed.json"));
  EXPECT_EQ(outcome.exitCode, kJournalDisagrees);
  ASSERT_EQ(outcome.lines.size(), 2) << outcome.lines.join('\n').toStdString();
  EXPECT_TRUE(outcome.lines[1].startsWith(QStringLiteral("Шаг 2: цель отмечена достигнутой")))
      << outcome.lines[1].toStdString();
}

// A broken or hostile journal is refused with one line naming what is wrong (exit 2); the
// window keeps what it had.
TEST_F(JournalFileTest, ABrokenJournalIsRefusedWholeAndChangesNothing) {
  CommandLine options;
  options.work = 2;
  options.solution = Path(QStringLiteral("good.json"));
  {
    TfrmMain hidden(TfrmMain::Options{.showSplash = false});
    ASSERT_EQ(RunExports(options, hidden), 0);
  }
  const QByteArray good = Read(QStringLiteral("good.json"));
  const QJsonObject root = JsonOf(good);
  const auto with = [&root](const QString& key, const QJsonValue& value) {
    QJsonObject changed = root;
    changed.insert(key, value);
    return BytesOf(changed);
  };
  const auto withStep = [&root](const QString& key, const QJsonValue& value) {
    QJsonObject changed = root;
    QJsonArray steps = changed.value(QStringLiteral("steps")).toArray();
    QJsonObject first = steps[0].toObject();
    first.insert(key, value);
    steps[0] = first;
    changed.insert(QStringLiteral("steps"), steps);
    return BytesOf(changed);
  };
  QJsonArray many;
  for (int i = 0; i < 2000; ++i) many.append(root.value(QStringLiteral("steps")).toArray()[0]);
  QJsonObject bigTable{{QStringLiteral("columns"), QJsonArray{QStringLiteral("x")}},
                       {QStringLiteral("rows"), QJsonArray()}};
  {
    QJsonArray rows;
    for (int i = 0; i < 100001; ++i) rows.append(QJsonArray{1});
    bigTable.insert(QStringLiteral("rows"), rows);
  }
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* says;
  };
  const Case cases[] = {
      {"truncated", good.left(good.size() / 2), "это не JSON"},
      {"empty", QByteArray(), "это не JSON"},
      {"record", R"({"work": 2, "parameters": {}})", "это не журнал"},
      {"version", with(QStringLiteral("version"), 2), "другой версии"},
      {"work as text", with(QStringLiteral("work"), QStringLiteral("2")), "такой работы"},
      {"unknown work", with(QStringLiteral("work"), 9), "работа 9"},
      {"variant", with(QStringLiteral("variant"), 100), "\"variant\""},
      {"steps as object", with(QStringLiteral("steps"), QJsonObject()), "\"steps\""},
      {"too many steps", with(QStringLiteral("steps"), many), "\"steps\""},
      {"step out of range", withStep(QStringLiteral("step"), 33), "\"step\""},
      {"step twice",
       with(QStringLiteral("steps"),
            QJsonArray{root.value("steps").toArray()[0], root.value("steps").toArray()[0]}),
       "дважды"},
      {"unknown parameter",
       withStep(QStringLiteral("parameters"), QJsonObject{{QStringLiteral("txt_E1"), "1"}}),
       "нет параметра \"txt_E1\""},
      {"parameter as number",
       withStep(QStringLiteral("parameters"), QJsonObject{{QStringLiteral("txt_N"), 4}}), "txt_N"},
      {"selector item",
       withStep(QStringLiteral("parameters"), QJsonObject{{QStringLiteral("cb_Type2"), "7"}}),
       "cb_Type2"},
      {"digits too long",
       withStep(QStringLiteral("parameters"),
                QJsonObject{{QStringLiteral("txt_N"), "99999999999999"}}),
       "txt_N"},
      {"value as text",
       withStep(QStringLiteral("values"), QJsonObject{{QStringLiteral("error_percent"), "1"}}),
       "error_percent"},
      {"value too large",
       withStep(QStringLiteral("values"), QJsonObject{{QStringLiteral("error_percent"), 1e300}}),
       "error_percent"},
      {"huge table",
       withStep(QStringLiteral("tables"), QJsonObject{{QStringLiteral("samples"), bigTable}}),
       "\"rows\""},
      {"caption too long", withStep(QStringLiteral("caption"), QString(3000, QLatin1Char('x'))),
       "\"caption\""},
      {"target without reached",
       withStep(QStringLiteral("target"), QJsonObject{{QStringLiteral("match"), 1}}),
       "\"reached\""},
      {"layout", with(QStringLiteral("layout"), QJsonObject{{QStringLiteral("plotWidth"), -5}}),
       "\"plotWidth\""},
  };
  Enter(5);
  Record(0);
  const LabState before = labState;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(QStringLiteral("bad.json"), c.bytes);
    const CheckOutcome outcome = Check(QStringLiteral("bad.json"));
    EXPECT_EQ(outcome.exitCode, kJournalUnreadable);
    ASSERT_EQ(outcome.lines.size(), 1);
    EXPECT_TRUE(outcome.lines[0].contains(QString::fromUtf8(c.says)))
        << outcome.lines[0].toStdString();
    EXPECT_FALSE(outcome.lines[0].contains(QLatin1Char('\n')));
    ui.errors.clear();
    EXPECT_THROW(LoadJournalIntoWindow(*window, Path(QStringLiteral("bad.json"))), LabError);
    EXPECT_EQ(labState.labNumber, 5);
    EXPECT_EQ(labState.plotWidth, before.plotWidth);
    EXPECT_EQ(Pane().WorkJournal().StepsOf(5).size(), 1u);
  }
  EXPECT_EQ(Check(QStringLiteral("missing.json")).exitCode, kJournalUnreadable);
  // The options: --check stands alone; --key needs it; --solution needs a work and a .json.
  for (const QStringList& args :
       {QStringList{"--check", "a.json", "--work", "2"}, QStringList{"--key", "k.json"},
        QStringList{"--solution", "a.json"}, QStringList{"--work", "2", "--solution", "a.txt"},
        QStringList{"--work", "2", "--variant", "100"}})
    EXPECT_EQ(ParseCommandLine(QStringList{QStringLiteral("signallab")} + args).action,
              ParsedCommandLine::Action::Error)
        << args.join(' ').toStdString();
}

// The fuzz target's seeds hold the reader's properties in the ordinary suite too: the good one
// is read, each broken one refused with one line.
TEST(JournalReaderCorpusTest, EverySeedKeepsTheReadersProperties) {
  const QDir corpus(QStringLiteral(LAB_JOURNAL_CORPUS_DIR));
  const QStringList names = corpus.entryList(QDir::Files);
  ASSERT_GE(names.size(), 20) << "corpus missing at " << LAB_JOURNAL_CORPUS_DIR;
  // Those a journal of the program could be: the rest are refused.
  const QStringList readable = {"bom.json", "good-two-steps.json", "parameter-comma.json",
                                "steps-reversed.json", "target-reached.json"};
  for (const QString& name : names) {
    QFile f(corpus.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(CheckJournalReading(bytes), "") << name.toStdString();
    bool read = true;
    try {
      ReadJournal(bytes, JournalShapeOfWork);
    } catch (const LabError&) {
      read = false;
    }
    EXPECT_EQ(read, readable.contains(name)) << name.toStdString();
  }
}
