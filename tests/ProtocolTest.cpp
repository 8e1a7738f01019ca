// The protocol as a teacher reads it: the text of the PDF (pdftotext) holds the header, the
// assignment, every parameter with its unit as the panel shows it, the results of the work and
// the page numbers, no text under 8 points; the window's command asks who hands it in and never
// replaces a file unasked; the command line writes the same protocol.

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "app/MainWindow.h"
#include "app/TaskWindows.h"
#include "app/WindowFont.h"
#include "cli/CommandLine.h"
#include "core/Preferences.h"
#include "export/Protocol.h"
#include "plot/PainterCanvas.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "tests/DrawingOps.h"
#include "tests/FakeUi.h"
#include "works/LabDisplay.h"
#include "works/Registry.h"

namespace {

// The PDF's text laid out as on its pages, one entry per page.
QStringList PdfPages(const QString& file) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return {};
  QProcess text;
  text.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
  if (!text.waitForFinished(30000)) return {};
  QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// The heights of the words' boxes on the pages, by word.
std::vector<std::pair<QString, double>> WordHeights(const QString& file) {
  QProcess text;
  text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
             {QStringLiteral("-bbox"), file, QStringLiteral("-")});
  if (!text.waitForFinished(30000)) return {};
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\" xMax=\"[^\"]*\" "
                     "yMax=\"([^\"]*)\">([^<]*)</word>"));
  std::vector<std::pair<QString, double>> heights;
  const QString all = QString::fromUtf8(text.readAllStandardOutput());
  for (auto m = word.globalMatch(all); m.hasNext();) {
    const QRegularExpressionMatch w = m.next();
    heights.push_back({w.captured(3), w.captured(2).toDouble() - w.captured(1).toDouble()});
  }
  return heights;
}

// A line of the text holding the cells in this order, with only blanks between them.
QRegularExpression LineOf(const QStringList& cells) {
  QStringList quoted;
  for (const QString& c : cells) quoted << QRegularExpression::escape(c);
  return QRegularExpression(QStringLiteral("(^|\\n)[ \\t]*") +
                            quoted.join(QStringLiteral("[ \\t]+")) +
                            QStringLiteral("[ \\t]*(\\n|$)"));
}

QString Cell(double value, const Quantity& q) {
  return !*q.unit && value == std::floor(value) ? QString::number(static_cast<long long>(value))
                                                : FormatDecimals(value, 3, false);
}

class ProtocolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext (poppler-utils) is missing: bash scripts/deps.sh";
  }
  QString Path(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  LabStateGuard guard;
};

