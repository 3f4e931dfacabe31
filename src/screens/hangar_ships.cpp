// The hangar's ship list (mode 0): choosing a chassis and a configuration,
// creating and deleting configurations, and, in root mode, painting the
// chassis shape (mode 2).

#include <algorithm>

#include "base/log.h"
#include "base/text_format.h"
#include "pilot/pilot_roster.h"
#include "pilot/ship_factory.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/hangar_parts.h"
#include "screens/hangar_screen.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "ships/chassis.h"
#include "ships/ship.h"
#include "ui/dialogs.h"

namespace {

// A configuration name as typed: upper-case letters only, at most 16.
std::string lettersOnly(const std::string& typed) {
  // Example: "my ship_2" upper-cases to "MY SHIP_2", and dropping everything but letters gives
  // "MYSHIP"; letters past the 16th are dropped.
  std::string kept;
  for (char ch : upperText(typed))
    if (ch >= 'A' && ch <= 'Z' && kept.size() < 16) kept.push_back(ch);
  return kept;
}

constexpr int keyEnter = 13;
constexpr int keyPageUp = 33;
constexpr int keyPageDown = 34;
constexpr int keyArrowUp = 38;
constexpr int keyArrowDown = 40;
// The row of the configuration list's arrow buttons, when it scrolls.
constexpr int configArrowsHet = 26;

// True only when there is a current pilot whose name matches the owner, ignoring case. Only then
// do configuration changes also update that pilot's ship list.
bool ownerIsCurrentPilot(const std::string& owner) {
  return pilotState.currentPilot && !owner.empty() &&
         equalsIgnoringCase(pilotState.currentPilot->name, owner);
}

}  // namespace

int HUD_hanger::configListTop() const {
  // The configuration list starts 30 px below the chassis list. Its bottom stays above NEW CONFIG
  // (44 px up from sidehet), and in root mode also above the shape button (88 px up).
  return shipSList->y + shipSList->het + 30;
}

int HUD_hanger::configListBottom() const {
  return sidehet - (root ? 92 : 48);
}

std::vector<int> HUD_hanger::listedConfigColumns() const {
  // A column is listed only when it has both a ship and a button, in ascending column order.
  // Configurations hidden by owner in fillShipList, or removed, are therefore skipped.
  std::vector<int> columns;
  if (!inRange(selChassis)) return columns;
  for (int column = 0; column < slots; ++column)
    if (configButtons_[selChassis][column] && modifyShip[selChassis][column])
      columns.push_back(column);
  return columns;
}

int HUD_hanger::configRowsShown() const {
  int count = static_cast<int>(listedConfigColumns().size());
  int pitch = configentry + 2, room = configListBottom() - configListTop();
  auto rowsIn = [&](int height) {
    // Rows are pitch (configentry + 2) apart and the last row needs only configentry. Example:
    // room 200 and entry 30 give (200 - 30) / 32 + 1 = 6. If there are more configurations than
    // that, the 26 px arrow row is taken off first, which gives 5; the result is never below 1.
    return height >= configentry ? (height - configentry) / pitch + 1 : 0;
  };
  if (count <= rowsIn(room)) return count;
  return std::max(1, rowsIn(room - configArrowsHet));
}

std::vector<int> HUD_hanger::configColumnsInView() const {
  std::vector<int> listed = listedConfigColumns();
  // The scroll is clamped again here, so a value past the end gives a short or empty view rather
  // than an index out of range.
  int first = std::clamp(configScroll, 0, static_cast<int>(listed.size()));
  int last = std::min(static_cast<int>(listed.size()), first + configRowsShown());
  return std::vector<int>(listed.begin() + first, listed.begin() + last);
}

// The wheel over the list, the arrow buttons and Page Up / Page Down scroll
// it; Up and Down choose the configuration above or below (scrolling it into
// view) and Enter opens the chosen one. Keys wait while a name is typed.
void HUD_hanger::takeConfigListKeys() {
  // Down minus Up, so pressing both in one frame cancels out; the keys are read in every mode, as
  // the header says.
  configListKeys_.moves = keyHit(keyArrowDown) - keyHit(keyArrowUp);
  configListKeys_.pages = keyHit(keyPageDown) - keyHit(keyPageUp);
  configListKeys_.open = keyHit(keyEnter) > 0;
}

