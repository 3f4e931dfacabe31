/*
 * Keeps one table of loaded scripts per kind of content. produce finds a script by name or
 * compiles it from its file into a free slot. call runs a named function on the script object in a
 * slot. clear and resetScriptTables empty the tables. The name is stored before compiling, so a
 * failed compile leaves a named slot with no object, which the next produce for that name finds
 * and reuses.
 */
#include "script/script_index.h"

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"

int scriptIndex::call(int slot, std::string_view function) {
  if (slot < 0 || slot >= slots) {
    printLog("tried to call null script (slot " + std::to_string(slot) + ")");
    return 0;
  }
  if (!index[slot]) {
    printLog("tried to call null script " + name[slot]);
    return 0;
  }
  Ref<TLuaObject> script = index[slot];  // the call may clear the table
  script->Invoke(function);
  return 1;
}

int scriptIndex::produce(std::string_view scriptName, const std::string& path) {
  if (scriptName.empty() || path.empty()) throw FatalError("CANNOT Create BLANK SCRIPT");
  // A name already here is its slot: loaded, or kept by a failed compile to retry in.
  int slot = -1;
  // The name search runs before the file check, so an already loaded script is returned without
  // touching the disk.
  for (int i = 0; i < slots && slot < 0; ++i)
    if (name[i] == scriptName) slot = i;
  if (slot >= 0 && index[slot]) return slot;

  printLog("     initializing " + std::string(scriptName) + " script");
  // One message covers both failures below: a missing file and a full table.
  const std::string noSlot = "COULD NOT FIND EMPTY SCRIPT SLOT FOR " + path;
  if (!fileExists(path)) {
    printLog("    " + path + " file does not exist");  // the plain reason, before the error
    throw FatalError(noSlot);
  }
  // A free slot needs both an empty name and no object, so a slot left named by a failed compile
  // is never handed to another script.
  for (int i = 0; i < slots && slot < 0; ++i)
    if (name[i].empty() && !index[i]) slot = i;
  if (slot < 0) throw FatalError(noSlot);

  name[slot] = std::string(scriptName);
  Ref<TLuaClass> compiled = TLuaClass::Create(readScriptText(path), path);
  index[slot] = TLuaObject::Create(compiled.get(), nullptr);
  return slot;
}

void scriptIndex::clear() {
  for (int i = 0; i < slots; ++i) {
    name[i].clear();
    index[i] = nullptr;
  }
}

ScriptTables& scriptTables() {
  static ScriptTables tables;
  return tables;
}

void resetScriptTables() {
  ScriptTables& tables = scriptTables();
  for (scriptIndex* table :
       {&tables.shipScripts, &tables.componentScripts, &tables.gunScripts, &tables.itemScripts,
        &tables.effectScripts, &tables.terrainScripts, &tables.aiScripts, &tables.missionScripts,
        &tables.starnodeScripts, &tables.starmapScripts})
    table->clear();
}

std::string scriptTextFromBytes(std::string_view bytes) {
  std::string text;
  bool first = true;
  // find gives npos when a line has no "--", and append then keeps the whole line. For example,
  // the lines "a = 1 -- set" and "b" become "a = 1 \nb", with no trailing newline.
  for (const std::string& line : splitTextLines(bytes)) {
    if (!first) text.push_back('\n');
    first = false;
    std::size_t comment = line.find("--");
    text.append(line, 0, comment);
  }
  return text;
}

std::string readScriptText(const std::string& path) {
  // A file that exists but cannot be read also logs the message and gives "".
  auto bytes = fileExists(path) ? readFileBytes(path) : std::nullopt;
  if (!bytes) {
    printLog("    " + path + " file does not exist");
    return std::string();
  }
  return scriptTextFromBytes(*bytes);
}
