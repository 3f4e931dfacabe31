/*
 * Carries a net sprite's anchored values (place with velocity and push, facing with spin, scale
 * and opacity each with rate and ceiling) between a mirror's DriftLook and the sprite's slots, and
 * steps them frame by frame. The anchorSlots table and anchorValues list each anchor's slots and
 * DriftLook fields in the same order, so reading, writing and comparing walk both with one index.
 * roundDriftAnchor brings values to the steps that travel. readDriftAnchor checks every value
 * against anchorLimits and copies them in only when all pass.
 */
#include "sim/net_sprite_drift.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/degrees.h"
#include "net/tg_net_object.h"
#include "sim/hosted_entity.h"

namespace {

namespace slot = net_sprite_slot;

// The slots of each anchor; unused places are -1.
constexpr std::array<std::array<int, 4>, driftAnchorCount> anchorSlots = {{
    {slot::x, slot::y, slot::speed, slot::movrot},
    {slot::rot, slot::spin, -1, -1},
    {slot::scale, slot::scaleRate, slot::scaleCeiling, -1},
    {slot::alpha, slot::alphaRate, slot::alphaCeiling, -1},
}};
// The motion anchor's fifth value, an int.
constexpr std::size_t accelerationIndex = 4;
// Packing multiplies by this, so 1.25 px/s^2 becomes 5 steps and -0.5 becomes -2.
constexpr float accelerationSteps = 4.0f;  // quarters of a px/s^2
// The largest int16, the most steps one half of the acceleration int holds; roundDriftAnchor drops
// a push beyond it.
constexpr float mostAccelerationSteps = 32767.0f;

// The largest magnitude each value may have; anything larger is refused.
constexpr std::array<std::array<float, 4>, driftAnchorCount> anchorLimits = {{
    {1.0e7f, 1.0e7f, 1.0e6f, 1.0e7f},
    {1.0e9f, 1.0e6f, 0, 0},
    {1.0e7f, 1.0e6f, 2.0e6f, 0},
    {1.0e7f, 1.0e6f, 2.0e6f, 0},
}};

// Pointers into look in the same order as anchorSlots, so index i of one names the slot of the
// other; null where the anchor has no value. Any anchor other than motion, turn or scale falls to
// alpha.
std::array<float*, 4> anchorValues(DriftLook& look, DriftAnchor anchor) {
  switch (anchor) {
    case DriftAnchor::motion:
      return {&look.x, &look.y, &look.speed, &look.movrot};
    case DriftAnchor::turn:
      return {&look.rot, &look.spin, nullptr, nullptr};
    case DriftAnchor::scale:
      return {&look.scale, &look.scaleRate, &look.scaleCeiling, nullptr};
    default:
      return {&look.alpha, &look.alphaRate, &look.alphaCeiling, nullptr};
  }
}

}  // namespace

// The line is limited by its ceiling and floored at 0: scale 1.2 under ceiling 1 shows 1, and
// scale -0.1 shows 0.
float DriftLook::shownScale() const {
  return std::max(0.0f, std::min(scaleCeiling, scale));
}

float DriftLook::shownAlpha() const {
  return std::max(0.0f, std::min(alphaCeiling, alpha));
}

void advanceDrift(DriftLook& look, DriftAnchor anchor, double ms) {
  const double seconds = ms / 1000.0;
  switch (anchor) {
    case DriftAnchor::motion:
      // With a push, speed and heading are rebuilt from the summed velocity: speed 100 at 0
      // degrees, accelY 40 and 500 ms give vx 100 and vy 20, so speed about 101.98 and movrot
      // about 11.31, and the place then moves by about (50, 10).
      if (look.accelX != 0 || look.accelY != 0) {
        // The velocity takes the push first, then carries the place, as the
        // entity's own physics does.
        const double vx = cosDeg(look.movrot) * look.speed + look.accelX * seconds;
        const double vy = sinDeg(look.movrot) * look.speed + look.accelY * seconds;
        look.speed = static_cast<float>(std::sqrt(vx * vx + vy * vy));
        // A zero velocity has no direction, so the old heading is kept.
        if (vx != 0 || vy != 0) look.movrot = static_cast<float>(atan2Deg(vy, vx));
      }
      look.x = static_cast<float>(look.x + cosDeg(look.movrot) * look.speed * seconds);
      look.y = static_cast<float>(look.y + sinDeg(look.movrot) * look.speed * seconds);
      break;
    case DriftAnchor::turn:
      look.rot = static_cast<float>(look.rot + look.spin * seconds);
      break;
    case DriftAnchor::scale:
      look.scale = static_cast<float>(look.scale + look.scaleRate * seconds);
      break;
    case DriftAnchor::alpha:
      look.alpha = static_cast<float>(look.alpha + look.alphaRate * seconds);
      break;
  }
}

// Raw bit patterns, compared through DriftAnchorBits' ==, so -0 and 0 differ and a NaN matches
// itself; unused places, and the fifth entry outside motion, stay 0.
DriftAnchorBits readDriftAnchorBits(const TGNetObject& object, DriftAnchor anchor) {
  DriftAnchorBits read;
  const auto& slots = anchorSlots[static_cast<std::size_t>(anchor)];
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i] >= 0) read.bits[i] = std::bit_cast<std::uint32_t>(object.GetFloat(slots[i]));
  if (anchor == DriftAnchor::motion)
    read.bits[accelerationIndex] = static_cast<std::uint32_t>(object.GetInt(slot::acceleration));
  return read;
}

