#pragma once
// Shadowed text in one of the game's fonts for the battle screens: placed
// by its top-left corner or centred on a column, the current text font put
// back afterwards.

#include <string_view>

#include "platform/graphics.h"
#include "platform/image_font.h"
#include "ui/ui_drawing.h"

// The text with its top-left at (x, y) in `font` (nothing without a font).
inline void drawHudText(const Ref<ImageFont>& font, std::string_view text, float x, float y) {
  if (!font) return;
  Ref<ImageFont> previous = textFont();
  setTextFont(font);
  drawShadowText(text, x, y);
  setTextFont(previous);
}

// The text centred on column cx with its top at y.
inline void drawHudTextCentred(const Ref<ImageFont>& font, std::string_view text, float cx,
                               float y) {
  if (!font) return;
  drawHudText(font, text, cx - font->textWidth(text) * drawState().scaleX / 2, y);
}
