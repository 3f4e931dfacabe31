// Ship creation, factions, tracking, bosses and spawn groups of the stage.
#include <gtest/gtest.h>

#include "base/log.h"
#include "stage/map_file.h"
#include "stage/spawning_fixture.h"
#include "stage/stage_messages.h"
#include "ui/messages.h"

namespace {

using Spawning = SpawningFixture;

TEST_F(Spawning, CreateShipBuildsPlacesAndTracks) {
  // The fixture's stage is 2048 px wide, so the expected x for a ship asked for at 5000 is the
  // edge. Ships made in trackFaction 3 are tracked; the faction-0 ship is not.
  stage().trackFaction = 3;
  Ref<Ship> enemy = stage().createShip("Scout", "", 5000, -100, 3, "circleandshoot");
  ASSERT_TRUE(enemy);
  EXPECT_TRUE(enemy->inWorld());
  EXPECT_EQ(enemy->x, 2048.0f) << "pulled into the arena";
  EXPECT_EQ(enemy->behavior, "circleandshoot");
  EXPECT_EQ(enemy->color, 3);
  EXPECT_EQ(stage().isTrackingShip(enemy.get()), 1);
  Ref<Ship> rock = stage().createShip("Scout", "", 0, 0, 0, "");
  EXPECT_EQ(rock->behavior, "inert") << "the chassis's own behaviour";
  EXPECT_EQ(stage().isTrackingShip(rock.get()), 0);
  // An unknown chassis name gives an empty Ref, not a ship.
  EXPECT_FALSE(stage().createShip("Nothing", "", 0, 0, 3, ""));
}

TEST_F(Spawning, EnemiesAreDefeatedWhileNeutralsRemain) {
  setFactionRelation(1, 3, -1);
  // The census is indexed by faction. Faction 1 has one ship and faction 2 has four, yet with
  // faction 3 empty, faction 1 has no enemies under this table.
  stage().factionCensus = {0, 1, 4, 0, 0, 0, 0, 0};
  EXPECT_EQ(stage().enemiesAreDefeated(1), 1);
  EXPECT_EQ(stage().enemyCount(1), 0);
  // Two ships in faction 3, set hostile to 1 above, turn the answer around and give the count.
  stage().factionCensus[3] = 2;
  EXPECT_EQ(stage().enemiesAreDefeated(1), 0);
  EXPECT_EQ(stage().enemyCount(1), 2);
  // Factions outside 0..7 give 0 and a log line, not an index past the census.
  startLogCapture();
  EXPECT_EQ(stage().factionCount(9), 0);
  EXPECT_EQ(stage().factionCount(-1), 0);
  EXPECT_NE(stopLogCapture().find("factionCount: faction 9 is not 0..7"), std::string::npos);
}

TEST_F(Spawning, FactionIsDefeatedOnlyOnceItsDeadShipsAreGone) {
  Ref<Ship> last = scout(0, 0, 3);
  // A dead ship still in the world keeps its faction undefeated; only its removal ends it.
  last->dead = 1;
  EXPECT_EQ(stage().factionIsDefeated(3), 0);
  last->remove();
  EXPECT_EQ(stage().factionIsDefeated(3), 1);
}

TEST_F(Spawning, BossesByNameOrConfigurationAndTheirSecondVariant) {
  // The boss is registered in mixed case. The cases show matching without regard to case, on
  // either the name or the config. A config that adds "2" to the boss name also matches, but "3",
  // or "2" alone, does not.
  stage().addBoss("DreadNought");
  struct Case {
    const char* name;
    const char* config;
    int boss;
  } cases[] = {
      {"Scout", "dreadnought2", 1},
      {"Scout", "DREADNOUGHT", 1},
      {"Dreadnought", "", 1},
      {"Scout", "dreadnought3", 0},
      {"Scout", "", 0},
      {"Scout", "2", 0},
  };
  for (const Case& c : cases) {
    auto ship = makeRef<Ship>();
    ship->setClass();
    ship->name = c.name;
    ship->config = c.config;
    EXPECT_EQ(stage().isBossShip(ship.get()), c.boss) << c.name << " " << c.config;
  }
}

TEST_F(Spawning, TrackingTwiceAtAWaypointTracksTwiceButAKillCountsOnce) {
  // Waypoint 5 stands at (256, 256). The first two scouts below count as near it; the one at (900,
  // 900) does not.
  auto point = makeRef<Waypoint>();
  point->x = 256;
  point->y = 256;
  stage().waypoints[5] = point;
  Ref<Ship> near = scout(300, 200, 3);
  scout(150, 380, 3);
  scout(900, 900, 3);
  stage().trackShipsAt(5, "SCOUT");
  stage().trackShipsAt(5, "");
  // Each call adds both near scouts again: 2 ships × 2 calls = 4 entries. The name filter ignores
  // case.
  EXPECT_EQ(stage().countTrackedShips(), 4);
  EXPECT_EQ(stage().countTrackedShipName("scout"), 4);
  stage().trackShipsAt(6, "");  // no such waypoint
  EXPECT_EQ(stage().countTrackedShips(), 4);

  stage().trackFaction = 3;
  // The near scout dies with a player as its killer. Its two entries go in one update, while the
  // multiplier rises only by one kill's 0.5.
  near->placeholder->nemesis_behavior = "player";
  near->dead = 1;
  stage().update();
  EXPECT_FLOAT_EQ(stage().multiplier, 0.5f);
  EXPECT_EQ(stage().countTrackedShips(), 2);

  stage().killUntrackedShips(3);
  int killed = 0;
  // A ship killed here has armour at 0 or below but is not yet flagged dead; the dead near scout
  // is skipped.
  simWorld().shipList.forEach([&](Entity& e) {
    if (!asShip(e)->dead) killed += asShip(e)->armour <= 0;
  });
  EXPECT_EQ(killed, 1) << "only the untracked one far away";
}

TEST_F(Spawning, ActivatingASpawnGroupWithAndWithoutForce) {
  struct Tile {
    int col;
    float group, state;
  } tiles[] = {{48, 2, -1}, {49, 2, 0}, {50, 3, 0}, {51, 200, 0}};
  for (const Tile& t : tiles) {
    auto spawner = makeRef<Terrain>();
    spawner->name = "respawn";
    spawner->vars->set("group", t.group);
    spawner->vars->set("state", t.state);
    spawner->vars->set("spawntimer", 900);
    stage().map[static_cast<std::size_t>(t.col)][50] = spawner;
  }
  auto state = [&](int col) {
    return stage().map[static_cast<std::size_t>(col)][50]->vars->get("state");
  };
  // Two spawners share group 2, so four spawners make three groups.
  EXPECT_EQ(stage().countSpawnGroups(), 3);
  // Without force, only waiting spawners in the group start, with their spawn timer set to 0 so
  // they act at once.
  stage().activateSpawnGroup(2, 0);
  EXPECT_EQ(state(48), -1.0f) << "a finished spawner stays finished";
  EXPECT_EQ(state(49), 1.0f);
  EXPECT_EQ(stage().map[49][50]->vars->get("spawntimer"), 0.0f);
  EXPECT_EQ(state(50), 0.0f);
  EXPECT_EQ(stage().isSpawnGroupActivated(2), 1);
  EXPECT_EQ(stage().isSpawnGroupActivated(3), 0);
  // With force, the finished spawner in the group starts again.
  stage().activateSpawnGroup(2, 1);
  EXPECT_EQ(state(48), 1.0f) << "force restarts it";
  stage().activateSpawnGroup(40, 1);  // no such group: nothing changes
  EXPECT_EQ(state(51), 0.0f);
  // Map records carry groups 0..255: a high group wakes like any other.
  stage().activateSpawnGroup(200, 0);
  EXPECT_EQ(state(51), 1.0f);
  EXPECT_EQ(stage().isSpawnGroupActivated(200), 1);
  EXPECT_EQ(stage().respawnsStillActive(), 1);
}

TEST_F(Spawning, AnAllAtOnceMapRecordMakesItsShipsScaledForTheEnemy) {
  MapFile map;
  map.setSize(4, 4);
  MapSpawnRecord record;
  // The record asks for 3 ships; spawnCountMod 2 doubles that to the 6 checked below.
  record.spawnmode = 2;
  record.count = 3;
  record.faction = 3;
  record.behavior = "turret";
  record.column = 4;
  record.row = 4;
  record.shipName = "Scout";
  map.addSpawn(record);
  std::string error;
  std::string bytes = writeMapFile(map, &error);
  ASSERT_EQ(error, "");
  // The fixture set the mission name to testmission, so loadMap("wave") reads this file.
  write("code/missionSource/testmission/wave.map", bytes);
  stage().spawnCountMod = 2;
  stage().trackFaction = 3;
  stage().loadMap("wave");
  int ships = 0;
  simWorld().shipList.forEach([&](Entity& e) {
    Ship* ship = asShip(e);
    // Inside the lambda, a failed ASSERT leaves only the lambda, not the test.
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->faction, 3);
    EXPECT_EQ(ship->behavior, "turret");
    ++ships;
  });
  EXPECT_EQ(ships, 6);
  EXPECT_EQ(stage().countTrackedShips(), 6);
}

