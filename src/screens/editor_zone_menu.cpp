/*
 * Holds the zone editor menu loop and the file work behind its buttons. runZoneEditorMenu calls
 * zoneMenuLoop, which draws the mission list, the selected mission's map list and the buttons, and
 * returns one action; the outer loop carries out that action and shows the menu again, keeping the
 * mission, the map and the new-or-load mode in a ZoneChoice between runs. ACCEPT either loads the
 * chosen map or makes a new one through newMap, then runs the map editor and returns. newMission,
 * newMap and deleteMission report failures as messages or return values and make or remove files
 * through the mission script helpers.
 */
#include "screens/editor_zone_menu.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/ship_config_files.h"
#include "platform/graphics.h"
#include "screens/editor_map.h"
#include "screens/editor_map_model.h"
#include "screens/editor_menu.h"
#include "screens/editor_widgets.h"
#include "screens/hangar_parts.h"
#include "screens/menu_drawing.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/game_fonts.h"
#include "stage/mission_scripts.h"
#include "ui/dialogs.h"
#include "ui/modal_frame.h"
#include "ui/slist.h"

namespace {

// If more missions exist than this, a message is shown and the list is cut to the first 63.
constexpr int mostListedMissions = 63;

enum class ZoneAction { none, accept, back, deleteMap, newMission, deleteMission };

// Builds a 300 x 420 list at (x, 80) with 30 pixel entries and highlanderToggle set; the entry
// equal to selected gets toggle 2 and every other entry gets 1, and toggledEntry reads that state
// back.
Ref<SList> makeNameList(int x, const std::vector<std::string>& names, const std::string& selected) {
  Ref<SList> list = makeRef<SList>();
  list->entryHet = 30;
  list->highlanderToggle = 1;
  list->init(x, 80, 300, 420, nullptr);
  for (const std::string& name : names) {
    Ref<Button> entry = list->add_button(name, 0, 0, nullptr, 0, 0, -1);
    entry->toggle = name == selected ? 2 : 1;
  }
  return list;
}

// The text of the last entry with toggle 2, or "" when none has it.
std::string toggledEntry(const Ref<SList>& list) {
  std::string chosen;
  list->entryList.forEach([&](Button& entry) {
    if (entry.toggle == 2) chosen = entry.text;
  });
  return chosen;
}

// What the player picked, kept from one run of the menu to the next.
struct ZoneChoice {
  std::string mission, map;
  bool loadMode = false;
};

ZoneAction zoneMenuLoop(int devMode, ZoneChoice& choice) {
  std::vector<std::string> missions = editorMissions(devMode);
  if (static_cast<int>(missions.size()) > mostListedMissions) {
    showMessageBox(
        "Number of missions exceeds the amount that I thought would be enough for "
        "anybody. Only the first 63 are listed.");
    missions.resize(mostListedMissions);
  }
  for (const std::string& name : missions) printLog("added mission " + name);
  Ref<SList> missionList = makeNameList(40, missions, choice.mission);
  Ref<SList> mapList;
  // Starts at a value that differs from the empty name, so on the first frame the map list is
  // built even when no mission is toggled.
  std::string listedFor = "\n";
  int w = screenWidth();
  EditorButtons buttons;
  int bx = w - 290;
  Ref<Button> newB =
      buttons.add("NEW map", bx, 80, "Make a new map for the selected mission.", 120, 40);
  Ref<Button> loadB =
      buttons.add("LOAD map", bx + 130, 80, "Edit a map of the selected mission.", 120, 40);
  Ref<Button> deleteMapB = buttons.add("[ delete map ]", bx, 150, "", 250, 40);
  Ref<Button> newMissionB = buttons.add("[ new mission ]", bx, 210, "", 250, 40);
  Ref<Button> deleteMissionB = buttons.add("[ delete mission ]", bx, 260, "", 250, 40);
  Ref<Button> acceptB = buttons.add("ACCEPT", bx, 380);
  Ref<Button> backB = buttons.add("BACK", bx, 460);
  newB->toggle = choice.loadMode ? 1 : 2;
  loadB->toggle = choice.loadMode ? 2 : 1;
  clearPendingInput();
  for (;;) {
    beginModalFrame();
    requestMenuMusic();
    int click = theCursor().click;
    missionList->update(click);
    choice.mission = toggledEntry(missionList);
    // The map list is rebuilt only when the toggled mission changes, with the previous map name
    // preselected if the new mission has a map of that name.
    if (choice.mission != listedFor) {
      listedFor = choice.mission;
      mapList = makeNameList(380, missionMaps(choice.mission), choice.map);
    }
    // The map list takes clicks only in load mode, but choice.map is read from it on every frame.
    if (choice.loadMode) mapList->update(click);
    choice.map = toggledEntry(mapList);
    buttons.update();
    // The two mode toggles: one on at a time.
    if (newB->pressed == 2) choice.loadMode = false;
    if (loadB->pressed == 2) choice.loadMode = true;
    newB->toggle = choice.loadMode ? 1 : 2;
    loadB->toggle = choice.loadMode ? 2 : 1;
    bool haveMission = !choice.mission.empty(), haveMap = !choice.map.empty();
    // In new mode a mission is enough for ACCEPT; in load mode a map must be chosen too.
    acceptB->active = haveMission && (!choice.loadMode || haveMap) ? 1 : 0;
    deleteMapB->active = haveMission && haveMap && choice.loadMode ? 1 : 0;
    deleteMissionB->active = haveMission ? 1 : 0;

    setDrawColor(255, 255, 255);
    drawFontTextCentred(gameFonts.font24, ": MISSION :", 190, 40);
    missionList->draw();
    if (choice.loadMode) {
      drawFontTextCentred(gameFonts.font24, ": MAP :", 530, 40);
      mapList->draw();
    }
    buttons.draw();
    // The checks run in this order and a later one overwrites an earlier one: delete mission wins
    // over new mission, which wins over delete map, then back, then accept.
    ZoneAction action = ZoneAction::none;
    if (acceptB->pressed == 2 && acceptB->active) action = ZoneAction::accept;
    if (backB->pressed == 2 || actionHit("escape", -1) > 0) action = ZoneAction::back;
    if (deleteMapB->pressed == 2 && deleteMapB->active) action = ZoneAction::deleteMap;
    if (newMissionB->pressed == 2) action = ZoneAction::newMission;
    if (deleteMissionB->pressed == 2 && deleteMissionB->active) action = ZoneAction::deleteMission;
    endModalFrame();
    // Input is cleared before returning so the click that chose the action is not read again when
    // the menu reopens.
    if (action != ZoneAction::none) {
      clearPendingInput();
      return action;
    }
  }
}

}  // namespace

