// The interface's texts pass through translation: with a translator that wraps every source
// text in markers, every Russian text the window, its panel, its task windows, its pictures and
// its readout show comes out wrapped, and each is in the English catalogue that lupdate writes.
// The readout still finds its cells when their captions change, the command line's help and
// errors and the file errors are translated like the window, and the catalogues are embedded in
// the program.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cerrno>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "app/QtTranslation.h"
#include "app/Splash.h"
#include "app/TaskPictures.h"
#include "app/TaskWindows.h"
#include "cli/CommandLine.h"
#include "core/ErrorDisplay.h"
#include "core/FileReplace.h"
#include "explore/Marks.h"
#include "export/JpegWriter.h"
#include "export/LabExport.h"
#include "state/CellLayout.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"
#include "works/Registry.h"

namespace {

const QString kOpen = QStringLiteral("⟦");
const QString kClose = QStringLiteral("⟧");
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

using Entry = std::pair<QString, QString>;  // context, source text

// Wraps every source text of every context in the markers, and notes the Russian ones asked for.
class MarkingTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    if (!sourceText || !*sourceText) return QString();
    const QString source = QString::fromUtf8(sourceText);
    if (source.contains(kCyrillic)) asked.insert({QString::fromUtf8(context), source});
    return kOpen + source + kClose;
  }
  bool isEmpty() const override { return false; }

  mutable std::set<Entry> asked;
};

// A text in which some Cyrillic letter stands outside the markers: it did not pass through
// translation.
bool HasUnmarkedRussian(const QString& text) {
  static const QRegularExpression marked(QStringLiteral("⟦[^⟧]*⟧"));
  return QString(text).remove(marked).contains(kCyrillic);
}

// Every text a widget tree shows: captions, titles, hints, list items and menu items.
QStringList TextsOf(const QWidget& root) {
  QStringList texts{root.windowTitle(), root.toolTip()};
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    texts << w->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) texts << group->title();
    if (const auto* list = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    for (const QAction* action : w->actions()) texts << action->text() << action->toolTip();
  }
  return texts;
}

// The texts that did not pass through translation, one a line.
std::string Unmarked(const QStringList& texts) {
  QStringList out;
  for (const QString& t : texts)
    if (HasUnmarkedRussian(t)) out << t;
  return out.join(QLatin1Char('\n')).toStdString();
}

// The entries of a Qt Linguist catalogue.
std::set<Entry> CatalogueEntries(const QString& fileName) {
  std::set<Entry> entries;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return entries;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name"))
      context = xml.readElementText();
    else if (xml.name() == QLatin1String("source"))
      entries.insert({context, xml.readElementText()});
  }
  return entries;
}

void (TfrmMain::*const kEnter[])() = {&TfrmMain::pm_Lab1Click, &TfrmMain::pm_Lab2Click,
                                      &TfrmMain::pm_Lab3Click, &TfrmMain::pm_Lab3_1Click,
                                      &TfrmMain::Lab4Click};

// The pictures that draw texts: the splash and the task pictures with Russian units.
std::vector<DrawnPicture> PicturesWithTexts() {
  return {SplashPicture(), AmLineSpectrumPicture(), RadioPulsePicture(), FourSpectraPicture()};
}

class TranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    ui_.defaultAnswer = true;  // leaving a work
  }
  void TearDown() override {
    Uninstall();
    labState = saved_;
  }
  void Install() { ASSERT_TRUE(QCoreApplication::installTranslator(&marker_)); }
  void Uninstall() { QCoreApplication::removeTranslator(&marker_); }

  std::unique_ptr<TfrmMain> MakeWindow() {
    auto w = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    w->resize(1024, 768);
    w->show();
    return w;
  }

  FakeUi ui_;
  MarkingTranslator marker_;
  LabState saved_;
};

