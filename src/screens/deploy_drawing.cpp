// Drawing the deploy carousel: the particles, the cost line, the picture
// (sliding during a change of row), the name plate, the configuration
// selector, the stats panels, the buttons, the bank and the fade.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/text_format.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "screens/deploy_screen.h"
#include "screens/hangar_parts.h"
#include "screens/menu_particles.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "ships/component_panels.h"
#include "ui/ui_drawing.h"

namespace {

void centredText(const std::string& text, float x, float y) {
  drawShadowText(text, x - textWidth(text) / 2.0f, y);
}

// The description wrapped to a width, as panel rows up to and including the
// first empty line; the first row is a title when firstAsTitle is set.
void addWrappedRows(std::vector<std::string>& rows, const std::string& desc, int width,
                    bool firstAsTitle) {
  WrappedText lines = wrapText(desc, width);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    rows.push_back((firstAsTitle && i == 0 ? "titl" : "txtl") + lines[i]);
    if (lines[i].empty()) break;
  }
}

// The inner margin of an information panel (as the panel draws its rows).
constexpr int panelPadding = 10;

// A stat as a bar of 1 to 10 blips (the value rounded up), ending at `right`.
void drawStatBar(double value, int right, int y) {
  std::vector<Ref<Image>> frames =
      loadImageCached(dataDirectories.hudGfxDir + "statblip.png", 0, 0, 1, 0);
  if (frames.empty() || !frames.front()) return;
  const Image& blip = *frames.front();
  double rounded = std::ceil(value);
  int blips = std::isfinite(rounded) ? static_cast<int>(std::clamp(rounded, 1.0, 10.0)) : 1;
  setDrawColor(255, 255, 255);
  for (int i = 0; i < blips; ++i)
    drawImage(blip, static_cast<float>(right - (blips - i) * (blip.width() + 2) + 2),
              static_cast<float>(y));
}

// Text ending at `right`, in the panels' label colour, shrunk to fit `room` pixels.
void drawFittedText(const std::string& text, int right, int y, int room) {
  int width = textWidth(text);
  float scale = width > room && width > 0 ? static_cast<float>(room) / width : 1.0f;
  setDrawColor(160, 105, 50);
  setDrawScale(scale, scale);
  drawShadowText(text, right - width * scale, y + textHeight(text) * (1 - scale) / 2);
  setDrawScale(1, 1);
  setDrawColor(255, 255, 255);
}

}  // namespace

