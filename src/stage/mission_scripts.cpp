/*
 * Creates and edits the files of a mission folder for the editors. Every name passes
 * editorNameProblem or isSafeFileName before missionFolder joins it to a path. New scripts are
 * copied from the "template" mission, and scripts are read through readScriptForTools, edited in
 * memory and written back whole through rewriteScriptLines. makeMapScript copies a template and
 * then calls patchMapScript, so a new map script loads its own map. Each function that can fail
 * returns "" on success or a reason, and logs as it goes.
 */
#include "stage/mission_scripts.h"

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "base/lua_string_literal.h"
#include "base/text_format.h"
#include "platform/clock.h"
#include "shell/data_directories.h"

namespace {

// There are up to ten writes, with a 500 ms sleep before each of the nine retries, so a failing
// save waits about 4.5 s in all.
constexpr int scriptSaveAttempts = 10;
constexpr int scriptSaveRetryMs = 500;
// Width of the bracketed name in a battle's menu description. "alpha" is padded with 13 spaces to
// 18 characters, and a 20-character name is cut to 18.
constexpr std::size_t paddedNameWidth = 18;

// Case-insensitive suffix test, so "M1.MAP" ends with ".map". The size check comes first so substr
// never starts past the text.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         toLowerText(text.substr(text.size() - end.size())) == toLowerText(end);
}

// Reads a script for rewriting: its lines, or the reason it cannot be used.
std::string readScriptForTools(const std::string& path, int mostLines,
                               const std::string& unreadable, const std::string& tooLong,
                               std::vector<std::string>& lines) {
  // A missing file and an unreadable one both give nullopt, and so the same `unreadable` reason.
  std::optional<std::vector<std::string>> read =
      fileExists(path) ? readTextLines(path) : std::nullopt;
  if (!read) {
    printLog(unreadable);
    return unreadable;
  }
  // A script longer than mostLines is refused whole, not truncated, and `lines` is left untouched.
  if (read->size() > static_cast<std::size_t>(mostLines)) {
    printLog(tooLong + " (" + path + ")");
    return tooLong;
  }
  lines = std::move(*read);
  return "";
}

// Replaces every apostrophe and double quote with a backquote.
std::string backquoted(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\'' || c == '"'; }, '`');
  return text;
}

bool copyFileWhole(const std::string& from, const std::string& to) {
  std::optional<std::string> bytes = readFileBytes(from);
  return bytes && writeFileWhole(to, *bytes);
}

}  // namespace

std::string editorNameProblem(const std::string& name) {
  if (name.empty()) return "no name was given";
  // The length is counted in bytes of the std::string.
  if (name.size() > static_cast<std::size_t>(longestEditorName))
    return "the name '" + name + "' is longer than 16 characters";
  // Names may not hold a dot because callers append ".lua" or ".map" themselves.
  if (!isSafeFileName(name) || name.find('.') != std::string::npos)
    return "the name '" + name + "' cannot be part of a file name";
  // The match ignores case, so "Template" is refused as well as "template".
  for (const char* reserved : {"base", "template", "null"})
    if (equalsIgnoringCase(name, reserved)) return "the name '" + name + "' is reserved";
  return "";
}

bool rewriteScriptLines(const std::string& path, const std::vector<std::string>& lines,
                        const std::string& retryLog, const std::string& failLog) {
  // Attempt 0 writes at once; the retry logs carry the numbers 1 to 9.
  for (int attempt = 0; attempt < scriptSaveAttempts; ++attempt) {
    if (attempt > 0) {
      printLog(retryLog + "(try " + std::to_string(attempt) + ") ");
      sleepMs(scriptSaveRetryMs);
    }
    if (writeTextLinesWhole(path, lines)) return true;
  }
  printLog(failLog);
  return false;
}

std::string missionFolder(const std::string& mission) {
  // When dataPath gives nothing the result is "", which callers such as makeMapScript treat as no
  // folder.
  std::optional<std::string> folder = dataPath(dataDirectories.missionSourceDir, mission);
  return folder ? *folder + "/" : "";
}

std::string makeMissionFromTemplate(const std::string& mission) {
  std::string problem = editorNameProblem(mission);
  if (!problem.empty()) {
    printLog("    " + problem);
    return problem;
  }
  std::string folder = missionFolder(mission);
  // The folder ends with "/", so dropping the last character gives the bare path. A plain file of
  // that name also blocks the mission.
  if (directoryExists(folder) || fileExists(folder.substr(0, folder.size() - 1))) {
    printLog("    mission already exists!");
    return "A mission named '" + mission + "' already exists.";
  }
  std::string templateScript = missionFolder("template") + "template.lua";
  if (!directoryExists(missionFolder("template")) || !fileExists(templateScript)) {
    printLog("    no template mission! :(");
    return "There is no template mission to copy.";
  }
  // Both steps must succeed: the new directory, and the template copied in under the mission's own
  // name.
  if (!createDirectory(folder) || !copyFileWhole(templateScript, folder + mission + ".lua")) {
    printLog("    could not make the mission folder " + folder);
    return "The mission folder could not be written.";
  }
  return "";
}

std::vector<std::string> mapScriptTemplates() {
  std::vector<std::string> found;
  // Only ".lua" files in any case are kept, other than the mission script itself, and only names
  // that can later be joined to a folder.
  for (const std::string& file : listDirectory(missionFolder("template")))
    if (endsWith(file, ".lua") && toLowerText(file) != "template.lua" && isSafeFileName(file))
      found.push_back(file);
  return found;
}

