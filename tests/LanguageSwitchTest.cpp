// English beside Russian: the catalogue is complete, every work entered in English shows no
// Russian letter (widgets, menus, hints, task windows, graph texts, readout names, exported
// pictures), exported data keep their keys, switching there and back gives the same Russian
// pixels, the choice is remembered, and the command line speaks the run's language.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>
#include <memory>

#include "app/Language.h"
#include "app/MainWindow.h"
#include "app/TaskWindows.h"
#include "cli/CommandLine.h"
#include "core/Preferences.h"
#include "explore/Marks.h"
#include "explore/Readout.h"
#include "export/LabExport.h"
#include "panel/ParameterPanel.h"
#include "plot/RecordingCanvas.h"
#include "state/CellLayout.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"
#include "works/LabDisplay.h"
#include "works/Registry.h"

namespace {

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
const QString kEnglish = QStringLiteral("en");
const QString kRussian = QStringLiteral("ru");

// The menu that names the languages each in its own language, and is titled in both.
bool InLanguageMenu(const QObject* object) {
  for (; object; object = object->parent())
    if (object->objectName() == QLatin1String("mm_Language")) return true;
  return false;
}

// Every text a widget tree shows, with the language menu left out: captions, titles, hints,
// list items and the items of every menu.
QStringList VisibleTexts(const QWidget& root) {
  QStringList texts{root.windowTitle(), root.toolTip()};
  QList<const QWidget*> widgets{&root};
  for (const QWidget* w : root.findChildren<QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    if (InLanguageMenu(w)) continue;
    texts << w->toolTip() << w->windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) texts << group->title();
    if (const auto* menu = qobject_cast<const QMenu*>(w)) texts << menu->title();
    if (const auto* list = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    for (const QAction* action : w->actions())
      if (!InLanguageMenu(action->menu())) texts << action->text() << action->toolTip();
  }
  return texts;
}

// The texts with a Russian letter, one a line.
std::string Russian(const QStringList& texts) {
  QStringList out;
  for (const QString& t : texts)
    if (t.contains(kCyrillic)) out << t;
  return out.join(QLatin1Char('\n')).toStdString();
}

class LanguageSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    ui_.defaultAnswer = true;  // leaving a work
    prefs::Set(prefs::kLanguage, QVariant());
  }
  void TearDown() override {
    UninstallLanguage();
    prefs::Set(prefs::kLanguage, QVariant());
    labState = saved_;
  }

  // Switches and lets the windows hear of it (the application posts the change to them).
  static void Switch(const QString& language, bool remember = false) {
    SwitchLanguage(language, remember);
    QCoreApplication::sendPostedEvents();
  }

  static std::unique_ptr<TfrmMain> MakeWindow(QSize size = {1024, 768}) {
    auto w = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    w->resize(size);
    w->show();
    return w;
  }

  FakeUi ui_;
  LabState saved_;
};