void HUD_hanger::scrollConfigList(int shipListPageBefore, bool typing) {
  std::vector<int> listed = listedConfigColumns();
  int count = static_cast<int>(listed.size()), shown = configRowsShown();
  int moves = typing ? 0 : configListKeys_.moves;
  int pages = typing ? 0 : configListKeys_.pages;
  bool open = !typing && configListKeys_.open;
  // Page keys, the arrow buttons and the wheel all add to one step, which is applied once at the
  // end.
  int step = pages * std::max(1, shown);
  int bottom = configListBottom();
  configUpB->y = configDownB->y = bottom - configArrowsHet + 2;
  if (count > shown) {
    configUpB->active = configScroll > 0 ? 1 : 0;
    configDownB->active = configScroll + shown < count ? 1 : 0;
    configUpB->update(click);
    configDownB->update(click);
    if (configUpB->pressed == 2) --step;
    if (configDownB->pressed == 2) ++step;
    const Cursor& cursor = theCursor();
    if (cursor.wheelSteps() != 0 && cursor.x >= 0 && cursor.x < sidewid &&
        cursor.y >= configListTop() && cursor.y < bottom) {
      // The wheel turns the list under the pointer, not the chassis list too.
      step -= cursor.wheelSteps();
      // The chassis list was updated earlier in the frame and may have paged on the same wheel
      // turn, so its page from before that update is restored.
      shipSList->page = shipListPageBefore;
    }
  }
  if (moves != 0 && count > 0) {
    auto at = std::find(listed.begin(), listed.end(), selConfig);
    // If the selected column is not listed, the selection lands on the first listed one and the
    // move is ignored.
    int index = at == listed.end() ? 0 : static_cast<int>(at - listed.begin()) + moves;
    index = std::clamp(index, 0, count - 1);
    selConfig = listed[static_cast<std::size_t>(index)];
    // The step is adjusted so the new selection is in view. Example: 5 rows shown, scroll 0, index
    // 6 gives step = 6 - 5 + 1 = 2, so rows 2 to 6 show.
    if (index < configScroll + step) step = index - configScroll;
    if (index >= configScroll + step + shown) step = index - shown + 1 - configScroll;
  }
  configScroll = std::clamp(configScroll + step, 0, std::max(0, count - shown));
  // Enter opens only an existing cell with an active button, so "alpha" cannot be opened this way
  // outside root mode.
  if (open && modifyShip[selChassis][selConfig] && configButtons_[selChassis][selConfig] &&
      configButtons_[selChassis][selConfig]->active)
    openForFitting(selConfig);
}

void HUD_hanger::selectChassisRow(int row) {
  selChassis = row;
  selConfig = 0;
  configScroll = 0;
  // Selects the first openable configuration of the row; if there is none, selConfig stays 0.
  for (int column = 0; column < slots; ++column)
    if (modifyShip[row][column] && configButtons_[row][column] &&
        configButtons_[row][column]->active) {
      selConfig = column;
      break;
    }
  shipSList->untoggleAll();
  if (chassisButtons_[row]) chassisButtons_[row]->toggle = 2;
}

void HUD_hanger::openForFitting(int column) {
  selConfig = column;
  // selShip is set here directly, so the comparison in the next update sees no change and does not
  // remake the picture.
  selShip = modifyShip[selChassis][column];
  recalcShipGfx();
  mode = 1;
  changes = 0;
}

