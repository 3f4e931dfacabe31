/*
 * Runs the editor menu and the ship editor menu as modal loops, decides which missions the editors
 * offer, and opens the hangars and the chassis creator from the ship editor menu. Each loop frame
 * begins the modal frame, updates and draws the buttons, works out whether to leave, and ends the
 * frame; only then does it act on a pressed button. Input is cleared after each submenu or hangar
 * returns, so the click that closed it is not read again by the menu underneath. Developer mode
 * comes from the launch options, and it alone unlocks the ROOT HANGAR and the hidden missions.
 */
#include "screens/editor_menu.h"

#include <list>

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/chassis_creation.h"
#include "pilot/ship_config_files.h"
#include "pilot/ship_factory.h"
#include "platform/graphics.h"
#include "screens/editor_widgets.h"
#include "screens/editor_zone_menu.h"
#include "screens/file_chooser.h"
#include "screens/hangar_parts.h"
#include "screens/hangar_screen.h"
#include "screens/menu_drawing.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/game_fonts.h"
#include "shell/launch_options.h"
#include "ships/chassis.h"
#include "ships/ship.h"
#include "stage/mission_scripts.h"
#include "ui/dialogs.h"
#include "ui/modal_frame.h"

int editorDeveloperMode() {
  return launchOptions.developer ? 1 : 0;
}

// Lists the folders under missionSourceDir in listDirectory's order, skipping empty names, names
// starting with '.', names that fail isSafeFileName, and anything that is not a folder; devMode 0
// also skips folders holding hidden.txt and the folder named template.
std::vector<std::string> editorMissions(int devMode) {
  std::vector<std::string> missions;
  const std::string& root = dataDirectories.missionSourceDir;
  for (const std::string& name : listDirectory(root)) {
    if (name.empty() || name[0] == '.' || !isSafeFileName(name) || !directoryExists(root + name))
      continue;
    if (!devMode && (fileExists(root + name + "/hidden.txt") || name == "template")) continue;
    missions.push_back(name);
  }
  return missions;
}

void runEditorMenu() {
  printLog("EDITOR MENU");
  int w = screenWidth();
  EditorButtons buttons;
  Ref<Button> zoneB = buttons.add("ZONE EDITOR", w / 2 - 125, 150);
  Ref<Button> shipB = buttons.add("SHIP EDITOR", w / 2 - 125, 250);
  Ref<Button> exitB = buttons.add("EXIT EDITOR", w / 2 - 125, 350);
  clearPendingInput();
  for (;;) {
    beginModalFrame();
    requestMenuMusic();
    buttons.update();
    setDrawColor(255, 255, 255);
    drawFontTextCentred(gameFonts.font44, "EDITORS", w / 2.0f, 60);
    setDrawColor(180, 180, 180);
    drawFontTextCentred(nullptr, "These editors are a little janky. Use at your own risk.",
                        w / 2.0f, static_cast<float>(screenHeight() - 40));
    buttons.draw();
    // The decision to leave is taken inside the frame but acted on only after endModalFrame, so
    // the last frame is finished before the loop breaks.
    bool leave = exitB->pressed == 2 || actionHit("escape", -1) > 0;
    endModalFrame();
    if (leave) break;
    // The zone editor menu runs only after this frame has ended; on its return, input is cleared
    // so its closing click does not press a button here.
    if (zoneB->pressed == 2) {
      runZoneEditorMenu(editorDeveloperMode());
      clearPendingInput();
    }
    if (shipB->pressed == 2) {
      runShipEditorMenu(editorDeveloperMode());
      clearPendingInput();
    }
  }
  clearPendingInput();
}

namespace {

// Collects the names of chassis whose custom field is 1, then builds a ship for each config file
// whose parsed owner (parts[0]) is "base" and whose chassis name (parts[1]) matches one of those
// names, ignoring case; parts[2] is passed as the config. A makeShip that returns null adds
// nothing.
void openCustomHangar() {
  std::list<Ref<Ship>> ships;
  std::vector<std::string> custom;
  chassisList().forEach([&](Chassis& chassis) {
    if (chassis.custom != 1) return;
    printLog("custom chassis found : [" + chassis.name + "]    mass " +
             formatDecimal(chassis.mass));
    custom.push_back(chassis.name);
  });
  for (const std::string& file : listDirectory(dataDirectories.configSourceDir)) {
    std::vector<std::string> parts = parseConfigFileName(file);
    if (parts.empty() || parts[0] != "base") continue;
    for (const std::string& name : custom)
      if (equalsIgnoringCase(parts[1], name))
        if (Ref<Ship> ship = makeShip(name, parts[2], "base", 0, "", 0, 0)) ships.push_back(ship);
  }
  // With no ship built, only the message shows and no hangar opens.
  if (ships.empty()) {
    showMessageBox("No custom chassis found!");
    return;
  }
  openHangar("base", ships, nullptr, -1, 1, 0);
}

void openStageHangar(int devMode) {
  std::vector<std::string> missions = editorMissions(devMode);
  if (missions.empty()) {
    showMessageBox("No missions found!");
    return;
  }
  // An empty answer from chooseFromList ends the call without opening a hangar.
  std::string mission = chooseFromList(missions, "", "Select a mission to make ships for:");
  if (mission.empty()) return;
  openHangar(mission, configShipsOf(mission, 1), nullptr, -1, 0, 0);
}

}  // namespace

