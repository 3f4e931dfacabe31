/*
 * Holds the process's single table of battle menu hooks and logs each empty entry a menu asks for,
 * once per entry name.
 */
#include "session/battle_menu_hooks.h"

#include <set>
#include <string>

#include "base/log.h"

BattleMenuHooks& battleMenuHooks() {
  static BattleMenuHooks hooks;
  return hooks;
}

void logEmptyBattleMenuHook(const char* entryName) {
  static std::set<std::string> logged;
  if (logged.insert(entryName).second)
    printLog(std::string("battle menu: no session behind \"") + entryName + "\", nothing done");
}