void HUD_hanger::updateShips() {
  stripB->active = 0;
  recycleB->active = 0;
  backB->active = 1;
  if (root) updatePaintButton();
  if (mode != 0) return;
  // The chassis rows.
  if (chassisButtons_[selChassis] && chassisButtons_[selChassis]->toggle < 2) {
    shipSList->untoggleAll();
    chassisButtons_[selChassis]->toggle = 2;
  }
  int shipListPage = shipSList->page;
  bool typing = newconfigB->toggle == 2;
  shipSList->update(click);
  // A row newly switched on by the click becomes the selected chassis.
  for (int row = 0; row < slots; ++row)
    if (chassisButtons_[row] && chassisButtons_[row]->toggle == 2 && row != selChassis) {
      selectChassisRow(row);
      break;
    }
  scrollConfigList(shipListPage, typing);
  if (mode != 0) return;
  // The configurations of the selected row in view: hovering selects,
  // pressing opens.
  hoveredDelete_ = nullptr;
  std::vector<int> listed = listedConfigColumns();
  int shown = configRowsShown();
  for (int index = 0; index < static_cast<int>(listed.size()); ++index) {
    int column = listed[static_cast<std::size_t>(index)];
    Ref<Button> button = configButtons_[selChassis][column];
    if (index < configScroll || index >= configScroll + shown) {
      button->pressed = 5;
      continue;
    }
    button->x = 5;
    button->y = configListTop() + (index - configScroll) * (configentry + 2);
    // The first child is the delete button; addConfigButton adds one only to active
    // configurations.
    Ref<Button> remove = button->childList.empty()
                             ? nullptr
                             : Ref<Button>(dynamic_cast<Button*>(button->childList.first().get()));
    if (remove) {
      remove->x = button->x + button->wid - 24;
      remove->y = button->y + (button->het - remove->het) / 2;
      remove->update(click);
      if (remove->pressed == 3 || remove->pressed == 4) hoveredDelete_ = remove;
      if (remove->pressed == 2) {
        Ref<Ship> ship = modifyShip[selChassis][column];
        std::string chassisName = ship->name;
        // For owner "base", the "null" configuration stands for the chassis itself. After a yes,
        // the chassis is deleted, every one of its cells is emptied and its row is made inactive.
        // Any other configuration empties only its own cells.
        if (toLowerText(owner) == "base" && equalsIgnoringCase(ship->config, "null")) {
          if (askYesNo("This will delete the chassis " + chassisName + ". Continue?", 0)) {
            deleteChassis(chassisName);
            removeConfig(chassisName, "", 1);
          }
        } else {
          removeConfig(chassisName, ship->config, 0);
        }
        // The selection is cleared and the row selected again so that no deleted ship stays
        // selected, and the loop stops because the listed columns are now out of date.
        selShip = nullptr;
        selShip_gfx = nullptr;
        selectChassisRow(selChassis);
        return;
      }
      if (remove->pressed != 5) continue;
    }
    button->update(click);
    if (button->pressed == 3 || button->pressed == 4) selConfig = column;
    if (button->pressed == 2) {
      openForFitting(column);
      return;
    }
  }
  // The NEW CONFIG box.
  int before = newconfigB->toggle;
  newconfigB->update(click);
  if (before != 2 && newconfigB->toggle == 2 && newconfigB->text == "NEW CONFIG")
    newconfigB->text.clear();
  if (newconfigB->toggle == 2) newconfigB->text = lettersOnly(newconfigB->text);
  if (before == 2 && newconfigB->toggle != 2) {
    std::string typed = lettersOnly(newconfigB->text);
    newconfigB->text = "NEW CONFIG";
    if (!typed.empty() && typed != "NEW CONFIG") createConfig(typed);
  }
}

void HUD_hanger::createConfig(const std::string& typed) {
  // Names are stored in lower case. "null" and "alpha" are refused outside root mode, and a name
  // that already exists in the row, compared ignoring case, is refused too.
  std::string name = toLowerText(typed);
  if (!root && (name == "null" || name == "alpha")) {
    printLog("hangar: the configuration name " + typed + " is reserved");
    newconfigB->text.clear();
    return;
  }
  Ref<Ship> first;
  int freeColumn = -1;
  for (int column = 0; column < slots; ++column) {
    Ref<Ship>& ship = modifyShip[selChassis][column];
    if (!ship) {
      if (freeColumn < 0) freeColumn = column;
      continue;
    }
    if (!first) first = ship;
    if (equalsIgnoringCase(ship->config, name)) {
      printLog("hangar: " + ship->name + " already has a configuration " + typed);
      return;
    }
  }
  // The new ship is built from the chassis of a ship already in the row, so there must be one, and
  // it needs a free column.
  if (!first || freeColumn < 0) return;
  Ref<Ship> made = makeShip(first->name, "", owner, 0, "", 0, 0);
  if (!made) return;
  made->config = name;
  made->config_owner = toLowerText(owner);
  // The ship being left is saved before the new one is opened; the new one also joins the current
  // pilot's list when it is that pilot's.
  if (!owner.empty() && selShip) saveShipConfig(selShip, owner);
  modifyShip[selChassis][freeColumn] = made;
  configButtons_[selChassis][freeColumn] = addConfigButton(chassisButtons_[selChassis], name, root);
  if (ownerIsCurrentPilot(owner)) pilotState.currentPilot->addShip(made->name, name);
  openForFitting(freeColumn);
}

