// The starmap generator: the map's shape for small and empty maps, placed
// rooms, weighted pools, stacking tiers, actor placement, the three room
// folders, the limits on what a script may ask for, the survivors and the
// banter, and a leg that cannot be made.

#include <cmath>
#include <limits>
#include <map>

#include "campaign/banter.h"
#include "campaign/room.h"
#include "campaign/starmap_leg.h"
#include "starmap_generation_fixture.h"

namespace {

// A room holding one actor of that name (shown as its display name).
Ref<Room> roomWith(const std::string& actorName, int lots, int stackable = 1) {
  // The tests use lots as the room's weight in the pool: rooms of lots 10 and 30 are drawn about
  // one time to three. A stackable value of 1 lets a room from a later tier join the same node,
  // and 0 stops the node at this room.
  auto room = makeRef<Room>();
  room->lots = lots;
  room->stackable = stackable;
  auto actor = makeRef<Actor>();
  actor->name = actorName;
  actor->displayName = actorName;
  // The actor goes last in the room's list, so once a pooled room is added, the tests read which
  // room was drawn from the node's last actor.
  room->actorList.addLast(actor);
  return room;
}

using Names = std::vector<std::string>;

}  // namespace

// Each case leaves nothing to lay out past the start node: zero layers, zero density, zero
// columns, or a NaN density. In every case generate still builds a screen, and that screen holds
// only the start node, at (0, 0) and explored.
TEST_F(StarmapGenerationTest, SmallAndEmptyMapsAreTheStartNodeAlone) {
  struct Case {
    int wid, het;
    float density;
  } cases[] = {
      {3, 0, 1.0f},                                     // no layers
      {3, 5, 0.0f},                                     // no density
      {0, 5, 1.0f},                                     // no columns
      {3, 5, std::numeric_limits<float>::quiet_NaN()},  // nonsense density
  };
  for (const Case& c : cases) {
    Ref<StarnodeGenerator> made = generator(c.wid, c.het);
    // A tier-0 room is pooled, so the lone start node still gets a room actor after its label.
    made->terrainList[0].addLast(roomWith("Rock", 10));
    made->density = c.density;
    made->generate();
    ASSERT_TRUE(made->screen()) << c.het;
    HUD_starnode& screen = *made->screen();
    // generate installs its screen as the current starmap, so this compares addresses.
    EXPECT_EQ(currentStarmap().get(), &screen);
    ASSERT_EQ(screen.nodeList.size(), 1u) << c.wid << " " << c.het << " " << c.density;
    // pnode, the node the player starts on, must be that single listed node.
    EXPECT_EQ(screen.pnode.get(), screen.nodeList.first().get());
    EXPECT_EQ(screen.pnode->x, 0);
    EXPECT_EQ(screen.pnode->y, 0);
    EXPECT_EQ(screen.pnode->explored, 1);
    // The node's label actor, NEMESIS SPACE here, comes first, and the pooled room's actor follows
    // it.
    EXPECT_EQ(actorNames(*screen.pnode), (Names{"NEMESIS SPACE", "Rock"}));
  }
}

TEST_F(StarmapGenerationTest, APlacedRoomTakesANodeOfItsLayerAndNoPooledRoom) {
  Ref<StarnodeGenerator> made = generator(3, 5);
  made->terrainList[0].addLast(roomWith("Pooled", 10));
  // The placement waits in placedList until a node on layer 3 is made.
  made->placeRoom("station", 3);
  ASSERT_EQ(made->placedList.size(), 1u);

  // A node on layer 2 leaves the layer-3 placement alone and draws from the pool.
  Ref<Node> elsewhere = made->newNode(0, 2, nullptr);
  EXPECT_EQ(actorNames(*elsewhere), (Names{"NEMESIS SPACE", "Pooled"}));
  // The first layer-3 node uses up the placement. Its label becomes WAYSTATION, no pooled room is
  // added, and placedList empties, so the next layer-3 node, made below, draws from the pool
  // again.
  Ref<Node> placed = made->newNode(0, 3, nullptr);
  // The station names its node and sits where its script put it.
  EXPECT_EQ(actorNames(*placed), (Names{"WAYSTATION", "Waystation"}));
  EXPECT_EQ(placed->actorList.last()->x, 1);
  EXPECT_TRUE(made->placedList.empty());
  EXPECT_EQ(actorNames(*made->newNode(1, 3, nullptr)), (Names{"NEMESIS SPACE", "Pooled"}));

  // A whole map: the station appears once, on a node of its own.
  Ref<StarnodeGenerator> whole = generator(3, 5);
  whole->terrainList[0].addLast(roomWith("Pooled", 10));
  whole->placeRoom("station", 3);
  whole->generate();
  int stations = 0;
  // Nodes without a Waystation actor are skipped. The count has to end at exactly one, on a node
  // holding nothing else.
  whole->screen()->nodeList.forEach([&](Node& node) {
    Names names = actorNames(node);
    if (std::find(names.begin(), names.end(), "Waystation") == names.end()) return;
    ++stations;
    EXPECT_EQ(names, (Names{"WAYSTATION", "Waystation"}));
    EXPECT_EQ(node.explored, 1);  // the station room is visible
  });
  EXPECT_EQ(stations, 1);
}

