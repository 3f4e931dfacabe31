#pragma once
// The sounds of the boss fights and the cuttlefish: the Bulwark's shotgun,
// summons warping in, the Wraith's copy, the Reef's bloom, the Dodongo's
// ring, Axel's beam, the Archangel's volley, a boss going down, and the
// cuttlefish's happy and sad coos. Same layered-oscillator recipe as the
// rest of make_sounds' effect table.
//
// Included by make_sounds.cpp after its Effect and Layer types.

namespace boss_sounds {

inline const std::vector<Effect>& bossEffects() {
  using enum Wave;
  static const std::vector<Effect> table = {
      // A fan of slugs: a deep double bark.
      {"shot_bulwark.wav",
       0.5,
       120,
       {{Noise, 1, 1, 0.001, 0.18, 3000, 500, 0.7},
        {Square, 95, 55, 0.001, 0.2, 1500, 500, 0.45},
        {Noise, 1, 1, 0.001, 0.12, 2500, 400, 0.5, 0.09}}},
      // Ships warp in: a short rising shimmer.
      {"boss_summon.wav",
       0.7,
       121,
       {{Sine, 300, 1500, 0.05, 0.4, 20000, 20000, 0.35},
        {Noise, 1, 1, 0.1, 0.3, 6000, 2000, 0.2}}},
      // The Wraith's copy: a hollow falling whisper.
      {"boss_wraith.wav",
       0.9,
       122,
       {{Triangle, 900, 300, 0.1, 0.6, 20000, 20000, 0.3},
        {Noise, 1, 1, 0.2, 0.5, 2000, 800, 0.25}}},
      // The Reef's bloom: a wet burst with a bubbling tail.
      {"boss_bloom.wav",
       0.8,
       123,
       {{Noise, 1, 1, 0.002, 0.3, 1500, 300, 0.6},
        {Sine, 180, 420, 0.01, 0.5, 20000, 20000, 0.35, 0.05}}},
      // The Dodongo's ring: a heavy thump that rings out.
      {"boss_ring.wav",
       0.9,
       124,
       {{Sine, 70, 40, 0.002, 0.6, 20000, 20000, 0.7},
        {Square, 220, 210, 0.002, 0.5, 2000, 800, 0.25}}},
      // Axel's beam: a low electric hum.
      {"boss_beam.wav",
       0.6,
       125,
       {{Saw, 110, 112, 0.02, 0.5, 1800, 1800, 0.35},
        {Square, 220, 224, 0.02, 0.5, 1200, 1200, 0.15}}},
      // The Archangel's volley: a bright choir-like blast.
      {"boss_volley.wav",
       0.9,
       126,
       {{Triangle, 523, 523, 0.005, 0.5, 20000, 20000, 0.3},
        {Triangle, 659, 659, 0.005, 0.5, 20000, 20000, 0.3, 0.03},
        {Triangle, 784, 784, 0.005, 0.6, 20000, 20000, 0.3, 0.06},
        {Noise, 1, 1, 0.001, 0.2, 6000, 2000, 0.3}}},
      // A boss comes apart: a long rolling roar.
      {"boss_death.wav",
       2.4,
       127,
       {{Noise, 1, 1, 0.01, 2.0, 4000, 200, 0.9},
        {Sine, 60, 25, 0.01, 1.8, 20000, 20000, 0.7},
        {Noise, 1, 1, 0.01, 0.8, 3000, 600, 0.6, 0.5}}},
      // Cuttlefish: two happy coos and a sad one.
      {"misc_coo_good1.wav",
       0.45,
       128,
       {{Sine, 520, 780, 0.03, 0.35, 20000, 20000, 0.35},
        {Sine, 1040, 1560, 0.03, 0.3, 20000, 20000, 0.1}}},
      {"misc_coo_good2.wav",
       0.5,
       129,
       {{Sine, 600, 900, 0.03, 0.18, 20000, 20000, 0.35},
        {Sine, 700, 1050, 0.03, 0.2, 20000, 20000, 0.3, 0.22}}},
      {"misc_coo_bad1.wav",
       0.7,
       130,
       {{Sine, 700, 330, 0.04, 0.6, 20000, 20000, 0.35},
        {Triangle, 350, 165, 0.04, 0.6, 20000, 20000, 0.12}}},
  };
  return table;
}

}  // namespace boss_sounds
