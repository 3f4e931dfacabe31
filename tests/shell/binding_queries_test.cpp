/*
 * Checks the input binding queries against the headless screen: device and option-key names,
 * action lookups by name, held keys and presses consumed by hit queries, the switch between mouse
 * and joystick aim, and the names shown for bindings. Bindings live in keyBindings, indexed by
 * action and then device (0 key, 1 mouse, 2 joystick), and the tests change it directly. Input
 * events reach the queries only after inputFrame or pollInput runs, so each test posts events
 * first and queries after the frame.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "support/headless_screen.h"

namespace {

using BindingQueries = HeadlessScreen;

TEST_F(BindingQueries, DeviceNamesAndOptionKeys) {
  EXPECT_EQ(deviceName(0), "KEY");
  EXPECT_EQ(deviceName(1), "MOUSE");
  EXPECT_EQ(deviceName(2), "JOY");
  EXPECT_EQ(deviceName(3), "CONTROL");
  // Both −1 and 3 give the control name.
  EXPECT_EQ(deviceName(-1), "CONTROL");
  // The option key joins a device prefix to the action name: action 0 is fire, 2 is afterburn and
  // 4 is escape.
  EXPECT_EQ(bindingKey(0, 0), "keyfire");
  EXPECT_EQ(bindingKey(2, 1), "mouseafterburn");
  EXPECT_EQ(bindingKey(4, 2), "joyescape");
}

TEST_F(BindingQueries, ActionNamesIgnoreCaseAndUnknownNamesMeanFire) {
  mouseButton(1, true, 10, 10);
  inputFrame();
  EXPECT_EQ(actionDown("FIRE"), 1);
  EXPECT_EQ(actionDown("Fire"), 1);
  // An unknown action name reads as fire, so it gives 1 while the left mouse button is held.
  EXPECT_EQ(actionDown("no such action"), 1);
  EXPECT_EQ(actionDown("thrust"), 0);
  EXPECT_EQ(actionNumber("ESCAPE"), 4);
  mouseButton(1, false, 10, 10);
  mouseButton(2, true, 10, 10);
  inputFrame();
  EXPECT_EQ(actionDown("fire"), 0);
  EXPECT_EQ(actionDown("Thrust"), 1);
}

TEST_F(BindingQueries, KeysHeldAndPressedBetweenFrames) {
  ASSERT_TRUE(postKeyEvent(160, true));  // left Shift: afterburn
  ASSERT_TRUE(postKeyEvent(32, true));   // Space, pressed and let go before the frame
  ASSERT_TRUE(postKeyEvent(32, false));
  pollInput();
  EXPECT_EQ(actionDown("afterburn"), 1);
  EXPECT_EQ(actionDown("ability"), 0);
  // Giving a device limits the hit query to presses from that device, and this query leaves the
  // keyboard press in place for the next.
  EXPECT_EQ(actionHit("ability", 1), 0) << "the press was on the keyboard, not the mouse";
  EXPECT_EQ(actionHit("ability", 0), 1);
  EXPECT_EQ(actionHit("ability", -1), 0) << "a hit query consumes the press";
}

TEST_F(BindingQueries, JoystickFiresOnlyAfterItTookOverTheAim) {
  ASSERT_TRUE(attachVirtualJoystick(2, 16));
  inputFrame();
  ASSERT_TRUE(joystickPresent()) << "the plugged-in joystick is picked up while running";
  setVirtualJoystickButton(0, true);
  inputFrame();
  EXPECT_EQ(actionDown("fire"), 0) << "mouse aim mode ignores joystick buttons";
  startLogCapture();
  // The joystick button is still held, and the aim mode is polled for up to 20 frames until it
  // switches.
  for (int frame = 0; frame < 20 && aimMode() != aimModeJoystick; ++frame) inputFrame();
  std::string log = stopLogCapture();
  ASSERT_EQ(aimMode(), aimModeJoystick);
  EXPECT_NE(log.find("switched to to joy mode!"), std::string::npos);
  EXPECT_EQ(actionDown("fire"), 1);
  EXPECT_EQ(bindingName("fire", -1), "BUTTON 1");

  setVirtualJoystickButton(0, false);
  // One right mouse press switches back to mouse aim within a single frame.
  mouseButton(2, true, 5, 5);
  startLogCapture();
  inputFrame();
  EXPECT_NE(stopLogCapture().find("switched to to mouse mode!"), std::string::npos);
  EXPECT_EQ(aimMode(), aimModeMouse);

  detachVirtualJoystick();
  inputFrame();
  EXPECT_FALSE(joystickPresent()) << "an unplugged joystick is let go";
}

TEST_F(BindingQueries, BindingNames) {
  struct Case {
    const char* action;
    int device;
    int changeAction, changeDevice, changeValue;  // a binding changed first (-1: none)
    const char* expected;
  } cases[] = {
      {"thrust", 1, -1, 0, 0, "RIGHT MOUSE"},
      {"fire", 1, -1, 0, 0, "LEFT MOUSE"},
      {"thrust", 1, 1, 1, -1, ""},  // mouse unbound: the key binding's name, unbound too
      {"ability", 1, -1, 0, 0, "SPACE"},
      {"fire", 2, -1, 0, 0, "BUTTON 1"},
      {"escape", 2, -1, 0, 0, "BUTTON 6"},
      {"fire", 0, -1, 0, 0, "BUTTON 1"},  // key unbound: the joystick binding's name
      {"afterburn", 0, -1, 0, 0, "LEFT SHIFT"},
      {"afterburn", -1, -1, 0, 0, "LEFT SHIFT"},  // mouse aim: the mouse binding, unbound
      {"fire", 1, 0, 1, 3, "MIDDLE MOUSE"},
      {"escape", 2, 4, 2, -1, ""},
      {"escape", 0, 4, 0, 999, "BUTTON 6"},  // a code past the key table reads as unbound
      {"escape", 0, 4, 0, 7, ""},            // a code the table does not name
      {"fire", 5, -1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    // Bindings are reset for each case, so a change never carries into the next one.
    resetBindingsToDefaults();
    // The change is written straight into keyBindings[action][device].
    if (c.changeAction >= 0) keyBindings[c.changeAction][c.changeDevice] = c.changeValue;
    EXPECT_EQ(bindingName(c.action, c.device), c.expected) << c.action << " on device " << c.device;
  }
}

TEST_F(BindingQueries, BadBindingNumbersNeverReachTheDevices) {
  // Fire gets out-of-range codes on the key, mouse and joystick devices at once.
  keyBindings[0][0] = 5000;
  keyBindings[0][1] = -77;
  keyBindings[0][2] = 1 << 30;
  aimMode() = aimModeJoystick;
  inputFrame();
  EXPECT_EQ(actionDown("fire"), 0);
  EXPECT_EQ(actionHit("fire", -1), 0);
  EXPECT_EQ(bindingName("fire", 1), "");
}

TEST_F(BindingQueries, MouseKeyCodesActAsMouseButtons) {
  // Code 1 on the key device names the left mouse button, so holding it counts as escape.
  keyBindings[4][0] = 1;  // escape on the key code of the left mouse button
  mouseButton(1, true, 3, 3);
  inputFrame();
  EXPECT_EQ(actionDown("escape"), 1);
  EXPECT_EQ(bindingName("escape", 0), "LEFT MOUSE");
}

}  // namespace
