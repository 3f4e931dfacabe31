#include "ships/content_check_ai.h"

#include <optional>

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

}  // namespace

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
  for (auto* node = chassisList().firstLink(); node; node = node->next) {
    const Chassis& chassis = *node->value;
    const std::string behavior = toLowerText(chassis.behavior);
    if (builtInBehaviors().count(behavior)) continue;
    std::optional<std::string> path = dataPath(folder, chassis.behavior + ".lua");
    if (!path || !fileExists(*path))
      noteContentProblem("chassis \"" + chassis.name + "\": behaviour \"" + chassis.behavior +
                         "\" is neither built in nor an AI script in " + folder);
  }
}

void addAiContentChecks() {
  addContentCheck({"AI behaviours", &checkAiContent});
}
