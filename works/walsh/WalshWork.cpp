#include "works/walsh/WalshWork.h"

#include <algorithm>

#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "works/Periods.h"
#include "works/walsh/WalshModel.h"
#include "works/walsh/WalshView.h"

namespace {

// The spectrum cell, where the coefficients stand, and the cell of the Walsh functions, each on
// its own axis at -2k over the window 0 … 1.
constexpr int kSpectrumCol = 0, kSpectrumRow = 1;
constexpr int kFunctionsCol = 0, kFunctionsRow = 2;

class WalshWork final : public WorkDataOf<WalshData> {
 public:
  using WorkDataOf::WorkDataOf;

  void Draw(Canvas& canvas) const override { DrawWalsh(canvas, data); }

  WorkResults Results() const override {
    WorkResults r;
    r.values.push_back({KeyOf(kWalshStep), double(data.step)});
    r.series.push_back({KeyOf(kWalshSignal), data.signal, "ms", "V"});
    DataSeries spectrum;
    WorkResults::Table table =
        WorkResults::Table::Of(QStringLiteral("walsh"), {kWalshIndex, kWalshCoefficient});
    table.shownWhenNonzero = 1;
    for (int k = 0; k <= 16; ++k) {
      spectrum.Add(float(k), data.coefficients[k]);
      table.rows.push_back({double(k), double(data.coefficients[k])});
    }
    r.series.push_back({QStringLiteral("walsh_spectrum"), spectrum, "k", "V"});
    for (const WalshData::SynthesisStep& step : data.synthesis) {
      const QString n = QString::number(step.number);
      r.series.push_back({KeyOf(kSynthesisTerm) + n, step.term, "ms", "V"});
      r.series.push_back({KeyOf(kSynthesisSum) + n, step.sum, "ms", "V"});
    }
    r.tables.push_back(std::move(table));
    return r;
  }

  // The coefficients on the spectrum, and each sixteenth of each Walsh function.
  std::vector<CellMark> Marks() const override {
    std::vector<CellMark> marks;
    for (int k = 0; k < static_cast<int>(data.coefficients.size()); ++k)
      marks.push_back(
          {kSpectrumCol, kSpectrumRow, 0, double(k), double(data.coefficients[k]), true,
           NamedValue(SymbolOf(kWalshCoefficient) + QString::number(k),
                      FormatDecimals(data.coefficients[k], 3, false), UnitOf(kWalshCoefficient))});
    for (int k = 0; k < static_cast<int>(data.functions.size()); ++k) {
      const QString name = SymbolOf(kWalshFunction) + QString::number(k) + QStringLiteral("(t)");
      for (int m = 0; m < 16; ++m) {
        CellMark bar{kFunctionsCol,
                     kFunctionsRow,
                     0,
                     m / 16.0,
                     -2.0 * k + 1,
                     false,
                     NamedValue(name, QString::number(data.functions[k][m]), QString())};
        bar.area = true;
        bar.uEnd = (m + 1) / 16.0;
        bar.vEnd = -2.0 * k - 1;
        marks.push_back(std::move(bar));
      }
    }
    return marks;
  }

  // The sum of the lowest synthesis cell, the most terms the column shows; 8 ms is 125 Hz.
  SoundPlan Sound() const override {
    SoundPlan plan;
    if (!data.synthesis.empty())
      plan.parts.push_back({Resample(data.synthesis.back().sum, 0, 8, kSoundPeriodPoints), 125, 1});
    return plan;
  }

  // The scroll step synthesises from the coefficients of the last full redraw.
  void Keep(LabState& state) const override {
    std::copy(data.coefficients.begin(), data.coefficients.end(), state.walshCoeffs);
  }

  // The synthesis column alone, steps step + 1 … step + 3; the signal's trace is the one of the
  // last full redraw, which the step does not change.
  bool DrawStep(Canvas& canvas, const LabState& state, int step) override {
    WalshData computed =
        ComputeWalshSynthesis(state, CellLayoutOf(state), step, std::move(data.trace));
    DrawWalshSynthesisColumn(canvas, computed);
    data.coefficients = computed.coefficients;
    data.functions = computed.functions;
    data.step = computed.step;
    data.synthesis = std::move(computed.synthesis);
    data.trace = std::move(computed.trace);
    return true;
  }
};

}  // namespace

std::unique_ptr<WorkData> ComputeWalshWork(const LabState& state, const CellLayout& cells,
                                           const TextWidth&) {
  return std::make_unique<WalshWork>(ComputeWalsh(state, cells));
}
