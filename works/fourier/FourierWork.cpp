#include "works/fourier/FourierWork.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "state/NumberFormat.h"
#include "works/Periods.h"
#include "works/fourier/FourierModel.h"
#include "works/fourier/FourierView.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The cell that holds the amplitude spectrum and, beside it, the phase spectrum.
constexpr int kHarmonicsCol = 0, kHarmonicsRow = 3;

// c0 plus harmonics 1 … k at the signal cell's columns (t in fractions of the period).
std::vector<float> PartialSumAtColumns(const SpectrumData& data, int k) {
  std::vector<float> out;
  out.reserve(data.signal.x.size());
  const int top = std::clamp(k, 0, kSeriesHarmonics);
  for (const float t : data.signal.x) {
    double v = data.c0;
    for (int m = 1; m <= top; ++m)
      v += data.a[m] * std::cos(2 * kPi * m * t) + data.b[m] * std::sin(2 * kPi * m * t);
    out.push_back(static_cast<float>(v));
  }
  return out;
}

class FourierWork final : public WorkDataOf<SpectrumData> {
 public:
  using WorkDataOf::WorkDataOf;

  void Draw(Canvas& canvas) const override { DrawSpectrum(canvas, data); }

  // The harmonics up to the current step only, as the spectra have them so far; the curves of
  // the signal cell and of the product cells; and the sum of the harmonics shown, at the signal
  // cell's columns.
  WorkResults Results() const override {
    WorkResults r;
    r.values.push_back({KeyOf(kMeanValue), double(data.c0), kMeanValue});
    r.values.push_back({KeyOf(kShownHarmonic), double(data.step)});
    r.series.push_back({QStringLiteral("signal"), data.signal, "ms", "V"});
    const auto columns = [this](const std::vector<float>& values) {
      DataSeries s;
      for (size_t i = 0; i < data.signal.x.size() && i < values.size(); ++i)
        s.Add(data.signal.x[i], values[i]);
      return s;
    };
    r.series.push_back({QStringLiteral("unit_cosine"), columns(data.unitCosine), "ms", "V"});
    r.series.push_back({QStringLiteral("unit_sine"), columns(data.unitSine), "ms", "V"});
    r.series.push_back({QStringLiteral("cosine_product"), columns(data.cosineProducts), "ms", "V"});
    r.series.push_back({QStringLiteral("sine_product"), columns(data.sineProducts), "ms", "V"});
    r.series.push_back({QStringLiteral("partial_sum"),
                        columns(PartialSumAtColumns(data, data.computedUpTo)), "ms", "V"});
    DataSeries amplitude, phase;
    amplitude.Add(0, data.c0);
    WorkResults::Table table = WorkResults::Table::Of(
        QStringLiteral("coefficients"), {kHarmonicNumber, kCosineCoefficient, kSineCoefficient,
                                         kHarmonicAmplitude, kHarmonicPhase});
    for (int k = 1; k <= data.computedUpTo; ++k) {
      amplitude.Add(float(k), data.amplitude[k]);
      phase.Add(float(k), data.phase[k]);
      table.rows.push_back({double(k), double(data.a[k]), double(data.b[k]),
                            double(data.amplitude[k]), double(data.phase[k])});
    }
    r.series.push_back({QStringLiteral("amplitude_spectrum"), amplitude, "kHz", "V"});
    r.series.push_back({QStringLiteral("phase_spectrum"), phase, "kHz", "rad"});
    r.tables.push_back(std::move(table));
    return r;
  }

  // Each harmonic on both spectra, with its amplitude and phase.
  std::vector<CellMark> Marks() const override {
    std::vector<CellMark> marks;
    if (data.signal.x.empty()) return marks;
    for (int k = 0; k < static_cast<int>(data.amplitude.size()); ++k) {
      const float a = k == 0 ? data.c0 : data.amplitude[k];
      const float phi = k == 0 ? 0.0f : data.phase[k];
      const QString text = NamedValue(SymbolOf(kHarmonicNumber), QString::number(k), QString()) +
                           QStringLiteral(": ") + NamedValue(kHarmonicAmplitude, a, 3) +
                           QStringLiteral(", ") + NamedValue(kHarmonicPhase, phi, 3);
      marks.push_back({kHarmonicsCol, kHarmonicsRow, 0, double(k), a, true, text});
      marks.push_back({kHarmonicsCol, kHarmonicsRow, 1, double(k), phi, true, text});
    }
    return marks;
  }

  // One second of the signal at 1 kHz, then one second of the partial sum at the current step.
  SoundPlan Sound() const override {
    return {{{Resample(data.signal, -0.5f, 0.5f, kSoundPeriodPoints), 1000, 0.5},
             {PartialFourierSum(data, data.step, kSoundPeriodPoints), 1000, 0.5}},
            QCoreApplication::translate("WorkSound", "Сигнал, затем сумма гармоник 0 … %1")
                .arg(data.step)};
  }
};

}  // namespace

std::unique_ptr<WorkData> ComputeFourierWork(const LabState& state, const CellLayout& cells,
                                             const TextWidth& textWidth) {
  return std::make_unique<FourierWork>(ComputeSpectrum(state, cells, textWidth));
}

std::vector<float> PartialFourierSum(const SpectrumData& data, int k, int n) {
  std::vector<float> out(n);
  const int top = std::clamp(k, 0, static_cast<int>(data.a.size()) - 1);
  for (int i = 0; i < n; ++i) {
    const double x = -0.5 + double(i) / n;
    double v = data.c0;
    for (int m = 1; m <= top; ++m)
      v += data.a[m] * std::cos(2 * kPi * m * x) + data.b[m] * std::sin(2 * kPi * m * x);
    out[i] = static_cast<float>(v);
  }
  return out;
}
