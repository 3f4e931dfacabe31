#pragma once
// The stage select: the maps of one mission as a carousel, one at a time.
// Each declared map that is not hidden is an entry "NN - name" (its row
// number from 01), or "NN - ???" while the pilot has not unlocked it; a
// locked entry shows "[   STAGE LOCKED   ]" and cannot be taken. A mission
// that offers a playthrough gets a first entry under its own name, and with
// Hardcore Mode a last entry "Hardcore Mode". The side arrows (or Tab and
// Shift+Tab) turn the carousel, SELECT (or Space) takes the entry, Return
// (or the escape control) leaves; the screen fades in from black and out
// again before it answers.

#include <string>
#include <vector>

#include "base/object.h"
#include "ui/button.h"

class Image;
class MissionMenu;

// One stage-select entry.
struct StageEntry {
  enum class Kind { Map, Playthrough, Hardcore };
  Kind kind = Kind::Map;
  std::string label;  // "01 - name", "02 - ???", the mission name, "Hardcore Mode"
  std::string desc;
  std::string icon;    // interface picture name
  std::string key;     // the map key the entry plays
  std::string prefix;  // the key up to its first "_" ("starnode", "battle")
  std::string rest;    // the key after it: the map's name
  bool takeable = true;
};

// The entries of a mission, in the order the carousel shows them.
std::vector<StageEntry> buildStageEntries(const MissionMenu& mission);

// The label of the entry chosen last (the carousel opens on it next time).
std::string& lastChosenStage();

class StageSelectScreen : public Object {
 public:
  // Buttons and pictures for these entries; opens on lastChosenStage.
  void init(std::vector<StageEntry> list);
  // One frame: input, draw, fade. The chosen index once the fade to black
  // is over, -2 once the fade after leaving is over, else -1.
  int frame();
  // Turns the carousel by one entry (+1 next, -1 previous), wrapping.
  void cycleSelection(int dir);
  // Chooses the shown entry when it can be taken; false otherwise.
  bool choose();

  std::vector<StageEntry> entries;
  int selected = 0;
  int launch = -1;
  float fadeCurrent = 1, fadeTarget = 0;
  float tween = 0;  // slide progress, from +-1 to 0
  int previous = 0;
  Ref<Button> backB, launchB, prevB, nextB;

 private:
  void draw();
  void drawEntryPicture(int index, float x, float y, float scale);
  void drawDescription(const StageEntry& entry, int x, int y);
  std::vector<Ref<Image>> pictures_, halos_;
  int shiphet_ = 256;
};

// Runs the stage select for a mission: the chosen map key ("" when the
// player left). Sets the mission's playthrough and hardcore flags from the
// entry and remembers its label.
std::string runStageMenu(MissionMenu& mission);
