// Export as chosen: the dialog's file type names the file, the proposed name says what it holds,
// an existing file is replaced only after a question, errors are Russian sentences, the picture
// is the graph area only, the copy carries a picture and SVG, and the data files hold what the
// screen draws up to the current step. Export, protocol and copying wait for an open work and
// answer their keys from a focused field too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <cmath>
#include <memory>

#include "app/MainWindow.h"
#include "app/WindowFont.h"
#include "core/ErrorDisplay.h"
#include "core/FileReplace.h"
#include "export/CopyGraph.h"
#include "export/ExportChoice.h"
#include "export/LabExport.h"
#include "panel/ParameterPanel.h"
#include "state/LabState.h"
#include "tests/DrawingOps.h"
#include "tests/FakeUi.h"
#include "works/LabDisplay.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ClipboardHasImage() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasImage();
}

QJsonObject JsonOf(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).object(); }

std::vector<double> Numbers(const QJsonValue& array) {
  std::vector<double> out;
  for (const QJsonValue& v : array.toArray()) out.push_back(v.toDouble());
  return out;
}

// ---------------------------------------------------------------------------------------------
// The dialog's types and names, without a window.

TEST(ExportChoiceTest, EachTypeNamesItsFormatAndABareNameGetsItsExtension) {
  const struct {
    ExportFormat format;
    const char* extension;
  } cases[] = {{ExportFormat::Png, "png"},   {ExportFormat::Svg, "svg"},
               {ExportFormat::Pdf, "pdf"},   {ExportFormat::Csv, "csv"},
               {ExportFormat::Json, "json"}, {ExportFormat::Jpg, "jpg"}};
  ASSERT_EQ(ExportTypes().size(), 6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    const QString type = ExportTypeOf(c.format);
    EXPECT_TRUE(ExportTypes().contains(type));
    EXPECT_TRUE(type.endsWith(QStringLiteral("(*.%1)").arg(c.extension))) << type.toStdString();
    EXPECT_EQ(FormatOfType(type), c.format);
    EXPECT_EQ(FormatOfType(QStringLiteral("Other words (*.%1)").arg(c.extension)), c.format);
    EXPECT_EQ(WithExtensionOf(QStringLiteral("/tmp/graph"), c.format),
              QStringLiteral("/tmp/graph.%1").arg(c.extension));
    EXPECT_EQ(WithExtensionOf(QStringLiteral("graph."), c.format),
              QStringLiteral("graph.%1").arg(c.extension));
    // A folder with a dot does not give the file an extension.
    EXPECT_EQ(WithExtensionOf(QStringLiteral("/tmp/v1.2/graph"), c.format),
              QStringLiteral("/tmp/v1.2/graph.%1").arg(c.extension));
    // A typed extension stays, whatever the type.
    EXPECT_EQ(WithExtensionOf(QStringLiteral("graph.json"), c.format),
              QStringLiteral("graph.json"));
  }
  EXPECT_EQ(FormatOfType(QStringLiteral("Все файлы (*)")), std::nullopt);
}

TEST(ExportChoiceTest, ProposedNameSaysWorkShortTitleAndDate) {
  LabStateGuard guard;
  const QDate date(2026, 12, 14);
  const struct {
    int work;
    ExportFormat format;
    const char* name;
  } cases[] = {{1, ExportFormat::Png, "Работа 1 Функции Уолша 2026-12-14.png"},
               {2, ExportFormat::Csv, "Работа 2 Дискретизация 2026-12-14.csv"},
               {3, ExportFormat::Svg, "Работа 3 ЧМ и АИМ 2026-12-14.svg"},
               {4, ExportFormat::Pdf, "Работа 4 АМ 2026-12-14.pdf"},
               {5, ExportFormat::Json, "Работа 5 Спектры сигналов 2026-12-14.json"}};
  for (const auto& c : cases) {
    ApplyLabEntry(labState, c.work, 0);
    EXPECT_EQ(DescriptiveFileName(labState, date, c.format), QString::fromUtf8(c.name));
  }
  labState = LabState{};
  EXPECT_EQ(DescriptiveFileName(labState, date, ExportFormat::Png), QStringLiteral("Работа.png"));
}

