// The command line: bad input is refused with one line, exit code 2 and no file; good input
// writes every file without a window.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>

#include "app/MainWindow.h"
#include "core/FileReplace.h"
#include "cli/CommandLine.h"
#include "state/LabState.h"
#include "tests/DrawingOps.h"

namespace {

// The headless run as the program makes it: on a hidden main window.
int RunHidden(const CommandLine& options) {
  TfrmMain hidden(TfrmMain::Options{.showSplash = false});
  // The run commits its values into the global labState, which a test can still read after the
  // window has been destroyed on return.
  return RunExports(options, hidden);
}

}  // namespace

namespace {

// googletest builds a new fixture for each test, so every test starts with an empty folder of its
// own, and QTemporaryDir deletes that folder with its contents when the fixture goes.
class CommandLineTest : public ::testing::Test {
 protected:
  // Only joins the names; nothing is created, so the result can also stand for a file that must
  // not exist.
  QString Path(const QString& name) const { return dir.filePath(name); }
  // Sorted by name, so a test can compare it with a list in alphabetical order. QDir::Files leaves
  // out folders and links whose target does not exist, which is why "album.png", "locked" and
  // "dangling.png" do not count as written files.
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }
  // Works on its own copy of the arguments: "DIR" becomes the test's folder wherever it stands in
  // an argument, and the program name goes in front because the parser expects it as the first
  // element, as in argv.
  ParsedCommandLine Parse(QStringList args) const {
    for (QString& a : args) a.replace(QStringLiteral("DIR"), dir.path());
    return ParseCommandLine(QStringList{QStringLiteral("signallab")} + args);
  }

  QTemporaryDir dir;
  LabStateGuard guard;
};