void runShipEditorMenu(int devMode) {
  printLog("SHIP EDITOR MENU");
  int w = screenWidth();
  EditorButtons buttons;
  int x = w / 2 - 125;
  Ref<Button> newB = buttons.add("NEW CHASSIS", x, 100, "Makes a new ship chassis.");
  Ref<Button> customB =
      buttons.add("CUSTOM HANGAR", x, 180, "Modify null configs of custom-made ships.");
  Ref<Button> stageB = buttons.add("STAGE HANGAR", x, 260, "Create stage-specific ship configs.");
  Ref<Button> rootB = buttons.add("ROOT HANGAR", x, 340, "Modify null configs of ALL ships.");
  Ref<Button> backB = buttons.add("BACK", x, 420);
  // ROOT HANGAR is only clickable in developer mode; the devMode test where it is handled below
  // checks again.
  rootB->active = devMode ? 1 : 0;
  clearPendingInput();
  for (;;) {
    beginModalFrame();
    requestMenuMusic();
    buttons.update();
    setDrawColor(255, 255, 255);
    drawFontTextCentred(gameFonts.font44, "SHIP EDITOR", w / 2.0f, 30);
    buttons.draw();
    bool leave = backB->pressed == 2 || actionHit("escape", -1) > 0;
    endModalFrame();
    if (leave) break;
    if (newB->pressed == 2 && createChassis() == 0)
      showMessageBox("Chassis creation failed. Check the log for details.");
    if (customB->pressed == 2) openCustomHangar();
    if (stageB->pressed == 2) openStageHangar(devMode);
    if (rootB->pressed == 2 && devMode)
      openHangar("base", configShipsOf("base", 1), nullptr, -1, 1, 0);
    // Runs at the end of every frame that did not leave, whether or not a button acted.
    clearPendingInput();
  }
  clearPendingInput();
}

// Asks in order for a script, a graphic and a name, returning 0 as soon as an answer is empty or a
// chosen file does not exist under its folder (shipSourceDir, then shipGfxDir); the chosen names
// are relative to those folders and are joined to them.
int createChassis() {
  const DataDirectories& dirs = dataDirectories;
  // 1. The script to copy.
  std::string script = chooseContentFile("Select a chassis to copy", "Chassis Lua:lua;All Files:*",
                                         dirs.shipSourceDir);
  printLog("selected chassis: [" + dirs.shipSourceDir + script +
           "], checking to make sure it's valid...");
  if (script.empty() || !fileExists(dirs.shipSourceDir + script)) return 0;
  // 2. The picture.
  std::string upperScript = upperText(script);
  std::string graphic = chooseContentFile("Select a graphic for the new " + upperScript,
                                          "Ship PNG:png;All Files:*", dirs.shipGfxDir);
  printLog("selected graphic: [" + dirs.shipGfxDir + graphic + "]");
  if (graphic.empty() || !fileExists(dirs.shipGfxDir + graphic)) return 0;
  // 3. The name.
  std::string name =
      askText("Select a name for the new copy of " + upperScript, 1, longestEditorName);
  printLog("selected name: [" + name + "]");
  if (name.empty()) return 0;
  // 4 to 8. The files, refused with the reason when the name cannot be used.
  ChassisCreation made = createChassisFiles(script, graphic, name);
  if (!made.error.empty()) {
    showMessageBox("The chassis was not made: " + made.error + ".");
    return 0;
  }
  showMessageBox(made.name + " chassis successfully created! " + "You may now open " +
                 made.fileName +
                 " (in code/shipSource) with your favorite text editor to modify its attributes. " +
                 "Enter the CUSTOM HANGAR to set its configs and component space.");
  return 1;
}
