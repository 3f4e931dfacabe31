// Drawing the hangar: the side panel (ship list or inventory), the ship's
// grid with its picture and components, the held component with a preview
// of where it would land, the colour palette and the lower panel.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/text_format.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "screens/hangar_parts.h"
#include "screens/hangar_screen.h"
#include "screens/hud_messages.h"
#include "screens/menu_particles.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/component_panels.h"
#include "ships/component_rules.h"
#include "ships/ship.h"
#include "ui/ui_drawing.h"

namespace {

// Text at a scale, in a colour, with its shadow.
void label(const std::string& text, float x, float y, float scale, int r, int g, int b) {
  // Scale and colour are reset to 1 and white afterwards, so the next draw starts from defaults.
  setDrawScale(scale, scale);
  setDrawColor(r, g, b);
  drawShadowText(text, x, y);
  setDrawScale(1, 1);
  setDrawColor(255, 255, 255);
}

// The text centred on x.
void centredLabel(const std::string& text, float x, float y, float scale, int r, int g, int b) {
  // textWidth is measured at scale 1 and multiplied by the scale before halving.
  label(text, x - textWidth(text) * scale / 2, y, scale, r, g, b);
}

// A shape bonus's name as players read it, and what it gives.
struct BonusText {
  const char* key;
  const char* shown;
  const char* gives;
};
// Keys are matched against the ship's shapeBonusList strings; a bonus without an entry here is not
// shown.
constexpr BonusText bonusTexts[] = {
    {"symmetrical", "Symmetrical", "'Last Chance' on death."},
    {"filled", "Filled", "-50% collision damage."},
    {"singlegun", "Single Gun", "Gun fires +25% faster."},
    {"nogun", "No Gun", "-75% overheat time."},
    {"noalt", "No Ability", "Guns do +50% damage."},
};

// A row of stat blips: 1 to 10 for the value.
void drawBlips(const Ref<Image>& blip, float value, float x, float y) {
  // The value is rounded and then held to 1..10, so 0.2 shows one blip and 13 shows ten. Blips sit
  // 12 pixels apart, and a plain rectangle stands in when the image is missing.
  int count = std::clamp(static_cast<int>(std::lround(value)), 1, 10);
  for (int i = 0; i < count; ++i) {
    if (blip)
      drawImage(*blip, x + i * 12.0f, y);
    else
      drawRect(x + i * 12.0f, y, 10, 12);
  }
}

}  // namespace

// Draw order sets the layering: particles, side panel, ship, palette, lower panel, buttons, paint
// hints, then the held component over all of them, and battle messages last. selChassis and
// selConfig are reset when out of range because drawSide indexes with them.
void HUD_hanger::draw() {
  int W = screenWidth();
  if (!inRange(selChassis)) selChassis = 0;
  if (!inRange(selConfig)) selConfig = 0;
  updateMenuParticles(8);
  drawMenuParticles(0, 250);
  setDrawScale(1, 1);
  setDrawAlpha(1);
  setDrawColor(255, 255, 255);
  setTextFont(gameFonts.font24);

  drawPanel(0, 0, static_cast<float>(sidewid), static_cast<float>(sidehet));
  drawSide();
  drawShip();
  // The colour palette appears only in fitting mode with a ship selected.
  if (mode == 1 && selShip) {
    centredLabel("COLOR", W - palettewid / 2.0f, 34, 0.6f, 168, 168, 168);
    centredLabel("PALETTE", W - palettewid / 2.0f, 50, 0.6f, 168, 168, 168);
    cschemeBList.forEach([](Button& button) { button.draw(); });
  }
  drawPanel(0, static_cast<float>(sidehet), static_cast<float>(W), static_cast<float>(lowerhet));
  drawLower();
  stripB->draw();
  if (recycle > 0) recycleB->draw();
  backB->draw();
  closeB->draw();
  if (mode == 2) drawPaint();
  drawHeldComp();
  if (snark) {
    stepBattleMessages(frameTiming.frameMs);
    drawBattleMessages();
  }
}

void HUD_hanger::drawSide() {
  if (mode == 1)
    drawSideComps();
  else
    drawSideShips();
}