std::string makeMapScript(const std::string& mission, const std::string& map,
                          const std::string& templateFile) {
  std::string folder = missionFolder(mission);
  std::vector<std::string> templates = mapScriptTemplates();
  // templateFile must equal a listed name exactly (case-sensitive), so only files found in the
  // template folder can be copied.
  if (folder.empty() || !editorNameProblem(map).empty() ||
      std::find(templates.begin(), templates.end(), templateFile) == templates.end()) {
    printLog("    invalid map script template!");
    return "That map script template cannot be used.";
  }
  std::string target = folder + map + ".lua";
  // An existing script or an existing map blocks the name, so a new script never pairs with an
  // older map.
  if (fileExists(target) || fileExists(folder + map + ".map")) {
    printLog("    map already exists!");
    return "A map named '" + map + "' already exists.";
  }
  if (!copyFileWhole(missionFolder("template") + templateFile, target)) {
    printLog("---> failed to copy from " + templateFile + " to " + target);
    return "The map script could not be written.";
  }
  return patchMapScript(mission, map);
}

std::string patchMapScript(const std::string& mission, const std::string& map) {
  printLog("setting correct map load for '" + map + "' in mission '" + mission + "'");
  std::string folder = missionFolder(mission);
  // Only isSafeFileName is checked here, not the full editor name rule.
  if (folder.empty() || !isSafeFileName(map)) return "failed to read map script!";
  std::string path = folder + map + ".lua";
  std::vector<std::string> lines;
  std::string problem =
      readScriptForTools(path, mostMapScriptLines, "failed to read map script!",
                         "template script is bigger than I thought would ever happen", lines);
  if (!problem.empty()) return problem;
  // Each matching line is replaced whole, including its indentation and anything else on it, by
  // six spaces and a stage.loadMap call with the map name as a Lua literal. A script with no such
  // line is still rewritten unchanged.
  for (std::string& line : lines)
    if (line.find("stage.loadMap") != std::string::npos)
      line = "      stage.loadMap(" + luaStringLiteral(map) + ")";
  if (!rewriteScriptLines(path, lines, "attempting to save new map script file ",
                          "could not save new map script file"))
    return "could not save new map script file";
  return "";
}

std::string addMapToMissionScript(const std::string& mission, const std::string& map,
                                  const std::string& icon, const std::string& desc) {
  // Backquoting happens before logging and before the texts become Lua literals.
  std::string name = backquoted(map), description = backquoted(desc);
  printLog("adding " + name + " to script for " + mission);
  printLog("icon: " + icon + "   desc:" + description);
  std::string folder = missionFolder(mission);
  if (folder.empty()) return "failed to read mission script!";
  std::string path = folder + mission + ".lua";
  std::vector<std::string> lines;
  std::string problem =
      readScriptForTools(path, mostMissionScriptLines, "failed to read mission script!",
                         "mission script is bigger than I thought would ever happen", lines);
  if (!problem.empty()) return problem;
  // For "Alpha" the description reads "[Alpha" plus 13 spaces, then "]", three spaces and the
  // description.
  std::string padded = name.substr(0, std::min(name.size(), paddedNameWidth));
  padded.resize(paddedNameWidth, ' ');
  std::string added = "      menu.setBattlePlayable(" + luaStringLiteral(name) + ", " +
                      luaStringLiteral(icon) + ", " +
                      luaStringLiteral("[" + padded + "]   " + description) + ")";
  std::vector<std::string> edited;
  bool changed = false;
  for (const std::string& line : lines) {
    edited.push_back(line);
    // The marker line is kept and the new line follows it; each marker gets its own copy.
    if (line.find("--MAPS--") != std::string::npos) {
      edited.push_back(added);
      changed = true;
    }
  }
  // With no marker nothing is written and "" is returned, the same as success.
  if (!changed) return "";
  if (!rewriteScriptLines(path, edited, "attempting to save new mission script file ",
                          "could not save new mission script file"))
    return "could not save new mission script file";
  return "";
}

std::vector<std::string> missionMaps(const std::string& mission) {
  std::vector<std::string> maps;
  std::string folder = missionFolder(mission);
  if (folder.empty()) return maps;
  for (const std::string& file : listDirectory(folder)) {
    printLog("    looking at file " + file);
    // The size test drops a file named just ".map", which would give an empty map name. The
    // extension is cut by length, so "A.MAP" lists "A".
    if (!endsWith(file, ".map") || file.size() <= 4) continue;
    printLog("     map!");
    maps.push_back(file.substr(0, file.size() - 4));
  }
  return maps;
}

void deleteMapFiles(const std::string& mission, const std::string& map) {
  std::string folder = missionFolder(mission);
  // The results of deleteFile are not checked, so a map without a ".lua" file is no error.
  if (folder.empty() || !isSafeFileName(map)) return;
  printLog("deleting map " + map + " from mission " + mission);
  deleteFile(folder + map + ".map");
  deleteFile(folder + map + ".lua");
}

bool deleteMissionFolder(const std::string& mission) {
  std::string folder = missionFolder(mission);
  if (folder.empty() || !directoryExists(folder)) return false;
  printLog("deleting mission:");
  printLog(folder);
  bool whole = true;
  for (const std::string& file : listDirectory(folder)) {
    // Sub-folders and unsafe names stay and mark the deletion incomplete, but the loop goes on so
    // the other files are still removed.
    if (!isSafeFileName(file) || directoryExists(folder + file)) {
      whole = false;
      continue;
    }
    // deleteFile is called first so every file is tried even after an earlier failure.
    whole = deleteFile(folder + file) && whole;
  }
  std::error_code ignored;
  // The folder is removed only when every file went. The error_code overload reports failure as
  // false instead of throwing.
  return whole && std::filesystem::remove(folder.substr(0, folder.size() - 1), ignored);
}
