/*
 * Holds the process-wide binding and key-name tables and their helpers. keyBindings starts with
 * the same numbers that resetBindingsToDefaults copies in, so bindings are at their defaults
 * before any options file is read. fillKeyNames fills keyNames once, and bindingOptionKey turns a
 * table cell into the options-file key used to read and write that cell.
 */
#include "shell/key_bindings.h"

const std::array<const char*, actionCount> actionNames = {"fire", "thrust", "afterburn", "ability",
                                                          "escape"};
const std::array<const char*, deviceCount> deviceWords = {"key", "mouse", "joy"};

// Rows follow actionNames and columns follow deviceWords. These numbers must match the defaults
// below and the ones in defaultOptionLines, or a freshly written options file would disagree with
// the bindings in memory.
int keyBindings[actionCount][deviceCount] = {
    {-1, 1, 0}, {-1, 2, 1}, {160, -1, 2}, {32, -1, 3}, {27, -1, 5}};
std::array<std::string, keyNameCount> keyNames;

void resetBindingsToDefaults() {
  static constexpr int defaults[actionCount][deviceCount] = {
      {-1, 1, 0}, {-1, 2, 1}, {160, -1, 2}, {32, -1, 3}, {27, -1, 5}};
  for (int action = 0; action < actionCount; ++action)
    for (int device = 0; device < deviceCount; ++device)
      keyBindings[action][device] = defaults[action][device];
}

void fillKeyNames() {
  // Entry 1 is set by the table below, so after one full fill every later call returns at once.
  if (keyNames[1] == "Left Mouse") return;
  static const struct {
    int code;
    const char* name;
  } named[] = {
      {1, "Left Mouse"},
      {2, "Right Mouse"},
      {4, "Middle Mouse"},
      {8, "Backspace"},
      {9, "Tab"},
      {12, "Clear"},
      {13, "Enter"},
      {16, "Shift"},
      {17, "Control"},
      {18, "Alt"},
      {19, "Pause"},
      {20, "Caps Lock"},
      {27, "Escape"},
      {32, "Space"},
      {33, "Page Up"},
      {34, "Page Down"},
      {35, "End"},
      {36, "Home"},
      {37, "Left Arrow"},
      {38, "Up Arrow"},
      {39, "Right Arrow"},
      {40, "Down Arrow"},
      {41, "Select"},
      {42, "Print"},
      {43, "Execute"},
      {44, "Screen"},
      {45, "Insert"},
      {46, "Delete"},
      {47, "Help"},
      {91, "Sys key (Left)"},
      {92, "Sys key (Right)"},
      {106, "Numpad *"},
      {107, "Numpad +"},
      {108, "Numpad /"},
      {109, "Numpad -"},
      {110, "Numpad ."},
      {111, "Numpad /"},
      {144, "Num Lock"},
      {145, "Scroll Lock"},
      {160, "Left Shift"},
      {161, "Right Shift"},
      {162, "Left Control"},
      {163, "Right Control"},
      {164, "Left Alt"},
      {165, "Right Alt"},
      {186, "Semi-colon"},
      {187, "Equals"},
      {188, "Comma"},
      {189, "Minus"},
      {190, "Period"},
      {191, "Slash"},
      {192, "Tilde"},
      {219, "Open Bracket"},
      {221, "Close Bracket"},
      {222, "Quote"},
      {226, "Backslash"},
  };
  for (const auto& entry : named) keyNames[static_cast<std::size_t>(entry.code)] = entry.name;
  // The ranges not listed one by one are digits at 48-57, numpad digits at 96-105, letters at
  // 65-90 ('A' + 2 at 67 is "C") and F1-F12 at 112-123. Every index stays under keyNameCount.
  for (int digit = 0; digit <= 9; ++digit) {
    keyNames[static_cast<std::size_t>(48 + digit)] = std::string(1, static_cast<char>('0' + digit));
    keyNames[static_cast<std::size_t>(96 + digit)] = "Numpad " + std::to_string(digit);
  }
  for (int letter = 0; letter < 26; ++letter)
    keyNames[static_cast<std::size_t>(65 + letter)] =
        std::string(1, static_cast<char>('A' + letter));
  for (int f = 1; f <= 12; ++f)
    keyNames[static_cast<std::size_t>(111 + f)] = "F" + std::to_string(f);
}

std::string bindingOptionKey(int action, int device) {
  // Example: action 2 with device 1 gives "mouse" + "afterburn" = "mouseafterburn".
  if (action < 0 || action >= actionCount || device < 0 || device >= deviceCount) return "";
  return std::string(deviceWords[static_cast<std::size_t>(device)]) +
         actionNames[static_cast<std::size_t>(action)];
}
