/*
 * Keeps one global record of keys, mouse, first joystick, typed text, close request and focus,
 * filled either by pollInput draining SDL events or by the feed functions called directly. Presses
 * count a hit only when a key or button goes from up to down; the hit queries return that count
 * and reset it, while the held queries just read. SDL keys become Windows virtual-key numbers, and
 * left/right Shift, Ctrl and Alt also drive the either-side codes 16, 17 and 18. Typed text is cut
 * down to 8-bit characters in a bounded queue; fed joystick input marks a joystick as present.
 */
#include "platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "platform/render_context.h"

namespace {

// The mouse arrays have one slot more than mouseButtonCount so buttons 1..mouseButtonCount index
// them directly; slot 0 is unused.
struct InputState {
  std::array<bool, keyCodeCount> keyHeld{};
  // Presses since the last keyHit or flushKeys for each code.
  std::array<int, keyCodeCount> keyHits{};
  // The physical keys behind the either-side codes 16, 17 and 18.
  std::array<bool, keyCodeCount> sideHeld{};
  // Characters waiting for nextTypedCharacter; once maxTypedWaiting are waiting, new ones are
  // dropped.
  std::deque<int> typed;
  int mouseX = 0, mouseY = 0, wheel = 0;
  std::array<bool, mouseButtonCount + 1> mouseHeld{};
  std::array<int, mouseButtonCount + 1> mouseHits{};
  std::array<bool, joyButtonCount> joyHeld{};
  std::array<int, joyButtonCount> joyHits{};
  std::array<float, joyAxisCount> joyAxes{};
  // Set by feedJoyButton and feedJoyAxis; only resetInput clears it.
  bool fakeJoystick = false;
  bool closeRequested = false;
  bool focused = true;
};

InputState state;
SDL_Joystick* joystick = nullptr;
constexpr std::size_t maxTypedWaiting = 256;

bool validKey(int code) {
  // Code 0 is what keyCodeOfSdlKey gives unmapped keys, so they never reach the arrays.
  return code > 0 && code < keyCodeCount;
}

void typeCharacter(int character) {
  if (state.typed.size() < maxTypedWaiting) state.typed.push_back(character);
}

// The either-side code of a left/right key, or 0.
int eitherSideCode(int code) {
  if (code == 160 || code == 161) return 16;
  if (code == 162 || code == 163) return 17;
  if (code == 164 || code == 165) return 18;
  return 0;
}

}  // namespace

