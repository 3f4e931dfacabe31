/*
 * Tests the pilot file: its exact bytes, a full save and load through setupPilots, what happens to
 * files that cannot be read, and what a failed write leaves on disk. setupPilots reads one slot,
 * or every slot when given -1, into pilotState.pilots and rebuilds each pilot's fleet from the
 * configuration files that pilot owns. A file that fails to read is renamed with a ".damaged"
 * suffix, numbered when that name is taken, and its path is kept in pilotState.damagedFiles so
 * later saves and new pilots leave it alone. Writes go through a temporary file next to the
 * target, which some tests block with a directory to force a failure.
 */
#include <filesystem>

#include "pilot/pilot_file.h"
#include "pilot/profile.h"
#include "pilot_fixture.h"

namespace {

using PilotFile = PilotTest;

// The sample covers a negative point count, a reservedFlag below 255, lists of each kind and
// arsenal entries at scattered indices up to 254, so a round trip shows how each one is stored.
Ref<Profile> samplePilot() {
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = "ACE7";
  pilot->slot = 2;
  pilot->points = -12;
  pilot->pixels = 41;
  pilot->hangarUnlocked = 1;
  pilot->reservedFlag = 200;
  pilot->colorList = {"1", "2", "3"};
  pilot->slotList = {"0"};
  pilot->mapList = {"starnode_first", "battle_rings"};
  pilot->arsenal[3] = "shield";
  pilot->arsenal[254] = "Blink";
  return pilot;
}

// The expected bytes are spelled out in full, so any change to field order, number widths, list
// markers or the name line fails here.
TEST_F(PilotFile, BytesAreTheFormatOfTheFile) {
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = "AB";
  pilot->points = 1000;
  pilot->colorList = {"1"};
  pilot->arsenal[5] = "x";
  std::string expected = std::string("AB\r\n") + std::string("\xe8\x03\0\0", 4) +
                         std::string("\x1e\0\0\0", 4) + std::string("\0\0", 2) +
                         "\x01"
                         "1" +
                         "\x09</colors>" + "\x08</slots>" + "\x07</maps>" + "\x01x" +
                         "\x08</comps>";
  EXPECT_EQ(encodePilotFile(*pilot), expected);
}

TEST_F(PilotFile, SavedPilotLoadsBackWithItsFleetFromTheConfigurationFiles) {
  Ref<Profile> saved = samplePilot();
  // The mixed-case name checks that maps are lower-cased when they are read.
  saved->mapList.push_back("STARNODE_Upper");  // lower-cased when read
  ASSERT_EQ(saved->save(), 1);
  touchConfig("ace7_lamjet_alpha.ship");
  touchConfig("Ace7_warbird_my.config.ship");  // sorts first
  touchConfig("base_lamjet_alpha.ship");
  // ace7x is a different owner whose name only begins with ace7, so its file must not join this
  // pilot's fleet.
  touchConfig("ace7x_zukhov_alpha.ship");
  setupPilots(2);
  Ref<Profile> loaded = pilotState.pilots[2];
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "ACE7");
  EXPECT_EQ(loaded->slot, 2);
  EXPECT_EQ(loaded->points, -12);
  EXPECT_EQ(loaded->pixels, 41);
  EXPECT_EQ(loaded->hangarUnlocked, 1);
  EXPECT_EQ(loaded->reservedFlag, 200);
  EXPECT_EQ(loaded->colorList, saved->colorList);
  EXPECT_EQ(loaded->slotList, saved->slotList);
  EXPECT_EQ(loaded->mapList,
            (std::list<std::string>{"starnode_first", "battle_rings", "starnode_upper"}));
  // Arsenal entries come back packed to the front in index order: index 3 moves to 0 and index 254
  // moves to 1, which leaves 2 empty.
  EXPECT_EQ(loaded->arsenal[0], "shield");
  EXPECT_EQ(loaded->arsenal[1], "Blink");
  EXPECT_EQ(loaded->arsenal[2], "");
  EXPECT_EQ(loaded->fleet[0][0][0], "warbird");
  EXPECT_EQ(loaded->fleet[0][0][1], "my");
  EXPECT_EQ(loaded->fleet[1][0][0], "lamjet");
  EXPECT_EQ(loaded->fleet[1][0][1], "alpha");
  EXPECT_EQ(loaded->fleet[2][0][0], "") << "base and other owners' files are not the pilot's";
  const std::string& text = log();
  // The log shows the order of loading: the slot read, each map up to and including the end
  // marker, then each arsenal index.
  EXPECT_NE(text.find("setting up pilot(s) : 2\ntrying to read pilot:" + pilotFilePath(2) +
                      "\n   read success!\nloading pilot maps\n   map starnode_first\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("   map </maps>\nloading comp 0\nloading comp 1\nloading comp 2\n"),
            std::string::npos);
  EXPECT_NE(text.find("   adding ship lamjet 'alpha' to fleet for ACE7\n"), std::string::npos);
  EXPECT_NE(text.find("attempting to save pilot file (try 0) " + pilotFilePath(2)),
            std::string::npos);
}

TEST_F(PilotFile, UnreadableFilesAreKeptAsideAndTheSlotKeepsWhatItHeld) {
  std::string good = encodePilotFile(*samplePilot());
  // The cases cover empty and truncated files, binary data, names with a slash, too long or
  // reserved, and a file larger than maxPilotFileBytes.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"truncated in the arsenal", good.substr(0, good.size() - 3)},
      {"truncated in the numbers", good.substr(0, 8)},
      {"binary garbage", std::string("\xff\x00\x13\x37garbage\x01\x02", 14)},
      {"name with a slash", "A/B\r\n" + good.substr(6)},
      {"name too long", std::string(300, 'A') + "\r\n" + good.substr(6)},
      {"reserved name", "BASE\r\n" + good.substr(6)},
      {"oversized", good + std::string(maxPilotFileBytes, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Profile> held = samplePilot();
    // The pilot already held in the slot must remain the same object when its file fails to read.
    pilotState.pilots[1] = held;
    ASSERT_TRUE(writeFileWhole(pilotFilePath(1), c.bytes));
    setupPilots(1);
    EXPECT_EQ(pilotState.pilots[1], held);
    std::string aside = pilotFilePath(1) + ".damaged";
    // The bytes are moved aside unchanged. They are read back with a higher limit because the
    // oversized case is past the normal one.
    EXPECT_EQ(readFileBytes(aside, 4 * maxPilotFileBytes), c.bytes) << "the file is kept aside";
    EXPECT_FALSE(fileExists(pilotFilePath(1))) << "nothing is in the way of writes";
    EXPECT_EQ(pilotState.damagedFiles[1], aside);
    // Removing the kept copy lets the next case get the plain ".damaged" name again.
    std::filesystem::remove(aside);
  }
  // Slot 3 has no file at all, and the reader logs that it could not read one.
  setupPilots(3);
  EXPECT_NE(log().find("trying to read pilot:" + pilotFilePath(3) + "\nUNABLE TO READ PILOT FILE"),
            std::string::npos);
}

TEST_F(PilotFile, AFailedWriteKeepsTheOldFile) {
  Ref<Profile> pilot = samplePilot();
  ASSERT_EQ(pilot->save(), 1);
  std::string before = readFileBytes(pilotFilePath(2)).value();
  // A folder where the writer's temporary file would go makes every attempt fail.
  std::filesystem::create_directory(pilotFilePath(2) + ".tmp" + std::to_string(::getpid()));
  pilot->points = 5;
  // Every attempt fails; the log reaches try 9 and then reports the failure, and the manual clock
  // keeps the retries from waiting.
  EXPECT_EQ(pilot->save(), 0);
  EXPECT_EQ(readFileBytes(pilotFilePath(2)).value(), before);
  const std::string& text = log();
  EXPECT_NE(text.find("attempting to save pilot file (try 9) "), std::string::npos);
  EXPECT_NE(text.find("COULD NOT SAVE:" + pilotFilePath(2)), std::string::npos);
}

// An options file that cannot be written costs only the remembered choice
// of pilot: the pilot is saved and the game goes on.
TEST_F(PilotFile, AnUnwritableOptionsFileDoesNotEndTheGame) {
  // The blocking directory makes any rewrite of the options file fail, while the pilot file save
  // still returns 1.
  ASSERT_TRUE(writeFileWhole(dataDirectories.optionsPath, "current_pilot \r\n"));
  std::filesystem::create_directory(dataDirectories.optionsPath + ".tmp" +
                                    std::to_string(::getpid()));
  Ref<Profile> pilot = samplePilot();
  pilotState.pilots[2] = pilot;
  setCurrentPilot(pilot);
  EXPECT_EQ(pilot->save(), 1);
  EXPECT_TRUE(fileExists(pilotFilePath(2)));
  // The old option text is kept even though a pilot is now current.
  EXPECT_EQ(readFileBytes(dataDirectories.optionsPath), "current_pilot \r\n");
  EXPECT_NE(log().find("COULD NOT SAVE option file"), std::string::npos);
}

TEST_F(PilotFile, CountedTextsTooLongAreLeftOutNotWrapped) {
  Ref<Profile> pilot = samplePilot();
  // "battle_" plus 300 characters makes a 307-character entry, past the 255 limit, so it is
  // dropped and the other two maps remain.
  pilot->mapList.push_back("battle_" + std::string(300, 'm'));
  // A flag above 255 is stored as 255.
  pilot->reservedFlag = 300;
  ASSERT_EQ(pilot->save(), 1);
  setupPilots(2);
  ASSERT_TRUE(pilotState.pilots[2]);
  EXPECT_EQ(pilotState.pilots[2]->mapList.size(), 2u);
  EXPECT_EQ(pilotState.pilots[2]->reservedFlag, 255);
  EXPECT_NE(log().find("longer than 255 characters"), std::string::npos);
}

TEST_F(PilotFile, CurrentPilotComesFromTheOptionByNameIgnoringCase) {
  for (const char* name : {"ACE7", "ZED"}) {
    Ref<Profile> pilot = samplePilot();
    pilot->name = name;
    // ACE7 is saved in slot 0 and ZED in slot 3.
    pilot->slot = name[0] == 'A' ? 0 : 3;
    ASSERT_EQ(pilot->save(), 1);
  }
  // The option names the current pilot ignoring case. A name that matches no pilot, "null" and an
  // empty option all leave no pilot current, while both pilots still load.
  struct Case {
    const char* option;
    const char* current;  // "" for none
  } cases[] = {{"zed", "ZED"}, {"Ace7", "ACE7"}, {"nobody", ""}, {"null", ""}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    resetPilotState();
    optionValues.currentPilot = c.option;
    setupPilots(-1);
    ASSERT_TRUE(pilotState.pilots[0] && pilotState.pilots[3]);
    if (*c.current) {
      ASSERT_TRUE(pilotState.currentPilot);
      EXPECT_EQ(pilotState.currentPilot->name, c.current);
      // Set to 41, the pixels value that both sample pilots carry.
      EXPECT_EQ(pilotState.menuParticleCount, 41);
    } else {
      EXPECT_FALSE(pilotState.currentPilot);
    }
  }
}

}  // namespace

namespace {

// Names that differ only in letter case count as one pilot: slot 0 loads, and slot 3's file is set
// aside as damaged.
TEST_F(PilotFile, ASecondFileOfTheSameNameIsNotLoaded) {
  for (int slot : {0, 3}) {
    Ref<Profile> pilot = makeRef<Profile>();
    pilot->name = slot == 0 ? "ACE" : "Ace";
    pilot->slot = slot;
    ASSERT_EQ(pilot->save(), 1);
  }
  setupPilots(-1);
  EXPECT_TRUE(pilotState.pilots[0]);
  EXPECT_FALSE(pilotState.pilots[3]);
  EXPECT_TRUE(fileExists(pilotFilePath(3) + ".damaged")) << "kept aside";
}

// A damaged file is never written over: not by a pilot made in its slot, not
// by a second damaged file, and not when it cannot even be moved aside.
TEST_F(PilotFile, ADamagedPilotFileIsNeverWrittenOver) {
  ASSERT_TRUE(writeFileWhole(pilotFilePath(0), "garbage"));
  setupPilots(-1);
  EXPECT_FALSE(pilotState.pilots[0]);
  EXPECT_EQ(pilotState.damagedFiles[0], pilotFilePath(0) + ".damaged");
  // Making a pilot in the slot leaves the set-aside copy untouched.
  Ref<Profile> made = createPilot("NEWBIE", 0, 0);
  ASSERT_TRUE(made);
  EXPECT_EQ(readFileBytes(pilotFilePath(0) + ".damaged"), "garbage");
  // Another damaged file in that slot finds the older one kept.
  ASSERT_TRUE(writeFileWhole(pilotFilePath(1), "more garbage"));
  // An older ".damaged" is already present, so the new copy goes to ".damaged2".
  ASSERT_TRUE(writeFileWhole(pilotFilePath(1) + ".damaged", "older garbage"));
  setupPilots(1);
  EXPECT_EQ(readFileBytes(pilotFilePath(1) + ".damaged"), "older garbage");
  EXPECT_EQ(readFileBytes(pilotFilePath(1) + ".damaged2"), "more garbage");
  // A file the game can neither read nor move stays, and no pilot is made over it.
  std::filesystem::create_directory(pilotFilePath(2) + ".damaged");
  // Directories take ".damaged" and ".damaged2" through ".damaged99", so no name is left to move
  // to. The file stays where it is, its own path is recorded as damaged, and createPilot refuses
  // the slot.
  for (int copy = 2; copy <= 99; ++copy)
    std::filesystem::create_directory(pilotFilePath(2) + ".damaged" + std::to_string(copy));
  ASSERT_TRUE(writeFileWhole(pilotFilePath(2), "stuck"));
  setupPilots(2);
  EXPECT_EQ(pilotState.damagedFiles[2], pilotFilePath(2));
  EXPECT_FALSE(createPilot("OTHER", 2, 0));
  EXPECT_EQ(readFileBytes(pilotFilePath(2)), "stuck");
}

// Reading a slot again refreshes the pilot object the game holds, so that
// the current pilot is never a stale copy that a later save writes back.
TEST_F(PilotFile, ReloadingASlotKeepsItsOnePilotObject) {
  // After each reload the slot and currentPilot still point at this object with its fields
  // refreshed from disk. A change saved through currentPilot is what the next reload reads.
  Ref<Profile> pilot = samplePilot();
  pilotState.pilots[2] = pilot;
  setCurrentPilot(pilot);
  ASSERT_EQ(pilot->save(), 1);
  setupPilots(2);
  EXPECT_EQ(pilotState.pilots[2], pilot);
  EXPECT_EQ(pilotState.currentPilot, pilot);
  pilot->points = 777;
  ASSERT_EQ(pilotState.currentPilot->save(), 1);
  setupPilots(2);
  EXPECT_EQ(pilotState.pilots[2]->points, 777);
  EXPECT_EQ(pilot->arsenal[0], "shield") << "read back compacted to the front";
}

}  // namespace
