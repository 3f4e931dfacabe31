#pragma once
// The carousel of the deploy, unlock and stage menus (HUD_deploy): one item
// at a time, large in the middle, with its name plate, cost line and stats
// panels, arrows at both sides (the whole side of the screen is the arrow;
// Tab and Shift+Tab too), configuration arrows for ships with several
// configurations, and a wide action button at the bottom: LAUNCH (mode 0),
// UNLOCK (mode 1) or SELECT (mode 2). The screen fades in from black and
// fades out after a choice; deployMenuFrame reports the choice once the
// fade is complete.
//
// Callers set `mode`, `entryList` and `bank`, call init, then call
// deployMenuFrame every frame until it returns an index (0 or more) or -2.

#include <list>
#include <vector>

#include "base/object.h"
#include "pilot/ship_entry.h"
#include "ui/button.h"
#include "ui/hud.h"

class Image;

class HUD_deploy : public HUD {
 public:
  // Launch costs (mode 0), the table of rows, the first selection, the buttons.
  void init() override;
  // The buttons and the fade, once per frame (the flag is unused: the
  // cursor's click flag is read).
  void update(int flag) override;
  // The whole screen.
  void draw() override;
  // To the next (+1) or previous (-1) filled row, wrapping.
  void cycleSelection(int dir);
  // To the next or previous configuration of the row, wrapping.
  void cycleConfig(int dir);
  // The row's first configuration; the arrows show when it has several.
  void resetSelConfig();

  int launch = -1;
  int mode = 0;
  int click = 0;
  int namewid = 300, namehet = 64;
  int shiphet = 256;
  int configwid = 128, confighet = 54;
  int statwid = 246, stathet = 190;
  std::list<Ref<Entry>> entryList;
  std::vector<std::vector<Ref<Entry>>> deployEntry;
  int configsAvailable = 1;
  int selChassis = 0, selConfig = 0;
  Ref<Entry> selEntry;
  Ref<Entry> oldEntry;
  float selEntry_tween = 0;
  int bank = 0;
  float fadeCurrent = 1, fadeTarget = 0;
  Ref<Image> grid_gfx, gridbig_gfx, gridsmall_gfx;
  std::vector<Ref<Image>> point_gfx;
  Ref<Image> bigpoint_gfx;
  Ref<Image> pointcounter_gfx;
  Ref<Button> backB, launchB, prevConfigB, nextConfigB, prevShipB, nextShipB;

  // The caption over the configuration selector, and where the bank's cost
  // figure is written (the ship arrows keep below it).
  static constexpr const char* configCaption = "- configuration -";
  static constexpr int bankCostY = 152;

  // The item at a row and column of deployEntry; null off the table or in an empty cell.
  Ref<Entry> entryAt(int row, int column) const;

 private:
  void drawPicture(int pictureY);
  // The stats panels' height: room for every row of the ship panel.
  int statsPanelHeight() const;
  void drawStats(int y, int height);
  void drawBank();
};

// One frame of the screen: the index of the chosen entry in entryList once
// the fade-out after the choice is complete, -2 once the fade-out after
// leaving is complete, else -1.
int deployMenuFrame(HUD_deploy& screen);
// The same frame inside a loop that times and presents its own frames (the
// game session's deploy handshake, which keeps the network serviced): the
// music, the moves, the choice and the drawing, but no frame start or end.
int deployMenuStep(HUD_deploy& screen);
