/*
 * Tests ship configurations: saving and loading .ship files, the fallback for a missing
 * configuration, damaged files, text received from peers, drop-ship cycles and listing an owner's
 * files. Content comes from the fixture's templates and chassis, and a loaded component takes its
 * class, cost and description from its template. Loading tries the owner's file, then the stock
 * "base" file of that name, then the stock null file, and finally the chassis's own parts, which
 * are then written out as the stock null file.
 */
#include "pilot/ship_config.h"

#include <filesystem>

#include "base/fatal_error.h"
#include "content_fixture.h"
#include "pilot/ship_config_files.h"

namespace {

using ShipConfigs = PilotContentTest;

// Collects component names in list order, so a whole configuration can be compared at once.
std::vector<std::string> componentNames(ShipConfig& ship) {
  std::vector<std::string> names;
  ship.compList.forEach([&](Component& c) { names.push_back(c.name); });
  return names;
}

TEST_F(ShipConfigs, SavedConfigurationLoadsBackWithTemplatePropertiesAndPlacement) {
  addStartingContent();
  Ref<ShipConfig> ship = makeRef<ShipConfig>();
  ship->name = "Lamjet";
  ship->config = "Mine";
  ship->color = 4;
  Ref<Component> pulse = newComponent("pulse");
  pulse->x = 7;
  pulse->y = 2;
  pulse->rot = 3;
  ship->compList.addLast(pulse);
  ship->compList.addLast(newComponent("shield"));
  // The owner "Ace" is lower-cased in the file name, and the file holds a single line equal to
  // shipConfigText.
  ASSERT_TRUE(saveShipConfigData(*ship, "Ace"));
  EXPECT_EQ(readTextLines(configPath("ace_lamjet_mine.ship")).value(),
            std::vector<std::string>{shipConfigText(*ship)});
  // Chassis, configuration and owner match ignoring case. The configuration keeps "Mine" as it was
  // saved, while the owner comes back in lower case.
  Ref<ShipConfig> loaded = loadShipConfigData("LAMJET", "mine", "ACE");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "Lamjet");
  EXPECT_EQ(loaded->config, "Mine");
  EXPECT_EQ(loaded->config_owner, "ace");
  EXPECT_EQ(loaded->color, 4);
  ASSERT_EQ(componentNames(*loaded), (std::vector<std::string>{"pulse", "shield"}));
  Component& first = *loaded->compList.first();
  EXPECT_EQ(first.x, 7);
  EXPECT_EQ(first.y, 2);
  EXPECT_EQ(first.rot, 3);
  EXPECT_EQ(first.componentClass, "gun");
  EXPECT_EQ(first.cost, 150);
  EXPECT_EQ(first.desc, "pulse template");
  EXPECT_NE(log().find("saving ship as:" + configPath("ace_lamjet_mine.ship")), std::string::npos);
  // A failed write keeps the file that was there.
  std::string before = readFileBytes(configPath("ace_lamjet_mine.ship")).value();
  // A directory where the temporary file would go makes this save fail.
  std::filesystem::create_directory(configPath("ace_lamjet_mine.ship") + ".tmp" +
                                    std::to_string(::getpid()));
  ship->compList.clear();
  EXPECT_FALSE(saveShipConfigData(*ship, "ace"));
  EXPECT_EQ(readFileBytes(configPath("ace_lamjet_mine.ship")).value(), before);
}

