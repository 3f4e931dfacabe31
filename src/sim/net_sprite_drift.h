#pragma once
// How a net sprite's mirror moves between updates, and how the host knows
// when a mirror needs one. The host does not send every net sprite every
// frame: it sends anchors (the place with the velocity, the facing with its
// turn rate, the scale and the opacity each with a rate and a ceiling) and
// every mirror, the host's own player's included, carries them on frame by
// frame. The host runs the very same steps on its own copy of what the
// mirrors show and sends a new anchor only when the entity has strayed from
// that copy by more than a small tolerance (or a moving anchor is a second
// old). A shot is thus sent once when it is fired, and again only when a
// homing turn, a bounce or a gravity well bends its path; a ship under a
// steady push (strafing, thrusting) carries its acceleration, so that its
// mirrors follow the curve and not just the tangent.
//
// The four anchors and their net sprite slots:
//   motion  x (9), y (10), speed (23, px/s), movrot (24, degrees),
//           acceleration (31, an int: x in the low 16 bits and y in the high
//           16, each a signed count of quarter px/s^2; absent means none)
//   turn    rot (11), spin (26, degrees per second)
//   scale   scale line (12), its rate (27, per second), its ceiling (29)
//   alpha   alpha line (14), its rate (28, per second), its ceiling (30)
// A scale or opacity shows as the smaller of its line and its ceiling (never
// below 0), so a fade that starts later (a shot's last moments) is one anchor.

#include <array>
#include <cstdint>

class TGNetObject;

// What a mirror shows of the anchored values, and how they change.
struct DriftLook {
  float x = 0, y = 0, speed = 0, movrot = 0;
  float accelX = 0, accelY = 0;  // px/s^2, applied to the velocity before each move
  float rot = 0, spin = 0;
  float scale = 1, scaleRate = 0, scaleCeiling = 0;
  float alpha = 1, alphaRate = 0, alphaCeiling = 0;

  float shownScale() const;
  float shownAlpha() const;
};

// The four anchors.
enum class DriftAnchor { motion = 0, turn = 1, scale = 2, alpha = 3 };
inline constexpr int driftAnchorCount = 4;

// The acceleration slot's int for an acceleration already rounded to
// quarters, and back.
std::int32_t packDriftAcceleration(float accelX, float accelY);
void unpackDriftAcceleration(std::int32_t packed, float& accelX, float& accelY);

// A ceiling that never limits.
inline constexpr float noDriftCeiling = 1.0e6f;

// One frame of drift of one anchor's values (ms of game time).
void advanceDrift(DriftLook& look, DriftAnchor anchor, double ms);

// The slots of each anchor, and the raw values they hold in an object.
struct DriftAnchorBits {
  std::array<std::uint32_t, 5> bits{};
  bool operator==(const DriftAnchorBits&) const = default;
};
DriftAnchorBits readDriftAnchorBits(const TGNetObject& object, DriftAnchor anchor);

// Reads an anchor's values into `look`. False (and `look` untouched) when a
// value is out of the range a battle can hold: such an anchor is refused.
bool readDriftAnchor(const TGNetObject& object, DriftAnchor anchor, DriftLook& look);
// Rounds an anchor's values to what travels: place, speed, headings and the
// turn rate in sixteenths (pixels, pixels per second, degrees, degrees per
// second), headings folded into -180..180, acceleration in quarters of a
// px/s^2 (none beyond what 16 bits hold); a sixteenth of a pixel or a
// degree does not show, and such values cross the network in two or three
// bytes. Scale and opacity stay as they are.
void roundDriftAnchor(DriftLook& look, DriftAnchor anchor);
// Writes an anchor's values from `look` into the net sprite.
void writeDriftAnchor(TGNetObject& object, DriftAnchor anchor, const DriftLook& look);

// How a look will change by itself from now on, when the entity knows it
// (a shot's fade): lines, rates per second and ceilings as DriftLook has them.
struct LookTrend {
  float scale = 1, scaleRate = 0, scaleCeiling = noDriftCeiling;
  float alpha = 1, alphaRate = 0, alphaCeiling = noDriftCeiling;
};

// How far an entity may stray from its mirrors before the host sends a new
// anchor, at slack 1 (a player's own ship uses a quarter of it).
namespace drift_tolerance {
inline constexpr double pixels = 1.5;
inline constexpr double degrees = 2.0;
inline constexpr double scale = 0.03;
inline constexpr double alpha = 0.04;
inline constexpr int refreshFrames = 90;  // a moving or turning anchor is sent again after this
}  // namespace drift_tolerance
