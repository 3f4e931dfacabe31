/*
 * Registers StarEffect's fields and its update and draw with the script system, so scripts can
 * build and steer effects, and implements both. The holder calls update once a frame to move, spin
 * and age the effect, and draw to paint it relative to an anchor point. lifetimer joins the two:
 * update counts it down and draw reads it for the fade.
 */
#include "campaign/star_effect.h"

#include <algorithm>
#include <cmath>

#include "base/degrees.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "script/script_class.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "ui/ui_drawing.h"

VANTREL_SCRIPT_CLASS(StarEffect, Object) {
  script.method("update", &StarEffect::update);
  script.method("draw", &StarEffect::draw);
  script.field("x", &StarEffect::x);
  script.field("y", &StarEffect::y);
  script.field("animated", &StarEffect::animated);
  script.field("frameOffset", &StarEffect::frameOffset);
  script.field("frame", &StarEffect::frame);
  script.field("text", &StarEffect::text);
  script.field("alpha", &StarEffect::alpha);
  script.field("scale", &StarEffect::scale);
  script.field("rot", &StarEffect::rot);
  script.field("spin", &StarEffect::spin);
  script.field("lblend", &StarEffect::lblend);
  script.field("xoffset", &StarEffect::xoffset);
  script.field("yoffset", &StarEffect::yoffset);
  script.field("speed", &StarEffect::speed);
  script.field("angle", &StarEffect::angle);
  script.field("lifetimer", &StarEffect::lifetimer);
  script.field("fade", &StarEffect::fade);
}

void StarEffect::update() {
  // The angle is in degrees, and speed is added once per update call, so the motion follows the
  // frame count rather than the milliseconds.
  xoffset += static_cast<float>(cosDeg(angle)) * speed;
  yoffset += static_cast<float>(sinDeg(angle)) * speed;
  rot += spin;
  lifetimer -= frameTiming.frameMs;
}

void StarEffect::draw(int dx, int dy) {
  float drawX = static_cast<float>(x + dx) + xoffset;
  float drawY = static_cast<float>(y + dy) + yoffset;
  float shown = alpha;
  // The fade scales alpha by lifetimer / 250 clamped to 0..1: with 125 ms left the effect shows at
  // half alpha. At 0 or below nothing is drawn.
  if (fade) shown *= std::clamp(lifetimer / 250.0f, 0.0f, 1.0f);
  if (shown <= 0) return;
  DrawState saved = drawState();
  setDrawAlpha(shown);
  setDrawBlend(lblend ? BlendMode::Light : BlendMode::Alpha);
  if (!text.empty()) {
    float w = static_cast<float>(textWidth(text)), h = static_cast<float>(textHeight(text));
    // Keeps the text on screen. When it is wider than the screen, the upper bound falls to 0 and
    // the text pins to the left edge.
    float left =
        std::clamp(drawX - w / 2, 0.0f, std::max(0.0f, displaySettings.resolutionWidth - w));
    float top =
        std::clamp(drawY - h / 2, 0.0f, std::max(0.0f, displaySettings.resolutionHeight - h));
    drawShadowText(text, left, top);
  } else if (!gfx.empty()) {
    // Blink and frameOffset are XORed. With frameOffset 0, frame 1 shows while blinkOn is set;
    // with frameOffset 1 it is the other way round, so paired effects alternate.
    if (animated) frame = (frameTiming.blinkOn != 0) != (frameOffset != 0) ? 1 : 0;
    // A negative frame reads as 0 and a frame past the end reads as the last picture. This branch
    // runs only when gfx is non-empty, so size() - 1 does not wrap.
    const Ref<Image>& picture = gfx[std::min<std::size_t>(frame < 0 ? 0 : frame, gfx.size() - 1)];
    if (picture) {
      setDrawScale(scale, scale);
      setDrawRotation(rot);
      drawImage(*picture, drawX, drawY);
    }
  }
  restoreDrawState(saved);
}
