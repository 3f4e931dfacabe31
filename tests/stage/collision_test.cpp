/*
 * Tests the collision grid and contact handling on a level whose 100 by 100 cells are all in
 * range, with an empty world and no stage hooks. Cell placement is compared with a reference
 * sampling lattice. Further tests cover the pair filters, the overlap test, dispatch to hooks
 * through updateMapCollisions, ship bounces, wrapping and border forces. Each test clears the grid
 * or the world it fills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "base/approx_distance.h"
#include "base/game_random.h"
#include "base/log.h"
#include "sim/world_lists.h"
#include "stage/contact_dispatch.h"
#include "stage/faction_table.h"
#include "stage/level.h"
#include "stage/stage_hooks.h"
#include "stage_bodies.h"

namespace {

using CellSet = std::set<std::pair<int, int>>;

// A stage with every grid cell, an empty world and no handlers.
class Collisions : public ::testing::Test {
 protected:
  void SetUp() override {
    // Faction relations and hooks are reset at both ends, so settings from one test never reach
    // another.
    initFactionTable(0);
    stageHooks() = StageHooks{};
    level = makeRef<Level>();
    level->tileminx = level->tileminy = 0;
    level->tilemaxx = level->tilemaxy = 99;
    // setup_cboxes logs the map size; capturing here keeps that line out of the test output.
    startLogCapture();
    level->setup_cboxes();
    stopLogCapture();
  }
  void TearDown() override {
    stageHooks() = StageHooks{};
    resetSimWorld();
    initFactionTable(0);
  }

  Ref<StageBody> add(const char* className, float x, float y, int size = 64) {
    Ref<StageBody> body = makeRef<StageBody>(className, x, y, size);
    SimWorld& world = simWorld();
    std::string kind = className;
    // Any class name other than ship, shot or item goes to the gravity well list.
    body->enterWorld(kind == "ship"   ? world.shipList
                     : kind == "shot" ? world.shotList
                     : kind == "item" ? world.itemList
                                      : world.gravityWellList);
    return body;
  }

  // The cells holding the entity, and how often it appears in all of them.
  CellSet cellsOf(const Entity& e, int& appearances) {
    CellSet cells;
    appearances = 0;
    // A body held twice in one cell counts twice, which is how the tests detect duplicate
    // insertion.
    level->grid().forEachOccupiedCell([&](int column, int row, CollisionGrid::Cell& cell) {
      for (const Ref<Entity>& held : cell) {
        if (held.get() != &e) continue;
        cells.insert({column, row});
        ++appearances;
      }
    });
    return cells;
  }

  Ref<Level> level;
};

TEST_F(Collisions, CellOfTruncatesTowardZero) {
  // A cell is trunc(coordinate / 256) + 50: −300 gives trunc(−1.17) = −1, so cell 49, while ±255.9
  // both stay in 50. 1e30 saturates at the largest int, and NaN lands in 50.
  struct Case {
    double coordinate;
    int cell;
  } cases[] = {{-300, 49}, {-100, 50}, {100, 50},          {-255.9, 50}, {255.9, 50},
               {256, 51},  {-256, 49}, {1e30, 2147483647}, {NAN, 50}};
  for (const Case& c : cases)
    EXPECT_EQ(CollisionGrid::cellOf(c.coordinate), c.cell) << c.coordinate;
}

// The cells of the sampling lattice as the stage defines them, for comparison.
CellSet latticeCells(const Entity& e, int low, int high) {
  CellSet cells;
  // The lattice steps by half the larger side, n steps each way, where n = ceil(ceil(size / 256) /
  // 2): a 512-pixel body has half 256 and n = 1, so it samples −256, 0 and 256.
  int half = std::max(e.wid, e.het) / 2;
  int n = static_cast<int>(std::ceil(std::ceil(half * 2 / 256.0) / 2.0));
  int previousRow = -1000;
  for (int sy = -n; sy <= n; ++sy) {
    int row = static_cast<int>(std::trunc((e.y + sy * half) / 256)) + 50;
    // Only a repeat of the last row or column taken is skipped; any later repeat is merged by the
    // set.
    if (row < low || row > high || row == previousRow) continue;
    previousRow = row;
    int previousColumn = -1000;
    for (int sx = -n; sx <= n; ++sx) {
      int column = static_cast<int>(std::trunc((e.x + sx * half) / 256)) + 50;
      if (column < low || column > high || column == previousColumn) continue;
      previousColumn = column;
      cells.insert({column, row});
    }
  }
  return cells;
}

TEST_F(Collisions, UnscaledEntitiesUpTo512PixelsGetExactlyTheLatticeCells) {
  GameRandom random;
  random.seed(7);
  // There are 400 random placements across about ±13000 pixels with sides up to 512 pixels, from a
  // fixed seed so any failure repeats.
  for (int i = 0; i < 400; ++i) {
    level->grid().clear();
    auto body =
        makeRef<StageBody>("ship", static_cast<float>(random.uniform(-13000, 13000)),
                           static_cast<float>(random.uniform(-13000, 13000)), random.range(0, 512));
    body->het = random.range(0, 512);
    level->addToCollisionBoxes(body.get());
    int appearances = 0;
    CellSet cells = cellsOf(*body, appearances);
    EXPECT_EQ(cells, latticeCells(*body, 0, 99)) << body->x << "," << body->y << " " << body->wid;
    EXPECT_EQ(appearances, static_cast<int>(cells.size())) << "each cell once";
  }
}

TEST_F(Collisions, EntitiesEnterEveryCellTheyCoverOnce) {
  // Counts follow from the extent. 1200 pixels span −600..600, which is columns trunc(−2.3) + 50 =
  // 48 to 52, so 25 cells. 64 pixels at scale 10 span −320..320, columns 49 to 51, so 9 cells.
  struct Case {
    float x, y;
    int size;
    float scale;
    std::size_t cells;
    const char* what;
  } cases[] = {
      {0, 0, 64, 1, 1, "64 pixels in the wide centre cell"},
      {256, 0, 64, 1, 2, "64 pixels across a column edge"},
      {256, 256, 64, 1, 4, "64 pixels on a corner"},
      {-256, -256, 64, 1, 4, "64 pixels on a negative corner"},
      {0, 0, 1200, 1, 25, "1200 pixels: columns 48..52 without gaps"},
      {0, 0, 64, 10, 9, "64 pixels at scale 10: 320 pixels each way"},
      {0, 0, 0, 1, 1, "no size"},
  };
  for (const Case& c : cases) {
    level->grid().clear();
    auto body = makeRef<StageBody>("ship", c.x, c.y, c.size);
    body->scale = c.scale;
    level->addToCollisionBoxes(body.get());
    int appearances = 0;
    CellSet cells = cellsOf(*body, appearances);
    EXPECT_EQ(cells.size(), c.cells) << c.what;
    EXPECT_EQ(appearances, static_cast<int>(cells.size())) << c.what;
  }
}

TEST_F(Collisions, NoCellsOutsideTheTileRangeOrForIgnoredEntities) {
  level->tileminx = level->tileminy = 48;
  level->tilemaxx = level->tilemaxy = 52;
  startLogCapture();
  // Tiles are narrowed to 48..52; x 5000 falls in column trunc(19.5) + 50 = 69, outside them.
  level->setup_cboxes();
  EXPECT_NE(stopLogCapture().find("mapsize: "), std::string::npos);
  auto far = makeRef<StageBody>("ship", 5000, 0);
  auto ignored = makeRef<StageBody>("ship", 0, 0);
  ignored->ignoreCollisions = 1;
  level->addToCollisionBoxes(far.get());
  level->addToCollisionBoxes(ignored.get());
  int appearances = 0;
  EXPECT_TRUE(cellsOf(*far, appearances).empty());
  EXPECT_TRUE(cellsOf(*ignored, appearances).empty());

  auto fresh = makeRef<Level>();  // no cells before setup_cboxes
  fresh->addToCollisionBoxes(far.get());
  // A level never set up has no occupied cell to visit.
  fresh->grid().forEachOccupiedCell([](int, int, CollisionGrid::Cell&) { ADD_FAILURE(); });
}

TEST_F(Collisions, FiltersInTheirOrder) {
  setFactionRelation(1, 2, 1);  // 1 counts 2 as an ally
  auto owner = makeRef<Gertrude>();
  owner->faction = 1;
  auto placeholder = makeRef<Gertrude>();
  // Each row gives A's and B's factions and whether B is ordnance, A ignores ships, B ignores
  // shots, the shot is owned by the faction-1 owner, A is pulled by a well, or A's ignore list
  // holds B's placeholder. passes says whether the pair gets through the filters.
  struct Case {
    const char* a;
    const char* b;
    int factionA, factionB;
    bool bOrdnance, aIgnoresShips, bIgnoresShots, shotOwned, pulled, aIgnoresB, unused;
    bool passes;
    const char* what;
  } cases[] = {
      {"shot", "shot", 0, 0, false, false, false, false, false, false, false, false,
       "shots never meet"},
      {"item", "item", 0, 0, false, false, false, false, false, false, false, false,
       "items never meet"},
      {"gravitywell", "gravitywell", 0, 0, false, false, false, false, false, false, false, false,
       "wells never meet"},
      {"ship", "ship", 1, 1, false, false, false, false, false, false, false, true,
       "ships always reach the ship rules"},
      {"shot", "item", 0, 0, false, false, false, false, false, false, false, true,
       "different kinds pass"},
      {"shot", "ship", 0, 0, false, false, false, false, false, true, false, false,
       "a shot ignores its owner's ship"},
      {"ship", "ship", 0, 0, false, true, false, false, false, false, false, false,
       "A ignores ship collisions"},
      {"ship", "ship", 1, 2, true, false, false, false, false, false, false, false,
       "ordnance passes allies"},
      {"ship", "ship", 1, 2, true, false, false, false, true, false, false, true,
       "unless a well pulls"},
      {"ship", "ship", 1, 3, true, false, false, false, false, false, false, true,
       "ordnance meets others"},
      {"shot", "ship", 0, 2, false, false, false, true, false, false, false, false,
       "a friendly shot passes an ally"},
      {"shot", "ship", 0, 2, false, false, false, true, true, false, false, true,
       "unless a well pulls"},
      {"shot", "ship", 0, 2, false, false, false, false, false, false, false, true,
       "an ownerless shot hits"},
      {"shot", "ship", 0, 3, false, false, true, false, false, false, false, false,
       "ship ignores shots"},
      {"ship", "shot", 3, 0, false, false, false, true, false, false, false, true,
       "mirror: owner 1 vs faction 3"},
      {"gravitywell", "ship", 4, 4, false, false, false, false, false, false, true, false,
       "a well spares its faction"},
      {"ship", "gravitywell", 0, 0, false, false, false, false, false, false, true, true,
       "a faction-0 well pulls all"},
  };
  for (const Case& c : cases) {
    // A fresh pair is built per row; only ships get a placeholder, and B's is new each time so A's
    // ignore list holds exactly it.
    StageBody a(c.a), b(c.b);
    a.faction = c.factionA;
    b.faction = c.factionB;
    Ref<Gertrude> bPlaceholder = makeRef<Gertrude>();
    if (std::string(c.a) == "ship") a.facts.placeholder = placeholder.get();
    if (std::string(c.b) == "ship") b.facts.placeholder = bPlaceholder.get();
    b.facts.ordnance = c.bOrdnance;
    a.facts.ignoreShipCollisions = c.aIgnoresShips;
    b.facts.ignoreShotCollisions = c.bIgnoresShots;
    // The owner goes on whichever side is the shot, so the mirrored row checks the filter from B's
    // side.
    if (c.shotOwned) (std::string(c.a) == "shot" ? a : b).facts.owner = owner.get();
    if (c.pulled) a.beingAffectedByGravityWell = 1;
    if (c.aIgnoresB) a.ignoreList.addLast(bPlaceholder);
    EXPECT_EQ(pairPassesFilters(a, b), c.passes) << c.what;
  }
}

TEST_F(Collisions, WellIgnoreListSparesAShip) {
  auto placeholder = makeRef<Gertrude>();
  StageBody well("gravitywell"), ship("ship");
  ship.facts.placeholder = placeholder.get();
  well.ignoreList.addLast(placeholder);
  // The well's ignore list spares the ship whichever argument the well is.
  EXPECT_FALSE(pairPassesFilters(well, ship));
  EXPECT_FALSE(pairPassesFilters(ship, well));
}

TEST_F(Collisions, OverlapTest) {
  // Squares of 64 pixels touch at 50 apart but not at 100. Boxes of 20 by 100 meet 55 apart end to
  // end but not side by side, and turning both a quarter makes the end-to-end pair side by side.
  struct Case {
    float bx, by;
    int widA, hetA, widB, hetB;
    float rot;
    bool contact;
    const char* what;
  } cases[] = {
      {100, 0, 64, 64, 64, 64, 0, false, "beyond both radii"},
      {50, 0, 64, 64, 64, 64, 0, true, "within both small radii"},
      {0, 55, 20, 100, 20, 100, 0, false, "long boxes side by side"},
      {55, 0, 20, 100, 20, 100, 0, true, "long boxes end to end"},
      {55, 0, 20, 100, 20, 100, 90, false, "turned a quarter: side by side"},
  };
  for (const Case& c : cases) {
    StageBody a("ship"), b("ship", c.bx, c.by);
    a.wid = c.widA;
    a.het = c.hetA;
    b.wid = c.widB;
    b.het = c.hetB;
    a.rot = b.rot = c.rot;
    EXPECT_EQ(overlapTest(a, b), c.contact) << c.what;
    EXPECT_EQ(overlapTest(b, a), c.contact) << c.what << " (swapped)";
  }
}

TEST_F(Collisions, ShipsSharingFourCellsMeetFourTimes) {
  int meetings = 0;
  int lastImpact = -1;
  stageHooks().shipMeetsShip = [&](Entity&, Entity&, int impact) {
    ++meetings;
    lastImpact = impact;
  };
  // Both 64-pixel ships straddle the 256 lines: 218..282 and 230..294 each cover cells 50 and 51
  // in both axes, so they share four cells and meet once in each.
  Ref<StageBody> a = add("ship", 250, 250);
  Ref<StageBody> b = add("ship", 262, 262);
  level->addToCollisionBoxes(a.get());
  level->addToCollisionBoxes(b.get());
  level->updateMapCollisions();
  EXPECT_EQ(meetings, 4);
  EXPECT_GE(lastImpact, 0);
  EXPECT_EQ(a->collided, 1);
  EXPECT_EQ(b->collided, 1);
  EXPECT_EQ(a->forceList.size(), 4u) << "one separating force per contact";
}

TEST_F(Collisions, AHandlerRemovingAShotEndsItsContacts) {
  int hits = 0;
  stageHooks().shotHitsShip = [&](Entity&, Entity& shot) {
    ++hits;
    // Removing the shot inside the hook must end its remaining contacts in this same pass,
    // although both ships sit on its point.
    shot.remove();
  };
  Ref<StageBody> ship = add("ship", 256, 256);
  Ref<StageBody> other = add("ship", 256, 256);
  other->facts.ignoreShotCollisions = false;
  Ref<StageBody> shot = add("shot", 256, 256, 8);
  for (const Ref<StageBody>& e : {ship, other, shot}) level->addToCollisionBoxes(e.get());
  level->updateMapCollisions();
  EXPECT_EQ(hits, 1) << "the shot leaves the world at its first hit";
  EXPECT_FALSE(shot->inWorld());
}

TEST_F(Collisions, WellContactsResetTheWellsFlag) {
  int pulls = 0;
  stageHooks().gravityWellContact = [&](Entity& well, Entity& other) {
    ++pulls;
    EXPECT_EQ(well.kind(), EntityKind::gravityWell);
    EXPECT_EQ(other.kind(), EntityKind::ship);
  };
  Ref<StageBody> ship = add("ship", 0, 0);
  Ref<StageBody> well = add("gravitywell", 10, 0);
  level->addToCollisionBoxes(ship.get());
  level->addToCollisionBoxes(well.get());
  level->updateMapCollisions();
  EXPECT_EQ(pulls, 1);
  EXPECT_EQ(ship->collided, 1);
  // After a well contact only the ship is marked collided, while the well's flag stays 0.
  EXPECT_EQ(well->collided, 0);
}

TEST_F(Collisions, ShipBounce) {
  StageBody a("ship", -20, 0), b("ship", 20, 0);
  a.speed = b.speed = 100;
  a.movrot = 0;
  b.movrot = 180;
  // Head-on at 100 each, both leave at 95 on reversed headings and the impact comes back as 275. A
  // gets one separating force of 50 × approxDistance(40, 0) / 32 from their 40-pixel separation.
  int impact = bounceShips(a, b);
  EXPECT_NEAR(a.speed, 95, 1e-3);
  EXPECT_NEAR(std::fabs(a.movrot), 180, 1e-3) << "A heads back the way it came";
  EXPECT_NEAR(b.speed, 95, 1e-3);
  EXPECT_NEAR(std::fmod(b.movrot + 360, 360), 0, 1e-3);
  EXPECT_EQ(impact, 275);
  ASSERT_EQ(a.forceList.size(), 1u);
  EXPECT_NEAR(a.forceList.first()->F, 50 * approxDistance(40, 0) / 32, 1e-3);
}

TEST_F(Collisions, BounceOfMasslessShapelessShipsStaysFinite) {
  StageBody a("ship", 0, 0, 0), b("ship", 0, 0, 0);
  a.mass = 0;
  b.mass = 0;
  a.speed = 10;
  // Zero masses and sizes at one point, and masses of 1 and −1, must still leave finite values and
  // a speed of at least 1.
  bounceShips(a, b);
  StageBody c("ship", 0, 0, 0), d("ship", 1, 0, 0);
  c.mass = 1;
  d.mass = -1;
  bounceShips(c, d);
  for (const StageBody* e : {&a, &b, &c, &d}) {
    EXPECT_TRUE(std::isfinite(e->speed));
    EXPECT_GE(e->speed, 1);
    EXPECT_TRUE(std::isfinite(e->movrot));
    for (auto* f = e->forceList.firstLink(); f; f = f->next)
      EXPECT_TRUE(std::isfinite(f->value->F));
  }
}

TEST_F(Collisions, WrapAndBorders) {
  level->width = 1000;
  level->height = 800;
  struct Case {
    const char* kind;
    float x, y;
    float wrappedX, wrappedY;
  } cases[] = {
      {"ship", 1031, 0, -1025, 0}, {"ship", 1030, 0, 1030, 0}, {"shot", -1031, 0, 1025, 0},
      {"ship", 0, 831, 0, -825},   {"shot", 0, -830, 0, -830}, {"item", 1031, 0, 1031, 0},
  };
  std::vector<Ref<StageBody>> bodies;
  for (const Case& c : cases) bodies.push_back(add(c.kind, c.x, c.y));
  // With width 1000, a ship at 1031 comes out at −1025, 2056 to the left, while one at 1030 stays.
  // Shots wrap the same way, vertically too, and items stay put.
  level->wrap();
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    EXPECT_EQ(bodies[i]->x, cases[i].wrappedX) << i;
    EXPECT_EQ(bodies[i]->y, cases[i].wrappedY) << i;
  }
  resetSimWorld();
  Ref<StageBody> east = add("ship", 1010, -900);
  // The ship is 10 past 1000 across and 100 beyond −800 down, and gets two forces: angle 180 with
  // F 30, then angle 90 with F 300.
  level->borders();
  ASSERT_EQ(east->forceList.size(), 2u);
  EXPECT_EQ(east->forceList.first()->angle, 180);
  EXPECT_EQ(east->forceList.first()->F, 30);
  EXPECT_EQ(east->forceList.last()->angle, 90);
  EXPECT_EQ(east->forceList.last()->F, 300);
}

}  // namespace
