// Export of the open work: the vector picture carries the display's own texts at its own
// places, the data files carry what the displays show, the window's commands write the chosen
// format and keep an existing file on failure, and the protocol is an A4 PDF.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <csignal>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "app/MainWindow.h"
#include "app/WindowFont.h"
#include "export/LabExport.h"
#include "export/Protocol.h"
#include "works/LabDisplay.h"
#include "plot/RecordingCanvas.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "panel/ParameterPanel.h"
#include "tests/DrawingOps.h"
#include "tests/FakeUi.h"

namespace {

// Each check renders the open work, as file bytes or through the main window's commands, and most
// compare the result with what DrawLab puts on a recording canvas. The tests without a window go
// through ExportTest: Enter fills the global labState and its cell sizes, and View describes the
// same client area, so Enter has to run before a render. ExportWindowTest drives a real TfrmMain
// instead, while FakeUi supplies the file name, type and answers and collects requests and errors.
// Both fixtures put labState back afterwards, because displays, exports and window share that one
// global.
constexpr int kW = 1366, kH = 768;

// The recording canvas measuring text in the window font, as the exported pictures do.
class MeasuringRecorder : public RecordingCanvas {
 public:
  // The canvas has the size that Enter lays out and View exports, so recorded coordinates can be
  // compared with exported ones directly.
  MeasuringRecorder() : RecordingCanvas(kW, kH) {}
  int TextWidth(const QString& text) override { return Metrics().horizontalAdvance(text); }
  int TextHeight(const QString&) override { return Metrics().height(); }
  // Built anew on each call, because the canvas's font size can change between two texts.
  QFontMetrics Metrics() const {
    QFont f = WindowFont();
    f.setPixelSize(FontSize());
    return QFontMetrics(f);
  }
};

// One Cyrillic character is enough. Digits, blanks and punctuation belong to no particular script,
// so "12,5" gives false and "12 В" gives true.
bool HasCyrillic(const QString& text) {
  for (const QChar c : text)
    if (c.script() == QChar::Script_Cyrillic) return true;
  return false;
}

// A file that cannot be opened gives the same empty array as an empty file, so a missing export
// shows up as a failed check of the content.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The main table of a CSV file: its header and its rows of numbers.
struct Csv {
  QStringList header;
  std::vector<std::vector<double>> rows;
};
// Cells are split at each comma, with no support for quotes. A number written with a decimal comma
// would fall apart: "0,5" becomes the cells 0 and 5, and the row no longer matches the JSON table.
Csv ReadCsv(const QByteArray& bytes) {
  Csv csv;
  const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // first() below needs a non-empty list, so empty input returns an empty header and no rows.
  if (lines.isEmpty()) return csv;
  csv.header = lines.first().split(QLatin1Char(','));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    std::vector<double> row;
    for (const QString& cell : lines[i].split(QLatin1Char(','))) {
      bool ok = false;
      row.push_back(cell.toDouble(&ok));
      EXPECT_TRUE(ok) << cell.toStdString();
    }
    csv.rows.push_back(row);
  }
  return csv;
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The user's separator is a comma: the files keep the full stop.
    SetDecimalSeparator(QLatin1Char(','));
    SetWork5Defaults(labState);
  }
  // The null character withdraws the comma set in SetUp, so that it does not reach tests that run
  // later in the same process.
  void TearDown() override { SetDecimalSeparator(QChar()); }

  // The selectors are set after ApplyLabEntry so that the entry cannot overwrite them. The layout
  // comes last because it divides the area by the gridCols and gridRows that labState holds at
  // that moment.
  static void Enter(int work) {
    ApplyLabEntry(labState, work, 0);
    labState.signalType = 0;
    labState.modulation = 1;
    labState.waveShape = 0;
    labState.panelShown = 0;
    ApplyLayout(labState, kW, kH);
  }
  // At a scale of 1.0 one unit of the picture is one pixel of the recording canvas.
  static ExportView View() { return {kW, kH, 1.0, WindowFont()}; }

  // Constructed before SetUp and destroyed after TearDown, so it saves the state from before the
  // fixture's changes and restores it even when an ASSERT ends the test early.
  LabStateGuard guard;
};

