#include <gtest/gtest.h>

#include "platform/input.h"

namespace {

class Input : public ::testing::Test {
 protected:
  void SetUp() override { resetInput(); }
  void TearDown() override { resetInput(); }
};

TEST_F(Input, APressBetweenTwoFramesIsCountedOnceAndConsumedByTheQuery) {
  feedKey(65, true);
  feedKey(65, false);
  feedKey(65, true);
  feedKey(65, true);  // a repeat while held is not a new press
  EXPECT_TRUE(keyDown(65));
  EXPECT_EQ(keyHit(65), 2);
  EXPECT_EQ(keyHit(65), 0);
  EXPECT_FALSE(keyDown(300)) << "codes outside the table read as up";
  EXPECT_EQ(keyHit(-1), 0);
}

TEST_F(Input, EitherSideCodesFollowBothKeys) {
  feedKey(160, true);  // left Shift
  feedKey(161, true);  // right Shift
  EXPECT_TRUE(keyDown(16));
  EXPECT_EQ(keyHit(16), 1);
  feedKey(160, false);
  EXPECT_TRUE(keyDown(16)) << "the right one is still held";
  feedKey(161, false);
  EXPECT_FALSE(keyDown(16));
  feedKey(165, true);
  EXPECT_TRUE(keyDown(18));
  EXPECT_FALSE(keyDown(17));
}

TEST_F(Input, MouseJoystickTextAndFlushing) {
  feedMouseButton(2, true);
  feedMouseButton(2, false);
  feedMouseMove(10, 20);
  feedMouseWheel(-2);
  EXPECT_FALSE(mouseDown(2));
  EXPECT_EQ(mouseHit(2), 1);
  EXPECT_EQ(mouseX(), 10);
  EXPECT_EQ(mouseY(), 20);
  EXPECT_EQ(mouseWheel(), -2);
  EXPECT_FALSE(mouseDown(4));

  EXPECT_FALSE(joystickPresent());
  feedJoyAxis(0, 2.0f);
  feedJoyButton(3, true);
  EXPECT_TRUE(joystickPresent());
  EXPECT_EQ(joyX(), 1.0f) << "axes are clamped to -1..1";
  EXPECT_TRUE(joyDown(3));

  feedTypedText("a\xc3\xa9\xe2\x82\xac");  // a, e-acute, and a euro sign (not 8-bit)
  feedKey(8, true);
  EXPECT_EQ(nextTypedCharacter(), 'a');
  EXPECT_EQ(nextTypedCharacter(), 0xE9);
  EXPECT_EQ(nextTypedCharacter(), 8);
  EXPECT_EQ(nextTypedCharacter(), 0);

  feedKey(66, true);
  feedMouseButton(1, true);
  flushKeys();
  flushMouse();
  flushJoy();
  EXPECT_EQ(keyHit(66), 0);
  EXPECT_TRUE(keyDown(66)) << "flushing forgets presses, not what is held";
  EXPECT_EQ(mouseHit(1), 0);
  EXPECT_EQ(joyHit(3), 0);
}

TEST_F(Input, WindowCloseAndFocus) {
  EXPECT_FALSE(closeRequested());
  EXPECT_TRUE(appHasFocus());
  feedFocus(false);
  feedCloseRequest();
  EXPECT_FALSE(appHasFocus());
  EXPECT_TRUE(closeRequested());
}

}  // namespace
