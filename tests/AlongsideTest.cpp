// Computing on the second core: every item runs once whether or not a pool thread is free, and
// the spectra of works 3 to 5 and the reconstruction of work 2 come out bit for bit as when
// everything runs on one thread.

#include <gtest/gtest.h>

#include <QThreadPool>
#include <atomic>
#include <optional>
#include <utility>

#include "signals/Alongside.h"
#include "works/fourier/FourierSeriesLab.h"
#include "works/LabData.h"
#include "works/modulation/ModulationLab.h"
#include "works/sampling/SamplingLab.h"
#include "plot/RecordingCanvas.h"
#include "state/LabState.h"
#include "tests/DrawingOps.h"

namespace {

// While it lives, no helper thread is offered work (the application may use no other thread):
// everything runs on the calling thread.
class NoPoolThreads {
 public:
  NoPoolThreads() : saved_(QThreadPool::globalInstance()->maxThreadCount()) {
    QThreadPool::globalInstance()->setMaxThreadCount(0);
  }
  ~NoPoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(saved_); }

 private:
  int saved_;
};

// What draw fills in, first with every item on the calling thread, then with the pool.
template <typename Data, typename Draw>
std::pair<Data, Data> OnOneThreadAndWithPool(Draw draw) {
  std::pair<Data, Data> results;
  {
    NoPoolThreads none;
    draw(results.first);
  }
  draw(results.second);
  return results;
}

// Every item runs exactly once, whether the pool thread takes some, all or none of them (no
// pool thread at all, or a caller that finishes before the pool thread starts).
TEST(AlongsideTest, EveryItemRunsOnceWithOrWithoutAPoolThread) {
  for (const bool pool : {true, false}) {
    std::optional<NoPoolThreads> none;
    if (!pool) none.emplace();
    for (int i = 0; i < 200; ++i) {
      const int count = i % 7;  // including no items at all
      std::atomic<int> runs[7] = {};
      {
        SharedLoop loop(count, [&runs](int item) { ++runs[item]; });
        if (i % 2) loop.Finish();  // otherwise the destructor finishes
      }
      for (int item = 0; item < 7; ++item)
        ASSERT_EQ(runs[item].load(), item < count ? 1 : 0) << pool << " " << i << " " << item;
    }
  }
}

// Every modulation and shape of the radio signal.
void PrepareWork3(int kind) {
  labState = LabState{};
  SetWork5Defaults(labState);
  ApplyLabEntry(labState, 3, 0);
  labState.modulation = kind / 4;
  labState.waveShape = kind % 4;
  ApplyLayout(labState, 1920, 1080);
}

TEST(AlongsideTest, SpectrumAsOnOneThread) {
  LabStateGuard guard;
  for (int kind = 0; kind < 16; ++kind) {
    ModulationData oneLines, twoLines;
    {
      NoPoolThreads none;
      PrepareWork3(kind);
      RecordingCanvas canvas(1920, 1080);
      DrawModulationLab(canvas, &oneLines);
    }
    PrepareWork3(kind);
    RecordingCanvas canvas(1920, 1080);
    DrawModulationLab(canvas, &twoLines);
    ASSERT_EQ(oneLines.lines.size(), twoLines.lines.size());
    for (size_t n = 0; n < oneLines.lines.size(); ++n)
      EXPECT_EQ(oneLines.lines[n].height, twoLines.lines[n].height) << kind << " " << n;
  }
}

// Work 2: the sin(x)/x terms are computed alongside, then summed in the order of the samples.
TEST(AlongsideTest, ReconstructionAsOnOneThread) {
  LabStateGuard guard;
  for (int kind = 0; kind < 4; ++kind)
    for (const int n : {2, 9, 25}) {
      const auto draw = [&](SamplingData& data) {
        labState = LabState{};
        ApplyLabEntry(labState, 2, 0);
        labState.signalCode = 21 + kind;
        labState.sampleCountN = n;
        ApplyLayout(labState, 1920, 1080);
        RecordingCanvas canvas(1920, 1080);
        DrawSamplingLab(canvas, &data);
      };
      const auto [one, two] = OnOneThreadAndWithPool<SamplingData>(draw);
      EXPECT_EQ(one.reconstruction.y, two.reconstruction.y) << kind << " " << n;
      EXPECT_EQ(one.errorPercent, two.errorPercent) << kind << " " << n;
      ASSERT_EQ(one.samples.size(), two.samples.size());
      for (size_t k = 0; k < one.samples.size(); ++k)
        EXPECT_EQ(one.samples[k].value, two.samples[k].value) << kind << " " << n << " " << k;
    }
}

// Work 5: the coefficients of harmonics 1 … k are computed alongside the signal cell.
TEST(AlongsideTest, FourierSeriesAsOnOneThread) {
  LabStateGuard guard;
  for (int kind = 0; kind < 8; ++kind)
    for (const int k : {1, 15}) {
      const auto draw = [&](SpectrumData& data) {
        labState = LabState{};
        SetWork5Defaults(labState);
        ApplyLabEntry(labState, 5, kind);
        labState.spectrumStep = k;
        ApplyLayout(labState, 1920, 1080);
        RecordingCanvas canvas(1920, 1080);
        DrawSpectrumLab(canvas, &data);
      };
      const auto [one, two] = OnOneThreadAndWithPool<SpectrumData>(draw);
      EXPECT_EQ(one.a, two.a) << kind << " " << k;
      EXPECT_EQ(one.b, two.b) << kind << " " << k;
      EXPECT_EQ(one.amplitude, two.amplitude) << kind << " " << k;
      EXPECT_EQ(one.phase, two.phase) << kind << " " << k;
    }
}

}  // namespace
