// Replacing files: a failure of any system call of the save, the flush above all, leaves every
// target as it was and no temporary file behind, whichever command saved; several files are
// written all or none; temporary names fit any target and a stale one goes with the next save.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include "core/ErrorDisplay.h"
#include "core/FileReplace.h"
#include "app/MainWindow.h"
#include "state/LabState.h"
#include "tests/DrawingOps.h"
#include "tests/FakeUi.h"

namespace {

// The system's calls, but the chosen one fails with the chosen error from its nth use on.
class FailingCalls : public FileCalls {
 public:
  enum Call { kWrite, kDataSync, kClose, kRename };
  FailingCalls(Call call, int error, int nth = 1) : call_(call), error_(error), left_(nth) {
    SetFileCalls(this);
  }
  ~FailingCalls() override { SetFileCalls(nullptr); }

  ssize_t Write(int fd, const void* data, size_t size) override {
    return Fails(kWrite) ? -1 : FileCalls::Write(fd, data, size);
  }
  int DataSync(int fd) override { return Fails(kDataSync) ? -1 : FileCalls::DataSync(fd); }
  int Close(int fd) override {
    // The descriptor is closed all the same, as close(2) does on Linux.
    const int result = FileCalls::Close(fd);
    return Fails(kClose) ? -1 : result;
  }
  int Rename(const char* from, const char* to) override {
    return Fails(kRename) ? -1 : FileCalls::Rename(from, to);
  }

 private:
  bool Fails(Call call) {
    if (call != call_ || --left_ > 0) return false;
    errno = error_;
    return true;
  }
  Call call_;
  int error_;
  int left_;
};

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes);
}

class FileReplaceTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  QStringList Entries() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
  }
  // The error of a save, or empty.
  static QString Error(const std::vector<FileToWrite>& files) {
    try {
      ReplaceFiles(files);
    } catch (const LabError& e) {
      return e.Text();
    }
    return {};
  }

  QTemporaryDir dir;
};

TEST_F(FileReplaceTest, AFailedCallKeepsTheOldFileAndLeavesNoTemporary) {
  struct Case {
    const char* name;
    FailingCalls::Call call;
    int error;
  };
  const Case cases[] = {
      {"flush, I/O error", FailingCalls::kDataSync, EIO},
      {"flush, disk full", FailingCalls::kDataSync, ENOSPC},
      {"write, disk full", FailingCalls::kWrite, ENOSPC},
      {"close, I/O error", FailingCalls::kClose, EIO},
      {"rename, I/O error", FailingCalls::kRename, EIO},
  };
  const QString target = Path(QStringLiteral("old.png"));
  WriteAll(target, "the picture of yesterday");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FailingCalls failing(c.call, c.error);
    const QString error = Error({{target, QByteArray(100000, 'x')}});
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(target))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(c.error))))
        << error.toStdString();
    EXPECT_EQ(ReadAll(target), QByteArray("the picture of yesterday"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("old.png")});
  }
  // Without a failure the same save replaces the file.
  EXPECT_EQ(Error({{target, "new"}}).toStdString(), "");
  EXPECT_EQ(ReadAll(target), QByteArray("new"));
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("old.png")});
}

TEST_F(FileReplaceTest, SeveralFilesAreWrittenAllOrNone) {
  WriteAll(Path(QStringLiteral("b.csv")), "old b");
  const std::vector<FileToWrite> files = {{Path(QStringLiteral("a.csv")), "new a"},
                                          {Path(QStringLiteral("b.csv")), "new b"},
                                          {Path(QStringLiteral("c.csv")), "new c"}};
  for (int nth = 1; nth <= 3; ++nth) {
    SCOPED_TRACE(nth);
    FailingCalls failing(FailingCalls::kDataSync, EIO, nth);
    EXPECT_TRUE(Error(files).contains(QDir::toNativeSeparators(files[nth - 1].name)));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("b.csv")});
    EXPECT_EQ(ReadAll(Path(QStringLiteral("b.csv"))), QByteArray("old b"));
  }
  {
    FailingCalls failing(FailingCalls::kRename, EIO, 1);
    EXPECT_FALSE(Error(files).isEmpty());
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("b.csv")});
  }
  EXPECT_EQ(Error(files).toStdString(), "");
  EXPECT_EQ(Entries(), QStringList({"a.csv", "b.csv", "c.csv"}));
  EXPECT_EQ(ReadAll(Path(QStringLiteral("b.csv"))), QByteArray("new b"));
}

