#pragma once
// The main menu, the game's front door. It shows the title and the title
// ship, welcomes the current pilot and offers its rows: PLAY (the
// single-player missions, then a mission's stage select), LAN PLAY (when
// the LAN prototype is switched on), UNLOCK, HANGAR (once the pilot has the
// free-edit hangar), OPTION, PILOTS, EDITOR and EXIT. Without a current
// pilot it opens on the pilot select. Clicking the title ship starts the
// secret arcade mode; once the pilot has flown it, the best run shows under
// the ship. What the rows start (sessions, hangar, unlock menu,
// editors) is reached through the menu actions.
//
// A pilot with a saved campaign who chooses PLAY or LAN PLAY is asked
// "Saved game detected. Load?"; answering no asks once more before the save
// is deleted, and a second no keeps the save and stays in the menu.
//
// Leaving saves every pilot and writes the display mode (with
// "resolution_override 1") and the volumes to the options file.

#include <string>
#include <vector>

#include "base/object.h"
#include "screens/pilot_select.h"

class Image;
class MissionMenu;

class MainMenu : public Object {
 public:
  enum State {
    Menu = 0,
    Missions = 1,
    Stage = 2,
    Pilots = 3,
    Leave = 4,
    LanMissions = 5,
    Editors = 6
  };

  // Centres the cursor, flushes input, loads the title ship; the pilot
  // select without a current pilot.
  void init();
  // One frame of the menu; false once the player has left it.
  bool frame();
  // The rows of the current state, in order ("" for a row left empty).
  std::vector<std::string> rowLabels() const;
  // The current pilot's best arcade run as the title ship's caption shows
  // it ("BEST RUN <score>  WAVE <wave>"), or "" without one. Read from the
  // pilot's file when the pilot changes or a run has ended.
  std::string arcadeBestText();

  int state = Menu;
  std::vector<Ref<MissionMenu>> missions;
  std::string chosenMission;
  float clickLock = 0;
  float fade = 1;
  Ref<PilotSelect> pilotSelect = makeRef<PilotSelect>();

 private:
  struct TrailPixel {
    float x, y;
    int size;
    float alpha;
  };
  void drawTitle(int menuX, int menuTop);
  void flyTitleShip(int menuX, int menuTop);
  bool overTitleShip() const;
  void actOnRow(int row);
  void enterMissionList(int listState);
  void runStageSelect();
  void runEditors();

  std::vector<Ref<Image>> ship_;
  float shipX_ = -100, shipY_ = 0, shipAngle_ = 0;
  std::vector<TrailPixel> trail_;
  bool arcadeShown_ = false;
  std::string arcadeOf_;  // the pilot whose record arcadeBest_ holds
  std::string arcadeBest_;
  bool arcadeKnown_ = false;
};

// The menu loop; returns when the player leaves (the program then ends).
void runMainMenu();

// What leaving the menu keeps: every pilot saved, then the display mode and
// volumes written to the options file.
void saveOnLeavingMenu();
