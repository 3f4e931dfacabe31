// A whole campaign played the way `--controls autopilot` plays it: a new
// pilot starts the short campaign "shortlight" (tests/fixtures/short_campaign:
// three legs of one node each, a patrol and a gate, a patrol and a gate, a
// patrol and the credits) from the stage select, the autopilot's hand on the
// starmap takes the next node towards the leg's end, the autopilot flies every
// battle, the gates lead on and the credits roll (the autopilot skips them). Nothing on the way may
// be missing, fail in a script or stand in for something that is not there.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "app/menu_wiring.h"
#include "base/game_random.h"
#include "campaign/hud_starnode.h"
#include "platform/input.h"
#include "screens/menu_actions.h"
#include "script/script_error_count.h"
#include "session/autopilot.h"
#include "session_fixture.h"
#include "stage/ship_stage_hooks.h"
#include "ui/modal_frame.h"

namespace {

namespace fs = std::filesystem;

class CampaignRun : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    fs::path data = VANTREL_DATA_DIR;
    fs::path fixture = fs::path(VANTREL_FIXTURES_DIR) / "short_campaign" / "code";
    // The shipped actors and rooms with the short campaign's beside them, and
    // a real mission folder: battles write their map and setup script into it.
    fs::remove(root_ / "code" / "starmapSource");
    fs::copy(data / "code" / "starmapSource", root_ / "code" / "starmapSource",
             fs::copy_options::recursive);
    fs::copy(fixture / "starmapSource", root_ / "code" / "starmapSource",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(root_ / "code" / "missionSource");
    fs::copy(fixture / "missionSource", root_ / "code" / "missionSource",
             fs::copy_options::recursive);
    fs::create_symlink(data / "credits.txt", root_ / "credits.txt");
    currentStarmap() = nullptr;
    installMenuWiring();
    // Map spawners make their ships (the game binary links this in at start-up).
    installShipStageHooks();
    gameRandom().seed(5);
    // As `--controls autopilot` sets it up: the battles and the starmap.
    sessionHooks().scriptedInput = [](TGNetObject& input) { applyAutopilot(input); };
    setAutopilotInCharge(true);
    sessionHooks().endFrame = [this] {
      if (++framesEnded_ == frameLimit) {
        ADD_FAILURE() << "the campaign never ended";
        if (currentSession()) currentSession()->abort = 1;
      }
      if (Level* stage = currentStage().get()) {
        ++battleFrames_;
        maxTracked_ = std::max(maxTracked_, stage->countTrackedShips());
      } else if (const Ref<HUD_starnode>& starmap = currentStarmap()) {
        starmapFrame(*starmap);
      } else {
        // The deploy screen: launch (space) the first ship of the list.
        feedKey(32, framesEnded_ % 2 == 0);
      }
    };
    setModalFrameHooks({[this] { ++modalFrames_; }, nullptr});
  }

  void TearDown() override {
    setAutopilotInCharge(false);
    setModalFrameHooks({});
    currentStarmap() = nullptr;
    SessionTest::TearDown();
  }

  // The legs as the starmap shows them (the game's own hand moves on).
  void starmapFrame(HUD_starnode& starmap) {
    ++starmapFrames_;
    if (starmap.name != lastLeg_) {
      lastLeg_ = starmap.name;
      legs_.push_back(starmap.name);
    }
  }

  static constexpr int frameLimit = 12000;
  int maxTracked_ = 0;
  int battleFrames_ = 0, starmapFrames_ = 0, modalFrames_ = 0;
  std::string lastLeg_;
  std::vector<std::string> legs_;
};

// The whole campaign on autopilot: three legs, three battles, two gates and the
// credits. Each patrol heals the ship first (the fixture's "fullheal"): a ship
// left at a few points of armour by one battle would otherwise die in the next
// and sit on the game-over screen, which nobody here answers.
TEST_F(CampaignRun, TheAutopilotFliesTheShortCampaignThroughTwoGatesToTheCredits) {
  ASSERT_EQ(pilotState.currentPilot->hangarUnlocked, 0);
  int scriptErrorsBefore = scriptErrorsReported().count;
  log();
  log_.clear();
  menuActions().playStage("shortlight", "starnode_first", 0, 1, 0);

  EXPECT_EQ(legs_, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(count("EVENT : battle"), 3);
  EXPECT_EQ(count("stage over: cleared"), 3);
  EXPECT_EQ(count("stage over: failed"), 0);
  EXPECT_GT(maxTracked_, 0) << "the raiders came";
  EXPECT_EQ(count("GATING"), 2);
  EXPECT_EQ(count("EVENT : credits1"), 1);
  EXPECT_TRUE(pilotState.currentPilot->isMapUnlocked("second"));
  EXPECT_TRUE(pilotState.currentPilot->isMapUnlocked("third"));
  EXPECT_EQ(pilotState.currentPilot->hangarUnlocked, 1) << "winning opens the free-edit hangar";
  std::cout << "[ campaign ] " << framesEnded_ << " frames (" << battleFrames_ << " in battle, "
            << starmapFrames_ << " on the starmap, " << modalFrames_ << " in dialogs and credits), "
            << count("moving to a new node") << " moves\n";

  EXPECT_EQ(scriptErrorsReported().count, scriptErrorsBefore) << scriptErrorsReported().lastMessage;
  // Missing files, stand-ins, script errors and unknown names.
  std::istringstream lines(log());
  for (std::string line; std::getline(lines, line);)
    for (const char* bad :
         {"Could not load image", "does not exist", "null sound", "null script",
          "COULD NOT FIND BEHAVIOR", "could not load", "could not find attach target",
          "is not available", "cannot build a ship", "Error loading script", "ERROR", "placeholder",
          "has no starmap", "is not in the game"})
      EXPECT_EQ(line.find(bad), std::string::npos) << line;
}

}  // namespace
