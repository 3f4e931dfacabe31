#include <filesystem>

#include "content_fixture.h"
#include "pilot/ship_config.h"
#include "ships/component_rules.h"

namespace {

// The game's own components, chassis and stock configurations, copied into
// the test's game directory.
class ShippedConfigs : public PilotContentTest {
 protected:
  void SetUp() override {
    PilotContentTest::SetUp();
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
  std::vector<std::pair<std::string, std::string>> wanted{{"VectorClassic", "1"}};
  chassisList().forEach([&](Chassis& chassis) {
    if (chassis.name != "Warp") wanted.emplace_back(chassis.name, "alpha");
  });
  ASSERT_GE(wanted.size(), 8u);
  for (const auto& [chassisName, config] : wanted) {
    SCOPED_TRACE(chassisName + " " + config);
    Ref<ShipConfig> ship = loadShipConfigData(chassisName, config, "base");
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->config, config) << "no fallback";
    EXPECT_GE(ship->compList.size(), 3u);
    TileGrid grid = findChassis(chassisName)->cshape;
    ship->compList.forEach([&](Component& component) {
      SCOPED_TRACE(component.name);
      EXPECT_EQ(componentFit(component, component.x, component.y, grid), FitResult::valid);
      for (int sx = 0; sx < Component::shapeSize; ++sx)
        for (int sy = 0; sy < Component::shapeSize; ++sy)
          if (component.shape[sx][sy] == Component::cellSolid) {
            CellOffset d = rotateCell(sx, sy, component.rot);
            grid[component.x + d.dx][component.y + d.dy] = -1;
          }
    });
  }
  EXPECT_EQ(log().find("no component named"), std::string::npos);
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
    std::string stock = "base" + std::string(file).substr(6);
    EXPECT_EQ(mine, readTextLines(configPath(stock)).value());
  }
  EXPECT_FALSE(fileExists(configPath("base_lamjet_null.ship")));
}

}  // namespace