void HUD_hanger::drawSideShips() {
  label("[ EDITING SHIPS AS : " + upperText(owner) + " ]", 10, 16, 0.55f, 198, 198, 198);
  label("Chassis:", 10, 46, 0.7f, 168, 168, 168);
  shipSList->draw();
  // Each chassis's picture at the right end of its button.
  for (int row = 0; row < slots; ++row) {
    Ref<Button> button = chassisButtons_[row];
    Ref<Ship> ship = modifyShip[row][0];
    // A chassis row's picture comes from its first non-empty configuration cell.
    for (int column = 1; !ship && column < slots; ++column) ship = modifyShip[row][column];
    // Buttons not on the scroll list's current page, or outside its visible bounds, get no
    // picture.
    if (!button || !ship || !ship->base || !shipSList->pageList.contains(button.get())) continue;
    if (button->y < shipSList->y || button->y + button->het > shipSList->y + shipSList->het)
      continue;
    std::vector<Ref<Image>> frames =
        loadImageCached(dataDirectories.shipGfxDir + ship->base->gfxFile, 0, 0, 1, 1);
    if (frames.empty() || !frames.front() || frames.front()->height() <= 0) continue;
    // The picture is scaled so that its height fits the button height less 8 pixels, then turned
    // -90 degrees to match the ship view.
    float scale = (button->het - 8.0f) / static_cast<float>(frames.front()->height());
    setDrawScale(scale, scale);
    setDrawRotation(-90);
    drawImage(*frames.front(), button->x + button->wid - button->het / 2.0f - 4,
              button->y + button->het / 2.0f);
    setDrawRotation(0);
    setDrawScale(1, 1);
  }
  label("Configuration List:", 10, static_cast<float>(shipSList->y + shipSList->het + 6), 0.7f, 168,
        168, 168);
  drawSideShipConfigs(chassisButtons_[selChassis]);
  newconfigB->draw();
  if (root) shapeB->draw();
}

// Config buttons are placed every frame from the scroll index, configentry + 2 pixels apart, and
// the selected column gets toggle 2. Inactive configs are labelled locked, and each config's child
// buttons are drawn with it.
void HUD_hanger::drawSideShipConfigs(const Ref<Button>& button) {
  if (!button) return;
  std::vector<int> listed = listedConfigColumns();
  int count = static_cast<int>(listed.size()), shown = configRowsShown();
  for (int index = configScroll; index < count && index < configScroll + shown; ++index) {
    int column = listed[static_cast<std::size_t>(index)];
    Ref<Button> config = configButtons_[selChassis][column];
    config->x = 5;
    config->y = configListTop() + (index - configScroll) * (configentry + 2);
    config->toggle = column == selConfig ? 2 : 0;
    config->draw();
    config->childList.forEach([](Object& child) {
      if (auto* remove = dynamic_cast<Button*>(&child)) remove->draw();
    });
    if (!config->active)
      label("locked", config->x + config->wid - 58.0f, config->y + 6.0f, 0.6f, 120, 120, 120);
    if (column == selConfig && boxpointer_gfx)
      drawImage(*boxpointer_gfx, static_cast<float>(sidewid - 8),
                static_cast<float>(config->y + configentry / 2 - 10));
  }
  if (count > shown) {
    configUpB->draw();
    configDownB->draw();
    // The range text is built from the scroll index: configScroll 2, shown 5 and count 9 read "3-7
    // of 9".
    label(std::to_string(configScroll + 1) + "-" + std::to_string(configScroll + shown) + " of " +
              std::to_string(count),
          static_cast<float>(configDownB->x + configDownB->wid + 8),
          static_cast<float>(configDownB->y + 4), 0.6f, 168, 168, 168);
  }
  if (hoveredDelete_)
    label("[delete config]", static_cast<float>(hoveredDelete_->x - 90),
          static_cast<float>(hoveredDelete_->y - 16), 0.6f, 230, 90, 90);
}

