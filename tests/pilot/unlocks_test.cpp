/*
 * Covers pilot profiles. createPilot checks the name and slot, gives the starting fleet, colours
 * and funds, and saves the pilot and its ship files at once. unlockComponent and unlockShip add to
 * a profile's arsenal and fleet, and purchasableComponents and selectPurchasableComponentsByCost
 * choose what may be offered for sale. Components and chassis are added through the fixture's
 * helpers first, since unlocking and choosing look them up in the loaded lists. unlockComponent
 * fills the arsenal from its end, and an unlock that adds something saves the pilot file.
 */
#include <set>

#include "content_fixture.h"
#include "pilot/pilot_names.h"
#include "pilot/pilot_roster.h"

namespace {

using Unlocks = PilotContentTest;

TEST_F(Unlocks, NewPilotOwnsTheStartingFleetAndIsSavedAtOnce) {
  addStartingContent();
  Ref<Profile> pilot = createPilot("Ace7", 1, 0);
  ASSERT_TRUE(pilot);
  // Names are stored in upper case, while ship file names use lower case, as the ace7_ files below
  // show.
  EXPECT_EQ(pilot->name, "ACE7");
  EXPECT_EQ(pilot->slot, 1);
  const char* rows[] = {"lamjet", "warbird", "zukhov"};
  // Each row is one chassis: cell 0 holds its lower-case name and alpha, and cell 1 has no
  // configuration.
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(pilot->fleet[row][0][0], rows[row]);
    EXPECT_EQ(pilot->fleet[row][0][1], "alpha");
    EXPECT_EQ(pilot->fleet[row][1][1], "");
  }
  EXPECT_EQ(pilot->colorList, (std::list<std::string>{"1", "2", "3"}));
  EXPECT_EQ(pilot->slotList, std::list<std::string>{"0"});
  EXPECT_EQ(pilot->points, 1000);
  EXPECT_EQ(pilot->pixels, 30);
  EXPECT_EQ(pilot->isComponentUnlocked("shield"), 1) << "Lamjet's unlockable part comes along";
  EXPECT_TRUE(fileExists(pilotFilePath(1)));
  for (const char* file : {"ace7_lamjet_alpha.ship", "ace7_warbird_alpha.ship",
                           "ace7_zukhov_alpha.ship", "base_lamjet_null.ship"})
    EXPECT_TRUE(fileExists(configPath(file))) << file;
  setCurrentPilot(pilot);
  EXPECT_EQ(pilot->isColorUnlocked(0), 1);
  EXPECT_EQ(pilot->isColorUnlocked(3), 1);
  EXPECT_EQ(pilot->isSaveUnlocked(0), 1);
  // It loads back with the same fleet.
  setupPilots(1);
  // The reloaded profile in slot 1 keeps Zukhov in row 2 and the shield at arsenal index 0.
  EXPECT_EQ(pilotState.pilots[1]->fleet[2][0][0], "zukhov");
  EXPECT_EQ(pilotState.pilots[1]->arsenal[0], "shield");
}

TEST_F(Unlocks, UnfitPilotNamesMakeNoPilotAndNoFile) {
  addStartingContent();
  // A mission folder named Skirmish makes that name unusable in any case.
  std::filesystem::create_directories(directory_ / "code" / "missionSource" / "Skirmish");
  pilotState.pilots[2] = createPilot("taken", 2, 0);
  ASSERT_TRUE(pilotState.pilots[2]);
  // Refused here: separators, dots, underscores, an empty name, the reserved words base, NULL and
  // Template, a mission name, another slot's pilot in any case, and names of seventeen or three
  // hundred characters.
  for (std::string name :
       std::vector<std::string>{"a/b", "..", "a_b", "", "base", "NULL", "Template", "skirmish",
                                "TAKEN", "seventeenletters1", std::string(300, 'x')}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(createPilot(name, 0, 0));
  }
  // Slot 4 is refused even for a good name, and none of the refused attempts writes slot 0's file.
  EXPECT_FALSE(createPilot("fine", 4, 0));
  EXPECT_FALSE(fileExists(pilotFilePath(0)));
  EXPECT_TRUE(createPilot("taken", 2, 0)) << "its own slot may be made anew";
  // The reason the pilot select shows the player.
  EXPECT_EQ(pilotNameProblem("Taken", 0), "A PILOT OF THAT NAME EXISTS");
  EXPECT_EQ(pilotNameProblem("SKIRMISH", 0), "THAT NAME IS TAKEN BY A MISSION");
  EXPECT_EQ(pilotNameProblem("Base", 0), "THAT NAME IS TAKEN BY THE GAME");
  EXPECT_EQ(pilotNameProblem("two words", 0), "ONLY LETTERS AND DIGITS, PLEASE");
  // A reserved word with a digit added is accepted.
  EXPECT_EQ(pilotNameProblem("base2", 0), "");
}