// Weights of 10 and 30 give shares of 1:4 and 3:4. Over 4000 draws that is about 1000 Light and
// 3000 Heavy, and the bounds of 2.7 to 3.3 allow about ten percent sampling error.
TEST_F(StarmapGenerationTest, PoolWeightsOfTenAndThirtyDrawOneToThree) {
  Ref<StarnodeGenerator> made = generator(3, 1);
  made->terrainList[0].addLast(roomWith("Light", 10));
  made->terrainList[0].addLast(roomWith("Heavy", 30));
  std::map<std::string, int> drawn;
  // Each newNode draws one pooled room, whose actor sits last on the node.
  for (int i = 0; i < 4000; ++i) drawn[made->newNode(0, 1, nullptr)->actorList.last()->name]++;
  EXPECT_EQ(drawn["Light"] + drawn["Heavy"], 4000);
  double ratio = static_cast<double>(drawn["Heavy"]) / drawn["Light"];
  EXPECT_GT(ratio, 2.7);
  EXPECT_LT(ratio, 3.3);
}

// The terrainList index is the tier, and slot 1 is deliberately left empty.
TEST_F(StarmapGenerationTest, AStackableRoomLetsTheNextTierAddToTheNode) {
  struct Case {
    int stackable;
    Names names;
  } cases[] = {
      {1, {"NEMESIS SPACE", "First", "Second"}},
      {0, {"NEMESIS SPACE", "First"}},
  };
  for (const Case& c : cases) {
    Ref<StarnodeGenerator> made = generator(3, 1);
    made->terrainList[0].addLast(roomWith("First", 10, c.stackable));
    made->terrainList[2].addLast(roomWith("Second", 10));  // tier 1 is empty: passed over
    // With stackable 1 the generator passes over the empty tier 1 and adds the tier-2 room. With 0
    // it stops after the first tier.
    EXPECT_EQ(actorNames(*made->newNode(0, 1, nullptr)), c.names) << c.stackable;
  }
}

