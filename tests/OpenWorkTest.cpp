// Reopening saved work: a record written by export, read back through the panel's own fields and
// selectors, gives the same parameters and the same picture; a refused file changes nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "app/AboutWindow.h"
#include "app/LabApplication.h"
#include "app/MainWindow.h"
#include "app/OpenWork.h"
#include "cli/CommandLine.h"
#include "core/ErrorDisplay.h"
#include "core/Preferences.h"
#include "export/LabRecord.h"
#include "export/RecordReader.h"
#include "state/LabState.h"
#include "state/NumericEntry.h"
#include "tests/FakeUi.h"
#include "tests/fuzz/RecordReaderCheck.h"

namespace {

// The parameters of the open work as "name=value", exact to the float.
QStringList Parameters() {
  // 17 significant digits tell any two doubles apart, so a difference in the last bit of a float
  // cannot vanish in the text comparison.
  QStringList out;
  for (const LabRecord::Number& n : ParametersOf(labState))
    out << n.name + QLatin1Char('=') + QString::number(n.value, 'g', 17);
  return out;
}

// Gives each test a cleared global state, a main window without splash screen and a temporary
// folder. The answers to dialogs are set in ui beforehand, and the errors, messages and questions
// raised are read back from it.
class OpenWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    window = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    window->resize(1024, 768);
    window->show();
  }
  void TearDown() override {
    // The window goes before the state is put back, so no window of this test is left to work on
    // the restored values.
    window.reset();
    labState = saved_;
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    // A failed assertion leaves only this helper, not the calling test. The file is closed when f
    // goes out of scope, so the bytes are on hand before the window opens it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Enters the work and types the values as the command line would, drawing once.
  void SetUpWork(int work, const std::vector<std::pair<QString, QString>>& sets) {
    CommandLine o;
    o.work = work;
    o.sets = sets;
    const int redraws = window->RedrawCount();
    // ApplyCommandLine returns the error text, and an empty one means that the work was entered
    // and each value accepted.
    ASSERT_EQ(ApplyCommandLine(*window, o).toStdString(), "");
    EXPECT_EQ(window->RedrawCount(), redraws + 1) << "entered and set, then drawn once";
  }

  FakeUi ui;
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> window;

 private:
  LabState saved_;
};