// Every text of the SVG is one the display wrote on the recording canvas, at the same place (the
// SVG gives the baseline, the canvas the top).
TEST_F(ExportTest, SvgHasTheTextsAndPlacesOfTheRecordedDisplay) {
  for (int work : {1, 2, 3, 5}) {
    SCOPED_TRACE(work);
    Enter(work);
    MeasuringRecorder recorder;
    DrawLab(recorder);
    // Multisets, because the same text may be drawn twice at one place: two recorded and one
    // exported leave a difference of one.
    std::multiset<std::tuple<QString, int, int>> recorded, exported;
    QStringList mixed;
    for (const RecordingCanvas::Op& op : recorder.Texts()) {
      if (op.text.isEmpty()) continue;  // paints nothing
      // The SVG writer splits a text into one element per script run, placed relative to the
      // run before; those are checked for their words below.
      if (HasCyrillic(op.text)) {
        mixed << op.text;
        continue;
      }
      QFont f = WindowFont();
      f.setPixelSize(op.fontSize);
      // The ascent must come from the op's own font size. With a top of 100 and an ascent of 12
      // the expected baseline is 112.
      recorded.insert({op.text, op.x1, op.y1 + QFontMetrics(f).ascent()});
    }
    const QString svg = QString::fromUtf8(RenderExport(ExportFormat::Svg, View()));
    // The pattern expects x before y. It accepts fractions, but toInt below turns "12.5" into 0,
    // so a text off the whole pixels is reported as a difference.
    static const QRegularExpression text(
        QStringLiteral("<text[^>]* x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*>([^<]*)</text>"));
    QString runs;
    for (auto m = text.globalMatch(svg); m.hasNext();) {
      const QRegularExpressionMatch t = m.next();
      const QString content = t.captured(3).trimmed();
      // The blank keeps two neighbouring runs from joining into a word that neither of them holds.
      runs += content + QLatin1Char(' ');
      if (!HasCyrillic(content))
        exported.insert({content, t.captured(1).toInt(), t.captured(2).toInt()});
    }
    // Every Cyrillic run of a mixed text is written out.
    static const QRegularExpression cyrillic(QStringLiteral("[А-яЁё]+"));
    for (const QString& m : mixed)
      for (auto w = cyrillic.globalMatch(m); w.hasNext();) {
        const QString word = w.next().captured();
        EXPECT_TRUE(runs.contains(word)) << word.toStdString();
      }
    // What the SVG has beyond the recorded texts are the other runs of mixed texts.
    for (auto it = exported.begin(); it != exported.end();) {
      // Membership is enough here, since a surplus copy of a recorded text is still found by the
      // set differences below.
      if (recorded.count(*it)) {
        ++it;
        continue;
      }
      const QString piece = std::get<0>(*it);
      // Only the words of such a run are checked, not its place. A run of blanks is trimmed to an
      // empty piece, which any mixed text contains, so it is dropped too.
      const bool ofMixed = std::any_of(mixed.begin(), mixed.end(),
                                       [&](const QString& m) { return m.contains(piece); });
      EXPECT_TRUE(ofMixed) << piece.toStdString();
      // Erasing by iterator removes this one element, not its equals, and returns the next one to
      // visit.
      it = exported.erase(it);
    }
    // Without this floor, two empty sets would agree and the comparison would pass with nothing
    // checked.
    EXPECT_GT(recorded.size(), 20u);
    // Readable differences: what only one side has.
    const auto only = [](const auto& a, const auto& b) {
      QStringList out;
      std::vector<std::tuple<QString, int, int>> d;
      // set_difference needs sorted input, which the multisets give through the tuple order of
      // text, x and y.
      std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d));
      for (const auto& [t, x, y] : d) out << QStringLiteral("%1@%2,%3").arg(t).arg(x).arg(y);
      return out.join(QStringLiteral(" | ")).toStdString();
    };
    // The first direction names texts missing from the SVG, the second those it has in excess or
    // at another place.
    EXPECT_EQ(only(recorded, exported), "");
    EXPECT_EQ(only(exported, recorded), "");
  }
}

