/*
 * Drives the input layer without real devices. The feed functions inject key, mouse, joystick,
 * text, focus and close events as a window would, and the query functions read the state back.
 * resetInput runs before and after each test because the state is global. Down queries report what
 * is held, hit queries count presses since the last query and clear the count, and the flush
 * functions drop pending presses. keyCodeOfSdlKey is tested on its own, mapping SDL scancodes and
 * symbols to the game's key numbers.
 */
#include <gtest/gtest.h>

#include <SDL.h>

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
  // Two presses are counted, since the repeat while held adds nothing. The query returns 2 and
  // clears the count, so the next one reads 0.
  EXPECT_EQ(keyHit(65), 2);
  EXPECT_EQ(keyHit(65), 0);
  EXPECT_FALSE(keyDown(300)) << "codes outside the table read as up";
  EXPECT_EQ(keyHit(-1), 0);
}

TEST_F(Input, EitherSideCodesFollowBothKeys) {
  feedKey(160, true);  // left Shift
  feedKey(161, true);  // right Shift
  // 160 and 161 both drive 16, which stays down while either is held and counts one press although
  // both went down.
  EXPECT_TRUE(keyDown(16));
  EXPECT_EQ(keyHit(16), 1);
  feedKey(160, false);
  EXPECT_TRUE(keyDown(16)) << "the right one is still held";
  feedKey(161, false);
  EXPECT_FALSE(keyDown(16));
  feedKey(165, true);
  // Right Alt, 165, maps to 18, not Control's 17.
  EXPECT_TRUE(keyDown(18));
  EXPECT_FALSE(keyDown(17));
}

TEST_F(Input, MouseJoystickTextAndFlushing) {
  feedMouseButton(2, true);
  feedMouseButton(2, false);
  feedMouseMove(10, 20);
  feedMouseWheel(-2);
  EXPECT_FALSE(mouseDown(2));
  // A press still counts after its release, while mouseDown reports only a button held now.
  EXPECT_EQ(mouseHit(2), 1);
  EXPECT_EQ(mouseX(), 10);
  EXPECT_EQ(mouseY(), 20);
  EXPECT_EQ(mouseWheel(), -2);
  EXPECT_FALSE(mouseDown(4));

  EXPECT_FALSE(joystickPresent());
  feedJoyAxis(0, 2.0f);
  feedJoyButton(3, true);
  // The joystick counts as present once any joystick event has been fed.
  EXPECT_TRUE(joystickPresent());
  EXPECT_EQ(joyX(), 1.0f) << "axes are clamped to -1..1";
  EXPECT_TRUE(joyDown(3));

  feedTypedText("a\xc3\xa9\xe2\x82\xac");  // a, e-acute, and a euro sign (not 8-bit)
  feedKey(8, true);
  // Text is decoded from UTF-8, one character per code point. The e-acute arrives as 0xE9, the
  // euro sign yields nothing, Backspace follows as 8, and 0 means the queue is empty.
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

// The game numbers keys as its key-name table does (Windows virtual keys).
TEST(KeyCodes, SdlKeysMapToTheGamesKeyCodes) {
  struct Case {
    SDL_Scancode scancode;
    SDL_Keycode symbol;
    int expected;
    const char* what;
  } cases[] = {
      {SDL_SCANCODE_A, SDLK_a, 65, "A"},
      {SDL_SCANCODE_Z, SDLK_z, 90, "Z"},
      {SDL_SCANCODE_Q, SDLK_a, 65, "letters follow the layout (AZERTY A)"},
      {SDL_SCANCODE_Y, SDLK_UNKNOWN, 89, "a letter without a symbol goes by its place"},
      {SDL_SCANCODE_0, SDLK_0, 48, "0"},
      {SDL_SCANCODE_9, SDLK_9, 57, "9 (the repair key)"},
      {SDL_SCANCODE_1, SDLK_AMPERSAND, 49, "a digit key without a digit symbol"},
      {SDL_SCANCODE_F1, SDLK_F1, 112, "F1"},
      {SDL_SCANCODE_F12, SDLK_F12, 123, "F12"},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, 96, "Numpad 0"},
      {SDL_SCANCODE_KP_9, SDLK_KP_9, 105, "Numpad 9"},
      {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111, "Numpad /"},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8, "Backspace"},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 13, "Enter"},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13, "the keypad's Enter"},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27, "Escape"},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 32, "Space"},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 37, "Left Arrow"},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, 40, "Down Arrow"},
      {SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, 44, "Print"},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 46, "Delete"},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 160, "Left Shift"},
      {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 161, "Right Shift"},
      {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 162, "Left Control"},
      {SDL_SCANCODE_RALT, SDLK_RALT, 165, "Right Alt"},
      {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186, "Semi-colon"},
      {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 192, "Tilde"},
      {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222, "Quote"},
      {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, 226, "Backslash"},
      {SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, 226, "the other backslash key"},
      {SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP, 0, "a key the game has no code for"},
  };
  // Letters go by the layout's symbol when it is a letter, otherwise by scancode, and digits go by
  // scancode. The keypad Enter joins Enter at 13, both backslash keys give 226, and keys with no
  // game code give 0.
  for (const Case& c : cases)
    EXPECT_EQ(keyCodeOfSdlKey(c.scancode, c.symbol), c.expected) << c.what;
}

TEST_F(Input, WindowCloseAndFocus) {
  // A fresh state has no close request and has focus.
  EXPECT_FALSE(closeRequested());
  EXPECT_TRUE(appHasFocus());
  feedFocus(false);
  feedCloseRequest();
  EXPECT_FALSE(appHasFocus());
  EXPECT_TRUE(closeRequested());
}

}  // namespace