void runZoneEditorMenu(int devMode) {
  printLog("ZONE EDITOR MENU");
  ZoneChoice choice;
  for (;;) {
    switch (zoneMenuLoop(devMode, choice)) {
      case ZoneAction::accept: {
        // In new mode, newMap asks for everything and returns "" when nothing was made; the map
        // editor then does not run, but the menu still returns.
        std::string map = choice.loadMode ? choice.map : newMap(choice.mission);
        // A load that fails shows the message and breaks out of the switch, so the menu opens
        // again with the same choice.
        if (choice.loadMode && !openMap(choice.mission, map)) {
          showMessageBox("The map '" + map + "' could not be read.");
          break;
        }
        if (!choice.mission.empty() && !map.empty()) runMapEditor(choice.mission, map);
        return;
      }
      case ZoneAction::back:
        return;
      case ZoneAction::deleteMap:
        // Only an answer of 1 deletes anything; after a deletion the map name is cleared so the
        // deleted map is not preselected.
        if (askYesNo("Delete map '" + choice.map + "'?", 0) == 1) {
          deleteMapFiles(choice.mission, choice.map);
          choice.map.clear();
        }
        break;
      case ZoneAction::deleteMission:
        // The failure message appears only after a confirmed deletion that did not remove
        // everything.
        if (askYesNo(
                "Delete mission '" + choice.mission + "' and all associated maps and configs?'",
                0) == 1 &&
            !deleteMission(choice.mission))
          showMessageBox("Some files of the mission '" + choice.mission +
                         "' could not be deleted.");
        break;
      case ZoneAction::newMission: {
        std::string made = newMission();
        // The new mission becomes the selection; the list shows it on the next run because
        // zoneMenuLoop reads the missions again each time.
        if (!made.empty()) choice.mission = made;
        break;
      }
      case ZoneAction::none:
        break;
    }
  }
}

