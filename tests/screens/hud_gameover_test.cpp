// The game-over screen: its phases (fade-in, point delay, counting, live
// buttons), the continue's price, tournaments, the keys, and how it looks.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "hud_screen_support.h"
#include "hud_test_support.h"
#include "screens/hud_gameover.h"
#include "session/autopilot.h"
#include "session/battle_menu_hooks.h"
#include "sim/sprite.h"
#include "ui/button.h"

namespace {

// Fixture for the game-over screen. Each test starts with 2000 points in the profile and 300 on
// the ship, and the screen's battle-menu hooks are wired to the fixture's fields, so tests can
// steer and observe them.
class GameOver : public HudBattleScreen {
 protected:
  void SetUp() override {
    HudBattleScreen::SetUp();
    // The hooks and display settings are shared globals, so they are cleared here and again in
    // TearDown. Without that, a hook set by one test would still fire in the next.
    battleMenuHooks() = {};
    // The lambda reads the fixture's current bank each time it is called, so a test may lower bank
    // before init (as the unaffordable-continue test does).
    battleMenuHooks().pilotBank = [this] { return bank; };
    // Keeps only the last value the screen hands back; it stays -1 if the hook is never called.
    battleMenuHooks().setShipPoints = [this](Entity&, float points) { shipPointsLeft = points; };
    screen = makeRef<HUD_gameover>();
    screen->pship = makeRef<Sprite>();
    screen->profilepoints = 2000;
    screen->shippoints = 300;
  }
  void TearDown() override {
    battleMenuHooks() = {};
    // Only the tournament test sets tournyMode; resetting it keeps the other tests in normal mode.
    displaySettings.tournyMode = 0;
    HudBattleScreen::TearDown();
  }

  // One frame of the screen; the ms elapsed so far come back.
  void frame(int click = 0) {
    nominalTimerFrame();
    screen->update(click);
    // One nominal frame at 45 frames a second is about 22.2 ms, so the 800 ms fade is roughly 36
    // frames.
    elapsed += 1000.0f / 45;
  }
  // Frames until the condition holds (at most `limit`); the ms it took.
  template <class Condition>
  float framesUntil(Condition done, int limit = 400) {
    float start = elapsed;
    // The condition is checked before every frame, so a condition that already holds costs 0 ms.
    // The limit stops a test from hanging if the screen never reaches the state.
    for (int i = 0; i < limit && !done(); ++i) frame();
    return elapsed - start;
  }

