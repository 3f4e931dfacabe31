// Drawing the map editor: the map on its grid with its icons and
// waypoints, the left panel (layers and palette) and the right panel
// (properties, Undo, Save Map, Exit).
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/image.h"
#include "screens/editor_map.h"
#include "screens/editor_map_model.h"
#include "screens/hangar_parts.h"
#include "screens/menu_drawing.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "ui/ui_drawing.h"

namespace {

// A steady colour per terrain name, so the same terrain always looks the same.
Rgb terrainColour(const std::string& name) {
  // Mixes each byte of the name into an unsigned hash, then takes three different byte ranges of
  // the hash for the channels. Each channel lands in 60..209, so no terrain is near black or
  // white.
  unsigned hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return {60 + static_cast<int>(hash % 150), 60 + static_cast<int>((hash >> 8) % 150),
          60 + static_cast<int>((hash >> 16) % 150)};
}

// Faction colours of the ship marks: neutral, players, allies, pirates, others.
Rgb factionColour(int faction) {
  // Negative factions and factions above 3 all fall to the default yellow.
  switch (faction) {
    case 0:
      return {200, 200, 200};
    case 1:
      return {80, 160, 255};
    case 2:
      return {80, 220, 120};
    case 3:
      return {240, 70, 70};
    default:
      return {230, 200, 60};
  }
}

}  // namespace

// Terrain is drawn as a filled square inset 2 px, with the first two letters of its name. A ship
// is drawn as a faction ring with its picture, or its first two letters when it has no picture.
void MapEditorScreen::drawIcon(const Icon& icon, int sx, int sy) {
  const int c = cellSize;
  if (!icon.isShip()) {
    Rgb colour = terrainColour(icon.name);
    setDrawColor(colour[0], colour[1], colour[2]);
    drawRect(static_cast<float>(sx + 2), static_cast<float>(sy + 2), c - 4, c - 4);
    setDrawColor(255, 255, 255);
    drawShadowText(icon.name.substr(0, 2), static_cast<float>(sx + 4), static_cast<float>(sy + 5));
    return;
  }
  Rgb mark = factionColour(icon.faction);
  setDrawColor(mark[0], mark[1], mark[2]);
  drawOvalOutline(static_cast<float>(sx + 1), static_cast<float>(sy + 1), c - 2, c - 2);
  setDrawColor(255, 255, 255);
  if (icon.gfx) {
    // Shrinks the picture to fit the cell less 6 px, and never enlarges it. A 64 px picture gives
    // 20/64 = 0.3125.
    float scale = std::min(1.0f, (c - 6.0f) / std::max(icon.gfx->width(), icon.gfx->height()));
    setDrawScale(scale, scale);
    drawImage(*icon.gfx, sx + c / 2.0f, sy + c / 2.0f);
    // The scale is reset so the count text and later icons draw unscaled.
    setDrawScale(1, 1);
  } else {
    drawShadowText(icon.name.substr(0, 2), static_cast<float>(sx + 5), static_cast<float>(sy + 5));
  }
  // The spawn count is shown only when more than one ship spawns.
  if (icon.num > 1) {
    setDrawColor(255, 255, 120);
    drawShadowText(std::to_string(icon.num), static_cast<float>(sx + c - 10),
                   static_cast<float>(sy + c - 14));
  }
}

