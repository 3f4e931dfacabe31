#pragma once
// What an automated run asks of the session (the command-line flags of a
// headless LAN host or client, and tests): how many players the host waits
// for before it starts, which ship the local player deploys without the
// deploy screen, and whether the session ends after its first stage. The
// defaults are a player's game: the lobby and the deploy screen decide.

struct SessionAutomation {
  // The host starts the battle once this many players (itself included)
  // have joined, without a lobby screen. 0: the lobby decides.
  int startWithPlayers = 0;
  // The deploy list index the local player picks at once. -1: the deploy screen.
  int deployChoice = -1;
  // The session ends after its first stage (a host still waits for its
  // clients to see the end, a client leaves once it has).
  bool endAfterStage = false;
  // How many frames a host that is ending waits for its LAN clients to see
  // the end of the stage before it closes.
  int farewellFrames = 450;
};

SessionAutomation& sessionAutomation();
void resetSessionAutomation();
