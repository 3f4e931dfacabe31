#pragma once
// The per-frame rule by which a sprite's look changes over its life: speed,
// scale, depth and opacity drift, the end-of-life fade and the life timer.
// One rule for scripted sprites (`Sprite.update`) and for particles, written
// once over any type with the sprite's field names.

#include <algorithm>

#include "base/numbers.h"

// The fade starts this many milliseconds before the end of a sprite's life.
constexpr float spriteFadeMs = 350.0f;

// Applies the drift of one frame (after the sprite has moved) and ticks the
// life timer. Returns false when the sprite's life ran out this frame.
template <class Look>
bool advanceSpriteLook(Look& s, float frameMs, float frameScale) {
  s.speed += s.accel * frameScale;
  if (s.speed < 0) s.speed = 0;
  s.scale += s.scaleSpeed * frameScale;
  if (!(s.scale > 0)) s.scale = 0.01f;
  s.dist += s.distSpeed * frameScale;
  if (!(s.dist >= 0.001f)) s.dist = 0.001f;
  if (s.distShade) s.shade = toIntSaturating(40.0f * s.dist);
  s.alpha = std::clamp(s.alpha + s.alphaSpeed * frameScale, 0.0f, 1.0f);
  if (!(s.alpha >= 0)) s.alpha = 0;  // NaN drift
  float fade = 1.0f;
  if (s.lifetimer <= spriteFadeMs && s.lifetimer != 0 && s.flicker != 2) {
    if (s.flicker == 0)
      fade = s.lifetimer / spriteFadeMs;
    else if (s.flicker == 1)
      fade = spriteFadeMs / s.lifetimer;
  }
  s.fadeAlpha = std::clamp(fade, 0.0f, 1.0f);
  if (s.lifetimer != 0) {
    s.lifetimer -= frameMs;
    if (s.lifetimer <= 0) return false;
  }
  return true;
}
