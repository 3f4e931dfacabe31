// Scripted input: the script's lines, what a bad line costs, and events
// reaching the input state on their frame.
#include "shell/input_script.h"
#include "base/log.h"
#include "platform/input.h"
#include "shell_fixture.h"

namespace {

using InputScript = ShellTest;

TEST_F(InputScript, LinesBecomeEventsInFrameOrderAndBadLinesAreSkipped) {
  std::vector<ScriptedInput> events = parseInputScript(
      "# a comment\r\n"
      "20 key 27 down\n"
      "\n"
      "3 move 400 300\n"
      "4 press 400 301\n"
      "5 type NOVA\n"
      "x move 1 2\n"
      "6 key 999 down\n"
      "7 key 13 sideways\n"
      "8 jump 1 2\n"
      "9 move 1\n"
      "10 press 1 2 3\n"
      "0 move 1 2\n");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].frame, 3);
  EXPECT_EQ(events[0].kind, ScriptedInput::Kind::Move);
  EXPECT_EQ(events[1].kind, ScriptedInput::Kind::Press);
  EXPECT_EQ(events[1].y, 301);
  EXPECT_EQ(events[2].text, "NOVA");
  EXPECT_EQ(events[3].kind, ScriptedInput::Kind::KeyDown);
  EXPECT_EQ(events[3].x, 27);
  std::string log = stopLogCapture();
  for (int line : {7, 8, 9, 10, 11, 12, 13})
    EXPECT_NE(log.find("input script line " + std::to_string(line) + ": "), std::string::npos)
        << line;
}

TEST_F(InputScript, EventsReachTheInputOnTheirFrame) {
  setInputScript(parseInputScript("2 press 10 20\n2 type ab\n3 key 65 down\n5 key 65 up\n"));
  feedScriptedInput(1);
  EXPECT_FALSE(mouseDown(1));
  feedScriptedInput(2);
  EXPECT_TRUE(mouseDown(1));
  EXPECT_EQ(mouseX(), 10);
  EXPECT_EQ(mouseY(), 20);
  EXPECT_EQ(nextTypedCharacter(), 'a');
  EXPECT_EQ(nextTypedCharacter(), 'b');
  feedScriptedInput(4);  // a frame skipped: frame 3's event still comes
  EXPECT_TRUE(keyDown(65));
  feedScriptedInput(5);
  EXPECT_FALSE(keyDown(65));
  EXPECT_FALSE(loadInputScript(path("missing.txt")));
  setInputScript({});
}

// A wait holds every later event until the log shows its text; their frames
// then count from there. Lines before the wait is reached don't count.
TEST_F(InputScript, AWaitHoldsTheEventsAfterItUntilTheLogShowsItsText) {
  std::vector<ScriptedInput> events =
      parseInputScript("3 key 65 down\nwait stage result: won \n2 key 65 up\nwait\n");
  ASSERT_EQ(events.size(), 3u) << "a wait with no text is skipped";
  EXPECT_EQ(events[1].kind, ScriptedInput::Kind::Wait);
  EXPECT_EQ(events[1].text, "stage result: won");
  setInputScript(events);
  printLog("stage result: won");  // too early: the key has not gone down yet
  for (long frame = 1; frame <= 10; ++frame) feedScriptedInput(frame);
  EXPECT_TRUE(keyDown(65)) << "still waiting";
  printLog("stage result: lost");
  feedScriptedInput(11);
  printLog("automated: stage result: won, after 12 frames");
  feedScriptedInput(12);
  EXPECT_TRUE(keyDown(65)) << "the frames after a wait count from 1";
  feedScriptedInput(13);
  EXPECT_FALSE(keyDown(65));
  setInputScript({});
}

}  // namespace
