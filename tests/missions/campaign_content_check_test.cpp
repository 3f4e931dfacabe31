// The campaigns' part of the content check: the shipped campaign passes it
// with no problem and no warning, a fixture campaign broken in every way the
// check knows (tests/fixtures/broken_campaign) is caught line by line, and the
// short campaign of the headless campaign run (tests/fixtures/short_campaign)
// passes it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/actor.h"
#include "campaign/content_check_campaign.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/starmap_leg.h"
#include "campaign/starmap_rewards.h"
#include "campaign/starnode_generator.h"
#include "platform/clock.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "session/game_mode.h"
#include "session/session_hooks.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "ships/chassis.h"
#include "ships/component.h"

namespace {

class CampaignContentCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    useManualClock(1000);
    chassisList().clear();
    clearComponentTemplates();
  }

  void TearDown() override {
    chassisList().clear();
    clearComponentTemplates();
    clearContentProblems();
    resetScriptTables();
    resetScriptEngine();
    resetImageCache();
    useRealClock();
  }

  // Runs the campaign check over a data folder: its problems.
  static std::vector<std::string> checkCampaigns(const std::string& root) {
    setDataDirectories(root);
    clearContentProblems();
    checkCampaignContent();
    return contentProblems();
  }
};

}  // namespace

TEST_F(CampaignContentCheck, TheShippedCampaignPassesTheContentCheck) {
  std::vector<std::string> problems = checkCampaigns(VANTREL_DATA_DIR);
  std::string all;
  for (const std::string& line : problems) all += line + "\n";
  EXPECT_TRUE(problems.empty()) << all;
  std::string warnings;
  for (const std::string& line : contentWarnings()) warnings += line + "\n";
  EXPECT_TRUE(contentWarnings().empty()) << warnings;
}

// The rewards that give a component by name give one the game ships, so a
// campaign that uses them passes the check.
TEST_F(CampaignContentCheck, TheStarmapsRewardComponentsAreShipped) {
  setDataDirectories(VANTREL_DATA_DIR);
  loadAllComponents();
  for (const StarmapReward& reward : starmapRewards)
    EXPECT_NE(findComponentTemplate(reward.component), nullptr)
        << reward.event << " gives \"" << reward.component << "\"";
  EXPECT_STREQ(starmapRewardComponent("extralife"), "Ankh Charm");
  EXPECT_STREQ(starmapRewardComponent("getsweetrims"), "Chrome Rims");
  EXPECT_STREQ(starmapRewardComponent("points"), "");
}

