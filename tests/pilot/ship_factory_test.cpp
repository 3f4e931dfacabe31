/*
 * Exercises the ship factory against the fixture's content. makeShip builds a ship from a chassis
 * name and an optional configuration, and shipConfigString and shipFromConfigString turn a ship
 * into text and back. The save, list and delete functions manage the ship files on disk, and
 * buildStageShip makes ships for a level. addStartingContent runs first in each test so that the
 * starter chassis and components exist before any ship is built.
 */
#include "pilot/ship_factory.h"
#include "base/fatal_error.h"
#include "content_fixture.h"
#include "pilot/ship_config.h"
#include "pilot/ship_entry.h"
#include "ships/ship.h"
#include "stage/level.h"
#include "stage/ship_factory.h"

namespace {

using ShipFactory = PilotContentTest;

TEST_F(ShipFactory, MakeShipBuildsTheConfigurationWithItsDropShips) {
  addStartingContent();
  Chassis& carrier = addChassis("Carrier", {"engine"}, {"Lamjet", "Nowhere"});
  carrier.behavior = "patrol";
  // The chassis name matches regardless of case. An empty configuration gives the stock "null"
  // configuration owned by base, and an empty behavior takes the chassis's own.
  Ref<Ship> ship = makeShip("carrier", "", "ace", 0, "", 10, -20);
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->name, "Carrier");
  EXPECT_EQ(ship->config, "null");
  EXPECT_EQ(ship->config_owner, "base");
  EXPECT_EQ(ship->behavior, "patrol");
  EXPECT_EQ(ship->x, 10.0f);
  EXPECT_EQ(ship->y, -20.0f);
  // The carrier's single component comes from the part list given to addChassis.
  EXPECT_EQ(ship->compList.size(), 1u);
  ASSERT_EQ(ship->dropList.size(), 1u) << "the unknown drop ship is left out";
  EXPECT_EQ(ship->dropList.first()->name, "Lamjet");
  // A behavior passed in overrides the chassis's, and an unknown chassis gives a null ship rather
  // than an error.
  EXPECT_EQ(makeShip("Lamjet", "alpha", "ace", 0, "guard", 0, 0)->behavior, "guard");
  EXPECT_FALSE(makeShip("Nowhere", "alpha", "ace", 0, "", 0, 0));
}

TEST_F(ShipFactory, MutualDropShipsStopWithTheErrorInsteadOfRecursing) {
  addStartingContent();
  addChassis("A", {"engine"}, {"B"});
  addChassis("B", {"engine"}, {"A"});
  try {
    // Each chassis lists the other as a drop ship, so building A would build B and then A again.
    // The factory throws FatalError with this exact text instead.
    makeShip("A", "", "", 0, "", 0, 0);
    ADD_FAILURE() << "no error";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Hey now, no recursive ship dropping craziness!");
  }
}

TEST_F(ShipFactory, ConfigurationStringsAndFilesOfShips) {
  addStartingContent();
  Ref<Ship> ship = makeShip("Warbird", "", "ace", 0, "", 0, 0);
  ASSERT_TRUE(ship);
  ship->config = "mine";
  ship->color = 2;
  // The file name is owner, chassis and configuration joined by underscores, all in lower case.
  saveShipConfig(ship, "ace");
  EXPECT_TRUE(fileExists(configPath("ace_warbird_mine.ship")));
  Ref<Ship> copy = shipFromConfigString(nullptr, shipConfigString(ship));
  ASSERT_TRUE(copy);
  // Round trip: the rebuilt ship's string equals the original's, and the rebuilt ship gets a base.
  EXPECT_EQ(shipConfigString(copy), shipConfigString(ship));
  EXPECT_TRUE(copy->base);
  EXPECT_FALSE(shipFromConfigString(nullptr, "{sname}Nowhere"));
  // The owner matches regardless of case, so ACE finds the file saved for ace.
  std::list<Ref<Ship>> ships = configShipsOf("ACE", 0);
  ASSERT_EQ(ships.size(), 1u);
  EXPECT_EQ(ships.front()->config, "mine");
  std::string entry = shipEntryText(ship, 0, 0);
  EXPECT_EQ(entry.rfind("[name]Warbird[config]mine[gfxpath][color]2[desc][armourmax]", 0), 0u)
      << entry;
  EXPECT_NE(entry.find("[gun1]pulse[cost]350"), std::string::npos) << entry;
  // With 1 as the second argument the entry text carries cost 0, while 0 gives the cost 350
  // checked above. The two texts joined still parse as one list of two entries.
  std::list<Ref<Entry>> entries = parseEntryList(entry + shipEntryText(ship, 1, 0));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries.back()->cost, 0);
  deleteShipConfigOf(ship, "ace");
  EXPECT_FALSE(fileExists(configPath("ace_warbird_mine.ship")));
}

TEST_F(ShipFactory, StageShipsComeInTheMissionsConfigurationsWithTheStockFallback) {
  addStartingContent();
  auto stage = makeRef<Level>();
  stage->missionName = "skirmish";
  // With no configuration given, the ship falls back to the stock null configuration owned by
  // base, and it takes the faction and behavior passed in.
  Ref<Ship> ship = buildStageShip(*stage, "Warbird", "", 3, "guard");
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->config, "null");
  EXPECT_EQ(ship->config_owner, "base");
  EXPECT_EQ(ship->faction, 3);
  EXPECT_EQ(ship->behavior, "guard");
  EXPECT_EQ(ship->compList.size(), 2u);
  EXPECT_FALSE(buildStageShip(*stage, "Nowhere", "", 3, ""));
}

}  // namespace
