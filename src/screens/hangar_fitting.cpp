// The hangar's fitting mode (mode 1): the Clear, ship-list, recycle and
// colour buttons, the inventory, and picking up, turning, placing and
// taking off components on the ship's grid.

#include <cstdlib>

#include "base/game_random.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/pilot_roster.h"
#include "pilot/ship_factory.h"
#include "platform/input.h"
#include "screens/hangar_parts.h"
#include "screens/hangar_screen.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/sound_player.h"
#include "ships/component.h"
#include "ships/component_rules.h"
#include "ships/ship.h"
#include "ui/dialogs.h"
#include "ui/messages.h"

namespace {

constexpr int keyLeftShift = 160;

void playHangarSound(const char* name) {
  if (Ref<Sound> sound = loadSoundCached(name))
    playSound(sound, soundState().interfaceChannel, 1, 1);
}

// Called after every change to compList, so that the grid shape, component state and stats match
// the new set.
void recalcShip(Ship& ship) {
  ship.recalc_cshape();
  ship.recalc_components();
  ship.recalc_stats();
}

// The rotation is copied separately after copyComp.
Ref<Component> copyOf(const Component& source) {
  Ref<Component> copy = makeRef<Component>();
  copy->copyComp(const_cast<Component*>(&source), "");
  copy->rot = source.rot;
  return copy;
}

}  // namespace

void HUD_hanger::updateComps() {
  // Cleared every frame, so hover information lasts only while something sets it again.
  MOcomp = nullptr;
  // 1. to 3. The buttons around the grid.
  updateCompsMisc();
  if (mode != 1 || !selShip) return;
  if (recycle > 0) updateCompsRecycle();
  updateCompsColor();
  const Cursor& cursor = theCursor();
  hidecomps = cursor.x > screenWidth() - palettewid - 12 ? 1 : 0;

  // 4. The inventory: its filters, then its entries.
  Ref<Button> filters[] = {allB, gunB, addonB, miscB};
  const char* names[] = {"all", "gun", "addon", "misc"};
  // The four filters act as a radio group: pressing one sets every filter to toggle 1 and the
  // pressed one to 2.
  for (int i = 0; i < 4; ++i) {
    filters[i]->update(click);
    if (filters[i]->pressed == 2) {
      for (const Ref<Button>& other : filters) other->toggle = 1;
      filters[i]->toggle = 2;
      inventoryFilter_ = names[i];
      refreshInventoryFilter();
    }
  }
  // Both slot loops stop at the first empty modifyComp slot. Entries without stock are made
  // inactive.
  for (int slot = 0; slot < slots && modifyComp[slot]; ++slot)
    inventoryButtons_[slot]->active = stockComp[slot] >= 1 ? 1 : 0;
  compSList->update(click);
  bool pickedUpNow = false;
  for (int slot = 0; slot < slots && modifyComp[slot]; ++slot) {
    Button& entry = *inventoryButtons_[slot];
    // pressed 3 or 4 only sets the hovered component for the tooltip.
    if (entry.pressed == 3 || entry.pressed == 4) MOcomp = modifyComp[slot];
    if (entry.pressed == 2 && stockComp[slot] >= 1) {
      selcomp = copyOf(*modifyComp[slot]);
      selcomp->rot = 0;
      pickedUpNow = true;
    }
  }
  // Returning here keeps the same click that picked up a component from also dropping it.
  if (pickedUpNow) return;

  // 5. A held component turns with the other button and drops with a click.
  if (selcomp) {
    // The second button turns it through rotations 0 to 3.
    if (cursor.click2) selcomp->rot = (selcomp->rot + 1) % 4;
    if (click) dropHeldComponent();
    return;
  }
  // 6. Without one, the component under the cursor.
  handleComponentUnderCursor();
}

void HUD_hanger::updateCompsMisc() {
  stripB->active = 1;
  backB->active = 1;
  if (stripB->pressed == 2) {
    std::vector<Ref<Component>> removed;
    // Unlocked components are collected first and removed afterwards, so compList is not changed
    // while it is being walked.
    selShip->compList.forEach([&](Component& comp) {
      if (!comp.locked) removed.push_back(Ref<Component>(&comp));
    });
    for (const Ref<Component>& comp : removed) {
      selShip->compList.remove(comp.get());
      putComponentInInventory(comp);
    }
    if (!removed.empty()) changes = 1;
    recalcShip(*selShip);
  }
  if (!shipB->active) return;
  shipB->update(click);
  if (shipB->pressed == 2) leaveFitting();
}

void HUD_hanger::leaveFitting() {
  selcomp = nullptr;
  // The question is asked only when the ship has an owner and something changed. A no reloads the
  // stored configuration into every cell holding the edited ship, calls init(0) on it, and clears
  // selShip. Either way the screen returns to mode 0.
  if (!owner.empty() && changes) {
    std::string question =
        "Save changes to " + selShip->name + ": " + upperText(selShip->config) + "?";
    if (askYesNo(question, 0)) {
      saveShipConfig(selShip, owner);
    } else {
      // Every cell showing this configuration gets the stored one back.
      Ref<Ship> edited = selShip;
      for (int row = 0; row < slots; ++row)
        for (int column = 0; column < slots; ++column)
          if (modifyShip[row][column] == edited) {
            Ref<Ship> stored = loadShipConfig(edited->name, edited->config, edited->config_owner);
            if (!stored) continue;
            stored->init(0);
            modifyShip[row][column] = stored;
          }
      selShip = nullptr;
    }
  }
  changes = 0;
  mode = 0;
}