// The SVG drawn by Qt's renderer looks like the PNG: only the edges of texts and slanted lines
// differ.
TEST_F(ExportTest, SvgRenderedByQtMatchesThePicture) {
  Enter(5);
  const QImage png = QImage::fromData(RenderExport(ExportFormat::Png, View()), "png")
                         .convertToFormat(QImage::Format_RGB32);
  const QSize size = GraphArea(View()).size();
  // Fatal, because the loop below reads both images at the same coordinates.
  ASSERT_EQ(png.size(), size);
  QSvgRenderer renderer(RenderExport(ExportFormat::Svg, View()));
  ASSERT_TRUE(renderer.isValid());
  QImage svg(size, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so whatever the SVG leaves unpainted would otherwise
  // differ at random.
  svg.fill(Qt::white);
  {
    // The inner block ends the painter before the image's pixels are read.
    QPainter p(&svg);
    renderer.render(&p, QRectF(QPointF(0, 0), size));
  }
  int differing = 0;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const QRgb a = png.pixel(x, y), b = svg.pixel(x, y);
      // The three channel differences are added up. A grey shift of 32 per channel gives 96 and is
      // tolerated, while 33 gives 99 and counts.
      if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
              std::abs(qBlue(a) - qBlue(b)) >
          96)
        ++differing;
    }
  // One pixel in a hundred may differ: for an area of 1000 x 500, fewer than 5000.
  EXPECT_LT(differing, size.width() * size.height() / 100);
}