// Everything here must be refused by parsing alone: no window is made and no export is started, so
// the folder has to stay as it was prepared.
TEST_F(CommandLineTest, BadInputGetsOneLineNamingTheProblem) {
  struct Case {
    QStringList args;
    const char* says;
  };
  // Each row pairs arguments with a fragment the message must contain. The limits of --step depend
  // on the work: 1 to 15 in work 5, 0 to 13 in work 1, and no step at all in work 2. The files and
  // the folder that the rows name are created below, before the first row is parsed.
  const Case cases[] = {
      {{"--frobnicate"}, "frobnicate"},
      {{"--work", "0", "--export", "DIR/a.png"}, "от 1 до 5"},
      {{"--work", "6"}, "от 1 до 5"},
      {{"--work", "two"}, "от 1 до 5"},
      {{"--work", "5", "--set", "txt_E1=2", "--export", "DIR/a.png"}, "txt_E41, txt_tz41"},
      {{"--work", "5", "--set", "E41"}, "ИМЯ=ЗНАЧЕНИЕ"},
      {{"--work", "3", "--set", "frForm=4"}, "от 0 до 3"},
      {{"--work", "1", "--set", "cb_Type1=x"}, "от 0 до 2"},
      {{"--work", "5", "--step", "16"}, "от 1 до 15"},
      {{"--work", "1", "--step", "14"}, "от 0 до 13"},
      {{"--work", "2", "--step", "1"}, "нет шага"},
      {{"--work", "5", "--size", "0x0", "--export", "DIR/a.png"}, "0x0"},
      {{"--work", "5", "--size", "100000x100000", "--export", "DIR/a.png"}, "100000x100000"},
      {{"--work", "5", "--size", "1920", "--export", "DIR/a.png"}, "ШxВ"},
      {{"--work", "5", "--export", "DIR/missing/a.png"}, "папки не существует"},
      {{"--work", "5", "--export", "DIR/album.png"}, "это папка"},
      {{"--work", "5", "--export", "DIR/a.txt"}, "png, svg, pdf, csv, json, jpg"},
      {{"--work", "5", "--export", "DIR/a"}, "png, svg, pdf, csv, json, jpg"},
      {{"--work", "5", "--export", "DIR/a.png.bak"}, "png, svg, pdf, csv, json, jpg"},
      {{"--load", "DIR/missing.json"}, "\"DIR/missing.json\": такого файла нет"},
      {{"--load", "DIR/album.png"}, "это папка"},
      {{"--load", "DIR/text.json", "--export", "DIR/a.png"}, "это не JSON"},
      {{"--load", "DIR/work2.json", "--work", "3"}, "в файле записана работа 2, а не 3"},
      {{"--load", "DIR/work2.json", "--set", "txt_E1=1"}, "нет поля \"txt_E1\""},
      {{"--load", "DIR/field.json", "--export", "DIR/a.png"}, "в работе 2 нет поля \"txt_E1\""},
      {{"--load", "DIR/digits.json"}, "'99999999999' is not a valid integer value"},
      {{"--export", "DIR/a.png"}, "--work"},
      {{"--set", "txt_E1=1"}, "--work"},
      {{"extra"}, "extra"},
      // An echoed argument is quoted as given, whatever it holds.
      {{"--work", "5", "--size", "%1x%2", "--export", "DIR/a.png"}, "--size %1x%2: "},
      {{"--work", "3", "--set", "frForm=%1"}, "--set frForm=%1: "},
      {{"--work", "5", "--export", "DIR/%1" + QString(300, 'n') + ".png"}, "/%1nnn"},
  };
  // A folder with a picture's extension: the name passes the check of the format, so the refusal
  // has to come from the target being a folder. The --load row uses the same folder.
  QDir(dir.path()).mkdir(QStringLiteral("album.png"));
  // One record per way to fail: text that is not JSON, a sound record of work 2 that clashes with
  // the other options, a field that belongs to another work, and a number above 2147483647, the
  // largest 32-bit integer.
  const std::pair<const char*, QByteArray> records[] = {
      {"text.json", "work 2"},
      {"work2.json", R"({"work": 2, "parameters": {"txt_N": 12}})"},
      {"field.json", R"({"work": 2, "parameters": {"txt_E1": 1}})"},
      {"digits.json", R"({"work": 2, "parameters": {"txt_N": 99999999999}})"},
  };
  for (const auto& [name, bytes] : records) {
    // Closed at the end of each round, which flushes the bytes to disk before the parser reads the
    // record.
    QFile f(Path(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Taken after the records are written, so the comparison at the end shows only what parsing
  // itself added or removed.
  const QStringList recordFiles = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ParsedCommandLine p = Parse(c.args);
    // The expected text gets the same replacement as the arguments, since a message quotes the
    // path with the real folder in it.
    const QString says = QString::fromUtf8(c.says).replace(QStringLiteral("DIR"), dir.path());
    EXPECT_EQ(p.action, ParsedCommandLine::Action::Error);
    EXPECT_TRUE(p.text.contains(says)) << p.text.toStdString();
    // A line break, for instance one copied from an argument, would split the error into two
    // lines.
    EXPECT_FALSE(p.text.contains(QLatin1Char('\n'))) << p.text.toStdString();
  }
  EXPECT_EQ(Files(), recordFiles);
}

TEST_F(CommandLineTest, ReadOnlyFolderIsRefused) {
  // Permission bits do not stop root, so the export would be accepted and the test would fail for
  // no reason.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  QDir(dir.path()).mkdir(QStringLiteral("locked"));
  // The owner may list and enter the folder but not create files in it. It stays empty, so the
  // temporary folder can still be deleted afterwards: removing an empty folder needs write
  // permission only on its parent.
  QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const ParsedCommandLine p = Parse({"--work", "5", "--export", "DIR/locked/a.png"});
  EXPECT_EQ(p.action, ParsedCommandLine::Action::Error);
  EXPECT_TRUE(p.text.contains(QStringLiteral("запись запрещена"))) << p.text.toStdString();
}

// The --set pairs must keep the order of the command line, because they are committed one after
// another and a selector can decide what a later field edits.
TEST_F(CommandLineTest, GoodInputIsParsedInOrder) {
  const ParsedCommandLine p =
      Parse({"--work", "5", "--set", "cb_Type4=4", "--set", "txt_N45=7,5", "--step", "15", "--size",
             "800x600", "--export", "DIR/a.png", "--export", "DIR/a.json"});
  ASSERT_EQ(p.action, ParsedCommandLine::Action::Run) << p.text.toStdString();
  EXPECT_EQ(p.options.work, 5);
  ASSERT_EQ(p.options.sets.size(), 2u);
  // The value is still the text as typed: the comma is read as a decimal separator only when the
  // field commits it.
  EXPECT_EQ(p.options.sets[1], std::pair(QStringLiteral("txt_N45"), QStringLiteral("7,5")));
  EXPECT_EQ(p.options.step, 15);
  EXPECT_EQ(p.options.size, QSize(800, 600));
  EXPECT_EQ(p.options.exports.size(), 2);
  // --version and --help are complete without --work, unlike --export.
  EXPECT_EQ(Parse({"--version"}).action, ParsedCommandLine::Action::Version);
  EXPECT_TRUE(Parse({"--help"}).text.contains(QStringLiteral("--export")));
}

// The field's own commit: its parsing, clamping and its error.
TEST_F(CommandLineTest, FieldsCommitAsTypedAndARefusedValueWritesNothing) {
  // Parsing accepts the number because --set keeps plain text; the commit is what refuses it, as
  // 99999999999 does not fit in 32 bits. The same number in a loaded record is already refused
  // while parsing.
  ParsedCommandLine p =
      Parse({"--work", "2", "--set", "txt_N=99999999999", "--export", "DIR/a.csv"});
  ASSERT_EQ(p.action, ParsedCommandLine::Action::Run);
  EXPECT_EQ(RunHidden(p.options), kBadInputExitCode);
  // The values are committed before the exports are written, so a refused value leaves no a.csv
  // behind.
  EXPECT_TRUE(Files().isEmpty());

  // The value of txt_N is a one followed by the letter O. An integer field reads the digits at the
  // start, here 1, and then clamps to its limits 2…25, which gives 2.
  p = Parse({"--work", "2", "--set", "cb_Type2=3", "--set", "txt_N=1O", "--export", "DIR/a.csv",
             "--export", "DIR/a.json"});
  ASSERT_EQ(RunHidden(p.options), 0);
  EXPECT_EQ(labState.sampleCountN, 2) << "\"1O\" reads as 1, clamped to 2";
  // The selector counts from 0 and the codes of work 2 start at 21, so index 3 becomes 21 + 3 =
  // 24.
  EXPECT_EQ(labState.signalCode, 24) << "the fourth kind";
  QFile json(Path("a.json"));
  ASSERT_TRUE(json.open(QIODevice::ReadOnly));
  const QJsonObject o = QJsonDocument::fromJson(json.readAll()).object();
  // The record holds the value used, 2, and not the text "1O". A key that is absent would read as
  // 0 and fail the comparison as well.
  EXPECT_EQ(o["parameters"]["txt_N"].toDouble(), 2);
  EXPECT_EQ(o["parameters"]["cb_Type2"].toInt(), 3);
  EXPECT_EQ(Files(), QStringList({"a.csv", "a.json"}));
}

// Newline, tab and carriage return get their short escapes, other control characters two
// upper-case hex digits, and the line separator U+2028 its four-digit form. The Cyrillic letter at
// the end must come through unchanged.
TEST(CommandLineText, ControlCharactersAreEscaped) {
  EXPECT_EQ(EscapeControls(QStringLiteral("a\nb\tc\rd\x1b[31m\x7f\u0085\u2028е")),
            QStringLiteral("a\\nb\\tc\\rd\\x1B[31m\\x7F\\x85\\u2028е"));
  // A backslash that is already in the text stays single, so a path is shown as it was typed.
  EXPECT_EQ(EscapeControls(QStringLiteral("C:\\plain текст")), QStringLiteral("C:\\plain текст"));
}

// The check works on the bytes of argv, before they become QStrings: decoding would replace
// malformed bytes and the message could no longer show them. An empty result means the arguments
// are accepted.
TEST(CommandLineText, RawArgumentsMustBeUtf8AndNameAnInstalledPlatform) {
  struct Case {
    std::vector<const char*> args;
    const char* says;  // nullptr: accepted
  };
  // The platform rows show how the value is read: what follows a colon is a parameter and not part
  // of the name, and in a list split by semicolons one installed platform is enough, so
  // "nosuch;offscreen" passes while "nosuch" alone does not.
  const Case cases[] = {
      {{"--export", "работа.png"}, nullptr},
      {{"--export", "\xff.csv"}, "\"\\xFF.csv\" не является допустимым текстом UTF-8"},
      {{"--export", "\xc0\xae.csv"}, "\\xC0\\xAE.csv"},       // overlong full stop
      {{"--set", "txt_E1=\xed\xa0\x80"}, "\\xED\\xA0\\x80"},  // a surrogate
      {{"--export", "a\xd0.csv"}, "a\\xD0.csv"},              // cut short
      {{"-platform", "offscreen"}, nullptr},
      {{"--platform", "offscreen:fontengine=freetype"}, nullptr},
      {{"-platform", "nosuch;offscreen"}, nullptr},
      {{"-platform", "nosuch"}, "-platform nosuch: такой платформы нет"},
      {{"--platform", "nosuch"}, "--platform nosuch: такой платформы нет"},
  };
  // The accepted rows rely on this plugin; without it they would fail for a reason that has
  // nothing to do with the check.
  ASSERT_TRUE(InstalledPlatforms().contains(QStringLiteral("offscreen")))
      << InstalledPlatforms().join(' ').toStdString();
  for (const Case& c : cases) {
    // The first element stands for the program name, as in a real argv. The pointers refer to
    // string literals, so they stay valid during the call.
    std::vector<const char*> argv{"signallab"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(argv.back());
    const QString error = CheckRawArguments(static_cast<int>(argv.size()), argv.data());
    if (!c.says)
      EXPECT_EQ(error.toStdString(), "");
    else
      EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
  }
}

// A failure while writing (here a flush) ends with exit code 1 and leaves every target as it
// was, also the files that were already complete.
TEST_F(CommandLineTest, AFailedWriteExitsOneAndWritesNoFile) {
  // Puts itself in place of the file calls for as long as it lives and takes itself out again in
  // the destructor. Only the flush is replaced; the other calls keep the behaviour of the base
  // class.
  class FailingFlush : public FileCalls {
   public:
    explicit FailingFlush(int nth) : left_(nth) { SetFileCalls(this); }
    ~FailingFlush() override { SetFileCalls(nullptr); }
    int DataSync(int fd) override {
      // The first nth - 1 flushes are real, and the nth and every later one fail. With nth = 2 the
      // first call lowers left_ to 1 and goes through, the second lowers it to 0 and fails.
      if (--left_ > 0) return FileCalls::DataSync(fd);
      // Reports the failure as the system call does: -1 with the reason in errno.
      errno = EIO;
      return -1;
    }

   private:
    int left_;
  };
  {
    // One target exists beforehand, so the test covers both a file to be replaced and files to be
    // created. The block closes it before the first run.
    QFile old(Path("b.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  const ParsedCommandLine p = Parse(
      {"--work", "5", "--export", "DIR/a.csv", "--export", "DIR/b.png", "--export", "DIR/c.json"});
  ASSERT_EQ(p.action, ParsedCommandLine::Action::Run) << p.text.toStdString();
  // Moves the failure from the first flush to the third, so that in the later rounds some of the
  // output has already been flushed when the run breaks off.
  for (int nth : {1, 2, 3}) {
    SCOPED_TRACE(nth);
    // Destroyed at the end of each round, so the next one counts from the start and the run after
    // the loop flushes for real.
    FailingFlush failing(nth);
    EXPECT_EQ(RunHidden(p.options), 1);
    // Neither a.csv nor c.json may appear under its final name, even when its own flush succeeded
    // before the failure.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("b.png")});
  }
  // The same options succeed once the flush works, which shows that the failures above came from
  // the flush alone.
  EXPECT_EQ(RunHidden(p.options), 0);
  EXPECT_EQ(Files(), QStringList({"a.csv", "b.png", "c.json"}));
}

// The exit codes of the program itself: 2 for whatever it refuses before writing, 1 for a
// failure while writing, 0 when every file is written; the error is always one line.
TEST_F(CommandLineTest, ExitCodesOfTheProgram) {
  // The program is expected in the same folder as the test binary; a build without it skips the
  // test.
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/signallab");
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "signallab is not built";
  const QDir d(dir.path());
  d.mkdir(QStringLiteral("locked"));
  QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // A link whose target lies in a folder that does not exist: the link's own folder is writable,
  // so the refusal must come from following the link.
  ASSERT_EQ(::symlink(QFile::encodeName(Path("missing/x.png")).constData(),
                      QFile::encodeName(Path("dangling.png")).constData()),
            0);
  // 256 letters and ".png" make 260 bytes, above the 255 bytes that common Linux file systems
  // allow for one name.
  const QString tooLong = Path(QString(256, QLatin1Char('n')) + QStringLiteral(".png"));
  struct Case {
    const char* name;
    QStringList args;  // "DIR" stands for the test's folder
    int code;
    const char* says;
    bool fileSizeLimit = false;  // writes fail with "File too large" past 4 KiB
  };
  // The successful row has to stay last: each row before it expects an empty folder, and the check
  // after the loop expects the two files it leaves.
  const Case cases[] = {
      {"unknown option", {"--frobnicate"}, 2, "frobnicate"},
      {"unknown name", {"--work", "5", "--set", "nope=1", "--export", "DIR/a.png"}, 2, "nope"},
      {"refused value",
       {"--work", "2", "--set", "txt_N=99999999999", "--export", "DIR/a.csv"},
       2,
       "'99999999999' is not a valid integer value"},
      {"work out of range", {"--work", "6", "--export", "DIR/a.png"}, 2, "от 1 до 5"},
      {"missing folder", {"--work", "5", "--export", "DIR/missing/a.png"}, 2, "не существует"},
      {"dangling link into a missing folder",
       {"--work", "5", "--export", "DIR/dangling.png"},
       2,
       "не существует"},
      {"read-only folder", {"--work", "5", "--export", "DIR/locked/a.png"}, 2, "запись запрещена"},
      {"name too long", {"--work", "5", "--export", tooLong}, 2, "260 байт"},
      {"unknown platform", {"-platform", "nosuch", "--work", "5"}, 2, "такой платформы нет"},
      {"unknown platform, two dashes", {"--platform", "nosuch"}, 2, "такой платформы нет"},
      {"newline in an argument", {"--work", "5\n--evil"}, 2, "--work 5\\n--evil"},
      {"escape in an argument", {"--work", "5", "--set", "\x1b[2J=1"}, 2, "\\x1B[2J"},
      {"disk full while writing",
       {"--work", "5", "--export", "DIR/a.csv", "--export", "DIR/b.png"},
       1,
       "Файл получился больше, чем разрешено.",
       true},
      {"all written", {"--work", "5", "--export", "DIR/a.csv", "--export", "DIR/b.png"}, 0, ""},
  };
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // With no display and no platform chosen from outside, the program has to manage the export by
  // itself wherever the tests run. The UTF-8 locale set below lets Cyrillic text pass through
  // arguments and messages intact.
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (QString::fromUtf8(c.says) == QStringLiteral("запись запрещена") && geteuid() == 0)
      continue;  // root writes into read-only folders
    QStringList args;
    // Taken by value because the row is const and replace() changes the string it is called on.
    for (QString a : c.args) args << a.replace(QStringLiteral("DIR"), dir.path());
    QProcess p;
    p.setProcessEnvironment(env);
    // The modifier runs in the child between fork and exec. Both the size limit and the ignored
    // signal survive exec, so they act on the program and leave the test process alone.
    if (c.fileSizeLimit)
      p.setChildProcessModifier([] {
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending it
      });
    p.start(program, args);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), c.code) << err.toStdString();
    // Standard error can also carry lines from Qt or the system, so only lines with the program's
    // own prefix are counted.
    const QStringList ours =
        err.split(QLatin1Char('\n')).filter(QRegularExpression("^signallab: "));
    // Success must be silent: a warning would carry the same prefix and fail here too.
    if (c.code == 0) {
      EXPECT_TRUE(ours.isEmpty()) << err.toStdString();
      EXPECT_EQ(Files(), QStringList({"a.csv", "b.png"}));
      continue;
    }
    ASSERT_EQ(ours.size(), 1) << err.toStdString();
    EXPECT_TRUE(ours.first().contains(QString::fromUtf8(c.says))) << err.toStdString();
    EXPECT_TRUE(Files().isEmpty()) << Files().join(' ').toStdString();
  }
  // A name that is not UTF-8 is refused, not written under a replaced name.
  QProcess p;
  p.setProcessEnvironment(env);
  // QProcess takes its arguments as QStrings, which cannot carry the lone byte 0xFF, so the
  // shell's printf makes it. After -c and the script, the next argument becomes $0, the program,
  // and the one after it $1, the folder with its slash. Through exec the exit code is that of the
  // program itself.
  p.start(QStringLiteral("/bin/sh"),
          {QStringLiteral("-c"),
           QStringLiteral("exec \"$0\" --work 5 --export \"$1$(printf '\\377').csv\""), program,
           dir.path() + QLatin1Char('/')});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 2);
  EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("\\xFF.csv")));
  // Still the two files of the last row above; the refused name added none.
  EXPECT_EQ(Files(), QStringList({"a.csv", "b.png"}));
}

