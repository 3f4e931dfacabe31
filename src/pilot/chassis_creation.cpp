/*
 * Makes a new custom chassis from an existing one. createChassisFiles checks the source script,
 * the picture and the typed name, and derives the script file name and chassis name through
 * chassisFileNameFor. It refuses on any clash; otherwise it copies the script, rewrites it with
 * patchChassisScript, writes the default configuration and reloads the chassis list. A failed
 * patch removes the copy. Each refusal is logged and returned as the error text, with empty name
 * and file.
 */
#include "pilot/chassis_creation.h"

#include "base/files.h"
#include "base/log.h"
#include "base/lua_string_literal.h"
#include "base/text_format.h"
#include "pilot/ship_config_files.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"
#include "stage/mission_scripts.h"

namespace {

constexpr int mostChassisScriptLines = 900;

// Indented to sit under the creator's other log lines; the empty name and file mark the result as
// a failure.
ChassisCreation refused(const std::string& why) {
  printLog("    " + why);
  return {why, "", ""};
}

}  // namespace

int patchChassisScript(const std::string& path, const std::string& name,
                       const std::string& graphic) {
  printLog("setting correct name [" + name + "] and graphic [" + graphic + "] for script " + path);
  std::optional<std::vector<std::string>> lines =
      fileExists(path) ? readTextLines(path) : std::nullopt;
  if (!lines) {
    printLog("failed to read chassis script!");
    return 0;
  }
  // A script over 900 lines is refused before any line is rewritten.
  if (lines->size() > static_cast<std::size_t>(mostChassisScriptLines)) {
    printLog("chassis script is bigger than I thought would ever happen");
    return 0;
  }
  std::vector<std::string> edited;
  for (const std::string& line : *lines) {
    // The keys are tested in this order, so a line holding several is handled by the first. Each
    // replacement gets its own fixed indentation, whatever the original had. The name and graphic
    // go in through luaStringLiteral, so quotes or backslashes in them cannot end the Lua string.
    if (line.find("c.name") != std::string::npos) {
      edited.push_back("        c.name = " + luaStringLiteral(name));
      edited.push_back("        c.custom = 1");
    } else if (line.find("c.displayName") != std::string::npos) {
      edited.push_back("        c.displayName = " + luaStringLiteral(name));
    } else if (line.find("c.gfxFile") != std::string::npos) {
      edited.push_back("        c.gfxFile = " + luaStringLiteral(graphic));
    } else if (line.find("c.unlockable") != std::string::npos) {
      edited.push_back("        c.unlockable = 1");
    } else if (line.find("c.custom") == std::string::npos) {
      edited.push_back(line);  // a copied custom flag would come twice
    }
  }
  return rewriteScriptLines(path, edited, "attempting to save new chassis script file ",
                            "could not save new chassis script file")
             ? 1
             : 0;
}

ChassisFileName chassisFileNameFor(const std::string& typedName) {
  // The search starts at index 1, so a leading underscore is not a prefix: "_ace" gives
  // "mod__ace.lua" with the name "_ace", which createChassisFiles then refuses. Only the first
  // underscore cuts, so "a_b_c" gives the name "b_c", also refused later.
  std::size_t cut = typedName.find('_', 1);
  if (cut != std::string::npos) {
    std::string prefix = typedName.substr(0, cut), name = typedName.substr(cut + 1);
    printLog("    found prepend '" + prefix + "' in the provided name for '" + name + "'");
    return {prefix + "_" + name + ".lua", name};
  }
  printLog("    prepending 'mod_' to the file name");
  return {"mod_" + typedName + ".lua", typedName};
}

ChassisCreation createChassisFiles(const std::string& sourceScript, const std::string& graphic,
                                   const std::string& typedName) {
  const std::string& folder = dataDirectories.shipSourceDir;
  // Both file names must pass isSafeFileName before they are joined to a folder path and looked
  // up.
  if (!isSafeFileName(sourceScript) || !fileExists(folder + sourceScript))
    return refused("the chassis script to copy does not exist");
  if (!isSafeFileName(graphic) || !fileExists(dataDirectories.shipGfxDir + graphic))
    return refused("the ship picture does not exist");
  std::string problem = editorNameProblem(typedName);
  if (!problem.empty()) return refused(problem);
  ChassisFileName made = chassisFileNameFor(typedName);
  // The chassis name becomes part of configuration file names.
  if (made.name.empty() || made.name.find('_') != std::string::npos ||
      !editorNameProblem(made.name).empty())
    return refused("the chassis name '" + made.name + "' cannot be used");
  // The lower-case name is used for the configuration path and for a second clash check on the
  // script, so "Ace" is refused when "ace.lua" exists.
  std::string lowerName = toLowerText(made.name);
  std::optional<std::string> configPath = shipConfigPath("base", lowerName, "null");
  if (!configPath) return refused("the chassis name '" + made.name + "' cannot be used");
  // All clash checks run before anything is written, so an existing script or configuration is
  // never overwritten.
  if (fileExists(folder + made.file) || fileExists(folder + lowerName + ".lua"))
    return refused("the chassis script " + made.file + " already exists");
  if (findChassis(made.name) || fileExists(*configPath))
    return refused("a chassis named '" + made.name + "' already exists");

  // The copy of the script, then its new name and picture.
  printLog("MAKING NEW CHASSIS [" + made.file + "]");
  // The copy is byte for byte; patching then rewrites it line by line in place.
  std::optional<std::string> source = readFileBytes(folder + sourceScript);
  if (!source || !writeFileWhole(folder + made.file, *source)) {
    printLog("---> failed to copy from " + folder + sourceScript + " to " + folder + made.file);
    return {"the chassis script could not be copied", "", ""};
  }
  // An unpatched copy would be a second chassis under the old name: it goes.
  if (patchChassisScript(folder + made.file, made.name, graphic) == 0) {
    printLog("----> modification of chassis file failed!");
    deleteFile(folder + made.file);
    return {"the copied chassis script could not be changed", "", ""};
  }

  // The stock default configuration.
  printLog("NEW CONFIG FILE:" + *configPath);
  if (!writeTextLinesWhole(*configPath, {"{sname}" + made.name + "{cname}null{color}0"})) {
    printLog("---> failed to create config file " + *configPath);
    return {"the configuration file could not be written", "", ""};
  }
  // Reloaded so that findChassis and the hangar see the new chassis once this returns.
  loadAllChassis();
  return {"", made.name, made.file};
}
