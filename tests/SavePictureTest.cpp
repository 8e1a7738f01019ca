// Saving the screen picture: the dialog's proposals, the JPEG stream, cancel, and failures that
// must leave the file system as it was.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define LAB_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAB_ASAN 1
#endif
#endif
#ifdef LAB_ASAN
// From the sanitizer runtime (g++ ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "core/ErrorDisplay.h"
#include "core/FileReplace.h"
#include "app/MainWindow.h"
#include "app/SavePicture.h"
#include "tests/FakeUi.h"

namespace {

// What the marker segments of a JPEG stream say, up to the start of the scan.
struct JpegHeader {
  bool soi = false;
  bool jfif = false;
  bool baseline = false;    // a SOF0 frame
  bool otherFrame = false;  // progressive, extended or lossless frames
  int width = 0, height = 0, components = 0;
  int dcLuminanceStep = 0;  // the first entry of quantisation table 0
};

JpegHeader ReadJpegHeader(const QByteArray& data) {
  JpegHeader h;
  auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data.at(i)); };
  if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return h;
  h.soi = true;
  qsizetype pos = 2;
  while (pos + 4 <= data.size() && byte(pos) == 0xFF) {
    const int marker = byte(pos + 1);
    const int length = byte(pos + 2) << 8 | byte(pos + 3);
    const QByteArray segment = data.mid(pos + 4, length - 2);
    if (marker == 0xE0 && segment.startsWith(QByteArray("JFIF\0", 5))) h.jfif = true;
    if (marker == 0xDB && segment.size() >= 2 && segment[0] == 0)
      h.dcLuminanceStep = static_cast<unsigned char>(segment[1]);
    if (marker == 0xC0 && segment.size() >= 6) {
      h.baseline = true;
      h.height =
          static_cast<unsigned char>(segment[1]) << 8 | static_cast<unsigned char>(segment[2]);
      h.width =
          static_cast<unsigned char>(segment[3]) << 8 | static_cast<unsigned char>(segment[4]);
      h.components = static_cast<unsigned char>(segment[5]);
    } else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
               marker != 0xCC) {
      h.otherFrame = true;
    }
    if (marker == 0xDA) break;  // start of scan
    pos += 2 + length;
  }
  return h;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// A picture that compresses badly, so that its JPEG is large.
QImage NoiseImage(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  QRandomGenerator rng(7);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = 0xFF000000u | (rng.generate() & 0xFFFFFFu);
  }
  return img;
}

// Bytes of heap memory the program holds: the sanitizer's own count under AddressSanitizer,
// whose quarantine keeps freed blocks resident, otherwise the C library's.
std::size_t HeapInUse() {
#ifdef LAB_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

qsizetype OpenFileHandles() {
  return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System).size();
}

qsizetype QtObjects() { return qApp->findChildren<QObject*>().size() + qApp->allWidgets().size(); }

class SavePictureTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const QString& name) const { return dir.filePath(name); }
  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  // A save as the running program does it: an error ends the handler and is shown.
  void Save() {
    RunGuarded([&] { SaveScreenPicture(nullptr, dialog); });
  }

  FakeUi ui;
  QTemporaryDir dir;
  SaveDialogState dialog;
};

TEST_F(SavePictureTest, SavesTheProposedNameAsBaselineColourJfifOfTheWholeScreen) {
  ui.saveName = Path(QStringLiteral("picture.jpg"));
  Save();

  ASSERT_EQ(ui.proposedNames, QStringList{QStringLiteral("picture.jpg")});
  EXPECT_EQ(ui.lastFilter, QStringLiteral("Graphics files (*.bmp *.jpg *.gif *.tif *.png)"));
  EXPECT_EQ(ui.lastSuffix, QStringLiteral("jpg"));
  EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();

  const QByteArray data = ReadAll(Path(QStringLiteral("picture.jpg")));
  const JpegHeader h = ReadJpegHeader(data);
  EXPECT_TRUE(h.soi);
  EXPECT_TRUE(h.jfif);
  EXPECT_TRUE(h.baseline);
  EXPECT_FALSE(h.otherFrame);
  EXPECT_EQ(h.components, 3);
  // Quality 90 scales the standard table's 16 to (16 * 20 + 50) / 100 = 3.
  EXPECT_EQ(h.dcLuminanceStep, 3);
  EXPECT_EQ(QSize(h.width, h.height), ui.screen.size());
  EXPECT_EQ(data.right(2), QByteArray("\xFF\xD9", 2));  // the stream is complete

  // The colour survives the encoding (quality 90 keeps a flat colour within a few levels).
  const QImage decoded = QImage::fromData(data, "JPG");
  ASSERT_FALSE(decoded.isNull());
  const QColor c = decoded.pixelColor(160, 100);
  EXPECT_NEAR(c.red(), 10, 4);
  EXPECT_NEAR(c.green(), 120, 4);
  EXPECT_NEAR(c.blue(), 200, 4);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("picture.jpg")});  // no temporary left
}

