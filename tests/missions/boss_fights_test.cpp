// The boss fights of Bossrush, played headless with the shipped content and
// a seeded generator: the rules each boss is known by (the bulwark's blink,
// who dies with whom, the archangel's parts on its hull, the wraith's copies,
// the dodongo's cap on its guard), and every boss against the autopilot to a
// result without a script error.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "base/degrees.h"
#include "base/log.h"
#include "mission_fixture.h"
#include "session/autopilot.h"
#include "shell/frame_timing.h"
#include "ships/boss_behaviors.h"
#include "ships/run_behavior.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/world_lists.h"
#include "stage/boss_names.h"
#include "stage/level.h"
#include "ui/messages.h"

namespace {

class BossFights : public MissionFixture {
 protected:
  // The living ships of a chassis, in world order.
  static std::vector<Ref<Ship>> shipsNamed(const std::string& name) {
    std::vector<Ref<Ship>> found;
    simWorld().shipList.forEach([&](Entity& e) {
      Ship* ship = asShip(e);
      if (ship && !ship->dead && ship->name == name) found.push_back(Ref<Ship>(ship));
    });
    return found;
  }
  static int livingOfFaction(int faction) {
    int count = 0;
    simWorld().shipList.forEach([&](Entity& e) {
      Ship* ship = asShip(e);
      count += ship && !ship->dead && ship->faction == faction;
    });
    return count;
  }
  static bool messageShown(const std::string& text) {
    bool shown = false;
    messageTextList().forEach([&](Messagetext& m) { shown = shown || m.text == text; });
    return shown;
  }
  // A fresh Bossrush stage, stepped until its ships have looked about.
  Level& fight(const std::string& stage, int frames = 5) {
    TearDown();
    SetUp();
    Level& level = startStage("bossrush", stage);
    hold(false, false, 0, 0);
    for (int i = 0; i < frames; ++i) step();
    return level;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) step();
  }
};

TEST(BulwarkBlink, ACoordinateInsideFiveHundredIsPushedOutKeepingItsSign) {
  const int cases[][2] = {{0, 0},     {1, 500},     {-1, -500},   {499, 500},   {-499, -500},
                          {500, 500}, {-500, -500}, {1800, 1800}, {-900, -900}, {250, 500}};
  for (const auto& c : cases) EXPECT_EQ(pushedOutOfCentre(c[0]), c[1]) << c[0];
}

// A blow of 14 above 8 armour sends it away and leaves two raiders where it
// stood; 13, or any blow at 8 armour, does not.
TEST_F(BossFights, TheBulwarkBlinksOnlyAfterAHeavyBlowAboveEightArmour) {
  struct Case {
    float armour, blow;
    bool blinks;
  };
  for (const Case c : {Case{200, 14, true}, Case{200, 13, false}, Case{8, 20, false}}) {
    fight("bulwark", 150);  // its blink has cooled down
    Ref<Ship> bulwark = shipsNamed("Bulwark").at(0);
    const int raiders = static_cast<int>(shipsNamed("Raider").size());
    bulwark->armour = c.armour;
    bulwark->recent_damage = 0;
    bulwark->damage(c.blow, 0, 1, 1, 0, 1, 1.0f);
    ASSERT_GE(bulwark->recent_damage, c.blow - 0.01f);
    const float x = bulwark->x, y = bulwark->y;
    run(20);
    const double moved = std::hypot(bulwark->x - x, bulwark->y - y);
    EXPECT_EQ(moved > 300, c.blinks) << c.armour << "/" << c.blow << " moved " << moved;
    EXPECT_EQ(bulwark->controller->vars->get("summons"), c.blinks ? 4 : 5);
    EXPECT_EQ(static_cast<int>(shipsNamed("Raider").size()) > raiders, c.blinks);
  }
}