void HUD_hanger::drawSideComps() {
  if (shipB->active) shipB->draw();
  label("INVENTORY", 10, 46, 0.8f, 198, 198, 198);
  for (const Ref<Button>& filter : {allB, gunB, addonB, miscB}) filter->draw();
  if (compSList->entryList.empty() || compSList->pageList.empty()) {
    label("< inventory empty >", 16, compSList->y + 12.0f, 0.7f, 140, 140, 140);
    return;
  }
  compSList->draw();
  // Each visible entry: the shape, the name, the count and the kind.
  int perPage = std::max(1, (compSList->het - compSList->pageButtonHet) / compSList->entryHet);
  int first = compSList->page * perPage, k = 0;
  for (auto* link = compSList->pageList.firstLink(); link; link = link->next, ++k) {
    if (k < first || k >= first + perPage) continue;
    Button& entry = *link->value;
    int slot = 0;
    while (slot < slots && inventoryButtons_[slot].get() != &entry) ++slot;
    if (slot == slots || !modifyComp[slot]) continue;
    const Component& comp = *modifyComp[slot];
    // A miniature of the component's shape in 7-pixel cells: solid cells light grey, other
    // non-empty cells olive.
    for (int sx = 0; sx < Component::shapeSize; ++sx)
      for (int sy = 0; sy < Component::shapeSize; ++sy) {
        int cell = comp.shape[sx][sy];
        if (cell == Component::cellEmpty) continue;
        if (cell == Component::cellSolid)
          setDrawColor(212, 212, 212);
        else
          setDrawColor(128, 128, 64);
        drawRect(entry.x + 12.0f + sx * 7, entry.y + 6.0f + sy * 7, 6, 6);
      }
    setDrawColor(255, 255, 255);
    label(comp.name, entry.x + 52.0f, entry.y + 3.0f, 0.7f, 230, 230, 230);
    label("x" + std::to_string(stockComp[slot]) + "  " + componentKindText(comp), entry.x + 52.0f,
          entry.y + 24.0f, 0.6f, 170, 170, 170);
  }
}

void HUD_hanger::drawShip() {
  // Said once while it lasts, not every frame.
  auto logNullShip = [this] {
    if (!nullShipLogged_) printLog("IN HANGAR WITH NULL SHIP");
    nullShipLogged_ = true;
  };
  if (!selShip) {
    // A missing ship is logged only outside mode 0.
    if (mode != 0) logNullShip();
    label("Choose a ship on the left", shipx + 90.0f, shipy + 190.0f, 0.9f, 150, 150, 150);
    return;
  }
  float side = static_cast<float>(gridCells * csize);
  float centreX = shipx + side / 2, centreY = shipy + side / 2;
  // The ship's picture, nose up, its tiles on the grid's cells; nearly
  // opaque, so that its paint shows through the hull cells' tint.
  if (selShip_gfx && selShip_gfx->height() > 0) {
    // The picture is scaled so its height spans the whole grid side.
    float scale = side / static_cast<float>(selShip_gfx->height());
    setDrawScale(scale, scale);
    setDrawRotation(-90);
    setDrawAlpha(0.85f);
    drawImage(*selShip_gfx, centreX, centreY);
    setDrawRotation(0);
    setDrawScale(1, 1);
    setDrawAlpha(1);
    nullShipLogged_ = false;
  } else {
    logNullShip();
  }
  // The cells: hull, hull beside a part that needs space, and the open grid.
  for (int x = 0; x < gridCells; ++x)
    for (int y = 0; y < gridCells; ++y) {
      int value = selShip->cshape[x][y];
      float cx = static_cast<float>(shipx + x * csize), cy = static_cast<float>(shipy + y * csize);
      if (value > 1) {
        setDrawColor(150, 110, 40);
        setDrawAlpha(0.45f);
        drawRect(cx + 1, cy + 1, csize - 2.0f, csize - 2.0f);
      } else if (value == 1) {
        setDrawColor(40, 90, 140);
        setDrawAlpha(0.2f);
        drawRect(cx + 1, cy + 1, csize - 2.0f, csize - 2.0f);
      }
      // Outlines of non-empty cells are drawn nearly opaque and those of empty cells faint.
      setDrawAlpha(value != 0 ? 0.9f : 0.25f);
      setDrawColor(90, 120, 160);
      drawRectOutline(cx, cy, static_cast<float>(csize), static_cast<float>(csize));
    }
  setDrawAlpha(1);
  setDrawColor(255, 255, 255);
  // hidecomps is set by updateComps while the cursor is near the palette at the right edge.
  if (hidecomps == 0)
    selShip->compList.forEach(
        [&](Component& comp) { drawCompTile(Ref<Component>(&comp), shipx, shipy, csize); });
}