TEST_F(Unlocks, UnlockComponentTakesTheLastFreeCellAndNeverTwice) {
  addComponent("a", 1, 0);
  addComponent("b", 1, 0);
  addComponent("free", 0, 1);
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = "ACE";
  EXPECT_EQ(pilot->unlockComponent("free", 0), 0) << "only unlockable ones";
  // The first unlock goes to index 254, the last cell, and the next one to 253.
  EXPECT_EQ(pilot->unlockComponent("a", 0), 1);
  EXPECT_EQ(pilot->arsenal[254], "a");
  EXPECT_EQ(pilot->unlockComponent("a", 0), 0);
  // An empty name takes the next unlockable component the pilot lacks, here b.
  EXPECT_EQ(pilot->unlockComponent("", 0), 1);
  EXPECT_EQ(pilot->arsenal[253], "b");
  // The earlier unlocks saved the pilot file; deleting it lets the next call show that it writes
  // nothing.
  ASSERT_TRUE(deleteFile(pilotFilePath(0)));
  EXPECT_EQ(pilot->unlockComponent("", 0), 0);
  EXPECT_FALSE(fileExists(pilotFilePath(0))) << "nothing added, nothing saved";
}

TEST_F(Unlocks, UnlockShipByShownNameOnceAndUnknownChassisRefused) {
  addStartingContent();
  chassisList().first()->displayName = "Lam Jet";
  Ref<Profile> pilot = makeRef<Profile>();
  pilot->name = "ACE";
  // The shown name matches in any case, and an empty configuration becomes alpha.
  EXPECT_EQ(pilot->unlockShip("lam jet", "", 0), 1);
  EXPECT_EQ(pilot->fleet[0][0][1], "alpha");
  EXPECT_EQ(pilot->unlockShip("LAMJET", "Alpha", 1), 0) << "owned: no announcement";
  EXPECT_EQ(pilot->unlockShip("Nope", "alpha", 0), 0);
  Ref<Profile> nameless = makeRef<Profile>();
  // A pilot without a name unlocks nothing and writes no config file.
  EXPECT_EQ(nameless->unlockShip("Warbird", "alpha", 0), 0);
  EXPECT_FALSE(fileExists(configPath("base_warbird_alpha.ship"))) << "no owner, no file";
  EXPECT_EQ(pilot->isShipUnlocked("Lam Jet"), 1);
  // isShipUnlocked accepts both the shown name and the chassis name in any case; an empty name is
  // never unlocked.
  EXPECT_EQ(pilot->isShipUnlocked("lamjet"), 1);
  EXPECT_EQ(pilot->isShipUnlocked("Warbird"), 0);
  EXPECT_EQ(pilot->isShipUnlocked(""), 0);
  const std::string& text = log();
  EXPECT_NE(text.find("unlocking ship Lamjet alpha\nadding ship Lamjet alpha\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Cannot unlock Nope because it does not exist!"), std::string::npos);
}

TEST_F(Unlocks, PurchasableComponentsByType) {
  addComponent("gunA", 0, 1, "gun");
  addComponent("gunB", 1, 0, "gun");
  addComponent("boost", 0, 1, "misc").abilityName = "afterburner";
  addComponent("plug", 0, 1, "gun").addon = 1;
  addComponent("hidden", 0, 0, "gun");
  Ref<Profile> pilot = makeRef<Profile>();
  // Arsenal entries count as purchasable exactly as written, even GUNB in upper case and mystery,
  // which matches no component.
  pilot->arsenal[4] = "GUNB";
  pilot->arsenal[9] = "mystery";
  struct Case {
    const char* type;
    std::list<std::string> exclude;
    std::list<std::string> names;
  } cases[] = {
      {"", {}, {"gunA", "boost", "plug", "GUNB", "mystery"}},
      {"GUN", {}, {"gunA", "GUNB"}},
      {"gun", {"gunA"}, {"GUNB"}},
      {"addon", {}, {"plug"}},
      {"ability", {}, {"boost"}},
      {"engine", {}, {}},
  };
  // Components added with 0, 1 come first, then the arsenal entries, and hidden never appears.
  // Types match in any case and excluded names drop out. addon selects the addon flag, so plug is
  // left out of gun, and ability selects a non-empty ability name.
  for (Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(pilot->purchasableComponents(c.exclude, c.type), c.names);
  }
}

TEST_F(Unlocks, CostSelectionNeverRepeatsAndFavoursNearCosts) {
  addComponent("near", 0, 1, "misc", 400);
  addComponent("far", 0, 1, "misc", 1400);
  addComponent("middle", 0, 1, "misc", 650);
  Ref<Profile> pilot = makeRef<Profile>();
  std::list<std::string> none;
  int nearFirst = 0;
  for (int round = 0; round < 300; ++round) {
    // Asking for ten from three candidates returns all three, none twice.
    std::list<std::string> picked = pilot->selectPurchasableComponentsByCost(10, 420, none, "");
    EXPECT_EQ(picked.size(), 3u);
    EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), picked.size());
    std::list<std::string> one = pilot->selectPurchasableComponentsByCost(1, 420, none, "");
    ASSERT_EQ(one.size(), 1u);
    nearFirst += one.front() == "near";
  }
  // Weights 5, 1 and 3 of 9: "near" comes first about 5 times in 9.
  EXPECT_GT(nearFirst, 120);
  // About 167 of 300 is expected; the bounds leave room for chance.
  EXPECT_LT(nearFirst, 220);
}

}  // namespace
