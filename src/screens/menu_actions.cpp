/*
 * Keeps the program's one MenuActions table and logs each empty entry's name the first time it is
 * asked for.
 */
#include "screens/menu_actions.h"

#include <set>

#include "base/log.h"

MenuActions& menuActions() {
  static MenuActions actions;
  return actions;
}

bool menuActionAvailable(bool filled, const char* name) {
  if (filled) return true;
  static std::set<std::string> reported;
  if (reported.insert(name).second)
    printLog(std::string("menu action ") + name + " is not available");
  return false;
}
