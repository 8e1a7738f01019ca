// What the student waits for: the real main window, driven through its own handlers, for every
// work and signal kind. Each iteration is one event: the handler runs (drawing into the
// window's surface), then the posted update is delivered as the event loop would deliver it,
// which paints the window and hands the frame to the window system. "surface" is the time until
// the handler returns, "shown" the time until the frame is handed over.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWindow>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "works/Registry.h"
#include "bench/Summary.h"
#include "state/LabState.h"
#include "panel/NumericEdit.h"
#include "panel/ParameterPanel.h"
#include "panel/RadioGroup.h"

namespace {

// Each case runs in several rounds, one round of every case after the other, and the summary
// takes the median of all the events of a case. The machine is shared: for seconds at a time
// everything on it runs up to twice as slow, and spreading a case over the whole run keeps
// such a phase from deciding its figure. LAB_BENCH_ROUNDS and LAB_BENCH_RUNS (events per case
// and round) set other counts, e.g. one long round of one case under a profiler.
int EnvironmentCount(const char* name, int fallback) {
  const int n = qEnvironmentVariableIntValue(name);
  return n > 0 ? n : fallback;
}
int Runs() {
  static const int runs = EnvironmentCount("LAB_BENCH_RUNS", 20);
  return runs;
}
int Rounds() {
  static const int rounds = EnvironmentCount("LAB_BENCH_ROUNDS", 3);
  return rounds;
}
int registeringRound = 1;

// LAB_BENCH_WITHOUT names raster tricks (textPictures, heldFills, heldColumns, keptTiles,
// sharedRows, uprightLines, separated by commas): every case then runs once with all of them
// and once without each named one, right after each other in every round, so that both see the
// same load. The case names say which trick was off.
struct Variant {
  std::string suffix;  // "" with all tricks
  RasterTricks tricks;
};
const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants = [] {
    std::vector<Variant> v{{}};
    const QStringList names =
        qEnvironmentVariable("LAB_BENCH_WITHOUT").split(u',', Qt::SkipEmptyParts);
    for (const QString& name : names) {
      Variant off{" without " + name.toStdString(), {}};
      RasterTricks& t = off.tricks;
      bool* flag = name == u"textPictures"  ? &t.textPictures
                   : name == u"heldFills"   ? &t.heldFills
                   : name == u"heldColumns" ? &t.heldColumns
                   : name == u"keptTiles"   ? &t.keptTiles
                   : name == u"sharedRows"  ? &t.sharedRows
                   : name == u"uprightLines" ? &t.uprightLines
                                            : nullptr;
      if (!flag) qFatal("LAB_BENCH_WITHOUT: no trick named %s", qPrintable(name));
      *flag = false;
      v.push_back(off);
    }
    return v;
  }();
  return variants;
}

// CPU time of this thread: what the event costs, without the time other processes held the
// processor (the machine is shared, so the wall-clock figure carries their load).
std::chrono::nanoseconds ThreadCpu() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

struct Size {
  int width, height;
};
constexpr Size kFullHd{1920, 1080};
constexpr Size kUltraHd{3840, 2160};

// The device pixel ratios a window gets on high-DPI screens (200 %, 125 %, 150 %); the
// benchmark's screens (BenchMain.cpp) offer each, and a window of these cases is moved to the
// screen of its ratio. The window keeps its size in logical pixels.
constexpr double kHighDpiRatios[] = {2, 1.25, 1.5};

// One signal of one work: an item of each of its selectors and, where the work has a step bar
// in the panel, its position.
struct Case {
  const WorkRow* row = nullptr;
  std::vector<int> items;  // one per selector of the row, in the row's order
  int step = 0;
};

std::string Name(const Case& c) {
  std::string s = "work " + std::to_string(c.row->number);
  for (size_t i = 0; i < c.items.size(); ++i) {
    s += ' ';
    s += c.row->selectors[i].name;
    s += '=';
    s += std::to_string(c.items[i]);
  }
  if (c.row->step.control == WorkStep::Control::PanelStepBar) s += " k=" + std::to_string(c.step);
  return s;
}