// The menus, the toolbar's hints, the title line, the questions and the panel of every work.
TEST_F(TranslationTest, TheWindowsTextsPassThroughTranslation) {
  Install();
  const std::unique_ptr<TfrmMain> w = MakeWindow();
  EXPECT_EQ(w->mm_Exit->text(), kOpen + QStringLiteral("Выход из программы") + kClose);
  EXPECT_EQ(w->tBtn_Labs->toolTip(), kOpen + QStringLiteral("Выбор лабораторной работы") + kClose);
  EXPECT_EQ(w->L1->text(), kOpen + QStringLiteral("Выберите лабораторную работу") + kClose);
  EXPECT_EQ(Unmarked(TextsOf(*w)), "");

  for (int work = 1; work <= 5; ++work) {
    SCOPED_TRACE(work);
    (w.get()->*kEnter[work - 1])();
    EXPECT_TRUE(w->L1->text().startsWith(kOpen + QStringLiteral("Лабораторная работа №")));
    w->tBtn_Settings->click();  // the panel with this work's groups, lists and fields
    EXPECT_EQ(Unmarked(TextsOf(*w)), "");
    w->tBtn_BackClick();
  }
  ASSERT_FALSE(ui_.questions.empty());
  EXPECT_FALSE(HasUnmarkedRussian(ui_.questions.front().text));
  EXPECT_FALSE(HasUnmarkedRussian(ui_.questions.front().caption));
}

// The task windows' captions, lines and buttons.
TEST_F(TranslationTest, TheTaskWindowsTextsPassThroughTranslation) {
  Install();
  const std::unique_ptr<TaskWindows> windows = CreateTaskWindows();
  for (int work = 1; work <= 5; ++work) {
    SCOPED_TRACE(work);
    const TaskWindow* window = TaskWindowAt(*windows, FindWork(work)->taskWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowTitle().startsWith(kOpen));
    EXPECT_EQ(window->Button1->text(), kOpen + QStringLiteral("ЗАКРЫТЬ") + kClose);
    EXPECT_EQ(Unmarked(TextsOf(*window)), "");
  }
}

// Texts drawn into pictures change with the translation, and back without it.
TEST_F(TranslationTest, PicturesDrawTheirTextsTranslated) {
  for (const DrawnPicture& picture : PicturesWithTexts()) {
    const QImage source = picture.ToImage();
    Install();
    const QImage translated = picture.ToImage();
    Uninstall();
    EXPECT_NE(source, translated);
    EXPECT_EQ(picture.ToImage(), source);
  }
}

// The readout's names of the points are translated, and the points are found in their cells by
// place: with every frame's captions changed the same points are named.
TEST_F(TranslationTest, TheReadoutFindsItsCellsByPlace) {
  Install();
  const std::unique_ptr<TfrmMain> w = MakeWindow();
  for (int work = 1; work <= 5; ++work) {
    SCOPED_TRACE(work);
    (w.get()->*kEnter[work - 1])();
    const CellLayout cells = CellLayoutOf(labState);
    const LabData& data = w->Readout().Data();
    const std::vector<MarkedPoint> marks = MarksOf(w->Readout().Log(), data, cells);
    ASSERT_FALSE(marks.empty());
    for (const MarkedPoint& m : marks)
      EXPECT_TRUE(m.text.startsWith(kOpen) && !HasUnmarkedRussian(m.text)) << m.text.toStdString();

    FrameLog renamed;
    for (FrameRecord f : w->Readout().Log().Frames()) {
      f.title = f.xCaption = f.yCaption = QStringLiteral("?");
      renamed.Add(f);
    }
    const std::vector<MarkedPoint> again = MarksOf(renamed, data, cells);
    ASSERT_EQ(again.size(), marks.size());
    for (size_t i = 0; i < marks.size(); ++i) {
      EXPECT_EQ(again[i].at, marks[i].at);
      EXPECT_EQ(again[i].text, marks[i].text);
    }
    w->tBtn_BackClick();
  }
}

// Every Russian text the window, its panel, its readout, its task windows and its pictures ask
// for is in the English catalogue under its context, so lupdate finds it where it is written.
// A text missing here is not marked for lupdate, or the catalogue was not brought up to date
// (build the target update_translations).
TEST_F(TranslationTest, TheCatalogueHoldsEveryTextShown) {
  Install();
  {
    const std::unique_ptr<TfrmMain> w = MakeWindow();
    for (int work = 1; work <= 5; ++work) {
      (w.get()->*kEnter[work - 1])();
      w->tBtn_Settings->click();
      MarksOf(w->Readout().Log(), w->Readout().Data(), CellLayoutOf(labState));
      w->tBtn_BackClick();
    }
    const std::unique_ptr<TaskWindows> windows = CreateTaskWindows();
    for (const DrawnPicture& picture : PicturesWithTexts()) picture.ToImage();
  }
  const std::set<Entry> catalogue =
      CatalogueEntries(QStringLiteral(LAB_TRANSLATIONS_DIR "/signallab_en.ts"));
  ASSERT_FALSE(catalogue.empty());
  EXPECT_GT(marker_.asked.size(), 150u);
  for (const Entry& e : marker_.asked)
    EXPECT_TRUE(catalogue.count(e)) << e.first.toStdString() << ": " << e.second.toStdString();
}

