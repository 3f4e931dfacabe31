/*
 * Drives the four pilot slot buttons of the main menu. Each frame re-lays every slot from
 * pilotState and tracks the one name box being typed into through editingSlot. A finished name
 * goes to finishName, which checks it, creates the pilot and makes it current. The drawing pass
 * swaps placeholder captions in only for the draw call and then puts the typed text back, so the
 * buttons' own text keeps what the player typed.
 */
#include "screens/pilot_select.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "pilot/pilot_names.h"
#include "pilot/pilot_roster.h"
#include "platform/graphics.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "ui/dialogs.h"
#include "ui/modal_frame.h"

namespace {

constexpr int slotWid = 268, rowPitch = 25;

Ref<Button> cornerButton(const std::string& text) {
  Ref<Button> button = makeRef<Button>();
  button->text = text;
  button->wid = 200;
  button->het = 40;
  button->text_font = gameFonts.font24;
  return button;
}

}  // namespace

PilotSelect::PilotSelect() {
  for (Ref<Button>& button : slotButtons) {
    button = makeRef<Button>();
    button->wid = slotWid;
    button->het = rowPitch;
    button->setRGB(40, 40, 48);
    button->skipbar = 1;
    button->text_scale = 0.8f;  // the 24-pixel font inside a 25-pixel row
  }
  deleteB = cornerButton("DELETE PILOT");
  exitB = cornerButton("EXIT GAME");
}

std::string PilotSelect::typedName() const {
  return editingSlot >= 0 ? slotButtons[static_cast<std::size_t>(editingSlot)]->text : "";
}

void PilotSelect::cancelEditing() {
  if (editingSlot < 0) return;
  Button& box = *slotButtons[static_cast<std::size_t>(editingSlot)];
  // Toggle 1 is the idle state of a name box; frame treats toggle 2 as being typed into.
  box.toggle = 1;
  box.text.clear();
  editingSlot = -1;
}

void PilotSelect::layOutSlot(int slot, int menuX, int menuTop) {
  Button& button = *slotButtons[static_cast<std::size_t>(slot)];
  button.x = menuX;
  button.y = menuTop + rowPitch * slot;
  const Ref<Profile>& pilot = pilotState.pilots[static_cast<std::size_t>(slot)];
  if (pilot) {
    button.textBox = 0;
    button.toggle = 0;
    bool current = pilot == pilotState.currentPilot;
    button.text = current ? "[ " + pilot->name + " ]" : pilot->name;
    button.text_RGB =
        current ? std::array<int, 3>{255, 255, 255} : std::array<int, 3>{128, 128, 128};
  } else if (!button.textBox) {
    button.textBox = 1;
    button.toggle = 1;
    button.strictText = 1;
    button.maxText = static_cast<int>(maxPilotNameLength);
    button.allow_underscores = 0;
    button.text.clear();
    // A slot whose file could not be read says so in a warmer tone.
    bool damaged = !pilotState.damagedFiles[static_cast<std::size_t>(slot)].empty();
    button.text_RGB =
        damaged ? std::array<int, 3>{214, 120, 96} : std::array<int, 3>{128, 128, 128};
  }
}

PilotSelect::Outcome PilotSelect::finishName(int slot, const std::string& name) {
  Button& box = *slotButtons[static_cast<std::size_t>(slot)];
  // The box is reset to idle before any check, so a refused name leaves an empty idle slot rather
  // than the refused text.
  box.text.clear();
  box.toggle = 1;
  // "base", in any case, gets its own question box and the answer is ignored. It is checked before
  // the general rule.
  if (equalsIgnoringCase(name, "base")) {
    askYesNo("YOU THINK YOU ARE CLEVER HUMAN", 0);
    return Outcome::Stay;
  }
  std::string problem = pilotNameProblem(name, slot);
  if (!problem.empty()) {
    showMessageBox(problem);
    return Outcome::Stay;
  }
  Ref<Profile> pilot = createPilot(name, slot, 0);
  // On failure the slot stays empty and no pilot becomes current.
  if (!pilot) {
    showMessageBox("THE PILOT COULD NOT BE CREATED");
    return Outcome::Stay;
  }
  pilotState.pilots[static_cast<std::size_t>(slot)] = pilot;
  setCurrentPilot(pilot);
  pilot->save();  // the current pilot's save names it in the options file
  pilotState.menuParticleCount = pilot->pixels;
  return Outcome::PilotCreated;
}