// Every failing system call is reported as Russian sentences with the file's name: nothing of
// the system's English texts.
TEST(ExportErrorTest, FileErrorsAreRussianSentencesWithTheName) {
  class Failing : public FileCalls {
   public:
    Failing(bool atOpen, int error) : atOpen_(atOpen), error_(error) { SetFileCalls(this); }
    ~Failing() override { SetFileCalls(nullptr); }
    int Open(const char* path, int flags, mode_t mode) override {
      if (!atOpen_) return FileCalls::Open(path, flags, mode);
      errno = error_;
      return -1;
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
      if (atOpen_) return FileCalls::Write(fd, data, size);
      errno = error_;
      return -1;
    }

   private:
    bool atOpen_;
    int error_;
  };
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("graph.png"));
  static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
  for (const bool atOpen : {true, false})
    for (const int error : {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EIO, ENOENT, EISDIR, ENAMETOOLONG,
                            EMFILE, EFBIG, EINVAL, 4242}) {
      SCOPED_TRACE(testing::Message() << "errno " << error << (atOpen ? " creating" : " writing"));
      QString text;
      try {
        Failing failing(atOpen, error);
        ReplaceFiles({{name, "bytes"}});
      } catch (const LabError& e) {
        text = e.Text();
      }
      ASSERT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(name))))
          << text.toStdString();
      EXPECT_TRUE(text.startsWith(atOpen ? QStringLiteral("Не удаётся создать файл")
                                         : QStringLiteral("Не удаётся записать файл")))
          << text.toStdString();
      const QString words = QString(text).remove(QDir::toNativeSeparators(name));
      EXPECT_FALSE(words.contains(latin)) << text.toStdString();
      EXPECT_TRUE(words.endsWith(QLatin1Char('.'))) << text.toStdString();
      // Two sentences: what failed, and why.
      EXPECT_EQ(words.count(QLatin1Char('.')), 2) << text.toStdString();
      EXPECT_FALSE(QFile::exists(name));
    }
}

// ---------------------------------------------------------------------------------------------
// The files, without a window.

class ExportDataTest : public ::testing::Test {
 protected:
  void SetUp() override { SetWork5Defaults(labState); }
  static void Enter(int work, int kind = 0) {
    ApplyLabEntry(labState, work, kind);
    labState.panelShown = 0;
    ApplyLayout(labState, 1366, 768);
  }
  static QJsonObject Json() {
    return JsonOf(RenderExport(ExportFormat::Json, {1366, 768, 1.0, WindowFont()}));
  }
  LabStateGuard guard;
};

TEST_F(ExportDataTest, Work5ListsTheHarmonicsUpToTheStep) {
  Enter(5);
  for (const int step : {1, 4, 15}) {
    SCOPED_TRACE(step);
    labState.spectrumStep = step;
    const QStringList lines =
        QString::fromUtf8(RenderExport(ExportFormat::Csv, {1366, 768, 1.0, WindowFont()}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), step + 1);  // the header and one row per harmonic 1 … step
    for (int k = 1; k <= step; ++k)
      EXPECT_TRUE(lines[k].startsWith(QStringLiteral("%1,").arg(k))) << lines[k].toStdString();
    const QJsonObject json = Json();
    EXPECT_EQ(Numbers(json["series"]["amplitude_spectrum"]["x"]).size(), size_t(step + 1));
    EXPECT_EQ(Numbers(json["series"]["phase_spectrum"]["x"]).size(), size_t(step));
    EXPECT_EQ(json["tables"]["coefficients"]["rows"].toArray().size(), qsizetype(step));
  }
}

