/*
 * Builds and runs the hangar screen. makeHangar sorts the given ships into a grid with one row per
 * chassis and one column per configuration, fills the inventory slots, logs both and then calls
 * init, which lays out the buttons and lists. runHangar puts the screen in currentHangar and steps
 * runHangarFrame until result is nonzero, then saves the edited ship for a named owner. Each
 * frame, update takes the ship in the selected cell of modifyShip and hands control to the handler
 * for the current mode. The registration at the end exposes the screen's methods and fields to
 * scripts.
 */
#include "screens/hangar_screen.h"

#include <algorithm>

#include "base/log.h"
#include "base/text_format.h"
#include "pilot/ship_factory.h"
#include "platform/input.h"
#include "screens/hangar_parts.h"
#include "script/script_class.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/paint_schemes.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

// addConfigButton reads its button sizes from this. It is set only while runHangar loops, so a
// screen that was made but never run gets 196 x 30 configuration buttons.
Ref<HUD_hanger> currentHangar;

namespace {

constexpr int keyTab = 9;

Ref<Image> hudPicture(const std::string& file) {
  // Only the first frame is used. A missing picture gives null, and init checks grid_gfx before it
  // scales it.
  std::vector<Ref<Image>> frames = loadImageCached(dataDirectories.hudGfxDir + file, 0, 0, 1, 0);
  return frames.empty() ? nullptr : frames.front();
}

// Ships grouped by chassis into rows, in the order they come.
void groupShips(HUD_hanger& screen, const std::list<Ref<Ship>>& ships) {
  // Rows are matched by comparing names, ignoring case, with column 0 of each existing row. A new
  // row always gets its first ship in column 0, so that cell is set for every row below rows.
  // Example: ships A, B, a give row 0 = {A, a} and row 1 = {B}.
  int rows = 0;
  for (const Ref<Ship>& ship : ships) {
    if (!ship) continue;
    int row = 0;
    while (row < rows && !equalsIgnoringCase(screen.modifyShip[row][0]->name, ship->name)) ++row;
    if (row == rows) {
      // Past 255 chassis, or past 255 ships of one chassis, the ship is logged and left out of the
      // grid.
      if (rows == HUD_hanger::slots) {
        printLog("hangar: no room for chassis " + ship->name);
        continue;
      }
      ++rows;
    }
    int column = 0;
    while (column < HUD_hanger::slots && screen.modifyShip[row][column]) ++column;
    if (column == HUD_hanger::slots) {
      printLog("hangar: no room for another " + ship->name);
      continue;
    }
    screen.modifyShip[row][column] = ship;
  }
}

// With no inventory list, each component template gets its own slot with a stock of 100, until all
// 255 slots are used. With a list, components of the same name share one slot, counted once per
// entry: [laser, laser, shield] gives laser x 2 and shield x 1.
void stockInventory(HUD_hanger& screen, const std::list<Ref<Ship>>& ships,
                    const std::list<Ref<Component>>* inventory) {
  int used = 0;
  if (!inventory) {
    componentTemplates().forEach([&](Component& templ) {
      if (used == HUD_hanger::slots) return;
      screen.modifyComp[used] = newComponent(templ.name);
      screen.stockComp[used++] = 100;
    });
  } else {
    for (const Ref<Component>& comp : *inventory) {
      if (!comp) continue;
      int slot = 0;
      while (slot < used && screen.modifyComp[slot]->name != comp->name) ++slot;
      if (slot == used) {
        // Once all slots are taken, a component with a new name is neither given a slot nor
        // counted.
        if (used == HUD_hanger::slots) continue;
        screen.modifyComp[used++] = newComponent(comp->name);
      }
      ++screen.stockComp[slot];
    }
    for (int slot = 0; slot < used; ++slot) {
      printLog("found comp:" + screen.modifyComp[slot]->name);
      printLog("    count " + std::to_string(screen.stockComp[slot]));
    }
  }
  // With one ship, its own parts get a slot so they can be taken off and put back.
  if (ships.size() == 1 && ships.front()) {
    ships.front()->compList.forEach([&](Component& fitted) {
      // Unplayable parts and names that already have a slot are skipped. Slots added here start at
      // 0, so the stock shows no spare of a fitted part.
      if (!fitted.playable || used == HUD_hanger::slots) return;
      for (int slot = 0; slot < used; ++slot)
        if (screen.modifyComp[slot]->name == fitted.name) return;
      screen.modifyComp[used] = newComponent(fitted.name);
      screen.stockComp[used++] = 0;
    });
  }
}

}  // namespace

