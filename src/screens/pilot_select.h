#pragma once
// The pilot select of the main menu: the four pilot slots as buttons on the
// menu's rows. A slot with a pilot shows the name (framed "[ NAME ]" for the
// current pilot) and a click makes that pilot current. An empty slot is a
// strict name box ("- blank profile -" while idle, or "- profile could not
// be read -" when the slot's file was damaged and kept aside: clicking into
// it says so once); finishing a name there
// creates the pilot, makes it current and returns to the main menu. Names
// follow the pilot-name rule; "base" earns a question of its own. DELETE
// PILOT (top right) deletes the current pilot after asking; EXIT GAME
// (bottom right) leaves the game.

#include <array>
#include <string>

#include "base/object.h"
#include "ui/button.h"

class PilotSelect : public Object {
 public:
  enum class Outcome { Stay, PilotCreated, ExitGame };

  PilotSelect();
  // One frame of the slots and the two buttons, laid out from the menu's
  // left edge and top; drawn as well.
  Outcome frame(int menuX, int menuTop);
  // A slot's name box is being typed into.
  bool editing() const { return editingSlot >= 0; }
  // Text typed in the box being edited ("" when none).
  std::string typedName() const;
  // Ends any editing without creating a pilot (the escape control).
  void cancelEditing();

  std::array<Ref<Button>, 4> slotButtons;
  Ref<Button> deleteB, exitB;
  int editingSlot = -1;
  // The damaged profile of a slot was explained to the player.
  std::array<bool, 4> damageToldFor{};

 private:
  Outcome finishName(int slot, const std::string& name);
  void layOutSlot(int slot, int menuX, int menuTop);
};
