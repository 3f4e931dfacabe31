// The editors as a player uses them, through the real event queue: the
// EDITOR row opens the editor menu in a 1024 x 600 window; a new mission and
// a map are made from the zone editor, a ship is placed and saved in the map
// editor, and the map is then played from the stage menu to its result. The
// chassis creator's new hull shows in the CUSTOM HANGAR.
#include <gtest/gtest.h>

#include "app/menu_wiring.h"
#include "app/session_wiring.h"
#include "editor_fixture.h"
#include "net/net_session_state.h"
#include "screens/editor_map.h"
#include "screens/editor_map_model.h"
#include "screens/editor_menu.h"
#include "screens/main_menu.h"
#include "session/game_mode.h"
#include "session/lan_state.h"
#include "session/session_automation.h"
#include "session/session_hooks.h"
#include "session/session_lifecycle.h"
#include "shell/launch_options.h"
#include "sim/effects.h"
#include "sim/world_lists.h"
#include "stage/faction_table.h"

namespace {

constexpr int W = 1024, H = 600;
constexpr int menuRowX = 520, editorRowY = 290 + 25 * 6 + 12;  // the 800 x 600 main menu
constexpr int yesX = W / 2 - 120, yesY = H / 2 + 92;           // askYesNo's YES
constexpr int zoneButtonX = W - 290 + 125;

class EditorFlow : public EditorTest {
 protected:
  // Steps by frame number as `script` does, keeping 1024 x 600 shots by name.
  void scriptWithShots(std::map<int, std::function<void()>> steps, std::map<int, std::string> shots,
                       int limit = 600) {
    script(std::move(steps), limit);
    shots_ = std::move(shots);
    ModalFrameHooks hooks;
    hooks.top = [this, limit] {
      ++frame_;
      if (frame_ > limit) throw std::runtime_error("the editors never closed");
      auto [first, last] = steps_.equal_range(frame_);
      for (auto step = first; step != last; ++step) step->second();
    };
    hooks.beforePresent = [this] {
      auto shot = shots_.find(frame_);
      if (shot == shots_.end()) return;
      shot_ = grabPixmap(0, 0, W, H);
      pictures_[shot->second] = shot_;
      keepShot(shot->second);
    };
    setModalFrameHooks(hooks);
  }
  std::map<int, std::string> shots_;
  std::map<std::string, Pixmap> pictures_;
};

// The tile (column, row) of the map editor's view, centred on a 21 x 21 map.
int tileX(int column) {
  int scroll = 21 * MapEditorScreen::cellSize / 2 - (W - 2 * MapEditorScreen::panelWidth) / 2;
  return MapEditorScreen::panelWidth + column * MapEditorScreen::cellSize - scroll + 13;
}
int tileY(int row) {
  int scroll = 21 * MapEditorScreen::cellSize / 2 - H / 2;
  return row * MapEditorScreen::cellSize - scroll + 13;
}

TEST_F(EditorFlow, ANewMissionAndMapAreMadePlacedSavedAndPlayedFromTheStageMenu) {
  pilot("ACE");
  installMenuWiring();
  ASSERT_TRUE(menuActions().openEditors) << "the EDITOR row reaches the editors";
  menuActions().playStage = nullptr;
  std::map<int, std::function<void()>> steps;
  click(steps, 1, menuRowX, editorRowY);  // EDITOR
  click(steps, 10, W / 2, 180);           // ZONE EDITOR
  click(steps, 20, zoneButtonX, 230);     // [ new mission ]
  steps[28] = typed("MyMod");
  tap(steps, 40, 13);
  click(steps, 50, zoneButtonX, 410);  // ACCEPT (a new map)
  steps[58] = typed("arena");
  tap(steps, 70, 13);
  tap(steps, 78, 27);  // the default menu icon
  steps[86] = typed("Pilot's first map");
  tap(steps, 110, 13);
  click(steps, 120, W / 2, 165);                       // the first template: skirmish.lua
  click(steps, 130, 100, 30 + 26 * 2 + 12);            // the Entity layer
  click(steps, 138, tileX(12), tileY(10));             // one ship beside the gate
  click(steps, 146, W - 210 + 8 + 175, 60 + 16 + 11);  // faction +
  click(steps, 152, W - 210 + 8 + 175, 60 + 16 + 11);  // faction + (allies)
  click(steps, 160, tileX(14), tileY(14));             // a second ship...
  tap(steps, 166, 90);                                 // ...taken back with Z
  click(steps, 174, W - 210 + 105, H - 50);            // Save Map
  click(steps, 182, yesX, yesY);                       // YES
  click(steps, 194, W - 210 + 105, H - 18);            // Exit: saved, so at once
  click(steps, 204, W / 2, 380);                       // EXIT EDITOR
  tap(steps, 214, 27);                                 // leave the main menu
  scriptWithShots(steps, {{9, "editor_menu"}, {49, "zone_editor"}, {159, "map_editor"}});
  runMainMenu();

  for (const char* line : {"making a new mission: 'mymod'", "making map for mission 'mymod'",
                           "setting correct map load for 'arena' in mission 'mymod'",
                           "adding arena to script for mymod", "MAPEDIT : 'mymod'   'arena'",
                           "asking:Save map 'arena'?'", "map editor: undid the last placement"})
    EXPECT_TRUE(logged(line)) << line;
  EXPECT_EQ(optionLine("resolution"), "resolution 800,600") << "the display came back";
  ASSERT_EQ(pictures_.size(), 3u);
  for (auto& [name, picture] : pictures_) EXPECT_EQ(picture.width(), W) << name;

  // What was made: the mission, its map script and the map with the gate, the
  // start waypoint and the one ship, an ally.
  EXPECT_NE(read(missionDir() + "mymod/mymod.lua").find("menu.setBattlePlayable('arena'"),
            std::string::npos);
  EXPECT_NE(read(missionDir() + "mymod/arena.lua").find("stage.loadMap('arena')"),
            std::string::npos);
  ASSERT_TRUE(openMap("mymod", "arena"));
  const EditedMap& map = editedMap();
  ASSERT_EQ(map.icons.size(), 2u);
  ASSERT_TRUE(map.iconAt(10, 10, "0"));
  EXPECT_EQ(map.iconAt(10, 10, "0")->name, "gate");
  Ref<Icon> ship = map.iconAt(12, 10, "1");
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->faction, 2);
  EXPECT_EQ(ship->num, 1);
  EXPECT_EQ(map.waypoints[0].used, 1);

