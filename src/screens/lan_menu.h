#pragma once
// The LAN menu, where a player chooses to host a LAN game or to join one by
// the host's address, and the host's lobby, where the host waits for the
// other players and starts the game.

#include <string>

// "Host Game" (1), "Connect" to the address in the box (1), or "Cancel" and
// the escape control (0). The box starts with the last address used; it
// keeps to letters, digits, ".", ":" and "-" and to 15 characters (a whole
// IPv4 address).
int runLanMenu();

// The address box's text as the LAN menu keeps it: only address characters,
// at most 15 of them.
std::string cleanHostAddress(const std::string& typed);
