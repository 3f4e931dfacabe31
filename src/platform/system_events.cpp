/*
 * Injects synthetic input into SDL's event queue, so it arrives where real device input does. Key,
 * text, mouse and quit events are built as zeroed SDL_Event structures and sent through post,
 * which stamps them with the tick count and pushes them only after SDL's event subsystem is
 * initialised. Key codes pass through scancodeOf and mouse numbers through sdlMouseButton. The
 * virtual joystick lives in two file-level variables, a device index and an opened handle. The set
 * calls need a prior successful attach, and detach resets both variables.
 */
#include "platform/system_events.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The scan code of a virtual-key code (unknown codes give SDL_SCANCODE_UNKNOWN).
SDL_Scancode scancodeOf(int code) {
  // SDL numbers the letters, F1..F12, keypad 1..9 and the digits 1..9 contiguously, so these
  // ranges map by offset: 65 gives A and 66 the scancode after it. Digit 0 and keypad 0 come after
  // their 9 in SDL's order, so 48 and 96 are listed singly below.
  if (code >= 65 && code <= 90) return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (code - 65));
  if (code >= 49 && code <= 57) return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (code - 49));
  if (code >= 112 && code <= 123) return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (code - 112));
  if (code >= 97 && code <= 105) return static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + (code - 97));
  switch (code) {
    case 48:
      return SDL_SCANCODE_0;
    case 96:
      return SDL_SCANCODE_KP_0;
    case 8:
      return SDL_SCANCODE_BACKSPACE;
    case 9:
      return SDL_SCANCODE_TAB;
    case 13:
      return SDL_SCANCODE_RETURN;
    case 19:
      return SDL_SCANCODE_PAUSE;
    case 20:
      return SDL_SCANCODE_CAPSLOCK;
    case 27:
      return SDL_SCANCODE_ESCAPE;
    case 32:
      return SDL_SCANCODE_SPACE;
    case 33:
      return SDL_SCANCODE_PAGEUP;
    case 34:
      return SDL_SCANCODE_PAGEDOWN;
    case 35:
      return SDL_SCANCODE_END;
    case 36:
      return SDL_SCANCODE_HOME;
    case 37:
      return SDL_SCANCODE_LEFT;
    case 38:
      return SDL_SCANCODE_UP;
    case 39:
      return SDL_SCANCODE_RIGHT;
    case 40:
      return SDL_SCANCODE_DOWN;
    case 44:
      return SDL_SCANCODE_PRINTSCREEN;
    case 45:
      return SDL_SCANCODE_INSERT;
    case 46:
      return SDL_SCANCODE_DELETE;
    case 160:
      return SDL_SCANCODE_LSHIFT;
    case 161:
      return SDL_SCANCODE_RSHIFT;
    case 162:
      return SDL_SCANCODE_LCTRL;
    case 163:
      return SDL_SCANCODE_RCTRL;
    case 164:
      return SDL_SCANCODE_LALT;
    case 165:
      return SDL_SCANCODE_RALT;
    case 186:
      return SDL_SCANCODE_SEMICOLON;
    case 187:
      return SDL_SCANCODE_EQUALS;
    case 188:
      return SDL_SCANCODE_COMMA;
    case 189:
      return SDL_SCANCODE_MINUS;
    case 190:
      return SDL_SCANCODE_PERIOD;
    case 191:
      return SDL_SCANCODE_SLASH;
    case 192:
      return SDL_SCANCODE_GRAVE;
    case 219:
      return SDL_SCANCODE_LEFTBRACKET;
    case 221:
      return SDL_SCANCODE_RIGHTBRACKET;
    case 222:
      return SDL_SCANCODE_APOSTROPHE;
    case 226:
      return SDL_SCANCODE_BACKSLASH;
    default:
      return SDL_SCANCODE_UNKNOWN;
  }
}

Uint8 sdlMouseButton(int button) {
  // Any number other than 2 or 3, including 0 and 1, maps to the left button.
  if (button == 2) return SDL_BUTTON_RIGHT;
  if (button == 3) return SDL_BUTTON_MIDDLE;
  return SDL_BUTTON_LEFT;
}

bool post(SDL_Event& event) {
  // Posting before SDL's event subsystem is up fails instead of queueing.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  event.common.timestamp = SDL_GetTicks();
  // SDL_PushEvent returns 1 when the event is queued, 0 when an event filter dropped it and a
  // negative number on error; only 1 counts as success.
  return SDL_PushEvent(&event) == 1;
}

// -1 means no virtual joystick is attached.
int virtualDevice = -1;
SDL_Joystick* virtualHandle = nullptr;

}  // namespace

bool postKeyEvent(int code, bool down) {
  SDL_Scancode scancode = scancodeOf(code);
  // Keys outside the table are refused without posting anything.
  if (scancode == SDL_SCANCODE_UNKNOWN) return false;
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = scancode;
  // The key code follows the current keyboard layout for this scancode.
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  return post(event);
}

bool postTextEvent(const std::string& utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // One byte is held back so the zero-initialised buffer still ends in a terminator; longer text
  // is cut.
  std::size_t length = std::min(utf8.size(), sizeof(event.text.text) - 1);
  std::memcpy(event.text.text, utf8.data(), length);
  return post(event);
}

bool postMouseMotionEvent(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return post(event);
}

bool postMouseButtonEvent(int button, bool down, int x, int y) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = sdlMouseButton(button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  return post(event);
}

bool postMouseWheelEvent(int notches) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = notches;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return post(event);
}

bool postQuitEvent() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  return post(event);
}

bool attachVirtualJoystick(int axes, int buttons) {
  // A second attach returns true without adding another device.
  if (virtualDevice >= 0) return true;
  // A hidden test window never has the focus, and SDL drops joystick input
  // without it unless told otherwise.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
  // Gives the new device's index, or a negative number when SDL refuses.
  virtualDevice = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, 0);
  if (virtualDevice < 0) return false;
  // Our own handle to move it; the game opens the device by itself.
  virtualHandle = SDL_JoystickOpen(virtualDevice);
  return virtualHandle != nullptr;
}

void detachVirtualJoystick() {
  if (virtualDevice < 0) return;
  // The handle is closed before the device is detached.
  if (virtualHandle) SDL_JoystickClose(virtualHandle);
  virtualHandle = nullptr;
  SDL_JoystickDetachVirtual(virtualDevice);
  virtualDevice = -1;
}

void setVirtualJoystickButton(int button, bool down) {
  // Without a handle from attach, the set calls do nothing.
  if (!virtualHandle) return;
  SDL_JoystickSetVirtualButton(virtualHandle, button, down ? 1 : 0);
  SDL_JoystickUpdate();  // turns the new state into events now
}

void setVirtualJoystickAxis(int axis, float value) {
  if (!virtualHandle) return;
  // Non-finite values centre the axis; others are clamped and scaled: 0.5 gives lround(16383.5) =
  // 16384, and -1 gives -32767.
  float clamped = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
  SDL_JoystickSetVirtualAxis(virtualHandle, axis,
                             static_cast<Sint16>(std::lround(clamped * 32767)));
  SDL_JoystickUpdate();
}
