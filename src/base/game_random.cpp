/*
 * A splitmix64 generator over one 64-bit state. seed sets that state directly, and each range or
 * uniform call consumes one next().
 */
#include "base/game_random.h"

#include <utility>

void GameRandom::seed(std::uint64_t value) {
  state_ = value;
}

std::uint64_t GameRandom::next() {
  // splitmix64: fast, small state, good enough for games.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int GameRandom::range(int low, int high) {
  if (low > high) std::swap(low, high);
  // The span is computed in 64 bits, so the full int range (span 2^32) cannot overflow. range(3,
  // 1) swaps to 1..3, span 3.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
  return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double GameRandom::uniform(double low, double high) {
  // The top 53 bits scaled into [0, 1), so the result can equal low but not high.
  double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
  return low + (high - low) * unit;
}

GameRandom& gameRandom() {
  static GameRandom generator;
  return generator;
}
