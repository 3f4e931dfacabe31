#pragma once
// The fast distance estimate used for ranges, pulls, radar and collision radii
// instead of a square root; it overestimates by up to about 7 % on diagonals.

#include <algorithm>
#include <cmath>

// 0.9833984375 x max(|dx|, |dy|) + 0.4306640625 x min(|dx|, |dy|).
inline double approxDistance(double dx, double dy) {
  double ax = std::fabs(dx);
  double ay = std::fabs(dy);
  return 0.9833984375 * std::max(ax, ay) + 0.4306640625 * std::min(ax, ay);
}
