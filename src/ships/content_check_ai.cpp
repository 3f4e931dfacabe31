/*
 * Checks AI content. Each AI script in the AI folder must have a plain file name, must compile and
 * must contain the text "function update" anywhere in its source. Every behaviour name that a
 * chassis uses, or that a mission, starmap or gun script sets, must be built in or have an AI
 * script of that name. Names in scripts are found by plain text search in behaviorNamesInScript,
 * without running anything, so only literal quoted names are seen. Every problem is reported
 * through noteContentProblem and the checks carry on.
 */
#include "ships/content_check_ai.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/text_format.h"
#include "script/lua_script.h"
#include "script/script_index.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/behaviors.h"
#include "ships/chassis.h"

namespace {

bool endsWithLua(const std::string& file) {
  // Case-sensitive, and it needs at least one character before ".lua".
  return file.size() > 4 && file.compare(file.size() - 4, 4, ".lua") == 0;
}

// The Lua files of a folder and of its sub-folders (one level, as missions keep them).
std::vector<std::string> luaFilesUnder(const std::string& folder) {
  // Goes only one level down, so files in deeper folders are not listed.
  std::vector<std::string> files;
  for (const std::string& entry : listDirectory(folder)) {
    if (endsWithLua(entry))
      files.push_back(folder + entry);
    else if (directoryExists(folder + entry))
      for (const std::string& inner : listDirectory(folder + entry + "/"))
        if (endsWithLua(inner)) files.push_back(folder + entry + "/" + inner);
  }
  return files;
}

bool isIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text between matching plain quotes ('...' or "..."), when that is all there is.
std::optional<std::string> quotedText(std::string_view text) {
  // For example, "'orbit'" gives orbit and "''" gives an empty name; text with a quote, backslash
  // or newline inside is refused, so escaped strings are not read.
  text = trimmed(text);
  if (text.size() < 2 || (text.front() != '\'' && text.front() != '"') ||
      text.back() != text.front())
    return std::nullopt;
  std::string_view inner = text.substr(1, text.size() - 2);
  if (inner.find_first_of("'\"\\\n") != std::string_view::npos) return std::nullopt;
  return std::string(inner);
}

}  // namespace

std::vector<std::string> behaviorNamesInScript(std::string_view source) {
  std::vector<std::string> names;
  // `createShip(a, b, c, d, e, 'name')` with no call inside its arguments.
  constexpr std::string_view call = "createShip";
  for (std::size_t at = source.find(call); at != std::string_view::npos;
       at = source.find(call, at + 1)) {
    std::size_t open = at + call.size();
    while (open < source.size() && isBlank(source[open])) ++open;
    if (open >= source.size() || source[open] != '(') continue;
    // The first parenthesis after the opening one must be the closing one, so a call nested in the
    // arguments makes this match be skipped.
    std::size_t close = source.find_first_of("()", open + 1);
    if (close == std::string_view::npos || source[close] != ')') continue;
    std::string_view arguments = source.substr(open + 1, close - open - 1);
    // Splits at every comma, including commas inside quotes; createShip(1, 2, 3, 4, 5, 'guard')
    // gives six parts and the name guard.
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
      std::size_t comma = arguments.find(',', from);
      parts.push_back(
          arguments.substr(from, comma == std::string_view::npos ? comma : comma - from));
      if (comma == std::string_view::npos) break;
      from = comma + 1;
    }
    // Only calls with exactly six arguments are read, and the name is the last argument.
    if (parts.size() != 6) continue;
    if (std::optional<std::string> name = quotedText(parts[5])) names.push_back(*name);
  }
  // `.behavior = 'name'` (not a comparison). A starmap actor's `actor.behavior`
  // names its animation on the starmap ("orbit", "sos"...), not a ship's AI.
  constexpr std::string_view field = ".behavior";
  constexpr std::string_view starmapActor = "actor";
  for (std::size_t at = source.find(field); at != std::string_view::npos;
       at = source.find(field, at + 1)) {
    // Skipped only when "actor" is a whole identifier before the field: "actor.behavior" and
    // "ship.actor.behavior" are skipped, but "myactor.behavior" is still read.
    if (at >= starmapActor.size() &&
        source.substr(at - starmapActor.size(), starmapActor.size()) == starmapActor &&
        (at == starmapActor.size() || !isIdentifierChar(source[at - starmapActor.size() - 1])))
      continue;
    std::size_t next = at + field.size();
    while (next < source.size() && isBlank(source[next])) ++next;
    // A following "=" marks a comparison, and "~=" fails because the first character is not "=".
    if (next >= source.size() || source[next] != '=' ||
        (next + 1 < source.size() && source[next + 1] == '='))
      continue;
    ++next;
    while (next < source.size() && isBlank(source[next])) ++next;
    if (next >= source.size() || (source[next] != '\'' && source[next] != '"')) continue;
    // The value ends at the next quote of the same kind, and quotedText then refuses it if a
    // backslash or newline lies inside.
    std::size_t end = source.find(source[next], next + 1);
    if (end == std::string_view::npos) continue;
    if (std::optional<std::string> name = quotedText(source.substr(next, end - next + 1)))
      names.push_back(*name);
  }
  return names;
}

void checkBehaviorNameUse(const std::string& where, const std::string& behavior) {
  // Empty names and built-in names (compared lower-cased) need no file; any other name needs its
  // AI script, found with the name as written plus ".lua".
  if (behavior.empty() || builtInBehaviors().count(toLowerText(behavior))) return;
  const std::string& folder = dataDirectories.aiSourceDir;
  std::optional<std::string> path = dataPath(folder, behavior + ".lua");
  if (!path || !fileExists(*path))
    noteContentProblem(where + ": behaviour \"" + behavior +
                       "\" is neither built in nor an AI script in " + folder);
}

void checkAiContent() {
  const std::string& folder = dataDirectories.aiSourceDir;
  for (const std::string& file : listDirectory(folder)) {
    if (!endsWithLua(file)) continue;
    const std::string what = "AI script " + folder + file;
    if (!isSafeFileName(file)) {
      noteContentProblem(what + ": not a plain file name");
      continue;
    }
    std::string source = readScriptText(folder + file);
    if (!TLuaClass::Create(source, what))
      noteContentProblem(what + ": does not compile");
    else if (source.find("function update") == std::string::npos)
      noteContentProblem(what + ": no function update");
  }
  // Chassis are loaded here only when none are loaded yet, so a list that is already loaded is
  // used as it is.
  if (chassisList().empty()) loadAllChassis();
  for (auto* node = chassisList().firstLink(); node; node = node->next)
    checkBehaviorNameUse("chassis \"" + node->value->name + "\"", node->value->behavior);
  // Behaviours that missions, starmap scripts and guns give the ships they make.
  for (const std::string* scripts :
       {&dataDirectories.missionSourceDir, &dataDirectories.starmapSourceDir,
        &dataDirectories.gunSourceDir})
    for (const std::string& file : luaFilesUnder(*scripts))
      for (const std::string& behavior : behaviorNamesInScript(readScriptText(file)))
        checkBehaviorNameUse("script " + file, behavior);
}
