#include "works/sampling/SamplingWork.h"

#include <QCoreApplication>

#include "state/NumberFormat.h"
#include "works/Periods.h"
#include "works/sampling/SamplingModel.h"
#include "works/sampling/SamplingView.h"

namespace {

// The sampled signal's cell, where the samples stand, and the fourth row's cell, which holds only
// the error figure.
constexpr int kSamplesCol = 0, kSamplesRow = 1;
constexpr int kErrorCol = 0, kErrorRow = 3;

class SamplingWork final : public WorkDataOf<SamplingData> {
 public:
  using WorkDataOf::WorkDataOf;

  void Draw(Canvas& canvas) const override { DrawSampling(canvas, data); }

  WorkResults Results() const override {
    WorkResults r;
    r.values.push_back({KeyOf(kErrorFigure), double(data.errorPercent), kErrorFigure});
    r.values.push_back({KeyOf(kSampleCount), double(data.samples.size()), kSampleCount});
    r.series.push_back({KeyOf(kSamplingSignal), data.signal, "ms", "V"});
    DataSeries samples;
    WorkResults::Table table = WorkResults::Table::Of(QStringLiteral("samples"),
                                                      {kSampleIndex, kSampleTime, kSampleValue});
    for (const SamplingData::Sample& s : data.samples) {
      samples.Add(s.tMs, s.value);
      table.rows.push_back({double(s.index), double(s.tMs), double(s.value)});
    }
    r.series.push_back({QStringLiteral("samples"), samples, "ms", "V"});
    r.series.push_back({KeyOf(kReconstruction), data.reconstruction, "ms", "V"});
    // The sin(x)/x terms the third cell draws, each over the time grid, named by its sample.
    for (int k = 0; k <= data.markedNonzero && k < static_cast<int>(data.terms.size()); ++k) {
      DataSeries term;
      for (int j = 0; j < kGridPoints; ++j) term.Add(data.grid[j], data.terms[k][j]);
      r.series.push_back({QStringLiteral("term_%1").arg(k), std::move(term), "ms", "V"});
    }
    r.tables.push_back(std::move(table));
    return r;
  }

  // Each sample with its number, and the error figure over its cell.
  std::vector<CellMark> Marks() const override {
    std::vector<CellMark> marks;
    for (const SamplingData::Sample& s : data.samples)
      marks.push_back(
          {kSamplesCol, kSamplesRow, 0, s.tMs, s.value, true,
           QCoreApplication::translate("Marks", "n = %1, %2, %3")
               .arg(s.index)
               .arg(NamedValue(kSampleTime, s.tMs, 3), NamedValue(kSampleValue, s.value, 3))});
    marks.push_back({kErrorCol, kErrorRow, CellMark::kWholeCell, 0, 0, false,
                     QCoreApplication::translate("Marks", "Погрешность восстановления %1")
                         .arg(NamedValue(kErrorFigure, data.errorPercent, 3))});
    return marks;
  }

  // The rebuilt signal, its 1 ms window at 1 kHz.
  SoundPlan Sound() const override {
    return {{{Resample(data.reconstruction, 0, 1, kSoundPeriodPoints), 1000, 1}}, {}};
  }
};

}  // namespace

std::unique_ptr<WorkData> ComputeSamplingWork(const LabState& state, const CellLayout& cells,
                                              const TextWidth&) {
  return std::make_unique<SamplingWork>(ComputeSampling(state, cells));
}
