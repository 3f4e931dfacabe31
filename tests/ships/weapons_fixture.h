#pragma once
// A small game directory for ship, gun and shot tests: scratch data folders,
// a fresh script engine, world and stage, silent stand-ins for every effect
// the weapons play, a session host for beams, and a frame length the test
// chooses (so timings come out in round numbers).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/files.h"
#include "base/game_random.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "sim/effects.h"
#include "sim/world_lists.h"
#include "stage/level.h"
#include "stage/ship_stage_hooks.h"

class ShipsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("vantrel_ships_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(root_);
    setDataDirectories(root_.string());
    resetScriptTables();
    resetScriptEngine();
    resetSimWorld();
    resetEffects();
    resetFrameTiming();
    gameRandom().seed(11);
    currentStage() = makeRef<Level>();
    installShipStageHooks();
    // Links the chassis's script registration into this test program.
    makeRef<Chassis>()->add_dropship("");
    chassisList().clear();
    clearComponentTemplates();
    for (const char* effect : {"shotcrackle",
                               "impact",
                               "sparks",
                               "shield",
                               "pointtrail",
                               "trail",
                               "trail_afterburn",
                               "shipexplode",
                               "shipexplode_wide",
                               "shipexplode_slow",
                               "shipexplode_smoke",
                               "shipexplode_metal",
                               "rockexplode",
                               "dustexplode",
                               "dustexplode_slow",
                               "gib",
                               "gib_slow",
                               "shipexplode_vector",
                               "warpblast_small",
                               "warpblast"})
      write(std::string("code/effectSource/") + effect + ".lua", "function init() e.num = 0 end\n");
  }

  void TearDown() override {
    currentStage() = nullptr;
    chassisList().clear();
    clearComponentTemplates();
    resetEffects();
    resetSimWorld();
    resetScriptTables();
    resetScriptEngine();
    netSessionState().netHost = nullptr;
    setSimTimeRate(1.0);
    std::filesystem::remove_all(root_);
  }

  // Frames of exactly `ms` game milliseconds from now on.
  void frameLength(float ms) {
    frameTiming.timeRate = ms / frameTiming.msPerFrame;
    frameTiming.frameScale = frameTiming.timeRate;
    frameTiming.frameMs = ms;
  }

  // A session host (memory transport) for replicated beams.
  void openHost() {
    netSessionState().netHost =
        makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
  }

  void write(const std::string& relative, const std::string& bytes) {
    std::filesystem::path full = root_ / relative;
    std::filesystem::create_directories(full.parent_path());
    ASSERT_TRUE(writeFileWhole(full.string(), bytes)) << relative;
  }
  // A gun script: "init" sets the numbers, "fire" makes one shot along firetheta.
  void gunScript(const std::string& name, const std::string& init, const std::string& extra = "") {
    write("code/gunSource/" + name + ".lua",
          "function init()\n" + init +
              "\nend\n"
              "function fire()\n"
              "  gun.addShot('shot.png', gun.firex, gun.firey, gun.firetheta, 0)\n"
              "end\n" +
              extra);
  }
  // A component script: `body` runs in its "init" with the component as "c".
  void componentScript(const std::string& name, const std::string& body) {
    write("code/componentSource/" + name + ".lua",
          "function init()\n  c.name = '" + name + "'\n" + body + "\nend\n");
  }
  // A chassis script: `body` runs in its "init" with the chassis as "c".
  void chassisScript(const std::string& name, const std::string& body) {
    write("code/shipSource/" + name + ".lua",
          "function init()\n  c.name = '" + name + "'\n" + body + "\nend\n");
  }
  // Loads every component and chassis script written so far.
  void loadContent() {
    clearComponentTemplates();
    chassisList().clear();
    loadAllComponents();
    loadAllChassis();
  }
  // A ship of the chassis with components (name, x, y from the centre), built
  // and, with spawn, in the world.
  struct Placed {
    std::string name;
    int x = 0, y = 0;
  };
  Ref<Ship> makeTestShip(const std::string& chassis, const std::vector<Placed>& comps,
                         const std::string& behavior = "ai", int faction = 2, int spawn = 1) {
    Ref<Ship> ship = makeRef<Ship>();
    ship->recalc_base(chassis);
    ship->behavior = behavior;
    ship->faction = faction;
    for (const Placed& p : comps) {
      Ref<Component> comp = newComponent(p.name);
      comp->x = p.x + 5;
      comp->y = p.y + 5;
      ship->compList.addLast(comp);
    }
    ship->init(spawn);
    return ship;
  }

  void itemScript(const std::string& name, const std::string& source) {
    write("code/itemSource/" + name + ".lua", source);
  }

  std::filesystem::path root_;
};
