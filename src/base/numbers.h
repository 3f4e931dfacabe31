#pragma once
// The one float-to-int conversion of the game: truncates toward zero and
// saturates at the target's range; NaN reads as 0. Used by scripts, physics,
// file readers and the network alike, so no NaN or infinity ever becomes UB.

#include <cmath>
#include <cstdint>
#include <limits>

template <class Int = int>
constexpr Int toIntSaturating(double value) {
  if (std::isnan(value)) return 0;
  constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double high = static_cast<double>(std::numeric_limits<Int>::max());
  if (value <= low) return std::numeric_limits<Int>::min();
  if (value >= high) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

// A float that is safe to store as a position, speed or size: NaN becomes
// 0 and infinities the largest finite float of their sign.
inline float finiteOrZero(double value) {
  if (std::isnan(value)) return 0.0f;
  constexpr double limit = std::numeric_limits<float>::max();
  if (value > limit) return std::numeric_limits<float>::max();
  if (value < -limit) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}
