/*
 * Renders the sound plan of a work's model into one sample buffer. SoundOfWork passes each part
 * through PeriodicSound and appends the results in plan order. Every part carries its own fades,
 * so neighbouring parts meet at zero.
 */
#include "audio/SoundBuffer.h"

#include <algorithm>
#include <cmath>

std::vector<int16_t> PeriodicSound(std::span<const float> period, double frequency, double seconds,
                                   int rate, double level, double fade) {
  const int n = static_cast<int>(period.size());
  const int count = std::max(0, static_cast<int>(std::lround(seconds * rate)));
  std::vector<int16_t> out(count, 0);
  // An empty period or a frequency that is not positive, NaN included, gives silence of the full
  // length.
  if (n == 0 || count == 0 || !(frequency > 0)) return out;

  double mean = 0;
  for (float v : period) mean += v;
  mean /= n;
  double peak = 0;
  for (float v : period) peak = std::max(peak, std::fabs(v - mean));
  if (!(peak > 1e-9)) return out;  // a constant is silence
  const double gain = level * 32767.0 / peak;
  // At least 1, because the envelope divides by it.
  const int fadeCount = std::max(1, static_cast<int>(fade * rate));

  for (int i = 0; i < count; ++i) {
    // With 4 points at 440 Hz and rate 48000, i = 100 gives phase 3.667: one third of point 3 plus
    // two thirds of point 0, wrapped round.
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

WorkSound SoundOfWork(const LabData& data) {
  WorkSound sound;
  if (!data.model) return sound;
  SoundPlan plan = data.model->Sound();
  for (const SoundPart& part : plan.parts) {
    const std::vector<int16_t> samples =
        PeriodicSound(part.period, part.frequency, kSoundSeconds * part.share);
    sound.samples.insert(sound.samples.end(), samples.begin(), samples.end());
  }
  sound.note = std::move(plan.note);
  return sound;
}
