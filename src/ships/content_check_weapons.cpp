/*
 * Checks the gun and item script folders, then the items that chassis drop. Each .lua file in a
 * folder must have a plain name. It is read and compiled, searched for the function names the game
 * calls, and scanned for quoted image and sound names that must resolve. Gun scripts must also
 * mention shotcritbonus. Every dropped item of every chassis in chassisList, apart from "point",
 * must have an item script. All of the searches are textual, so a match inside a comment also
 * counts.
 */
#include "ships/content_check_weapons.h"

#include <string>
#include <vector>

#include "base/files.h"
#include "base/text_format.h"
#include "script/lua_script.h"
#include "script/script_index.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool resolves(const std::string& folder, const std::string& file) {
  std::optional<std::string> path = dataPath(folder, file);
  return path && fileExists(*path);
}

// The quoted names in a script that end in an image or sound extension.
std::vector<std::string> quotedFileNames(const std::string& source) {
  std::vector<std::string> names;
  // Each quote is paired with the next quote of the same kind, and the scan goes on after the
  // closing one. In 'a"b' the double quote is therefore skipped, and a backslash does not escape a
  // quote.
  for (std::size_t at = 0; at < source.size(); ++at) {
    char quote = source[at];
    if (quote != '\'' && quote != '"') continue;
    std::size_t end = source.find(quote, at + 1);
    // An unclosed quote ends the whole scan.
    if (end == std::string::npos) break;
    std::string text = source.substr(at + 1, end - at - 1);
    // For example, sfx('boom.wav') yields boom.wav, while 'boom' is passed over.
    if (endsWith(text, ".png") || endsWith(text, ".wav") || endsWith(text, ".ogg"))
      names.push_back(text);
    at = end;
  }
  return names;
}

// Every quoted image or sound name in a script resolves in its folder.
void checkNamedFiles(const std::string& what, const std::string& source) {
  for (const std::string& file : quotedFileNames(source)) {
    bool image = endsWith(file, ".png");
    // .png names are looked up in the effect image folder; .wav and .ogg names are looked up in
    // the sound folder.
    const std::string& folder = image ? dataDirectories.effectGfxDir : dataDirectories.sfxDir;
    if (!resolves(folder, file))
      noteContentProblem(what + ": " + (image ? "image " : "sound ") + folder + file +
                         " does not exist");
  }
}

// Compiles the script and says which of the named functions it lacks.
void checkScript(const std::string& what, const std::string& source,
                 std::initializer_list<const char*> functions) {
  // A script that fails to compile gives one problem and skips the function search.
  if (!TLuaClass::Create(source, what)) {
    noteContentProblem(what + ": does not compile");
    return;
  }
  // This is a plain substring search, so "function initBeam" also satisfies "init".
  for (const char* function : functions)
    if (source.find(std::string("function ") + function) == std::string::npos)
      noteContentProblem(what + ": no function " + function);
}

void checkFolder(const std::string& folder, const char* kind,
                 std::initializer_list<const char*> functions, bool needsCrit) {
  for (const std::string& file : listDirectory(folder)) {
    if (!endsWith(file, ".lua")) continue;
    const std::string what = std::string(kind) + " script " + folder + file;
    // A name that is not plain is reported and skipped before it is read.
    if (!isSafeFileName(file)) {
      noteContentProblem(what + ": not a plain file name");
      continue;
    }
    std::string source = readScriptText(folder + file);
    checkScript(what, source, functions);
    checkNamedFiles(what, source);
    if (needsCrit && source.find("shotcritbonus") == std::string::npos)
      noteContentProblem(what + ": does not set shotcritbonus");
  }
}

}  // namespace

void checkGunsAndItems() {
  checkFolder(dataDirectories.gunSourceDir, "gun", {"init", "fire"}, true);
  checkFolder(dataDirectories.itemSourceDir, "item", {"init"}, false);
  for (auto* node = chassisList().firstLink(); node; node = node->next)
    for (const std::string& item : node->value->dropItemList) {
      // The name is lowered first, so "Point" is exempt as well and "Laser" is looked up as
      // laser.lua.
      std::string name = toLowerText(item);
      if (name != "point" && !resolves(dataDirectories.itemSourceDir, name + ".lua"))
        noteContentProblem("chassis \"" + node->value->name + "\": item script " +
                           dataDirectories.itemSourceDir + name + ".lua does not exist");
    }
}

void addGunAndItemChecks() {
  addContentCheck({"guns and items", &checkGunsAndItems});
}
