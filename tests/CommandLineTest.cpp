// The command line: bad input is refused with one line, exit code 2 and no file; good input
// writes every file without a window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "app/MainWindow.h"
#include "cli/CommandLine.h"
#include "state/LabState.h"
#include "tests/DrawingOps.h"

namespace {

// The headless run as the program makes it: on a hidden main window.
int RunHidden(const CommandLine& options) {
  TfrmMain hidden(TfrmMain::Options{.showSplash = false});
  return RunExports(options, hidden);
}

}  // namespace

namespace {

class CommandLineTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }
  ParsedCommandLine Parse(QStringList args) const {
    for (QString& a : args) a.replace(QStringLiteral("DIR"), dir.path());
    return ParseCommandLine(QStringList{QStringLiteral("signallab")} + args);
  }

  QTemporaryDir dir;
  LabStateGuard guard;
};

TEST_F(CommandLineTest, BadInputGetsOneLineNamingTheProblem) {
  struct Case {
    QStringList args;
    const char* says;
  };
  const Case cases[] = {
      {{"--frobnicate"}, "frobnicate"},
      {{"--work", "0", "--export", "DIR/a.png"}, "1 to 5"},
      {{"--work", "6"}, "1 to 5"},
      {{"--work", "two"}, "1 to 5"},
      {{"--work", "5", "--set", "txt_E1=2", "--export", "DIR/a.png"}, "txt_E41, txt_tz41"},
      {{"--work", "5", "--set", "E41"}, "NAME=VALUE"},
      {{"--work", "3", "--set", "frForm=4"}, "0 to 3"},
      {{"--work", "1", "--set", "cb_Type1=x"}, "0 to 2"},
      {{"--work", "5", "--step", "16"}, "1 to 15"},
      {{"--work", "1", "--step", "14"}, "0 to 13"},
      {{"--work", "2", "--step", "1"}, "no step"},
      {{"--work", "5", "--size", "0x0", "--export", "DIR/a.png"}, "0x0"},
      {{"--work", "5", "--size", "100000x100000", "--export", "DIR/a.png"}, "100000x100000"},
      {{"--work", "5", "--size", "1920", "--export", "DIR/a.png"}, "WxH"},
      {{"--work", "5", "--export", "DIR/missing/a.png"}, "does not exist"},
      {{"--work", "5", "--export", "DIR/album.png"}, "is a folder"},
      {{"--work", "5", "--export", "DIR/a.txt"}, "png, svg, pdf, csv, json, jpg"},
      {{"--export", "DIR/a.png"}, "--work"},
      {{"--set", "txt_E1=1"}, "--work"},
      {{"extra"}, "extra"},
  };
  QDir(dir.path()).mkdir(QStringLiteral("album.png"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ParsedCommandLine p = Parse(c.args);
    EXPECT_EQ(p.action, ParsedCommandLine::Action::Error);
    EXPECT_TRUE(p.text.contains(QString::fromUtf8(c.says))) << p.text.toStdString();
    EXPECT_FALSE(p.text.contains(QLatin1Char('\n'))) << p.text.toStdString();
  }
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(CommandLineTest, ReadOnlyFolderIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  QDir(dir.path()).mkdir(QStringLiteral("locked"));
  QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const ParsedCommandLine p = Parse({"--work", "5", "--export", "DIR/locked/a.png"});
  EXPECT_EQ(p.action, ParsedCommandLine::Action::Error);
  EXPECT_TRUE(p.text.contains(QStringLiteral("not writable"))) << p.text.toStdString();
}

TEST_F(CommandLineTest, GoodInputIsParsedInOrder) {
  const ParsedCommandLine p =
      Parse({"--work", "5", "--set", "cb_Type4=4", "--set", "txt_N45=7,5", "--step", "15", "--size",
             "800x600", "--export", "DIR/a.png", "--export", "DIR/a.json"});
  ASSERT_EQ(p.action, ParsedCommandLine::Action::Run) << p.text.toStdString();
  EXPECT_EQ(p.options.work, 5);
  ASSERT_EQ(p.options.sets.size(), 2u);
  EXPECT_EQ(p.options.sets[1], std::pair(QStringLiteral("txt_N45"), QStringLiteral("7,5")));
  EXPECT_EQ(p.options.step, 15);
  EXPECT_EQ(p.options.size, QSize(800, 600));
  EXPECT_EQ(p.options.exports.size(), 2);
  EXPECT_EQ(Parse({"--version"}).action, ParsedCommandLine::Action::Version);
  EXPECT_TRUE(Parse({"--help"}).text.contains(QStringLiteral("--export")));
}

// The field's own commit: its parsing, clamping and its error.
TEST_F(CommandLineTest, FieldsCommitAsTypedAndARefusedValueWritesNothing) {
  ParsedCommandLine p =
      Parse({"--work", "2", "--set", "txt_N=99999999999", "--export", "DIR/a.csv"});
  ASSERT_EQ(p.action, ParsedCommandLine::Action::Run);
  EXPECT_EQ(RunHidden(p.options), kBadInputExitCode);
  EXPECT_TRUE(Files().isEmpty());

  p = Parse({"--work", "2", "--set", "cb_Type2=3", "--set", "txt_N=1O", "--export", "DIR/a.csv",
             "--export", "DIR/a.json"});
  ASSERT_EQ(RunHidden(p.options), 0);
  EXPECT_EQ(labState.sampleCountN, 2) << "\"1O\" reads as 1, clamped to 2";
  EXPECT_EQ(labState.signalCode, 24) << "the fourth kind";
  QFile json(Path("a.json"));
  ASSERT_TRUE(json.open(QIODevice::ReadOnly));
  const QJsonObject o = QJsonDocument::fromJson(json.readAll()).object();
  EXPECT_EQ(o["parameters"]["txt_N"].toDouble(), 2);
  EXPECT_EQ(o["parameters"]["cb_Type2"].toInt(), 3);
  EXPECT_EQ(Files(), QStringList({"a.csv", "a.json"}));
}

// The built program itself, without any display.
TEST_F(CommandLineTest, ProgramExitsTwoOnBadInputAndZeroAfterWriting) {
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/signallab");
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "signallab is not built";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  const auto run = [&](const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000));
    return std::pair(p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()));
  };
  const auto [bad, message] =
      run({"--work", "5", "--size", "0x0", "--export", Path(QStringLiteral("a.png"))});
  EXPECT_EQ(bad, 2);
  EXPECT_TRUE(message.contains(QStringLiteral("signallab: --size 0x0"))) << message.toStdString();
  EXPECT_TRUE(Files().isEmpty());

  const auto [good, quiet] = run({"--work", "5", "--export", Path(QStringLiteral("a.png")),
                                  "--export", Path(QStringLiteral("a.svg"))});
  EXPECT_EQ(good, 0) << quiet.toStdString();
  EXPECT_EQ(Files(), QStringList({"a.png", "a.svg"}));
}

}  // namespace
