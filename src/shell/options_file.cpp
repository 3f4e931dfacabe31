/*
 * Reads the options file into the display, volume, binding and option-value globals, and writes
 * changes back. Reading runs each line through readOptionLine; when the file cannot be read, the
 * default file is written and read back first. Writing starts from the file's current lines,
 * rewrites matching keys in place and writes the whole list back, so keys not already in the file
 * are never added. updateOptions and saveOption throw a FatalError when they cannot write, while
 * the try forms only log and return false.
 */
#include "shell/options_file.h"

#include <ctime>

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "platform/clock.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/key_bindings.h"
#include "shell/volume_settings.h"

OptionValues optionValues;
// May be left empty; then saveBindings keeps the file's own joyaxisoffset line.
std::function<std::optional<std::pair<float, float>>()> cursorJoyOffsetSource;

namespace {

// Up to 10 tries with 500 ms sleeps between them and none after the last, so at most 4.5 s of
// waiting before writeOptionRows gives up.
constexpr int saveAttempts = 10;
constexpr int saveRetryMs = 500;

// "13 Dec 2026": day, abbreviated month, four-digit year.
std::string logDate() {
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char day[8];
  // Two-digit day, so the 5th prints as "05".
  std::snprintf(day, sizeof day, "%02d", local.tm_mday);
  return std::string(day) + " " + months[local.tm_mon % 12] + " " +
         std::to_string(local.tm_year + 1900);
}

// Splits "W,H" style values at the first comma of the line; both 0 without one.
std::pair<std::string, std::string> splitPair(const std::string& line, std::size_t space) {
  // Searched from just past the key's space, so "resolution 800,600" (space at 10, comma at 14)
  // gives "800" and "600"; without a comma both halves are empty.
  std::size_t comma = line.find(',', space + 1);
  if (comma == std::string::npos) return {"", ""};
  return {line.substr(space + 1, comma - space - 1), line.substr(comma + 1)};
}

float readFloat(const std::string& text) {
  return finiteOrZero(parseFloatText(text));
}

void readOptionLine(const std::string& line, const std::function<void()>& divertLog) {
  // Lines without a space, empty ones included, set nothing.
  std::size_t space = line.find(' ');
  if (space == std::string::npos) return;
  // Only the key is lower-cased, so "Resolution 800,600" matches while values such as driver names
  // keep their case.
  std::string key = toLowerText(line.substr(0, space));
  std::string value = line.substr(space + 1);
  DisplaySettings& d = displaySettings;
  if (key == "createlogfile") {
    d.createLogFile = parseIntText(value);
    // The header lines below are logged for any value, after the log has been diverted when the
    // value is non-zero.
    if (d.createLogFile != 0) {
      printLog("(diverting print commands to log.txt...)");
      if (divertLog) divertLog();
    }
    printLog("CAPTAIN'S LOG PLANETDATE " + logDate());
    printLog("     RECORD FROM THE S.S. PC");
  } else if (key == "resolution_override") {
    d.resolutionOverride = parseIntText(value);
  } else if (key == "resolution") {
    auto [width, height] = splitPair(line, space);
    d.resolutionWidth = static_cast<float>(parseIntText(width));
    d.resolutionHeight = static_cast<float>(parseIntText(height));
  } else if (key == "fullscreen") {
    d.fullscreen = parseIntText(value);
  } else if (key == "graphics_driver") {
    d.graphicsDriver = value;
  } else if (key == "hertz") {
    d.refreshHertz = parseIntText(value);
    // Also passed to setFrameRate as soon as the line is read.
    setFrameRate(d.refreshHertz);
  } else if (key == "current_pilot") {
    optionValues.currentPilot = value;
  } else if (key == "last_ip") {
    optionValues.lastIp = value;
  } else if (key == "sound_global") {
    volumeSettings.soundGlobal = readFloat(value);
  } else if (key == "sound_effects") {
    volumeSettings.soundEffects = readFloat(value);
  } else if (key == "sound_music") {
    volumeSettings.soundMusic = readFloat(value);
  } else if (key == "prototype_multiplayer") {
    d.prototypeMultiplayer = parseIntText(value);
  } else if (key == "tourny_mode") {
    d.tournyMode = parseIntText(value);
  } else if (key == "load_music_at_start") {
    d.loadMusicAtStart = parseIntText(value);
  } else if (key == "hide_system_cursor") {
    d.hideSystemCursor = parseIntText(value);
  } else if (key == "linux_audio_driver") {
    d.linuxAudioDriver = value;
  } else if (key == "joyaxisoffset") {
    auto [x, y] = splitPair(line, space);
    optionValues.joyAxisOffsetX = readFloat(x);
    optionValues.joyAxisOffsetY = readFloat(y);
  }
  // Checked for every line after the named keys, so "keyfire 32" sets keyBindings[0][0] to 32; a
  // key that matches no binding leaves the table alone.
  for (int action = 0; action < actionCount; ++action)
    for (int device = 0; device < deviceCount; ++device)
      if (key == bindingOptionKey(action, device))
        keyBindings[action][device] = parseIntText(value);
}

std::vector<std::string> withoutEmptyLines(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (!line.empty()) kept.push_back(line);
  return kept;
}

// The log goes to "log.txt" in the game's directory (or stays where it is).
void divertLogToLogFile() {
  if (!divertLogToFile(rootPath("log.txt")))
    printLog("could not open log.txt for writing; the log stays here");
}

// The current file's lines, recreating the default file when it is missing.
std::optional<std::vector<std::string>> currentOrDefaultLines() {
  if (auto lines = readTextLines(dataDirectories.optionsPath)) return lines;
  return createDefaultOptions();
}

}  // namespace

