#pragma once
// The seam between the battle's menus (the pause menu and the game-over
// screen) and the game session that runs the battle. The menus sit above the
// session; the session (or start-up) fills each entry once. An empty entry
// does the plain thing described beside it (logged once where something a
// player chose could not happen).

#include <functional>

class Entity;

struct BattleMenuHooks {
  // One network service while the battle is paused: sync the host and check
  // its clients, so a paused LAN game keeps its players. Empty: nothing to
  // serve (no network session).
  // The pause menu runs it in each of its frames, those of the options
  // screen and its capture box included.
  std::function<void()> servicePausedNetwork;

  // The current pilot's bank (Profile.points). Empty: 0, so a continue is
  // never affordable.
  std::function<int()> pilotBank;
  // Sets the points the player's ship still carries while the game-over
  // screen counts them into the bank. Empty: the count is only shown.
  std::function<void(Entity& ship, float points)> setShipPoints;

  // The game-over screen's choices. Empty: the choice is logged and nothing
  // else happens.
  std::function<void()> abortGame;             // "[A]BORT": the session's abort
  std::function<void(int cost)> continueGame;  // "[C]ONTINUE": abort, restart, cost off the bank
  std::function<void()> retryStage;            // "[R]ETRY": the stage starts over
  std::function<void()> endOfRunAcknowledged;  // "NEXT" on the end-of-run screen
};

BattleMenuHooks& battleMenuHooks();

// Logs, once per entry name, that an empty entry was asked for.
void logEmptyBattleMenuHook(const char* entryName);
