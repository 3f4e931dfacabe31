#pragma once
// The options screen: the display mode (full screen, a window fitted to the
// desktop, or one of the fixed sizes), the three volumes in quarter steps,
// and the key, mouse and joystick binding of each of the five actions, with
// a capture box that waits for the new button. Run modally from the main
// menu and the pause menu; on leaving it writes the bindings, the display
// mode and the volumes to "vantrel.options", so nothing chosen here is lost
// however the game is left afterwards.

#include <array>
#include <functional>
#include <vector>

#include "base/ref_list.h"
#include "shell/options_file.h"
#include "ui/button.h"
#include "ui/hud.h"

class Image;

class HUD_options : public HUD {
 public:
  // Builds the buttons, then checks once which display sizes are usable.
  void init() override;
  // The three columns' buttons, and the cache keys: F12 empties the image
  // caches, F11 the sound cache, so edited files are read again.
  void update(int flag) override;
  // The title, the RETURN button (its click sets abort) and the column head.
  void draw() override;

  // The display sizes: with force 1 (or on a click) asks whether each size is
  // usable; a click on a usable one reopens the display at that size.
  void updateResoButtons(int force);
  // The volume rows: a click on button j sets that volume to j x 0.25.
  void updateAudioButtons();
  // The binding grid with its capture box, and the two reset buttons.
  void updateControlButtons();

  int abort = 0;
  int resox = 100, resoy = 110;
  Ref<Image> grid_gfx, gridbig_gfx, gridsmall_gfx;
  Ref<Button> resumeB;
  RefList<Button> resoBList;
  RefList<Button> audio_sndBList, audio_sfxBList, audio_musicBList;
  std::array<std::array<Ref<Button>, 3>, 5> keyButtons{};
  Ref<Button> resetB;
  Ref<Button> joyoffsetB;
  int joydetected = 0;
  // Runs once in every frame of the screen and of its capture box (a paused
  // LAN host serves its players there). Empty: nothing.
  std::function<void()> eachFrame;

 private:
  void drawBackground();
  // Waits for the new button of one cell and stores it under the rules of the grid.
  void captureBinding(int action, int device);
};

// Runs the options screen until RETURN or the escape action, then saves
// the bindings, display mode and volumes. `eachFrame` runs once a frame
// meanwhile, the capture box's frames included.
void runOptionsScreen(const std::function<void()>& eachFrame = {});

// Writes the display mode (with "resolution_override 1") and the three
// volumes to the options file: what the options screen and the main menu's
// exit keep for the next run.
void saveDisplayAndVolumeOptions();
// Those option rows, for a save that must not end the game (quitting).
std::vector<OptionRow> displayAndVolumeOptionRows();

// The text of a binding cell: "n/a" unbound, "Button " + (n + 1) for a
// joystick button, else the key-name table's entry.
std::string bindingCellText(int action, int device);
