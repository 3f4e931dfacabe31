#pragma once
// Trigonometry in degrees, as the whole simulation uses it: 0 points along +x
// and positive angles turn toward +y (screen down); atan2Deg returns -180..180.

#include <cmath>
#include <numbers>

inline constexpr double degreesToRadians = std::numbers::pi / 180.0;
inline constexpr double radiansToDegrees = 180.0 / std::numbers::pi;

inline double cosDeg(double degrees) {
  return std::cos(degrees * degreesToRadians);
}
inline double sinDeg(double degrees) {
  return std::sin(degrees * degreesToRadians);
}
// ATan2(y, x) in degrees; 0 for (0, 0).
inline double atan2Deg(double y, double x) {
  return std::atan2(y, x) * radiansToDegrees;
}
