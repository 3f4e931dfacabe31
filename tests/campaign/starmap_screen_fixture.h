#pragma once
// A starmap screen under test: a hidden 800 x 600 window, a fresh game
// directory in the temporary folder (the mission "orion" with the starmaps
// "sector1" and "sector2", the stolen robot's portrait, two sounds), a
// current pilot in slot 1, 10 ms frames driven by the test, the log
// captured, and a screen made current with three nodes: home (the player's,
// linked to near and to hidden) and far (explored, linked from near only).

#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "pilot/pilot_roster.h"
#include "pilot/profile.h"
#include "script/lua_bridge.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "shell/sound_player.h"
#include "support/headless_screen.h"
#include "ui/messages.h"

class StarmapScreenTest : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ =
        std::filesystem::temp_directory_path() /
        ("vantrel_starmapscreen_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory_);
    setDataDirectories(directory_.string());
    for (const std::string* folder :
         {&dataDirectories.pilotsDir, &dataDirectories.hudGfxDir, &dataDirectories.shipGfxDir,
          &dataDirectories.effectGfxDir, &dataDirectories.sfxDir})
      std::filesystem::create_directories(*folder);
    std::filesystem::create_directories(dataDirectories.missionSourceDir + "orion");
    for (const std::string& file :
         {dataDirectories.missionSourceDir + "orion/sector1.lua",
          dataDirectories.missionSourceDir + "orion/sector2.lua",
          dataDirectories.sfxDir + "alarm.wav", dataDirectories.sfxDir + "hit_misc.wav"})
      EXPECT_TRUE(writeFileWhole(file, "")) << file;
    resetImageCache();
    resetSoundState();
    resetPilotState();
    pilot_ = makeRef<Profile>();
    pilot_->name = "ACE";
    pilot_->slot = 1;
    pilotState.pilots[1] = pilot_;
    pilotState.currentPilot = pilot_;
    clearMessageLists();
    setFrameRate(100);
    gameRandom().seed(30);

    screen_ = makeRef<HUD_starnode>();
    currentStarmap() = screen_;
    screen_->name = "sector1";
    screen_->missionName = "orion";
    screen_->health = screen_->healthMax = screen_->healthMax_old = 100;
    home_ = addNode(2, 5);
    near_ = addNode(6, 3);
    far_ = addNode(12, 4);
    hidden_ = addNode(4, 9);
    hidden_->hidden = 1;
    home_->gateList.addLast(near_);
    home_->gateList.addLast(hidden_);
    near_->gateList.addLast(far_);
    far_->explored = 1;
    screen_->pnode = home_;
    screen_->init();
    startLogCapture();
  }

  void TearDown() override {
    stopLogCapture();
    clearMessageLists();
    if (currentStarmap()) unlinkNodes(currentStarmap()->nodeList);
    currentStarmap() = nullptr;
    screen_ = nullptr;
    home_ = near_ = far_ = hidden_ = nullptr;
    resetScriptEngine();
    resetPilotState();
    resetImageCache();
    resetSoundState();
    resetFrameTiming();
    std::filesystem::remove_all(directory_);
    HeadlessScreen::TearDown();
  }

  Ref<Node> addNode(int x, int y) {
    Ref<Node> node = makeRef<Node>();
    node->x = x;
    node->y = y;
    screen_->nodeList.addLast(node);
    return node;
  }

  // An actor on a node with events named at layers ({name, layer} pairs).
  static Ref<Actor> actorOn(Node& node, std::initializer_list<std::pair<const char*, int>> events,
                            int x = 1, int y = 0) {
    Ref<Actor> actor = makeRef<Actor>();
    actor->name = "thing" + std::to_string(node.actorList.size());
    actor->durable = 1;
    actor->x = x;
    actor->y = y;
    for (auto [name, layer] : events) {
      Ref<Event> event = makeRef<Event>();
      event->name = name;
      event->selectable = layer;
      actor->eventList.addLast(event);
    }
    node.actorList.addLast(actor);
    return actor;
  }

  // A fleet member with survivor waves; resting members wait `timer` arrivals.
  Ref<Actor> member(const std::string& name, int repairTime, int timer) {
    Ref<Actor> actor = makeRef<Actor>();
    actor->name = name;
    actor->displayName = name;
    actor->repairTime = repairTime;
    actor->repairTimer = timer;
    Ref<MobWave> wave = makeRef<MobWave>();
    wave->name = "lamjet";
    wave->config = "escort";
    wave->behavior = "survivor";
    actor->waveList.addLast(wave);
    actor->makeFleetButton(screen_.get());
    screen_->fleetList.addLast(actor);
    return actor;
  }

  // Runs frames of 10 ms.
  void frames(int count) {
    for (int i = 0; i < count; ++i) screen_->update(0);
  }

  // Whether an effect with this text is on the node.
  static bool hasText(Node& node, const std::string& text) {
    bool found = false;
    node.effectList.forEach([&](StarEffect& effect) { found = found || effect.text == text; });
    return found;
  }

  static std::string takeLog() {
    std::string text = stopLogCapture();
    startLogCapture();
    return text;
  }

  std::filesystem::path directory_;
  Ref<Profile> pilot_;
  Ref<HUD_starnode> screen_;
  Ref<Node> home_, near_, far_, hidden_;
};
