/*
 * Pins down the binary map format through writeMapFile and readMapFile. A map is a list of
 * records, each opened by a letter: x and y for half sizes, t terrain, e ship spawn, b backdrop, w
 * waypoint. The letter is followed by single-byte fields, a 32-bit little-endian delay, strings
 * behind a length byte, and newline-ended text. The reader steps past junk, out-of-range records
 * and cut files, logging the records it skips, and refuses only files without a usable size. The
 * writer returns an empty string with an error for values the bytes cannot hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/log.h"
#include "stage/map_file.h"

namespace {

// A map of the usual shape: sizes, a tile, a spawner, a backdrop, a waypoint.
MapFile sampleMap() {
  MapFile map;
  // setSize adds two records, x then y, so the terrain, spawn, backdrop and waypoint become
  // records 2 to 5.
  map.setSize(10, 5);
  map.addTerrain(0, 0, "rock");
  MapSpawnRecord spawn;
  spawn.state = 1;
  spawn.spawnmode = 2;
  // A negative delay checks that the 32-bit field keeps its sign across a round trip.
  spawn.spawndelay = -1500;
  spawn.count = 3;
  spawn.faction = 3;
  spawn.group = 4;
  spawn.trigger = 5;
  spawn.behavior = "hunter";
  spawn.config = "";
  spawn.column = 20;
  spawn.row = 10;
  spawn.shipName = "Wasp";
  map.addSpawn(spawn);
  map.addBackdrop("nebula");
  // Slot 63 is the highest waypoint slot the reader accepts.
  map.addWaypoint(63, 10, 5, 2, 1);
  return map;
}

TEST(MapFile, WrittenMapReadsBackUnchanged) {
  MapFile map = sampleMap();
  std::string error;
  std::string bytes = writeMapFile(map, &error);
  ASSERT_EQ(error, "");
  MapReadResult read = readMapFile(bytes);
  ASSERT_TRUE(read.ok()) << read.error;
  // Writing the read map again gives the same bytes, so nothing is lost or reordered.
  EXPECT_EQ(writeMapFile(read.map), bytes);
  ASSERT_EQ(read.map.records.size(), map.records.size());
  const auto& spawn = std::get<MapSpawnRecord>(read.map.records[3]);
  EXPECT_EQ(spawn.spawndelay, -1500);
  EXPECT_EQ(spawn.behavior, "hunter");
  EXPECT_EQ(spawn.shipName, "Wasp");
  EXPECT_EQ(std::get<MapWaypointRecord>(read.map.records[5]).index, 63);
}

TEST(MapFile, ExactBytesOfEachRecord) {
  MapFile map;
  map.setSize(1, 2);
  map.addTerrain(1, 2, "ab");
  map.addWaypoint(3, 0, 1, 2, 0);
  // The 16 bytes are x and y with one byte each, t with column, row and a newline-ended name, then
  // w with five single bytes.
  EXPECT_EQ(writeMapFile(map), std::string("x\x01y\x02t\x01\x02"
                                           "ab\nw\x03\x00\x01\x02\x00",
                                           16));
}

// The campaign and the map editor write "e" records; these are their bytes.
TEST(MapFile, ExactBytesOfAShipRecord) {
  MapFile map;
  map.setSize(2, 2);
  MapSpawnRecord spawn;
  spawn.state = 1;
  spawn.spawnmode = 2;
  spawn.spawndelay = -1500;  // 0xFFFFFA24, little-endian
  spawn.count = 3;
  spawn.faction = 4;
  spawn.group = 5;
  spawn.trigger = 6;
  spawn.behavior = "hunter";
  spawn.config = "cfg";
  spawn.column = 3;
  spawn.row = 4;
  spawn.shipName = "Wasp";
  map.addSpawn(spawn);
  // The record is e, state, spawnmode, four delay bytes, then count, faction, group and trigger.
  // Behaviour and config each follow a length byte, then come column, row and the ship name up to
  // a newline: 33 bytes in all.
  const std::string expected(
      "x\x02y\x02"
      "e\x01\x02\x24\xFA\xFF\xFF\x03\x04\x05\x06"
      "\x06hunter\x03"
      "cfg\x03\x04Wasp\n",
      4 + 1 + 2 + 4 + 4 + 7 + 4 + 2 + 5);
  std::string error;
  EXPECT_EQ(writeMapFile(map, &error), expected);
  EXPECT_EQ(error, "");
  MapReadResult read = readMapFile(expected);
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.map.records.size(), 3u);
  const auto& back = std::get<MapSpawnRecord>(read.map.records[2]);
  EXPECT_EQ(back.spawndelay, -1500);
  EXPECT_EQ(back.config, "cfg");
  EXPECT_EQ(back.shipName, "Wasp");
}

TEST(MapFile, LinesEndAtZeroByteAndALineCutByTheFileEndIsDropped) {
  startLogCapture();
  // The zero after rock ends that line, but the zero column byte does not, since the fixed fields
  // are read before the text. bsky has no line end and is dropped.
  MapReadResult read =
      readMapFile(std::string("x\x01y\x01t\x00\x01rock\x00"
                              "bsky",
                              16));
  std::string log = stopLogCapture();
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.map.records.size(), 3u);
  EXPECT_EQ(std::get<MapTerrainRecord>(read.map.records[2]).name, "rock");
  EXPECT_NE(log.find("map ends inside a \"b\" record"), std::string::npos) << log;
}

TEST(MapFile, CarriageReturnInsideLineIsDropped) {
  // Both carriage returns go: the one inside the name and the one before the newline.
  MapReadResult read = readMapFile(std::string("x\x01y\x01t\x00\x00ro\rck\r\n", 14));
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.map.records.size(), 3u);
  EXPECT_EQ(std::get<MapTerrainRecord>(read.map.records[2]).name, "rock");
}

TEST(MapFile, JunkBetweenRecordsIsSkipped) {
  // ?, z, 0xFF and the trailing 0x01 start no record and are skipped. The bytes right after x and
  // y are read as their values, giving half sizes 2 and 3.
  MapReadResult read = readMapFile(std::string("??x\x02zzy\x03\xff\x01", 10));
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.map.records.size(), 2u);
  EXPECT_EQ(std::get<MapSizeRecord>(read.map.records[1]).halfTiles, 3);
}

// Records that do not fit the map are skipped with a log line; the rest stays.
TEST(MapFile, OutOfRangeRecordsAreSkippedWithALogLine) {
  struct Case {
    const char* what;
    std::string record;
    const char* logged;
  };
  // The header gives half width 2 and half height 1, so column 5 and row 3 fall off the map. Each
  // bad record is followed by a backdrop that must still be read as the third record.
  const Case cases[] = {
      {"tile column past 2 x half width", std::string("t\x05\x00rock\n", 8),
       "skipping terrain rock at 5,0"},
      {"tile row past 2 x half height", std::string("t\x00\x03rock\n", 8),
       "skipping terrain rock at 0,3"},
      {"terrain name with a slash", std::string("t\x00\x00../x\n", 8), "unusable name"},
      {"empty terrain name", std::string("t\x00\x00\n", 4), "unusable name"},
      {"waypoint slot 64", std::string("w\x40\x00\x00\x00\x00", 6), "skipping waypoint 64"},
      {"waypoint off the map", std::string("w\x01\x09\x00\x00\x00", 6),
       "skipping waypoint 1 at 9,0"},
      {"ship faction 8",
       std::string("e\x00\x02\x00\x00\x00\x00\x01\x08\x00\x00\x00\x00\x00\x00Wasp\n", 20),
       "faction 8"},
      {"ship off the map",
       std::string("e\x00\x02\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x07\x00Wasp\n", 20),
       "outside"},
      {"ship config with a path",
       std::string("e\x00\x02\x00\x00\x00\x00\x01\x01\x00\x00\x00\x03/ab\x00\x00Wasp\n", 23),
       "unusable name"},
      {"backdrop with a backslash", std::string("ba\\b\n", 5), "skipping backdrop"},
      {"line longer than 255", "t" + std::string(2, '\0') + std::string(300, 'a') + "\n",
       "unusable name"},
  };
  for (const Case& c : cases) {
    startLogCapture();
    MapReadResult read = readMapFile(std::string("x\x02y\x01", 4) + c.record + "bsky\n");
    std::string log = stopLogCapture();
    ASSERT_TRUE(read.ok()) << c.what << ": " << read.error;
    EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << " logged: " << log;
    ASSERT_EQ(read.map.records.size(), 3u) << c.what;
    EXPECT_TRUE(std::holds_alternative<MapBackdropRecord>(read.map.records[2])) << c.what;
  }
}

TEST(MapFile, FilesThatCannotMakeAStageAreRefused) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // Each file lacks a size record or gives a half size the stage cannot take, 50 wide or 255 high.
  // These are refused outright rather than skipped.
  const Case cases[] = {
      {"empty file", "", "no width"},
      {"no height", std::string("x\x05", 2), "no width or no height"},
      {"half width 50", std::string("x\x32y\x01", 4), "half width is 50 tiles"},
      {"half height 255", std::string("x\x01y\xff", 4), "half height is 255"},
      {"truncated size", std::string("y\x01x", 3), "no width"},
  };
  for (const Case& c : cases) {
    MapReadResult read = readMapFile(c.bytes);
    EXPECT_FALSE(read.ok()) << c.what;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.what << ": " << read.error;
  }
}

TEST(MapFile, FileEndingInsideARecordKeepsWhatCameBefore) {
  std::string whole = writeMapFile(sampleMap());
  // Cuts run from just after both size records to one byte short of the whole file. Each record
  // that is kept must match the sample's record at the same index, byte for byte.
  for (std::size_t cut = 4; cut < whole.size(); ++cut) {
    startLogCapture();
    MapReadResult read = readMapFile(std::string_view(whole).substr(0, cut));
    stopLogCapture();
    ASSERT_TRUE(read.ok()) << cut;
    // Every record is either whole or gone: the cut record never survives.
    MapFile expected = sampleMap();
    for (std::size_t i = 0; i < read.map.records.size(); ++i)
      EXPECT_EQ(writeMapFile(MapFile{{read.map.records[i]}}),
                writeMapFile(MapFile{{expected.records[i]}}))
          << cut;
  }
}

TEST(MapFile, WriterRefusesWhatTheFormatCannotHold) {
  struct Case {
    const char* what;
    MapFile map;
  };
  // Each map holds a value one byte or one line cannot carry: column 256, a newline inside a name,
  // a 256-character counted string, and a negative slot.
  std::vector<Case> cases(4);
  cases[0] = {"column 256", {}};
  cases[0].map.addTerrain(256, 0, "rock");
  cases[1] = {"line break in a name", {}};
  cases[1].map.addBackdrop("a\nb");
  cases[2] = {"counted string of 256", {}};
  MapSpawnRecord spawn;
  spawn.behavior = std::string(256, 'a');
  cases[2].map.addSpawn(spawn);
  cases[3] = {"negative waypoint", {}};
  cases[3].map.addWaypoint(-1, 0, 0, 0, 0);
  for (const Case& c : cases) {
    std::string error;
    // A refused map writes nothing at all and leaves a non-empty error.
    EXPECT_EQ(writeMapFile(c.map, &error), "") << c.what;
    EXPECT_NE(error, "") << c.what;
  }
}

}  // namespace
