#pragma once
// Keyboard, mouse, first joystick and the window's close and focus state.
// Keys are numbered by Windows virtual-key codes (the numbering of the
// game's key-name table: 65..90 letters, 48..57 digits, 112..123 F1..F12,
// 160/161 left/right Shift, 162/163 Control, 164/165 Alt, 16/17/18 either
// Shift/Control/Alt, 44 Print Screen, 226 backslash...). Mouse buttons are
// 1 left, 2 right, 3 middle. Joystick buttons count from 0.
//
// "Down" is the state now; "hit" is the number of presses since the last
// hit query of that key or button, counted from events so a press that
// starts and ends between two frames is never lost. A hit query consumes
// the presses it reports.

#include <string>

constexpr int keyCodeCount = 256;
constexpr int mouseButtonCount = 3;
constexpr int joyButtonCount = 32;
constexpr int joyAxisCount = 8;

// Reads the operating system's pending events into the input state. Called
// once per frame by presentFrame; screens never need to call it themselves.
void pollInput();

bool keyDown(int code);
int keyHit(int code);
// Typed characters (8-bit, Latin-1) in order, plus 8 Backspace, 9 Tab, 13
// Enter and 27 Escape; 0 when none is waiting.
int nextTypedCharacter();

int mouseX();
int mouseY();
bool mouseDown(int button);
int mouseHit(int button);
// The wheel's position: +1 per notch away from the player.
int mouseWheel();
// Puts the system pointer (and mouseX/mouseY) at this window position.
void moveMouse(int x, int y);

// The first joystick (the only one the game reads).
bool joystickPresent();
// Axis 0 is X, 1 is Y; -1..1 (0 when no joystick).
float joyAxis(int axis);
inline float joyX() {
  return joyAxis(0);
}
inline float joyY() {
  return joyAxis(1);
}
bool joyDown(int button);
int joyHit(int button);

// Forgets pending hits (and typed characters).
void flushKeys();
void flushMouse();
void flushJoy();

// The window's close button (or the system) asked the game to end.
bool closeRequested();
// The request has been answered (the player chose to stay).
void clearCloseRequest();
// The window has the keyboard focus.
bool appHasFocus();

// Whether Print Screen is held now, asked of the operating system directly
// (the key often never reaches the window as an event).
bool printScreenHeld();

// The game's key code of an SDL key (its scancode and key symbol): letters
// and digits by the symbol, so they follow the keyboard layout, the other
// keys by their place; 0 for a key the game has no code for.
int keyCodeOfSdlKey(int scancode, int keycode);

// Tests and automation feed events as if they came from the system.
void feedKey(int code, bool down);
void feedTypedText(const std::string& utf8);
void feedMouseButton(int button, bool down);
void feedMouseMove(int x, int y);
void feedMouseWheel(int notches);
void feedJoyButton(int button, bool down);
void feedJoyAxis(int axis, float value);
void feedCloseRequest();
void feedFocus(bool focused);
// Everything back to the start: nothing held, no hits, no close request, focused.
void resetInput();