void HUD_deploy::draw() {
  int W = screenWidth(), H = screenHeight();
  Ref<ImageFont> previousFont = textFont();
  setTextFont(gameFonts.font24);
  // 1. The particles race during a slide.
  updateMenuParticles(selEntry_tween * 16 + 8);
  drawMenuParticles(0, 250);
  setDrawScale(1, 1);
  setDrawAlpha(1);
  setDrawColor(255, 255, 255);
  // 2.
  int top = static_cast<int>(std::max(20.0f, H / 2.0f - 310));
  int y = top + namehet;
  // 3. The cost line.
  if (selEntry && (selEntry->cost > 0 || mode == 1)) {
    int alert = (bank < selEntry->cost && !selEntry->unlocked) ? frameTiming.blinkOn : 0;
    selEntry->draw_cost(W / 2, y, mode, alert);
  }
  // The stats panels fit above the action button: on a short screen the
  // picture, the selector and the panels move up together by what is missing.
  int panelHet = statsPanelHeight();
  int launchTop = static_cast<int>(H - launchB->het - 20);
  int lift = std::max(0, y + shiphet + confighet + panelHet - (launchTop - 8));
  // 4. and 5. The picture.
  y += (2 * shiphet) / 3 - lift;
  int pictureY = prevConfigB->active ? y - 30 : y;
  drawPicture(pictureY);
  // 6.
  y += shiphet / 3;
  setDrawScale(1, 1);
  // 7. The name plate.
  if (selEntry) {
    setTextFont(gameFonts.font44);
    int w = std::max(namewid, textWidth(selEntry->name) + 40);
    drawPanel(static_cast<float>(W / 2 - w / 2), static_cast<float>(top), static_cast<float>(w),
              static_cast<float>(namehet));
    setDrawColor(255, 255, 255);
    centredText(selEntry->name, W / 2.0f,
                static_cast<float>(top + namehet / 2 - textHeight("DORIDA") / 2 - 4));
    setTextFont(gameFonts.font24);
  }
  // 8. The configuration selector.
  if (mode == 0 && prevConfigB->active && selEntry) {
    prevConfigB->y = y + 20;
    nextConfigB->y = y + 20;
    prevConfigB->draw();
    nextConfigB->draw();
    setDrawColor(168, 168, 168);
    centredText(configCaption, W / 2.0f, static_cast<float>(y + 4));
    setDrawColor(150, 105, 50);
    std::string config =
        equalsIgnoringCase(selEntry->config, "null") ? "DEFAULT" : upperText(selEntry->config);
    centredText(config, W / 2.0f, static_cast<float>(y + 24));
    setDrawColor(255, 255, 255);
  }
  // 9. The stats.
  y += confighet;
  drawStats(y, panelHet);
  // 10. The buttons.
  backB->draw();
  prevShipB->draw();
  nextShipB->draw();
  launchB->setRGB(frameTiming.blinkOn ? 178 : 128, 60, 60);
  launchB->y = static_cast<int>(H - launchB->het - 20);
  bool shown = selEntry && (mode == 0 || (mode == 1 && !selEntry->unlocked) ||
                            (mode == 2 && selEntry->unlocked));
  if (shown)
    launchB->draw();
  else
    launchB->active = 0;
  // 11. The bank.
  if (mode != 2) drawBank();
  // 12. The cursor, then the fade.
  theCursor().draw();
  setDrawColor(0, 0, 0);
  setDrawAlpha(fadeCurrent);
  drawRect(0, 0, static_cast<float>(W), static_cast<float>(H));
  setDrawAlpha(1);
  setDrawColor(255, 255, 255);
  setTextFont(previousFont);
}

void HUD_deploy::drawPicture(int pictureY) {
  if (!selEntry) return;
  int W = screenWidth();
  if (selEntry_tween == 0 || !oldEntry) {
    selEntry_tween = 0;
    selEntry->draw(W / 2, pictureY, shiphet);
    return;
  }
  // A slide: the new item grows in from the side of the arrow, the old one
  // shrinks away, both dipping on a parabola.
  float a = std::abs(selEntry_tween), b = std::abs(a - 1);
  float s = selEntry_tween > 0 ? 1.0f : -1.0f;
  float D = std::trunc(W / 2.0f + 300);
  setDrawScale(b, b);
  selEntry->draw(static_cast<int>(W / 2.0f + D * a * s),
                 static_cast<int>(pictureY + (14 * a) * (14 * a)), shiphet);
  setDrawScale(a, a);
  oldEntry->draw(static_cast<int>(W / 2.0f - D * b * s),
                 static_cast<int>(pictureY + (14 * b) * (14 * b)), shiphet);
  setDrawScale(1, 1);
  if (std::abs(selEntry_tween) <= 0.035f)
    selEntry_tween = 0;
  else
    selEntry_tween -= 0.035f * s;
}

int HUD_deploy::statsPanelHeight() const {
  // Armour, Shields, Speed, the divider, Thrust and Afterburn, as the panel
  // lays its rows out (a divider is four pixels shorter than a row).
  int rowHeight = textHeight("DORIDA") + 4;
  return std::max(stathet, 5 * rowHeight + (rowHeight - 4) + 2 * panelPadding);
}

