#pragma once
// The sound the battles name beyond the effect table: the rising charge of a
// ship warping into the arena ("game_warpcharge.wav"), which the stages'
// spawners and the players' own arrival play. writeMissionSounds writes it
// into the sfx folder.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "synth.h"

namespace mission_sounds {

constexpr int rate = 22050;

// A warp charge: a sine climbing two octaves under a shimmer of filtered
// noise, swelling over a second and cut off with a soft click of arrival.
inline std::vector<std::int16_t> warpCharge() {
  const double seconds = 1.1;
  const std::size_t frames = static_cast<std::size_t>(seconds * rate);
  std::vector<std::int16_t> samples(frames);
  NoiseSource noise(41);
  LowPass shimmer;
  double phase = 0, sub = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / rate;
    double progress = t / seconds;
    double pitch = 180 * std::pow(4.0, progress);
    phase += pitch / rate;
    phase -= std::floor(phase);
    sub += pitch / 2 / rate;
    sub -= std::floor(sub);
    double swell = std::pow(progress, 1.5) * (1 - std::pow(progress, 12));
    double tone = std::sin(2 * synthPi * phase) * 0.45 + std::sin(2 * synthPi * sub) * 0.25;
    double air = shimmer.step(noise.next(), 800 + 6000 * progress, rate) * 0.3;
    samples[i] = toSample(std::tanh((tone + air) * swell * 1.2));
  }
  return samples;
}

// Writes every mission sound into `sfx` (a folder path ending in "/").
inline bool writeMissionSounds(const std::string& sfx) {
  return writeBytes(sfx + "game_warpcharge.wav", wavBytes(warpCharge(), 1, rate));
}

}  // namespace mission_sounds