// Letters and digits are taken from the keycode first, so the keyboard layout decides them;
// keycode 'b' gives 66.
int keyCodeOfSdlKey(int scancode, int keycode) {
  SDL_Keycode sym = keycode;
  if (sym >= 'a' && sym <= 'z') return static_cast<int>(sym - 'a') + 65;
  if (sym >= '0' && sym <= '9') return static_cast<int>(sym - '0') + 48;
  auto code = static_cast<SDL_Scancode>(scancode);
  // The scancode ranges below cover the same keys by position: A..Z give 65..90, 1..9 give 49..57,
  // F1..F12 give 112..123, keypad 1..9 give 97..105. Both zeros follow their nines among SDL's
  // scancodes, so they are handled in the switch.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return code - SDL_SCANCODE_A + 65;
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return code - SDL_SCANCODE_1 + 49;
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return code - SDL_SCANCODE_F1 + 112;
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return code - SDL_SCANCODE_KP_1 + 97;
  switch (code) {
    case SDL_SCANCODE_0:
      return 48;
    case SDL_SCANCODE_KP_0:
      return 96;
    case SDL_SCANCODE_BACKSPACE:
      return 8;
    case SDL_SCANCODE_TAB:
      return 9;
    case SDL_SCANCODE_CLEAR:
      return 12;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_RETURN2:
      return 13;
    case SDL_SCANCODE_PAUSE:
      return 19;
    case SDL_SCANCODE_CAPSLOCK:
      return 20;
    case SDL_SCANCODE_ESCAPE:
      return 27;
    case SDL_SCANCODE_SPACE:
      return 32;
    case SDL_SCANCODE_PAGEUP:
      return 33;
    case SDL_SCANCODE_PAGEDOWN:
      return 34;
    case SDL_SCANCODE_END:
      return 35;
    case SDL_SCANCODE_HOME:
      return 36;
    case SDL_SCANCODE_LEFT:
      return 37;
    case SDL_SCANCODE_UP:
      return 38;
    case SDL_SCANCODE_RIGHT:
      return 39;
    case SDL_SCANCODE_DOWN:
      return 40;
    case SDL_SCANCODE_SELECT:
      return 41;
    case SDL_SCANCODE_EXECUTE:
      return 43;
    case SDL_SCANCODE_PRINTSCREEN:
      return 44;
    case SDL_SCANCODE_INSERT:
      return 45;
    case SDL_SCANCODE_DELETE:
      return 46;
    case SDL_SCANCODE_HELP:
      return 47;
    case SDL_SCANCODE_LGUI:
      return 91;
    case SDL_SCANCODE_RGUI:
      return 92;
    case SDL_SCANCODE_APPLICATION:
      return 93;
    case SDL_SCANCODE_KP_MULTIPLY:
      return 106;
    case SDL_SCANCODE_KP_PLUS:
      return 107;
    case SDL_SCANCODE_KP_MINUS:
      return 109;
    case SDL_SCANCODE_KP_PERIOD:
      return 110;
    case SDL_SCANCODE_KP_DIVIDE:
      return 111;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return 144;
    case SDL_SCANCODE_SCROLLLOCK:
      return 145;
    case SDL_SCANCODE_LSHIFT:
      return 160;
    case SDL_SCANCODE_RSHIFT:
      return 161;
    case SDL_SCANCODE_LCTRL:
      return 162;
    case SDL_SCANCODE_RCTRL:
      return 163;
    case SDL_SCANCODE_LALT:
      return 164;
    case SDL_SCANCODE_RALT:
      return 165;
    case SDL_SCANCODE_SEMICOLON:
      return 186;
    case SDL_SCANCODE_EQUALS:
      return 187;
    case SDL_SCANCODE_COMMA:
      return 188;
    case SDL_SCANCODE_MINUS:
      return 189;
    case SDL_SCANCODE_PERIOD:
      return 190;
    case SDL_SCANCODE_SLASH:
      return 191;
    case SDL_SCANCODE_GRAVE:
      return 192;
    case SDL_SCANCODE_LEFTBRACKET:
      return 219;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 221;
    case SDL_SCANCODE_APOSTROPHE:
      return 222;
    // The game's table calls 226 "Backslash": both backslash keys give it.
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSBACKSLASH:
      return 226;
    // Unmapped keys give 0, which feedKey ignores.
    default:
      return 0;
  }
}

namespace {

// Windows virtual-key code of an SDL key (0 when the game has none for it).
int virtualKeyCode(const SDL_Keysym& key) {
  return keyCodeOfSdlKey(key.scancode, key.sym);
}

// Buttons other than these three give 0, which feedMouseButton ignores.
int gameMouseButton(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_LEFT) return 1;
  if (sdlButton == SDL_BUTTON_RIGHT) return 2;
  if (sdlButton == SDL_BUTTON_MIDDLE) return 3;
  return 0;
}

void openFirstJoystick() {
  // Only device 0 is opened, and nothing happens while one is already open.
  if (joystick || SDL_NumJoysticks() < 1) return;
  joystick = SDL_JoystickOpen(0);
}