// The picture is picked in this order: engine (addon or not), any other addon, gun, ability, then
// misc. The kind colour is brightened and capped at 255, less for locked parts: a tint of 100
// gives 220 unlocked and 140 locked. The scale takes images as drawn for 38-pixel cells, so a
// 19-pixel cell halves them.
void HUD_hanger::drawCompTile(const Ref<Component>& comp, int x, int y, int cellSize) {
  if (!comp) return;
  const Component& c = *comp;
  Ref<Image> picture = misc_gfx;
  if (c.componentClass == "engine")
    picture = c.addon ? engineaddon_gfx : engine_gfx;
  else if (c.addon)
    picture = addon_gfx;
  else if (c.componentClass == "gun")
    picture = gun_gfx;
  else if (!c.abilityName.empty())
    picture = ability_gfx;
  std::array<int, 3> tint = componentKindColour(c);
  float bright = c.locked ? 1.4f : 2.2f;
  float scale = cellSize / 38.0f;
  for (const GridTile& tile : componentTiles(c, Component::cellSolid)) {
    float tx = static_cast<float>(x + tile.x * cellSize),
          ty = static_cast<float>(y + tile.y * cellSize);
    setDrawColor(std::min(255, static_cast<int>(tint[0] * bright)),
                 std::min(255, static_cast<int>(tint[1] * bright)),
                 std::min(255, static_cast<int>(tint[2] * bright)));
    if (picture) {
      setDrawScale(scale, scale);
      drawImage(*picture, tx, ty);
      setDrawScale(1, 1);
    } else {
      drawRect(tx + 2, ty + 2, cellSize - 4.0f, cellSize - 4.0f);
    }
  }
  Ref<Image> plug = c.componentClass == "engine" ? engineaddon_attach_gfx : peg_gfx;
  setDrawColor(230, 230, 170);
  for (const GridTile& tile : componentTiles(c, Component::cellPlug)) {
    float tx = static_cast<float>(x + tile.x * cellSize),
          ty = static_cast<float>(y + tile.y * cellSize);
    // Plug cells are drawn only when a plug image exists.
    if (plug) {
      setDrawScale(scale, scale);
      drawImage(*plug, tx, ty);
      setDrawScale(1, 1);
    }
  }
  setDrawColor(255, 255, 255);
}

// The held component's x and y are set to the cursor's cell so that componentTiles gives grid
// positions for the preview, then restored. dropHeldComponent sets its own coordinates.
void HUD_hanger::drawHeldComp() {
  if (!selcomp) return;
  const Cursor& cursor = theCursor();
  std::vector<int> at = selcompClearDropCoords();
  if (!at.empty() && selShip) {
    // Where it would land: green when it fits, red when blocked.
    bool blocked = at[0] < 0 || at[1] < 0;
    int cx = static_cast<int>((cursor.x - shipx) / csize),
        cy = static_cast<int>((cursor.y - shipy) / csize);
    Component& held = *selcomp;
    int oldX = held.x, oldY = held.y;
    held.x = cx;
    held.y = cy;
    setDrawAlpha(0.85f);
    drawCompTile(selcomp, shipx, shipy, csize);
    setDrawAlpha(0.35f);
    if (blocked)
      setDrawColor(220, 40, 40);
    else
      setDrawColor(40, 220, 80);
    for (const GridTile& tile : componentTiles(held, Component::cellSolid))
      drawRect(static_cast<float>(shipx + tile.x * csize),
               static_cast<float>(shipy + tile.y * csize), static_cast<float>(csize),
               static_cast<float>(csize));
    held.x = oldX;
    held.y = oldY;
    setDrawAlpha(1);
    setDrawColor(255, 255, 255);
    return;
  }
  // Off the hull it follows the cursor, its anchor cell under it.
  Component& held = *selcomp;
  int oldX = held.x, oldY = held.y;
  // With the anchor at 0,0 the tiles are relative to it; the half-cell offset centres the anchor
  // cell on the cursor.
  held.x = 0;
  held.y = 0;
  setDrawAlpha(0.7f);
  drawCompTile(selcomp, static_cast<int>(cursor.x) - csize / 2,
               static_cast<int>(cursor.y) - csize / 2, csize);
  setDrawAlpha(1);
  held.x = oldX;
  held.y = oldY;
}

