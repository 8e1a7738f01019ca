// Benchmark entry: a headless application, every benchmark, then the summary against the
// targets.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <map>

#include "app/LabApplication.h"
#include "bench/Summary.h"

namespace {

struct Entry {
  Samples wall, cpu;
  double targetMs = 0;
};

// Cases in the order they ran.
std::vector<std::string>& Order() {
  static std::vector<std::string> order;
  return order;
}
std::map<std::string, Entry>& Results() {
  static std::map<std::string, Entry> results;
  return results;
}

}  // namespace

double Samples::Median() const {
  if (ms_.empty()) return 0;
  std::vector<double> sorted = ms_;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  return n % 2 == 1 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
}

void RecordCase(benchmark::State& state, const std::string& caseName, const std::string& stage,
                const Samples& wall, const Samples& cpu, double targetMs) {
  state.counters[stage + "_ms"] = wall.Median();
  state.counters[stage + "_cpu_ms"] = cpu.Median();
  const std::string key = caseName + "  " + stage;
  if (!Results().count(key)) Order().push_back(key);
  Entry& e = Results()[key];
  e.wall.Merge(wall);
  e.cpu.Merge(cpu);
  e.targetMs = targetMs;
}

void PrintSummary() {
  if (Order().empty()) return;
  size_t width = 0;
  for (const std::string& key : Order()) width = std::max(width, key.size());
  int held = 0;
  std::printf(
      "\nMedians of all rounds against the targets (wall clock; this thread's CPU time after "
      "it):\n");
  for (const std::string& key : Order()) {
    const Entry& e = Results()[key];
    const double wallMs = e.wall.Median(), cpuMs = e.cpu.Median();
    const bool holds = wallMs <= e.targetMs;
    held += holds;
    // Under a shared machine's load the wall clock carries other processes' time: say whether
    // the event's own CPU time would hold.
    const char* cpuNote = holds ? "" : cpuMs <= e.targetMs ? "(cpu holds)" : "(cpu misses)";
    std::printf("%-*s %7.3f ms  (target <= %g ms)  %-6s  cpu %7.3f ms %s\n",
                static_cast<int>(width), key.c_str(), wallMs, e.targetMs,
                holds ? "holds" : "MISSED", cpuMs, cpuNote);
  }
  std::printf("%d of %zu held\n", held, Order().size());
}

namespace {

// Headless screens at the device pixel ratios the window cases run at: 1 (the primary screen), 2,
// 1.25 and 1.5, side by side, each large enough for 3840 x 2160 logical pixels at its ratio.
// The description goes to a file the offscreen platform reads.
void UseBenchScreens(const QTemporaryFile& config) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
  qputenv("QT_SCREEN_SCALE_FACTORS", "bench1=1;bench2=2;bench125=1.25;bench150=1.5");
}

QByteArray BenchScreens() {
  QByteArray screens;
  int x = 0;
  for (const char* name : {"bench1", "bench2", "bench125", "bench150"}) {
    if (!screens.isEmpty()) screens += ',';
    screens += QByteArray(R"({"name":")") + name + R"(","x":)" + QByteArray::number(x) +
               R"(,"y":0,"width":7680,"height":4320})";
    x += 7680;
  }
  return R"({"screens":[)" + screens + "]}";
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryFile screens;
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {
    if (!screens.open() || screens.write(BenchScreens()) < 0 || !screens.flush())
      qFatal("cannot write the description of the benchmark's screens");
    UseBenchScreens(screens);
  }
  LabApplication app(argc, argv);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  PrintSummary();
  return 0;
}
