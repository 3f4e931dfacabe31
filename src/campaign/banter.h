#pragma once
// One scripted conversation between fleet members: lines with their
// portraits, played as dialogue boxes when its trigger event happens and
// every character it needs is in the fleet. The banter script builds them;
// they are not saved (loading runs the script again).

#include <list>
#include <string>

#include "base/object.h"

class Banter : public Object {
 public:
  // Appends a line and the portrait that says it.
  void addLine(const std::string& text, const std::string& portrait);
  // Shows every line in order as a dialogue box; said = 1.
  void play();
  // Adds a character the banter needs (once); 1.
  int addFreeCharacter(const std::string& character);

  std::string event;  // the trigger
  std::list<std::string> freeCharList;
  std::list<std::string> charList;  // portraits, one per line
  std::list<std::string> lineList;
  int said = 0;
};