std::string Name(Size size, double ratio = 1) {
  std::string s = std::to_string(size.width) + "x" + std::to_string(size.height);
  if (ratio != 1) {
    std::string r = std::to_string(ratio);
    r.erase(r.find_last_not_of('0') + 1);
    if (r.back() == '.') r.pop_back();
    s += " x" + r;
  }
  return s;
}

// The screen whose pixels are `ratio` device pixels per logical pixel.
QScreen* ScreenOfRatio(double ratio) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->devicePixelRatio() == ratio) return screen;
  return nullptr;
}

// Counts the paint events the window receives, so that a case which neither presented a frame
// nor drew its picture is reported instead of timed. (An event that leaves the picture as it
// was, such as another wave shape without modulation, draws it again and presents nothing.)
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The main window at the given client size with the work entered, the panel shown and the
// case's signal chosen, each through the handler the user's action runs.
class DrivenWindow {
 public:
  DrivenWindow(const Case& c, Size size, const RasterTricks& tricks, double ratio = 1) {
    labState = LabState{};
    window_ =
        std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false, .rasterTricks = tricks});
    TfrmMain& w = *window_;
    w.resize(size.width, size.height);
    w.show();
    Settle();
    if (w.devicePixelRatioF() != ratio) {
      QScreen* screen = ScreenOfRatio(ratio);
      if (!screen) qFatal("no screen of device pixel ratio %g", ratio);
      w.windowHandle()->setScreen(screen);
      w.move(screen->geometry().topLeft());
      Settle();
      w.resize(size.width, size.height);  // a new screen keeps the device pixels, not the size
      Settle();
      if (w.devicePixelRatioF() != ratio) qFatal("the window did not take ratio %g", ratio);
    }
    w.EnterWork(c.row->number);
    w.tBtn_Settings->click();
    ParameterPanel& p = *w.Panel;
    for (size_t i = 0; i < c.items.size(); ++i) p.ChooseItem(c.row->selectors[i].name, c.items[i]);
    if (c.row->step.control == WorkStep::Control::PanelStepBar) p.sb_Step4->setValue(c.step);
    Settle();
    window_->installEventFilter(&counter_);
  }

  TfrmMain& Window() { return *window_; }
  ParameterPanel& Panel() { return *window_->Panel; }

  // Runs Runs() events and adds their times to both stages of the case.
  void Measure(benchmark::State& state, const std::string& caseName,
               const std::function<void(int)>& event, double surfaceTarget, double shownTarget) {
    Samples surface, shown, surfaceCpu, shownCpu;
    const int redraws = window_->RedrawCount();
    int i = 0;
    for (auto _ : state) {
      const auto c0 = ThreadCpu();
      const auto t0 = std::chrono::steady_clock::now();
      event(i++);
      const auto t1 = std::chrono::steady_clock::now();
      const auto c1 = ThreadCpu();
      QCoreApplication::sendPostedEvents();
      const auto t2 = std::chrono::steady_clock::now();
      const auto c2 = ThreadCpu();
      surface.Add(t1 - t0);
      shown.Add(t2 - t0);
      surfaceCpu.Add(c1 - c0);
      shownCpu.Add(c2 - c0);
      state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    if (counter_.paints == 0 && window_->RedrawCount() == redraws) {
      state.SkipWithError("the window neither drew nor painted anything");
      return;
    }
    if (surfaceTarget > 0)
      RecordCase(state, caseName, "surface", surface, surfaceCpu, surfaceTarget);
    if (shownTarget > 0) RecordCase(state, caseName, "shown", shown, shownCpu, shownTarget);
  }

 private:
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  static void SelectCombo(QComboBox* box, int index, const std::function<void()>& handler) {
    box->setCurrentIndex(index);
    handler();  // the user's choice runs the handler
  }

  std::unique_ptr<TfrmMain> window_;
  PaintCounter counter_;
};