  // Played from the stage menu, as the PLAY row does, to its result.
  std::vector<Ref<MissionMenu>> missions = buildMissionList("singleplayer");
  ASSERT_EQ(missions.size(), 1u);
  std::map<int, std::function<void()>> select;
  tap(select, 5, 32);
  script(select);
  std::string key = runStageMenu(*missions[0]);
  ASSERT_EQ(key, "battle_arena");
  setModalFrameHooks({});
  resetLanState();
  resetNetSessionState();
  resetSessionAutomation();
  resetEffects();
  resetSimWorld();
  initFactionTable(0);
  installSessionWiring();
  int frames = 0;
  sessionHooks().endFrame = [&frames] {
    if (++frames > 3000) throw std::runtime_error("the battle never ended");
  };
  sessionHooks().startFrame = nullptr;
  // The deploy screen: the pilot's first ship.
  sessionHooks().deployScreenFrame = [](const std::string&, int, bool) { return 0; };
  newGame("mymod", key, 0, 0, 0);
  EXPECT_TRUE(logged("creating spawner"));
  EXPECT_TRUE(logged("stage result: cleared"));
  cleanupSession();
  currentSession() = nullptr;
  sessionHooks() = SessionHooks();
  resetSimWorld();
}

TEST_F(EditorFlow, ANewChassisIsMadeFromTheShipEditorAndShowsInTheCustomHangar) {
  pilot("ACE");
  launchOptions.developer = false;
  std::map<int, std::function<void()>> steps;
  click(steps, 1, W / 2, 270);   // SHIP EDITOR
  click(steps, 10, W / 2, 130);  // NEW CHASSIS
  tap(steps, 18, 13);            // the first chassis script
  tap(steps, 26, 13);            // the first ship picture
  steps[34] = typed("pirate_ace");
  tap(steps, 50, 13);
  click(steps, 60, W / 2, H - 84 - 100 + 42);  // OKAY
  click(steps, 70, W / 2, 210);                // CUSTOM HANGAR
  tap(steps, 82, 27);                          // leave the hangar
  click(steps, 92, W / 2, 370);                // ROOT HANGAR: inactive without --developer
  click(steps, 102, W / 2, 450);               // BACK
  click(steps, 112, W / 2, 380);               // EXIT EDITOR
  closeGraphicsMode();
  displaySettings.resolutionWidth = W;
  displaySettings.resolutionHeight = H;
  GraphicsMode wanted;
  wanted.width = W;
  wanted.height = H;
  wanted.backend = RenderBackend::Software;
  ASSERT_TRUE(openGraphicsMode(wanted, nullptr).has_value());
  scriptWithShots(steps, {{69, "ship_editor"}});
  runEditorMenu();

  EXPECT_TRUE(fileExists(dataDirectories.shipSourceDir + "pirate_ace.lua"));
  EXPECT_TRUE(logged("MAKING NEW CHASSIS [pirate_ace.lua]"));
  EXPECT_TRUE(logged("ace chassis successfully created!"));
  EXPECT_TRUE(logged("custom chassis found : [ace]"));
  EXPECT_TRUE(logged("shiplist:\nace\ninventorylist:")) << "only the custom hull";
  EXPECT_EQ(log().find("ROOT"), std::string::npos) << "no root hangar without --developer";
}

}  // namespace