std::vector<std::string> defaultOptionLines() {
  std::vector<std::string> lines = {"createlogfile 1",         "resolution_override 0",
                                    "resolution 800,600",      "fullscreen 0",
                                    "graphics_driver directx", "hertz 45",
                                    "current_pilot ",          "last_ip ",
                                    "sound_global .5",         "sound_effects .5",
                                    "sound_music .5",          "prototype_multiplayer 0",
                                    "tourny_mode 0",           "load_music_at_start 1",
                                    "hide_system_cursor 1",    "linux_audio_driver OpenAL"};
  // Lines are written device first: the five key lines, then the mouse lines, then the joy lines.
  static constexpr int defaults[actionCount][deviceCount] = {
      {-1, 1, 0}, {-1, 2, 1}, {160, -1, 2}, {32, -1, 3}, {27, -1, 5}};
  for (int device = 0; device < deviceCount; ++device)
    for (int action = 0; action < actionCount; ++action)
      lines.push_back(bindingOptionKey(action, device) + " " +
                      std::to_string(defaults[action][device]));
  return lines;
}

std::optional<std::vector<std::string>> createDefaultOptions() {
  printLog(std::string(50, '=') + " CREATING DEFAULT OPTION FILE " + std::string(34, '='));
  // Resets the bindings in memory to match the file about to be written.
  resetBindingsToDefaults();
  std::vector<std::string> lines = defaultOptionLines();
  if (!writeTextLinesWhole(dataDirectories.optionsPath, lines)) return std::nullopt;
  // Read back so the caller gets what is on disk; nothing when the write failed.
  return readTextLines(dataDirectories.optionsPath);
}

void readOptions() {
  printLog(" ---- READING OPTION FILE ----");
  std::optional<std::vector<std::string>> lines = currentOrDefaultLines();
  // Reached only when the file can neither be read nor recreated.
  if (!lines) throw FatalError("Invalid options load & could not create a new one!");
  applyOptionLines(*lines, divertLogToLogFile);
}

void applyOptionLines(const std::vector<std::string>& lines,
                      const std::function<void()>& divertLog) {
  for (const std::string& line : lines) readOptionLine(line, divertLog);
}

