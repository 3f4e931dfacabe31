#pragma once
// The drawing functions every screen uses besides its widgets: shadowed text
// (almost all text in the game), the standard framed panel, circles, the
// blinking prompt, and text wrapped to a pixel width. Text is drawn in the
// current text font.

#include <array>
#include <string_view>

#include "base/object.h"
#include "ui/text_wrap.h"

class ImageFont;

// The font text is drawn in when a caller names none (the game sets font24
// or another of its four sizes; null draws nothing).
void setTextFont(const Ref<ImageFont>& font);
const Ref<ImageFont>& textFont();
// Width and height of a text in the current font, unscaled (0 without a font).
int textWidth(std::string_view text);
int textHeight(std::string_view text);

// The text at (x + 1, y + 1) in (13, 11, 27), then at (x, y) in the current
// colour, which is kept.
void drawShadowText(std::string_view text, float x, float y);

// A colour of three channels 0..255.
using Rgb = std::array<int, 3>;

// The standard frame: rectangles of grey 32, 128 inset 2 and 32 inset 4 (16,
// 64, 16 when dim); with inset a (13, 10, 20) rectangle inset 6 and the fill
// inset 8, else the fill inset 6. A black fill means (13, 10, 20). The colour
// is white afterwards.
void drawPanel(float x, float y, float w, float h, Rgb fill = {0, 0, 0}, int inset = 0,
               int dim = 0);

// A closed polygon of `segments` straight lines around (cx, cy), the first
// corner at startAngle degrees.
void drawCircle(float cx, float cy, float radius, int segments, float startAngle);

// The text at scale 2, grey 198 while blinkOn is set (else 64), shadowed,
// centred horizontally at a quarter of the screen height.
void drawBlinkingPrompt(std::string_view text);

// Wraps to `width` pixels of the current font: width / width of "X" columns.
WrappedText wrapText(std::string_view text, int width);