TEST_F(BossFights, TheBulwarksFactionDiesWithItAndDropsNothing) {
  fight("bulwark");
  ASSERT_GT(livingOfFaction(3), 1);
  Ref<Ship> bulwark = shipsNamed("Bulwark").at(0);
  bulwark->armour = 0;
  run(3);
  EXPECT_TRUE(bulwark->dead);
  EXPECT_EQ(livingOfFaction(3), 0) << "the raiders went with it";
  EXPECT_EQ(simWorld().itemList.size(), 0u) << "nothing dropped";
  EXPECT_TRUE(messageShown("NEMISIS BULWARK CRUMBLED"));
  EXPECT_LT(frameTiming.timeRate, 1.0f) << "slow motion";
}

TEST_F(BossFights, AxelsSpokesFightOnAfterIt) {
  fight("axel");
  const std::size_t spokes = shipsNamed("Aspoke").size();
  ASSERT_EQ(spokes, 8u);
  shipsNamed("Axel").at(0)->armour = 0;
  run(3);
  EXPECT_TRUE(shipsNamed("Axel").empty());
  EXPECT_EQ(shipsNamed("Aspoke").size(), spokes);
  EXPECT_TRUE(messageShown("EARTH AVENGED"));
}

TEST_F(BossFights, TheArchangelCarriesItsPartsAndSparesItsPods) {
  fight("archangel", 3);
  Ref<Ship> angel = shipsNamed("Archangel").at(0);
  // Its behaviour places the parts by its heading, then turns; read them
  // straight after it ran.
  const float heading0 = angel->rot;
  runBehavior(*angel);
  for (const auto& [name, distance, parity] :
       {std::tuple{"Angelturret", 140.0, 1}, std::tuple{"Angelshield", 100.0, 0}}) {
    std::vector<Ref<Ship>> parts = shipsNamed(name);
    ASSERT_EQ(parts.size(), 4u) << name;
    for (const Ref<Ship>& part : parts) {
      const int angle = static_cast<int>(part->controller->vars->get("angle"));
      EXPECT_EQ(angle % 2, parity) << name;
      const double heading = heading0 + angle * 45;
      EXPECT_NEAR(part->x, angel->x + cosDeg(heading) * distance, 0.01) << name;
      EXPECT_NEAR(part->y, angel->y + sinDeg(heading) * distance, 0.01) << name;
      EXPECT_NEAR(std::remainder(part->rot - heading, 360.0), 0, 0.01) << name << " turns with it";
    }
  }
  const std::size_t pods = shipsNamed("Angelpod").size();
  ASSERT_EQ(pods, 3u);
  angel->armour = 0;
  run(3);
  EXPECT_EQ(shipsNamed("Angelpod").size(), pods) << "the pods are spared";
  for (const char* part : {"Angelturret", "Angelshield", "Angelspoke"})
    EXPECT_TRUE(shipsNamed(part).empty()) << part;
  EXPECT_TRUE(messageShown("GENOCIDE COMPLETE"));
  EXPECT_GT(frameTiming.slowMotionTimer, 600) << "750 ms of slow motion for the Archangel";
}

TEST_F(BossFights, AWraithCopyFadesWhenAWraithDies) {
  Level& stage = fight("wraith");
  Ref<Ship> wraith = shipsNamed("Wraith").at(0);
  Ref<Ship> copy = stage.createShip("Wraithshade", "", 0, 600, 3, "boss_wraith");
  ASSERT_TRUE(copy);
  run(10);
  EXPECT_FALSE(copy->dead) << "a copy lives while its wraith does";
  wraith->armour = 0;
  run(3);
  EXPECT_TRUE(copy->dead);
}

TEST_F(BossFights, TheDodongosGuardIsCappedAtSixtyFourAndLoggedOnce) {
  // Below the cap, a fifth of its armour lost calls two new guards.
  Level& stage = fight("dodongo");
  Ref<Ship> dodongo = shipsNamed("Dodongo").at(0);
  const int guard = livingOfFaction(3) - 1;
  startLogCapture();
  dodongo->armour -= dodongo->stat->armour * 0.21f;
  run(2);
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("spawning from damage"), std::string::npos) << log;
  EXPECT_EQ(livingOfFaction(3) - 1, guard + 2);
  // At the cap nothing more comes, and the cap is said once.
  while (livingOfFaction(3) - 1 < bossMinionCap)
    stage.createShip("Raider", "", 1500, 900, 3, "inert");
  const int full = livingOfFaction(3);
  startLogCapture();
  for (int blow = 0; blow < 2; ++blow) {
    dodongo->armour -= dodongo->stat->armour * 0.21f;
    run(2);
  }
  log = stopLogCapture();
  EXPECT_EQ(livingOfFaction(3), full);
  const std::string cap = "boss minion cap reached (64 live)";
  ASSERT_NE(log.find(cap), std::string::npos) << log;
  EXPECT_EQ(log.find(cap), log.rfind(cap)) << "logged once";
}

