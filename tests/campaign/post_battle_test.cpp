// What a campaign battle hands back to its leg: the fleet's downtime (every
// member that flew gets its count, also one that leaves the mobilized list
// on the way), Minat's pay, Dovell's repair, the human who never tires, the
// boss and the warped-out ships, the ship's health and points; and a lost
// battle paying the pilot the leg's gains once.

#include <gtest/gtest.h>

#include "base/files.h"
#include "campaign/campaign_battle.h"
#include "campaign/campaign_save.h"
#include "campaign/hud_starnode.h"
#include "campaign_fixture.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "stage/level.h"

namespace {

using PostBattle = CampaignTest;

// A fleet member flying one survivor ship of this chassis.
Ref<Actor> member(const std::string& name, int repairTime, bool upgraded = false,
                  const std::string& chassis = "raider") {
  Ref<Actor> actor = makeRef<Actor>();
  actor->name = name;
  actor->portrait = name;
  actor->repairTime = repairTime;
  actor->addWave(chassis, 1, 0, upgraded ? "alpha2" : "alpha", "survivor", 1);
  return actor;
}

// A ship of the member's wave that warped out of the battle.
Ref<Ship> warpedOut(Level& stage, const std::string& chassis, const std::string& config) {
  Ref<Ship> ship = makeRef<Ship>();
  ship->setClass();
  ship->name = chassis;
  ship->config = config;
  stage.warpedOutList.addLast(Ref<Object>(ship.get()));
  return ship;
}

TEST_F(PostBattle, DowntimeByOutcomeUpgradeAndHardcore) {
  struct Case {
    bool survived;
    int repairTime;
    bool upgraded;
    int hardcore;
    int extra;  // the random 0 or 1
    int timer;
    bool damaged, mobilized;
  } cases[] = {
      {false, 4, false, 0, 0, 6, true, false},  // killed: 4 + 2
      {false, 4, false, 0, 1, 7, true, false},  // killed: 4 + 3
      {false, 4, true, 1, 1, 9, true, false},   // + upgrade + hardcore
      {true, 4, false, 0, 0, 4, false, false},  // home: 4 / 2 + 2, tired
      {true, 1, false, 0, 1, 3, false, true},   // home: 1 / 2 = 0 keeps it mobilized
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.repairTime) + (c.survived ? " survived" : " killed"));
    Ref<HUD_starnode> screen = makeRef<HUD_starnode>();
    Ref<Actor> actor = member("kai", c.repairTime, c.upgraded);
    screen->fleetList.addLast(actor);
    screen->fleetMobilizedList.addLast(actor);
    applyFleetDowntime(*screen, *actor, c.survived, c.extra, c.hardcore);
    EXPECT_EQ(actor->repairTimer, c.timer);
    EXPECT_EQ(screen->fleetDamagedList.contains(actor.get()), c.damaged);
    EXPECT_EQ(screen->fleetMobilizedList.contains(actor.get()), c.mobilized);
  }
}

TEST_F(PostBattle, EveryMemberThatFlewGetsItsCountAndTheNamedOnesTheirTurn) {
  Ref<HUD_starnode> starmap = makeRef<HUD_starnode>();
  HUD_starnode& screen = *starmap;
  screen.level = 2;
  screen.bank = 10;
  screen.health = 20;
  screen.healthMax = 80;
  Ref<Actor> killed = member("kai", 4, false, "corsair");
  Ref<Actor> minat = member("minat", 2);
  Ref<Actor> dovell = member("dovell", 2);
  Ref<Actor> human = member("realhuman", 4);
  for (const Ref<Actor>& each : {killed, minat, dovell, human}) {
    screen.fleetList.addLast(each);
    screen.fleetMobilizedList.addLast(each);
  }
  Ref<Level> battle = makeRef<Level>();
  Level& stage = *battle;
  warpedOut(stage, "raider", "alpha");  // Minat's and Dovell's ship came home
  resetSimWorld();
  postBattleBookkeeping(screen, stage, 0);

  // Killed with repairTime 4: 6 or 7 arrivals in the damaged list.
  EXPECT_GE(killed->repairTimer, 6);
  EXPECT_LE(killed->repairTimer, 7);
  EXPECT_TRUE(screen.fleetDamagedList.contains(killed.get()));
  // Home with repairTime 2: rests 1 + 2 or 3, tired; Minat pays level x 75
  // and Dovell repairs the ship.
  for (const Ref<Actor>& tired : {minat, dovell}) {
    EXPECT_GE(tired->repairTimer, 3);
    EXPECT_LE(tired->repairTimer, 4);
    EXPECT_FALSE(screen.fleetMobilizedList.contains(tired.get()));
  }
  EXPECT_EQ(screen.bank, 10 + 150);
  EXPECT_EQ(screen.health, 80);
  // The human pilot is never down.
  EXPECT_EQ(human->repairTimer, 0);
  EXPECT_FALSE(screen.fleetDamagedList.contains(human.get()));
  EXPECT_EQ(screen.warpedOutList, std::list<std::string>{"raider"});
  EXPECT_EQ(screen.bossSurvived, 0);
}

TEST_F(PostBattle, ABossThatWarpedOutSurvivedAndTheShipBringsItsHealthAndPointsHome) {
  Ref<HUD_starnode> starmap = makeRef<HUD_starnode>();
  HUD_starnode& screen = *starmap;
  screen.bank = 100;
  screen.health = 50;
  screen.healthMax = 60;
  Ref<Level> battle = makeRef<Level>();
  Level& stage = *battle;
  stage.addBoss("Tyrant");
  warpedOut(stage, "tyrant", "null");
  Ref<Ship> ship = makeRef<Ship>();
  ship->setClass();
  ship->armour = 35;
  ship->points = 180;
  stage.playerShipList.addLast(Ref<Entity>(ship.get()));
  resetSimWorld();
  postBattleBookkeeping(screen, stage, 0);
  EXPECT_EQ(screen.bossSurvived, 1);
  EXPECT_EQ(screen.health, 35);
  EXPECT_EQ(screen.bank, 180);

  // A lost battle's ship brings nothing home: its points went to the pilot.
  stage.failure = 1;
  ship->armour = 0;
  ship->points = 0;
  postBattleBookkeeping(screen, stage, 0);
  EXPECT_EQ(screen.health, 35);
  EXPECT_EQ(screen.bank, 180);
}

TEST_F(PostBattle, ALostBattlePaysTheLegsGainsOnceAndHardcoreLosesTheSave) {
  struct Case {
    int startingBank, shipPoints, hardcore;
    int paid;
    bool saveKept;
  } cases[] = {
      {100, 340, 0, 240, true},
      {300, 120, 0, 0, true},  // never below 0
      {100, 340, 1, 240, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hardcore ? "hardcore" : "normal");
    ASSERT_TRUE(writeFileWhole(campaignSavePath(), "a save"));
    Ref<HUD_starnode> starmap = makeRef<HUD_starnode>();
    HUD_starnode& screen = *starmap;
    screen.startingBank = c.startingBank;
    screen.bank = 500;
    screen.hardcore = c.hardcore;
    EXPECT_EQ(campaignStageLost(screen, c.shipPoints), c.paid);
    EXPECT_EQ(screen.bank, 0);
    EXPECT_EQ(fileExists(campaignSavePath()), c.saveKept);
  }
}

}  // namespace