  int bank = 2000;
  float shipPointsLeft = -1;
  float elapsed = 0;
  Ref<HUD_gameover> screen;
};

TEST_F(GameOver, FadesInWaitsThenCountsTheShipsPointsIntoTheBank) {
  screen->init();
  EXPECT_EQ(screen->restartB->text, "[C]ONTINUE");
  EXPECT_EQ(screen->exitB->text, "[A]BORT");
  EXPECT_EQ(screen->continueB->text, "NEXT");
  EXPECT_EQ(screen->resetB->text, "[R]ETRY");
  float fade = framesUntil([&] { return screen->fadedIn(); });
  EXPECT_NEAR(fade, 800, 25);
  EXPECT_EQ(screen->alpha, 0);
  // The fade ends with the bank still at profilepoints, so counting has not begun.
  EXPECT_EQ(screen->displaypoints, 2000) << "nothing counted during the point delay";
  float delay = framesUntil([&] { return screen->displaypoints > 2000; });
  EXPECT_NEAR(delay, 500, 50);
  // Halfway through the count about half the points have moved.
  framesUntil([&] { return shipPointsLeft <= 150; });
  // When the ship has 150 of its 300 points left, half have moved, so the display should read
  // about 2000 + 150.
  EXPECT_NEAR(screen->displaypoints, 2150, 8);
  framesUntil([&] { return screen->countingDone(); });
  // The totals are read one frame after counting reports done: 2000 + 300 = 2300, and the ship is
  // left with 0.
  frame();
  EXPECT_EQ(screen->displaypoints, 2300);
  EXPECT_EQ(shipPointsLeft, 0);
}

TEST_F(GameOver, AShipWithoutPointsSkipsTheDelayAndTheCount) {
  screen->shippoints = 0;
  screen->init();
  framesUntil([&] { return screen->fadedIn(); });
  frame();
  // With nothing to count, the 500 ms point delay is skipped too, and counting is done on the
  // first frame after the fade.
  EXPECT_TRUE(screen->countingDone());
  EXPECT_EQ(screen->displaypoints, 2000);
}

TEST_F(GameOver, HugeBanksSaturateInsteadOfOverflowing) {
  screen->profilepoints = std::numeric_limits<int>::max();
  screen->shippoints = std::numeric_limits<int>::max();
  screen->init();
  framesUntil([&] { return screen->countingDone(); });
  frame();
  // INT_MAX + INT_MAX would overflow an int, so the display is expected to stop at INT_MAX.
  EXPECT_EQ(screen->displaypoints, std::numeric_limits<int>::max());
}

TEST_F(GameOver, ButtonsTakeInputOnlyOnceFadedIn) {
  screen->init();
  frame();
  // The pointer on ABORT, clicking, while still fading in.
  theCursor().x = 40;
  theCursor().y = displaySettings.resolutionHeight - 40;
  frame(1);
  // The press shows on the button while the screen is still fading, yet no choice comes of it.
  EXPECT_EQ(screen->exitB->pressed, 5);
  EXPECT_EQ(screen->choice(), GameOverChoice::none);
  framesUntil([&] { return screen->fadedIn(); });
  // A frame with the button up, then the click; only now, after the fade, does the press turn into
  // a choice.
  frame(0);
  frame(1);
  EXPECT_EQ(screen->exitB->pressed, 2);
  bool aborted = false;
  battleMenuHooks().abortGame = [&] { aborted = true; };
  // actOnGameOverChoice both reports the choice and calls the matching hook.
  EXPECT_EQ(actOnGameOverChoice(*screen), GameOverChoice::abort);
  EXPECT_TRUE(aborted);
}

TEST_F(GameOver, TournamentsShowPointsAndOfferNoContinue) {
  displaySettings.tournyMode = 1;
  screen->init();
  // The limit is raised to 600 frames for this case.
  framesUntil([&] { return screen->countingDone(); }, 600);
  frame();
  EXPECT_EQ(screen->profilepoints, 0);
  EXPECT_EQ(screen->restartAvailable, 0);
  // In a tournament the profile contributes nothing, so only the ship's 300 points are shown.
  EXPECT_EQ(screen->displaypoints, 300);
  EXPECT_FALSE(screen->continueAffordable());
  clearBackBuffer();
  screen->draw();
  expectMatchesReference("gameover_tournament_800x600");
}

TEST_F(GameOver, AContinueTheBankCannotPayIsGreyedWithAReddishPreview) {
  bank = 120;
  screen->profilepoints = 120;
  screen->init();
  framesUntil([&] { return screen->countingDone(); });
  theCursor().x = static_cast<float>(screen->restartB->x + 20);
  theCursor().y = static_cast<float>(screen->restartB->y + 20);
  frame();
  EXPECT_EQ(screen->restartB->active, 0);
  ContinuePreview preview = screen->continuePreview();
  EXPECT_TRUE(preview.shown);
  EXPECT_FALSE(preview.affordable);
  // 120 + 300 = 420, which is below the 500 cost paid in the next test; the preview shows that
  // total with nothing taken off.
  EXPECT_EQ(preview.amount, 420) << "the bank unchanged";
  // The C key does what the greyed button does: nothing.
  int continued = 0;
  battleMenuHooks().continueGame = [&](int) { ++continued; };
  // The key is posted and polled rather than clicked, so the keyboard path is checked against the
  // same affordability rule.
  postKeyEvent(67, true);
  pollInput();
  EXPECT_EQ(actOnGameOverChoice(*screen), GameOverChoice::none);
  EXPECT_EQ(continued, 0);
}

TEST_F(GameOver, AnAffordableContinueByItsKeyPaysTheCost) {
  screen->init();
  framesUntil([&] { return screen->countingDone(); });
  frame();
  EXPECT_EQ(screen->restartB->active, 1);
  theCursor().x = static_cast<float>(screen->restartB->x + 20);
  theCursor().y = static_cast<float>(screen->restartB->y + 20);
  frame();
  ContinuePreview preview = screen->continuePreview();
  EXPECT_TRUE(preview.affordable);
  // With the default 2000 bank, 2000 + 300 = 2300 after counting, and a continue leaves 1800.
  EXPECT_EQ(preview.amount, 2300 - 500);
  int paid = -1;
  battleMenuHooks().continueGame = [&](int cost) { paid = cost; };
  postKeyEvent(67, true);
  pollInput();
  EXPECT_EQ(actOnGameOverChoice(*screen), GameOverChoice::continueRun);
  // The cost reaches the continueGame hook as its argument.
  EXPECT_EQ(paid, 500);
  clearBackBuffer();
  screen->draw();
  expectMatchesReference("gameover_continue_preview_800x600");
}

TEST_F(GameOver, LooksRightAt1024x768) {
  useResolution(1024, 768);
  screen->init();
  framesUntil([&] { return screen->countingDone(); });
  frame();
  clearBackBuffer();
  screen->draw();
  expectMatchesReference("gameover_1024x768");
}

// The autopilot answers for the player once the points are counted: RETRY
// after a lost battle, NEXT at the end of a run; nothing in a player's game.
TEST_F(GameOver, TheAutopilotRetriesALostBattleAndGoesOnAfterARun) {
  struct Case {
    int mode;
    bool inCharge;
    GameOverChoice answer;
  };
  // Mode 0 in charge should retry, mode 1 in charge should go NEXT, and without the autopilot no
  // choice is made.
  for (const Case& c : {Case{0, true, GameOverChoice::retry}, Case{1, true, GameOverChoice::next},
                        Case{0, false, GameOverChoice::none}}) {
    // Both mode-0 cases share this label; the inCharge flag tells them apart.
    SCOPED_TRACE(c.mode);
    setAutopilotInCharge(c.inCharge);
    // A fresh screen for each case, so no phase or choice carries over from the case before.
    screen = makeRef<HUD_gameover>();
    screen->mode = c.mode;
    screen->shippoints = 300;
    screen->init();
    framesUntil([&] { return screen->fadedIn(); });
    frame();
    if (c.inCharge) {
      EXPECT_EQ(screen->choice(), GameOverChoice::none) << "still counting";
    }
    framesUntil([&] { return screen->countingDone(); });
    frame();
    bool retried = false;
    battleMenuHooks().retryStage = [&] { retried = true; };
    EXPECT_EQ(actOnGameOverChoice(*screen), c.answer);
    EXPECT_EQ(retried, c.answer == GameOverChoice::retry);
  }
  // The autopilot flag is global, so it is switched off for the tests that follow.
  setAutopilotInCharge(false);
}

TEST_F(GameOver, EndOfRunOffersNext) {
  useResolution(1920, 1080);
  screen->mode = 1;
  // The fade measured below is about 250 ms, against 800 ms in the default game-over case.
  screen->getpoints = 0;
  screen->init();
  float fade = framesUntil([&] { return screen->fadedIn(); });
  EXPECT_NEAR(fade, 250, 25);
  theCursor().x = displaySettings.resolutionWidth / 2;
  // The pointer sits 250 px below the centre, over the NEXT button at this resolution.
  theCursor().y = displaySettings.resolutionHeight / 2 + 250;
  frame(0);
  frame(1);
  EXPECT_EQ(screen->choice(), GameOverChoice::next);
  clearBackBuffer();
  screen->draw();
  expectMatchesReference("gameover_end_of_run_1920x1080");
}

}  // namespace

namespace {

TEST_F(GameOver, DeathScreenAt1920x1080) {
  useResolution(1920, 1080);
  screen->init();
  framesUntil([&] { return screen->countingDone(); });
  frame();
  clearBackBuffer();
  screen->draw();
  expectMatchesReference("gameover_1920x1080");
}

}  // namespace
