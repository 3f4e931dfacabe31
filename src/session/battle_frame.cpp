/*
 * Runs a battle stage on the host. playStage builds a fresh Level, gives each seated player a ship
 * and the stage's facts, then calls hostBattleFrame every frame until it answers stageOver, and
 * afterwards records the result, banks points and cleans up. BattleFrameState carries the
 * game-over view and the awarded points across the frames of one stage. play repeats playStage
 * while retry is set.
 */
#include "session/battle_frame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/log.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "script/named_timers.h"
#include "session/game_mode.h"
#include "session/lan_protocol.h"
#include "session/lan_slots.h"
#include "session/lan_state.h"
#include "session/player_slots.h"
#include "session/session_automation.h"
#include "session/session_lifecycle.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/launch_options.h"
#include "shell/music_player.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "stage/faction_table.h"
#include "stage/level.h"
#include "stage/world_step.h"

namespace {

constexpr int kDeadDelayMs = 750;
constexpr int kFinishStageKey = 48;  // 0

// True when at least one entry of playerShipList is neither dead nor out of the world; an empty
// list gives false.
bool anyPlayerShipAlive(Level& stage) {
  bool alive = false;
  stage.playerShipList.forEach([&](Entity& ship) {
    if (!ship.stageFacts().dead && ship.inWorld()) alive = true;
  });
  return alive;
}

// The head of playerShipList as a Ship; null when the list is empty or its head is not a ship.
Ship* firstPlayerShip(Level& stage) {
  Ref<Entity> first = stage.playerShipList.first();
  return first ? asShip(*first) : nullptr;
}

// The pilot's points come from the first ship, are replaced by campaignStageLost in a campaign and
// then by the view's awardedPoints when a view exists, and are added to the pilot's total.
void prepareGameOver(GameMode& session, Level& stage, BattleFrameState& state) {
  SessionHooks& hooks = sessionHooks();
  state.gameOver = hooks.makeGameOver ? hooks.makeGameOver() : nullptr;
  GameOverSetup setup;
  setup.mapName = stage.name;
  Ship* ship = firstPlayerShip(stage);
  setup.ship = Ref<Ship>(ship);
  // The paid continue belongs to a campaign; a single battle offers retry
  // and abort.
  setup.restartAvailable = session.inCampaign() ? 1 : 0;
  setup.restartCost = session.hardcore ? 0 : 500;
  setup.profilePoints = hooks.pilotPoints ? hooks.pilotPoints() : 0;
  setup.shipPoints = ship ? static_cast<int>(ship->points) : 0;
  // A campaign's ship carries the leg's bank: the pilot gets what the leg
  // gained, once.
  if (session.inCampaign() && hooks.campaignStageLost)
    setup.shipPoints = hooks.campaignStageLost(setup.shipPoints);
  state.awardedPoints = setup.shipPoints;
  if (hooks.stageLostWithScore)
    hooks.stageLostWithScore(stage.missionName, setup.shipPoints,
                             static_cast<int>(stage.vars->get("wave")));
  if (state.gameOver) {
    state.gameOver->prepare(setup);
    state.awardedPoints = state.gameOver->awardedPoints();
  }
  if (hooks.setPilotPoints && hooks.pilotPoints)
    hooks.setPilotPoints(hooks.pilotPoints() + state.awardedPoints);
  printLog("stage failed: " + std::to_string(state.awardedPoints) + " points to the pilot");
}

void gameOverFrame(Level& stage, BattleFrameState& state) {
  // Each player ship shows awardedPoints times the share still to count: 400 points with 0.25 left
  // shows 100. With no view the share is 0.
  float left = state.gameOver ? state.gameOver->pointsLeftFraction() : 0.0f;
  stage.playerShipList.forEach([&](Entity& entity) {
    if (Ship* ship = asShip(entity)) ship->points = static_cast<float>(state.awardedPoints) * left;
  });
  if (state.gameOver) state.gameOver->frame();
}

}  // namespace