// The curves of work 5's screen are in the file: reference cosine and sine, the products with
// the signal, and the partial sum of the harmonics up to the step, which at step 15 follows the
// meander except near its jumps.
TEST_F(ExportDataTest, Work5SeriesHoldReferenceProductAndPartialSumCurves) {
  Enter(5);
  labState.spectrumStep = 3;
  const QJsonObject json = Json();
  const QJsonObject series = json["series"].toObject();
  const std::vector<double> t = Numbers(series["signal"]["x"]), u = Numbers(series["signal"]["y"]);
  ASSERT_GT(t.size(), 100u);
  for (const char* name :
       {"unit_cosine", "unit_sine", "cosine_product", "sine_product", "partial_sum"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Numbers(series[name]["x"]), t);
    ASSERT_EQ(Numbers(series[name]["y"]).size(), t.size());
  }
  const std::vector<double> cosine = Numbers(series["unit_cosine"]["y"]),
                            sine = Numbers(series["unit_sine"]["y"]),
                            cp = Numbers(series["cosine_product"]["y"]),
                            sp = Numbers(series["sine_product"]["y"]),
                            sum = Numbers(series["partial_sum"]["y"]);
  const double c0 = json["values"]["c0"].toDouble();
  const QJsonArray rows = json["tables"]["coefficients"]["rows"].toArray();
  for (size_t i = 0; i < t.size(); i += 37) {
    EXPECT_NEAR(cosine[i], std::cos(2 * M_PI * 3 * t[i]), 1e-5);
    EXPECT_NEAR(sine[i], std::sin(2 * M_PI * 3 * t[i]), 1e-5);
    EXPECT_NEAR(cp[i], u[i] * cosine[i], 1e-5);
    EXPECT_NEAR(sp[i], u[i] * sine[i], 1e-5);
    double expected = c0;
    for (const QJsonValue& row : rows) {
      const QJsonArray r = row.toArray();
      const double k = r[0].toDouble();
      expected += r[1].toDouble() * std::cos(2 * M_PI * k * t[i]) +
                  r[2].toDouble() * std::sin(2 * M_PI * k * t[i]);
    }
    EXPECT_NEAR(sum[i], expected, 1e-5);
  }

  labState.spectrumStep = 15;
  const QJsonObject full = Json()["series"].toObject();
  const std::vector<double> fullSum = Numbers(full["partial_sum"]["y"]);
  int close = 0;
  for (size_t i = 0; i < u.size(); ++i) close += std::abs(fullSum[i] - u[i]) < 0.1;
  EXPECT_GT(close, int(u.size() * 8 / 10));
}

// Work 2's file has each sin(x)/x term the screen draws: term k over the time grid, equal to
// sample k at its own time, and for the sine (every sample drawn) the terms add up to the
// rebuilt signal.
TEST_F(ExportDataTest, Work2SeriesHoldTheDrawnTerms) {
  for (const int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    Enter(2, kind);
    const QJsonObject json = Json();
    const QJsonObject series = json["series"].toObject();
    const QJsonArray samples = json["tables"]["samples"]["rows"].toArray();
    int terms = 0;
    while (series.contains(QStringLiteral("term_%1").arg(terms))) ++terms;
    ASSERT_GE(terms, 1);
    EXPECT_LE(terms, samples.size());
    std::vector<double> total(1001, 0.0);
    for (int k = 0; k < terms; ++k) {
      const QJsonObject term = series[QStringLiteral("term_%1").arg(k)].toObject();
      const std::vector<double> x = Numbers(term["x"]), y = Numbers(term["y"]);
      ASSERT_EQ(x.size(), 1001u);
      ASSERT_EQ(y.size(), 1001u);
      const QJsonArray sample = samples[k].toArray();
      const double tk = sample[1].toDouble(), sk = sample[2].toDouble();
      const size_t at = size_t(std::lround(tk * 1000));
      EXPECT_NEAR(x[at], tk, 1e-3);
      EXPECT_NEAR(y[at], sk, 0.02 + 0.05 * std::abs(sk));
      for (size_t j = 0; j < y.size(); ++j) total[j] += y[j];
    }
    if (terms == samples.size()) {
      const std::vector<double> rebuilt = Numbers(series["reconstruction"]["y"]);
      ASSERT_EQ(rebuilt.size(), total.size());
      for (size_t j = 0; j < total.size(); j += 50) EXPECT_NEAR(total[j], rebuilt[j], 1e-4);
    }
  }
}