void HUD_hanger::updateCompsRecycle() {
  recycleB->active = selcomp ? 1 : 0;
  // The amount is truncated: cost 150 at a recycle rate of 0.4 gives 60. Recycling removes one
  // from the stock, and the held copy is discarded.
  int amount = selcomp ? static_cast<int>(selcomp->cost * recycle) : 0;
  recycleB->text = selcomp ? "Recycle for " + std::to_string(amount) : "(Recycle)";
  recycleB->update(click);
  if (recycleB->pressed != 2 || !selcomp) return;
  bank += amount;
  removeComponentFromInventory(selcomp);
  selcomp = nullptr;
  recycleB->text = "(Recycle)";
  playHangarSound("comp_remove.wav");
}

void HUD_hanger::updateCompsColor() {
  const Ref<Profile>& pilot = pilotState.currentPilot;
  bool pilotsOwn = pilot && equalsIgnoringCase(pilot->name, owner);
  int scheme = 0;
  cschemeBList.forEach([&](Button& button) {
    int i = scheme++;
    // A scheme is usable when there is no pilot, the pilot has unlocked it, the ship is not the
    // pilot's own, or snark is on and there is no owner. The index i follows the list's order.
    button.active =
        (!pilot || pilot->isColorUnlocked(i) || !pilotsOwn || (snark && owner.empty())) ? 1 : 0;
    button.toggle = selShip->color == i ? 2 : 0;
    button.update(click);
    if (button.pressed != 2) return;
    selShip->color = i;
    changes = 1;
    recalcShipGfx();
    if (!snark) return;
    int roll = gameRandom().range(1, 16);
    static const char* remarks[] = {"Oh, that's nice. If you're 8 years old.",
                                    "Totally clashes with the superstructure.",
                                    "I give you the entire visible spectrum and you choose that?"};
    static const int speeds[] = {30, 16, 16};
    // Only rolls 1 to 3 pick a remark, each with its own speed.
    if (roll >= 1 && roll <= 3) {
      Ref<Messagebox> box = showDialogue(remarks[roll - 1], "lias", speeds[roll - 1]);
      if (box) box->y = 20;
    }
  });
}

std::vector<int> HUD_hanger::selcompClearDropCoords() {
  if (!selcomp || !selShip) return {};
  const Cursor& cursor = theCursor();
  if (cursor.x < shipx || cursor.y < shipy) return {};
  int cx = static_cast<int>((cursor.x - shipx) / csize);
  int cy = static_cast<int>((cursor.y - shipy) / csize);
  if (cx >= gridCells || cy >= gridCells) return {};
  switch (componentFit(*selcomp, cx, cy, selShip->cshape)) {
    case FitResult::noPosition:
      return {};
    case FitResult::valid:
      return {cx, cy};
    case FitResult::invalid:
      // Blocked spots are returned negated; cell 0,0 becomes -1,-1 because -0 is not negative and
      // would read as a fit.
      if (cx == 0 && cy == 0) return {-1, -1};
      return {-cx, -cy};
  }
  return {};
}

void HUD_hanger::dropHeldComponent() {
  std::vector<int> at = selcompClearDropCoords();
  if (at.empty()) {
    selcomp = nullptr;  // dropped off the hull: discarded, the stock keeps it
    return;
  }
  if (at[0] < 0 || at[1] < 0) return;  // blocked: it stays in hand
  Ref<Component> placed = selcomp;
  placed->x = at[0];
  placed->y = at[1];
  selShip->compList.addLast(placed);
  // The recalc comes before the plugged test, which reads the state it computes.
  recalcShip(*selShip);
  removeComponentFromInventory(placed);
  changes = 1;
  if (!placed->plugged) {
    // Nothing to plug into: off again, back into the stock.
    selShip->compList.remove(placed.get());
    recalcShip(*selShip);
    putComponentInInventory(placed);
    playHangarSound("button_click.wav");
    return;
  }
  playHangarSound(placed->addon ? "comp_place2.wav" : "comp_place.wav");
  int slot = inventorySlotOf(placed->name);
  // With afterburn or left shift held and stock left, a fresh copy keeps the placed rotation for
  // the next placement.
  bool repeat = actionDown("afterburn") || keyDown(keyLeftShift);
  if (repeat && slot >= 0 && stockComp[slot] > 0) {
    selcomp = copyOf(*modifyComp[slot]);
    selcomp->rot = placed->rot;
  } else {
    selcomp = nullptr;
  }
}

// Returns the first component that has a solid or plug tile on the cell, or an empty Ref.
Ref<Component> HUD_hanger::componentAtCell(int cx, int cy) {
  Ref<Component> found;
  selShip->compList.forEach([&](Component& comp) {
    if (found) return;
    for (int code : {Component::cellSolid, Component::cellPlug})
      for (const GridTile& tile : componentTiles(comp, code))
        if (tile.x == cx && tile.y == cy) found = Ref<Component>(&comp);
  });
  return found;
}

void HUD_hanger::handleComponentUnderCursor() {
  const Cursor& cursor = theCursor();
  if (cursor.x < shipx || cursor.y < shipy) return;
  int cx = static_cast<int>((cursor.x - shipx) / csize);
  int cy = static_cast<int>((cursor.y - shipy) / csize);
  if (cx >= gridCells || cy >= gridCells) return;
  Ref<Component> under = componentAtCell(cx, cy);
  if (!under) return;
  MOcomp = under;
  // Locked components show their tooltip but only root may take them off.
  if (under->locked && !root) return;
  if (!cursor.click2 && !click) return;
  selShip->compList.remove(under.get());
  recalcShip(*selShip);
  putComponentInInventory(under);
  // Both buttons take the component off into the inventory; only the main click also puts it in
  // hand.
  if (click) selcomp = under;
  playHangarSound("comp_remove.wav");
  changes = 1;
}