// Exported from one state, reopened from another: the same parameters, title and picture, drawn
// once.
TEST_F(OpenWorkTest, AnExportedRecordReopensAsItWasSaved) {
  struct Case {
    int work;
    std::vector<std::pair<QString, QString>> sets;
  };
  // One case for each work from 1 to 5. In work 3 the selectors stand before txt_A1, because the
  // parameter which that field writes depends on the modulation.
  const Case cases[] = {
      {1, {{"cb_Type1", "1"}, {"txt_E1", "1,2"}, {"txt_ti1", "45"}}},
      {2, {{"cb_Type2", "2"}, {"txt_N", "12"}, {"txt_fpp", "20"}, {"txt_tz", "0,1"}}},
      {3,
       {{"frType", "1"},
        {"frModulation", "2"},
        {"frForm", "2"},
        {"txt_A1", "45"},
        {"txt_w1", "7,5"},
        {"txt_t1", "0,033"}}},
      {4, {{"frModulation", "0"}, {"txt_w2", "150"}, {"txt_os2", "0,3"}}},
      {5, {{"cb_Type4", "4"}, {"txt_N45", "7"}, {"txt_E45", "2,5"}, {"txt_tz45", "-0,2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.work);
    SetUpWork(c.work, c.sets);
    const QStringList saved = Parameters();
    const QString title = window->L1->text();
    // The copy keeps the pixels of this moment: a QImage shares its data only until one side is
    // written to.
    const QImage picture = window->Surface();
    ui.saveName = Path(QStringLiteral("work%1.json").arg(c.work));
    window->mm_Export->trigger();
    ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join(' ').toStdString();

    // Another work with its defaults, then the record.
    window->LeaveLab();
    // The record must be opened from a different work, so case 5 starts from work 2 and the others
    // start from work 5. Otherwise values left in place could pass for values read.
    window->EnterWork(c.work == 5 ? 2 : 5);
    const int redraws = window->RedrawCount();
    ui.openName = *ui.saveName;
    window->mm_Open->trigger();
    ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join(' ').toStdString();
    EXPECT_TRUE(ui.questions.empty()) << "the open work is left without a question";
    // Entering the work and typing its values must end in a single drawing, however many
    // parameters the record holds.
    EXPECT_EQ(window->RedrawCount(), redraws + 1);
    EXPECT_EQ(labState.labNumber, c.work);
    EXPECT_EQ(window->L1->text(), title);
    EXPECT_EQ(Parameters(), saved);
    EXPECT_TRUE(window->Surface() == picture);
    window->LeaveLab();
  }
  // A message would name a value that was cut or clamped, so none over the five rounds means that
  // each value went in as it was saved.
  EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(' ').toStdString();
}

// Every refusal names the file and the reason, and changes nothing: not the work, not a
// parameter, not the picture.
TEST_F(OpenWorkTest, ARefusedFileChangesNothing) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* says;
  };
  // The cases go from the document as a whole down to single values. field.json pairs a valid
  // txt_N with the unknown txt_E1, and refusing one must keep out both. In digits.json 99999999999
  // exceeds a 32-bit integer, and in half.json 1.5 lies between 0 and 3 but is no item number.
  const Case cases[] = {
      {"text.json", "work 2, N = 12", "это не JSON"},
      {"array.json", "[2]", "нет объекта JSON"},
      {"nowork.json", R"({"parameters": {}})", "нет номера работы"},
      {"work9.json", R"({"work": 9, "parameters": {}})", "работа 9, а такой работы нет"},
      {"noparams.json", R"({"work": 2})", "нет параметров"},
      {"field.json", R"({"work": 2, "parameters": {"txt_N": 12, "txt_E1": 1}})",
       "в работе 2 нет поля \"txt_E1\""},
      {"string.json", R"({"work": 2, "parameters": {"txt_N": "12"}})", "нужно число"},
      {"null.json", R"({"work": 2, "parameters": {"txt_tz": null}})", "txt_tz = null"},
      {"digits.json", R"({"work": 2, "parameters": {"txt_N": 99999999999}})",
       "'99999999999' is not a valid integer value"},
      {"item.json", R"({"work": 3, "parameters": {"frForm": 4}})", "от 0 до 3"},
      {"half.json", R"({"work": 2, "parameters": {"cb_Type2": 1.5}})", "от 0 до 3"},
  };
  // Work 5 is open while the records with a valid number name work 2 or 3, so even a half-finished
  // switch would show in labNumber.
  SetUpWork(5, {{"cb_Type4", "2"}, {"txt_E43", "4"}});
  const QStringList before = Parameters();
  const QImage picture = window->Surface();
  const int redraws = window->RedrawCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(QString::fromLatin1(c.name), c.bytes);
    // Emptied each round, so that the count of one below belongs to this file alone.
    ui.errors.clear();
    ui.openName = Path(QString::fromLatin1(c.name));
    window->mm_Open->trigger();
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].startsWith(QStringLiteral("Не удаётся открыть файл \"%1\": ")
                                            .arg(QDir::toNativeSeparators(*ui.openName))))
        << ui.errors[0].toStdString();
    EXPECT_TRUE(ui.errors[0].contains(QString::fromUtf8(c.says))) << ui.errors[0].toStdString();
    EXPECT_EQ(labState.labNumber, 5);
    EXPECT_EQ(Parameters(), before);
  }
  ui.errors.clear();
  ui.openName = Path(QStringLiteral("missing.json"));
  window->mm_Open->trigger();
  ASSERT_EQ(ui.errors.size(), 1);
  EXPECT_TRUE(ui.errors[0].contains(QStringLiteral("такого файла нет")));
  // Checked once for all the refusals together: a single redraw in any round would leave the count
  // higher.
  EXPECT_EQ(window->RedrawCount(), redraws);
  EXPECT_TRUE(window->Surface() == picture);
}

// Values go through the fields as typed: kept at a limit or cut to the field's width, and the
// message says what was used. The panel stays shown, and the dialog remembers its folder.
TEST_F(OpenWorkTest, ValuesAreTypedAndTheMessageNamesWhatWasUsed) {
  // Two values need adjusting and one does not. 0.123456 is cut to the five characters 0.123, 100
  // is clamped to the limit 25, and 0.25 fits, so the message has two lines rather than three.
  Write(QStringLiteral("odd.json"),
        R"({"work": 2, "parameters": {"txt_E2": 0.123456, "txt_N": 100, "txt_tz": 0.25}})");
  window->EnterWork(1);
  window->tBtn_Settings->click();
  ASSERT_EQ(labState.panelShown, 1);
  ui.openName = Path(QStringLiteral("odd.json"));
  window->mm_Open->trigger();
  ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join(' ').toStdString();
  // An exact comparison is right here, because the stored value is the float nearest to the cut
  // text and not a rounded 0.123456.
  EXPECT_EQ(labState.amplitudeE, 0.123f);
  EXPECT_EQ(labState.sampleCountN, 25);
  EXPECT_EQ(labState.delayTz, 0.25f);
  EXPECT_EQ(labState.panelShown, 1);
  EXPECT_TRUE(window->tBtn_Settings->isChecked());
  ASSERT_EQ(ui.messages.size(), 1);
  const QStringList lines = ui.messages[0].split('\n');
  ASSERT_EQ(lines.size(), 2) << ui.messages[0].toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("odd.json: txt_E2=0.123456: в поле помещается 5 знаков, "
                                     "взято \"0.123\"; использовано 0.123"));
  EXPECT_EQ(lines[1], QStringLiteral("odd.json: txt_N=100: значение 100 вне пределов поля "
                                     "2…25; использовано 25"));

  EXPECT_EQ(prefs::LastFolder(QStringLiteral("open")), dir.path());
  // With no name to return, the dialog yields no file, but the folder it was told to start in is
  // still recorded.
  ui.openName.reset();
  window->mm_Open->trigger();
  EXPECT_EQ(ui.openFolders.last(), dir.path());
}

