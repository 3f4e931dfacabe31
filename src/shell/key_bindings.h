#pragma once
// The key-name table (display names of key codes, by Windows virtual-key
// numbering) and the binding table: for each of the five actions a key
// code, a mouse button (1 left, 2 right, 3 middle) and a joystick button
// (from 0), -1 meaning unbound. The queries on them (actionDown, actionHit,
// bindingName...) live with the controls.

#include <array>
#include <string>

constexpr int actionCount = 5;  // fire, thrust, afterburn, ability, escape
constexpr int deviceCount = 3;  // key, mouse, joystick
constexpr int keyNameCount = 300;

// "fire", "thrust", "afterburn", "ability", "escape".
extern const std::array<const char*, actionCount> actionNames;
// The device words of option keys: "key", "mouse", "joy".
extern const std::array<const char*, deviceCount> deviceWords;

// The binding table [action][device] (one for the process).
extern int keyBindings[actionCount][deviceCount];
// The key-name table (one for the process); entries not named are empty.
extern std::array<std::string, keyNameCount> keyNames;

// Puts the default bindings in place: fire -1,1,0; thrust -1,2,1;
// afterburn 160,-1,2; ability 32,-1,3; escape 27,-1,5.
void resetBindingsToDefaults();

// Fills the key-name table (only while entry 1 is not yet "Left Mouse").
void fillKeyNames();

// The options-file key of one binding: device word then action ("keyfire"
// ... "joyescape"); empty outside the table.
std::string bindingOptionKey(int action, int device);
