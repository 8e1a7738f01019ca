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
#include <QScrollBar>
#include <QToolButton>
#include <ctime>
#include <functional>
#include <memory>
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
// coveredArea, separated by commas): every case then runs once with all of them and once
// without each named one, right after each other in every round, so that both see the same
// load. The case names say which trick was off.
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
                   : name == u"coveredArea" ? &t.coveredArea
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

// One signal of one work: the selector index of works 1, 2 and 5, the three radio groups of
// works 3 and 4, and the work-5 step.
struct Case {
  int work = 1;
  int index = 0;
  int type = 0, modulation = 1, shape = 0;
  int step = 1;
};

std::string Name(const Case& c) {
  std::string s = "work " + std::to_string(c.work);
  switch (c.work) {
    case 1:
      s += " kind " + std::to_string(11 + c.index);
      break;
    case 2:
      s += " kind " + std::to_string(21 + c.index);
      break;
    case 3:
    case 4:
      s += std::string(c.type == 0 ? " radio" : " video") + " mod " + std::to_string(c.modulation) +
           " shape " + std::to_string(c.shape);
      break;
    case 5:
      s += " kind " + std::to_string(41 + c.index) + " k=" + std::to_string(c.step);
      break;
  }
  return s;
}

std::string Name(Size size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Counts the paint events the window receives, so that a case which never presented a frame
// is reported instead of timed.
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
  DrivenWindow(const Case& c, Size size, const RasterTricks& tricks) {
    labState = LabState{};
    window_ =
        std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false, .rasterTricks = tricks});
    TfrmMain& w = *window_;
    w.resize(size.width, size.height);
    w.show();
    Settle();
    w.EnterWork(c.work);
    w.tBtn_Settings->click();
    ParameterPanel& p = *w.Panel;
    const WorkRow& row = *FindWork(c.work);
    // One selector: the case's kind; three (works 3 and 4): type, modulation and shape.
    const int items[] = {c.type, c.modulation, c.shape};
    for (size_t i = 0; i < row.selectors.size(); ++i)
      p.ChooseItem(row.selectors[i].name, row.selectors.size() == 1 ? c.index : items[i]);
    if (row.step.control == WorkStep::Control::PanelStepBar) p.sb_Step4->setValue(c.step);
    Settle();
    window_->installEventFilter(&counter_);
  }

  TfrmMain& Window() { return *window_; }
  ParameterPanel& Panel() { return *window_->Panel; }

  // Runs Runs() events and adds their times to both stages of the case.
  void Measure(benchmark::State& state, const std::string& caseName,
               const std::function<void(int)>& event, double surfaceTarget, double shownTarget) {
    Samples surface, shown, surfaceCpu, shownCpu;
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
    if (counter_.paints == 0) {
      state.SkipWithError("the window painted nothing");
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

// Every signal of every work; work 5 at its first and last step.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (int i = 0; i < 3; ++i) cases.push_back({.work = 1, .index = i});
  for (int i = 0; i < 4; ++i) cases.push_back({.work = 2, .index = i});
  for (int work : {3, 4})
    for (int type : {0, 1}) {
      cases.push_back({.work = work, .type = type, .modulation = 0, .shape = 0});
      for (int modulation = 1; modulation <= 3; ++modulation)
        for (int shape = 0; shape < 4; ++shape)
          cases.push_back({.work = work, .type = type, .modulation = modulation, .shape = shape});
    }
  for (int step : {1, 15})
    for (int i = 0; i < 8; ++i) cases.push_back({.work = 5, .index = i, .step = step});
  return cases;
}

// The numeric field each work's event commits, and two values to alternate between, so that
// every commit is a real change.
struct FieldChoice {
  std::string name;
  QString a, b;
};
FieldChoice FieldOf(const Case& c) {
  switch (c.work) {
    case 1:
      return {"txt_E1", "1", "1,2"};
    case 2:
      return {"txt_E2", "1", "1,2"};
    case 3:
    case 4:
      return {"txt_A2", "1", "1,2"};
    default:
      return {"txt_E4" + std::to_string(c.index + 1), "1", "2"};
  }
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

// A full redraw, as a resize or a repaint of the whole window runs it.
void RegisterRedraws() {
  for (Size size : {kFullHd, kUltraHd})
    for (const Case& c : AllCases()) {
      const std::string caseName = Name(c) + " @" + Name(size) + "  full redraw";
      Register("Redraw/" + Name(c) + "/" + Name(size),
               [c, size, caseName](benchmark::State& s, const Variant& v) {
                 DrivenWindow d(c, size, v.tricks);
                 const bool fullHd = size.width == kFullHd.width;
                 d.Measure(
                     s, caseName + v.suffix, [&d](int) { d.Window().RedrawLab(); }, fullHd ? 2 : 6,
                     fullHd ? 4 : 0);
               });
    }
}

// Committing an edit field of the panel with a new value.
void RegisterCommits() {
  for (const Case& c : AllCases()) {
    const std::string caseName = Name(c) + " @1920x1080  commit field";
    Register("CommitField/" + Name(c), [c, caseName](benchmark::State& s, const Variant& v) {
      DrivenWindow d(c, kFullHd, v.tricks);
      const FieldChoice f = FieldOf(c);
      NumericEdit* edit = d.Panel().Field(f.name);
      if (!edit) {
        s.SkipWithError("no such field");
        return;
      }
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
    if (c.work == 5 && c.step != 1) continue;
    const std::string caseName = Name(c) + " @1920x1080  selector change";
    Register("ChangeSelector/" + Name(c), [c, caseName](benchmark::State& s, const Variant& v) {
      DrivenWindow d(c, kFullHd, v.tricks);
      ParameterPanel& p = d.Panel();
      std::function<void(int)> event;
      switch (c.work) {
        case 1:
          event = [&p, c](int i) {
            p.cb_Type1->setCurrentIndex(i % 2 ? c.index : (c.index + 1) % 3);
            p.cb_Type1Change();
          };
          break;
        case 2:
          event = [&p, c](int i) {
            p.cb_Type2->setCurrentIndex(i % 2 ? c.index : (c.index + 1) % 4);
            p.cb_Type2Change();
          };
          break;
        case 3:
        case 4:
          event = [&p, c](int i) {
            p.frForm->SetItemIndex(i % 2 ? c.shape : (c.shape + 1) % 4);
            p.frFormClick();
          };
          break;
        default:
          event = [&p, c](int i) {
            p.cb_Type4->setCurrentIndex(i % 2 ? c.index : (c.index + 1) % 8);
            p.cb_Type4Change();
          };
          break;
      }
      d.Measure(s, caseName + v.suffix, event, 0, 4);
    });
  }
}

// The work-1 synthesis scroll bar stepped through all its positions, and the work-5 step bar
// moved by one at either end.
void RegisterScrollSteps() {
  for (Size size : {kFullHd, kUltraHd})
    for (const Case& c : AllCases()) {
      if (c.work != 1) continue;
      const std::string caseName = Name(c) + " @" + Name(size) + "  synthesis scroll step";
      Register("ScrollSynthesis/" + Name(c) + "/" + Name(size),
               [c, size, caseName](benchmark::State& s, const Variant& v) {
                 DrivenWindow d(c, size, v.tricks);
                 QScrollBar* bar = d.Window().sb_Sintez;
                 const bool fullHd = size.width == kFullHd.width;
                 d.Measure(
                     s, caseName + v.suffix, [bar](int i) { bar->setValue((i + 1) % 14); },
                     fullHd ? 0.8 : 0, fullHd ? 4 : 0);
               });
    }
  for (const Case& c : AllCases()) {
    if (c.work != 5) continue;
    const std::string caseName = Name(c) + " @1920x1080  step change";
    Register("Work5Step/" + Name(c), [c, caseName](benchmark::State& s, const Variant& v) {
      DrivenWindow d(c, kFullHd, v.tricks);
      QScrollBar* bar = d.Panel().sb_Step4;
      const int other = c.step == 1 ? 2 : 14;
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
