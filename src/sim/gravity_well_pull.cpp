/*
 * Works in double and raises the absolute base to 1.75, restoring the sign after, since pow of a
 * negative base gives NaN.
 */
#include "sim/gravity_well_pull.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

float gravityWellStrength(float range, float force, float distance) {
  double base =
      static_cast<double>(range) / std::max<double>(gravityWellCoreRadius, distance) * force;
  if (!std::isfinite(base)) return finiteOrZero(base);  // NaN reads as 0, infinities saturate
  double magnitude = std::pow(std::fabs(base), 1.75);
  return finiteOrZero(base < 0 ? -magnitude : magnitude);
}
