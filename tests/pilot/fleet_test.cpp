/*
 * Tests how a Profile keeps its fleet table and unlock lists, and how ship configuration file
 * names are built and split. The fleet is indexed as fleet[row][column][field]. Each row belongs
 * to one chassis and its columns hold that chassis's configurations; field 0 is the lower-cased
 * chassis name and field 1 the configuration. Removals are checked against files the fixture
 * writes into the configuration folder, and the fixture's captured log confirms the message each
 * step writes.
 */
#include "pilot/pilot_names.h"
#include "pilot/profile.h"
#include "pilot/ship_config_files.h"
#include "pilot_fixture.h"

namespace {

using Fleet = PilotTest;

TEST_F(Fleet, AddShipFillsRowsByChassisAndRefusesAConfigurationListedInAnyCase) {
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = "ACE";
  // addShip returns {row, column}. A new chassis takes the next free row at column 0, a chassis
  // already listed in any letter case takes the next column of its row, and {-1, -1} means
  // refused. Here Lamjet gets {0,0}, Warbird {1,0}, and LAMJET reuses row 0 as {0,1}.
  EXPECT_EQ(pilot->addShip("Lamjet", "Alpha"), (std::array<int, 2>{0, 0}));
  EXPECT_EQ(pilot->addShip("Warbird", "alpha"), (std::array<int, 2>{1, 0}));
  EXPECT_EQ(pilot->addShip("LAMJET", "beta"), (std::array<int, 2>{0, 1}));
  // "ALPHA" matches the listed "Alpha" ignoring case, so this call is refused and writes nothing
  // into the table.
  EXPECT_EQ(pilot->addShip("lamjet", "ALPHA"), (std::array<int, 2>{-1, -1}));
  EXPECT_EQ(pilot->fleet[0][0][0], "lamjet");
  EXPECT_EQ(pilot->fleet[0][0][1], "alpha");
  EXPECT_EQ(pilot->fleet[0][1][0], "lamjet");
  EXPECT_EQ(pilot->fleet[0][2][1], "") << "nothing added by the refused call";
}

TEST_F(Fleet, AFullTableRefusesWithoutOverwriting) {
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = "ACE";
  // Fills row 0 with Profile::tableSize configurations, so the next one for that chassis has no
  // column left, and the last one stays in place.
  for (int j = 0; j < Profile::tableSize; ++j) pilot->addShip("lamjet", "c" + std::to_string(j));
  EXPECT_EQ(pilot->addShip("lamjet", "extra"), (std::array<int, 2>{-1, -1}));
  EXPECT_EQ(pilot->fleet[0][254][1], "c254");
  // Rows from 1 on each take a new chassis until every row is used, so a chassis not yet listed
  // finds no row. The refusal is logged with the pilot, the chassis and the configuration.
  for (int i = 1; i < Profile::tableSize; ++i) pilot->addShip("hull" + std::to_string(i), "a");
  EXPECT_EQ(pilot->addShip("onemore", "a"), (std::array<int, 2>{-1, -1}));
  EXPECT_NE(log().find("the fleet of ACE has no room for onemore 'a'"), std::string::npos);
}

TEST_F(Fleet, RemoveShipDeletesOnlyThisPilotsFilesAndKeepsTheRowTogether) {
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = "ACE";
  for (const char* config : {"alpha", "beta", "gamma"}) {
    pilot->addShip("lamjet", config);
    touchConfig(std::string("ace_lamjet_") + config + ".ship");
  }
  // Files of the stock owner "base" and of an owner whose name only begins with "ace" must survive
  // the removals below.
  touchConfig("base_lamjet_beta.ship");
  touchConfig("acex_lamjet_beta.ship");
  // Names match ignoring case. Removing one configuration deletes its file and shifts the later
  // columns left, so beta moves to column 0 and gamma to column 1.
  pilot->removeShip("LamJet", "ALPHA");
  EXPECT_FALSE(fileExists(configPath("ace_lamjet_alpha.ship")));
  EXPECT_EQ(pilot->fleet[0][0][0], "lamjet") << "the row still names its chassis";
  EXPECT_EQ(pilot->fleet[0][0][1], "beta");
  EXPECT_EQ(pilot->fleet[0][1][1], "gamma");
  // beta is still listed after the shift, so adding it again is refused.
  EXPECT_EQ(pilot->addShip("lamjet", "beta"), (std::array<int, 2>{-1, -1}));
  // An empty configuration name removes every configuration of the chassis, deleting each of this
  // pilot's files and clearing the whole row.
  pilot->removeShip("lamjet", "");
  EXPECT_FALSE(fileExists(configPath("ace_lamjet_beta.ship")));
  EXPECT_FALSE(fileExists(configPath("ace_lamjet_gamma.ship")));
  EXPECT_TRUE(fileExists(configPath("base_lamjet_beta.ship")));
  EXPECT_TRUE(fileExists(configPath("acex_lamjet_beta.ship")));
  EXPECT_EQ(pilot->fleet[0][0][0], "");
  EXPECT_NE(log().find("found ship to remove! lamjet\n     deleting config alpha\ndeleting ship "
                       "config:" +
                       configPath("ace_lamjet_alpha.ship")),
            std::string::npos);
}

TEST_F(Fleet, DeletePilotRemovesItsFilesOnly) {
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = "ACE";
  pilot->slot = 1;
  // save returns 1 on success.
  ASSERT_EQ(pilot->save(), 1);
  ASSERT_TRUE(writeFileWhole(pilotSavePath(1), "save"));
  // The slot 2 file belongs to another pilot and must outlive the deletion.
  ASSERT_TRUE(writeFileWhole(pilotFilePath(2), "other"));
  pilot->addShip("lamjet", "alpha");
  touchConfig("ace_lamjet_alpha.ship");
  touchConfig("base_lamjet_alpha.ship");
  // The pilot is held in slot 1 and made current, so the test can check that deletePilot clears
  // both references.
  pilotState.pilots[1] = pilot;
  setCurrentPilot(pilot);
  deletePilot(pilot);
  EXPECT_FALSE(fileExists(pilotFilePath(1)));
  EXPECT_FALSE(fileExists(pilotSavePath(1)));
  EXPECT_FALSE(fileExists(configPath("ace_lamjet_alpha.ship")));
  EXPECT_TRUE(fileExists(configPath("base_lamjet_alpha.ship")));
  EXPECT_TRUE(fileExists(pilotFilePath(2)));
  EXPECT_FALSE(pilotState.pilots[1]);
  EXPECT_FALSE(pilotState.currentPilot);
}

TEST_F(Fleet, ListsUnlockOnce) {
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = "ACE";
  // Repeated unlocks add nothing. Colours are kept as decimal text and maps in lower case.
  // Unlocking a map writes the pilot file at once, to slot 0 here because slot was never set.
  pilot->unlockColor(4);
  pilot->unlockColor(4);
  pilot->unlockSave(2);
  pilot->unlockMap("Battle_Rings");
  pilot->unlockMap("battle_rings");
  EXPECT_EQ(pilot->colorList, std::list<std::string>{"4"});
  EXPECT_EQ(pilot->mapList, std::list<std::string>{"battle_rings"});
  EXPECT_EQ(pilot->isMapUnlocked("BATTLE_RINGS"), 1);
  EXPECT_TRUE(fileExists(pilotFilePath(0))) << "a new map is saved at once";
  // Colour 0 counts as unlocked even for a pilot that is not current; colour 4 only counts once
  // the pilot is current.
  EXPECT_EQ(pilot->isColorUnlocked(0), 1);
  EXPECT_EQ(pilot->isColorUnlocked(4), 0) << "colours are the current pilot's";
  setCurrentPilot(pilot);
  EXPECT_EQ(pilot->isColorUnlocked(4), 1);
  EXPECT_EQ(pilot->isSaveUnlocked(2), 1);
  EXPECT_EQ(pilot->isSaveUnlocked(1), 0);
  // The component lookup ignores case and finds the name at any arsenal index.
  pilot->arsenal[7] = "Shield";
  EXPECT_EQ(pilot->isComponentUnlocked("SHIELD"), 1);
  EXPECT_NE(log().find("unlocking map 'Battle_Rings' for pilot ACE"), std::string::npos);
}

TEST_F(Fleet, ConfigurationFileNames) {
  struct Case {
    const char* name;
    std::vector<std::string> parts;  // empty: refused
  } cases[] = {
      {"pilot_lamjet_my.config.ship", {"pilot", "lamjet", "my"}},
      {"base_vectorclassic_1.ship", {"base", "vectorclassic", "1"}},
      {"base_lamjet_null.ship", {"base", "lamjet", "null"}},
      {"a_b_with_more_underscores.ship", {"a", "b", "with_more_underscores"}},
      {"readme.txt", {}},
      {"base_lamjet.ship", {}},
      {"base_lamjet_alpha.SHIP", {}},
      {"a.b_c_d.ship", {}},
      {"_lamjet_alpha.ship", {}},
      {"base__alpha.ship", {}},
      {"base_lamjet_.ship", {}},
  };
  // A name must end in lower-case ".ship" and split at its first two underscores into owner,
  // chassis and configuration, none of them empty. The configuration keeps any further
  // underscores. A dot is refused in the owner but accepted in the configuration, as "my.config"
  // shows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parseConfigFileName(c.name), c.parts);
  }
  // A name without the ".ship" suffix is also logged.
  EXPECT_NE(log().find("attempted to process non-ship config file:readme.txt\n"),
            std::string::npos);
}