std::vector<std::string> linesWithOptionRows(std::vector<std::string> lines,
                                             const std::vector<OptionRow>& rows) {
  for (std::string& line : lines) {
    std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    std::string_view key(line.data(), space);
    // Rows past optionRowLimit are ignored, and the first row whose key matches, ignoring case,
    // decides; an empty value leaves the line as it was. The file's spelling of the key is kept,
    // so row {"SOUND_MUSIC", ".8"} turns "sound_music .5" into "sound_music .8".
    for (std::size_t row = 0; row < rows.size() && row < optionRowLimit; ++row) {
      if (!equalsIgnoringCase(key, rows[row].first)) continue;
      if (!rows[row].second.empty()) line = line.substr(0, space) + " " + rows[row].second;
      break;
    }
  }
  // Empty lines in the file are dropped from what gets written.
  return withoutEmptyLines(lines);
}

std::vector<std::string> linesWithBindings(std::vector<std::string> lines,
                                           std::optional<std::pair<float, float>> joyOffset) {
  for (std::string& line : lines) {
    std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    std::string key = toLowerText(line.substr(0, space));
    for (int action = 0; action < actionCount; ++action)
      for (int device = 0; device < deviceCount; ++device)
        if (key == bindingOptionKey(action, device))
          line = key + " " + std::to_string(keyBindings[action][device]);
    // Replaced only when an offset was supplied; otherwise the file's own line is kept.
    if (key == "joyaxisoffset" && joyOffset)
      line = "joyaxisoffset " + formatDecimal(joyOffset->first) + "," +
             formatDecimal(joyOffset->second);
  }
  return withoutEmptyLines(lines);
}

void saveOption(const std::string& key, const std::string& value) {
  updateOptions({{key, value}});
}

namespace {

enum class OptionsWrite { written, unreadable, unwritable };

OptionsWrite writeOptionRows(const std::vector<OptionRow>& rows) {
  std::optional<std::vector<std::string>> lines = currentOrDefaultLines();
  // The file could neither be read nor recreated from the defaults.
  if (!lines) return OptionsWrite::unreadable;
  std::vector<std::string> kept = linesWithOptionRows(std::move(*lines), rows);
  // Each try logs its number, from 0 to 9.
  for (int attempt = 0; attempt < saveAttempts; ++attempt) {
    printLog("attempting to save option file (try " + std::to_string(attempt) + ") ");
    if (writeTextLinesWhole(dataDirectories.optionsPath, kept)) return OptionsWrite::written;
    if (attempt + 1 < saveAttempts) sleepMs(saveRetryMs);
  }
  return OptionsWrite::unwritable;
}

}  // namespace

void updateOptions(const std::vector<OptionRow>& rows) {
  switch (writeOptionRows(rows)) {
    case OptionsWrite::written:
      return;
    case OptionsWrite::unreadable:
      throw FatalError("Invalid options load & could not restore default!");
    case OptionsWrite::unwritable:
      throw FatalError("COULD NOT SAVE option file");
  }
}

bool tryUpdateOptions(const std::vector<OptionRow>& rows) {
  // Both failure kinds are handled the same way here: logged, with false returned.
  if (writeOptionRows(rows) == OptionsWrite::written) return true;
  printLog("COULD NOT SAVE option file: it stays as it was; the game goes on");
  return false;
}

bool trySaveOption(const std::string& key, const std::string& value) {
  return tryUpdateOptions({{key, value}});
}

void saveBindings() {
  std::optional<std::vector<std::string>> lines = currentOrDefaultLines();
  // Unlike the write below, failing to read or recreate the file is fatal.
  if (!lines) throw FatalError("Invalid options load & could not create a new one!");
  std::optional<std::pair<float, float>> joyOffset;
  if (cursorJoyOffsetSource) joyOffset = cursorJoyOffsetSource();
  // A single write with no retries, unlike writeOptionRows; a failure is only logged.
  if (!writeTextLinesWhole(dataDirectories.optionsPath,
                           linesWithBindings(std::move(*lines), joyOffset)))
    printLog("could not save the control bindings to vantrel.options (the old file is kept)");
}
