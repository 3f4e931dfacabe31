#pragma once
// The options file "vantrel.options": the player's settings between runs, as
// plain text lines of a key, one space and a value (keys in any case). Read
// once at start-up; written with defaults when missing, by key when a pilot
// or LAN address is chosen or the player leaves, and for the bindings after
// the options screen. Every write is whole or nothing: a failed write leaves
// the old file as it was.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Values of the options file that belong to no other settings table.
struct OptionValues {
  std::string currentPilot;  // "current_pilot": the pilot chosen last
  std::string lastIp;        // "last_ip": the host address entered last
  float joyAxisOffsetX = 0;  // "joyaxisoffset": the cursor starts with these
  float joyAxisOffsetY = 0;
};

// The game's option values (one for the process).
extern OptionValues optionValues;
inline void resetOptionValues() {
  optionValues = OptionValues{};
}

// The cursor's joystick offsets for saveBindings; the cursor installs this
// when it is created (no source: no cursor, the "joyaxisoffset" line stays).
extern std::function<std::optional<std::pair<float, float>>()> cursorJoyOffsetSource;

// One key/value row for updateOptions.
using OptionRow = std::pair<std::string, std::string>;
// Rows an update looks at (later rows never match).
constexpr std::size_t optionRowLimit = 16;

// Reads the options file, creating it with defaults when missing. Raises
// FatalError "Invalid options load & could not create a new one!" when it
// can be neither read nor created.
void readOptions();

// Resets the bindings to their defaults and writes the 31 default lines.
// Returns the new file's lines, or nothing when it could not be written.
std::optional<std::vector<std::string>> createDefaultOptions();

// Updates one key in place (nothing happens when the file lacks the key).
void saveOption(const std::string& key, const std::string& value);

// The same as saveOption and updateOptions where a failed write must not
// end the game (a pilot's save, the LAN address, quitting): the failure is
// logged, the old file kept, and false returned.
bool trySaveOption(const std::string& key, const std::string& value);
bool tryUpdateOptions(const std::vector<OptionRow>& rows);

// Rewrites the lines whose keys are named in the rows (ignoring case; rows
// with an empty value change nothing), keeping every other line and dropping
// empty ones. Retries the write 10 times, 500 ms apart, then raises
// FatalError "COULD NOT SAVE option file".
void updateOptions(const std::vector<OptionRow>& rows);

// Rewrites the 15 binding lines (keys in lower case) and an existing
// "joyaxisoffset" line from the binding table and the cursor. A failed write
// is logged and keeps the old file.
void saveBindings();

// The 31 lines of the default file, in order.
std::vector<std::string> defaultOptionLines();

// ---- The same in memory (the file operations above are thin wrappers) ----

// Applies the lines of an options file to the settings, bindings and option
// values. A "createlogfile" line with a value other than 0 calls divertLog
// (readOptions passes the diversion to "log.txt"; empty: the log stays).
void applyOptionLines(const std::vector<std::string>& lines,
                      const std::function<void()>& divertLog);

// The lines as updateOptions writes them: keys named in the rows rewritten,
// every other line kept, empty lines dropped.
std::vector<std::string> linesWithOptionRows(std::vector<std::string> lines,
                                             const std::vector<OptionRow>& rows);

// The lines as saveBindings writes them: the binding lines from the binding
// table, an existing "joyaxisoffset" line from joyOffset (when given), empty
// lines dropped.
std::vector<std::string> linesWithBindings(std::vector<std::string> lines,
                                           std::optional<std::pair<float, float>> joyOffset);
