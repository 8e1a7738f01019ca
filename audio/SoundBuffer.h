#pragma once
// The sounds of the works as 16-bit mono samples: one period of a waveform repeated at an
// audible frequency, its mean removed, its peak brought to a safe level, faded in and out so
// that it starts and stops without a click. Pure functions, no audio device involved.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "works/LabDisplay.h"
#include "plot/DataSeries.h"

constexpr int kSoundRate = 48000;      // samples per second
constexpr double kSoundSeconds = 2.0;  // length of one playing
constexpr double kSoundLevel = 0.5;    // peak, as a fraction of full scale
constexpr double kFadeSeconds = 0.02;  // fade in and fade out

// One period given at equally spaced phases (the first at phase 0), repeated at `frequency` Hz
// for `seconds`: linear interpolation between the given points, mean removed, peak scaled to
// `level` of full scale (silence stays silent), linear fades at both ends.
std::vector<int16_t> PeriodicSound(std::span<const float> period, double frequency,
                                   double seconds = kSoundSeconds, int rate = kSoundRate,
                                   double level = kSoundLevel, double fade = kFadeSeconds);

// A drawn series over [x0, x1) taken at n equally spaced points (linear between its points).
std::vector<float> Resample(const DataSeries& series, float x0, float x1, int n);

// c0 + Σ_{m=1..k} (a_m cos 2πmx + b_m sin 2πmx) at n points of one period, x from -0.5.
std::vector<float> PartialFourierSum(const SpectrumData& data, int k, int n);

struct WorkSound {
  std::vector<int16_t> samples;  // empty: nothing to play
  QString note;                  // what is heard, where that needs saying
};

// What the open work plays, from the numbers its display filled in: work 5 one second of the
// signal at 1 kHz, then one second of the partial Fourier sum at the current step; work 1 the
// synthesis sum of the lowest synthesis cell with its 8 ms period; work 2 the reconstruction at 1
// kHz; works 3 and 4 the modulating oscillation at f1 (the carrier is far above hearing).
WorkSound SoundOfWork(const LabData& data);
