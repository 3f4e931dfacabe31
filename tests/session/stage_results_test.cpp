// What a stage leaves the pilot: the launch cost the deploy screen showed,
// the points of a cleared or failed stage, the game-over screen's RETRY, and
// the pilot saved when the window is closed or --frames runs out on any
// screen. Also what the session keeps between sessions: the chassis flown
// last, the LAN address typed last, a mission's own ship configurations.

#include <gtest/gtest.h>

#include "base/files.h"
#include "pilot/pilot_file.h"
#include "pilot/profile.h"
#include "pilot/ship_entry.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "session/deploy_memory.h"
#include "session_fixture.h"
#include "shell/frame_loop.h"
#include "ships/ship.h"

namespace {

constexpr int keyR = 82;

class StageResults : public SessionTest {
 protected:
  void TearDown() override {
    setQuitHandler(nullptr);
    setFrameLimit(0);
    resetInput();
    resetDeployMemory();
    SessionTest::TearDown();
  }
  Profile& ace() { return *pilotState.pilots[0]; }
  // The pilot as its file holds it.
  Ref<Profile> onDisk() {
    Ref<Profile> pilot = makeRef<Profile>();
    EXPECT_TRUE(decodePilotFile(readFileBytes(pilotFilePath(0)).value_or(""), *pilot));
    return pilot;
  }
  // Gives every player ship `points` and, when `kill`, kills it, once.
  void onFirstFrame(float points, bool kill) {
    sessionHooks().scriptedInput = [this, points, kill](TGNetObject&) {
      if (done_ || !currentStage() || currentStage()->playerShipList.empty()) return;
      currentStage()->playerShipList.forEach([&](Entity& entity) {
        if (Ship* ship = asShip(entity)) {
          ship->points = points;
          if (kill) ship->dead = 1;
        }
      });
      done_ = true;
    };
  }
  bool done_ = false;
};

// The deploy screen shows a fifth of the entry's cost; the session charges
// exactly that, the bank never goes below 0, and the chassis is remembered
// for the next deploy screen. A cleared stage banks the ship's points.
TEST_F(StageResults, LaunchChargesWhatTheScreenShowsAndAClearedStageBanksItsPoints) {
  struct Case {
    int bank;
    int choice;
  } cases[] = {{1000, 1}, {10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    ace().points = c.bank;
    int entryCost = 0;
    sessionHooks().deployScreenFrame = [&](const std::string& text, int, bool) {
      std::list<Ref<Entry>> entries = parseEntryList(text);
      entryCost = (*std::next(entries.begin(), c.choice))->cost;
      return c.choice;
    };
    done_ = false;
    onFirstFrame(250, false);
    newGame("paid", "battle_arena", 0, 0, 0);
    ASSERT_GT(entryCost / 5, c.bank == 10 ? 10 : 0) << "the ship costs more than a small bank";
    EXPECT_EQ(count("stage result: cleared"), c.bank == 1000 ? 1 : 2);
    int charged = std::max(0, c.bank - entryCost / 5);
    EXPECT_EQ(ace().points, charged + 250);
    EXPECT_EQ(deployMemory.lastPlayedChassis, c.choice == 1 ? "Warbird" : "Lamjet");
  }
  EXPECT_EQ(count("stage cleared: 250 points to the pilot"), 2);
}

// RETRY (the R key does what its button does) plays the failed stage again;
// the points of the failed run are banked once.
TEST_F(StageResults, RetryPlaysTheFailedStageAgain) {
  int failedFrames = 0;
  sessionHooks().endFrame = [&] {
    if (!currentStage() || !currentStage()->failure) return;
    if (++failedFrames == 80) feedKey(keyR, true);
    if (failedFrames == 82) feedKey(keyR, false);
  };
  onFirstFrame(40, true);
  newGame("solo", "battle_arena", 0, 0, 0);
  EXPECT_EQ(count("retrying the stage"), 1);
  EXPECT_EQ(count("PLAYING A STAGE"), 2);
  EXPECT_EQ(count("stage result: failed"), 1);
  EXPECT_EQ(count("stage result: cleared"), 1);
  EXPECT_EQ(ace().points, 1000 + 40);
  EXPECT_EQ(count("stage failed: 40 points to the pilot"), 1);
}

// Closing the window on the game-over screen (or any screen) reaches the
// session's quit: the points just banked are in the pilot file.
TEST_F(StageResults, ClosingTheWindowOnTheGameOverScreenSavesThePilot) {
  setFrameTimersFast(true);
  int failedFrames = 0;
  sessionHooks().endFrame = [&] {
    if (currentStage() && currentStage()->failure && ++failedFrames == 5) feedCloseRequest();
    presentFrame(nullptr);
  };
  onFirstFrame(70, true);
  // The end of the process reaches the test as an exception, which the
  // mission script's edge may turn into a script error first.
  try {
    newGame("solo", "battle_arena", 0, 0, 0);
  } catch (const ProcessEnded&) {
  }
  setFrameTimersFast(false);
  EXPECT_GE(count("quitting: the window was closed"), 1);
  EXPECT_EQ(onDisk()->points, 1000 + 70);
}

TEST_F(StageResults, AnyScreenThatEndsTheProgramSavesThePilotFirst) {
  setFrameTimersFast(true);
  struct Case {
    bool closeWindow;
    const char* lastLine;
  } cases[] = {{true, "    post mem use : "}, {false, "--------- ending with grace ----------"}};
  int points = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeWindow);
    ace().points = ++points;
    if (c.closeWindow)
      feedCloseRequest();
    else
      setFrameLimit(1);
    if (!graphicsModeOpen()) {
      ASSERT_TRUE(openTestScreen(true).empty());
    }
    EXPECT_THROW(presentFrame(nullptr), ProcessEnded);
    EXPECT_EQ(onDisk()->points, points);
    resetInput();
    setFrameLimit(0);
    EXPECT_NE(log().rfind(c.lastLine), std::string::npos);
  }
  setFrameTimersFast(false);
}

// The address typed in the LAN menu is offered next time, also when the
// menu was left without joining.
TEST_F(StageResults, TheLanAddressTypedIsKept) {
  sessionHooks().lanMenu = [](GameMode& session) {
    session.netHostIP = "192.168.7.21";
    return false;
  };
  newGame("landuel", "battle_arena", 1, 0, 0);
  EXPECT_EQ(optionValues.lastIp, "192.168.7.21");
  std::vector<std::string> lines = readTextLines(dataDirectories.optionsPath).value();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "last_ip 192.168.7.21"), lines.end());
}

// A mission's own configuration is the ship it offers, not the pilot's
// configuration of the same chassis and name.
TEST_F(StageResults, MissionShipsComeFromTheMissionsOwnFiles) {
  ASSERT_TRUE(writeFileWhole(dataDirectories.configSourceDir + "solo_lamjet_alpha.ship",
                             "{sname}Lamjet{cname}alpha{color}6\r\n"));
  Ref<GameMode> session = makeRef<GameMode>();
  session->name = "solo";
  session->addMissionDeployableShips("", "");
  ASSERT_EQ(session->deployList.size(), 1u);
  Ref<Ship> ship = session->deployList.first();
  EXPECT_EQ(ship->color, 6) << "the pilot's own Lamjet alpha is painted otherwise";
}

}  // namespace
