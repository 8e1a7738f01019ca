#include "explore/Marks.h"

namespace {

const FrameRecord* FrameTitled(const FrameLog& frames, const QString& title) {
  for (const FrameRecord& f : frames.Frames())
    if (f.title == title) return &f;
  return nullptr;
}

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

void AddWalsh(const FrameLog& frames, const WalshData& d, std::vector<MarkedPoint>& out) {
  const FrameRecord* f = FrameTitled(frames, QStringLiteral("Спектр Уолша"));
  if (!f) return;
  for (int k = 0; k < static_cast<int>(d.coefficients.size()); ++k)
    out.push_back(Line(*f, k, d.coefficients[k],
                       QStringLiteral("C%1 = %2 В").arg(k).arg(Fixed(d.coefficients[k], 3))));
}

void AddSamples(const FrameLog& frames, const SamplingData& d, std::vector<MarkedPoint>& out) {
  const FrameRecord* f = FrameTitled(frames, QStringLiteral("Дискретизированный сигнал"));
  if (!f) return;
  for (const SamplingData::Sample& s : d.samples)
    out.push_back(Line(*f, s.tMs, s.value,
                       QStringLiteral("t = %1 мс, %2 В").arg(Short(s.tMs), Short(s.value))));
}

void AddLines(const FrameLog& frames, const ModulationData& d, std::vector<MarkedPoint>& out) {
  const FrameRecord* f = FrameTitled(frames, QStringLiteral("Спектр исследуемого сигнала"));
  if (!f) return;
  for (const ModulationData::Line& l : d.lines)
    out.push_back(Line(*f, l.fKHz, l.height,
                       QStringLiteral("n = %1, f = %2 кГц, %3 В")
                           .arg(l.n)
                           .arg(QString::number(l.fKHz, 'g', 6), Fixed(l.height, 3))));
}

void AddHarmonics(const FrameLog& frames, const SpectrumData& d, std::vector<MarkedPoint>& out) {
  const FrameRecord* amplitude = FrameTitled(frames, QStringLiteral("Амплитудный спектр"));
  const FrameRecord* phase = FrameTitled(frames, QStringLiteral("Фазовый спектр"));
  for (int k = 0; k < static_cast<int>(d.amplitude.size()); ++k) {
    const float a = k == 0 ? d.c0 : d.amplitude[k];
    const float phi = k == 0 ? 0.0f : d.phase[k];
    const QString text =
        QStringLiteral("k = %1: A = %2 В, φ = %3 рад").arg(k).arg(Fixed(a, 3), Fixed(phi, 2));
    if (amplitude) out.push_back(Line(*amplitude, k, a, text));
    if (phase) out.push_back(Line(*phase, k, phi, text));
  }
}

}  // namespace

std::vector<MarkedPoint> MarksOf(const FrameLog& frames, const LabData& data) {
  std::vector<MarkedPoint> marks;
  AddWalsh(frames, data.walsh, marks);
  AddSamples(frames, data.sampling, marks);
  AddLines(frames, data.modulation, marks);
  AddHarmonics(frames, data.spectrum, marks);
  return marks;
}
