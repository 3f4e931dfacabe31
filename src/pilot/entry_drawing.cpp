// Drawing the items of the deploy and unlock menus: ship pictures in their
// colour scheme (dark silhouettes with a faint rim while locked), component
// shapes as tiles, colour swatches, save slots, stages and menu options, and
// the cost line above them.

#include <algorithm>
#include <optional>
#include <string>

#include "base/files.h"
#include "base/numbers.h"
#include "pilot/ship_entry.h"
#include "platform/graphics.h"
#include "shell/data_directories.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/paint_schemes.h"
#include "ui/ui_drawing.h"

namespace {

// The picture at `path`, repainted (scheme >= 0) and enlarged to about
// `height`: by f - 1, f the smallest factor from 2 to 7 reaching the height
// (8 when none does), but by at least 2; a locked item becomes a silhouette.
Ref<Image> menuPicture(const std::string& path, int scheme, int height, bool locked) {
  std::vector<Ref<Image>> frames = loadImageCached(path, 0, 0, 1, 1);
  if (frames.empty() || !frames.front()) return nullptr;
  Ref<Image> picture =
      scheme >= 0 ? recolourImage(*frames.front(), scheme) : flattenImage(*frames.front(), 0);
  int factor = framesToCover(*picture, height, 2, 8);
  // The picture keeps to its reserved height, so it never covers the cost
  // line or the name plate.
  factor = std::max(2, factor - 1);
  while (factor > 1 && picture->height() * factor > height) --factor;
  picture = scaleImage(*picture, factor);
  if (locked) picture = silhouetteImage(*picture, 0, 1);
  return picture;
}

void centredText(const std::string& text, float x, float y, float scale) {
  setDrawScale(scale, scale);
  drawShadowText(text, x - textWidth(text) * scale / 2, y);
  setDrawScale(1, 1);
}

}  // namespace

void Entry::draw(int x, int y, int height) {
  DrawState saved = drawState();
  setDrawColor(255, 255, 255);
  setDrawRotation(0);
  setDrawAlpha(1);
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  switch (entryClass) {
    case 0:
      if (!gfx && !gfxPath.empty())
        if (std::optional<std::string> path = dataPath(dataDirectories.shipGfxDir, gfxPath))
          gfx = menuPicture(*path, color, height, !unlocked);
      // Ship pictures face right; menus show them nose up.
      setDrawRotation(-90);
      draw_halo(x, y);
      if (gfx) drawImage(*gfx, fx, fy);
      setDrawRotation(0);
      break;
    case 1: {
      int columns = 0, rows = 0;
      for (int sx = 0; sx < 5; ++sx)
        for (int sy = 0; sy < 5; ++sy)
          if (shape[sx][sy] == 1) {
            columns = std::max(columns, sx + 1);
            rows = std::max(rows, sy + 1);
          }
      float left = fx - columns * 42 / 2.0f, top = fy - rows * 42 / 2.0f;
      for (int sx = 0; sx < 5; ++sx)
        for (int sy = 0; sy < 5; ++sy) {
          float tx = left + sx * 42, ty = top + sy * 42;
          if (shape[sx][sy] == 1) {
            if (unlocked) {
              setDrawColor(212, 212, 212);
              drawRect(tx + 2, ty + 2, 38, 38);
            } else {
              setDrawColor(32, 32, 32);
              drawRect(tx - 2, ty - 2, 46, 46);
              setDrawColor(16, 16, 16);
              drawRect(tx + 2, ty + 2, 38, 38);
            }
          } else if (shape[sx][sy] == 2) {
            float cx = tx + 21, cy = ty + 21;
            if (!unlocked) {
              setDrawColor(32, 32, 32);
              drawRect(cx - 8, cy - 20, 16, 40);
              drawRect(cx - 20, cy - 8, 40, 16);
              setDrawColor(16, 16, 16);
            } else {
              setDrawColor(128, 128, 64);
            }
            drawRect(cx - 4, cy - 16, 8, 32);
            drawRect(cx - 16, cy - 4, 32, 8);
          }
        }
      break;
    }
    case 2:
      setDrawColor(rgb[0], rgb[1], rgb[2]);
      drawRect(fx - 32, fy - 32, 64, 64);
      break;
    case 3:
      setDrawColor(192, 192, 192);
      centredText("SAVE SLOT", fx, fy, 3);
      break;
    default:
      if (gfxPath.empty()) {
        setDrawColor(192, 192, 192);
        std::string upper = name;
        for (char& ch : upper)
          if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        centredText(upper, fx, fy - textHeight(upper) * 1.5f, 3);
      } else {
        if (!gfx)
          if (std::optional<std::string> path = dataPath(dataDirectories.hudGfxDir, gfxPath))
            gfx = menuPicture(*path, -1, height, !unlocked);
        draw_halo(x, y);
        if (gfx) drawImage(*gfx, fx, fy);
      }
      break;
  }
  restoreDrawState(saved);
}

void Entry::draw_halo(int x, int y) {
  if (unlocked || !gfx) return;
  if (!halogfx) halogfx = silhouetteImage(*gfx, 1, 1);
  if (!halogfx) return;
  DrawState saved = drawState();
  setDrawColor(32, 32, 32);
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  for (auto [dx, dy] : {std::pair{-4, 0}, {4, 0}, {0, -4}, {0, 4}})
    drawImage(*halogfx, fx + dx, fy + dy);
  restoreDrawState(saved);
}

void Entry::draw_cost(int x, int y, int mode, int alert) {
  std::string text;
  if (mode == 1)
    text = unlocked ? "UNLOCKED!" : "UNLOCK COST : " + std::to_string(cost);
  else if (mode == 0)
    text = "LAUNCH COST : " + std::to_string(cost);
  if (text.empty()) return;
  DrawState saved = drawState();
  Ref<ImageFont> previous = textFont();
  setTextFont(gameFonts.font24);
  if (alert)
    setDrawColor(198, 64, 64);
  else
    setDrawColor(198, 198, 198);
  setDrawScale(1, 1);
  drawShadowText(text, x - textWidth(text) / 2.0f, static_cast<float>(y));
  setTextFont(previous);
  restoreDrawState(saved);
}
