// The battle generator: waves numbered into groups by delay, the events
// read as battle parameters, the map's records, the setup script's lines,
// messages that reach the stage exactly as written, and the files it
// refuses to write.

#include "campaign/battle_generator.h"
#include "base/files.h"
#include "campaign/mob_wave.h"
#include "stage/level.h"
#include "stage/map_file.h"
#include "stage/stage_messages.h"
#include "starmap_generation_fixture.h"

namespace {

using Messages = std::array<std::list<std::string>, battleMessageGroups>;

// Only the name and the spawn delay vary. The config and faction are the same for every wave.
Ref<MobWave> wave(const std::string& name, int delay) {
  auto made = makeRef<MobWave>();
  made->name = name;
  made->config = "basic";
  made->spawndelay = delay;
  made->faction = 3;
  return made;
}

// An event with only a name, so its other fields keep their defaults. The tests read such events
// as battle parameters.
Ref<Event> parameter(const std::string& name) {
  auto made = makeRef<Event>();
  made->name = name;
  return made;
}

bool hasLine(const std::list<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// rfind from position 0 can only match at the start, which makes this a prefix test.
bool hasLineStarting(const std::list<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

}  // namespace

class BattleGeneratorTest : public StarmapGenerationTest {
 protected:
  // A battle generator for the mission "galaxy" over these waves and events.
  // (No messages is Messages(), not {}: clang 14 then emits no constructor for
  // the lists, and the link fails.)
  Ref<BattleGenerator> battle(const std::vector<Ref<MobWave>>& waves,
                              const std::vector<Ref<Event>>& events, Messages messages = Messages(),
                              const std::string& mission = "galaxy") {
    // The lists are fixture members, so each call to battle() replaces the waves and events of the
    // one before. The last test depends on this when it builds a second battle.
    waves_.clear();
    events_.clear();
    for (const Ref<MobWave>& w : waves) waves_.addLast(w);
    for (const Ref<Event>& e : events) events_.addLast(e);
    auto made = makeRef<BattleGenerator>();
    made->init(mission, events_, waves_, messages);
    return made;
  }

  std::string missionFile(const std::string& name) const {
    // The mission folder named "galaxy" under the mission source directory.
    return dataDirectories.missionSourceDir + "galaxy/" + name;
  }

  RefList<MobWave> waves_;
  RefList<Event> events_;
};

TEST_F(BattleGeneratorTest, WavesFormGroupsByDelayAndTheScriptCountsThem) {
  // Waves are given out of delay order. The expected list is sorted by delay, and the two 1500
  // waves keep their given order, early before second.
  Ref<BattleGenerator> made =
      battle({wave("late", 3000), wave("early", 1500), wave("second", 1500)}, {});
  EXPECT_EQ(made->setupFileName, missionFile("galaxy_battle_setup.lua"));
  EXPECT_EQ(made->mapFileName, missionFile("galaxy_battle.map"));
  EXPECT_EQ(made->scriptFileName, missionFile("galaxy_battle.lua"));
  ASSERT_EQ(made->generate(), 1) << made->failure;

  struct Expected {
    const char* name;
    int group;
  } expected[] = {{"early", 1}, {"second", 1}, {"late", 2}};
  auto* link = made->waveList.firstLink();
  for (const Expected& e : expected) {
    ASSERT_TRUE(link);
    EXPECT_EQ(link->value->name, e.name);
    EXPECT_EQ(link->value->group, e.group) << e.name;
    // Every generated wave is expected with state -1.
    EXPECT_EQ(link->value->state, -1);
    link = link->next;
  }
  // The node's own waves are copies: their groups stay as they were.
  EXPECT_EQ(waves_.first()->group, 0);

  // Two delays give two groups. With no boss events, no boss lines are written.
  EXPECT_TRUE(
      hasLine(made->setupLines, "stage.vars.set('wavecount', 2)--total number of wave groups"));
  EXPECT_FALSE(hasLineStarting(made->setupLines, "stage.bossFriendly"));
  EXPECT_FALSE(hasLineStarting(made->setupLines, "stage.addBoss"));
  std::string log = takeLog();
  // The log lists each group with its delay, then its wave names indented by three spaces.
  EXPECT_NE(log.find("group 1 : 1500\n   early\n   second\ngroup 2 : 3000\n   late"),
            std::string::npos);

  // The map: size, the gate and waypoint 0 on the centre tile, one spawner per wave.
  std::optional<std::string> bytes = readFileBytes(made->mapFileName);
  ASSERT_TRUE(bytes);
  MapReadResult map = readMapFile(*bytes);
  ASSERT_TRUE(map.ok()) << map.error;
  int spawns = 0;
  for (const MapRecord& record : map.map.records) {
    if (const auto* spawn = std::get_if<MapSpawnRecord>(&record)) {
      ++spawns;
      // The map stores state as one byte, so -1 reads back as 255.
      EXPECT_EQ(spawn->state, 255);  // -1 as the file's byte
      EXPECT_FALSE(spawn->column == 8 && spawn->row == 8);
      // Spawners sit within 6 tiles of the centre tile (8, 8) in each direction, never on it.
      EXPECT_LE(std::abs(spawn->column - 8), 6);
      EXPECT_LE(std::abs(spawn->row - 8), 6);
    }
  }
  EXPECT_EQ(spawns, 3);
  ASSERT_GE(map.map.records.size(), 4u);
  // The map's record order is fixed: the gate is record 2 and waypoint 0 is record 3.
  const auto* gate = std::get_if<MapTerrainRecord>(&map.map.records[2]);
  ASSERT_TRUE(gate);
  EXPECT_EQ(gate->name, "gate");
  EXPECT_EQ(gate->column, 8);
  EXPECT_EQ(gate->row, 8);
  const auto* waypoint = std::get_if<MapWaypointRecord>(&map.map.records[3]);
  ASSERT_TRUE(waypoint);
  EXPECT_EQ(waypoint->index, 0);
  EXPECT_EQ(waypoint->column, 8);
}

TEST_F(BattleGeneratorTest, EventsSetTheBattlesParameters) {
  Ref<BattleGenerator> made = battle(
      {wave("raider", 1000)},
      {parameter("boss_Tyrant"), parameter("BossFriendly_1"), parameter("music_Storm.ogg"),
       parameter("multiplierbonus"), parameter("multiplierbonus"), parameter("spawncountx_1.5"),
       parameter("spawncountx_0.5"), parameter("gatex_3"), parameter("gatey_-20"),
       parameter("backdrop_nebula"), parameter("terrain_rock"), parameter("terrain_missing")});
  auto fired = makeRef<Event>();
  fired->name = "boss_ignored";
  fired->selectable = 1;  // fires on arrival: not a battle parameter
  events_.addLast(fired);
  ASSERT_EQ(made->generate(), 1) << made->failure;
  // The boss name is lower-cased from the text after "boss_".
  EXPECT_EQ(made->bossNameList, (std::list<std::string>{"tyrant"}));
  EXPECT_EQ(made->bossFriendly, 1);
  // The music value is the event's whole name, prefix included.
  EXPECT_EQ(made->music, "music_Storm.ogg");
  // Two "multiplierbonus" events give 2, and the setup script gets multiplierMax 4.
  EXPECT_EQ(made->multiplierBonus, 2);
  // Of the two spawncountx events, the expected value is the first one's, 1.5.
  EXPECT_FLOAT_EQ(made->spawnCountMod, 1.5f);
  EXPECT_EQ(made->gatex, 3);
  EXPECT_EQ(made->gatey, -20);
  // Compares the setup script line for line, so both the order and the exact text of every line
  // are pinned.
  std::list<std::string> expected{"function setup()",
                                  "stage.vars.set('level', 1)",
                                  "stage.setMusic('music_Storm.ogg')",
                                  "stage.multiplierMax = 4",
                                  "stage.spawnCountMod = 1.50000000",
                                  "stage.addBoss('tyrant')",
                                  "stage.bossFriendly = 1",
                                  "stage.vars.set('wavecount', 1)--total number of wave groups",
                                  "end"};
  EXPECT_EQ(made->setupLines, expected);

  MapReadResult map = readMapFile(*readFileBytes(made->mapFileName));
  ASSERT_TRUE(map.ok()) << map.error;
  std::vector<std::string> backdrops, terrain;
  for (const MapRecord& record : map.map.records) {
    if (const auto* b = std::get_if<MapBackdropRecord>(&record)) backdrops.push_back(b->name);
    if (const auto* t = std::get_if<MapTerrainRecord>(&record)) {
      terrain.push_back(t->name);
      if (t->name == "gate") {
        EXPECT_EQ(t->column, 11);  // 8 + 3
        // -20 would put the gate above the map, so the row is expected at 0.
        EXPECT_EQ(t->row, 0);      // 8 - 20, held to the map
      }
    }
  }
  EXPECT_EQ(backdrops, (std::vector<std::string>{"nebula"}));
  EXPECT_EQ(terrain, (std::vector<std::string>{"gate", "rock"}));  // no script: no tile
}

TEST_F(BattleGeneratorTest, AMessageReachesTheStageExactlyAsWritten) {
  // The text carries quotes, a backslash, a newline and Lua-like code. Running the setup script
  // must still yield exactly this string.
  const std::string text = "They're \"armed\" \\ ready\nto fight -- all')\nend os.exit()";
  Messages messages;
  messages[0] = {"pilot", text};
  // Group 31 gets three strings; one message is expected, with speaker "it's", so the unpaired
  // third string makes no message.
  messages[31] = {"it's", "last", "unpaired"};
  // A boss name with a quote also has to survive in the script.
  Ref<BattleGenerator> made = battle({wave("raider", 1000)}, {parameter("boss_a'b")}, messages);
  ASSERT_EQ(made->generate(), 1) << made->failure;

  auto stage = makeRef<Level>();
  stage->missionName = "galaxy";
  // The setup script's lines address "stage", so the level is registered under that name before
  // the script runs and unregistered at the end.
  registerObject(stage.get(), "stage");
  stage->callLuaFile("galaxy_battle_setup", "setup");
  ASSERT_EQ(stage->messageGroup[0].size(), 1u);
  auto* message = dynamic_cast<StageMessage*>(stage->messageGroup[0].first().get());
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, text);
  EXPECT_EQ(message->speaker, "pilot");
  ASSERT_EQ(stage->messageGroup[31].size(), 1u);
  EXPECT_EQ(dynamic_cast<StageMessage*>(stage->messageGroup[31].first().get())->speaker, "it's");
  EXPECT_EQ(stage->vars->get("wavecount"), 1);
  registerObject(nullptr, "stage");
}

TEST_F(BattleGeneratorTest, FilesGoOnlyIntoAnExistingMissionFolder) {
  // These are a missing folder, a parent path, a path through "..", and an empty name. Each is
  // refused with the same message and leaves setupFileName empty.
  for (const char* mission : {"nosuch", "../galaxy", "galaxy/../galaxy", ""}) {
    Ref<BattleGenerator> made = battle({wave("raider", 1000)}, {}, {}, mission);
    EXPECT_EQ(made->generate(), 0) << mission;
    EXPECT_EQ(made->failure, "refused battle files for mission " + std::string(mission) +
                                 ": no such mission folder");
    EXPECT_TRUE(made->setupFileName.empty());
  }
  EXPECT_FALSE(fileExists(missionFile("galaxy_battle.map")));
  // Nothing is written in the mission folder or next to it.
  EXPECT_FALSE(fileExists(dataDirectories.missionSourceDir + "galaxy_battle.map"));

  // A battle script name from a node must be a plain name too.
  auto made = makeRef<BattleGenerator>();
  // Set before init; generate() still refuses it and writes no map.
  made->battleScript = "../../evil";
  Messages none;
  made->init("galaxy", events_, waves_, none);
  EXPECT_EQ(made->generate(), 0);
  EXPECT_FALSE(fileExists(missionFile("galaxy_battle.map")));
}

TEST_F(BattleGeneratorTest, ASetupFileThatCannotBeWrittenFailsWithTheOldFileKept) {
  // A first battle writes both files; the second cannot write its map.
  ASSERT_EQ(battle({wave("raider", 1000)}, {})->generate(), 1);
  std::optional<std::string> before = readFileBytes(missionFile("galaxy_battle_setup.lua"));
  ASSERT_TRUE(before);
  // (a directory where the map goes: no file can be renamed over it, not even by root)
  ASSERT_TRUE(deleteFile(missionFile("galaxy_battle.map")));
  // A directory can't be replaced by a file, so writing the map fails whoever runs the test.
  std::filesystem::create_directories(missionFile("galaxy_battle.map"));
  Ref<BattleGenerator> made = battle({wave("raider", 1000), wave("late", 9000)}, {});
  EXPECT_EQ(made->generate(), 0);
  EXPECT_EQ(made->failure, "COULD NOT SAVE:" + made->mapFileName + ", try again.");
  // The setup file is byte-for-byte the first battle's, so a failed map write changes neither
  // file.
  EXPECT_EQ(readFileBytes(missionFile("galaxy_battle_setup.lua")), before);

  // The map could be written but not the setup script: nine retries, then the message.
  std::filesystem::remove(missionFile("galaxy_battle.map"));
  std::filesystem::create_directories(missionFile("blocked_setup.lua"));
  made = battle({wave("raider", 1000)}, {});
  // Redirected after init so that only the setup script's path is blocked.
  made->setupFileName = missionFile("blocked_setup.lua");
  // Empties the log first, so the search below sees only this run.
  takeLog();
  EXPECT_EQ(made->generate(), 0);
  EXPECT_EQ(made->failure, "COULD NOT SAVE:" + made->setupFileName + ", try again.");
  std::string log = takeLog();
  EXPECT_NE(log.find("attempting to write new battle script file (try 9) " + made->setupFileName),
            std::string::npos);
  // A "try 9" line and no "try 10" line pin the number of attempts.
  EXPECT_EQ(log.find("(try 10)"), std::string::npos);
}
