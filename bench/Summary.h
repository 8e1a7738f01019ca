#pragma once
// Per-event timings and the one-line summary of each case against its target. The benchmarks
// only report: nothing here fails or stops a run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

// Milliseconds of each iteration of one measured stage (e.g. "surface" or "shown").
class Samples {
 public:
  void Add(std::chrono::steady_clock::duration d) {
    ms_.push_back(std::chrono::duration<double, std::milli>(d).count());
  }
  double Median() const;
  bool Empty() const { return ms_.empty(); }
  void Merge(const Samples& other) { ms_.insert(ms_.end(), other.ms_.begin(), other.ms_.end()); }

 private:
  std::vector<double> ms_;
};

// Adds one round of a stage of a case (wall clock and this thread's CPU time) to the summary,
// and shows the round's medians as counters.
void RecordCase(benchmark::State& state, const std::string& caseName, const std::string& stage,
                const Samples& wall, const Samples& cpu, double targetMs);

// One line per recorded stage: the wall-clock median of all its rounds against the target, and
// the CPU median.
void PrintSummary();
