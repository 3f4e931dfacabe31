/*
 * Tests the per-frame timing step against a manual clock. Game time advances by the nominal period
 * scaled by the time rate, not by the measured time, while lag is judged from the measured time.
 * The tests also cover how slow motion holds and recovers, the blink toggle, the frame-rate log
 * key, FrameTimer's polling wait, and two text and path helpers. frame() advances the clock and
 * then runs the step, so each test first sets the frameTiming fields it depends on.
 */
#include "shell/frame_loop.h"
#include "shell_fixture.h"

namespace {

using FrameTimingTest = ShellTest;

// One frame: the clock moves `realMs`, then the frame step runs.
void frame(int realMs) {
  advanceManualClock(realMs);
  updateFrameTiming();
}

TEST_F(FrameTimingTest, GameTimeUsesTheNominalPeriodAndLagIsNoticed) {
  setFrameRate(60);
  // Starting from now makes the first measured frame exactly the 40 ms that the clock moves.
  frameTiming.lastFrameTime = millisecs();
  frame(40);
  EXPECT_NEAR(frameTiming.frameMs, 16.67, 0.01) << "a slow frame does not take a bigger step";
  EXPECT_EQ(frameTiming.frameScale, 1.0f);
  EXPECT_EQ(frameTiming.measuredFrameMs, 40);
  EXPECT_EQ(frameTiming.lagFrames, 10);
  frame(27);  // 27 / 22 is below 1.25
  EXPECT_EQ(frameTiming.lagFrames, 9);
  // 28 / 22 is about 1.27, over the 1.25 mark, so the count climbs back by one.
  frame(28);
  EXPECT_EQ(frameTiming.lagFrames, 10);
}

TEST_F(FrameTimingTest, SlowMotionHoldsThenRecoversStepByStep) {
  frameTiming.timeRate = 0.25f;
  frameTiming.slowMotionTimer = 600;
  int held = 0;
  while (frameTiming.slowMotionTimer > 0) {
    float before = frameTiming.slowMotionTimer;
    frame(22);
    // The timer and the step both shrink to a quarter of the nominal 22.22 ms period, about 5.56
    // ms.
    EXPECT_NEAR(before - frameTiming.slowMotionTimer, frameTiming.msPerFrame * 0.25f, 1e-3);
    EXPECT_NEAR(frameTiming.frameMs, frameTiming.msPerFrame * 0.25f, 1e-4);
    ++held;
  }
  EXPECT_NEAR(held, 108, 1);  // 600 / (22.22 * 0.25) frames
  std::vector<float> rates;
  // The cap of 100 ends the loop if the rate never reaches 1. Each frame adds 0.025, so going from
  // 0.25 to 0.9 takes 26 frames, and one more jumps to 1.0: 27 in all.
  while (frameTiming.timeRate != 1.0f && rates.size() < 100) {
    frame(22);
    rates.push_back(frameTiming.timeRate);
  }
  ASSERT_GE(rates.size(), 3u);
  EXPECT_NEAR(rates[0], 0.275f, 1e-5);
  EXPECT_NEAR(rates[1], 0.3f, 1e-5);
  EXPECT_NEAR(rates[rates.size() - 2], 0.9f, 0.001) << "the first rate within 0.1 of 1";
  EXPECT_EQ(rates.back(), 1.0f);
  EXPECT_EQ(rates.size(), 27u);
}

TEST_F(FrameTimingTest, BlinkTogglesEvery250NominalMsOnOneFrameEach) {
  frameTiming.timeRate = 0.5f;  // ignored by the blink
  // The huge timer keeps the rate at 0.5 for the whole loop.
  frameTiming.slowMotionTimer = 1e9f;
  std::vector<int> toggles;
  for (int i = 1; i <= 40; ++i) {
    frame(100);  // measured time does not matter either
    if (frameTiming.blinkChanged) toggles.push_back(i);
  }
  // 250 -> whole parts after 22.22 ms steps: 227, 204, ..., 20, -3: the 11th frame.
  EXPECT_EQ(toggles, (std::vector<int>{11, 22, 33}));
  // Three toggles leave the blink on.
  EXPECT_EQ(frameTiming.blinkOn, 1);
}

TEST_F(FrameTimingTest, PressingPLogsTheFrameRateOnThatFrameOnly) {
  frameTiming.lastFrameTime = millisecs();
  feedKey(80, true);
  // The key stays held over both frames, yet only one line appears. 25 ms measured is 40 frames a
  // second, against the nominal 45.
  frame(25);
  frame(25);
  std::string log = stopLogCapture();
  startLogCapture();
  EXPECT_EQ(log, "FRAMERATE    set to 45.0000000     but actually is 40.0000000\n");
}

TEST_F(FrameTimingTest, TheFrameTimerWaitsOnTheClockWithoutSleeping) {
  Ref<FrameTimer> timer = makeRef<FrameTimer>(45);
  int start = millisecs();
  EXPECT_EQ(timer->wait(), 1);
  EXPECT_EQ(millisecs() - start, 23);  // the first tick at 22.2 ms
  EXPECT_EQ(timer->wait(), 1);
  EXPECT_EQ(millisecs() - start, 45);
  advanceManualClock(100);  // fell behind: returns at once with the ticks missed
  // 145 ms holds six ticks of 22.2 ms. Two were already waited for, so four are returned and the
  // clock does not move.
  EXPECT_EQ(timer->wait(), 4);
  EXPECT_EQ(millisecs() - start, 145);
}

TEST(FrameTimingText, MinutesSecondsAndGraphicsFolders) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{0, "0:00"},    {5.9f, "0:05"},     {65, "1:05"},
               {600, "10:00"}, {3599.5f, "59:59"}, {-3, "0:00"}};
  // Seconds are cut down, not rounded: 5.9 gives 0:05 and 3599.5 gives 59:59. Negative values show
  // as 0:00.
  for (const Case& c : cases) EXPECT_EQ(formatMinutesSeconds(c.seconds), c.text) << c.seconds;
  setDataDirectories("/game");
  EXPECT_EQ(graphicsDirFor(0), "/game/gfx/shipGraphics/");
  EXPECT_EQ(graphicsDirFor(1), "/game/gfx/effectGraphics/");
  // Only folders 0 and 1 exist; any other index gives an empty string.
  EXPECT_EQ(graphicsDirFor(2), "");
  EXPECT_EQ(dataDirectories.aiSourceDir, "/game/code/AISource/");
  EXPECT_EQ(dataDirectories.optionsPath, "/game/vantrel.options");
}

}  // namespace