bool readDriftAnchor(const TGNetObject& object, DriftAnchor anchor, DriftLook& look) {
  const auto index = static_cast<std::size_t>(anchor);
  const auto& slots = anchorSlots[index];
  std::array<float, 4> read{};
  // Every value is checked before any is stored, so a refused anchor leaves look as it was; unused
  // places (-1) never reach the limit table's zeros.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] < 0) continue;
    // A ceiling never written limits nothing.
    const bool ceiling = i == 2 && anchor != DriftAnchor::motion;
    read[i] = ceiling && object.SlotType(slots[i]) == TGNetSlotType::none
                  ? noDriftCeiling
                  : object.GetFloat(slots[i]);
    if (!std::isfinite(read[i]) || std::fabs(read[i]) > anchorLimits[index][i]) return false;
  }
  auto values = anchorValues(look, anchor);
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (values[i]) *values[i] = read[i];
  // The acceleration int needs no range check, because each signed 16-bit half unpacks to
  // -8192..8191.75.
  if (anchor == DriftAnchor::motion)
    unpackDriftAcceleration(object.GetInt(slot::acceleration), look.accelX, look.accelY);
  return true;
}

std::int32_t packDriftAcceleration(float accelX, float accelY) {
  // Only the low 16 bits of each count are kept, so (1.25, -0.5) packs as -2 in the high half and
  // 5 in the low.
  const auto x = static_cast<std::uint32_t>(static_cast<std::int32_t>(accelX * accelerationSteps));
  const auto y = static_cast<std::uint32_t>(static_cast<std::int32_t>(accelY * accelerationSteps));
  return static_cast<std::int32_t>((y << 16) | (x & 0xFFFFu));
}

void unpackDriftAcceleration(std::int32_t packed, float& accelX, float& accelY) {
  const auto bits = static_cast<std::uint32_t>(packed);
  // Each half is read back as signed, so a half of all ones gives -0.25.
  accelX = static_cast<float>(static_cast<std::int16_t>(bits & 0xFFFFu)) / accelerationSteps;
  accelY = static_cast<float>(static_cast<std::int16_t>(bits >> 16)) / accelerationSteps;
}

namespace {

// Nearest quarter: 1.3 gives 5.2 steps, rounded to 5, so 1.25; + 0.0 turns -0 into 0.
float quarters(float value) {
  return static_cast<float>(
      std::round(static_cast<double>(value) * accelerationSteps) / accelerationSteps + 0.0);
}

float sixteenths(float value) {
  // Beyond a million pixels a sixteenth is not worth the float's precision.
  if (!(std::fabs(value) < 1.0e6f)) return value;
  // (+ 0 turns -0 into 0, which travels in one byte)
  return static_cast<float>(std::round(static_cast<double>(value) * 16.0) / 16.0 + 0.0);
}

float headingSixteenths(float degrees) {
  // The IEEE remainder folds into -180..180, with ties going to the even quotient: 370 gives 10,
  // 190 gives -170 and 540 gives -180.
  double folded = std::remainder(static_cast<double>(degrees), 360.0);
  if (!std::isfinite(folded)) return degrees;
  float rounded = sixteenths(static_cast<float>(folded));
  // -180 and 180 are one heading, kept only as 180, also when rounding takes -179.99 to -180.
  return rounded == -180.0f ? 180.0f : rounded;
}

}  // namespace

void roundDriftAnchor(DriftLook& look, DriftAnchor anchor) {
  switch (anchor) {
    case DriftAnchor::motion:
      look.x = sixteenths(look.x);
      look.y = sixteenths(look.y);
      look.speed = sixteenths(look.speed);
      look.movrot = headingSixteenths(look.movrot);
      look.accelX = quarters(look.accelX);
      look.accelY = quarters(look.accelY);
      // The negated test zeroes a NaN push too; a push too large on either axis is dropped on
      // both.
      if (!(std::fabs(look.accelX) * accelerationSteps <= mostAccelerationSteps &&
            std::fabs(look.accelY) * accelerationSteps <= mostAccelerationSteps))
        look.accelX = look.accelY = 0;
      break;
    case DriftAnchor::turn:
      look.rot = headingSixteenths(look.rot);
      look.spin = sixteenths(look.spin);
      break;
    // Scale and alpha keep their exact values.
    default:
      break;
  }
}

void writeDriftAnchor(TGNetObject& object, DriftAnchor anchor, const DriftLook& look) {
  const auto& slots = anchorSlots[static_cast<std::size_t>(anchor)];
  auto values = anchorValues(const_cast<DriftLook&>(look), anchor);
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i] >= 0) object.SetFloat(slots[i], *values[i]);
  // Without a push the slot stays unwritten where it never held one.
  if (anchor == DriftAnchor::motion && (look.accelX != 0 || look.accelY != 0 ||
                                        object.SlotType(slot::acceleration) != TGNetSlotType::none))
    object.SetInt(slot::acceleration, packDriftAcceleration(look.accelX, look.accelY));
}