void HUD_hanger::drawPaint() {
  // The hints name whatever is bound to the fire and thrust actions.
  centredLabel("[ PAINT SHAPE : " + controlName("fire") + " ]", shipx + gridCells * csize / 2.0f,
               sidehet - 52.0f, 0.8f, 120, 220, 120);
  centredLabel("[ CLEAR SHAPE : " + controlName("thrust") + " ]", shipx + gridCells * csize / 2.0f,
               sidehet - 28.0f, 0.8f, 220, 120, 120);
}

void HUD_hanger::drawLower() {
  if (!selShip) return;
  drawLowerTooltip();
  drawLowerStats();
}

void HUD_hanger::drawLowerTooltip() {
  int x = 8, y = sidehet + 10;
  // A hovered component's tooltip takes the place of the bonus list.
  if (MOcomp) {
    drawComponentTooltip(*MOcomp, x, y, tooltipwid - 12);
    return;
  }
  label("SHAPE BONUSES", static_cast<float>(x + 4), static_cast<float>(y), 0.7f, 198, 198, 198);
  y += 24;
  if (selShip->shapeBonusList.empty())
    label("none", static_cast<float>(x + 4), static_cast<float>(y), 0.6f, 120, 120, 120);
  for (const std::string& bonus : selShip->shapeBonusList)
    for (const BonusText& text : bonusTexts) {
      if (bonus != text.key) continue;
      label(text.shown, static_cast<float>(x + 4), static_cast<float>(y), 0.65f, 150, 210, 150);
      label(text.gives, static_cast<float>(x + 4), static_cast<float>(y + 16), 0.55f, 170, 170,
            170);
      // Each bonus found in the table takes 36 pixels, a name line and an effect line.
      y += 36;
    }
}

void HUD_hanger::drawLowerStats() {
  if (!selShip->stat) return;
  const StatBase& stat = *selShip->stat;
  int x = tooltipwid, y = sidehet + 6;
  // The panel is narrowed when the space between the tooltip and the menu is smaller than statwid.
  int width = std::min(statwid, screenWidth() - menuwid - tooltipwid);
  int height = lowerhet - 12;
  drawPanel(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height));
  float left = x + 14.0f, right = x + width / 2.0f + 6, row = y + 12.0f;
  std::string shown = selShip->base ? selShip->base->displayName : selShip->name;
  std::string config =
      equalsIgnoringCase(selShip->config, "null") ? "DEFAULT" : upperText(selShip->config);
  label(shown + " : " + config, left, row, 0.75f, 198, 140, 70);
  row += 28;
  // The hull on the left, the weapons on the right.
  const std::pair<const char*, float> stats[] = {
      {"Armour", 0.3f * stat.armour - 1},
      {"Shields", stat.barrier - 3},
      {"Speed", (stat.maxSpeed - 280) * 0.06f},
  };
  float statRow = row;
  for (const auto& [name, value] : stats) {
    label(name, left, statRow, 0.6f, 190, 190, 190);
    drawBlips(statblip_gfx, value, left + 64, statRow + 3);
    statRow += 24;
  }
  // Bank is shown only when it is zero or more.
  if (bank >= 0) label("Bank: " + std::to_string(bank), left, statRow + 4, 0.65f, 230, 210, 120);
  std::string guns, abilities;
  selShip->compList.forEach([&](Component& comp) {
    // Gun addons are left out of the gun list; abilities are collected from every component.
    if (comp.componentClass == "gun" && !comp.addon) guns += (guns.empty() ? "" : ", ") + comp.name;
    if (!comp.abilityName.empty()) abilities += (abilities.empty() ? "" : ", ") + comp.abilityName;
  });
  label("Guns:", right, row, 0.6f, 198, 140, 70);
  label(guns.empty() ? "n/a" : guns, right, row + 18, 0.55f, 210, 210, 210);
  label("Abilities:", right, row + 44, 0.6f, 198, 140, 70);
  label(abilities.empty() ? "n/a" : abilities, right, row + 62, 0.55f, 210, 210, 210);
}
