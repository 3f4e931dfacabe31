#pragma once
// The queries on the key-binding table: whether a player action (fire,
// thrust, afterburn, ability, escape) is held or was pressed, on the keyboard,
// the mouse or the first joystick, and the names the options screen shows for
// each binding. The table itself and the key names are filled at start-up.

#include <string>
#include <string_view>

// Aim modes: the cursor follows the mouse (1) or the first joystick (2).
constexpr int aimModeMouse = 1;
constexpr int aimModeJoystick = 2;

// The current aim mode (process-wide, 1 at start).
int& aimMode();

// The action number of a name: "fire" 0, "thrust" 1, "afterburn" 2, "ability"
// 3, "escape" 4, in any case; any other name is 0.
int actionNumber(std::string_view action);

// "KEY", "MOUSE", "JOY", or "CONTROL" for any other device number.
std::string deviceName(int device);
// The options-file key of a binding: lower-case device name and action name.
std::string bindingKey(int action, int device);

// 1 when any bound device holds the action now (the joystick only in
// joystick aim mode).
int actionDown(std::string_view action);
// 1 when the action was pressed since the last query, on any device (-1) or
// on the one given; the query consumes the press.
int actionHit(std::string_view action, int device);
// Display name of a binding in upper case; device -1 means the aim mode's
// device. An unbound mouse binding shows the key binding's name (or ""), an
// unbound key binding the joystick binding's name.
std::string bindingName(std::string_view action, int device);
// The display name of what the player presses for a control (an action
// name) in the current aim mode: bindingName(control, -1).
std::string controlName(std::string_view control);