// Export and protocol propose their names in the folder they were last left in, also in the next
// window; a protocol name promising another kind of file than PDF is refused.
TEST_F(OpenWorkTest, FileDialogsStartWhereTheyWereLeft) {
  // The folder differs from the root of the temporary one, so a dialog that merely fell back to
  // the root would be noticed.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
  window->EnterWork(2);
  ui.saveName = Path(QStringLiteral("sub/a.csv"));
  window->mm_Export->trigger();
  ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join(' ').toStdString();
  ui.saveName = Path(QStringLiteral("sub/report.txt"));
  window->mm_Protocol->trigger();
  ASSERT_EQ(ui.errors.size(), 1);
  EXPECT_TRUE(ui.errors[0].contains(QStringLiteral("не входит в список: pdf")))
      << ui.errors[0].toStdString();
  // The refused protocol must not leave a file behind, not even an empty one, so only the export
  // is found.
  EXPECT_EQ(QDir(Path(QStringLiteral("sub"))).entryList(QDir::Files), QStringList{"a.csv"});

  // A second window shows that the folder is kept outside the window object that used it.
  TfrmMain next(TfrmMain::Options{.showSplash = false});
  next.EnterWork(5);
  ui.saveName.reset();
  next.mm_Export->trigger();
  next.mm_Protocol->trigger();
  // Stops the test before the last two names are taken from a list that may be shorter.
  ASSERT_GE(ui.proposedNames.size(), 2);
  // Both dialogs propose their usual name in the folder they were left in.
  for (const QString& proposed : ui.proposedNames.mid(ui.proposedNames.size() - 2))
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), Path(QStringLiteral("sub")))
        << proposed.toStdString();
}

TEST(RecordReader, TypedTextReadsBackAsTheSameFloat) {
  for (const double v : {0.0, 1.0, 0.1, 0.100000001, 2.5, -0.25, 7.0, 0.033, 359.999, 1e-3,
                         123456.789, 0.0666999966}) {
    SCOPED_TRACE(v);
    const QString text = TypedText(v);
    // ParseReal drops letters, so an exponent would change the value silently: it reads 1e3 as 13.
    // Its fraction digits must also fit a 32-bit integer, which rules out writing 0.100000001 as a
    // float with 15 digits.
    EXPECT_FALSE(text.contains(QLatin1Char('e')));
    EXPECT_EQ(ParseReal(text), static_cast<float>(v)) << text.toStdString();
  }
  EXPECT_EQ(TypedText(0.5), QStringLiteral("0.5"));
  EXPECT_EQ(TypedText(12), QStringLiteral("12"));
}

// The fuzz target's corpus, through the same check in the ordinary suite.
TEST(RecordReader, CorpusReadsOrIsRefusedCleanly) {
  const QDir corpus(QStringLiteral(LAB_RECORD_CORPUS_DIR));
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  // A missing folder gives an empty list, and the loop would then pass without having checked
  // anything.
  ASSERT_GE(names.size(), 20) << "corpus missing at " << LAB_RECORD_CORPUS_DIR;
  for (const QString& name : names) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    // The check returns an empty text on success. A refused record counts as success too, since
    // the corpus may hold both kinds.
    EXPECT_EQ(CheckRecordReading(file.readAll()), "") << name.toStdString();
  }
}

TEST(AboutWindow, NamesTheProgramVersionLicenceAndQt) {
  // Declared before the window and therefore destroyed after it, so the fake dialogs last as long
  // as the window can call them.
  FakeUi ui;
  TfrmMain window(TfrmMain::Options{.showSplash = false});
  window.mm_About->trigger();
  AboutWindow* about = window.findChild<AboutWindow*>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  const QString text = about->Text()->text();
  // The Qt version is asked of the library loaded at run time, while the program version is fixed
  // when the test is built.
  for (const QString& part :
       {QStringLiteral("Лабораторные работы по сигналам"), QStringLiteral(SIGNALLAB_VERSION),
        QStringLiteral("GPL-3.0-or-later"), QString::fromLatin1(qVersion())})
    EXPECT_TRUE(text.contains(part)) << part.toStdString();
  window.mm_About->trigger();
  // Asking again while the window is open must not add a second one.
  EXPECT_EQ(window.findChildren<AboutWindow*>().size(), 1);
}

TEST(WindowScreen, OpensOnTheRememberedScreenOrThePrimaryOne) {
  FakeUi ui;
  QWidget window;
  // A name that matches no screen stands for a monitor since unplugged, and the window must then
  // open on the primary screen.
  prefs::Set(prefs::kWindowScreen, QStringLiteral("no such screen"));
  ShowMaximizedOnRememberedScreen(window);
  EXPECT_EQ(window.screen(), QGuiApplication::primaryScreen());
  RememberScreen(window);
  // Remembering replaces the unknown name with that of the screen actually used.
  EXPECT_EQ(prefs::Get(prefs::kWindowScreen).toString(), window.screen()->name());
}

}  // namespace