// A save killed before its rename leaves its temporary file; the next save of that target
// takes the name over, so nothing accumulates.
TEST_F(FileReplaceTest, TheNextSaveRemovesAStaleTemporary) {
  const QString target = Path(QStringLiteral("old.png"));
  WriteAll(target, "old");
  const QString stale = Path(TemporaryNameFor(target));
  WriteAll(stale, "a save that never finished");
  EXPECT_EQ(Error({{target, "new"}}).toStdString(), "");
  EXPECT_EQ(ReadAll(target), QByteArray("new"));
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("old.png")});
  // Each target has its own, hidden, short name.
  EXPECT_NE(TemporaryNameFor(QStringLiteral("a.png")), TemporaryNameFor(QStringLiteral("b.png")));
  EXPECT_EQ(TemporaryNameFor(QStringLiteral("x/a.png")), TemporaryNameFor(QStringLiteral("a.png")));
  EXPECT_TRUE(TemporaryNameFor(QStringLiteral("a.png")).startsWith(QLatin1Char('.')));
}

// Names up to the file system's limit of 255 bytes are replaced, whatever room the temporary
// name would need beside them.
TEST_F(FileReplaceTest, NamesOfAnyLengthAreReplaced) {
  const QString cyrillic = QString(125, QChar(0x0436)) + QStringLiteral(".png");  // 254 bytes
  for (const QString& name : {QString(245, QLatin1Char('a')) + QStringLiteral(".png"),
                              QString(251, QLatin1Char('b')) + QStringLiteral(".png"), cyrillic}) {
    SCOPED_TRACE(QFile::encodeName(name).size());
    const QString target = Path(name);
    WriteAll(target, "old");
    EXPECT_EQ(Error({{target, "new"}}).toStdString(), "");
    EXPECT_EQ(ReadAll(target), QByteArray("new"));
    ASSERT_TRUE(QFile::remove(target));
  }
  EXPECT_TRUE(Entries().isEmpty());
}

// A symbolic link stays a link: the file it leads to is replaced.
TEST_F(FileReplaceTest, ALinkIsFollowed) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pictures")));
  const QString real = Path(QStringLiteral("pictures/real.png"));
  WriteAll(real, "old");
  ASSERT_EQ(::symlink("pictures/real.png", QFile::encodeName(Path("link.png")).constData()), 0);
  EXPECT_EQ(Error({{Path(QStringLiteral("link.png")), "new"}}).toStdString(), "");
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("link.png"))).isSymLink());
  EXPECT_EQ(ReadAll(real), QByteArray("new"));
  EXPECT_EQ(QDir(Path(QStringLiteral("pictures")))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("real.png")});
}

// Every command of the window that saves shows a failed flush as an error and keeps the file.
TEST_F(FileReplaceTest, TheWindowsCommandsShowAFailedFlush) {
  LabStateGuard guard;
  labState = LabState{};
  FakeUi ui;
  ui.defaultAnswer = true;  // replacing the file is agreed to where it is asked
  TfrmMain window(TfrmMain::Options{.showSplash = false});
  window.resize(1024, 768);
  window.show();
  window.Lab4Click();
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"Экспорт…", [&] { window.mm_Export->trigger(); }},
      {"Протокол…", [&] { window.mm_Protocol->trigger(); }},
      {"Сохранить график в файл", [&] { window.Button2->click(); }},
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    const QString target = Path(QStringLiteral("kept.pdf"));
    WriteAll(target, "the file of yesterday");
    ui.saveName = target;
    ui.errors.clear();
    {
      FailingCalls failing(FailingCalls::kDataSync, EIO);
      command.run();
    }
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors.first().contains(QString::fromLocal8Bit(std::strerror(EIO))))
        << ui.errors.first().toStdString();
    EXPECT_EQ(ReadAll(target), QByteArray("the file of yesterday"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("kept.pdf")});
  }
}

}  // namespace