// The screen is built here but not put in currentHangar. init runs after owner, root and the ship
// grid are set, because fillShipList reads them, but before bank and snark are assigned.
Ref<HUD_hanger> makeHangar(const std::string& owner, const std::list<Ref<Ship>>& ships,
                           const std::list<Ref<Component>>* inventory, int bank, int root,
                           int snark) {
  // 1. The screen and the ships by chassis and configuration.
  Ref<HUD_hanger> screen = makeRef<HUD_hanger>();
  screen->owner = owner;
  screen->root = root;
  groupShips(*screen, ships);
  // 2. The inventory.
  stockInventory(*screen, ships, inventory);
  // 3. The log.
  printLog("shiplist:");
  for (const Ref<Ship>& ship : ships)
    if (ship) printLog(ship->name);
  printLog("inventorylist:");
  if (!inventory) {
    printLog("(omitting inventorylist for space's sake)");
  } else {
    // The log stops at the first empty slot; this relies on slots being filled from 0 with no
    // gaps.
    for (int slot = 0; slot < HUD_hanger::slots && screen->modifyComp[slot]; ++slot)
      printLog("   " + screen->modifyComp[slot]->name + " x " +
               std::to_string(screen->stockComp[slot]));
  }
  // 4.
  screen->init();
  screen->bank = bank;
  screen->recycle = 0.5f;
  screen->snark = snark;
  // 5. The campaign's one ship opens straight into fitting.
  if (ships.size() == 1 && owner.empty()) {
    // groupShips put that single ship in cell [0][0], which update selects by default. If the ship
    // is null it was never placed, and update drops back to mode 0.
    screen->mode = 1;
    screen->shipB->active = 0;
    screen->shipB->skipdraw = 1;
  }
  return screen;
}

int runHangarFrame(HUD_hanger& screen) {
  // 6. Frame timing and the cursor, the screen, then the ways out.
  beginModalFrame();
  // The click is copied before update, and update runs before draw, so each frame shows the result
  // of its own input.
  screen.click = theCursor().click;
  if (screen.click) printLog("ppreclick");
  screen.update(screen.click);
  if (screen.click) printLog("postclick");
  screen.draw();
  bool typing = screen.newconfigB && screen.newconfigB->toggle == 2;
  // Escape or the close button takes priority over Finished. Tab is ignored while NEW CONFIG is
  // being typed into (toggle 2), so typing cannot close the screen.
  if (actionHit("escape", -1) > 0 || (screen.closeB && screen.closeB->pressed == 2))
    screen.result = -1;
  else if (screen.backB->pressed == 2 || (!typing && keyHit(keyTab) > 0))
    screen.result = 1;
  endModalFrame();
  return screen.result;
}

void runHangar(HUD_hanger& screen) {
  // This must be set before any frame runs, so that configurations created while fitting size
  // their buttons from this screen. It is cleared again on exit.
  currentHangar = Ref<HUD_hanger>(&screen);
  clearPendingInput();
  while (screen.result == 0) runHangarFrame(screen);
  // 7. The ship being edited is kept for a named owner.
  if (screen.selShip && !screen.owner.empty()) saveShipConfig(screen.selShip, screen.owner);
  currentHangar = nullptr;
}

Ref<HUD_hanger> openHangar(const std::string& owner, const std::list<Ref<Ship>>& ships,
                           const std::list<Ref<Component>>* inventory, int bank, int root,
                           int snark) {
  Ref<HUD_hanger> screen = makeHangar(owner, ships, inventory, bank, root, snark);
  runHangar(*screen);
  return screen;
}