TEST_F(ExportTest, DataFilesEqualWhatTheDisplaysShow) {
  for (int work : {1, 2, 3, 5}) {
    SCOPED_TRACE(work);
    Enter(work);
    // Step 3 gives the data file three harmonics and makes the display write a3, both checked
    // below. It is set after Enter so that the entry cannot reset it.
    if (work == 5) labState.spectrumStep = 3;
    const Csv csv = ReadCsv(RenderExport(ExportFormat::Csv, View()));
    QJsonParseError error;
    const QJsonObject json =
        QJsonDocument::fromJson(RenderExport(ExportFormat::Json, View()), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    MeasuringRecorder shown;
    DrawLab(shown);

    EXPECT_EQ(json[QStringLiteral("work")].toInt(), work);
    const QJsonObject signal = json["series"]["signal"].toObject();
    EXPECT_GT(signal["x"].toArray().size(), 100);
    EXPECT_EQ(signal["x"].toArray().size(), signal["y"].toArray().size());
    EXPECT_EQ(signal["y_unit"].toString(), QStringLiteral("V"));
    const QJsonObject parameters = json["parameters"].toObject();
    const QJsonObject values = json["values"].toObject();

    // The CSV is the JSON's main table.
    const QString tableName =
        QStringList{"", "walsh", "samples", "spectrum", "", "coefficients"}[work];
    // An unknown table name gives an empty object, so the header and row count checks below would
    // fail instead of comparing nothing.
    const QJsonObject table = json["tables"][tableName].toObject();
    QStringList columns;
    for (const QJsonValue& c : table["columns"].toArray()) columns << c.toString();
    EXPECT_EQ(csv.header, columns);
    const QJsonArray rows = table["rows"].toArray();
    // Fatal, because the loop indexes the CSV rows by the JSON row number. The cells are then
    // compared exactly, so both formats have to write numbers that parse to the same double.
    ASSERT_EQ(csv.rows.size(), static_cast<size_t>(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
      for (qsizetype j = 0; j < rows[i].toArray().size(); ++j)
        EXPECT_EQ(csv.rows[i][j], rows[i].toArray()[j].toDouble());

    switch (work) {
      case 1:
        EXPECT_EQ(csv.header, QStringList({"k", "C_k"}));
        ASSERT_EQ(csv.rows.size(), 17u);
        // Narrowing to float before an exact comparison requires the file to carry enough digits
        // to give the stored coefficient back.
        for (int k = 0; k < 17; ++k) EXPECT_EQ(float(csv.rows[k][1]), labState.walshCoeffs[k]);
        // The display rounds, so the file's value is formatted the same way, with the decimal
        // comma, before it is searched for.
        EXPECT_NE(shown.FindText(QStringLiteral("C1 = ") + Format0Hash3(csv.rows[1][1])), nullptr);
        EXPECT_EQ(parameters["txt_E1"].toDouble(), 1);
        EXPECT_EQ(parameters["cb_Type1"].toInt(), 0);
        break;
      case 2: {
        EXPECT_EQ(csv.header, QStringList({"n", "t_ms", "value"}));
        EXPECT_EQ(csv.rows.size(), 25u);
        EXPECT_EQ(parameters["txt_N"].toDouble(), 25);
        bool found = false;
        for (const auto& op : shown.Texts())
          if (op.fontSize == 25) {
            found = true;
            const double figure =
                QString(op.text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            EXPECT_NEAR(values["error_percent"].toDouble(), figure, 1e-6 * figure);
          }
        // If no text had that size, the loop would have compared nothing.
        EXPECT_TRUE(found);
        EXPECT_TRUE(json["series"].toObject().contains(QStringLiteral("reconstruction")));
        break;
      }
      case 3: {
        EXPECT_EQ(csv.header, QStringList({"n", "f_kHz", "amplitude"}));
        ASSERT_EQ(csv.rows.size(), 96u);
        // Amplitude modulation by a sine leaves the carrier and two side lines, here 100 and 100 ±
        // 5 kHz. Rows of 0.01 or less count as empty.
        std::set<double> lines;
        for (const auto& row : csv.rows)
          if (row[2] > 0.01) lines.insert(row[1]);
        EXPECT_EQ(lines, (std::set<double>{95, 100, 105}));
        EXPECT_TRUE(values.contains(QStringLiteral("a0")));
        EXPECT_EQ(parameters["frModulation"].toInt(), 1);
        break;
      }
      case 5:
        EXPECT_EQ(csv.header, QStringList({"k", "a_k", "b_k", "A_k", "phi_rad"}));
        ASSERT_EQ(csv.rows.size(), 3u);  // the harmonics up to the step
        EXPECT_NEAR(csv.rows[0][1], 0.63662, 0.0002);  // the meander's a1 = 2 / pi
        // The third harmonic is -2 / (3 pi), a third of the first with the opposite sign.
        EXPECT_NEAR(csv.rows[2][1], -0.21221, 0.0002);
        // The display uses the user's comma while the file's -0.21221 keeps the full stop.
        EXPECT_NE(shown.FindText(QStringLiteral("a3 = -0,212")), nullptr);
        EXPECT_EQ(values["step"].toInt(), 3);
        EXPECT_TRUE(values.contains(QStringLiteral("c0")));
        break;
    }
  }
}

// Whatever the window's shape, every cell of every work appears whole on some page of the
// protocol: each word the display writes (titles, axis captions) is in the PDF's text, which
// holds only what lies on a page.
TEST_F(ExportTest, ProtocolKeepsEveryCellWhateverTheWindowsShape) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is missing: bash scripts/deps.sh";
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("protocol.pdf"));
  static const QRegularExpression word(QStringLiteral("[А-яЁё]{3,}"));
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  for (int work : {1, 2, 3, 4, 5}) {
    for (const QSize shape : {QSize(640, 2000), QSize(700, 2000), QSize(1080, 1920),
                              QSize(1920, 1080), QSize(3840, 600)}) {
      SCOPED_TRACE(QStringLiteral("work %1 at %2x%3")
                       .arg(work)
                       .arg(shape.width())
                       .arg(shape.height())
                       .toStdString());
      Enter(work);
      // Replaces the cell sizes Enter computed for kW x kH. RenderProtocolPdf is given no window
      // size, so the shape reaches it through labState alone.
      ApplyLayout(labState, shape.width(), shape.height());
      const ExportView view{shape.width(), shape.height(), 1.0, WindowFont()};
      // The plain canvas will do here, since the words are compared and not their places.
      RecordingCanvas shown(shape.width(), shape.height());
      DrawLab(shown);
      QSet<QString> words;
      for (const RecordingCanvas::Op& op : shown.Texts())
        for (auto m = word.globalMatch(op.text); m.hasNext();) words.insert(m.next().captured());
      ASSERT_GT(words.size(), 3);

      {
        // Leaving the block closes the file and flushes it before pdftotext reads it. Opening it
        // for writing drops the PDF of the previous shape.
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        ProtocolContent content;
        content.title = QStringLiteral("Работа");
        content.when = QDateTime::currentDateTime();
        pdf.write(RenderProtocolPdf(content, view.font));
      }
      QProcess text;
      text.start(pdftotext, {file, QStringLiteral("-")});
      ASSERT_TRUE(text.waitForFinished(30000));
      // Extracted text may break a word with blanks or line ends. The searched words hold no
      // blanks, so removing them all from the text loses no match.
      const QString onPages = QString::fromUtf8(text.readAllStandardOutput()).remove(blanks);
      for (const QString& w : words) EXPECT_TRUE(onPages.contains(w)) << w.toStdString();
    }
  }
}

class ExportWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    window = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    window->resize(1024, 768);
    window->show();
  }
  // The window goes first, so that it never runs on the restored state.
  void TearDown() override {
    window.reset();
    labState = saved_;
  }
  QString Path(const QString& name) const { return dir.filePath(name); }

  FakeUi ui;
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> window;

 private:
  LabState saved_;
};