void HUD_hanger::removeConfig(const std::string& chassis, const std::string& config,
                              int deleteChassis) {
  // Each row's chassis is taken from its first filled cell, and only the first row whose name
  // matches is changed. An empty config matches every cell in that row.
  for (int row = 0; row < slots; ++row) {
    Ref<Ship> any;
    for (int column = 0; column < slots && !any; ++column) any = modifyShip[row][column];
    if (!any) {
      if (chassisButtons_[row]) printLog("null NULL chassis for button " + std::to_string(row));
      continue;
    }
    if (!equalsIgnoringCase(any->name, chassis)) continue;
    for (int column = 0; column < slots; ++column) {
      Ref<Ship> ship = modifyShip[row][column];
      if (!ship || (!config.empty() && !equalsIgnoringCase(ship->config, config))) continue;
      // The campaign's ships have no files of their own: nothing is deleted for owner "".
      if (!owner.empty()) deleteShipConfigOf(ship, owner);
      if (ownerIsCurrentPilot(owner)) pilotState.currentPilot->removeShip(ship->name, ship->config);
      modifyShip[row][column] = nullptr;
      // The configuration button is also detached from its chassis button, so the list stops
      // drawing it.
      if (Ref<Button> button = configButtons_[row][column]; button && chassisButtons_[row])
        chassisButtons_[row]->childList.remove(button.get());
      configButtons_[row][column] = nullptr;
    }
    if (deleteChassis && chassisButtons_[row]) chassisButtons_[row]->active = 0;
    return;
  }
}

void HUD_hanger::updatePaintButton() {
  // Root mode only. Each press switches between mode 2 and mode 0, and leaving mode 2 writes the
  // shape first.
  if (!root || !selShip) return;
  shapeB->update(click);
  if (shapeB->pressed != 2) return;
  if (mode == 2) {
    finishPainting();
    mode = 0;
    shapeB->text = "Edit Ship Shape";
  } else {
    mode = 2;
    shapeB->text = "Save & Finish";
  }
}

void HUD_hanger::updatePaint() {
  backB->active = 0;
  stripB->active = 0;
  updatePaintButton();
  if (mode != 2 || !selShip) return;
  const Cursor& cursor = theCursor();
  int cx = static_cast<int>((cursor.x - shipx) / csize);
  int cy = static_cast<int>((cursor.y - shipy) / csize);
  // The left and top checks are needed because the division truncates toward zero: a cursor 10 px
  // left of the grid would otherwise give cx 0.
  if (cursor.x < shipx || cursor.y < shipy || cx >= gridCells || cy >= gridCells) return;
  int& cell = selShip->cshape[cx][cy];
  // Both actions are held, not hit, so dragging paints or clears every cell the cursor passes
  // over.
  if (actionDown("fire") && cell == 0) cell = 1;
  if (actionDown("thrust") && cell > 0) cell = 0;
}

void HUD_hanger::finishPainting() {
  if (!selShip || !selShip->base) return;
  Chassis& chassis = *selShip->base;
  TileGrid shape{};
  // A painted cell keeps the chassis's own tile type where it had one, and otherwise becomes plain
  // hull; unpainted cells become 0.
  for (int x = 0; x < gridCells; ++x)
    for (int y = 0; y < gridCells; ++y)
      if (selShip->cshape[x][y] != 0)
        shape[x][y] = chassis.cshape[x][y] > 0 ? chassis.cshape[x][y] : Chassis::tileHull;
  // A non-empty result from writing the shape returns before anything changes. On success, every
  // hangar ship of this chassis recalculates its base, shape, components and stats, in that order.
  if (!writeChassisShape(chassis, shape).empty()) return;
  chassis.cshape = shape;
  for (int row = 0; row < slots; ++row)
    for (int column = 0; column < slots; ++column) {
      Ref<Ship> ship = modifyShip[row][column];
      if (!ship || !equalsIgnoringCase(ship->name, chassis.name)) continue;
      printLog("rcalcing shape for hanger ship " + ship->name + " " + ship->config + " " +
               ship->config_owner);
      ship->recalc_base(chassis.name);
      ship->recalc_cshape();
      ship->recalc_components();
      ship->recalc_stats();
    }
}
