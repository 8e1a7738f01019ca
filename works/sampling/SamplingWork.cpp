#include "works/sampling/SamplingWork.h"

#include <QCoreApplication>

#include "state/NumberFormat.h"
#include "works/Periods.h"
#include "works/sampling/SamplingModel.h"
#include "works/sampling/SamplingView.h"

namespace {

// The readout writes its numbers with a point, whatever the settings.
constexpr QLatin1Char kPoint('.');

// The sampled signal's cell, where the samples stand.
constexpr int kSamplesCol = 0, kSamplesRow = 1;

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
    r.tables.push_back(std::move(table));
    return r;
  }

  std::vector<CellMark> Marks() const override {
    std::vector<CellMark> marks;
    for (const SamplingData::Sample& s : data.samples)
      marks.push_back({kSamplesCol, kSamplesRow, 0, s.tMs, s.value, true,
                       QCoreApplication::translate("Marks", "t = %1 мс, %2 В")
                           .arg(FormatDecimals(s.tMs, 3, true, kPoint),
                                FormatDecimals(s.value, 3, true, kPoint))});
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