// Every boss against the autopilot in its stage, to a result: the stage won
// or the pilot shot down, with no script error on the way.
TEST_F(BossFights, EveryBossFightsTheAutopilotToAResult) {
  const char* stages[] = {"bulwark", "wraith", "reef", "dodongo", "axel", "archangel", "brood"};
  for (const char* name : stages) {
    TearDown();
    SetUp();
    testing::internal::CaptureStderr();
    startLogCapture();
    Level& stage = startStage("bossrush", name);
    int frames = 0;
    const int limit = 45 * 240;
    for (; frames < limit && stage.finished == 0 && !player->dead; ++frames) {
      Steering steer = autopilotSteering(stage, *player);
      hold(steer.thrust, steer.fire, static_cast<float>(steer.aimX),
           static_cast<float>(steer.aimY));
      step();
    }
    const std::string log = stopLogCapture();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << name << "\n" << errors;
    EXPECT_EQ(errors.find("Error loading script"), std::string::npos) << name << "\n" << errors;
    for (const char* bad : {"does not exist", "cannot build a ship", "failed to load",
                            "COULD NOT FIND BEHAVIOR", "null sound"})
      EXPECT_EQ(log.find(bad), std::string::npos) << name << ": \"" << bad << "\"";
    EXPECT_TRUE(stage.finished == 1 || player->dead) << name << ": no result in " << frames;
    std::cout << name << ": " << (stage.finished == 1 ? "won" : "pilot lost") << " after " << frames
              << " frames\n";
  }
}

}  // namespace

// The boss bar names the boss that is fighting: the Warden first, then the
// Bulwark that warps in after it falls.
TEST_F(BossFights, TheRedlineBarNamesTheBulwarkOnceTheWardenFalls) {
  TearDown();
  SetUp();
  Level& stage = startStage("redline", "warden");
  hold(false, false, 0, 0);
  run(5);
  EXPECT_EQ(fightingBossName(stage), "warden");
  ASSERT_GT(stage.bossList.size(), 0u);
  stage.bossList.forEach([](Entity& warden) {
    if (Ship* ship = asShip(warden)) ship->armour = 0;
  });
  for (int i = 0; i < 200 && shipsNamed("Bulwark").empty(); ++i) step();
  ASSERT_FALSE(shipsNamed("Bulwark").empty());
  run(3);
  EXPECT_EQ(fightingBossName(stage), "bulwark");
}

// A tell raises one caution marker and holds it; asking for it anew every
// frame left a fresh marker sprite in the world each frame.
TEST_F(BossFights, ACautionTellPlacesOneMarkerAndHoldsIt) {
  fight("archangel", 3);
  auto raised = [] {
    int count = 0;
    for (const Ref<Ship>& turret : shipsNamed("Angelturret"))
      count += shipVar(*turret, "caution") == 2;
    return count;
  };
  for (int i = 0; i < 400 && raised() == 0; ++i) step();
  ASSERT_GT(raised(), 0) << "a turret's tell came up";
  const std::size_t sprites = simWorld().spriteList.size();
  run(20);
  ASSERT_GT(raised(), 0) << "still in the tell";
  EXPECT_LT(simWorld().spriteList.size(), sprites + 20);
}

// Its guard fires across it at the pilot all fight long; none of that hurts it.
TEST_F(BossFights, TheDodongoTakesNoHarmFromItsGuardsFire) {
  fight("dodongo");
  Ref<Ship> dodongo = shipsNamed("Dodongo").at(0);
  const float full = dodongo->armour;
  run(600);
  EXPECT_EQ(dodongo->armour, full);
}