// The grid is dotted in the vector picture: every silver line of a plot area carries a dash
// pattern of one unit on, one off, and there are more of them than cell borders.
TEST_F(ExportDataTest, SvgKeepsTheGridDotted) {
  for (const int work : {1, 2, 3, 5}) {
    SCOPED_TRACE(work);
    Enter(work);
    const QString svg =
        QString::fromUtf8(RenderExport(ExportFormat::Svg, {1366, 768, 1.0, WindowFont()}));
    static const QRegularExpression silver(QStringLiteral("<g [^>]*stroke=\"#c0c0c0\"[^>]*>"));
    int dotted = 0, solid = 0;
    for (auto m = silver.globalMatch(svg); m.hasNext();) {
      const QString group = m.next().captured();
      if (group.contains(QStringLiteral("stroke-dasharray=\"1,1\"")))
        ++dotted;
      else
        ++solid;
    }
    EXPECT_GT(dotted, 10);
    EXPECT_GT(dotted, solid);
  }
}

// ---------------------------------------------------------------------------------------------
// The window's commands.

class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    w_ = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    w_->resize(1100, 700);
    w_->show();
    w_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  }
  void TearDown() override {
    w_.reset();
    labState = saved_;
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // The area a picture of the window holds.
  QRect Area() const {
    return GraphArea({w_->width(), w_->height(), w_->devicePixelRatioF(), w_->font()});
  }
  void Leave() {
    ui_.answers = {true};
    w_->tBtn_Back->click();
  }
  void Press(QKeyCombination keys) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != w_.get()) target = w_.get();
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
  }

  FakeUi ui_;
  QTemporaryDir dir_;
  std::unique_ptr<TfrmMain> w_;

 private:
  LabState saved_;
};

// A bare name is of the type chosen in the dialog, titled "Экспорт", which proposes a name
// that says what the file holds, of the type chosen last.
TEST_F(ExportCommandTest, TheChosenTypeNamesABareFile) {
  w_->pm_Lab3Click();
  const struct {
    ExportFormat format;
    const char* extension;
    QByteArray start;
  } cases[] = {{ExportFormat::Png, "png", "\x89PNG"}, {ExportFormat::Svg, "svg", "<?xml"},
               {ExportFormat::Pdf, "pdf", "%PDF"},    {ExportFormat::Csv, "csv", "n,f_kHz"},
               {ExportFormat::Json, "json", "{"},     {ExportFormat::Jpg, "jpg", "\xff\xd8"}};
  QString previous = QStringLiteral("png");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    ui_.saveName = Path(QStringLiteral("graph-") + c.extension);
    ui_.saveType = ExportTypeOf(c.format);
    w_->mm_Export->trigger();
    EXPECT_EQ(ui_.lastRequest.caption, QStringLiteral("Экспорт"));
    EXPECT_EQ(ui_.lastRequest.types, ExportTypes());
    // The type and the name's extension are those of the last export.
    EXPECT_EQ(FormatOfType(ui_.lastRequest.type), ExportFormatOf(QStringLiteral("x.") + previous));
    const QString proposed = QFileInfo(ui_.lastRequest.proposedName).fileName();
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("Работа 3 ЧМ и АИМ ") +
                                    QDate::currentDate().toString(Qt::ISODate)))
        << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(QLatin1Char('.') + previous)) << proposed.toStdString();
    const QByteArray bytes = ReadAll(Path(QStringLiteral("graph-%1.%1").arg(c.extension)));
    EXPECT_TRUE(bytes.startsWith(c.start)) << bytes.left(16).toStdString();
    previous = QString::fromLatin1(c.extension);
  }
  // The next proposal is in the folder of the last export.
  ui_.saveName.reset();
  w_->mm_Export->trigger();
  EXPECT_EQ(QFileInfo(ui_.lastRequest.proposedName).absolutePath(),
            QDir(dir_.path()).absolutePath());
  EXPECT_TRUE(ui_.errors.isEmpty()) << ui_.errors.join(' ').toStdString();
}

