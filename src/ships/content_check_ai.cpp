#include "ships/content_check_ai.h"

#include <optional>
#include <regex>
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
  return file.size() > 4 && file.compare(file.size() - 4, 4, ".lua") == 0;
}

// The Lua files of a folder and of its sub-folders (one level, as missions keep them).
std::vector<std::string> luaFilesUnder(const std::string& folder) {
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

// The behaviour names a script spells out: the last argument of a
// `createShip(...)` call when it is a plain string, and `.behavior = '...'`.
std::vector<std::string> behaviorNamesIn(const std::string& source) {
  static const std::regex call(R"(createShip\s*\(([^()]*)\))");
  static const std::regex literal(R"(^\s*['"]([^'"]*)['"]\s*$)");
  static const std::regex assignment(R"(\.behavior\s*=\s*['"]([^'"]*)['"])");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), call);
       it != std::sregex_iterator(); ++it) {
    const std::string arguments = (*it)[1];
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = arguments.find(',', from)) != std::string::npos; from = at + 1)
      parts.push_back(arguments.substr(from, at - from));
    parts.push_back(arguments.substr(from));
    std::smatch quoted;
    if (parts.size() == 6 && std::regex_match(parts[5], quoted, literal))
      names.push_back(quoted[1]);
  }
  for (auto it = std::sregex_iterator(source.begin(), source.end(), assignment);
       it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1]);
  return names;
}

}  // namespace

void checkBehaviorNameUse(const std::string& where, const std::string& behavior) {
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
  if (chassisList().empty()) loadAllChassis();
  for (auto* node = chassisList().firstLink(); node; node = node->next)
    checkBehaviorNameUse("chassis \"" + node->value->name + "\"", node->value->behavior);
  // Behaviours that missions, starmap scripts and guns give the ships they make.
  for (const std::string* scripts :
       {&dataDirectories.missionSourceDir, &dataDirectories.starmapSourceDir,
        &dataDirectories.gunSourceDir})
    for (const std::string& file : luaFilesUnder(*scripts))
      for (const std::string& behavior : behaviorNamesIn(readScriptText(file)))
        checkBehaviorNameUse("script " + file, behavior);
}
