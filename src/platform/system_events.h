#pragma once
// Tests and automation: input posted to the operating system's event queue
// (SDL's), so that it reaches the game through the same path as a player's
// keys, mouse and joystick: pollInput reads it at the next frame. Keys are
// given by the game's Windows virtual-key codes. Needs an open display.

#include <string>

// A key pressed or released (the codes the key-name table names).
bool postKeyEvent(int code, bool down);
// Typed text, as the system's text input delivers it.
bool postTextEvent(const std::string& utf8);
// The pointer moved to (x, y) in window pixels.
bool postMouseMotionEvent(int x, int y);
// Mouse button 1 left, 2 right, 3 middle pressed or released at (x, y).
bool postMouseButtonEvent(int button, bool down, int x, int y);
// Wheel notches (positive away from the player).
bool postMouseWheelEvent(int notches);
// The window's close button.
bool postQuitEvent();

// Plugs in a virtual joystick (SDL's) with this many axes and buttons; the
// game sees it plugged in at the next frame. False when SDL refuses.
bool attachVirtualJoystick(int axes, int buttons);
// Unplugs it.
void detachVirtualJoystick();
// Moves its stick or presses its buttons; axis values -1..1.
void setVirtualJoystickButton(int button, bool down);
void setVirtualJoystickAxis(int axis, float value);