// Example: é arrives as 0xC3 0xA9, so code starts at 3 and becomes (3 << 6) | 0x29 = 233, which is
// queued.
void typeUtf8(const char* text) {
  // Decode UTF-8; the game's text is 8-bit, so only code points up to 255 pass.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p;) {
    int code = 0, extra = 0;
    if (*p < 0x80) {
      code = *p;
    } else if ((*p & 0xE0) == 0xC0) {
      code = *p & 0x1F;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      code = *p & 0x0F;
      extra = 2;
    } else {
      code = *p & 0x07;
      extra = 3;
    }
    ++p;
    // A byte that is not a continuation stops the loop unread and starts the next character; with
    // extra still above 0 the broken one is dropped.
    for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) code = (code << 6) | (*p & 0x3F);
    // Control characters and DEL are dropped here; feedKey queues backspace, tab, enter and escape
    // itself, only on a fresh press.
    if (extra == 0 && code >= 32 && code <= 255 && code != 127) typeCharacter(code);
  }
}

}  // namespace

void feedKey(int code, bool down) {
  if (!validKey(code)) return;
  if (down && !state.keyHeld[code]) {
    ++state.keyHits[code];
    if (code == 8 || code == 9 || code == 13 || code == 27) typeCharacter(code);
  }
  state.keyHeld[code] = down;
  // Example: left Shift down sets sideHeld[160] and counts a hit on 16; right Shift down then adds
  // no hit; 16 is released only once both sides are up.
  if (int either = eitherSideCode(code)) {
    state.sideHeld[code] = down;
    bool anyHeld = state.sideHeld[either == 16   ? 160
                                  : either == 17 ? 162
                                                 : 164] ||
                   state.sideHeld[either == 16   ? 161
                                  : either == 17 ? 163
                                                 : 165];
    if (anyHeld && !state.keyHeld[either]) ++state.keyHits[either];
    state.keyHeld[either] = anyHeld;
  }
}

void feedTypedText(const std::string& utf8) {
  typeUtf8(utf8.c_str());
}

void feedMouseButton(int button, bool down) {
  if (button < 1 || button > mouseButtonCount) return;
  // A hit is counted only on the change from up to down, as for keys.
  if (down && !state.mouseHeld[button]) ++state.mouseHits[button];
  state.mouseHeld[button] = down;
}

void feedMouseMove(int x, int y) {
  state.mouseX = x;
  state.mouseY = y;
}

void feedMouseWheel(int notches) {
  // The wheel adds up without being reset here; mouseWheel returns the running total since the
  // last resetInput.
  state.wheel += notches;
}

namespace {
// A joystick button or axis as the first joystick reports it.
void recordJoyButton(int button, bool down) {
  if (button < 0 || button >= joyButtonCount) return;
  if (down && !state.joyHeld[button]) ++state.joyHits[button];
  state.joyHeld[button] = down;
}

void recordJoyAxis(int axis, float value) {
  if (axis < 0 || axis >= joyAxisCount) return;
  // Values that are not finite become 0 and the rest are clamped to -1..1.
  state.joyAxes[axis] = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}
}  // namespace

// Fed input stands for a joystick of its own, which stays "plugged in".
void feedJoyButton(int button, bool down) {
  // A bad index returns before the fake joystick is marked present.
  if (button < 0 || button >= joyButtonCount) return;
  state.fakeJoystick = true;
  recordJoyButton(button, down);
}

void feedJoyAxis(int axis, float value) {
  if (axis < 0 || axis >= joyAxisCount) return;
  state.fakeJoystick = true;
  recordJoyAxis(axis, value);
}

void feedCloseRequest() {
  state.closeRequested = true;
}
void feedFocus(bool focused) {
  state.focused = focused;
}

void resetInput() {
  // Focus goes back to true and the fake joystick is forgotten; a joystick SDL opened stays open.
  state = InputState{};
}

