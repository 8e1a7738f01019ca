#include "audio/SoundBuffer.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "signals/SignalValue.h"
#include "state/LabState.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPeriodPoints = 1000;

}  // namespace

std::vector<int16_t> PeriodicSound(std::span<const float> period, double frequency, double seconds,
                                   int rate, double level, double fade) {
  const int n = static_cast<int>(period.size());
  const int count = std::max(0, static_cast<int>(std::lround(seconds * rate)));
  std::vector<int16_t> out(count, 0);
  if (n == 0 || count == 0 || !(frequency > 0)) return out;

  double mean = 0;
  for (float v : period) mean += v;
  mean /= n;
  double peak = 0;
  for (float v : period) peak = std::max(peak, std::fabs(v - mean));
  if (!(peak > 1e-9)) return out;  // a constant is silence
  const double gain = level * 32767.0 / peak;
  const int fadeCount = std::max(1, static_cast<int>(fade * rate));

  for (int i = 0; i < count; ++i) {
    const double phase = std::fmod(i * frequency / rate, 1.0) * n;
    const int j = static_cast<int>(phase);
    const double w = phase - j;
    const double v = (1 - w) * period[j % n] + w * period[(j + 1) % n] - mean;
    const double envelope =
        std::min({1.0, double(i) / fadeCount, double(count - 1 - i) / fadeCount});
    out[i] = static_cast<int16_t>(std::lround(std::clamp(v * gain * envelope, -32767.0, 32767.0)));
  }
  return out;
}

std::vector<float> Resample(const DataSeries& series, float x0, float x1, int n) {
  std::vector<float> out(n, 0.0f);
  const size_t size = std::min(series.x.size(), series.y.size());
  if (size == 0) return out;
  size_t j = 0;
  for (int i = 0; i < n; ++i) {
    const double x = x0 + (double(x1) - x0) * i / n;
    while (j + 1 < size && series.x[j + 1] <= x) ++j;
    if (j + 1 >= size || series.x[j + 1] == series.x[j] || x <= series.x[j]) {
      out[i] = series.y[j];
    } else {
      const double w = (x - series.x[j]) / (double(series.x[j + 1]) - series.x[j]);
      out[i] = static_cast<float>((1 - w) * series.y[j] + w * series.y[j + 1]);
    }
  }
  return out;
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

WorkSound SoundOfWork(const LabData& data) {
  WorkSound sound;
  switch (data.work) {
    case 1:
      // The sum of the lowest synthesis cell, the most terms the column shows; 8 ms is 125 Hz.
      if (!data.walsh.synthesis.empty())
        sound.samples =
            PeriodicSound(Resample(data.walsh.synthesis.back().sum, 0, 8, kPeriodPoints), 125);
      break;
    case 2:
      sound.samples =
          PeriodicSound(Resample(data.sampling.reconstruction, 0, 1, kPeriodPoints), 1000);
      break;
    case 3:
    case 4: {
      // One LF period from the generator; f1 in kHz.
      std::vector<float> period(kPeriodPoints);
      for (int i = 0; i < kPeriodPoints; ++i)
        period[i] = ModulatingValue(static_cast<float>(2 * kPi * i / kPeriodPoints));
      sound.samples = PeriodicSound(period, 1000.0 * labState.lfFrequency);
      sound.note = QCoreApplication::translate(
                       "WorkSound", "Звучит НЧ колебание %1 кГц; несущая %2 кГц не слышна")
                       .arg(QString::number(labState.lfFrequency, 'g', 4),
                            QString::number(labState.hfFrequency, 'g', 4));
      break;
    }
    case 5: {
      const std::vector<int16_t> signal = PeriodicSound(
          Resample(data.spectrum.signal, -0.5f, 0.5f, kPeriodPoints), 1000, kSoundSeconds / 2);
      const std::vector<int16_t> sum =
          PeriodicSound(PartialFourierSum(data.spectrum, data.spectrum.step, kPeriodPoints), 1000,
                        kSoundSeconds / 2);
      sound.samples = signal;
      sound.samples.insert(sound.samples.end(), sum.begin(), sum.end());
      sound.note = QCoreApplication::translate("WorkSound", "Сигнал, затем сумма гармоник 0 … %1")
                       .arg(data.spectrum.step);
      break;
    }
    default:
      break;
  }
  return sound;
}