// For each work, written from the command line: the header with the student's name and group,
// the task window's lines, every parameter (label with unit, value as the panel writes it)
// under the panel's group captions, every result row the screen's numbers give (headers with
// units; zero coefficients and harmonics beyond the step left out), the table's header on
// every page it continues on, and "стр. N из M" on every page.
TEST_F(ProtocolTest, EachWorksProtocolHoldsItsParametersResultsAndPageNumbers) {
  struct Case {
    int work;
    std::vector<std::pair<QString, QString>> sets;
    std::optional<int> step;
    std::vector<QStringList> lines;  // parameter lines: label, value
    QStringList headings;
  };
  const Case cases[] = {
      {1,
       {},
       3,
       {{"Вид сигнала", "Прямоугольный импульс"},
        {"Позиция синтеза", "3"},
        {"E, В", "1"},
        {"tи, мс", "1"}},
       {"Параметры сигнала"}},
      {1,
       {{"cb_Type1", "1"}, {"txt_ti1", "45"}},
       std::nullopt,
       {{"Вид сигнала", "Синусоидальное напряжение"}, {"f, град", "45"}},
       {}},
      {2,
       {{"txt_N", "16"}, {"txt_fpp", "16"}},
       std::nullopt,
       {{"Вид сигнала", "Прямоугольные импульсы"}, {"E, В", "1"}, {"N", "16"}, {"fпп", "16"}},
       {"Параметры сигнала"}},
      {3,
       {{"frModulation", "3"}},
       std::nullopt,
       {{"Тип сигнала", "Радиосигнал"},
        {"Модуляция", "Частотная"},
        {"Форма сигнала", "Синусоида"},
        {"Частота, кГц", "5"},
        {"Частота, кГц", "100"},
        {"Девиация, кГц", "25"}},
       {"НЧ колебания", "ВЧ колебания"}},
      {4,
       {{"frModulation", "1"}},
       std::nullopt,
       {{"Модуляция", "Амплитудная"}, {"Амплитуда, В", "1"}, {"Смещение, В", "0"}},
       {"НЧ колебания", "ВЧ колебания"}},
      {5,
       {{"cb_Type4", "1"}},
       3,
       {{"Вид сигнала", "Прямоугольные импульсы"}, {"Шаг №", "3"}, {"E, В", "1"}, {"Q", "2"}},
       {"Настройки сигнала"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        QStringLiteral("work %1, %2 settings").arg(c.work).arg(c.sets.size()).toStdString());
    CommandLine options;
    options.work = c.work;
    options.sets = c.sets;
    options.step = c.step;
    options.protocol = Path(QStringLiteral("p%1.pdf").arg(c.work));
    options.student = QStringLiteral("Иванов Иван Иванович");
    options.group = QStringLiteral("РТ-21");
    {
      TfrmMain hidden(TfrmMain::Options{.showSplash = false});
      ASSERT_EQ(RunExports(options, hidden), 0);
    }
    const QStringList pages = PdfPages(options.protocol);
    ASSERT_FALSE(pages.isEmpty());
    const QString all = pages.join(QLatin1Char('\n'));

    const WorkRow* row = FindWork(c.work);
    EXPECT_TRUE(all.contains(WorkTitle(*row).left(30))) << all.left(300).toStdString();
    EXPECT_TRUE(all.contains(LineOf({"ФИО:", "Иванов Иван Иванович"})))
        << all.left(600).toStdString();
    EXPECT_TRUE(all.contains(LineOf({"Группа:", "РТ-21"})));
    EXPECT_TRUE(all.contains(QStringLiteral(SIGNALLAB_VERSION)));
    const QStringList task = TaskWindowLines(row->taskWindow);
    ASSERT_FALSE(task.isEmpty());
    EXPECT_TRUE(all.simplified().contains(task.first())) << task.first().toStdString();
    for (const QStringList& line : c.lines)
      EXPECT_TRUE(all.contains(LineOf(line))) << line.join(" | ").toStdString();
    for (const QString& heading : c.headings)
      EXPECT_TRUE(all.contains(LineOf({heading}))) << heading.toStdString();
    EXPECT_TRUE(all.contains(LineOf({"Выводы"})));

    // No text on paper is smaller than 8 points: the page number is set in 9.
    const std::vector<std::pair<QString, double>> heights = WordHeights(options.protocol);
    double nine = 0;
    for (const auto& [word, height] : heights)
      if (word == QStringLiteral("стр.")) nine = height;
    ASSERT_GT(nine, 0);
    for (const auto& [word, height] : heights)
      EXPECT_GE(height, nine * 8 / 9 - 0.01) << word.toStdString();

    for (int i = 0; i < pages.size(); ++i)
      EXPECT_TRUE(pages[i].contains(QStringLiteral("стр. %1 из %2").arg(i + 1).arg(pages.size())))
          << "page " << i + 1;

    // The numbers of the window's own grid, as the screen shows them.
    QImage measure(1, 1, QImage::Format_RGB32);
    PainterCanvas canvas(measure, 1920, 1080, WindowFont());
    const LabData data = ComputeLab(labState, CellLayoutOf(labState), TextWidthOn(canvas));
    ASSERT_TRUE(data.model);
    const WorkResults results = data.model->Results();
    for (const WorkResults::Number& n : results.values) {
      if (*n.quantity.key) {
        EXPECT_TRUE(all.contains(LineOf({HeaderOf(n.quantity), Cell(n.value, n.quantity)})))
            << HeaderOf(n.quantity).toStdString();
      }
    }
    ASSERT_FALSE(results.tables.empty());
    const WorkResults::Table& table = results.tables.front();
    QStringList header;
    for (const Quantity& q : table.quantities) header << HeaderOf(q);
    const QRegularExpression headerLine = LineOf(header);
    int shown = 0;
    for (const std::vector<double>& values : table.rows) {
      QStringList cells;
      for (size_t i = 0; i < values.size(); ++i) cells << Cell(values[i], table.quantities[i]);
      const bool zero = table.shownWhenNonzero >= 0 &&
                        cells[table.shownWhenNonzero] == FormatDecimals(0, 3, false);
      const bool beyondStep = c.work == 5 && values[0] > *c.step;
      const bool expected = !zero && !beyondStep;
      shown += expected;
      EXPECT_EQ(all.contains(LineOf(cells)), expected) << cells.join(" | ").toStdString();
      // Wherever a row stands, its page has the table's header.
      for (const QString& page : pages) {
        if (page.contains(LineOf(cells))) {
          EXPECT_TRUE(page.contains(headerLine));
        }
      }
    }
    EXPECT_GT(shown, 0);
  }
}

// The window's "Протокол…": the name and group asked with what was given last and remembered as
// confirmed; the proposed name says what the file holds; an existing file is replaced only on
// a yes; afterwards a message says where the file went.
TEST_F(ProtocolTest, TheWindowsProtocolAsksWhoAndNeverReplacesUnasked) {
  FakeUi ui;
  TfrmMain window(TfrmMain::Options{.showSplash = false});
  window.resize(1280, 800);
  window.show();
  window.pm_Lab3_1Click();
  prefs::Set(prefs::kStudentName, QStringLiteral("Петров П. П."));
  prefs::Set(prefs::kStudentGroup, QStringLiteral("Б-1"));

  ui.textsAnswer = QStringList{QStringLiteral("Сидоров С. С."), QStringLiteral("В-2")};
  ui.saveName = Path(QStringLiteral("отчёт"));
  window.mm_Protocol->trigger();
  EXPECT_EQ(ui.offeredTexts, QStringList({"Петров П. П.", "Б-1"}));
  EXPECT_EQ(prefs::Get(prefs::kStudentName).toString(), QStringLiteral("Сидоров С. С."));
  EXPECT_EQ(prefs::Get(prefs::kStudentGroup).toString(), QStringLiteral("В-2"));
  ASSERT_FALSE(ui.proposedNames.isEmpty());
  EXPECT_EQ(QFileInfo(ui.proposedNames.last()).fileName(),
            QStringLiteral("Работа 4 АМ %1.pdf")
                .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
  const QString file = Path(QStringLiteral("отчёт.pdf"));
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_TRUE(ui.questions.empty()) << "a new file is written without a question";
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_TRUE(ui.messages.first().contains(QDir::toNativeSeparators(file)));
  EXPECT_TRUE(PdfPages(file).join("\n").contains(LineOf({"ФИО:", "Сидоров С. С."})));
  // The next time the form offers what was confirmed, and the folder is the last one.
  ui.textsAnswer.reset();
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kept");
  }
  ui.answers = {false};
  window.mm_Protocol->trigger();
  EXPECT_EQ(ui.offeredTexts, QStringList({"Сидоров С. С.", "В-2"}));
  EXPECT_EQ(QFileInfo(ui.proposedNames.last()).absolutePath(), QFileInfo(file).absolutePath());
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_TRUE(ui.questions.front().text.contains(QStringLiteral("отчёт.pdf")));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept")) << "no: the file stays";
  }
  ui.answers = {true};
  window.mm_Protocol->trigger();
  EXPECT_TRUE(PdfPages(file).join("\n").contains(LineOf({"Группа:", "В-2"}))) << "yes: replaced";

  // Cancelling the form asks nothing further.
  const qsizetype asked = ui.proposedNames.size();
  ui.textsAnswer = std::optional<QStringList>();
  window.mm_Protocol->trigger();
  EXPECT_EQ(ui.proposedNames.size(), asked);
  EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(' ').toStdString();
}

TEST_F(ProtocolTest, TheCommandLineRefusesAProtocolItCannotWrite) {
  struct Case {
    QStringList args;
    const char* says;
  };
  const Case cases[] = {
      {{"--protocol", "DIR/p.pdf"}, "--work"},
      {{"--work", "1", "--student", "Иванов"}, "--protocol"},
      {{"--work", "1", "--group", "РТ-21", "--export", "DIR/a.png"}, "--protocol"},
      {{"--work", "1", "--protocol", "DIR/p.txt"}, ".pdf"},
      {{"--work", "1", "--protocol", "DIR/missing/p.pdf"}, "папки не существует"},
  };
  for (const Case& c : cases) {
    QStringList args{QStringLiteral("signallab")};
    for (QString a : c.args) args << a.replace(QStringLiteral("DIR"), dir.path());
    const ParsedCommandLine parsed = ParseCommandLine(args);
    EXPECT_EQ(parsed.action, ParsedCommandLine::Action::Error) << c.args.join(' ').toStdString();
    EXPECT_TRUE(parsed.text.contains(QString::fromUtf8(c.says))) << parsed.text.toStdString();
  }
  EXPECT_TRUE(WantsHeadless({"signallab", "--work", "2", "--protocol", "p.pdf"}));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