void pollInput() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // no window: nothing can arrive
  // The joystick subsystem starts on the first poll, so device events arrive from then on.
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_InitSubSystem(SDL_INIT_JOYSTICK);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        state.closeRequested = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) state.closeRequested = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) state.focused = true;
        // Hits already counted are kept; only the held states are cleared, and joystick buttons
        // are not touched.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          state.focused = false;
          // Keys let go while away would otherwise stay held.
          state.keyHeld.fill(false);
          state.sideHeld.fill(false);
          state.mouseHeld.fill(false);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Key repeats are skipped, so a held key counts one hit.
        if (!event.key.repeat) feedKey(virtualKeyCode(event.key.keysym), event.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT:
        typeUtf8(event.text.text);
        break;
      case SDL_MOUSEMOTION:
        feedMouseMove(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        feedMouseButton(gameMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL:
        // Flipped wheels are negated so a given direction always gives the same sign.
        feedMouseWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                       : event.wheel.y);
        break;
      case SDL_JOYDEVICEADDED:
        openFirstJoystick();
        break;
      case SDL_JOYDEVICEREMOVED:
        if (joystick && event.jdevice.which == SDL_JoystickInstanceID(joystick)) {
          SDL_JoystickClose(joystick);
          joystick = nullptr;
          state.joyHeld.fill(false);
          state.joyAxes.fill(0.0f);
          openFirstJoystick();  // another one still plugged in takes over
        }
        break;
      case SDL_JOYBUTTONDOWN:
      case SDL_JOYBUTTONUP:
        if (joystick && event.jbutton.which == SDL_JoystickInstanceID(joystick))
          recordJoyButton(event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
        break;
      case SDL_JOYAXISMOTION:
        if (joystick && event.jaxis.which == SDL_JoystickInstanceID(joystick))
          recordJoyAxis(event.jaxis.axis, event.jaxis.value / 32767.0f);
        break;
      default:
        break;
    }
  }
}

bool keyDown(int code) {
  return validKey(code) && state.keyHeld[code];
}

int keyHit(int code) {
  if (!validKey(code)) return 0;
  // The count is returned and zeroed, so a second call without a new press gives 0.
  int hits = state.keyHits[code];
  state.keyHits[code] = 0;
  return hits;
}

int nextTypedCharacter() {
  // 0 means none waiting; 0 is never queued, as typeUtf8 and feedKey queue only 8, 9, 13, 27 and
  // 32..255.
  if (state.typed.empty()) return 0;
  int character = state.typed.front();
  state.typed.pop_front();
  return character;
}

int mouseX() {
  return state.mouseX;
}
int mouseY() {
  return state.mouseY;
}

bool mouseDown(int button) {
  return button >= 1 && button <= mouseButtonCount && state.mouseHeld[button];
}

int mouseHit(int button) {
  if (button < 1 || button > mouseButtonCount) return 0;
  int hits = state.mouseHits[button];
  state.mouseHits[button] = 0;
  return hits;
}

int mouseWheel() {
  return state.wheel;
}

void moveMouse(int x, int y) {
  // The stored position changes at once, even when no window is open to move the pointer.
  feedMouseMove(x, y);
  if (SDL_Window* window = currentWindow()) SDL_WarpMouseInWindow(window, x, y);
}

bool joystickPresent() {
  // A fed joystick keeps this true after a real one is unplugged.
  return joystick != nullptr || state.fakeJoystick;
}

float joyAxis(int axis) {
  if (axis < 0 || axis >= joyAxisCount) return 0.0f;
  return state.joyAxes[axis];
}

bool joyDown(int button) {
  return button >= 0 && button < joyButtonCount && state.joyHeld[button];
}

int joyHit(int button) {
  if (button < 0 || button >= joyButtonCount) return 0;
  int hits = state.joyHits[button];
  state.joyHits[button] = 0;
  return hits;
}

void flushKeys() {
  // Held keys stay as they are; only hits and waiting characters go.
  state.keyHits.fill(0);
  state.typed.clear();
}

void flushMouse() {
  state.mouseHits.fill(0);
}
void flushJoy() {
  state.joyHits.fill(0);
}

bool closeRequested() {
  return state.closeRequested;
}
void clearCloseRequest() {
  state.closeRequested = false;
}
bool appHasFocus() {
  return state.focused;
}

bool printScreenHeld() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  // Reads SDL's own key array rather than keyHeld; false before video is initialised.
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  return keys && keys[SDL_SCANCODE_PRINTSCREEN];
}