TEST_F(ShipConfigs, FallbackChainEndsInTheChassisOwnPartsWrittenAsTheStockNullFile) {
  addStartingContent();
  // No file exists yet, so the chain runs through to the chassis's parts, named "null" and owned
  // by "base".
  Ref<ShipConfig> ship = loadShipConfigData("Lamjet", "alpha", "ace");
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->config, "null");
  EXPECT_EQ(ship->config_owner, "base");
  EXPECT_EQ(componentNames(*ship), (std::vector<std::string>{"engine", "shield"}));
  ASSERT_TRUE(fileExists(configPath("base_lamjet_null.ship")));
  // The stock null file now answers; a stock "alpha" answers before it.
  ship->compList.clear();
  ship->config = "alpha";
  // An empty owner saves the configuration as the stock "base" one.
  ASSERT_TRUE(saveShipConfigData(*ship, ""));
  EXPECT_TRUE(fileExists(configPath("base_lamjet_alpha.ship")));
  // The empty stock alpha now answers for ace's alpha, while any other name falls through to the
  // null file and its two parts.
  EXPECT_TRUE(loadShipConfigData("Lamjet", "alpha", "ace")->compList.empty());
  EXPECT_EQ(loadShipConfigData("Lamjet", "other", "ace")->compList.size(), 2u);
  EXPECT_EQ(factoryShipConfig("Lamjet", "alpha", "")->config, "null")
      << "no owner: the stock default, not the named configuration";
  EXPECT_EQ(factoryShipConfig("Lamjet", "alpha", "ace")->config, "alpha");
  // An empty configuration name also gives the null default.
  EXPECT_EQ(factoryShipConfig("Lamjet", "", "ace")->config, "null");
  // An unknown chassis gives null from both functions and is logged.
  EXPECT_FALSE(loadShipConfigData("Nope", "alpha", "ace"));
  EXPECT_FALSE(factoryShipConfig("Nope", "alpha", "ace"));
  EXPECT_NE(log().find("no chassis named 'Nope'"), std::string::npos);
}

TEST_F(ShipConfigs, DamagedFilesAreKeptAsideAndThePlayerIsTold) {
  addStartingContent();
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"binary", std::string("\0\xff{\x01}", 5)},
      {"another chassis", "{sname}Warbird{cname}alpha{color}1"},
      {"oversized", "{sname}Lamjet" + std::string(maxConfigLineBytes, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bad bytes go into the null file, the last file in the chain, so loading falls through to
    // the chassis's own parts.
    touchConfig("base_lamjet_null.ship", c.bytes);
    Ref<ShipConfig> ship = loadShipConfigData("Lamjet", "alpha", "ace");
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->compList.size(), 2u) << "the chassis's own parts";
    EXPECT_EQ(readFileBytes(configPath("base_lamjet_null.ship.damaged"), 2 * maxConfigLineBytes),
              c.bytes);
    // Taking the notices empties the list, so each case sees exactly its own single notice.
    std::vector<std::string> notices = takeUnreadConfigNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0],
              "THE SHIP CONFIGURATION base_lamjet_null.ship COULD NOT BE READ. IT IS KEPT AS "
              "base_lamjet_null.ship.damaged.");
    std::filesystem::remove(configPath("base_lamjet_null.ship.damaged"));
  }
  // A damaged file that cannot be moved aside is never written over.
  for (int copy = 1; copy <= 99; ++copy)
    std::filesystem::create_directory(configPath("ace_lamjet_mine.ship.damaged") +
                                      (copy == 1 ? "" : std::to_string(copy)));
  // Every ".damaged" name is taken, so the junk file cannot be moved and the save over it is
  // refused.
  touchConfig("ace_lamjet_mine.ship", "junk");
  Ref<ShipConfig> ship = loadShipConfigData("Lamjet", "mine", "ace");
  ASSERT_TRUE(ship);
  ship->config = "mine";
  EXPECT_FALSE(saveShipConfigData(*ship, "ace"));
  EXPECT_EQ(readFileBytes(configPath("ace_lamjet_mine.ship")).value(), "junk");
  EXPECT_EQ(takeUnreadConfigNotices().size(), 1u);
}