TEST_F(Fleet, NamesThatWouldLeaveTheirFolderAreRefused) {
  // Every part is lower-cased when the path is built.
  EXPECT_EQ(shipConfigPath("Ace", "LamJet", "Alpha"), configPath("ace_lamjet_alpha.ship"));
  // Each case is refused: a slash or ".." in the owner, an underscore in the chassis, a path or
  // dot in the configuration, an empty chassis, or a 300-character owner.
  for (auto [owner, chassis, config] :
       std::vector<std::array<std::string, 3>>{{"a/b", "lamjet", "alpha"},
                                               {"..", "lamjet", "alpha"},
                                               {"ace", "lam_jet", "alpha"},
                                               {"ace", "lamjet", "../../x"},
                                               {"ace", "lamjet", "a.b"},
                                               {"ace", "", "alpha"},
                                               {std::string(300, 'a'), "lamjet", "alpha"}}) {
    SCOPED_TRACE(owner + " " + chassis + " " + config);
    EXPECT_FALSE(shipConfigPath(owner, chassis, config));
  }
  struct Case {
    const char* name;
    bool valid;
  } names[] = {{"ACE", true},
               {"a1b2c3d4e5f6g7h8", true},
               {"", false},
               {"BASE", false},
               {"Null", false},
               {"template", false},
               {"a_b", false},
               {"a b", false},
               {"a/b", false},
               {"..", false},
               {"a1b2c3d4e5f6g7h8i", false}};
  // Sixteen letters and digits pass but seventeen do not. Empty names, names with an underscore,
  // space, slash or "..", and the reserved names BASE, Null and template are refused.
  for (const Case& c : names) EXPECT_EQ(isWellFormedPilotName(c.name), c.valid) << c.name;
}

}  // namespace