TEST_F(SavePictureTest, ChosenNameGetsJpegDataAndIsProposedNextTime) {
  struct Case {
    const char* typed;
    const char* written;
  };
  const Case cases[] = {
      {"shot", "shot.jpg"},      // a bare name gets the default extension
      {"shot.bmp", "shot.bmp"},  // any other extension keeps JPEG data
      {"shot.png", "shot.png"},
      {"v1.2/../dots.", "dots.jpg"}  // a dot in a folder name is no extension
  };
  QDir(dir.path()).mkdir(QStringLiteral("v1.2"));
  QString previous = QStringLiteral("picture.jpg");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.saveName = Path(QString::fromUtf8(c.typed));
    Save();
    EXPECT_EQ(ui.proposedNames.last(), previous);
    const QByteArray data = ReadAll(Path(QString::fromUtf8(c.written)));
    const JpegHeader h = ReadJpegHeader(data);
    EXPECT_TRUE(h.soi && h.jfif && h.baseline);
    EXPECT_EQ(QSize(h.width, h.height), ui.screen.size());
    EXPECT_TRUE(QFileInfo(dialog.fileName) == QFileInfo(Path(QString::fromUtf8(c.written))))
        << dialog.fileName.toStdString();
    previous = dialog.fileName;
  }
  EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
}

TEST_F(SavePictureTest, CancelWritesNothingAndKeepsTheProposal) {
  WriteAll(Path(QStringLiteral("picture.jpg")), "old picture");
  ui.saveName.reset();
  Save();
  Save();
  EXPECT_EQ(ui.proposedNames, QStringList({"picture.jpg", "picture.jpg"}));
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("picture.jpg")});
  EXPECT_EQ(ReadAll(Path(QStringLiteral("picture.jpg"))), QByteArray("old picture"));
  EXPECT_TRUE(ui.errors.isEmpty());
}

// Tests run as root, for whom permissions stop nothing; a folder that is a regular file, a
// missing folder, a target that is a folder and a file size limit make the write fail instead.
TEST_F(SavePictureTest, FailedSaveShowsTheErrorAndLeavesEverythingAsItWas) {
  WriteAll(Path(QStringLiteral("notes.txt")), "a regular file");
  QDir(dir.path()).mkdir(QStringLiteral("album.jpg"));
  WriteAll(Path(QStringLiteral("kept.jpg")), "the picture saved yesterday");

  struct Case {
    const char* name;
    const char* target;
    int errorNumber;  // the cause, named in the interface's language
    bool fileSizeLimit;
  };
  const Case cases[] = {
      {"missing folder", "missing/picture.jpg", ENOENT, false},
      {"folder is a file", "notes.txt/picture.jpg", ENOTDIR, false},
      {"target is a folder", "album.jpg", EISDIR, false},
      {"disk full", "kept.jpg", EFBIG, true},
  };
  // Large enough that its JPEG cannot pass the size limit.
  ui.screen = NoiseImage(400, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.errors.clear();
    const QString target = Path(QString::fromUtf8(c.target));
    ui.saveName = target;

    rlimit saved{};
    if (c.fileSizeLimit) {
      ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
      rlimit small = saved;
      small.rlim_cur = 4096;
      std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    Save();
    if (c.fileSizeLimit) {
      setrlimit(RLIMIT_FSIZE, &saved);
      std::signal(SIGXFSZ, SIG_DFL);
    }

    ASSERT_EQ(ui.errors.size(), 1);
    const QString error = ui.errors.first();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(target))) << error.toStdString();
    // The cause as a sentence of its own, never the system's English words.
    EXPECT_TRUE(error.contains(SystemErrorText(c.errorNumber))) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QLatin1Char('.'))) << error.toStdString();
    EXPECT_EQ(Entries(), QStringList({"album.jpg", "kept.jpg", "notes.txt"}));
    EXPECT_EQ(ReadAll(Path(QStringLiteral("kept.jpg"))), QByteArray("the picture saved yesterday"));
    EXPECT_EQ(ReadAll(Path(QStringLiteral("notes.txt"))), QByteArray("a regular file"));
    EXPECT_TRUE(QDir(Path(QStringLiteral("album.jpg"))).isEmpty());
  }
}