TEST_F(ExportWindowTest, WritesTheFormatOfTheChosenName) {
  window->pm_Lab2Click();
  ui.saveName = Path(QStringLiteral("work2.json"));
  window->mm_Export->trigger();
  const QJsonObject json = QJsonDocument::fromJson(ReadAll(Path("work2.json"))).object();
  EXPECT_EQ(json["work"].toInt(), 2);
  // PNG was the type offered, so it was the typed .json extension that decided the format.
  EXPECT_TRUE(ui.lastRequest.type.endsWith(QStringLiteral("(*.png)")));
  EXPECT_TRUE(ui.lastFilter.contains(QStringLiteral("*.svg")));

  // A bare name of the PNG type is a PNG of the window's graph area.
  ui.saveName = Path(QStringLiteral("picture"));
  ui.saveType = ui.lastRequest.types.first();
  window->mm_Export->trigger();
  const QImage png(Path(QStringLiteral("picture.png")));
  const QRect area =
      GraphArea({window->width(), window->height(), window->devicePixelRatioF(), window->font()});
  // The picture is in device pixels, while GraphArea gives logical ones: at a ratio of 2 an area
  // of 1000 x 600 becomes 2000 x 1200.
  EXPECT_EQ(png.size(), area.size() * window->devicePixelRatioF());
  // The JSON chosen last is proposed again, in its folder.
  EXPECT_TRUE(ui.proposedNames.last().endsWith(QStringLiteral(".json")));
  EXPECT_EQ(QFileInfo(ui.proposedNames.last()).absolutePath(), QDir(dir.path()).absolutePath());
  EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(' ').toStdString();
}