TEST_F(ExportCommandTest, AnExistingFileIsReplacedOnlyAfterYes) {
  w_->pm_Lab2Click();
  const QString file = Path(QStringLiteral("kept.csv"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("yesterday");
  }
  ui_.saveName = Path(QStringLiteral("kept"));
  ui_.saveType = ExportTypeOf(ExportFormat::Csv);
  ui_.answers = {false};
  w_->mm_Export->trigger();
  ASSERT_EQ(ui_.questions.size(), 1u);
  EXPECT_EQ(ui_.questions[0].text, QStringLiteral("Файл \"%1\" уже существует. Заменить его?")
                                       .arg(QDir::toNativeSeparators(file)));
  EXPECT_EQ(ui_.questions[0].caption, QStringLiteral("Экспорт"));
  EXPECT_EQ(ReadAll(file), QByteArray("yesterday"));

  ui_.answers = {true};
  w_->mm_Export->trigger();
  EXPECT_EQ(ui_.questions.size(), 2u);
  EXPECT_TRUE(ReadAll(file).startsWith("n,t_ms,value"));

  // A new file is written without a question.
  ui_.saveName = Path(QStringLiteral("new.csv"));
  w_->mm_Export->trigger();
  EXPECT_EQ(ui_.questions.size(), 2u);
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("new.csv"))));
  EXPECT_TRUE(ui_.errors.isEmpty()) << ui_.errors.join(' ').toStdString();
}

// The picture is the graph area: no band for the toolbar above, none for the shown panel beside
// it; its pixels are those of the window's own picture there.
TEST_F(ExportCommandTest, ThePictureIsTheGraphAreaOnly) {
  w_->pm_Lab1Click();
  for (const bool panel : {false, true}) {
    SCOPED_TRACE(panel);
    if (panel) w_->tBtn_SettingsClick();
    ASSERT_EQ(w_->Panel->isVisible(), panel);
    const QRect area = Area();
    const int right = panel ? w_->Panel->x() : w_->width();
    EXPECT_EQ(area, QRect(0, w_->ToolBar1->height(), right, w_->height() - w_->ToolBar1->height()));
    const QString file = Path(QStringLiteral("graph%1.png").arg(panel));
    ui_.saveName = file;
    w_->mm_Export->trigger();
    const QImage png = QImage(file).convertToFormat(QImage::Format_RGB32);
    const double ratio = w_->devicePixelRatioF();
    ASSERT_EQ(png.size(), area.size() * ratio);
    const QImage shown = w_->Surface()
                             .copy(QRect(area.topLeft() * ratio, area.size() * ratio))
                             .convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < png.height(); ++y)
      for (int x = 0; x < png.width(); ++x) differing += png.pixel(x, y) != shown.pixel(x, y);
    EXPECT_LT(differing, png.width() * png.height() / 100);
  }
}

