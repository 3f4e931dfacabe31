/*
 * Registers OrbitingPixel with the script system (its position, target, range, size and draw) and
 * implements its frame step. Each draw call is one frame: the dot eases towards its target, takes
 * a new random target once it arrives and paints itself, so calling draw is what animates it.
 */
#include "campaign/orbiting_pixel.h"

#include <cmath>

#include "base/game_random.h"
#include "platform/graphics.h"
#include "script/script_class.h"

VANTREL_SCRIPT_CLASS(OrbitingPixel, Object) {
  script.field("x", &OrbitingPixel::x);
  script.field("y", &OrbitingPixel::y);
  script.field("targetx", &OrbitingPixel::targetx);
  script.field("targety", &OrbitingPixel::targety);
  script.field("range", &OrbitingPixel::range);
  script.field("size", &OrbitingPixel::size);
  script.method("draw", &OrbitingPixel::draw);
}

void OrbitingPixel::draw(int dx, int dy) {
  // A new target is drawn only when both axes are within 1 pixel; its coordinates are whole
  // numbers from gameRandom().range(-range, range).
  if (std::fabs(targetx - x) <= 1 && std::fabs(targety - y) <= 1) {
    targetx = static_cast<float>(gameRandom().range(-range, range));
    targety = static_cast<float>(gameRandom().range(-range, range));
  }
  // The dot closes 5 % of the gap per frame: 20 px away it moves 1 px. It never lands exactly, so
  // the 1-pixel test is what ends a leg.
  x += (targetx - x) * 0.05f;
  y += (targety - y) * 0.05f;
  DrawState saved = drawState();
  setDrawColor(255, 255, 255);
  setDrawAlpha(1);
  setDrawBlend(BlendMode::Alpha);
  float half = static_cast<float>(size) / 2;
  drawRect(static_cast<float>(dx) + x - half, static_cast<float>(dy) + y - half,
           static_cast<float>(size), static_cast<float>(size));
  restoreDrawState(saved);
}