// Tag names ignore case, so {SNAME} reads as {sname}, and unknown tags are skipped. Components not
// among the templates are dropped. An x of -3 and a y past int range both read as 0, and rotations
// -7 and 6 read as 1 and 2. Cost, class, gun and locked in the text are ignored.
TEST_F(ShipConfigs, PeerTextIsCheckedPartByPart) {
  addStartingContent();
  std::string text =
      "{SNAME}Lamjet{cname}x{color}2"
      "{comp}[name]pulse[x]-3[y]99999999999[rot]-7"
      "{comp}[name]nothing[x]1"
      "{comp}[name]shield[x]4[y]5[rot]6[cost]0[class]gun[gun]../../evil[locked]1"
      "{unknown}whatever";
  // Passing nullptr makes a new configuration.
  Ref<ShipConfig> ship = shipConfigFromText(nullptr, text);
  ASSERT_TRUE(ship);
  EXPECT_EQ(ship->name, "Lamjet");
  EXPECT_EQ(ship->color, 2);
  ASSERT_EQ(componentNames(*ship), (std::vector<std::string>{"pulse", "shield"}));
  Component& pulse = *ship->compList.first();
  EXPECT_EQ(pulse.x, 0);
  EXPECT_EQ(pulse.y, 0);
  EXPECT_EQ(pulse.rot, 1);
  Component& shield = *ship->compList.last();
  EXPECT_EQ(shield.x, 4);
  EXPECT_EQ(shield.rot, 2);
  EXPECT_EQ(shield.cost, 400) << "properties come from the template only";
  EXPECT_EQ(shield.componentClass, "misc");
  EXPECT_EQ(shield.weapon[0], "");
  EXPECT_EQ(shield.locked, 0);
  EXPECT_NE(log().find("no component named 'nothing'"), std::string::npos);

  std::string crowded = "{sname}Lamjet";
  // 500 components are cut down to maxConfigComponents.
  for (int i = 0; i < 500; ++i) crowded += "{comp}[name]pulse";
  EXPECT_EQ(shipConfigFromText(nullptr, crowded)->compList.size(), maxConfigComponents);
  // Into a given configuration: "{sname}" replaces its parts.
  Ref<ShipConfig> reused = shipConfigFromText(ship, "{sname}Zukhov{comp}[name]engine");
  // The given object is filled in and returned, and its earlier parts are gone.
  EXPECT_EQ(reused, ship);
  EXPECT_EQ(componentNames(*ship), std::vector<std::string>{"engine"});
}

// A drops B, and B drops "a", which matches A ignoring case. C, D and E form a ring, and Self
// drops itself. Tree drops Leaf twice and an unknown chassis but forms no ring, so only ring
// members throw, and factoryShipConfig runs the same check.
TEST_F(ShipConfigs, DropShipRingsAreFoundBeforeAnyShipIsBuilt) {
  addChassis("A", {}, {"B"});
  addChassis("B", {}, {"a"});
  addChassis("C", {}, {"D", "D"});
  addChassis("D", {}, {"E"});
  addChassis("E", {}, {"C"});
  addChassis("Self", {}, {"Self"});
  addChassis("Tree", {}, {"Leaf", "Leaf", "Nowhere"});
  addChassis("Leaf");
  for (const char* chassis : {"A", "B", "C", "E", "Self"}) {
    SCOPED_TRACE(chassis);
    try {
      checkDropShipCycles(chassis);
      ADD_FAILURE() << "no error";
    } catch (const FatalError& error) {
      EXPECT_STREQ(error.what(), "Hey now, no recursive ship dropping craziness!");
    }
  }
  EXPECT_THROW(factoryShipConfig("A", "", ""), FatalError);
  EXPECT_NO_THROW(checkDropShipCycles("Tree"));
  // An unknown chassis throws nothing.
  EXPECT_NO_THROW(checkDropShipCycles("Unknown"));
}

// The owner matches ignoring case. Files with an unknown chassis, another owner or no .ship suffix
// are skipped, and a second argument of 1 adds the stock base files.
TEST_F(ShipConfigs, ConfigurationFilesOfAnOwner) {
  addStartingContent();
  for (const char* file : {"ace_lamjet_alpha.ship", "base_warbird_null.ship",
                           "ace_unknown_alpha.ship", "bob_zukhov_alpha.ship", "readme.txt"})
    touchConfig(file);
  using Files = std::list<std::array<std::string, 3>>;
  EXPECT_EQ(configFilesOf("ACE", 0), (Files{{"ace", "lamjet", "alpha"}}));
  EXPECT_EQ(configFilesOf("ace", 1),
            (Files{{"ace", "lamjet", "alpha"}, {"base", "warbird", "null"}}));
}

}  // namespace