// With no work open, export, protocol and copying are disabled in the menu and their keys do
// nothing; entering enables them, leaving disables them again. The right-click menu opens over
// the graphs of a work and holds the same items.
TEST_F(ExportCommandTest, WorkCommandsWaitForAnOpenWork) {
  const auto items = [this] {
    return std::vector<QAction*>{w_->mm_Export, w_->mm_Protocol, w_->mm_CopyGraph};
  };
  const auto keys = [this] {
    Press(Qt::CTRL | Qt::Key_E);
    Press(Qt::CTRL | Qt::Key_P);
    Press(Qt::CTRL | Qt::Key_C);
  };
  ui_.saveName.reset();
  QGuiApplication::clipboard()->clear();
  for (QAction* a : items()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  keys();
  EXPECT_TRUE(ui_.proposedNames.isEmpty());
  EXPECT_FALSE(ClipboardHasImage());

  w_->Lab4Click();
  for (QAction* a : items()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  keys();
  EXPECT_EQ(ui_.proposedNames.size(), 2);
  EXPECT_TRUE(ClipboardHasImage());

  // Right-click over a graph.
  const QPoint graph(w_->width() / 3, w_->height() / 2);
  ASSERT_EQ(w_->childAt(graph), nullptr);
  QContextMenuEvent click(QContextMenuEvent::Mouse, graph, w_->mapToGlobal(graph));
  QApplication::sendEvent(w_.get(), &click);
  QMenu* menu = w_->findChild<QMenu*>();
  bool shown = false;
  for (QMenu* m : w_->findChildren<QMenu*>())
    if (m->isVisible()) {
      shown = true;
      menu = m;
    }
  ASSERT_TRUE(shown);
  menu->hide();

  Leave();
  QGuiApplication::clipboard()->clear();
  for (QAction* a : items()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  keys();
  EXPECT_EQ(ui_.proposedNames.size(), 2);
  EXPECT_FALSE(ClipboardHasImage());
  EXPECT_TRUE(ui_.errors.isEmpty()) << ui_.errors.join(' ').toStdString();
}

// The window's keys reach it from a focused panel field, also those a line edit uses for
// editing; Ctrl+C over a selection in the field copies the field's text.
TEST_F(ExportCommandTest, WindowKeysWorkWhileAFieldHasFocus) {
  w_->Lab4Click();
  w_->tBtn_SettingsClick();
  QLineEdit* field = w_->Panel->Field("txt_E41");
  field->setFocus();
  ASSERT_TRUE(field->hasFocus());
  const QString text = field->text();

  ui_.saveName.reset();
  Press(Qt::CTRL | Qt::Key_E);
  EXPECT_EQ(ui_.lastRequest.caption, QStringLiteral("Экспорт"));
  EXPECT_EQ(ui_.proposedNames.size(), 1);
  Press(Qt::CTRL | Qt::Key_P);
  EXPECT_EQ(ui_.proposedNames.size(), 2);
  EXPECT_EQ(field->text(), text);

  QGuiApplication::clipboard()->clear();
  field->deselect();
  Press(Qt::CTRL | Qt::Key_C);
  EXPECT_TRUE(ClipboardHasImage());

  field->selectAll();
  Press(Qt::CTRL | Qt::Key_C);
  EXPECT_FALSE(ClipboardHasImage());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
  EXPECT_TRUE(field->hasFocus());

  // A field that claims every key with a modifier, as a line edit claims Ctrl+E (end of line)
  // and Ctrl+P on the desktops with Emacs-like keys, still lets the window's keys through.
  class Claiming : public QLineEdit {
   public:
    using QLineEdit::QLineEdit;
    bool event(QEvent* e) override {
      if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
      }
      return QLineEdit::event(e);
    }
  };
  auto* claiming = new Claiming(w_->Panel);
  claiming->show();
  claiming->setFocus();
  ASSERT_TRUE(claiming->hasFocus());
  Press(Qt::CTRL | Qt::Key_E);
  EXPECT_EQ(ui_.proposedNames.size(), 3);
  Press(Qt::CTRL | Qt::Key_P);
  EXPECT_EQ(ui_.proposedNames.size(), 4);
}

// "Копировать график" puts the graph area on the clipboard as a picture and as SVG.
TEST_F(ExportCommandTest, CopyPutsAPictureAndSvgOnTheClipboard) {
  w_->pm_Lab2Click();
  QGuiApplication::clipboard()->clear();
  w_->mm_CopyGraph->trigger();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasImage());
  const QImage image = qvariant_cast<QImage>(data->imageData());
  EXPECT_EQ(image.size(), Area().size() * w_->devicePixelRatioF());
  ASSERT_TRUE(data->hasFormat(QString::fromLatin1(kSvgMimeType)));
  const QByteArray svg = data->data(QString::fromLatin1(kSvgMimeType));
  EXPECT_TRUE(svg.contains("<svg")) << svg.left(100).toStdString();
  EXPECT_TRUE(svg.contains(QStringLiteral("Востановленный сигнал").toUtf8()));
  EXPECT_TRUE(w_->mm_CopyGraph->shortcut() == QKeySequence(QKeySequence::Copy));
  EXPECT_TRUE(ui_.errors.isEmpty()) << ui_.errors.join(' ').toStdString();
}

}  // namespace
