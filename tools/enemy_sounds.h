#pragma once
// The sounds of the enemy roster and its stage events: a portal delivering
// its ships, a derelict jolted back to life, and an unlock's fanfare. Same
// layered-oscillator recipe as the rest of make_sounds' effect table.
//
// Included by make_sounds.cpp after its Effect and Layer types.

namespace enemy_sounds {

inline const std::vector<Effect>& enemyEffects() {
  using enum Wave;
  static const std::vector<Effect> table = {
      // A portal bursts open: a rising roar that snaps shut.
      {"game_warp.wav",
       1.4,
       90,
       {{Noise, 1, 1, 0.4, 0.6, 800, 7000, 0.5},
        {Saw, 80, 640, 0.35, 0.5, 1200, 5000, 0.3},
        {Sine, 1400, 90, 0.002, 0.45, 20000, 20000, 0.45, 0.85}}},
      // A derelict's engines catch: a hard clunk, then a climbing whine.
      {"misc_jumpstart.wav",
       0.9,
       91,
       {{Noise, 1, 1, 0.001, 0.05, 3000, 600, 0.7},
        {Square, 110, 70, 0.001, 0.08, 1800, 600, 0.45},
        {Triangle, 220, 1320, 0.05, 0.45, 20000, 20000, 0.3, 0.12}}},
      // Something new to fly with: three bright rising notes.
      {"misc_unlock.wav",
       0.8,
       92,
       {{Triangle, 659, 659, 0.002, 0.08, 20000, 20000, 0.4},
        {Triangle, 880, 880, 0.002, 0.08, 20000, 20000, 0.4, 0.1},
        {Triangle, 1319, 1319, 0.002, 0.3, 20000, 20000, 0.4, 0.2}}},
  };
  return table;
}

}  // namespace enemy_sounds
