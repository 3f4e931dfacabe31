/*
 * Runs the pilot and content-check code against the game's real data files instead of fixture-made
 * content. The fixture copies the component, ship and configuration source folders into the test's
 * own game directory and loads components and chassis from them. Each test therefore starts from
 * the game's real components, chassis and stock configurations and may change or delete files
 * freely. The tests confirm that each player chassis has a fitting stock configuration and that
 * checkShipConfigurations reports each kind of broken file. They also check that a new pilot's
 * ship files copy the stock ones.
 */
#include <filesystem>

#include "content_fixture.h"
#include "pilot/content_check_configs.h"
#include "pilot/ship_config.h"
#include "shell/content_check.h"

namespace {

// The game's own components, chassis and stock configurations, copied into
// the test's game directory.
class ShippedConfigs : public PilotContentTest {
 protected:
  void SetUp() override {
    PilotContentTest::SetUp();
    // Copying comes before loading, since the loaders read from the test directory.
    // overwrite_existing replaces anything the base fixture already wrote there.
    for (const char* folder : {"componentSource", "shipSource", "configSource"})
      std::filesystem::copy(std::filesystem::path(VANTREL_DATA_DIR) / "code" / folder,
                            directory_ / "code" / folder,
                            std::filesystem::copy_options::recursive |
                                std::filesystem::copy_options::overwrite_existing);
    loadAllComponents();
    loadAllChassis();
  }
};

TEST_F(ShippedConfigs, EveryPlayerChassisHasAStockConfigurationThatFits) {
  // VectorClassic is checked under configuration "1", not alpha.
  std::vector<std::pair<std::string, std::string>> wanted{{"VectorClassic", "1"}};
  // The player's chassis: the three every pilot starts with and the unlockable ones
  // (enemy hulls and the warp carrier fly their chassis's own parts).
  chassisList().forEach([&](Chassis& chassis) {
    bool starter =
        chassis.name == "Lamjet" || chassis.name == "Warbird" || chassis.name == "Zukhov";
    if (starter || chassis.unlockable) wanted.emplace_back(chassis.name, "alpha");
  });
  // The floor of eight makes the test fail if the chassis list comes back short, so the loop below
  // cannot pass over few or no chassis unnoticed.
  ASSERT_GE(wanted.size(), 8u);
  for (const auto& [chassisName, config] : wanted) {
    SCOPED_TRACE(chassisName + " " + config);
    Ref<ShipConfig> ship = loadShipConfigData(chassisName, config, "base");
    ASSERT_TRUE(ship);
    // loadShipConfigData must find the named configuration itself; returning any other one would
    // show up in config.
    EXPECT_EQ(ship->config, config) << "no fallback";
    EXPECT_GE(ship->compList.size(), 3u);
  }
  clearContentProblems();
  // Problems are cleared first so that only those found by this check are compared, and the
  // shipped files must raise none.
  checkShipConfigurations();
  EXPECT_EQ(contentProblems(), std::vector<std::string>{});
}

TEST_F(ShippedConfigs, TheContentCheckNamesEveryFault) {
  // One file carries three faults: a component name with no match, a component that does not fit
  // where it sits, and the same engine placed twice at (4, 9), which overlaps.
  touchConfig("base_lamjet_beta.ship",
              "{sname}Lamjet{cname}beta{comp}[name]Nothing{comp}[name]Bulwark[x]0[y]0"
              "{comp}[name]engine[x]4[y]9{comp}[name]engine[x]4[y]9");
  touchConfig("base_lamjet_gamma.ship", "{sname}Warbird{cname}gamma");
  touchConfig("base_nochassis_alpha.ship", "{sname}Nochassis");
  touchConfig("notes.txt");
  // Deleting a starter's stock file must be reported as missing.
  std::filesystem::remove(configPath("base_zukhov_alpha.ship"));
  clearContentProblems();
  checkShipConfigurations();
  std::string text;
  for (const std::string& line : contentProblems()) text += line + "\n";
  for (const char* expected :
       {"base_lamjet_beta.ship: names a component that does not exist",
        "base_lamjet_beta.ship: component \"Bulwark\" at (0, 0) does not fit",
        "base_lamjet_beta.ship: component \"engine\" at (4, 9) does not fit the chassis or "
        "overlaps another",
        "base_lamjet_gamma.ship: its line names chassis \"Warbird\"",
        "base_nochassis_alpha.ship: no chassis named \"nochassis\"",
        "notes.txt: not named owner_chassis_configuration.ship",
        "base_zukhov_alpha.ship: missing (new pilots start with it)"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // Exactly seven lines means each fault is reported once and nothing else is flagged.
  EXPECT_EQ(contentProblems().size(), 7u) << text;
}

TEST_F(ShippedConfigs, ANewPilotGetsTheStockStartingShips) {
  Ref<Profile> pilot = createPilot("Rookie", 0, 0);
  ASSERT_TRUE(pilot);
  for (const char* file :
       {"rookie_lamjet_alpha.ship", "rookie_warbird_alpha.ship", "rookie_zukhov_alpha.ship"}) {
    SCOPED_TRACE(file);
    std::vector<std::string> mine =
        readTextLines(configPath(file)).value_or(std::vector<std::string>{});
    ASSERT_EQ(mine.size(), 1u);
    // substr(6) drops the six letters of "rookie", so rookie_lamjet_alpha.ship becomes
    // base_lamjet_alpha.ship.
    std::string stock = "base" + std::string(file).substr(6);
    EXPECT_EQ(mine, readTextLines(configPath(stock)).value());
  }
  // With the shipped content, no null configuration file for Lamjet is written.
  EXPECT_FALSE(fileExists(configPath("base_lamjet_null.ship")));
}

}  // namespace