void HUD_deploy::drawStats(int y, int height) {
  if (!selEntry) return;
  int W = screenWidth();
  int x0 = static_cast<int>(W / 2.0f - statwid);
  const Entry& e = *selEntry;
  switch (e.entryClass) {
    case 0: {
      // Each stat's bar stands at the right of its name, on the same row.
      std::vector<std::string> left{
          "txtlArmour:", "txtlShields:", "txtlSpeed:", "divr", "titlThrust:", "titlAfterburn:",
      };
      const double bars[] = {0.3 * e.armourMax - 1, e.barrierMax - 3, (e.speedMax - 280) * 0.06};
      std::vector<std::string> weapons;
      weapons.push_back("titlGuns:_" + controlName("fire"));
      for (const std::string& gun : e.gunList_1) weapons.push_back("txtl" + gun);
      if (e.gunList_1.empty()) weapons.push_back("txtln/a");
      weapons.push_back("titlAbilities:_" + controlName("ability"));
      for (const std::string& gun : e.gunList_2) weapons.push_back("txtl" + gun);
      for (const std::string& ability : e.abilityList) weapons.push_back("txtl" + ability);
      if (e.gunList_2.empty() && e.abilityList.empty()) weapons.push_back("txtln/a");
      weapons = mergeInfoPanelLines(weapons);
      // The description wrapped to the panel, in the rows the weapons leave.
      std::vector<std::string> right;
      int rowsFree = (height - 2 * panelPadding) / std::max(1, textHeight("DORIDA") + 4) -
                     static_cast<int>(weapons.size());
      WrappedText lines = wrapText(e.desc, statwid - 8);
      int described = countWrappedLines(lines);
      for (int i = 0; i < described && i < rowsFree; ++i) {
        bool cut = i == rowsFree - 1 && described > rowsFree;
        right.push_back("txtl" + lines[static_cast<std::size_t>(i)] + (cut ? "..." : ""));
      }
      right.insert(right.end(), weapons.begin(), weapons.end());
      drawInfoPanel(left, x0, y, statwid, height);
      int rowHeight = textHeight("DORIDA") + 4, barsEnd = x0 + statwid - panelPadding - 1;
      for (int row = 0; row < 3; ++row)
        drawStatBar(bars[row], barsEnd, y + panelPadding + row * rowHeight + 2);
      // The keys of the two controls, after their names (made smaller when
      // a long key name would run into its label).
      int controlY = y + panelPadding + 4 * rowHeight - 4;
      const std::pair<const char*, const char*> controls[] = {{"Thrust:", "thrust"},
                                                              {"Afterburn:", "afterburn"}};
      for (const auto& [labelText, action] : controls) {
        int room = statwid - 2 * panelPadding - textWidth(labelText) - 10;
        drawFittedText(controlName(action), barsEnd, controlY, room);
        controlY += rowHeight;
      }
      drawInfoPanel(right, x0 + statwid, y, statwid, height);
      break;
    }
    case 1: {
      // One panel as wide as the two of a ship: room for the description.
      std::vector<std::string> rows{"titl" + e.name + "_" + e.comptype, "divr"};
      addWrappedRows(rows, e.desc, 2 * statwid - 8, false);
      drawInfoPanel(rows, x0, y, 2 * statwid, height);
      break;
    }
    case 4:
    case 5: {
      std::vector<std::string> rows;
      if (e.entryClass == 4 && !e.unlocked)
        rows.push_back("titl[   STAGE LOCKED   ]  ");
      else
        addWrappedRows(rows, e.desc, 2 * statwid - 8, true);
      drawInfoPanel(rows, x0, y, 2 * statwid, height + 6);
      break;
    }
    default:
      break;
  }
}

void HUD_deploy::drawBank() {
  setDrawColor(255, 255, 255);
  if (pointcounter_gfx) drawImage(*pointcounter_gfx, 0, 120);
  setDrawColor(212, 212, 212);
  drawShadowText("BANK:", 60, 112);
  setDrawColor(255, 255, 255);
  drawShadowText(std::to_string(bank), 63, 132);
  if (selEntry && selEntry->cost != 0) {
    if (bank < selEntry->cost)
      setDrawColor(198, 64, 64);
    else
      setDrawColor(198, 198, 198);
    drawShadowText("-" + std::to_string(selEntry->cost), 64, bankCostY);
  }
  setDrawColor(255, 255, 255);
}