// Every signal of every work: every combination of its selectors' items, those of a panel step
// bar at its lowest and highest position.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const WorkRow& row : Works()) {
    std::vector<int> steps = {0};
    if (row.step.control == WorkStep::Control::PanelStepBar)
      steps = {row.step.lowest, row.step.highest};
    for (int step : steps) {
      std::vector<int> items(row.selectors.size(), 0);
      for (;;) {
        cases.push_back({&row, items, step});
        size_t i = items.size();
        while (i > 0 && ++items[i - 1] == row.selectors[i - 1].items) items[--i] = 0;
        if (i == 0) break;
      }
    }
  }
  return cases;
}

// The field an event commits: the work's first field shown in the panel that stores a number
// of its own; and two values to alternate between (its value and one step off), so that every
// commit is a real change.
struct FieldChoice {
  std::string name;
  QString a, b;
};
std::optional<FieldChoice> FieldOf(ParameterPanel& panel, const Case& c) {
  for (const NumericField* f : FieldsOf(*c.row)) {
    const NumericEdit* edit = panel.Field(f->name);
    if (f->choose || !f->slot.real || !edit || !edit->isVisibleTo(&panel)) continue;
    const double v = labState.*(f->slot.real);
    const double w = v + f->slot.step <= f->slot.upper ? v + f->slot.step : v - f->slot.step;
    return FieldChoice{std::string(f->name), edit->text(),
                       QString::number(w, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','))};
  }
  return std::nullopt;
}