// lupdate leaves nothing unfinished: every source text of the catalogue has its English.
TEST(LanguageCatalogue, EveryTextHasItsEnglish) {
  QFile file(QStringLiteral(LAB_TRANSLATIONS_DIR "/signallab_en.ts"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QString context, source;
  int messages = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      ++messages;
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      const QString english = xml.readElementText();
      EXPECT_TRUE(type.isEmpty()) << type.toStdString() << " " << context.toStdString() << ": "
                                  << source.toStdString();
      EXPECT_FALSE(english.isEmpty()) << context.toStdString() << ": " << source.toStdString();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(messages, 250);
}

// Each work entered in English, with its panel and its task window: not one Russian letter in
// the window, its menus and hints, the graphs' captions and axis titles, the readout's names of
// the points, the task window, or an exported picture.
TEST_F(LanguageSwitchTest, EveryWorkInEnglishShowsNoRussian) {
  // Built in Russian, then switched: nothing needs building again.
  const std::unique_ptr<TfrmMain> w = MakeWindow();
  const std::unique_ptr<TaskWindows> windows = CreateTaskWindows();
  Switch(kEnglish);
  EXPECT_EQ(Russian(VisibleTexts(*w)), "");
  for (const WorkRow& row : Works()) {
    SCOPED_TRACE(row.number);
    w->EnterWork(row.number);
    w->tBtn_Settings->click();
    EXPECT_EQ(Russian(VisibleTexts(*w)), "");

    RecordingCanvas canvas(w->width(), w->height());
    DrawLab(canvas);
    QStringList drawn;
    for (const RecordingCanvas::Op& op : canvas.Texts()) drawn << op.text;
    EXPECT_FALSE(drawn.isEmpty());
    EXPECT_EQ(Russian(drawn), "");

    QStringList marks;
    for (const MarkedPoint& m :
         MarksOf(w->Readout().Log(), w->Readout().Data(), CellLayoutOf(labState)))
      marks << m.text;
    EXPECT_FALSE(marks.isEmpty());
    EXPECT_EQ(Russian(marks), "");

    const TaskWindow* task = TaskWindowAt(*windows, row.taskWindow);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(Russian(VisibleTexts(*task)), "");

    const QByteArray svg = RenderExportFile(QStringLiteral("a.svg"), ExportFormat::Svg, {});
    EXPECT_FALSE(QString::fromUtf8(svg).contains(kCyrillic));

    w->tBtn_Settings->click();
    w->tBtn_BackClick();
  }
}

// The words of a data file: a CSV's lines that hold letters (its column names), a JSON's keys
// and texts, in order. Works 3 to 5 sample at the plot area's pixel columns, which the frame's
// texts narrow by their widths, so their numbers may differ from language to language.
QStringList WordsOf(const QByteArray& data) {
  static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
  static const QRegularExpression quoted(QStringLiteral(R"("[^"]*")"));
  QStringList words;
  for (const QString& line : QString::fromUtf8(data).split(QLatin1Char('\n'))) {
    if (!line.contains(letter)) continue;
    const QRegularExpressionMatch m = quoted.match(line);
    words << (m.hasMatch() ? m.captured() : line);
  }
  words.removeDuplicates();
  return words;
}

// Texts in files are keys, not words: the CSV's column names and the JSON's keys of every work
// are the same in both languages, while the picture speaks the language.
TEST_F(LanguageSwitchTest, ExportedDataKeepTheirKeys) {
  const std::unique_ptr<TfrmMain> w = MakeWindow();
  for (const WorkRow& row : Works()) {
    SCOPED_TRACE(row.number);
    w->EnterWork(row.number);
    QByteArray russian[3], english[3];
    const auto render = [](QByteArray(&out)[3]) {
      out[0] = RenderExportFile(QStringLiteral("a.csv"), ExportFormat::Csv, {});
      out[1] = RenderExportFile(QStringLiteral("a.json"), ExportFormat::Json, {});
      out[2] = RenderExportFile(QStringLiteral("a.svg"), ExportFormat::Svg, {});
    };
    render(russian);
    Switch(kEnglish);
    render(english);
    Switch(kRussian);
    EXPECT_FALSE(WordsOf(russian[0]).isEmpty());
    EXPECT_EQ(WordsOf(english[0]), WordsOf(russian[0]));
    EXPECT_EQ(WordsOf(english[1]), WordsOf(russian[1]));
    EXPECT_FALSE(QString::fromUtf8(russian[0] + russian[1]).contains(kCyrillic));
    EXPECT_NE(english[2], russian[2]);
    w->tBtn_BackClick();
  }
}

// Russian, English and Russian again, with a work, its panel and a graph on the screen: the
// texts turn at once without a new window, and the Russian pixels come back exactly.
TEST_F(LanguageSwitchTest, SwitchingThereAndBackGivesTheSameRussianPixels) {
  Switch(kRussian);
  const std::unique_ptr<TfrmMain> w = MakeWindow();
  w->EnterWork(5);
  w->tBtn_Settings->click();
  const QImage russian = w->grab().toImage();
  const QString title = w->L1->text();
  const int redraws = w->RedrawCount();

  Switch(kEnglish);
  EXPECT_EQ(w->L1->text(), QStringLiteral("Laboratory work 5. Study of signal spectra"));
  EXPECT_EQ(w->Panel->lblType4->text(), QStringLiteral("Signal kind"));
  const QImage english = w->grab().toImage();
  EXPECT_GT(w->RedrawCount(), redraws);  // the graphs were drawn again in English
  EXPECT_NE(english, russian);

  Switch(kRussian);
  EXPECT_EQ(w->L1->text(), title);
  EXPECT_EQ(w->grab().toImage(), russian);
}

// The menu item switches at once and is remembered; the next start begins in it, --lang
// overrides it for one run without being remembered, and with nothing remembered the start is
// Russian.
TEST_F(LanguageSwitchTest, TheMenuSwitchesAndRemembers) {
  EXPECT_EQ(StartLanguage({QStringLiteral("signallab")}), kRussian);
  const std::unique_ptr<TfrmMain> w = MakeWindow();
  auto* english = w->mm->findChild<QMenu*>(QStringLiteral("mm_Language"));
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->title(), QStringLiteral("Язык / Language"));
  QAction* item = nullptr;
  for (QAction* a : english->actions())
    if (a->objectName() == QLatin1String("mm_Language_en")) item = a;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("English"));
  EXPECT_FALSE(item->isChecked());

  item->trigger();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(CurrentLanguage(), kEnglish);
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(w->mm_Exit->text(), QStringLiteral("Exit the program"));
  EXPECT_EQ(w->tBtn_Labs->toolTip(), QStringLiteral("Choose a laboratory work"));
  EXPECT_EQ(prefs::Get(prefs::kLanguage).toString(), kEnglish);
  EXPECT_EQ(StartLanguage({QStringLiteral("signallab")}), kEnglish);
  EXPECT_EQ(StartLanguage({QStringLiteral("signallab"), QStringLiteral("--lang"), kRussian}),
            kRussian);
  EXPECT_EQ(StartLanguage({QStringLiteral("signallab"), QStringLiteral("--lang=xx")}), kEnglish);

  // Qt's own buttons follow: its English, not its Russian left behind.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));

  Switch(kRussian);  // as --lang ru would: not remembered
  EXPECT_EQ(prefs::Get(prefs::kLanguage).toString(), kEnglish);
  EXPECT_EQ(w->mm_Exit->text(), QStringLiteral("Выход из программы"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
}

// The program itself: the help and the errors in the language of the run (--lang, else the
// remembered one, else Russian whatever the locale), and a wrong --lang refused.
TEST(LanguageProgram, HelpAndErrorsSpeakTheRunsLanguage) {
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/signallab");
  if (!QFile::exists(program)) GTEST_SKIP() << "signallab is not built";
  QTemporaryDir config;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
  env.remove(QStringLiteral("LANGUAGE"));
  struct Run {
    int code;
    QString output;
  };
  const auto run = [&](const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000));
    return Run{p.exitCode(),
               QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())
                   .remove(QRegularExpression(QStringLiteral("QStandardPaths:[^\n]*\n")))};
  };
  const Run help = run({QStringLiteral("--lang"), kEnglish, QStringLiteral("--help")});
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.output.contains(QStringLiteral("Options:"))) << help.output.toStdString();
  EXPECT_TRUE(help.output.contains(QStringLiteral("--export <FILE>")));
  EXPECT_FALSE(help.output.contains(kCyrillic)) << help.output.toStdString();

  const Run error =
      run({QStringLiteral("--lang=en"), QStringLiteral("--work"), QStringLiteral("9")});
  EXPECT_EQ(error.code, kBadInputExitCode);
  EXPECT_TRUE(error.output.contains(QStringLiteral("--work 9: the work must be 1 to 5.")))
      << error.output.toStdString();

  // Refused before the window's platform starts, and said in English all the same.
  const Run platform = run(
      {QStringLiteral("--lang"), kEnglish, QStringLiteral("-platform"), QStringLiteral("nosuch")});
  EXPECT_EQ(platform.code, kBadInputExitCode);
  EXPECT_TRUE(platform.output.contains(QStringLiteral("-platform nosuch: no such platform")))
      << platform.output.toStdString();

  const Run wrong = run({QStringLiteral("--lang"), QStringLiteral("de")});
  EXPECT_EQ(wrong.code, kBadInputExitCode);
  EXPECT_TRUE(wrong.output.contains(QStringLiteral("--lang de: ожидается ru или en.")))
      << wrong.output.toStdString();

  // A first start is Russian in an English locale; a remembered English holds without --lang.
  EXPECT_TRUE(run({QStringLiteral("--help")}).output.contains(QStringLiteral("Параметры:")));
  {
    QSettings store(config.path() + QStringLiteral("/signallab/signallab.ini"),
                    QSettings::IniFormat);
    store.setValue(QLatin1String(prefs::kLanguage), kEnglish);
  }
  EXPECT_TRUE(run({QStringLiteral("--help")}).output.contains(QStringLiteral("Options:")));
  EXPECT_TRUE(run({QStringLiteral("--lang"), kRussian, QStringLiteral("--help")})
                  .output.contains(QStringLiteral("Параметры:")));
}

}  // namespace
