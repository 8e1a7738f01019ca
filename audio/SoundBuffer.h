#pragma once
// The sounds of the works as 16-bit mono samples: one period of a waveform repeated at an
// audible frequency, its mean removed, its peak brought to a safe level, faded in and out so
// that it starts and stops without a click. Pure functions, no audio device involved.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "works/LabDisplay.h"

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

struct WorkSound {
  std::vector<int16_t> samples;  // empty: nothing to play
  QString note;                  // what is heard, where that needs saying
};

// What the open work plays, as its data plans it (WorkData::Sound): each part's period repeated
// for its share of kSoundSeconds, one part after another.
WorkSound SoundOfWork(const LabData& data);
