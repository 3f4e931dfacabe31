// The hangar's ship list (mode 0): choosing a chassis and a configuration,
// creating and deleting configurations, and, in root mode, painting the
// chassis shape (mode 2).

#include "base/log.h"
#include "base/text_format.h"
#include "pilot/pilot_roster.h"
#include "pilot/ship_factory.h"
#include "platform/image.h"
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
  std::string kept;
  for (char ch : upperText(typed))
    if (ch >= 'A' && ch <= 'Z' && kept.size() < 16) kept.push_back(ch);
  return kept;
}

bool ownerIsCurrentPilot(const std::string& owner) {
  return pilotState.currentPilot && !owner.empty() &&
         equalsIgnoringCase(pilotState.currentPilot->name, owner);
}

}  // namespace

void HUD_hanger::selectChassisRow(int row) {
  selChassis = row;
  selConfig = 0;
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
  shipSList->update(click);
  for (int row = 0; row < slots; ++row)
    if (chassisButtons_[row] && chassisButtons_[row]->toggle == 2 && row != selChassis) {
      selectChassisRow(row);
      break;
    }
  // The configurations of the selected row: hovering selects, pressing opens.
  hoveredDelete_ = nullptr;
  int y = shipSList->y + shipSList->het + 30;
  int bottom = sidehet - (root ? 92 : 48);
  for (int column = 0; column < slots; ++column) {
    Ref<Button> button = configButtons_[selChassis][column];
    if (!button || !modifyShip[selChassis][column]) continue;
    if (y + configentry > bottom) {
      button->pressed = 5;
      continue;
    }
    button->x = 5;
    button->y = y;
    y += configentry + 2;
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
        if (toLowerText(owner) == "base" && equalsIgnoringCase(ship->config, "null")) {
          if (askYesNo("This will delete the chassis " + chassisName + ". Continue?", 0)) {
            deleteChassis(chassisName);
            removeConfig(chassisName, "", 1);
          }
        } else {
          removeConfig(chassisName, ship->config, 0);
        }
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
  if (!first || freeColumn < 0) return;
  Ref<Ship> made = makeShip(first->name, "", owner, 0, "", 0, 0);
  if (!made) return;
  made->config = name;
  made->config_owner = toLowerText(owner);
  if (!owner.empty() && selShip) saveShipConfig(selShip, owner);
  modifyShip[selChassis][freeColumn] = made;
  configButtons_[selChassis][freeColumn] = addConfigButton(chassisButtons_[selChassis], name, root);
  if (ownerIsCurrentPilot(owner)) pilotState.currentPilot->addShip(made->name, name);
  openForFitting(freeColumn);
}

void HUD_hanger::removeConfig(const std::string& chassis, const std::string& config,
                              int deleteChassis) {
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
      if (Ref<Button> button = configButtons_[row][column]; button && chassisButtons_[row])
        chassisButtons_[row]->childList.remove(button.get());
      configButtons_[row][column] = nullptr;
    }
    if (deleteChassis && chassisButtons_[row]) chassisButtons_[row]->active = 0;
    return;
  }
}

void HUD_hanger::updatePaintButton() {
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
  if (cursor.x < shipx || cursor.y < shipy || cx >= gridCells || cy >= gridCells) return;
  int& cell = selShip->cshape[cx][cy];
  if (actionDown("fire") && cell == 0) cell = 1;
  if (actionDown("thrust") && cell > 0) cell = 0;
}

void HUD_hanger::finishPainting() {
  if (!selShip || !selShip->base) return;
  Chassis& chassis = *selShip->base;
  TileGrid shape{};
  for (int x = 0; x < gridCells; ++x)
    for (int y = 0; y < gridCells; ++y)
      if (selShip->cshape[x][y] != 0)
        shape[x][y] = chassis.cshape[x][y] > 0 ? chassis.cshape[x][y] : Chassis::tileHull;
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
