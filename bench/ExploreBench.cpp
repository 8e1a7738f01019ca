// Exploring the graphs at 1920 x 1080: a mouse move over a work-5 spectrum read by the value
// label (no redraw), and one live step of a work-5 field (commit and one redraw).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>

#include "app/MainWindow.h"
#include "explore/Readout.h"
#include "state/LabState.h"
#include "panel/NumericEdit.h"
#include "panel/ParameterPanel.h"

namespace {

std::unique_ptr<TfrmMain> Work5Window() {
  auto w = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
  w->resize(1920, 1080);
  w->show();
  w->Lab4Click();
  w->tBtn_SettingsClick();
  QApplication::processEvents();
  return w;
}

void BM_ReadoutMouseMove(benchmark::State& state) {
  const LabState saved = labState;
  auto w = Work5Window();
  // Along the amplitude spectrum, across its bars and the gaps between them.
  const FrameRecord& cell = w->Readout().Log().Frames().back();
  const int redraws = w->RedrawCount();
  int i = 0;
  for (auto _ : state) {
    const QPoint at(cell.plot.left() + (i * 7) % cell.plot.width(), cell.plot.center().y());
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &move);
    benchmark::DoNotOptimize(w->Readout().Shown());
    ++i;
  }
  if (w->RedrawCount() != redraws) state.SkipWithError("a mouse move redrew the work");
  w.reset();
  labState = saved;
}
BENCHMARK(BM_ReadoutMouseMove)->Unit(benchmark::kMicrosecond);

void BM_LiveStepWork5(benchmark::State& state) {
  const LabState saved = labState;
  auto w = Work5Window();
  NumericEdit* edit = w->Panel->Field("txt_E41");
  edit->setFocus();
  const int before = w->RedrawCount();
  int i = 0;
  for (auto _ : state) {
    QKeyEvent key(QEvent::KeyPress, i % 2 ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(edit, &key);
    ++i;
  }
  state.counters["redraws/step"] = benchmark::Counter(
      static_cast<double>(w->RedrawCount() - before), benchmark::Counter::kAvgIterations);
  w.reset();
  labState = saved;
}
BENCHMARK(BM_LiveStepWork5)->Unit(benchmark::kMillisecond);

}  // namespace