// failure is checked first, so a stage that is both failed and finished reads "failed".
const char* stageResultOf(const GameMode& session, const Level& stage) {
  if (stage.failure) return "failed";
  if (stage.finished == 1) return "cleared";
  return "aborted";
}

BattleFrameResult hostBattleFrame(GameMode& session, Level& stage, BattleFrameState& state) {
  const Ref<TGNetHost>& host = netSessionState().netHost;
  // 1. World, handshakes, network, the client frame, departures.
  updateWorld(stage);
  session.host_play_handshake();
  if (host) host->Sync();
  if (graphicsModeOpen()) clearBackBuffer();
  session.client_play_handshake();
  clientFrame();
  if (!session.host_checkclients()) session.abort = 1;

  // 2. A failed stage: the game-over screen.
  if (stage.failure) {
    // The guard keeps the preparation, which adds points to the pilot, from repeating once a view
    // exists or points were awarded.
    if (!state.gameOver && state.awardedPoints == 0) prepareGameOver(session, stage, state);
    gameOverFrame(stage, state);
  } else if (!anyPlayerShipAlive(stage) && !stage.playerShipList.empty()) {
    // 3. Every player ship dead: the stage fails after a short wait.
    musicState().musicFadingOut = 1;
    // On the frame this timer reports 1, failure is set, and from the next frame the failure
    // branch above runs instead.
    if (namedTimerTick(stage.timerList, "deaddelay", kDeadDelayMs) == 1) stage.failure = 1;
  } else {
    // Every frame with a living ship, or with no player ships at all, rewinds the delay, so the
    // wait starts when the last ship dies.
    namedTimerReset(stage.timerList, "deaddelay", kDeadDelayMs);
    // With loop off the timer reports its expiry once instead of reloading.
    namedTimerSetLoop(stage.timerList, "deaddelay", 0);
  }

  // 4. The developer's 0 key finishes the stage at once.
  if (launchOptions.developer && keyHit(kFinishStageKey) > 0) stage.finish();

  // 5. The pause menu: the escape action, or in single player a lost focus.
  SessionHooks& hooks = sessionHooks();
  bool pause = actionHit("escape", -1) > 0 || (!session.multiplayer && !appHasFocus());
  if (pause && hooks.pauseMenu && !stage.failure) {
    const Cursor* cursor = currentCursor();
    // The cursor position, or -1 for both when there is no cursor, goes to the menu; an answer of
    // 0 aborts the stage.
    if (hooks.pauseMenu(cursor ? static_cast<int>(cursor->x) : -1,
                        cursor ? static_cast<int>(cursor->y) : -1, 0, 1) == 0)
      session.abort = 1;
  }

  // 6. The window's close.
  if (closeRequested()) quitGame();

  // 7. The end of the stage.
  if (stage.finished == 1 || session.abort || session.retry) return BattleFrameResult::stageOver;
  return BattleFrameResult::goOn;
}

void GameMode::play(const std::string& stage) {
  if (abort) return;
  // RETRY on the game-over screen plays the stage again with the same ships.
  do {
    retry = 0;
    playStage(stage);
  } while (retry && !abort);
  retry = 0;
}

namespace {

// A cleared stage outside a campaign banks what the ship earned, as a
// failed one does (a campaign keeps its battles' points in the starmap).
void bankClearedStage(GameMode& session, Level& stage) {
  // Only a finished, non-failed stage outside a campaign banks here; a failed stage banks in
  // prepareGameOver.
  if (stage.failure || stage.finished != 1 || session.inCampaign()) return;
  SessionHooks& hooks = sessionHooks();
  Ship* ship = firstPlayerShip(stage);
  int earned = ship ? std::max(0, static_cast<int>(ship->points)) : 0;
  if (earned == 0 || !hooks.setPilotPoints || !hooks.pilotPoints) return;
  hooks.setPilotPoints(hooks.pilotPoints() + earned);
  printLog("stage cleared: " + std::to_string(earned) + " points to the pilot");
}

}  // namespace