// The encoder's own errors come back through its error handler, not as a crash.
TEST_F(SavePictureTest, EncoderErrorIsReportedWithTheFileName) {
  WriteAll(Path(QStringLiteral("wide.jpg")), "old");
  ui.screen = QImage(65501, 2, QImage::Format_RGB32);  // wider than JPEG allows
  ui.screen.fill(Qt::gray);
  ui.saveName = Path(QStringLiteral("wide.jpg"));
  Save();
  ASSERT_EQ(ui.errors.size(), 1);
  EXPECT_TRUE(ui.errors.first().contains(QStringLiteral("wide.jpg")))
      << ui.errors.first().toStdString();
  EXPECT_TRUE(ui.errors.first().contains(QStringLiteral("65500")))
      << ui.errors.first().toStdString();
  EXPECT_EQ(ReadAll(Path(QStringLiteral("wide.jpg"))), QByteArray("old"));
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("wide.jpg")});
}

TEST_F(SavePictureTest, SaveButtonOfTheMainWindowReportsAFailureAndCarriesOn) {
  TfrmMain window(TfrmMain::Options{.showSplash = false});
  ui.saveName = Path(QStringLiteral("missing/shot.jpg"));
  window.Button2->click();
  ASSERT_EQ(ui.errors.size(), 1);
  EXPECT_TRUE(ui.errors.first().contains(QStringLiteral("missing")))
      << ui.errors.first().toStdString();

  ui.saveName = Path(QStringLiteral("shot.jpg"));
  window.Button2->click();
  EXPECT_EQ(ui.errors.size(), 1);
  EXPECT_EQ(ui.proposedNames.last(), Path(QStringLiteral("missing/shot.jpg")));
  EXPECT_TRUE(ReadJpegHeader(ReadAll(Path(QStringLiteral("shot.jpg")))).baseline);
}

// Sixty saves leave behind no memory, file handle, temporary file or Qt object.
TEST_F(SavePictureTest, RepeatedSavesLeaveNothingBehind) {
  ui.screen = NoiseImage(640, 480);  // about 0.3 MB of JPEG and 1.2 MB of pixels per save
  ui.saveName = Path(QStringLiteral("picture.jpg"));
  for (int i = 0; i < 5; ++i) Save();
  const std::size_t heapBefore = HeapInUse();
  const qsizetype handlesBefore = OpenFileHandles(), objectsBefore = QtObjects();
  for (int i = 0; i < 60; ++i) Save();
  const std::size_t heapAfter = HeapInUse();

  EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join('\n').toStdString();
  // Keeping either buffer of a save would add 18 MB or more.
  EXPECT_LT(heapAfter, heapBefore + 2 * 1024 * 1024)
      << "the heap grew by " << (heapAfter - heapBefore) / 1024 << " KiB";
  EXPECT_EQ(OpenFileHandles(), handlesBefore);
  EXPECT_EQ(QtObjects(), objectsBefore);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("picture.jpg")});
}

// The Qt services read the real primary screen; the offscreen platform can only read windows,
// which the grab composes over a black desktop.
TEST(QtScreenGrab, HasTheSizeOfThePrimaryScreenAndShowsVisibleWindows) {
  QWidget marker;
  marker.setWindowFlags(Qt::FramelessWindowHint);
  QPalette pal = marker.palette();
  pal.setColor(QPalette::Window, QColor(200, 30, 40));
  marker.setPalette(pal);
  marker.setAutoFillBackground(true);
  marker.setGeometry(100, 120, 60, 40);
  marker.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&marker));

  const QImage shot = Ui().GrabPrimaryScreen();
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QGuiApplication::primaryScreen()->geometry().size());
  EXPECT_EQ(shot.pixelColor(130, 140), QColor(200, 30, 40));
}

}  // namespace
