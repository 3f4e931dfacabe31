// The golden starmap: the fixture campaign's first leg, generated from a
// fixed seed, gives exactly the committed starmap text form, and its first
// raider fleet gives exactly the committed battle map and setup script.
//
// When the generator's rules change on purpose, regenerate the files with
//   VANTREL_UPDATE_GOLDEN=1 build/test/tests_campaign
//   --gtest_filter='StarmapGenerationTest.Golden*'
// and review the difference before committing it.

#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "campaign/battle_generator.h"
#include "campaign/mob_wave.h"
#include "campaign/starmap_leg.h"
#include "starmap_generation_fixture.h"

namespace {

const std::string goldenDir = std::string(VANTREL_FIXTURES_DIR) + "/starmap_generation/golden/";

// Compares with the committed file, or rewrites it when asked to.
void expectGolden(const std::string& name, const std::string& bytes) {
  const std::string path = goldenDir + name;
  if (std::getenv("VANTREL_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(goldenDir);
    ASSERT_TRUE(writeFileWhole(path, bytes)) << path;
    return;
  }
  std::optional<std::string> golden = readFileBytes(path);
  ASSERT_TRUE(golden) << "no golden file " << path;
  EXPECT_EQ(bytes, *golden) << name << " differs from the golden file";
}

}  // namespace

TEST_F(StarmapGenerationTest, GoldenStarmapAndBattleFiles) {
  gameRandom().seed(2029);
  StarmapLegResult leg = generateStarmapLeg(*session_, "sector1");
  ASSERT_TRUE(leg.screen) << leg.failure;
  HUD_starnode& screen = *leg.screen;
  EXPECT_EQ(screen.name, "sector1");
  EXPECT_EQ(screen.missionName, "galaxy");
  EXPECT_EQ(screen.level, 2);
  EXPECT_EQ(screen.bank, 150);
  EXPECT_EQ(screen.cryopods, 2);
  expectGolden("sector1.starmap", starmapText(screen));

  // The first raider fleet's battle, its in-battle messages as the screen
  // hands them over: portrait, then text.
  Actor* fleet = nullptr;
  screen.nodeList.forEach([&](Node& node) {
    node.actorList.forEach([&](Actor& actor) {
      if (!fleet && actor.displayName == "Raiders") fleet = &actor;
    });
  });
  ASSERT_TRUE(fleet) << "the seed gives no raider fleet";
  std::array<std::list<std::string>, battleMessageGroups> messages;
  fleet->eventList.forEach([&](Event& event) {
    if (event.group != -1) return;
    messages[0].push_back(event.mug);
    messages[0].push_back(event.text);
  });
  auto battle = makeRef<BattleGenerator>();
  battle->init("galaxy", fleet->eventList, fleet->waveList, messages);
  ASSERT_EQ(battle->generate(), 1) << battle->failure;
  expectGolden("galaxy_battle.map", readFileBytes(battle->mapFileName).value_or(""));
  expectGolden("galaxy_battle_setup.lua", readFileBytes(battle->setupFileName).value_or(""));
}