// The help and every error line of the command line, and the errors of writing files: each
// sentence in one piece through translation (here the marker, then the English catalogue).
QStringList CommandLineAndFileTexts(const QString& dir) {
  const QList<QStringList> arguments = {
      {"--help"},
      {"extra"},
      {"--work", "6"},
      {"--work", "5", "--set", "E41"},
      {"--work", "5", "--set", "nope=1"},
      {"--work", "3", "--set", "frForm=4"},
      {"--work", "2", "--step", "1"},
      {"--work", "5", "--step", "16"},
      {"--work", "5", "--step", "x"},
      {"--work", "5", "--size", "1x1"},
      {"--set", "txt_E1=1"},
      {"--export", dir + "/a.png"},
      {"--work", "5", "--export", dir + "/a.txt"},
      {"--work", "5", "--export", dir + "/missing/a.png"},
      {"--work", "5", "--export", dir + "/folder.png"},
      {"--work", "5", "--export", dir + "/" + QString(300, QLatin1Char('n')) + ".png"},
  };
  QStringList texts;
  for (const QStringList& args : arguments)
    texts << ParseCommandLine(QStringList{"signallab"} + args).text;
  const char* notUtf8[] = {"signallab", "--export", "\xff.csv"};
  const char* noPlatform[] = {"signallab", "-platform", "nosuch"};
  texts << CheckRawArguments(3, notUtf8) << CheckRawArguments(3, noPlatform)
        << UnwritableReason(QString());

  class FailingFlush : public FileCalls {
   public:
    FailingFlush() { SetFileCalls(this); }
    ~FailingFlush() override { SetFileCalls(nullptr); }
    int DataSync(int) override {
      errno = EIO;
      return -1;
    }
  };
  const auto errorOf = [](auto write) {
    try {
      write();
    } catch (const LabError& e) {
      return e.Text();
    }
    return QString();
  };
  texts << errorOf([&] { ReplaceFiles({{dir + "/missing/a.png", "x"}}); });
  texts << errorOf([&] {
    FailingFlush failing;
    ReplaceFiles({{dir + "/a.png", "x"}});
  });
  texts << errorOf([&] { WriteJpegFile(QImage(), dir + "/empty.jpg", 90); });
  texts << errorOf(
      [&] { WriteJpegFile(QImage(65501, 1, QImage::Format_RGB32), dir + "/w.jpg", 90); });
  return texts;
}

TEST_F(TranslationTest, CommandLineAndFileErrorsAreTranslated) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
  Install();
  const QStringList marked = CommandLineAndFileTexts(dir.path());
  Uninstall();
  for (const QString& text : marked) {
    EXPECT_TRUE(text.contains(kOpen)) << text.toStdString();
    EXPECT_FALSE(HasUnmarkedRussian(text)) << text.toStdString();
  }
  const std::set<Entry> catalogue =
      CatalogueEntries(QStringLiteral(LAB_TRANSLATIONS_DIR "/signallab_en.ts"));
  for (const Entry& e : marker_.asked)
    EXPECT_TRUE(catalogue.count(e)) << e.first.toStdString() << ": " << e.second.toStdString();

  // The English catalogue has them all: nothing Russian is left but the system's cause.
  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral("signallab_en"), QStringLiteral(":/i18n")));
  QCoreApplication::installTranslator(&english);
  const QStringList translated = CommandLineAndFileTexts(dir.path());
  QCoreApplication::removeTranslator(&english);
  for (QString text : translated) {
    text.remove(qt_error_string(ENOENT)).remove(qt_error_string(EIO));
    EXPECT_FALSE(text.contains(kCyrillic)) << text.toStdString();
  }
  EXPECT_TRUE(translated.first().contains(QStringLiteral("Write FILE (png, svg")));
}

// The program's catalogues are built into it; Russian, the language of the source, needs none.
TEST(LanguageTest, CataloguesAreEmbedded) {
  EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/signallab_en.qm")));
  QTranslator english;
  EXPECT_TRUE(english.load(QStringLiteral("signallab_en"), QStringLiteral(":/i18n")));
  const LanguageTranslators russian = InstallLanguage(QString::fromLatin1(kSourceLanguage));
  EXPECT_EQ(russian.program, nullptr);
  delete russian.qt;
}

}  // namespace