void HUD_hanger::init() {
  int W = screenWidth(), H = screenHeight();
  // Example at 1280 x 720 with the default sizes: sidehet = 720 - 180 = 540, shipx = 206 + 998/2 -
  // 418/2 = 496, shipy = 270 - 209 = 61. The max calls keep the grid from sliding under the side
  // panel or above the top edge on small screens.
  sidehet = H - lowerhet;
  if (gameFonts.font24) texthet = gameFonts.font24->height();
  // The grid, centred in the work area between the side panel and the palette.
  shipx = std::max(sidewid, sidewid + (W - sidewid - palettewid) / 2 - gridCells * csize / 2);
  shipy = std::max(0, sidehet / 2 - gridCells * csize / 2);

  grid_gfx = hudPicture("grid.png");
  if (grid_gfx) {
    gridbig_gfx = scaleImage(*grid_gfx, 2);
    gridsmall_gfx = scaleImage(*grid_gfx, 1);
  }
  boxpointer_gfx = hudPicture("boxpointer.png");
  boxseparator_gfx = hudPicture("boxseparator.png");
  statblip_gfx = hudPicture("statblip.png");
  statdivider_gfx = hudPicture("statdivider.png");
  peg_gfx = hudPicture("hangar_peg.png");
  engine_gfx = hudPicture("hangar_engine.png");
  engineaddon_gfx = hudPicture("hangar_engineaddon.png");
  engineaddon_attach_gfx = hudPicture("hangar_engineaddon_attach.png");
  gun_gfx = hudPicture("hangar_gun.png");
  addon_gfx = hudPicture("hangar_addon.png");
  ability_gfx = hudPicture("hangar_ability.png");
  misc_gfx = hudPicture("hangar_misc.png");

  // Finished, Recycle and Clear are stacked upward from the bottom of the right-hand column at 56
  // px steps. The shape button and NEW CONFIG sit at the foot of the side panel, which is where
  // configListBottom leaves room for them.
  shipB = makeHangarButton("<- Ship List", 0, 0, sidewid, 40);
  closeB = makeHangarButton("X", W - 36, 4, 32, 32);
  closeB->skipbar = 1;
  int buttonX = W - menuwid + 8, buttonW = menuwid - 16;
  backB = makeHangarButton("Finished", buttonX, H - 62, buttonW, 56);
  backB->setRGB(150, 40, 40);
  recycleB = makeHangarButton("(Recycle)", buttonX, H - 118, buttonW, 52);
  stripB = makeHangarButton("Clear", buttonX, H - 174, buttonW, 52);
  shapeB = makeHangarButton("Edit Ship Shape", 5, sidehet - 88, sidewid - 10, 40);
  newconfigB = makeHangarButton("NEW CONFIG", 5, sidehet - 44, sidewid - 10, 40);
  // NEW CONFIG is a toggle text box. Toggle 2 means it is being typed into, and runHangarFrame and
  // updateShips both read that state. Its 16-character cap matches the cap in lettersOnly.
  newconfigB->textBox = 1;
  newconfigB->toggle = 1;
  newconfigB->strictText = 1;
  newconfigB->allow_underscores = 0;
  newconfigB->maxText = 16;
  newconfigB->setRGB(40, 80, 60);
  // The configuration list's scroll arrows (placed and shown when it scrolls).
  configScroll = 0;
  // The y of 0 is only a start value: scrollConfigList moves both arrows to the bottom of the
  // configuration list every frame.
  configUpB = makeHangarButton("Up", 5, 0, 56, 22);
  configDownB = makeHangarButton("Down", 65, 0, 56, 22);
  for (Button* arrow : {configUpB.get(), configDownB.get()}) {
    arrow->skipbar = 1;
    arrow->text_scale = 0.7f;
  }

  cschemeBList.clear();
  // One swatch per paint scheme, 38 px apart from y 76 down the palette column, tinted with the
  // scheme's colour (with red kept at least 1).
  for (int scheme = 0; scheme < paintSchemeCount; ++scheme) {
    Ref<Button> colour = makeHangarButton("", W - palettewid / 2 - 15, 76 + scheme * 38, 30, 30);
    PaintColour tone = paintColour(scheme, 1);
    colour->setRGB(std::max(1, tone.r), tone.g, tone.b);
    colour->skipbar = 1;
    cschemeBList.addLast(colour);
  }

  const char* filters[] = {"All", "Gun", "Add", "Misc"};
  Ref<Button>* filterButtons[] = {&allB, &gunB, &addonB, &miscB};
  for (int i = 0; i < 4; ++i) {
    *filterButtons[i] = makeHangarButton(filters[i], 3 + i * 50, 70, 50, 32);
    (*filterButtons[i])->toggle = i == 0 ? 2 : 1;
    (*filterButtons[i])->skipbar = 1;
    (*filterButtons[i])->text_scale = 0.8f;
  }

  shipSList = makeRef<SList>();
  shipSList->entryHet = 44;
  shipSList->highlanderToggle = 1;
  shipSList->hideSinglePageButtons = 1;
  // The chassis list first gets half of the side panel below y 70. It can only be shrunk after
  // fillShipList, because the row count comes from its entries.
  shipSList->init(5, 70, sidewid - 10, (sidehet - 70) / 2, nullptr);
  compSList = makeRef<SList>();
  compSList->entryHet = 48;
  compSList->hideSinglePageButtons = 1;
  compSList->init(5, 106, sidewid - 10, sidehet - 110, nullptr);
  fillShipList();
  // The chassis list takes at most half the side panel, and no more than its
  // rows need: the configuration list below gets the rest.
  int chassisRows = std::max(1, static_cast<int>(shipSList->entryList.size()));
  shipSList->setDims(
      -1, -1, -1,
      std::min(shipSList->het, chassisRows * shipSList->entryHet + shipSList->pageButtonHet));
  fillInventoryList();
}

