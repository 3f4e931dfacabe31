#include "shell/binding_queries.h"

#include <cctype>

#include "base/text_format.h"
#include "platform/input.h"
#include "shell/key_bindings.h"

namespace {

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A binding's value for one device; anything the table cannot hold reads as
// unbound (-1) so a bad number from the options file never indexes past it.
int boundCode(int action, int device) {
  int code = keyBindings[action][device];
  if (device == 0 && (code < 0 || code >= keyNameCount)) return -1;
  if (device == 1 && (code < 1 || code > 3)) return -1;
  if (device == 2 && (code < 0 || code > 31)) return -1;
  return code;
}

// Key codes 1, 2 and 4 are the mouse buttons in the key numbering.
int mouseButtonOfKey(int code) {
  switch (code) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 4:
      return 3;
    default:
      return 0;
  }
}

bool keyCodeDown(int code) {
  if (int button = mouseButtonOfKey(code)) return mouseDown(button);
  return keyDown(code);
}

bool keyCodeHit(int code) {
  if (int button = mouseButtonOfKey(code)) return mouseHit(button);
  return keyHit(code);
}

std::string keyNameOf(int code) {
  if (code < 0 || code >= keyNameCount) return "";
  return upper(keyNames[code]);
}

std::string joystickNameOf(int action) {
  int button = boundCode(action, 2);
  return button >= 0 ? "BUTTON " + std::to_string(button + 1) : "";
}

std::string keyBindingName(int action) {
  int key = boundCode(action, 0);
  return key >= 0 ? keyNameOf(key) : joystickNameOf(action);
}

}  // namespace

int& aimMode() {
  static int mode = aimModeMouse;
  return mode;
}

int actionNumber(std::string_view action) {
  for (int i = 0; i < 5; ++i)
    if (equalsIgnoringCase(action, actionNames[i])) return i;
  return 0;
}

std::string deviceName(int device) {
  switch (device) {
    case 0:
      return "KEY";
    case 1:
      return "MOUSE";
    case 2:
      return "JOY";
    default:
      return "CONTROL";
  }
}

std::string bindingKey(int action, int device) {
  std::string name = toLowerText(deviceName(device));
  if (action >= 0 && action < 5) name += actionNames[action];
  return name;
}

int actionDown(std::string_view action) {
  int a = actionNumber(action);
  int key = boundCode(a, 0), button = boundCode(a, 1), joy = boundCode(a, 2);
  if (key >= 0 && keyCodeDown(key)) return 1;
  if (button >= 0 && mouseDown(button)) return 1;
  if (aimMode() == aimModeJoystick && joy >= 0 && joyDown(joy)) return 1;
  return 0;
}

int actionHit(std::string_view action, int device) {
  int a = actionNumber(action);
  int key = boundCode(a, 0), button = boundCode(a, 1), joy = boundCode(a, 2);
  // Every device asked is queried, so a press elsewhere does not linger.
  bool hit = false;
  if ((device == -1 || device == 0) && key >= 0) hit |= keyCodeHit(key);
  if ((device == -1 || device == 1) && button >= 0) hit |= mouseHit(button);
  if ((device == -1 || device == 2) && aimMode() == aimModeJoystick && joy >= 0) hit |= joyHit(joy);
  return hit ? 1 : 0;
}

std::string bindingName(std::string_view action, int device) {
  int a = actionNumber(action);
  if (device == -1) device = aimMode() == aimModeJoystick ? 2 : 1;
  switch (device) {
    case 0:
      return keyBindingName(a);
    case 1: {
      int button = boundCode(a, 1);
      if (button < 0) return keyNameOf(boundCode(a, 0));  // "" when the key is unbound too
      // Mouse buttons 1 and 2 share their names with key codes 1 and 2; the
      // middle button (3) is key code 4.
      return keyNameOf(button == 3 ? 4 : button);
    }
    case 2:
      return joystickNameOf(a);
    default:
      return "";
  }
}

std::string controlName(std::string_view control) {
  return bindingName(control, -1);
}
