#pragma once
// Choosing the ship to launch: the deploy screen (mode 0) over a ship entry
// text such as the host sends, run until the player launches or leaves. The
// game session reaches it through its hook; the screen itself charges
// nothing: the caller takes `cost` from the pilot or the bank.

#include <string>

struct DeployChoice {
  int index = -2;       // the chosen entry's position in the text, -2 when the player left
  std::string chassis;  // the chosen entry's name (the chassis's shown name)
  std::string config;   // its configuration
  int cost = 0;         // the launch cost: a fifth of the cost in the text
};

// Runs the deploy screen over `entryText` with `bank` points available.
DeployChoice chooseShipToDeploy(const std::string& entryText, int bank);

// One frame of the same choice inside a loop that times and presents its own
// frames (the game session's deploy handshake): `opening` on the first frame
// makes a new screen. The chosen index once the fade-out is complete, -2 once
// the player left, else -1.
int deployChoiceFrame(const std::string& entryText, int bank, bool opening);