// The help and the error lines are in one language whatever the system's locale: the program's
// texts and Qt's own ("Usage:", "Options:", its parser's errors) alike, with no English sentence
// among the Russian ones.
TEST(CommandLineProgram, HelpAndErrorsAreOneLanguageInEveryLocale) {
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/signallab");
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "signallab is not built";
  // Two Latin words in a row make an English phrase; option and field names stand alone.
  const QRegularExpression english(QStringLiteral("\\b[A-Za-z]{2,} [a-z]{2,}\\b"));
  // U+0400 to U+04FF is the Cyrillic block; one such letter is enough to tell a translated line
  // from an English one.
  const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  for (const char* locale : {"C", "C.UTF-8", "ru_RU.UTF-8", "en_US.UTF-8"}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // LANGUAGE can outrank LC_ALL when the interface language is chosen, so a value from the
    // developer's session would hide the locale under test.
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    // Joins both output streams, so text counts wherever it was printed, and drops blank lines and
    // Qt's notes about standard paths, which are not the program's own texts.
    const auto run = [&](const QStringList& args) {
      QProcess p;
      p.setProcessEnvironment(env);
      p.start(program, args);
      // An ASSERT macro returns without a value and would not compile in a lambda that returns a
      // list, hence EXPECT.
      EXPECT_TRUE(p.waitForFinished(30000));
      return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())
          .split(QLatin1Char('\n'))
          .filter(QRegularExpression(QStringLiteral("\\S")))
          .filter(QRegularExpression(QStringLiteral("^(?!QStandardPaths: )")));
    };
    const QStringList help = run({QStringLiteral("--help")});
    // Attaches the locale and the complete help to every failure later in this round.
    SCOPED_TRACE(std::string(locale) + "\n" + help.join('\n').toStdString());
    EXPECT_TRUE(help.join('\n').contains(QStringLiteral("Параметры:")));
    EXPECT_TRUE(help.join('\n').contains(QStringLiteral("--export <ФАЙЛ>")));
    // An unknown option, an option without its value, a work out of range, a size that is refused
    // and a stray argument, so that errors found at different points of parsing are all covered.
    for (const QStringList& args :
         {QStringList{"--frobnicate"}, QStringList{"--work"}, QStringList{"--work", "9"},
          QStringList{"--work", "5", "--size", "1x1"}, QStringList{"surplus"}}) {
      const QStringList error = run(args);
      // The whole output is counted here, without a filter for the prefix, so an extra usage text
      // or warning would fail.
      ASSERT_EQ(error.size(), 1) << error.join('\n').toStdString();
      EXPECT_TRUE(error.first().contains(cyrillic)) << error.first().toStdString();
      // "--work 9" does not match, as the second word must consist of at least two small Latin
      // letters; "unknown option" would.
      EXPECT_FALSE(error.first().contains(english)) << error.first().toStdString();
    }
    for (const QString& line : help) EXPECT_FALSE(line.contains(english)) << line.toStdString();
  }
}

