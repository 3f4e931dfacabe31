#pragma once
// One battle frame on the host, in its fixed order: the world step, the
// host's play handshake, the network service, the client's play handshake,
// the client frame (the battle as every player sees it), the departed
// players; then the end of a failed stage (the game-over screen), the short
// wait before a stage with no living player fails, the pause menu and the
// window's close. `GameMode.play` runs it once per frame until the stage is
// over; tests call it directly.

#include <memory>

#include "session/session_hooks.h"

class GameMode;
class Level;

struct BattleFrameState {
  std::unique_ptr<GameOverView> gameOver;  // made on the first failed frame
  int awardedPoints = 0;
};

enum class BattleFrameResult { goOn, stageOver };

BattleFrameResult hostBattleFrame(GameMode& session, Level& stage, BattleFrameState& state);

// The stage's outcome as a word the players' logs share: "cleared",
// "failed" or "aborted".
const char* stageResultOf(const GameMode& session, const Level& stage);

// Fills the stage's and the battle menus' entries that belong to the
// session: the players' HUD objects in the world step, a player taking over
// its killer, new ships for every player, and the menus' choices.
void installSessionHooks();