std::string newMission() {
  // The typed name is lowered before use; makeMissionFromTemplate returns the reason as text, or
  // "" when the mission was made.
  std::string name = toLowerText(askText("NEW MISSION NAME:", 1, longestEditorName));
  if (name.empty()) return "";
  printLog("making a new mission: '" + name + "'");
  std::string problem = makeMissionFromTemplate(name);
  if (!problem.empty()) {
    showMessageBox("The mission was not made: " + problem);
    return "";
  }
  return name;
}

std::string newMap(const std::string& mission) {
  if (mission.empty()) {
    printLog("tried to make a map for a null mission!");
    return "";
  }
  printLog("making map for mission '" + mission + "'");
  std::string name = askText("Enter new map name:", 1, longestEditorName);
  if (name.empty()) return "";
  // The name check comes first; only a name that passes is tested for an existing .lua or .map
  // file of that name in the mission folder.
  std::string problem = editorNameProblem(name);
  std::string folder = missionFolder(mission);
  if (problem.empty() &&
      (fileExists(folder + name + ".lua") || fileExists(folder + name + ".map"))) {
    printLog("    map already exists!");
    problem = "A map named '" + name + "' already exists.";
  }
  if (!problem.empty()) {
    showMessageBox("The map was not made: " + problem);
    return "";
  }
  std::vector<std::string> icons;
  // The menu icons offered are the hud graphics whose names start with "mission_" and pass
  // isSafeFileName.
  for (const std::string& file : listDirectory(dataDirectories.hudGfxDir))
    if (file.rfind("mission_", 0) == 0 && isSafeFileName(file)) icons.push_back(file);
  std::string icon = chooseFromList(icons, "mission_default.png", "Select menu icon:");
  std::string description = askText("Enter map description:", 0, 256);
  std::string templateFile = chooseFromList(mapScriptTemplates(), "", "Select template script:");
  if (templateFile.empty()) {
    printLog("    invalid map script template!");
    return "";
  }
  // The map script is made first and the mission script line is added only if that succeeded;
  // whichever step fails first, its reason is shown and "" is returned.
  problem = makeMapScript(mission, name, templateFile);
  if (problem.empty()) problem = addMapToMissionScript(mission, name, icon, description);
  if (!problem.empty()) {
    showMessageBox("The map was not made whole: " + problem);
    return "";
  }
  EditedMap& map = editedMap();
  // clear resets the map to half size 10, so the map is 21 x 21 tiles and the gate is placed on
  // tile (10, 10), its centre.
  map.clear();
  map.icons.push_back(makeTerrainIcon("gate", map.halfWidth, map.halfHeight));
  // Waypoint 0 is where the players start: on the gate.
  map.waypoints[0] = {1, map.halfWidth, map.halfHeight, 0, 0};
  if (!saveMap(mission, name)) {
    showMessageBox("The map file of '" + name + "' could not be written.");
    return "";
  }
  return name;
}

bool deleteMission(const std::string& mission) {
  // A reserved name would reach the stock configurations ("base").
  if (missionFolder(mission).empty() || !editorNameProblem(mission).empty()) return false;
  // Config files are removed even when the folder was not removed whole; the return value reflects
  // only the folder.
  bool whole = deleteMissionFolder(mission);
  const std::string& configs = dataDirectories.configSourceDir;
  for (const std::string& file : listDirectory(configs)) {
    std::vector<std::string> parts = parseConfigFileName(file);
    // The owner parsed from each config file name is compared with the lowered mission name, so
    // the owner must match exactly.
    if (!parts.empty() && parts[0] == toLowerText(mission))
      deleteShipConfig(parts[1], parts[2], parts[0]);
  }
  return whole;
}
