/*
 * Draws starmap text and tooltips by swapping in a font and a draw state for the call and putting
 * back the previous ones afterwards. The centred and fitted variants measure with
 * starmapTextWidth, then place the text and draw it through drawStarmapText. The tooltip wraps its
 * text with its font set, then puts a panel near the cursor, kept on screen.
 */
#include "campaign/starmap_ui.h"

#include <algorithm>

#include "platform/graphics.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/game_fonts.h"
#include "ui/ui_drawing.h"

void drawStarmapText(const Ref<ImageFont>& font, std::string_view text, float x, float y) {
  if (!font) return;
  // The caller's current font is saved and restored, so drawing here leaves it unchanged.
  Ref<ImageFont> previous = textFont();
  setTextFont(font);
  drawShadowText(text, x, y);
  setTextFont(previous);
}

void drawStarmapTextCentred(const Ref<ImageFont>& font, std::string_view text, float cx, float y) {
  // The measured width is in unscaled pixels, so it is multiplied by the current horizontal scale;
  // 100 px at scale 0.5 starts 25 px left of cx.
  float width = static_cast<float>(starmapTextWidth(font, text)) * drawState().scaleX;
  drawStarmapText(font, text, cx - width / 2, y);
}

void drawStarmapTextFitted(const Ref<ImageFont>& font, std::string_view text, float cx, float y,
                           float maxWidth) {
  float width = static_cast<float>(starmapTextWidth(font, text));
  // For example, 200 px text with maxWidth 150 gives scale 0.75. Zero-width or already-fitting
  // text keeps scale 1.
  float scale = width > maxWidth && width > 0 ? maxWidth / width : 1.0f;
  DrawState saved = drawState();
  setDrawScale(scale, scale);
  // Shrunk text keeps its line's middle where the full-size line would have had it.
  float lineHeight = font ? static_cast<float>(font->height()) : 0;
  // For a 24 px line at scale 0.75, y moves down by 3.
  drawStarmapTextCentred(font, text, cx, y + lineHeight * (1 - scale) / 2);
  restoreDrawState(saved);
}

int starmapTextWidth(const Ref<ImageFont>& font, std::string_view text) {
  return font ? font->textWidth(text) : 0;
}

void drawStarmapTooltip(const std::string& text, int width) {
  const Ref<ImageFont>& font = gameFonts.font24;
  if (!font || text.empty()) return;
  Ref<ImageFont> previous = textFont();
  setTextFont(font);
  // Wrapping measures with the current text font, so the tooltip font is set before wrapText.
  WrappedText lines = wrapText(text, width);
  setTextFont(previous);
  // At least one line is drawn and sized, even if the wrap reports none.
  int count = std::max(1, countWrappedLines(lines));
  int widest = 0;
  for (int i = 0; i < count; ++i)
    widest = std::max(widest, font->textWidth(lines[static_cast<std::size_t>(i)]));
  float w = static_cast<float>(widest + 24), h = static_cast<float>(count * font->height() + 20);
  const Cursor& cursor = theCursor();
  // The panel goes 16 px right of and below the cursor, and is pulled left or up to keep a 4 px
  // margin from the screen's far edges.
  float x = std::min(cursor.x + 16, displaySettings.resolutionWidth - w - 4);
  float y = std::min(cursor.y + 16, displaySettings.resolutionHeight - h - 4);
  // Applied after the far-edge clamp, so on a screen too small for the panel the top-left margin
  // wins.
  x = std::max(x, 4.0f);
  y = std::max(y, 4.0f);
  DrawState saved = drawState();
  setDrawAlpha(0.95f);
  drawPanel(x, y, w, h);
  setDrawAlpha(1);
  setDrawColor(230, 230, 230);
  for (int i = 0; i < count; ++i)
    drawStarmapText(font, lines[static_cast<std::size_t>(i)], x + 12,
                    y + 10 + static_cast<float>(i * font->height()));
  restoreDrawState(saved);
}
