#pragma once
// Small drawing helpers the starmap screen's panels share: shadowed text in
// one of the game's fonts (the current text font put back afterwards) and a
// tooltip panel by the cursor.

#include <string>
#include <string_view>

#include "base/object.h"
#include "platform/image_font.h"

// The text with its top-left at (x, y) in `font` (nothing without a font).
void drawStarmapText(const Ref<ImageFont>& font, std::string_view text, float x, float y);
// The text centred on column cx, at the current draw scale.
void drawStarmapTextCentred(const Ref<ImageFont>& font, std::string_view text, float cx, float y);
// The text centred on column cx, shrunk to be no wider than maxWidth.
void drawStarmapTextFitted(const Ref<ImageFont>& font, std::string_view text, float cx, float y,
                           float maxWidth);
// Width of a text in a font (0 without one).
int starmapTextWidth(const Ref<ImageFont>& font, std::string_view text);
// A panel with the text wrapped to `width` pixels beside the cursor, kept on
// screen.
void drawStarmapTooltip(const std::string& text, int width);