// Makes one chassis button per filled row, labelled with the chassis display name when a base
// chassis exists, and hangs each configuration's button under it. For a named owner, ships whose
// config_owner is set and differs from the lower-cased owner get no button, so listedConfigColumns
// leaves them out.
void HUD_hanger::fillShipList() {
  shipSList->entryList.clear();
  std::string ownerKey = toLowerText(owner);
  for (int row = 0; row < slots; ++row) {
    if (!modifyShip[row][0]) continue;
    Ship& first = *modifyShip[row][0];
    std::string shown = first.base ? first.base->displayName : first.name;
    Ref<Button> chassisButton = shipSList->add_button(shown, 0, 0, nullptr, 0, 0, -1);
    chassisButton->toggle = row == selChassis ? 2 : 1;
    chassisButtons_[row] = chassisButton;
    for (int column = 0; column < slots; ++column) {
      Ref<Ship>& ship = modifyShip[row][column];
      if (!ship) continue;
      if (!owner.empty() && !ship->config_owner.empty() && ship->config_owner != ownerKey) continue;
      configButtons_[row][column] = addConfigButton(chassisButton, ship->config, root);
    }
  }
}

void HUD_hanger::fillInventoryList() {
  // Every filled slot gets a button tinted by kind, and those buttons are kept in
  // inventoryButtons_ across filter changes; refreshInventoryFilter only chooses which of them the
  // list shows.
  for (int slot = 0; slot < slots && modifyComp[slot]; ++slot) {
    Ref<Button> entry = makeHangarButton("", 0, 0, compSList->wid, compSList->entryHet);
    std::array<int, 3> colour = componentKindColour(*modifyComp[slot]);
    entry->setRGB(colour[0], colour[1], colour[2]);
    inventoryButtons_[slot] = entry;
  }
  refreshInventoryFilter();
}

void HUD_hanger::refreshInventoryFilter() {
  compSList->entryList.clear();
  for (int slot = 0; slot < slots && modifyComp[slot]; ++slot) {
    const Component& comp = *modifyComp[slot];
    // "misc" is whatever is neither a non-addon gun nor an addon. A gun addon therefore shows
    // under addon, and engines and abilities show under misc.
    bool gun = comp.componentClass == "gun" && !comp.addon;
    bool shown = inventoryFilter_ == "all" || (inventoryFilter_ == "gun" && gun) ||
                 (inventoryFilter_ == "addon" && comp.addon) ||
                 (inventoryFilter_ == "misc" && !gun && !comp.addon);
    if (shown) compSList->entryList.addLast(inventoryButtons_[slot]);
  }
}

// Outside root mode an "alpha" configuration is inactive and gets no delete child, so it cannot be
// removed. updateShips treats the first child as the delete button. Without a running screen the
// sizes fall back to 196 x 30.
Ref<Button> addConfigButton(const Ref<Button>& chassisButton, const std::string& config, int root) {
  int width = currentHangar ? currentHangar->configwid : 196;
  int height = currentHangar ? currentHangar->configentry : 30;
  Ref<Button> button = makeHangarButton(upperText(config), 0, 0, width, height);
  button->text_scale = 0.8f;
  button->active = (root || !equalsIgnoringCase(config, "alpha")) ? 1 : 0;
  if (button->active) {
    Ref<Button> remove = makeHangarButton("x", 0, 0, 18, 18);
    remove->setRGB(170, 40, 40);
    remove->skipbar = 1;
    remove->text_scale = 0.7f;
    button->childList.addLast(remove);
  }
  if (chassisButton) chassisButton->childList.addLast(button);
  return button;
}