TEST_F(Spawning, MessageGroupsPlayOnCueAndDeathLinesWaitForQuiet) {
  clearMessageLists();
  stage().addMessageToGroup(3, "oskel", "Incoming.");
  stage().addMessageToGroup(3, "oskel", "Hold the line.");
  // Out-of-range groups report not empty, as the check on group 40 shows.
  stage().addMessageToGroup(32, "oskel", "lost");  // out of range: logged, ignored
  EXPECT_EQ(stage().isMessageGroupEmpty(3), 0);
  EXPECT_EQ(stage().isMessageGroupEmpty(4), 1);
  EXPECT_EQ(stage().isMessageGroupEmpty(40), 0);
  // Activation copies the group's two messages into the dialogue queue in the order they were
  // added.
  stage().activateMessageGroup(3);
  EXPECT_EQ(dialogueList().size(), 2u);
  EXPECT_EQ(dialogueList().first()->message, "Incoming.");
  EXPECT_EQ(stage().messageGroup[3].size(), 2u) << "the group keeps its messages";
  stage().playDeathMessages(0);
  EXPECT_EQ(dialogueList().size(), 2u) << "nothing while a message is queued";
  stage().clearMessages();
  // Death lines play only while the dialogue queue is empty, and exactly one is added.
  stage().playDeathMessages(0);
  ASSERT_EQ(dialogueList().size(), 1u);
  EXPECT_FALSE(dialogueList().first()->message.empty());
  EXPECT_EQ(deathMessageLine(1, 0, 0).rfind("THRUST : [", 0), 0u);
  EXPECT_EQ(deathMessageLine(1, 7, 1), "DAISY DAISY") << "4..9 fall back to a quip";
  // Clears the queued dialogue so none of it reaches later tests.
  clearMessageLists();
}

}  // namespace
