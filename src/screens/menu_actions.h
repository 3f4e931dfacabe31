#pragma once
// What the front-end menus ask of the rest of the game: starting and
// loading sessions, the LAN host's lobby, the hangar, the unlock menu and
// the editors. The menus sit below the code that does these things, so they
// reach it only through this table, which the program fills at start-up.
// An entry left empty is logged once ("menu action <name> is not
// available") and the menu stays where it is.

#include <functional>
#include <string>
#include <vector>

// What the lobby shows each frame.
struct LobbyStatus {
  std::vector<std::string> players;  // one line per player: number + "] " + pilot name
  std::string stateText;             // a line under the list, e.g. "waiting for players..."
  bool playersLeft = true;           // false: every player is gone, the lobby closes
};

struct MenuActions {
  // Plays a stage the stage select chose: newGame(mission, map key,
  // multiplayer, playthrough, hardcore). Returns when that session is over.
  std::function<void(const std::string& mission, const std::string& mapKey, int multiplayer,
                     int playthrough, int hardcore)>
      playStage;
  // The secret arcade mode of the title ship: newGame("arcade", "", 0, 0, 0).
  std::function<void()> startArcade;
  // Continues the current pilot's saved campaign (loadSavedGame).
  std::function<void()> loadSavedGame;
  // The LAN menu's "Host Game": the session hosts (netHosting 1, netHostIP
  // "127.0.0.1").
  std::function<void()> hostLanGame;
  // The LAN menu's "Connect": the session joins the host at this address
  // (netHosting 0, netHostIP the address, session name "client").
  std::function<void(const std::string& address)> joinLanGame;
  // One lobby frame of network work on the host: serve the network, welcome
  // new clients, check who is still there; returns what the lobby shows.
  std::function<LobbyStatus()> serviceLobby;
  // The host pressed START: close the lobby to new players; the session's
  // game follows when runLobby returns 1.
  std::function<void()> startHostedGame;
  // The host left the lobby (Escape, or nobody left); runLobby then returns -1.
  std::function<void()> leaveLobby;
  // The free-edit hangar for the current pilot: openHangar(pilot name, its
  // configurations, pilotInventory(pilot, 100), -1, 0, 0).
  std::function<void()> openHangar;
  // The unlock menu for the current pilot (runUnlockMenu).
  std::function<void()> runUnlockMenu;
  // The content editors' menu; the main menu switches the window to
  // 1024 x 600 around it and back afterwards.
  std::function<void()> openEditors;
  // Moves and draws the drifting pixels along the bottom of the menus
  // (updateMenuParticles(speed), drawMenuParticles(rise, band)).
  std::function<void(float speed, float rise, int band)> menuParticles;
};

// The program's table (filled at start-up; tests fill their own entries).
MenuActions& menuActions();

// Logs once per entry name that the entry is empty; false when it is.
bool menuActionAvailable(bool filled, const char* name);
