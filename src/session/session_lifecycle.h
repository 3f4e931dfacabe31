#pragma once
// How sessions start and end: the menu's entries (a new game, a saved
// campaign, a LAN game hosted or joined), the cleaning up between stages and
// sessions, and the quick end when the window is closed mid-game.

#include <string>

// The entry from the stage select. A restart of a hardcore game starts a new
// game; a normal restart continues from the campaign save.
void newGame(const std::string& mission, const std::string& map, int multiplayer, int playthrough,
             int hardcore);
// The entry for "continue": the pilot's saved campaign.
void loadSavedGame();
// The LAN menu's entries without the LAN menu: host `map` of the mission
// (the lobby decides when it starts), or join the host at `address`.
void hostLanGame(const std::string& mission, const std::string& map);
void joinLanGame(const std::string& address);
// Between stages and sessions: the stage, the world, the mirrors and every
// replicated object above the players' own go.
void cleanupSession();
// The window was closed (on any screen: the frame loop's quit runs it), or
// the --frames limit was reached (graceful): every pilot is saved (the
// current one also as "current_pilot" in the options), everything is let go and the process ends
// (through endWithGrace when graceful).
[[noreturn]] void quitGame(bool graceful = false);

// "12345 KB": the memory the process holds, for the log.
std::string memoryInUse();
