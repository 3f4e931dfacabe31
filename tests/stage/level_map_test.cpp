/*
 * Drives the stage's map loading and tile grid. Maps built with MapFile are written into the test
 * mission folder and loaded by name. They are then checked through the stage's tile array,
 * waypoint slots, spawn handling and log lines. The map centre lands on grid cell 50,50, each cell
 * is 256 world units wide, and world 0,0 is that cell's corner. Ship records reach the game only
 * through mapShipMaker, which must be cleared after any test that sets it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/fatal_error.h"
#include "base/log.h"
#include "stage/map_file.h"
#include "stage/map_ship_maker.h"
#include "stage/world_fixture.h"

namespace {

// Terrain scripts that leave a trace in the tile's variables.
constexpr const char* rockScript =
    "function initHost() terrain.vars.set('inited', terrain.vars.get('inited') + 1) end\n"
    "function updateHost() terrain.vars.set('updates', terrain.vars.get('updates') + 1) end\n"
    "function shipWithin() terrain.vars.set('within', ship.x) end\n";

// Registers the terrain and backdrop scripts the maps name; the rock and ice tiles count their
// init and update calls in their own variables.
class LevelMap : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    terrainScript("terrain_rock.lua", rockScript);
    terrainScript("terrain_ice.lua", rockScript);
    // Spawner records become tiles named respawn; this script gives them an empty initHost.
    terrainScript("terrain_respawn.lua", "function initHost() end\n");
    terrainScript("backdrop_nebula.lua", "function initHost() backdropRan = 1 end\n");
  }
  void TearDown() override {
    // Ship maker lambdas capture test locals by reference, so one left installed would let a later
    // load call into a destroyed stack frame.
    mapShipMaker() = nullptr;
    WorldFixture::TearDown();
  }

  // Writes into the testmission folder, where loadMap looks up a bare map name, as the
  // testmission/ prefix of the fatal messages shows.
  void saveMap(const std::string& name, const MapFile& map) {
    std::string error;
    std::string bytes = writeMapFile(map, &error);
    ASSERT_EQ(error, "");
    write("code/missionSource/testmission/" + name + ".map", bytes);
  }
};

TEST_F(LevelMap, TenByFiveMapPlacesTilesAndWaypoints) {
  MapFile map;
  map.setSize(10, 5);
  map.addTerrain(0, 0, "rock");
  map.addTerrain(10, 5, "ice");
  map.addBackdrop("nebula");
  map.addWaypoint(3, 10, 5, 2, 1);
  saveMap("arena", map);
  startLogCapture();
  EXPECT_EQ(stage().loadMap("arena"), 1);
  std::string log = stopLogCapture();

  // Width and height are the half sizes times 256: 10 × 256 = 2560 and 5 × 256 = 1280, with
  // columns 40 to 60 and rows 45 to 55 around cell 50.
  EXPECT_EQ(stage().width, 2560);
  EXPECT_EQ(stage().height, 1280);
  EXPECT_EQ(stage().tileminx, 40);
  EXPECT_EQ(stage().tilemaxx, 60);
  EXPECT_EQ(stage().tileminy, 45);
  EXPECT_EQ(stage().tilemaxy, 55);
  // File cell 0,0 lands at 50-10, 50-5 = 40,45. Its world x is (40-50) × 256 = -2560, and centerx
  // adds half a tile: 40 × 256 - 12672 = -2432.
  Ref<Terrain> corner = stage().map[40][45];
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->name, "rock");
  EXPECT_EQ(corner->x, -2560);
  EXPECT_EQ(corner->y, -1280);
  EXPECT_EQ(corner->centerx, 40 * 256 - 12672);
  EXPECT_EQ(corner->wid, 256);
  EXPECT_EQ(corner->vars->get("inited"), 1.0f);  // initTerrain ran once
  // Waypoint 3 sits on file cell 10,5, which is grid cell 50,50, and its position is that cell's
  // centre, 128,128.
  Ref<Waypoint> waypoint = stage().waypoint_get(3);
  ASSERT_TRUE(waypoint);
  EXPECT_EQ(waypoint->x, 128);
  EXPECT_EQ(waypoint->y, 128);
  EXPECT_EQ(stage().terrain_at_waypoint(3), stage().map[50][50]);
  EXPECT_EQ(stage().waypoint_count(), 1);
  EXPECT_EQ(stage().waypoint_at(50, 50), 3);
  // Only the cell that holds the waypoint reports its slot; the neighbouring cell gives 0.
  EXPECT_EQ(stage().waypoint_at(51, 50), 0);
  for (const char* line : {"(centercoord : 50)", "loaded map width 10 : 2560",
                           "loaded map height 5 : 1280", "set waypoint to 128,128"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  // The listing gives each tile's name and grid cell, in the order the records were added here.
  EXPECT_EQ(stage().mapToString(), "|rock:40,45|ice:50,50");
}

TEST_F(LevelMap, TerrainQueries) {
  // Sets the bounds by hand instead of loading a map: 48 to 52 on both axes, with tile half size
  // 2.
  stage().tilewid = stage().tilehet = 2;
  stage().tileminx = stage().tileminy = 48;
  stage().tilemaxx = stage().tilemaxy = 52;
  stage().createTerrain("rock", 50, 50, 0);
  EXPECT_EQ(stage().mapToString(), "|rock:50,50");
  // Name lookup ignores case: ROCK finds the tile named rock.
  ASSERT_TRUE(stage().terrain_get("ROCK"));
  EXPECT_EQ(stage().terrain_get("ROCK")->name, "rock");
  EXPECT_FALSE(stage().terrain_get("ice"));
  EXPECT_EQ(stage().terrain_exists(50, 50), 1);
  EXPECT_EQ(stage().terrain_exists(49, 50), 0);
  // Coordinates far outside the grid answer 0 rather than indexing the array.
  EXPECT_EQ(stage().terrain_exists(-5, 500), 0);
  EXPECT_FALSE(stage().terrain_at(nullptr, 1000, -1000, 0));
  // Waypoint slots run 0 to 63, so 64 and -1 find nothing.
  EXPECT_FALSE(stage().terrain_at_waypoint(64));
  EXPECT_FALSE(stage().terrain_at_waypoint(-1));
  EXPECT_FALSE(stage().waypoint_get(99));
  stage().waypoint_setbeacon(99, 1);  // no such slot: nothing happens
}

TEST_F(LevelMap, ShuntingMovesTheNewOrTheOldTile) {
  stage().tilewid = stage().tilehet = 3;
  stage().tileminx = stage().tileminy = 47;
  stage().tilemaxx = stage().tilemaxy = 53;
  struct Case {
    int replace;
    const char* staysName;
    const char* movesName;
  };
  // With replace 0 the old rock keeps the cell and the new ice is shunted elsewhere. With replace
  // 1 the ice takes the cell and the rock is moved out.
  for (Case c : {Case{0, "rock", "ice"}, Case{1, "ice", "rock"}}) {
    // Clears every column so the second case starts from an empty grid.
    for (auto& column : stage().map) column.fill(nullptr);
    Ref<Terrain> old = stage().createTerrain("rock", 50, 50, 0);
    Ref<Terrain> made = stage().createTerrain("ice", 50, 50, c.replace);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, "ice");
    EXPECT_EQ(stage().map[50][50]->name, c.staysName) << "replace " << c.replace;
    Ref<Terrain> moved = c.replace ? old : made;
    EXPECT_EQ(moved->name, c.movesName);
    EXPECT_TRUE(moved->coordx != 50 || moved->coordy != 50);
    // The moved tile lands within 16 columns and its grid slot points back at it. Its world x
    // follows the new column; for example, column 52 gives 512.
    EXPECT_LE(std::abs(moved->coordx - 50), 16);
    EXPECT_EQ(stage().map[static_cast<std::size_t>(moved->coordx)]
                         [static_cast<std::size_t>(moved->coordy)],
              moved);
    EXPECT_EQ(moved->x, (moved->coordx - 50) * 256);
  }
}

TEST_F(LevelMap, ShuntingOnAFullMapDropsTheTileAndSaysSo) {
  // Half size 1 gives a 3 by 3 grid, 49 to 51. The loop fills all nine cells, leaving nowhere to
  // shunt.
  stage().tilewid = stage().tilehet = 1;
  stage().tileminx = stage().tileminy = 49;
  stage().tilemaxx = stage().tilemaxy = 51;
  for (int col = 49; col <= 51; ++col)
    for (int row = 49; row <= 51; ++row) stage().createTerrain("rock", col, row, 0);
  startLogCapture();
  Ref<Terrain> made = stage().createTerrain("ice", 50, 50, 0);
  std::string log = stopLogCapture();
  // The new tile is still returned although it was dropped, and the rock keeps the cell.
  ASSERT_TRUE(made);
  EXPECT_EQ(stage().map[50][50]->name, "rock");
  EXPECT_NE(log.find("DID NOT FIND PLACE TO SHUNT TERRAIN ice"), std::string::npos) << log;
  EXPECT_NE(log.find("dropped terrain ice from 50,50"), std::string::npos) << log;
}

TEST_F(LevelMap, BadTerrainPlacementsAreRefused) {
  startLogCapture();
  // Columns 100 and -1 lie outside the grid. Names with a path or no text are refused as well.
  EXPECT_FALSE(stage().createTerrain("rock", 100, 0, 0));
  EXPECT_FALSE(stage().createTerrain("rock", -1, 0, 0));
  EXPECT_FALSE(stage().createTerrain("../rock", 50, 50, 0));
  EXPECT_FALSE(stage().createTerrain("", 50, 50, 0));
  stopLogCapture();
}

TEST_F(LevelMap, ShipRecordsGoToTheShipMakerOrWaitForIt) {
  MapFile map;
  // Half size 2 gives cells 48 to 52, so file cell 2,2 is grid cell 50,50 and file column 0 is
  // grid column 48.
  map.setSize(2, 2);
  MapSpawnRecord now;
  now.spawnmode = 2;
  now.count = 3;
  now.faction = 3;
  now.behavior = "hunter";
  now.column = 2;
  now.row = 2;
  now.shipName = "Wasp";
  map.addSpawn(now);
  MapSpawnRecord spawner = now;
  spawner.spawnmode = 1;
  spawner.state = 1;
  spawner.spawndelay = 4000;
  spawner.count = 5;
  spawner.faction = 2;
  spawner.group = 7;
  spawner.trigger = 9;
  spawner.column = 0;
  map.addSpawn(spawner);
  saveMap("ships", map);

  struct Made {
    bool placed;
    int x, y;
  };
  std::vector<Made> made;
  // Records each call instead of making ships; returning null still lets the loader carry on
  // through both records.
  mapShipMaker() = [&](Level&, const MapSpawnRecord& spawn, bool place, int x,
                       int y) -> Ref<Entity> {
    made.push_back({place, x, y});
    return nullptr;
  };
  // spawnCountMod scales the placed record's count: 3 × 2.0 = 6 ships.
  stage().spawnCountMod = 2.0f;
  startLogCapture();
  stage().loadMap("ships");
  std::string log = stopLogCapture();

  ASSERT_EQ(made.size(), 7u);  // 3 x 2 for faction 3, then the spawner's template
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(made[static_cast<std::size_t>(i)].placed);
    // Placed ships fall between x 50 and 206, within 78 units of the cell centre 128.
    EXPECT_GE(made[static_cast<std::size_t>(i)].x, 50);
    EXPECT_LE(made[static_cast<std::size_t>(i)].x, 206);
  }
  // The spawnmode 1 record is passed once with place false, as its spawner's template.
  EXPECT_FALSE(made[6].placed);
  EXPECT_NE(log.find("creating spawner Wasp at 48,50 with behavior hunter"), std::string::npos)
      << log;
  // The spawner becomes a respawn tile at 48,50 holding the record's fields as variables. Its
  // count 5 stays unscaled, while the placed record is kept with count 6.
  Ref<Terrain> respawn = stage().map[48][50];
  ASSERT_TRUE(respawn);
  EXPECT_EQ(respawn->name, "respawn");
  EXPECT_EQ(respawn->vars->get("state"), 1.0f);
  EXPECT_EQ(respawn->vars->get("spawnmode"), 1.0f);
  EXPECT_EQ(respawn->vars->get("spawndelay"), 4000.0f);
  EXPECT_EQ(respawn->vars->get("spawnnum"), 5.0f);
  EXPECT_EQ(respawn->vars->get("trigger"), 9.0f);
  EXPECT_EQ(respawn->vars->get("group"), 7.0f);
  ASSERT_EQ(stage().mapSpawns.size(), 2u);
  EXPECT_EQ(stage().mapSpawns[0].record.count, 6);
}

TEST_F(LevelMap, MissingOrUnusableMapsAreFatalWithAClearMessage) {
  // Half width 64 is beyond what the reader accepts, so this file exists but cannot make a stage.
  write("code/missionSource/testmission/huge.map", std::string("x\x40y\x01", 4));
  struct Case {
    std::string map;
    std::string message;
  };
  const Case cases[] = {
      {"nomap", "failed to load map: testmission/nomap"},
      {"huge", "failed to load map: testmission/huge: the map's half width is 64 tiles"},
      {"../escape", "failed to load map: testmission/../escape"},
  };
  for (const Case& c : cases) {
    startLogCapture();
    try {
      stage().loadMap(c.map);
      // Reaching here means loadMap returned instead of throwing FatalError.
      ADD_FAILURE() << c.map << " loaded";
    } catch (const FatalError& error) {
      // rfind at position 0 checks that the message starts with the expected text, allowing more
      // detail after it.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
    stopLogCapture();
  }
}

TEST_F(LevelMap, PerFrameTilesAndWaypoints) {
  MapFile map;
  map.setSize(2, 2);
  map.addTerrain(2, 2, "rock");
  map.addWaypoint(0, 2, 2, 0, 1);
  map.addWaypoint(5, 3, 2, 4, 0);
  saveMap("frame", map);
  stage().loadMap("frame");
  Ref<Terrain> tile = stage().map[50][50];
  ASSERT_TRUE(tile);
  // updateHost runs on each call while callUpdate is set; clearing it stops the calls, so the
  // count stays at 2.
  stage().updateTerrainTiles();
  stage().updateTerrainTiles();
  EXPECT_EQ(tile->vars->get("updates"), 2.0f);
  tile->callUpdate = 0;
  stage().updateTerrainTiles();
  EXPECT_EQ(tile->vars->get("updates"), 2.0f);

  std::string beacons;
  // Only waypoint 5 is written, at its cell centre: file column 3 is grid column 51, giving
  // (51-50) × 256 + 128 = 384. Waypoint 0 ends with on at 0.
  stage().updateWaypointFlags(beacons);
  EXPECT_EQ(beacons, "[wp]4[x]384[y]128");
  EXPECT_EQ(stage().waypoint_get(0)->on, 0);
}

}  // namespace
