/*
 * Runs the stage object, Level, through its script and its per-frame update. The stages come from
 * the fixture mission tree: BattleHarness builds a whole battle, and Level::init reads a stage by
 * name. Hooks in stageHooks() are swapped for lambdas that record what the stage sends out:
 * floating text, fades, HUD beacons and boss checks. StageBody entities stand in for ships, with
 * hand-set facts. The fixture clears the script engine, world, time rate, hooks, faction table and
 * point multiplier before each test, and clears hooks and currentStage after it, so no lambda
 * holding a finished test's locals is ever called.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/log.h"
#include "script/lua_bridge.h"
#include "script/named_timers.h"
#include "shell/frame_clock.h"
#include "sim/world_lists.h"
#include "stage/battle_harness.h"
#include "stage/faction_table.h"
#include "stage/level.h"
#include "stage/stage_hooks.h"
#include "stage/world_step.h"
#include "stage_bodies.h"

namespace {

// Built once, before any test runs, from the fixtures directory given at build time; every stage
// below is looked up under it.
const std::string missions = std::string(VANTREL_FIXTURES_DIR) + "/missionSource/";

class StageScript : public ::testing::Test {
 protected:
  void SetUp() override {
    resetScriptEngine();
    resetSimWorld();
    setSimTimeRate(1.0);
    stageHooks() = StageHooks{};
    initFactionTable(0);
    // The stage's kill multiplier is copied into this global, so it starts at 0 for each test that
    // checks the copy.
    pointMultiplier() = 0;
  }
  void TearDown() override {
    stageHooks() = StageHooks{};
    resetSimWorld();
    // Drops the stage the harness installed, so the next test's world never reaches it.
    currentStage() = nullptr;
    resetScriptEngine();
  }
};

TEST_F(StageScript, InitRunsTheStageScriptAndSizesTheGrid) {
  BattleHarness battle(missions, "skirmish", "arena", 1);
  Level& stage = battle.stage();
  EXPECT_EQ(stage.missionName, "skirmish");
  EXPECT_EQ(stage.name, "arena");
  EXPECT_EQ(stage.backdrop_name[0], "space_tile1.png");
  EXPECT_EQ(stage.backdrop_name[1], "space_tile2.png");
  EXPECT_EQ(namedTimerMax(stage.timerList, "multiply"), 1500);
  EXPECT_EQ(stage.vars->get("inits"), 1);
  EXPECT_EQ(stage.width, 2048);
  EXPECT_TRUE(stage.grid().cellExists(42, 58));
  EXPECT_FALSE(stage.grid().cellExists(41, 50));

  // 23 frames of 22.2 ms are about 510 ms, just past one 500 ms period and short of two.
  battle.step(23);
  EXPECT_EQ(stage.vars->get("updates"), 23);
  EXPECT_EQ(stage.vars->get("halves"), 1) << "a 500 ms stage timer dings once in 23 frames";

  // helper.lua in the stage's mission folder is loaded and its hello() is run. A missing file, or
  // a name that climbs out of the folder, has no effect on vars.
  stage.callLuaFile("helper", "hello");
  EXPECT_EQ(stage.vars->get("hello"), 7);
  stage.callLuaFile("missing", "hello");             // nothing
  stage.callLuaFile("../skirmish/helper", "hello");  // refused: not a file name
}

TEST_F(StageScript, AMissingStageScriptLeavesAQuietStage) {
  startLogCapture();
  auto stage = makeRef<Level>();
  setStageMissionSourceDir(missions);
  // The stage file does not exist, but init still logs, sizes the map and leaves a stage whose
  // update has nothing to call.
  stage->init("skirmish", "nowhere");
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("initing stage"), std::string::npos);
  EXPECT_NE(log.find("file does not exist"), std::string::npos);
  EXPECT_NE(log.find("mapsize: "), std::string::npos);
  stage->update();  // no script function to call: nothing happens
  EXPECT_EQ(stage->finished, 0);
}

TEST_F(StageScript, FinishEndsTheStageAfter800MsUnlessFailed) {
  auto stage = makeRef<Level>();
  stage->finish();
  EXPECT_EQ(stage->fadeTarget, 1.0f);
  int frames = 0;
  // The 100-frame cap stops the loop if the stage never finishes.
  while (!stage->finished && frames < 100) {
    stage->update();
    ++frames;
  }
  EXPECT_EQ(frames, 35) << "800 ms at 22.2 ms a frame, counted in whole milliseconds";
  EXPECT_NEAR(stage->fadeCurrent, 1.0f, 1e-6);

  auto failed = makeRef<Level>();
  // With failure set, finish() neither raises the fade target nor ends the stage, however many
  // frames pass.
  failed->failure = 1;
  failed->finish();
  for (int i = 0; i < 100; ++i) failed->update();
  EXPECT_EQ(failed->finished, 0);
  EXPECT_EQ(failed->fadeTarget, 0);
}

TEST_F(StageScript, FadeMovesBySpeedAndSnapsToTarget) {
  auto stage = makeRef<Level>();
  std::vector<float> written;
  stageHooks().writeFadeToHuds = [&](Level&, float fade) { written.push_back(fade); };
  stage->fadeCurrent = 0.12f;
  // Worked fade: from 0.12 toward 0 at 0.05 a frame gives 0.07, then 0.02. The next step would
  // pass 0, so it snaps to exactly 0.
  stage->fade(0);
  stage->update();
  stage->update();
  stage->update();
  ASSERT_EQ(written.size(), 3u);
  EXPECT_NEAR(written[0], 0.07f, 1e-6);
  EXPECT_NEAR(written[1], 0.02f, 1e-6);
  EXPECT_EQ(written[2], 0.0f);
  stage->update();
  EXPECT_EQ(written.size(), 3u) << "nothing written once the fade rests";
}

// A tracked ship that dies, killed by a player.
Ref<StageBody> killedByPlayer(Level& stage, int faction, const char* killer = "player") {
  auto ship = makeRef<StageBody>("ship", 100, 200);
  ship->faction = faction;
  auto placeholder = makeRef<Gertrude>();
  placeholder->nemesis_behavior = killer;
  // facts holds a plain pointer to the placeholder; the ignoreList entry below is what keeps it
  // alive.
  ship->facts.placeholder = placeholder.get();
  ship->facts.dead = true;
  ship->ignoreList.addLast(placeholder);  // keeps the placeholder alive with the ship
  // The body goes only into the tracking list and never into the world's ship list, so the stage
  // meets it through tracking alone.
  stage.trackList.addLast(ship);
  return ship;
}

TEST_F(StageScript, KillMultiplierRisesCapsAndDecays) {
  auto stage = makeRef<Level>();
  setStageMissionSourceDir(missions);
  startLogCapture();
  // Init on a stage that does not exist gives a stage with a grid but no script; its log lines are
  // captured so they stay out of the output.
  stage->init("skirmish", "nowhere");
  stopLogCapture();
  stage->trackFaction = 3;
  std::vector<std::string> texts;
  // The returned Ref is empty because the test needs only the text and where it appears, not an
  // entity.
  stageHooks().createText = [&](const std::string& text, int x, int y, int time) {
    texts.push_back(text + "@" + std::to_string(x) + "," + std::to_string(y) + "/" +
                    std::to_string(time));
    return Ref<Entity>();
  };

  struct Case {
    float before;
    int faction;
    const char* killer;
    float after;
    const char* text;
  } cases[] = {
      {0, 3, "player", 0.5f, nullptr},
      {0.5f, 3, "player", 1.0f, "x2!@100,160/1000"},
      {1.6f, 3, "player", 2.0f, "x3!@100,160/1000"},
      {1.0f, 2, "player", 1.0f, nullptr},
      {1.0f, 3, "ai_fighter", 1.0f, nullptr},
  };
  // Each player kill in trackFaction adds 0.5, up to a cap of 2.0: 1.6 + 0.5 is cut to 2.0. The
  // text appears when a whole number is reached, 40 px above the ship at y 200, showing the
  // multiplier plus one. A kill in another faction, or by a non-player killer, leaves the
  // multiplier alone, but the entry still leaves the tracking list.
  for (const Case& c : cases) {
    texts.clear();
    stage->multiplier = c.before;
    killedByPlayer(*stage, c.faction, c.killer);
    stage->update();
    EXPECT_FLOAT_EQ(stage->multiplier, c.after) << c.before << " " << c.faction << " " << c.killer;
    EXPECT_TRUE(stage->trackList.empty());
    if (c.text) {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0], c.text);
    } else {
      EXPECT_TRUE(texts.empty());
    }
  }
  EXPECT_FLOAT_EQ(pointMultiplier(), 1.0f);

  // The last kill restarted the 1500 ms timer: no decay until it dings.
  stage->multiplier = 2.0f;
  killedByPlayer(*stage, 3);
  stage->update();
  // With the kill update that restarted the timer, 65 updates have run and no decay has started.
  for (int i = 0; i < 64; ++i) stage->update();
  EXPECT_FLOAT_EQ(stage->multiplier, 2.0f) << "the timer has run 65 of its 66 frames";
  // Of these ten updates, the first completes the timer and the other nine each multiply by 0.996.
  for (int i = 0; i < 10; ++i) stage->update();
  EXPECT_NEAR(stage->multiplier, 2.0 * std::pow(0.996, 9), 1e-4) << "0.4 % a frame once it dinged";

  // At or below 0.05 the multiplier goes straight to 0, and the global copy follows it.
  stage->multiplier = 0.05f;
  stage->update();
  EXPECT_EQ(stage->multiplier, 0) << "0.05 or less is zeroed at once";
  EXPECT_EQ(pointMultiplier(), 0);
}

TEST_F(StageScript, CensusAndBossHealth) {
  BattleHarness battle(4, 4, 1);
  Level& stage = battle.stage();
  auto boss = makeRef<StageBody>("ship");
  boss->faction = 5;
  boss->facts.armour = 30;
  boss->facts.baseArmour = 50;
  boss->enterWorld(simWorld().shipList);
  auto ordnance = makeRef<StageBody>("ship");
  ordnance->faction = 5;
  ordnance->facts.ordnance = true;
  ordnance->enterWorld(simWorld().shipList);
  auto stray = makeRef<StageBody>("ship");
  stray->faction = 12;  // outside the table: not counted, no crash
  stray->enterWorld(simWorld().shipList);
  stage.trackList.addLast(boss);
  stageHooks().isBossShip = [&](Level&, Entity& ship) { return &ship == boss.get(); };

  // The census counts the boss but not the ordnance of the same faction, and skips faction 12. The
  // boss list comes from tracked ships the hook accepts, with HP from armour and the maximum from
  // base armour.
  stage.update();
  EXPECT_EQ(stage.factionCensus[5], 1);
  EXPECT_EQ(stage.bossList.size(), 1u);
  EXPECT_EQ(stage.bossHP, 30);
  EXPECT_EQ(stage.bossHPmax, 50);

  boss->facts.dead = true;
  boss->facts.armour = 0;
  // The first update after death only takes the boss off the list; bossHP reads 0 one update
  // later.
  stage.update();
  EXPECT_TRUE(stage.bossList.empty()) << "a dead boss leaves the list";
  stage.update();
  EXPECT_EQ(stage.bossHP, 0);
  EXPECT_EQ(stage.bossHPmax, 50) << "the maximum never shrinks";
}

TEST_F(StageScript, TrackedBeaconsReachTheHuds) {
  BattleHarness battle(4, 4, 1);
  Level& stage = battle.stage();
  // Faction 2 is made friendly to faction 1. In the expected string the friendly ship's entry
  // carries 2 and the other ship's carries 1, with coordinates written to seven decimals.
  setFactionRelation(1, 2, 1);
  std::vector<std::string> sent;
  stageHooks().writeBeaconsToHuds = [&](Level&, const std::string& b) { sent.push_back(b); };
  auto friendShip = makeRef<StageBody>("ship", 10.5f, -4);
  friendShip->faction = 2;
  auto foe = makeRef<StageBody>("ship", 0, 0);
  foe->faction = 3;
  stage.trackList.addLast(friendShip);
  stage.trackList.addLast(foe);
  stage.update();
  EXPECT_TRUE(sent.empty()) << "no beacons while trackBeacons is 0";
  stage.trackBeacons = 1;
  stage.update();
  // The second update builds the same string, so the hook is not called again.
  stage.update();
  ASSERT_EQ(sent.size(), 1u) << "only a changed string is sent";
  EXPECT_EQ(sent[0], "[wp]2[x]10.5000000[y]-4.0000000[wp]1[x]0.0000000[y]0.0000000");
  EXPECT_EQ(stage.beacons, sent[0]);
}

TEST_F(StageScript, SameSeedSameScriptedBattle) {
  // The seed goes into the battle's random numbers; the snapshot must match for equal seeds and
  // differ for different ones.
  auto run = [](std::uint64_t seed) {
    BattleHarness battle(missions, "skirmish", "arena", seed);
    battle.populate(200, 1500);
    battle.step(90);
    return battle.snapshot();
  };
  std::string first = run(5);
  EXPECT_EQ(first, run(5));
  EXPECT_NE(first, run(6));
}

}  // namespace
