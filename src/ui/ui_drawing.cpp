/*
 * Provides the shared text and frame drawing used by the screens. A single text font lives in a
 * function-level static; it starts null, and every text function here uses it and does nothing or
 * returns 0 without it. Drawing goes through the platform's current colour, alpha and scale, which
 * the panel, shadow and prompt helpers set and partly restore.
 */
#include "ui/ui_drawing.h"

#include <cmath>

#include "platform/graphics.h"
#include "platform/image_font.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"

namespace {
Ref<ImageFont>& currentTextFont() {
  // A function-local static, so the font exists before first use whatever order files start up in.
  static Ref<ImageFont> font;
  return font;
}
}  // namespace

void setTextFont(const Ref<ImageFont>& font) {
  currentTextFont() = font;
}
const Ref<ImageFont>& textFont() {
  return currentTextFont();
}

int textWidth(std::string_view text) {
  return currentTextFont() ? currentTextFont()->textWidth(text) : 0;
}

// The text itself is ignored: every line has the font's height.
int textHeight(std::string_view text) {
  return currentTextFont() ? currentTextFont()->height() : 0;
}

void drawShadowText(std::string_view text, float x, float y) {
  const Ref<ImageFont>& font = currentTextFont();
  if (!font) return;
  Rgba colour = drawState().color;
  setDrawColor(13, 11, 27);
  drawText(*font, text, x + 1, y + 1);
  // Only the red, green and blue are put back; alpha and scale are never changed here.
  setDrawColor(colour.r, colour.g, colour.b);
  drawText(*font, text, x, y);
}

void drawPanel(float x, float y, float w, float h, Rgb fill, int inset, int dim) {
  int outer = dim ? 16 : 32;
  int middle = dim ? 64 : 128;
  setDrawColor(outer, outer, outer);
  // For w 100 the layers are 100, 96 at +2, 92 at +4 and a fill of 88 at +6. With inset 1 there is
  // a dark 88 at +6 and the fill becomes 84 at +8.
  drawRect(x, y, w, h);
  setDrawColor(middle, middle, middle);
  drawRect(x + 2, y + 2, w - 4, h - 4);
  setDrawColor(outer, outer, outer);
  drawRect(x + 4, y + 4, w - 8, h - 8);
  if (fill == Rgb{0, 0, 0}) fill = {13, 10, 20};
  int fillInset = 6;
  if (inset == 1) {
    setDrawColor(13, 10, 20);
    drawRect(x + 6, y + 6, w - 12, h - 12);
    fillInset = 8;
  }
  setDrawColor(fill[0], fill[1], fill[2]);
  drawRect(x + fillInset, y + fillInset, w - 2 * fillInset, h - 2 * fillInset);
  setDrawColor(255, 255, 255);
}

void drawCircle(float cx, float cy, float radius, int segments, float startAngle) {
  if (segments <= 0) return;
  float step = 360.0f / segments;
  constexpr float toRadians = static_cast<float>(M_PI / 180.0);
  float lastX = cx + std::cos(startAngle * toRadians) * radius;
  float lastY = cy + std::sin(startAngle * toRadians) * radius;
  // Segment i ends at startAngle + step·i, so the last one ends at startAngle + 360 and closes the
  // polygon. With 4 segments from 0 the corners are at 0, 90, 180, 270 and 360 degrees.
  for (int i = 1; i <= segments; ++i) {
    float angle = (startAngle + step * i) * toRadians;
    float nextX = cx + std::cos(angle) * radius;
    float nextY = cy + std::sin(angle) * radius;
    drawLine(lastX, lastY, nextX, nextY);
    lastX = nextX;
    lastY = nextY;
  }
}

void drawBlinkingPrompt(std::string_view text) {
  DrawState saved = drawState();
  setDrawScale(2, 2);
  int grey = frameTiming.blinkOn ? 198 : 64;
  setDrawColor(grey, grey, grey);
  // textWidth is unscaled, so it is doubled to centre text drawn at scale 2.
  float width = textWidth(text) * 2.0f;
  drawShadowText(text, displaySettings.resolutionWidth / 2 - width / 2,
                 displaySettings.resolutionHeight / 4);
  restoreDrawState(saved);
}

WrappedText wrapText(std::string_view text, int width) {
  // With "X" 12 px wide, width 300 gives 25 columns. With no font, 0 columns returns no lines.
  int letter = textWidth("X");
  return wrapTextToColumns(text, letter > 0 ? width / letter : 0);
}
