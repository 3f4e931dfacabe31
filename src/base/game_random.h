#pragma once
// The one seedable random generator of the game. The simulation draws from it
// alone and never reads the wall clock, so a battle with a fixed seed and
// fixed input plays the same way twice.

#include <cstdint>

class GameRandom {
 public:
  void seed(std::uint64_t value);
  // Uniform integer in low..high inclusive (the bounds may come in any order).
  int range(int low, int high);
  // Uniform float in low..high.
  double uniform(double low, double high);
  std::uint64_t next();

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// The game's generator (start-up seeds it from the clock or --seed).
GameRandom& gameRandom();