// The body gets the tricks and the suffix of its case name.
using Body = std::function<void(benchmark::State&, const Variant&)>;
void Register(const std::string& name, Body body) {
  for (const Variant& variant : Variants()) {
    std::string named = name + variant.suffix;
    if (Rounds() > 1) named += "/round:" + std::to_string(registeringRound);
    benchmark::RegisterBenchmark(named.c_str(),
                                 [body, variant](benchmark::State& s) { body(s, variant); })
        ->Iterations(Runs())
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

// A full redraw, as a resize or a repaint of the whole window runs it: the picture drawn again
// and presented whole. (Drawn again over itself, the picture changes no tile, and the window
// alone would present nothing.)
void FullRedraw(TfrmMain& w) {
  w.RedrawLab();
  w.Present(QRegion(w.rect()));
}

void RegisterRedraws() {
  for (Size size : {kFullHd, kUltraHd})
    for (const Case& c : AllCases()) {
      const std::string caseName = Name(c) + " @" + Name(size) + "  full redraw";
      Register("Redraw/" + Name(c) + "/" + Name(size),
               [c, size, caseName](benchmark::State& s, const Variant& v) {
                 DrivenWindow d(c, size, v.tricks);
                 const bool fullHd = size.width == kFullHd.width;
                 d.Measure(
                     s, caseName + v.suffix, [&d](int) { FullRedraw(d.Window()); }, fullHd ? 2 : 6,
                     fullHd ? 4 : 0);
               });
    }
  // On high-DPI screens, 1920 x 1080 logical pixels.
  for (double ratio : kHighDpiRatios)
    for (const Case& c : AllCases()) {
      const std::string caseName = Name(c) + " @" + Name(kFullHd, ratio) + "  full redraw";
      Register("Redraw/" + Name(c) + "/" + Name(kFullHd, ratio),
               [c, ratio, caseName](benchmark::State& s, const Variant& v) {
                 DrivenWindow d(c, kFullHd, v.tricks, ratio);
                 d.Measure(
                     s, caseName + v.suffix, [&d](int) { FullRedraw(d.Window()); }, 4, 6);
               });
    }
}

// Committing an edit field of the panel with a new value.
void RegisterCommits() {
  for (const Case& c : AllCases()) {
    const std::string caseName = Name(c) + " @1920x1080  commit field";
    Register("CommitField/" + Name(c), [c, caseName](benchmark::State& s, const Variant& v) {
      DrivenWindow d(c, kFullHd, v.tricks);
      const std::optional<FieldChoice> choice = FieldOf(d.Panel(), c);
      if (!choice) {
        s.SkipWithError("no field to commit");
        return;
      }
      const FieldChoice f = *choice;
      NumericEdit* edit = d.Panel().Field(f.name);
      d.Measure(
          s, caseName + v.suffix,
          [&](int i) {
            edit->setText(i % 2 ? f.a : f.b);
            d.Panel().FieldExit(f.name);
          },
          0, 4);
    });
  }
}

// Choosing another signal in the panel: each event switches between the case's signal and the
// next one, so the figure is the mean cost of both.
void RegisterSelectorChanges() {
  for (const Case& c : AllCases()) {
    if (c.row->selectors.empty() || c.step != c.row->step.lowest) continue;
    const std::string caseName = Name(c) + " @1920x1080  selector change";
    Register("ChangeSelector/" + Name(c), [c, caseName](benchmark::State& s, const Variant& v) {
      DrivenWindow d(c, kFullHd, v.tricks);
      ParameterPanel& p = d.Panel();
      // The last selector (the signal's kind or shape) between the case's item and the next.
      const size_t last = c.items.size() - 1;
      const WorkSelector& selector = c.row->selectors[last];
      const std::function<void(int)> event = [&p, &selector, item = c.items[last]](int i) {
        p.ChooseItem(selector.name, i % 2 ? item : (item + 1) % selector.items);
      };
      d.Measure(s, caseName + v.suffix, event, 0, 4);
    });
  }
}

// The work-1 synthesis scroll bar stepped through all its positions, and the work-5 step bar
// moved by one at either end.
void RegisterScrollSteps() {
  for (Size size : {kFullHd, kUltraHd})
    for (const Case& c : AllCases()) {
      if (c.row->step.control != WorkStep::Control::SynthesisBar) continue;
      const std::string caseName = Name(c) + " @" + Name(size) + "  synthesis scroll step";
      Register("ScrollSynthesis/" + Name(c) + "/" + Name(size),
               [c, size, caseName](benchmark::State& s, const Variant& v) {
                 DrivenWindow d(c, size, v.tricks);
                 QScrollBar* bar = d.Window().sb_Sintez;
                 const bool fullHd = size.width == kFullHd.width;
                 d.Measure(
                     s, caseName + v.suffix,
                     [bar](int i) { bar->setValue(bar->minimum() + (i + 1) % (bar->maximum() + 1)); },
                     fullHd ? 0.8 : 0, fullHd ? 4 : 0);
               });
    }
  for (double ratio : kHighDpiRatios)
    for (const Case& c : AllCases()) {
      if (c.row->step.control != WorkStep::Control::SynthesisBar) continue;
      const std::string caseName =
          Name(c) + " @" + Name(kFullHd, ratio) + "  synthesis scroll step";
      Register("ScrollSynthesis/" + Name(c) + "/" + Name(kFullHd, ratio),
               [c, ratio, caseName](benchmark::State& s, const Variant& v) {
                 DrivenWindow d(c, kFullHd, v.tricks, ratio);
                 QScrollBar* bar = d.Window().sb_Sintez;
                 d.Measure(
                     s, caseName + v.suffix,
                     [bar](int i) { bar->setValue(bar->minimum() + (i + 1) % (bar->maximum() + 1)); },
                     1.5, 6);
               });
    }
  for (const Case& c : AllCases()) {
    if (c.row->step.control != WorkStep::Control::PanelStepBar) continue;
    const std::string caseName = Name(c) + " @1920x1080  step change";
    Register("Work5Step/" + Name(c), [c, caseName](benchmark::State& s, const Variant& v) {
      DrivenWindow d(c, kFullHd, v.tricks);
      QScrollBar* bar = d.Panel().sb_Step4;
      const int other = c.step == c.row->step.lowest ? c.step + 1 : c.step - 1;
      d.Measure(
          s, caseName + v.suffix, [bar, c, other](int i) { bar->setValue(i % 2 ? c.step : other); },
          2, 4);
    });
  }
}

const bool kRegistered = [] {
  for (registeringRound = 1; registeringRound <= Rounds(); ++registeringRound) {
    RegisterRedraws();
    RegisterScrollSteps();
    RegisterCommits();
    RegisterSelectorChanges();
  }
  return true;
}();

}  // namespace