// Clips all drawing to the middle view and clears it before drawing grid, icons, waypoints,
// selection and hover frame.
void MapEditorScreen::drawMap() {
  const EditedMap& edited = editedMap();
  int viewW = screenWidth() - 2 * panelWidth, viewH = screenHeight();
  setDrawViewport(panelWidth, 0, viewW, viewH);
  setDrawColor(8, 8, 14);
  drawRect(panelWidth, 0, static_cast<float>(viewW), static_cast<float>(viewH));
  Ref<Image> grid = interfacePicture("grid.png");
  // Only visible tiles are drawn. For example, scrollX 100 gives first column 3, and a 604 px view
  // adds 23 + 1 columns for a partly shown tile, capped at the map's last column.
  int firstColumn = std::max(0, static_cast<int>(std::floor(scrollX / cellSize)));
  int firstRow = std::max(0, static_cast<int>(std::floor(scrollY / cellSize)));
  int lastColumn = std::min(edited.columns() - 1, firstColumn + viewW / cellSize + 1);
  int lastRow = std::min(edited.rows() - 1, firstRow + viewH / cellSize + 1);
  setDrawColor(255, 255, 255);
  for (int column = firstColumn; column <= lastColumn; ++column)
    for (int row = firstRow; row <= lastRow; ++row) {
      if (grid) {
        // The grid picture's handle is added back so its top-left meets the tile corner.
        drawImage(*grid, tileScreenX(column) + grid->handleX, tileScreenY(row) + grid->handleY);
      } else {
        setDrawColor(40, 40, 60);
        drawRectOutline(static_cast<float>(tileScreenX(column)),
                        static_cast<float>(tileScreenY(row)), cellSize, cellSize);
      }
    }
  // The centre tile and the map's edge.
  setDrawColor(90, 90, 140);
  // The tile at (halfWidth, halfHeight) is framed as the map's centre, and a red outline marks the
  // whole map's edge.
  drawRectOutline(static_cast<float>(tileScreenX(edited.halfWidth)),
                  static_cast<float>(tileScreenY(edited.halfHeight)), cellSize, cellSize);
  setDrawColor(200, 60, 60);
  drawRectOutline(static_cast<float>(tileScreenX(0)), static_cast<float>(tileScreenY(0)),
                  static_cast<float>(edited.columns() * cellSize),
                  static_cast<float>(edited.rows() * cellSize));
  // Terrain under ships; the layer being edited in full, the others dimmed.
  for (const char* iconClass : {"0", "1"}) {
    bool dim = (layer == Terrain && *iconClass == '1') || (layer == Entity && *iconClass == '0');
    setDrawAlpha(dim ? 0.45f : 1.0f);
    for (const Ref<Icon>& icon : edited.icons)
      if (icon->iconClass == iconClass) drawIcon(*icon, tileScreenX(icon->x), tileScreenY(icon->y));
  }
  // Waypoints show on every layer, fully only on the Waypoint layer. Slot 0 gets its own colour.
  setDrawAlpha(layer == Waypoint ? 1.0f : 0.6f);
  for (int i = 0; i < 64; ++i) {
    const EditorWaypoint& point = edited.waypoints[static_cast<std::size_t>(i)];
    if (!point.used) continue;
    float x = static_cast<float>(tileScreenX(point.column)),
          y = static_cast<float>(tileScreenY(point.row));
    setDrawColor(i == 0 ? 255 : 120, 220, i == 0 ? 120 : 255);
    drawCircle(x + cellSize / 2.0f, y + cellSize / 2.0f, cellSize / 2.0f - 2, 8, 22.5f);
    drawShadowText(std::to_string(i), x + 6, y + 6);
  }
  setDrawAlpha(1);
  // The selection blinks; the tile under the pointer is framed.
  int selColumn = -1, selRow = -1;
  // An unused waypoint slot gives no selection frame.
  if (selected) {
    selColumn = selected->x;
    selRow = selected->y;
  } else if (selectedWaypoint >= 0 &&
             edited.waypoints[static_cast<std::size_t>(selectedWaypoint)].used) {
    selColumn = edited.waypoints[static_cast<std::size_t>(selectedWaypoint)].column;
    selRow = edited.waypoints[static_cast<std::size_t>(selectedWaypoint)].row;
  }
  if (selColumn >= 0) {
    // Two outlines, 0 and 1 px out, whose green channel flips with blinkOn to make the blink.
    setDrawColor(255, frameTiming.blinkOn ? 255 : 160, 0);
    for (int inset = 0; inset < 2; ++inset)
      drawRectOutline(static_cast<float>(tileScreenX(selColumn) - inset),
                      static_cast<float>(tileScreenY(selRow) - inset), cellSize + 2.0f * inset,
                      cellSize + 2.0f * inset);
  }
  if (hoverColumn_ >= 0) {
    setDrawColor(255, 255, 255);
    drawRectOutline(static_cast<float>(tileScreenX(hoverColumn_)),
                    static_cast<float>(tileScreenY(hoverRow_)), cellSize, cellSize);
  }
  resetDrawViewport();
}

