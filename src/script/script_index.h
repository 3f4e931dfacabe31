#pragma once
// One table of script slots for one kind of content. A script is loaded once
// per name and its one script object is shared by every game object using
// that name; a slot number (0..127) is what game objects keep to remember
// their script. Before each call the game binds the global name of the kind
// ("c", "gun", "ship"...) with registerObject; the binding stays visible to
// every script until it is rebound.

#include <array>
#include <string>
#include <string_view>

#include "script/lua_script.h"

class scriptIndex {
 public:
  static constexpr int slots = 128;

  // Calls the named function of the slot's script with no arguments and gives
  // 1 (a function the script lacks is not an error); with no script in the
  // slot, logs "tried to call null script " + name and gives 0.
  int call(int slot, std::string_view function);
  // The slot of the script of this name, loading it from `path` (built with
  // dataPath) the first time. A script that does not compile keeps its slot
  // with no object, and later calls for the name retry in that same slot.
  // Fatal errors: "CANNOT Create BLANK SCRIPT" for an empty name or path, and
  // "COULD NOT FIND EMPTY SCRIPT SLOT FOR " + path for a full table or a
  // missing file (the latter logged first as path + " file does not exist").
  int produce(std::string_view scriptName, const std::string& path);
  // Frees every slot.
  void clear();

  std::array<std::string, slots> name;
  std::array<Ref<TLuaObject>, slots> index;
};

// The ten tables, one per kind of script.
struct ScriptTables {
  scriptIndex shipScripts;
  scriptIndex componentScripts;
  scriptIndex gunScripts;
  scriptIndex itemScripts;
  scriptIndex effectScripts;
  scriptIndex terrainScripts;
  scriptIndex aiScripts;
  scriptIndex missionScripts;
  scriptIndex starnodeScripts;
  scriptIndex starmapScripts;
};

ScriptTables& scriptTables();
// Clears every table (start of a run, tests).
void resetScriptTables();

// A script file's text: every line loses everything from its first "--" on
// (a Lua comment; a "--" inside a string cuts it too) and the lines are
// joined with "\n". A missing file logs "    " + path + " file does not
// exist" and gives "".
std::string readScriptText(const std::string& path);

// The same rule on the bytes of a file.
std::string scriptTextFromBytes(std::string_view bytes);
