// A work that exists only here, added to the registry by one row: the window enters it from the
// menu, draws it, exports its numbers and reads its point out, with nothing but the row and its
// data known to the window and the capabilities.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/MainWindow.h"
#include "explore/Marks.h"
#include "explore/Readout.h"
#include "state/CellLayout.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"
#include "works/Registry.h"

namespace {

constexpr int kTestWork = 6;
constexpr const char* kTestTitle = "Проверочная работа";

constexpr Quantity kX{"x", "x", ""}, kY{"y", "y", QT_TRANSLATE_NOOP("Quantity", "В")};

struct TestData {
  CellLayout cells;
  float level = 0;
};

// One cell: a frame 0 … 2 by 0 … 2 with a line from the origin up to (1, level).
class TestWork final : public WorkDataOf<TestData> {
 public:
  using WorkDataOf::WorkDataOf;

  CellFrame Cell() const {
    const int left = data.cells.CellLeft(0), top = data.cells.CellTop(0);
    return CellFrame{left,         top, left + int(data.cells.cellWidth),
                     top + int(data.cells.cellHeight),
                     0,            0,   2,
                     2,            1,   1,
                     QStringLiteral("Проба"), QStringLiteral("x"), QStringLiteral("y")};
  }
  void Draw(Canvas& canvas) const override {
    const PlotFrame frame = DrawCellFrame(canvas, Cell());
    canvas.SetPenColor(MakeRgb(255, 0, 0));
    canvas.MoveTo(frame.originX, frame.originY);
    canvas.LineTo(frame.originX + 40, frame.originY - 40);
  }
  WorkResults Results() const override {
    WorkResults r;
    r.values.push_back({QStringLiteral("level"), data.level});
    DataSeries line;
    line.Add(0, 0);
    line.Add(1, data.level);
    r.series.push_back({QStringLiteral("signal"), line, "ms", "V"});
    WorkResults::Table points = WorkResults::Table::Of(QStringLiteral("points"), {kX, kY});
    points.rows = {{0, 0}, {1, data.level}};
    r.tables.push_back(std::move(points));
    return r;
  }
  std::vector<CellMark> Marks() const override {
    return {{0, 0, 0, 1, data.level, true, QStringLiteral("уровень %1").arg(data.level)}};
  }
  SoundPlan Sound() const override { return {}; }
};

void EnterTestWork(LabState& s, int work, int) {
  s.labNumber = work;
  s.signalCode = 91;
  s.gridCols = 1;
  s.gridRows = 1;
  s.amplitudeE = 1.5f;
}

std::unique_ptr<WorkData> ComputeTestWork(const LabState& s, const CellLayout& cells,
                                          const TextWidth&) {
  return std::make_unique<TestWork>(TestData{cells, s.amplitudeE});
}

const WorkRow kTestRow{kTestWork, kTestTitle, 9, EnterTestWork, ComputeTestWork, {}, "", {}, {},
                       WorkStep{}, -1};

class TestWorkWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    labState = LabState{};
    w_ = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    w_->resize(1024, 768);
    w_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  }
  void TearDown() override {
    w_.reset();
    labState = saved_;
  }

  QByteArray Export(const QString& name) {
    const QString path = dir_.filePath(name);
    ui_.saveName = path;
    w_->mm_ExportClick();
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
  }

  WorkRegistration registration_{kTestRow};  // before the window builds its menus
  FakeUi ui_;
  QTemporaryDir dir_;
  LabState saved_;
  std::unique_ptr<TfrmMain> w_;
};

TEST_F(TestWorkWindowTest, IsEnteredDrawnExportedAndReadOut) {
  // Entered from the work menu, by its title.
  QAction* item = nullptr;
  for (QAction* a : w_->PM1->actions())
    if (a->text() == QString::fromUtf8(kTestTitle)) item = a;
  ASSERT_NE(item, nullptr);
  item->trigger();
  QApplication::processEvents();
  EXPECT_EQ(labState.labNumber, kTestWork);
  EXPECT_EQ(w_->L1->text(), QString::fromUtf8(kTestTitle));

  // Drawn: its one frame is on the surface, with the red line.
  const FrameLog& log = w_->Readout().Log();
  ASSERT_EQ(log.Frames().size(), 1u);
  EXPECT_EQ(log.Frames()[0].title, QStringLiteral("Проба"));
  const FrameRecord& frame = log.Frames()[0];
  const QPoint onLine(frame.originX + 20, frame.originY - 20);
  EXPECT_EQ(w_->Surface().pixelColor(onLine * w_->Surface().devicePixelRatio()), QColor(255, 0, 0));

  // Exported: its numbers in CSV and JSON, its one field's value among the values.
  EXPECT_EQ(Export(QStringLiteral("test.csv")), QByteArray("x,y\n0,0\n1,1.5\n"));
  const QByteArray json = Export(QStringLiteral("test.json"));
  EXPECT_TRUE(json.contains("\"work\": 6")) << json.toStdString();
  EXPECT_TRUE(json.contains("\"level\": 1.5")) << json.toStdString();
  EXPECT_TRUE(json.contains("\"points\": {\"columns\": [\"x\",\"y\"]")) << json.toStdString();

  // Read out: the mouse on its point names it.
  const std::vector<MarkedPoint> marks =
      MarksOf(log, w_->Readout().Data(), CellLayoutOf(labState));
  ASSERT_EQ(marks.size(), 1u);
  QMouseEvent move(QEvent::MouseMove, QPointF(marks[0].at), w_->mapToGlobal(QPointF(marks[0].at)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w_.get(), &move);
  ASSERT_TRUE(w_->Readout().Shown());
  EXPECT_EQ(w_->Readout().Text(), QStringLiteral("уровень 1.5"));
}

}  // namespace
