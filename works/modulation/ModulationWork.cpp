/*
 * Wraps one computed result of works 3 and 4 together with the state it came from, and serves it
 * in several forms: picture, exported values, readout marks and sound. The factory at the end runs
 * the model once; the methods then only read the stored numbers, so they agree with each other.
 * The modulation depth and the sound also need the state, which is why it is kept.
 */
#include "works/modulation/ModulationWork.h"

#include <QCoreApplication>

#include "signals/SignalValue.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "works/Periods.h"
#include "works/modulation/ModulationModel.h"
#include "works/modulation/ModulationView.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The spectrum's cell, where the lines stand.
constexpr int kSpectrumCol = 0, kSpectrumRow = 1;

class ModulationWork final : public WorkDataOf<ModulationData> {
 public:
  // Copies the state, so a later change to the caller's state can't put the depth or the sound out
  // of step with the data.
  ModulationWork(ModulationData d, const LabState& state)
      : WorkDataOf(std::move(d)), state_(state) {}

  void Draw(Canvas& canvas) const override { DrawModulation(canvas, data); }

  WorkResults Results() const override {
    WorkResults r;
    r.values.push_back({KeyOf(kConstantComponent), double(data.a0), kConstantComponent});
    // The depth is given only for radio AM, and the zero check keeps the division defined: an LF
    // amplitude of 1 over a carrier amplitude of 2 gives 50 %.
    if (data.radioAm && state_.hfAmplitude != 0)
      r.values.push_back({KeyOf(kModulationDepth),
                          100.0 * double(state_.lfAmplitude) / double(state_.hfAmplitude),
                          kModulationDepth});
    r.series.push_back({QStringLiteral("signal"), data.signal, "rad", "V"});
    DataSeries spectrum;
    WorkResults::Table table = WorkResults::Table::Of(QStringLiteral("spectrum"),
                                                      {kLineNumber, kLineFrequency, kLineHeight});
    table.shownWhenNonzero = 2;
    // One pass fills both the series and the table, so they hold the same lines in the same order,
    // including those whose height is 0.
    for (const ModulationData::Line& line : data.lines) {
      spectrum.Add(line.fKHz, line.height);
      table.rows.push_back({double(line.n), double(line.fKHz), double(line.height)});
    }
    r.series.push_back({QStringLiteral("spectrum"), spectrum, "kHz", "V"});
    r.tables.push_back(std::move(table));
    return r;
  }

  // Each line with its number, frequency and height. The spectrum's axis writes the heights as
  // "A", without a unit, and so does the readout.
  std::vector<CellMark> Marks() const override {
    std::vector<CellMark> marks;
    // Marks use the spectrum axis's own units, kHz and height; for radio AM the height is already
    // doubled, like the drawn line.
    for (const ModulationData::Line& l : data.lines)
      marks.push_back(
          {kSpectrumCol, kSpectrumRow, 0, l.fKHz, l.height, true,
           NamedValue(SymbolOf(kLineNumber), QString::number(l.n), QString()) +
               QStringLiteral(", ") +
               NamedValue(SymbolOf(kLineFrequency), Format0Hash3(l.fKHz), UnitOf(kLineFrequency)) +
               QStringLiteral(", ") +
               NamedValue(SymbolOf(kLineHeight), FormatDecimals(l.height, 3, false), QString())});
    return marks;
  }

  // One period of the modulating oscillation at f1 (in kHz); the carrier is far above hearing.
  SoundPlan Sound() const override {
    std::vector<float> period(kSoundPeriodPoints);
    // The angle stops one step short of 2 pi, so repeating the period doesn't play its first point
    // twice.
    for (int i = 0; i < kSoundPeriodPoints; ++i)
      period[i] = ModulatingValue(state_, static_cast<float>(2 * kPi * i / kSoundPeriodPoints));
    // The LF frequency is in kHz, so the factor 1000 gives Hz: 2 kHz becomes 2000.
    return {{{std::move(period), 1000.0 * state_.lfFrequency, 1}},
            QCoreApplication::translate("WorkSound",
                                        "Звучит НЧ колебание %1 кГц; несущая %2 кГц не слышна")
                .arg(QString::number(state_.lfFrequency, 'g', 4),
                     QString::number(state_.hfFrequency, 'g', 4))};
  }

 private:
  LabState state_;  // the state the data was computed for
};

}  // namespace

std::unique_ptr<WorkData> ComputeModulationWork(const LabState& state, const CellLayout& cells,
                                                const TextWidth& textWidth) {
  return std::make_unique<ModulationWork>(ComputeModulation(state, cells, textWidth), state);
}