TEST_F(ExportWindowTest, FailureShowsTheErrorAndKeepsTheFile) {
  window->Lab4Click();
  const QString kept = Path(QStringLiteral("kept.png"));
  {
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the picture of yesterday");
  }
  ui.saveName = kept;
  ui.answers = {true};  // replace it
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Only the soft limit is lowered, because an unprivileged process may raise it again up to the
  // hard one.
  rlimit small = saved;
  small.rlim_cur = 1024;  // far below the picture
  // Crossing the limit raises SIGXFSZ, which ends the process by default. When it is ignored, the
  // write fails with EFBIG instead and the export can report it.
  std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  window->mm_Export->trigger();
  // Restored before the next ASSERT, which could leave the test early and keep the limit on the
  // whole process.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);
  ASSERT_EQ(ui.errors.size(), 1);
  EXPECT_TRUE(ui.errors.first().contains(QDir::toNativeSeparators(kept)));
  EXPECT_EQ(ReadAll(kept), QByteArray("the picture of yesterday"));

  // An extension of no format writes nothing.
  ui.errors.clear();
  ui.saveName = Path(QStringLiteral("notes.txt"));
  window->mm_Export->trigger();
  EXPECT_EQ(ui.errors.size(), 1);
  // The folder still lists the old picture alone: neither notes.txt nor another listed file from
  // the failed export.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"kept.png"}));
}

// Each selector of the open work, and its step bar, by caption and shown item.
TEST_F(ExportWindowTest, ProtocolListsTheSelectorsOfTheOpenWork) {
  struct Case {
    void (TfrmMain::*enter)();
    std::vector<std::pair<QString, QString>> rows;
  };
  const Case cases[] = {
      {&TfrmMain::pm_Lab1Click, {{"Вид сигнала", "Прямоугольный импульс"}}},
      {&TfrmMain::pm_Lab3Click,
       {{"Тип сигнала", "Радиосигнал"},
        {"Модуляция", "Амплитудная"},
        {"Форма сигнала", "Синусоида"}}},
      {&TfrmMain::Lab4Click, {{"Вид сигнала", "Меандр"}, {"Шаг №", "1"}}},
  };
  for (const Case& c : cases) {
    (window.get()->*c.enter)();
    // Rows with other labels are skipped, but order and repeats count: a selector listed twice or
    // in another place makes the vectors differ.
    std::vector<std::pair<QString, QString>> selectors;
    for (const ProtocolContent::Section& section : ShownParameters(*window->Panel))
      for (const ProtocolContent::Row& r : section.rows)
        for (const auto& expected : c.rows)
          if (r.label == expected.first) selectors.push_back({r.label, r.value});
    EXPECT_EQ(selectors, c.rows) << c.rows.front().second.toStdString();
    // Leaving a work asks a question. The yes lets the next case enter from the state without an
    // open work.
    ui.answers = {true};
    window->tBtn_Back->click();
  }
}

TEST_F(ExportWindowTest, ProtocolIsAnA4PdfWithTheShownParameters) {
  window->pm_Lab2Click();
  const std::vector<ProtocolContent::Section> sections = ShownParameters(*window->Panel);
  // Label and value must match exactly and in the same row, so a value next to another label does
  // not count.
  const auto has = [&sections](const char* label, const char* value) {
    for (const auto& section : sections)
      for (const auto& r : section.rows)
        if (r.label == QString::fromUtf8(label) && r.value == QString::fromUtf8(value)) return true;
    return false;
  };
  EXPECT_TRUE(has("N", "25"));
  EXPECT_TRUE(has("fпп", "8"));
  EXPECT_TRUE(has("E, В", "1")) << "the unit of a label that names none";
  EXPECT_FALSE(has("Q", "2")) << "a field of work 5";
  EXPECT_TRUE(has("Вид сигнала", "Прямоугольные импульсы"));

  ui.saveName = Path(QStringLiteral("protocol"));
  window->mm_Protocol->trigger();
  const QByteArray pdf = ReadAll(Path(QStringLiteral("protocol.pdf")));
  EXPECT_TRUE(pdf.startsWith("%PDF")) << pdf.left(20).toStdString();
  // A4 is 210 mm wide, and 210 / 25.4 * 72 is about 595.3 points. The text stops at 595 so that
  // decimals may follow, and the height is not checked.
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595")) << "A4";
  EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join(' ').toStdString();
}

}  // namespace