// room is the panel width less 16 px, divided by hintScale: (210-16)/0.75 ≈ 258.7.
std::vector<std::string> MapEditorScreen::hintLines() {
  // Whole phrases share a line while they fit; a phrase wider than the
  // panel breaks between words.
  const char* const phrases[] = {"click: place", "right-click: delete", "drag: paint",
                                 "middle-drag: scroll", "arrows, WASD: scroll"};
  float room = (panelWidth - 16) / hintScale;
  std::vector<std::string> lines;
  auto fits = [room](const std::string& text) { return textWidth(text) <= room; };
  for (const char* phrase : phrases) {
    // Phrases on one line are separated by three spaces.
    if (!lines.empty() && fits(lines.back() + "   " + phrase)) {
      lines.back() += std::string("   ") + phrase;
      continue;
    }
    std::string line, word;
    std::istringstream words(phrase);
    while (words >> word) {
      if (!line.empty() && !fits(line + " " + word)) {
        lines.push_back(line);
        line.clear();
      }
      // Words inside a phrase are joined by one space, and a new line starts when the next word
      // would not fit.
      line += (line.empty() ? "" : " ") + word;
    }
    lines.push_back(line);
  }
  return lines;
}

void MapEditorScreen::drawSide() {
  int w = screenWidth(), h = screenHeight();
  setDrawColor(18, 18, 26);
  drawRect(0, 0, panelWidth, static_cast<float>(h));
  drawRect(static_cast<float>(w - panelWidth), 0, panelWidth, static_cast<float>(h));
  // The draw state is saved because the text here is drawn at hintScale; it is restored before the
  // buttons draw.
  DrawState saved = drawState();
  setDrawScale(hintScale, hintScale);
  setDrawColor(255, 255, 255);
  // A trailing " *" marks unsaved changes.
  drawShadowText(mission + " / " + map + (dirty ? " *" : ""), 6, 6);
  setDrawColor(200, 200, 200);
  const EditedMap& edited = editedMap();
  if (layer == Border) {
    drawShadowText("Map Width  : ", 8, 204);
    drawShadowText("Map Height : ", 8, 234);
    setDrawColor(150, 150, 150);
    drawShadowText("half sizes in tiles, 1 to 49", 8, 266);
    drawShadowText(
        std::to_string(edited.columns()) + " x " + std::to_string(edited.rows()) + " tiles", 8,
        286);
  } else {
    // Indexed by layer. Entry 0 is never drawn because the Border layer takes the other branch.
    const char* titles[] = {"", "terrain", "ships (chassis:config)", "backdrops (on/off)",
                            "waypoint slot"};
    drawShadowText(titles[layer], 8, 152);
  }
  setDrawColor(150, 150, 150);
  // The gesture hints, stacked above the Undo button.
  std::vector<std::string> hints = hintLines();
  // Stacked bottom-up: the last line's top sits at h - hintBottom and each earlier line is
  // hintPitch higher. Three lines give tops at h-156, h-140 and h-124.
  for (std::size_t i = 0; i < hints.size(); ++i)
    drawShadowText(hints[i], static_cast<float>(w - panelWidth + 8),
                   static_cast<float>(h - hintBottom - hintPitch * (hints.size() - 1 - i)));
  restoreDrawState(saved);
  setDrawColor(255, 255, 255);
  for (const Ref<Button>& button : layerB) button->draw();
  // On the Border layer, the size boxes take the palette's place.
  if (layer == Border) {
    widthB->draw();
    heightB->draw();
  } else {
    palette->draw();
  }
  drawProperties();
  setDrawColor(255, 255, 255);
  for (const Ref<Button>& button : {undoB, saveB, exitB}) button->draw();
}

// The map is drawn first so the side panels cover anything drawn past the view.
void MapEditorScreen::draw() {
  drawMap();
  drawSide();
}