void GameMode::playStage(const std::string& stageName) {
  installSessionHooks();
  // 1. A fresh stage.
  cleanupSession();
  printLog("HOSTING GAME      " + memoryInUse() + "   " + std::string(40, '#'));
  Ref<Level> stage = makeRef<Level>();
  currentStage() = stage;
  stage->init(name, stageName);
  printLog("stage backdrop : " + stage->backdrop_name[0]);

  // 2. A ship for every player.
  SessionHooks& hooks = sessionHooks();
  for (PlayerSeat& seat : lanState().seats) {
    TGNetObject& player = *seat.player;
    // An empty configuration or no ship from the hook leaves the player without a ship, but the
    // player still gets the stage facts below.
    std::string config = player.GetString(player_slots::shipConfiguration);
    Ref<Ship> ship;
    if (!config.empty() && hooks.shipFromConfigLine)
      ship = hooks.shipFromConfigLine(config, "player");
    if (!ship) {
      printLog("player " + std::to_string(seat.number) + " has no ship this stage");
    } else {
      ship->behavior = "player";
      ship->faction = playersFaction;
      if (ship->controller) ship->controller->remoteInput = seat.input;
      Ref<Waypoint> start = stage->waypoint_get(stage->waypointStart);
      if (start) {
        printLog("STARTING player at " + std::to_string(start->x) + "," + std::to_string(start->y));
        stage->warpThisShip(ship.get(), start->x, start->y, 1000);
        stage->placeShip(ship.get(), start->x, start->y);
      }
      ship->alpha = 0;
      ship->speed = 300;
      ship->movrot = 90;
      ship->rot = 90;
      stage->playerShipList.addLast(Ref<Entity>(ship.get()));
      if (inCampaign() && hooks.campaignShipJoins) hooks.campaignShipJoins(*ship);
      int idnum = ship->getIDNUM();
      // The ship's IDNUM and the target set just below are what applyAutopilot reads back through
      // GetTarget.
      player.SetInt(player_slots::shipIdentity, idnum);
      printLog("set player " + std::to_string(seat.number) + "'s ship IDNUM to " +
               std::to_string(idnum));
      player.SetTarget(Ref<Object>(ship.get()));
    }
    player.SetInt(player_slots::stageWidth, stage->width);
    player.SetInt(player_slots::stageHeight, stage->height);
    player.SetString(player_slots::backdrop1, stage->backdrop_name[0]);
    player.SetString(player_slots::backdrop2, stage->backdrop_name[1]);
    player.SetString(player_slots::mapText, stage->mapToString());
    player.SetFloat(player_slots::fade, 0.0f);
    player.SetInt(player_slots::hudMode, 1);
    player.SetString(player_slots::beacons, "");
  }

  // 3. The battle.
  printLog("PLAYING A STAGE");
  BattleFrameState state;
  // endFrame runs only between frames; after the last one it runs once more, once the players have
  // been told the end.
  while (hostBattleFrame(*this, *stage, state) == BattleFrameResult::goOn)
    if (hooks.endFrame) hooks.endFrame();
  // The result is fixed before banking and the campaign hook, and is what endStageForPlayers and
  // the log report.
  lastStageResult = stageResultOf(*this, *stage);
  bankClearedStage(*this, *stage);
  if (inCampaign() && hooks.campaignStageOver) hooks.campaignStageOver(*this, *stage);
  endStageForPlayers(lastStageResult);
  // The host's own player sees the end like every other.
  client_play_handshake();
  printLog("stage over: " + lastStageResult);
  if (hooks.endFrame) hooks.endFrame();
  if (const Ref<TGNetHost>& host = netSessionState().netHost) host->Sync();
  cleanupSession();
  // 4. The system pointer again.
  if (displaySettings.hideSystemCursor != 1) showSystemPointer(true);
  if (sessionAutomation().endAfterStage) abort = 1;
}