PilotSelect::Outcome PilotSelect::frame(int menuX, int menuTop) {
  int click = theCursor().click;
  int w = toIntSaturating(displaySettings.resolutionWidth);
  int h = toIntSaturating(displaySettings.resolutionHeight);
  Outcome outcome = Outcome::Stay;
  for (int slot = 0; slot < 4; ++slot) {
    layOutSlot(slot, menuX, menuTop);
    Button& button = *slotButtons[static_cast<std::size_t>(slot)];
    const Ref<Profile> pilot = pilotState.pilots[static_cast<std::size_t>(slot)];
    // Captured before update, so comparing it with the button's new toggle state tells a fresh
    // click into the box from a box that was just left.
    bool wasEditing = editingSlot == slot;
    button.update(click);
    if (pilot) {
      if (button.pressed == 2) {
        setCurrentPilot(pilot);
        pilotState.menuParticleCount = pilot->pixels;
      }
    } else if (button.toggle == 2 && !wasEditing) {
      // Clicked into: the placeholder goes, and so does the current pilot.
      if (editingSlot >= 0) cancelEditing();
      const std::string& damaged = pilotState.damagedFiles[static_cast<std::size_t>(slot)];
      if (!damaged.empty() && !damageToldFor[static_cast<std::size_t>(slot)]) {
        damageToldFor[static_cast<std::size_t>(slot)] = true;
        // Shows only the part after the last '/': "x/y" gives "y". A path with no '/' is shown
        // whole, since npos + 1 wraps to 0.
        showMessageBox("THE PROFILE IN THIS SLOT COULD NOT BE READ. ITS FILE IS KEPT AS " +
                       damaged.substr(damaged.find_last_of('/') + 1) + ".");
      }
      button.text.clear();
      editingSlot = slot;
      setCurrentPilot(nullptr);
    } else if (wasEditing && button.toggle != 2) {
      editingSlot = -1;
      std::string name = button.text;
      if (!name.empty()) outcome = finishName(slot, name);
    }
  }
  for (int slot = 0; slot < 4; ++slot) {
    Button& button = *slotButtons[static_cast<std::size_t>(slot)];
    std::string typed = button.text;
    int textBox = button.textBox;
    // An idle name box shows its placeholder. An active box that is still empty shows the
    // invitation instead.
    if (textBox && button.toggle != 2) {
      button.text = pilotState.damagedFiles[static_cast<std::size_t>(slot)].empty()
                        ? "- blank profile -"
                        : "- profile could not be read -";
    } else if (textBox && typed.empty()) {
      button.text = "[ enter name ]";
      button.textBox = 0;  // no blinking "_" after the invitation
    }
    button.draw();
    // The typed text and the textBox flag are restored after drawing, so the placeholders never
    // reach layOutSlot, finishName or typedName.
    button.text = typed;
    button.textBox = textBox;
  }

  deleteB->x = w - deleteB->wid - 10;
  deleteB->y = 10;
  exitB->x = w - exitB->wid - 10;
  exitB->y = h - exitB->het - 10;
  // The button is greyed out when there is no current pilot, and the press is checked against
  // currentPilot again before asking.
  deleteB->active = pilotState.currentPilot ? 1 : 0;
  deleteB->update(click);
  exitB->update(click);
  deleteB->draw();
  exitB->draw();
  if (deleteB->pressed == 2 && pilotState.currentPilot) {
    Ref<Profile> pilot = pilotState.currentPilot;
    if (askYesNo("DELETE PILOT " + pilot->name + "?", 0)) {
      printLog("deleting pilot " + pilot->name);
      deletePilot(pilot);
    }
  }
  // EXIT GAME overrides a PilotCreated outcome from the same frame.
  if (exitB->pressed == 2) outcome = Outcome::ExitGame;
  return outcome;
}