TEST_F(CampaignContentCheck, EveryKindOfBrokenCampaignContentIsCaught) {
  const std::string root = VANTREL_FIXTURES_DIR "/broken_campaign";
  const std::string code = root + "/code/";
  const std::string leg = "starmap " + code + "missionSource/wrecks/leg.lua: ";
  const std::string junk = leg + "room \"junk\" (tier 0), actor \"Junk\": ";
  const std::string waves = leg + "room \"junk\" (tier 0), actor \"Bad fleet\": ";
  const std::string hud = root + "/gfx/hudGraphics/";
  std::vector<std::string> problems = checkCampaigns(root);
  std::string all;
  for (const std::string& line : problems) all += line + "\n";
  const std::vector<std::string> expected = {
      // Scripts that do not compile, rooms nowhere, rooms off the map, script errors.
      "script " + code + "starmapSource/wrecks/cracked.lua: does not compile",
      leg + "Could not find room script nowhere.lua",
      leg + "room \"junk\" (placed on layer 9) is off the map (layers 0 to 3)",
      leg + "script error while setting it up: ",
      // Mob groups naming unknown or unconfigured ships.
      leg + "mob group \"bad\": ship \"Kraken\" has no chassis",
      leg + "mob group \"bad\": ship \"Drone\" has no configuration in " + code + "configSource/",
      // Icons and portraits.
      junk + "icon " + hud + "nothing.png does not exist",
      junk + "portrait " + hud + "char_stranger.png does not exist",
      junk + "event \"message\": portrait " + hud + "char_nobody.png does not exist",
      leg + "banter \"winbattle\": portrait " + hud + "char_ghost.png does not exist",
      // Event data.
      junk + "event \"sfx_nothing.wav\": sound " + root + "/sfx/nothing.wav does not exist",
      junk + "event \"dest_nowhere\": starmap script " + code +
          "missionSource/wrecks/nowhere.lua does not exist",
      junk + "event \"music_silence.ogg\": music " + root + "/sfx/music_silence.ogg does not exist",
      junk + "event \"terrain_lava\": terrain script " + code +
          "terrainSource/terrain_lava.lua does not exist",
      junk + "event \"backdrop_void\": terrain script " + code +
          "terrainSource/backdrop_void.lua does not exist",
      junk + "event \"boss_kraken\": no boss chassis \"kraken\"",
      junk + "event \"battlescript_arena\": stage script " + code +
          "missionSource/wrecks/galaxy_arena.lua does not exist",
      junk + "event \"comp_Gold Plating\": no component \"Gold Plating\"",
      junk + "event \"extralife\": gives the component \"Ankh Charm\", which does not exist",
      leg +
          "room \"junk\" (tier 0), actor \"Lost gate\": event \"gate\": no \"dest_\" event "
          "names where it leads",
      // Waves.
      waves + "wave \"Kraken\": no chassis \"Kraken\"",
      waves + "wave \"Scout\": no configuration \"gold\" in " + code + "configSource/",
      waves + "wave \"Scout\": behaviour \"dance\" is neither built in nor " + code +
          "AISource/dance.lua",
      waves + "wave \"Scout\": no upgraded configuration \"null2\" in " + code + "configSource/",
  };
  for (const std::string& line : expected)
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [&](const std::string& p) { return p.rfind(line, 0) == 0; }))
        << line << "\n--- problems:\n"
        << all;
  // An event name the starmap does not know is only worth a look.
  std::string warnings;
  for (const std::string& line : contentWarnings()) warnings += line + "\n";
  EXPECT_NE(warnings.find("event \"dance\" does nothing on the starmap"), std::string::npos)
      << warnings;
}

// The short campaign of the headless campaign run (three legs of one node:
// a patrol and a gate, the last one a patrol and the credits), copied beside
// the shipped content: it passes the check and each leg is its one node.
TEST_F(CampaignContentCheck, TheShortFixtureCampaignPassesAndEachLegIsOneNode) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("vantrel_short_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::copy(VANTREL_DATA_DIR, root, fs::copy_options::recursive);
  fs::copy(VANTREL_FIXTURES_DIR "/short_campaign", root,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::vector<std::string> problems = checkCampaigns(root.string());
  std::string all;
  for (const std::string& line : problems) all += line + "\n";
  EXPECT_TRUE(problems.empty()) << all;

  sessionHooks().newStarnodeGenerator = [](GameMode& session, const std::string& starmap, int wid,
                                           int het) -> Ref<Object> {
    return makeStarnodeGenerator(session.name, starmap, wid, het);
  };
  Ref<GameMode> session = makeRef<GameMode>();
  session->name = "shortlight";
  const char* const legs[][2] = {
      {"first", "dest_second"}, {"second", "dest_third"}, {"third", "credits1"}};
  for (const auto& [leg, exit] : legs) {
    StarmapLegResult made = generateStarmapLeg(*session, leg);
    ASSERT_TRUE(made.screen) << leg << ": " << made.failure;
    ASSERT_EQ(made.screen->nodeList.size(), 1u) << leg;
    std::vector<std::string> events;
    made.screen->pnode->actorList.forEach([&](Actor& actor) {
      actor.eventList.forEach([&](Event& event) { events.push_back(event.name); });
    });
    EXPECT_NE(std::find(events.begin(), events.end(), "battle"), events.end()) << leg;
    EXPECT_NE(std::find(events.begin(), events.end(), exit), events.end()) << leg;
    unlinkNodes(made.screen->nodeList);
    currentStarmap() = nullptr;
  }
  sessionHooks().newStarnodeGenerator = nullptr;
  fs::remove_all(root);
}