void HUD_hanger::update(int clickFlag) {
  click = clickFlag;
  // The selected cell decides the ship being edited (scripts may set any numbers).
  if (!inRange(selChassis)) selChassis = 0;
  if (!inRange(selConfig)) selConfig = 0;
  Ref<Ship> inCell = modifyShip[selChassis][selConfig];
  if (inCell != selShip) {
    selShip = inCell;
    recalcShipGfx();
  }
  // These three buttons are updated every frame in every mode, before the mode handler runs, so
  // runHangarFrame can always read their pressed state.
  stripB->update(click);
  backB->update(click);
  closeB->update(click);
  takeConfigListKeys();
  // A missing ship forces the ship list; modes other than 0 to 2 do nothing.
  if (!selShip) mode = 0;
  switch (mode) {
    case 0:
      updateShips();
      break;
    case 1:
      updateComps();
      break;
    case 2:
      updatePaint();
      break;
    default:
      break;
  }
}

void HUD_hanger::recalcShipGfx() {
  selShip_gfx = nullptr;
  if (!selShip || !selShip->base || selShip->base->gfxFile.empty()) return;
  std::vector<Ref<Image>> frames =
      loadImageCached(dataDirectories.shipGfxDir + selShip->base->gfxFile, 0, 0, 1, 1);
  if (frames.empty() || !frames.front()) return;
  // The recoloured picture is scaled by the largest whole factor from 8 down to 1 that fits above
  // the lower panel. Example with room 540: a 40 px sprite gives 8 (320), an 80 px sprite gives 6
  // (480), because 7 would need 560.
  Ref<Image> painted = recolourImage(*frames.front(), selShip->color);
  int room = screenHeight() - lowerhet;
  int factor = 8;
  while (factor > 1 && painted->height() * factor > room) --factor;
  selShip_gfx = scaleImage(*painted, factor);
}

int HUD_hanger::inventorySlotOf(const std::string& name) const {
  // The search stops at the first empty slot because slots are always filled from 0 with no gaps.
  for (int slot = 0; slot < slots && modifyComp[slot]; ++slot)
    if (modifyComp[slot]->name == name) return slot;
  return -1;
}

void HUD_hanger::putComponentInInventory(const Ref<Component>& comp) {
  if (!comp) return;
  int slot = inventorySlotOf(comp->name);
  if (slot >= 0) {
    ++stockComp[slot];
    return;
  }
  // A new name takes the first empty slot with a count of 1 and gets its own tinted button; the
  // filter is then rebuilt so the entry shows. With all 255 slots full the name is logged and not
  // stocked.
  for (slot = 0; slot < slots && modifyComp[slot]; ++slot) {
  }
  if (slot == slots) {
    printLog("hangar: no inventory room for " + comp->name);
    return;
  }
  modifyComp[slot] = newComponent(comp->name);
  stockComp[slot] = 1;
  Ref<Button> entry = makeHangarButton("", 0, 0, compSList->wid, compSList->entryHet);
  std::array<int, 3> colour = componentKindColour(*modifyComp[slot]);
  entry->setRGB(colour[0], colour[1], colour[2]);
  inventoryButtons_[slot] = entry;
  refreshInventoryFilter();
}

int HUD_hanger::removeComponentFromInventory(const Ref<Component>& comp) {
  if (!comp) return -1;
  int slot = inventorySlotOf(comp->name);
  if (slot < 0) return -1;
  printLog("removing from inventory" + comp->name);
  // The slot is kept even at 0, and the count never goes below 0, so removing from an empty slot
  // returns 0. Only a null component or an unknown name returns -1.
  stockComp[slot] = std::max(0, stockComp[slot] - 1);
  return stockComp[slot];
}

namespace {

Ref<HUD_hanger> openHangarForScripts(const std::string& owner, RefList<Ship>* ships,
                                     RefList<Component>* inventory, int bank, int root, int snark) {
  // The script lists are copied into std::lists. A null inventory stays null, so makeHangar stocks
  // every template at 100; a null ship list becomes an empty one.
  std::list<Ref<Ship>> shipList;
  if (ships) ships->forEach([&](Ship& ship) { shipList.push_back(Ref<Ship>(&ship)); });
  std::list<Ref<Component>> stock;
  if (inventory)
    inventory->forEach([&](Component& comp) { stock.push_back(Ref<Component>(&comp)); });
  return openHangar(owner, shipList, inventory ? &stock : nullptr, bank, root, snark);
}

}  // namespace

