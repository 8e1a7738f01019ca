#include "explore/Marks.h"

#include <QCoreApplication>

namespace {

// The frame drawn in cell (col, row): the one whose top-left corner is the cell's.
const FrameRecord* FrameInCell(const FrameLog& frames, const CellLayout& cells, int col, int row) {
  const QPoint corner(cells.CellLeft(col), cells.CellTop(row));
  for (const FrameRecord& f : frames.Frames())
    if (f.cell.topLeft() == corner) return &f;
  return nullptr;
}

// The nearest frame to the right of another on the same top edge: the right half of a cell that
// holds two frames side by side.
const FrameRecord* FrameRightOf(const FrameLog& frames, const FrameRecord& left) {
  const FrameRecord* next = nullptr;
  for (const FrameRecord& f : frames.Frames())
    if (f.cell.top() == left.cell.top() && f.cell.left() > left.cell.right() &&
        (!next || f.cell.left() < next->cell.left()))
      next = &f;
  return next;
}

// Where the named points stand: works 1 to 4 draw them in the second cell of the first column
// (the Walsh spectrum, the sampled signal, the spectrum of the signal); work 5 draws its
// amplitude and phase spectra side by side in the fourth.
constexpr int kPointsRow = 1;
constexpr int kHarmonicsRow = 3;

// Up to three decimals, without trailing zeros: 0.32, 1, 2.5.
QString Short(double value) {
  QString s = QString::number(value, 'f', 3);
  while (s.contains(QLatin1Char('.')) &&
         (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
    s.chop(1);
  return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

QString Fixed(double value, int decimals) {
  QString s = QString::number(value, 'f', decimals);
  if (s.toDouble() == 0) s = QString::number(0.0, 'f', decimals);  // no "-0.000"
  return s;
}

// A line from the cell's zero up or down to the value point.
MarkedPoint Line(const FrameRecord& f, double u, double v, QString text) {
  return MarkedPoint{f.PixelOf(u, v), f.originY, std::move(text)};
}

void AddWalsh(const FrameLog& frames, const CellLayout& cells, const WalshData& d,
              std::vector<MarkedPoint>& out) {
  if (d.coefficients.empty()) return;
  const FrameRecord* f = FrameInCell(frames, cells, 0, kPointsRow);
  if (!f) return;
  for (int k = 0; k < static_cast<int>(d.coefficients.size()); ++k)
    out.push_back(Line(*f, k, d.coefficients[k],
                       QCoreApplication::translate("Marks", "C%1 = %2 В")
                           .arg(k)
                           .arg(Fixed(d.coefficients[k], 3))));
}

void AddSamples(const FrameLog& frames, const CellLayout& cells, const SamplingData& d,
                std::vector<MarkedPoint>& out) {
  if (d.samples.empty()) return;
  const FrameRecord* f = FrameInCell(frames, cells, 0, kPointsRow);
  if (!f) return;
  for (const SamplingData::Sample& s : d.samples)
    out.push_back(Line(
        *f, s.tMs, s.value,
        QCoreApplication::translate("Marks", "t = %1 мс, %2 В").arg(Short(s.tMs), Short(s.value))));
}

void AddLines(const FrameLog& frames, const CellLayout& cells, const ModulationData& d,
              std::vector<MarkedPoint>& out) {
  if (d.lines.empty()) return;
  const FrameRecord* f = FrameInCell(frames, cells, 0, kPointsRow);
  if (!f) return;
  for (const ModulationData::Line& l : d.lines)
    out.push_back(Line(*f, l.fKHz, l.height,
                       QCoreApplication::translate("Marks", "n = %1, f = %2 кГц, %3 В")
                           .arg(l.n)
                           .arg(QString::number(l.fKHz, 'g', 6), Fixed(l.height, 3))));
}

void AddHarmonics(const FrameLog& frames, const CellLayout& cells, const SpectrumData& d,
                  std::vector<MarkedPoint>& out) {
  if (d.signal.x.empty()) return;
  const FrameRecord* amplitude = FrameInCell(frames, cells, 0, kHarmonicsRow);
  if (!amplitude) return;
  const FrameRecord* phase = FrameRightOf(frames, *amplitude);
  for (int k = 0; k < static_cast<int>(d.amplitude.size()); ++k) {
    const float a = k == 0 ? d.c0 : d.amplitude[k];
    const float phi = k == 0 ? 0.0f : d.phase[k];
    const QString text = QCoreApplication::translate("Marks", "k = %1: A = %2 В, φ = %3 рад")
                             .arg(k)
                             .arg(Fixed(a, 3), Fixed(phi, 2));
    out.push_back(Line(*amplitude, k, a, text));
    if (phase) out.push_back(Line(*phase, k, phi, text));
  }
}

}  // namespace

std::vector<MarkedPoint> MarksOf(const FrameLog& frames, const LabData& data,
                                 const CellLayout& cells) {
  std::vector<MarkedPoint> marks;
  AddWalsh(frames, cells, data.walsh, marks);
  AddSamples(frames, cells, data.sampling, marks);
  AddLines(frames, cells, data.modulation, marks);
  AddHarmonics(frames, cells, data.spectrum, marks);
  return marks;
}