// The program without any display: --load with and without --export, a warning for each value
// used otherwise than given (exit code 0), --help-all, and one line instead of an abort where a
// window was asked for.
TEST_F(CommandLineTest, LoadWarningsHelpAllAndNoDisplay) {
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/signallab");
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "signallab is not built";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  struct Run {
    int code;
    QStringList ours;  // our lines on standard error
    QString out;
  };
  // Returns the exit code, the program's own lines from standard error and all of standard output,
  // so that each check below can compare one part alone.
  const auto run = [&](const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    return Run{p.exitCode(), err.split('\n').filter(QRegularExpression("^signallab: ")),
               QString::fromUtf8(p.readAllStandardOutput())};
  };

  // Three values, two of them adjusted: 123456 is cut to five characters and 12345 is then clamped
  // to 1.5, and 1 is raised to 2. The comma in 0,1 is an ordinary decimal separator, so txt_tz
  // must cause no warning.
  Run r = run({"--work", "2", "--set", "txt_E2=123456", "--set", "txt_N=1", "--set", "txt_tz=0,1",
               "--export", Path("a.json")});
  EXPECT_EQ(r.code, 0);
  // Compared as a whole list: one line per adjusted value, in the order of the options, with both
  // steps for txt_E2 joined in a single line.
  EXPECT_EQ(r.ours,
            QStringList({"signallab: предупреждение: --set txt_E2=123456: в поле помещается 5 "
                         "знаков, взято \"12345\"; значение 12345 вне пределов поля 0…1.5; "
                         "использовано 1.5",
                         "signallab: предупреждение: --set txt_N=1: значение 1 вне пределов поля "
                         "2…25; использовано 2"}));

  // Reopened and written again: the same parameters, no warning.
  r = run({"--load", Path("a.json"), "--export", Path("b.json")});
  EXPECT_EQ(r.code, 0);
  // The record stores the values after clamping, so loading it has nothing left to adjust.
  EXPECT_TRUE(r.ours.isEmpty()) << r.ours.join('\n').toStdString();
  const auto parameters = [this](const char* name) {
    QFile f(Path(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object()["parameters"].toObject();
  };
  // JSON objects compare by key and value, so the order of the keys in the files does not matter.
  EXPECT_EQ(parameters("b.json"), parameters("a.json"));
  // The field is a float, and 0.1 as a float is about 0.10000000149. Nine significant digits,
  // 0.100000001, are enough to get the same float back on loading.
  EXPECT_EQ(parameters("b.json")["txt_tz"].toDouble(), 0.100000001);

  r = run({"--help-all"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.contains(QStringLiteral("--load <ФАЙЛ>"))) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("--platform"))) << "Qt's own options";

  // Without --export each of these asks for a window. That ends with code 1 and not 2, since the
  // arguments themselves are valid, even for a platform that is named explicitly.
  for (const QStringList& args : {QStringList{"--work", "5"}, QStringList{"--load", Path("a.json")},
                                  QStringList{"-platform", "xcb"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    r = run(args);
    EXPECT_EQ(r.code, 1);
    ASSERT_EQ(r.ours.size(), 1);
    EXPECT_TRUE(r.ours[0].startsWith(QStringLiteral("signallab: нет дисплея: используйте --export")));
  }
  // Only the two exports near the start wrote files; help and the runs without a display added
  // none.
  EXPECT_EQ(Files(), QStringList({"a.json", "b.json"}));
}

// The built program itself, without any display.
TEST_F(CommandLineTest, ProgramExitsTwoOnBadInputAndZeroAfterWriting) {
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/signallab");
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "signallab is not built";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  // Gives the exit code together with the text of standard error, which also serves as the
  // explanation when a check fails.
  const auto run = [&](const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000));
    return std::pair(p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()));
  };
  // The size is refused before the export starts, so a.png must not exist afterwards, not even
  // empty.
  const auto [bad, message] =
      run({"--work", "5", "--size", "0x0", "--export", Path(QStringLiteral("a.png"))});
  EXPECT_EQ(bad, 2);
  EXPECT_TRUE(message.contains(QStringLiteral("signallab: --size 0x0"))) << message.toStdString();
  EXPECT_TRUE(Files().isEmpty());

  // A raster and a vector format in one run, both produced without a display.
  const auto [good, quiet] = run({"--work", "5", "--export", Path(QStringLiteral("a.png")),
                                  "--export", Path(QStringLiteral("a.svg"))});
  EXPECT_EQ(good, 0) << quiet.toStdString();
  EXPECT_EQ(Files(), QStringList({"a.png", "a.svg"}));
}

}  // namespace