// Both buoys are solid, and the label fills tile (0, 0). In the middle case the first random buoy
// takes the one free tile, x = 1, and the second finds no free tile and is dropped. Fixed buoys
// are placed at their x even on an occupied tile.
TEST_F(StarmapGenerationTest, FixedActorsAreForcedRandomOnesTry21TilesThenDrop) {
  // The node's label is solid at (0, 0): a one-tile room has no free tile.
  struct Case {
    const char* what;
    int width;
    int random;  // randomizePlacement of both actors
    int x;       // fixed position of both
    int kept;    // actors placed besides the label
  } cases[] = {
      {"two fixed actors on the label's tile", 1, 0, 0, 2},
      {"two random actors of one name, one free tile", 2, 1, 0, 1},
      {"random actors, no free tile", 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    Ref<StarnodeGenerator> made = generator(3, 1);
    auto room = makeRef<Room>();
    room->width = c.width;
    room->height = 1;
    for (int i = 0; i < 2; ++i) {
      auto actor = makeRef<Actor>();
      actor->name = "buoy";
      actor->solid = 1;
      actor->randomizePlacement = c.random;
      actor->x = c.x;
      room->actorList.addLast(actor);
    }
    auto node = makeRef<Node>();
    node->addActor(makeRef<Actor>().get(), 0, 0, 1);
    node->actorList.first()->solid = 1;
    made->implementRoom(room.get(), node.get(), 1);
    // The minus one leaves out the label actor added above.
    EXPECT_EQ(static_cast<int>(node->actorList.size()) - 1, c.kept) << c.what;
  }
}

// Each name is found in a different folder: echo in the starmap's own, echo2 in the mission's, and
// echo3 in the shared one. Each script sets a different width, so the width shows which folder
// answered.
TEST_F(StarmapGenerationTest, RoomScriptsComeFromTheStarmapTheMissionThenTheSharedFolder) {
  Ref<StarnodeGenerator> made = generator(3, 1);
  struct Case {
    const char* room;
    int width;  // each folder's script sets its own width
  } cases[] = {{"echo", 1}, {"echo2", 2}, {"echo3", 3}};
  for (const Case& c : cases) {
    // createRoom takes lots from its second argument and copies the generator's level onto the
    // room.
    Ref<Room> room = made->createRoom(c.room, 7);
    ASSERT_TRUE(room) << c.room;
    EXPECT_EQ(room->width, c.width) << c.room;
    EXPECT_EQ(room->lots, 7);
    EXPECT_EQ(room->level, made->level);
  }
  EXPECT_TRUE(made->failure.empty());

  // A missing name, a path climbing out of the folder, and an empty name all fail, each with the
  // same log text.
  for (const char* missing : {"nowhere", "../galaxy/echo", ""}) {
    takeLog();
    EXPECT_FALSE(made->createRoom(missing, 1)) << missing;
    EXPECT_NE(takeLog().find("Could not find room script " + std::string(missing) + ".lua"),
              std::string::npos);
  }
  // failure still holds the first failure's text, because the two later failures did not replace
  // it.
  EXPECT_EQ(made->failure, "Could not find room script nowhere.lua");
}

TEST_F(StarmapGenerationTest, AMissingRoomScriptEndsTheLegWithAMessageNotTheGame) {
  // The "lost" starmap asks for the room "nowhere". The leg returns no screen, its failure message
  // gets the STARMAP prefix, and no current starmap is left behind.
  StarmapLegResult leg = generateStarmapLeg(*session_, "lost");
  EXPECT_FALSE(leg.screen);
  EXPECT_EQ(leg.failure, "STARMAP 'lost' NOT CREATED: Could not find room script nowhere.lua");
  EXPECT_FALSE(currentStarmap());
  std::string log = takeLog();
  EXPECT_NE(log.find("Could not find room script nowhere.lua"), std::string::npos);

  for (const char* starmap : {"nosuch", "../galaxy/sector1"}) {
    StarmapLegResult refused = generateStarmapLeg(*session_, starmap);
    EXPECT_FALSE(refused.screen) << starmap;
    // rfind with position 0 checks that the failure starts with the prefix.
    EXPECT_EQ(refused.failure.rfind("STARMAP '" + std::string(starmap) + "' NOT CREATED", 0), 0u);
  }
  // A session name that climbs out of its folder is refused too, even for sector1, which generates
  // normally in the last test.
  session_->name = "../galaxy";
  EXPECT_FALSE(generateStarmapLeg(*session_, "sector1").screen);
}

TEST_F(StarmapGenerationTest, AbsurdSizesAreHeldToTheLimitsWithALogLine) {
  // The "huge" script asks for a width of 1000 and a height of 100000, as the log lines show. Each
  // is held to maxStarmapExtent, 64, with its own log line.
  StarmapLegResult leg = generateStarmapLeg(*session_, "huge");
  ASSERT_TRUE(leg.screen) << leg.failure;
  Ref<StarnodeGenerator> made = lastStarnodeGenerator();
  EXPECT_EQ(made->wid, maxStarmapExtent);
  EXPECT_EQ(made->het, maxStarmapExtent);
  // The leg keeps its generator in the session.
  EXPECT_EQ(session_->generator.get(), made.get());
  std::string log = takeLog();
  EXPECT_NE(log.find("starmap wid 1000 held to 64"), std::string::npos);
  EXPECT_NE(log.find("starmap het 100000 held to 64"), std::string::npos);

  // Tier 0 stops growing at maxGeneratorRooms, 4096 according to the log. The five extra rooms are
  // left out, with a log line.
  for (int i = 0; i < maxGeneratorRooms + 5; ++i) made->addRoom("empty", 1);
  EXPECT_EQ(made->terrainList[0].size(), static_cast<std::size_t>(maxGeneratorRooms));
  EXPECT_NE(takeLog().find("starmap room limit 4096 reached, further rooms are left out"),
            std::string::npos);

  // A count of two billion is capped at maxMobGroupCount entries, kept under the lower-cased key
  // "swarm".
  made->addMobGroup("raider", "Swarm", 2'000'000'000);
  EXPECT_EQ(made->mobGroupListMap["swarm"].size(), static_cast<std::size_t>(maxMobGroupCount));
}

TEST_F(StarmapGenerationTest, MobGroupsAreDrawnByWeightIgnoringCase) {
  Ref<StarnodeGenerator> made = generator(3, 1);
  // addMobGroup appends the name count times under the lower-cased key, and a count of 0 still
  // adds one entry. That gives raider three entries to corsair's one.
  made->addMobGroup("raider", "Pirates", 3);
  made->addMobGroup("corsair", "PIRATES", 0);  // at least once
  EXPECT_EQ(made->mobGroupListMap["pirates"],
            (std::list<std::string>{"raider", "raider", "raider", "corsair"}));
  std::map<std::string, int> drawn;
  // getMobGroup lower-cases its argument as well. Over 400 draws, about 300 raider to 100 corsair
  // are expected.
  for (int i = 0; i < 400; ++i) drawn[made->getMobGroup("pIrAtEs")]++;
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_GT(drawn["raider"], drawn["corsair"]);
  EXPECT_EQ(made->getMobGroup("nobody"), "");
}

TEST_F(StarmapGenerationTest, SurvivorsArePixelScriptsAndTheBanterScriptRuns) {
  Ref<StarnodeGenerator> made = generator(3, 1);
  made->addSurvivors();
  Names survivors;
  made->humanList.forEach([&](Actor& actor) { survivors.push_back(actor.displayName); });
  EXPECT_EQ(survivors, (Names{"Bo", "Ada"}));  // "PIXEL_Bo.LUA" sorts first
  ASSERT_EQ(made->banterList.size(), 1u);
  Banter& banter = *made->banterList.first();
  EXPECT_EQ(banter.event, "arrival");
  EXPECT_EQ(banter.lineList, (std::list<std::string>{"Quiet out here.", "Too quiet."}));
  // charList names the survivors in lower case.
  EXPECT_EQ(banter.charList, (std::list<std::string>{"ada", "bo"}));
  std::string log = takeLog();
  EXPECT_NE(log.find("finished adding pixel PIXEL_Bo.LUA"), std::string::npos);
  EXPECT_NE(log.find("finished adding pixel pixel_ada.lua"), std::string::npos);
  EXPECT_NE(log.find("running banter script:"), std::string::npos);

  // The screen gets them, with the end texts and the starting bank.
  made->addEndText("The end.");
  made->startingPoints = 75;
  made->generate();
  HUD_starnode& screen = *made->screen();
  EXPECT_EQ(screen.humanList.size(), 2u);
  EXPECT_EQ(screen.banterList.size(), 1u);
  EXPECT_EQ(screen.endTextList, (std::list<std::string>{"The end."}));
  EXPECT_EQ(screen.bank, 75);
  EXPECT_EQ(screen.startingBank, 75);
}

TEST_F(StarmapGenerationTest, TheSameSeedMakesTheSameStarmap) {
  // Seeding gameRandom with the same value must give identical text dumps, and a different seed
  // must change the dump.
  auto makeText = [&](std::uint64_t seed) {
    gameRandom().seed(seed);
    StarmapLegResult leg = generateStarmapLeg(*session_, "sector1");
    EXPECT_TRUE(leg.screen) << leg.failure;
    if (!leg.screen) return std::string();
    std::string text = starmapText(*leg.screen);
    unlinkNodes(leg.screen->nodeList);
    return text;
  };
  std::string first = makeText(7);
  EXPECT_EQ(makeText(7), first);
  EXPECT_NE(makeText(8), first);
}