// Scripts can call these methods and read or write these fields. result, configScroll and the
// button tables are not exported.
VANTREL_SCRIPT_CLASS(HUD_hanger, HUD) {
  script.method("updateShips", &HUD_hanger::updateShips);
  script.method("updateComps", &HUD_hanger::updateComps);
  script.method("updateCompsMisc", &HUD_hanger::updateCompsMisc);
  script.method("updateCompsColor", &HUD_hanger::updateCompsColor);
  script.method("updateCompsRecycle", &HUD_hanger::updateCompsRecycle);
  script.method("updatePaint", &HUD_hanger::updatePaint);
  script.method("updatePaintButton", &HUD_hanger::updatePaintButton);
  script.method("drawLower", &HUD_hanger::drawLower);
  script.method("drawLowerTooltip", &HUD_hanger::drawLowerTooltip);
  script.method("drawLowerStats", &HUD_hanger::drawLowerStats);
  script.method("drawSide", &HUD_hanger::drawSide);
  script.method("drawSideShips", &HUD_hanger::drawSideShips);
  script.method("drawSideShipConfigs", &HUD_hanger::drawSideShipConfigs);
  script.method("drawSideComps", &HUD_hanger::drawSideComps);
  script.method("drawPaint", &HUD_hanger::drawPaint);
  script.method("drawShip", &HUD_hanger::drawShip);
  script.method("drawHeldComp", &HUD_hanger::drawHeldComp);
  script.method("drawCompTile", &HUD_hanger::drawCompTile);
  script.method("recalcShipGfx", &HUD_hanger::recalcShipGfx);
  script.method("putComponentInInventory", &HUD_hanger::putComponentInInventory);
  script.method("removeComponentFromInventory", &HUD_hanger::removeComponentFromInventory);
  script.method("removeConfig", &HUD_hanger::removeConfig);
  script.method("selcompClearDropCoords", &HUD_hanger::selcompClearDropCoords);
  script.field("mode", &HUD_hanger::mode);
  script.field("owner", &HUD_hanger::owner);
  script.field("root", &HUD_hanger::root);
  script.field("bank", &HUD_hanger::bank);
  script.field("recycle", &HUD_hanger::recycle);
  script.field("snark", &HUD_hanger::snark);
  script.field("click", &HUD_hanger::click);
  script.field("selChassis", &HUD_hanger::selChassis);
  script.field("selConfig", &HUD_hanger::selConfig);
  script.field("selShip", &HUD_hanger::selShip);
  script.field("selShip_gfx", &HUD_hanger::selShip_gfx);
  script.field("stockComp", &HUD_hanger::stockComp);
  script.field("modifyComp", &HUD_hanger::modifyComp);
  script.field("modifyShip", &HUD_hanger::modifyShip);
  script.field("shipScale", &HUD_hanger::shipScale);
  script.field("selcomp", &HUD_hanger::selcomp);
  script.field("hidecomps", &HUD_hanger::hidecomps);
  script.field("changes", &HUD_hanger::changes);
  script.field("MOcomp", &HUD_hanger::MOcomp);
  script.field("tooltipwid", &HUD_hanger::tooltipwid);
  script.field("menuwid", &HUD_hanger::menuwid);
  script.field("statwid", &HUD_hanger::statwid);
  script.field("lowerhet", &HUD_hanger::lowerhet);
  script.field("sidehet", &HUD_hanger::sidehet);
  script.field("sidewid", &HUD_hanger::sidewid);
  script.field("palettewid", &HUD_hanger::palettewid);
  script.field("configentry", &HUD_hanger::configentry);
  script.field("configwid", &HUD_hanger::configwid);
  script.field("csize", &HUD_hanger::csize);
  script.field("shipx", &HUD_hanger::shipx);
  script.field("shipy", &HUD_hanger::shipy);
  script.field("allB", &HUD_hanger::allB);
  script.field("gunB", &HUD_hanger::gunB);
  script.field("addonB", &HUD_hanger::addonB);
  script.field("miscB", &HUD_hanger::miscB);
  script.field("shipB", &HUD_hanger::shipB);
  script.field("closeB", &HUD_hanger::closeB);
  script.field("backB", &HUD_hanger::backB);
  script.field("stripB", &HUD_hanger::stripB);
  script.field("recycleB", &HUD_hanger::recycleB);
  script.field("newconfigB", &HUD_hanger::newconfigB);
  script.field("shapeB", &HUD_hanger::shapeB);
  script.field("cschemeBList", &HUD_hanger::cschemeBList);
  script.field("shipSList", &HUD_hanger::shipSList);
  script.field("compSList", &HUD_hanger::compSList);
  script.field("grid_gfx", &HUD_hanger::grid_gfx);
  script.field("texthet", &HUD_hanger::texthet);
}

VANTREL_SCRIPT_FUNCTIONS(hangarScreen) {
  script.function("openHangar", &openHangarForScripts);
  script.function("addConfigButton", &addConfigButton);
}
