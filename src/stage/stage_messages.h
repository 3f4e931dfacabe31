#pragma once
// One story message kept in a stage message group until the stage script
// plays the group: who speaks and what they say. Scripts see the groups as
// the stage's `messageGroup` lists.

#include <string>

#include "base/object.h"

class StageMessage : public Object {
 public:
  std::string speaker;
  std::string text;
};

// The robot's lines after the player's death: 17 quips (mode 0), and the
// tips of the other modes with the key names filled in. `pick` is the random
// number drawn for the mode (0..16 for mode 0, -3..9 otherwise).
std::string deathMessageLine(int mode, int pick, int quipPick);
