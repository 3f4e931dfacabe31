// What the session does inside the world step and the battle menus: every
// player's ship state into the player's HUD object, the fade and beacons of
// the stage, a player taking over its killer, new ships for every player,
// and the menus' choices. Filled into the stage's and the menus' hooks.

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "script/named_timers.h"
#include "session/battle_frame.h"
#include "session/battle_menu_hooks.h"
#include "session/game_mode.h"
#include "session/lan_state.h"
#include "session/player_slots.h"
#include "session/session_hooks.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/stat_records.h"
#include "stage/boss_names.h"
#include "stage/level.h"
#include "stage/stage_hooks.h"

namespace {

void writeShipIntoPlayer(Level& stage, Ship& ship, TGNetObject& player) {
  using namespace player_slots;
  int idnum = ship.getIDNUM();
  if (idnum >= 1 && idnum != player.GetInt(shipIdentity)) player.SetInt(shipIdentity, idnum);
  player.SetString(gunBlips, ship.gunBlips());
  player.SetFloat(bossHealth, stage.bossHPmax > 0 ? stage.bossHP / stage.bossHPmax : 0.0f);
  player.SetFloat(barrier, ship.barrierhold > 0 ? -ship.barrierhold : ship.barrier);
  player.SetFloat(barrierMax, ship.stat ? static_cast<float>(ship.stat->barrier) : 0.0f);
  player.SetFloat(reserved9, 0.0f);
  player.SetInt(faction, ship.faction);
  player.SetFloat(armour, ship.armour);
  player.SetFloat(armourMax, ship.stat ? ship.stat->armour : 0.0f);
  player.SetFloat(points, ship.points);
  float heat = 0.0f;
  if (!ship.hideOverheat && namedTimerExists(ship.timerList, "overheat"))
    heat = static_cast<float>(namedTimerTime(ship.timerList, "overheat")) / 1000.0f;
  player.SetFloat(overheat, std::max(heat, 0.0f));
  player.SetFloat(reserved15, 0.0f);
  player.SetFloat(multiplierTween, 1.0f);
  int mode = ship.alpha != 0 ? 1 : 0;
  if (stage.minimalHUD) mode = 2;
  player.SetInt(hudMode, mode);
  player.SetString(bossName, fightingBossName(stage));
  player.SetInt(bossFriendly, stage.bossFriendly);
  player.SetFloat(empTime, ship.emp_timer / 1000.0f);
}

void writePlayerHuds(Level& stage) {
  for (PlayerSeat& seat : lanState().seats)
    if (Ship* ship = dynamic_cast<Ship*>(seat.player->GetTarget().get()))
      writeShipIntoPlayer(stage, *ship, *seat.player);
}

void playerShipReplaced(Level&, Entity& oldShip, Entity& newShip) {
  for (PlayerSeat& seat : lanState().seats) {
    if (seat.player->GetTarget().get() != &oldShip) continue;
    Ship* ship = asShip(newShip);
    if (!ship) continue;
    seat.player->SetTarget(Ref<Object>(ship));
    if (ship->controller) ship->controller->remoteInput = seat.input;
    int idnum = ship->getIDNUM();
    if (idnum >= 1) seat.player->SetInt(player_slots::shipIdentity, idnum);
  }
}

void setPlayerShips(Level& stage, const std::string& chassis, const std::string& config) {
  SessionHooks& hooks = sessionHooks();
  if (!hooks.makeDeployableShip || !hooks.shipConfigLine) {
    printLog("setPlayerShips " + chassis + " " + config + ": no ship factory");
    return;
  }
  Ref<Ship> ship = hooks.makeDeployableShip(chassis, config, stage.missionName);
  if (!ship) return;
  std::string line = hooks.shipConfigLine(ship);
  for (PlayerSeat& seat : lanState().seats)
    seat.player->SetString(player_slots::shipConfiguration, line);
}

}  // namespace

void installSessionHooks() {
  StageHooks& stage = stageHooks();
  stage.writePlayerHuds = writePlayerHuds;
  stage.writeFadeToHuds = [](Level&, float fade) {
    for (PlayerSeat& seat : lanState().seats) seat.player->SetFloat(player_slots::fade, fade);
  };
  stage.writeBeaconsToHuds = [](Level&, const std::string& beacons) {
    for (PlayerSeat& seat : lanState().seats)
      seat.player->SetString(player_slots::beacons, beacons);
  };
  stage.playerShipReplaced = playerShipReplaced;
  stage.setPlayerShips = setPlayerShips;

  BattleMenuHooks& menus = battleMenuHooks();
  // A paused host keeps its players: the network is serviced and departures noticed.
  menus.servicePausedNetwork = [] {
    const Ref<GameMode>& session = currentSession();
    const Ref<TGNetHost>& host = netSessionState().netHost;
    if (!host) return;
    host->Sync();
    if (session && session->netHosting && !session->host_checkclients()) session->abort = 1;
  };
  menus.pilotBank = [] {
    SessionHooks& hooks = sessionHooks();
    return hooks.pilotPoints ? hooks.pilotPoints() : 0;
  };
  menus.setShipPoints = [](Entity& entity, float shipPoints) {
    if (Ship* ship = asShip(entity)) ship->points = shipPoints;
  };
  menus.abortGame = [] {
    if (const Ref<GameMode>& session = currentSession()) session->abort = 1;
  };
  // The continue (its button or the C key) costs the same either way and is
  // taken only when the bank holds the cost.
  menus.continueGame = [](int cost) {
    const Ref<GameMode>& session = currentSession();
    SessionHooks& hooks = sessionHooks();
    if (!session) return;
    int bank = hooks.pilotPoints ? hooks.pilotPoints() : 0;
    if (cost > bank) {
      printLog("continue refused: it costs " + std::to_string(cost) + " and the bank holds " +
               std::to_string(bank));
      return;
    }
    if (hooks.setPilotPoints) hooks.setPilotPoints(bank - cost);
    session->abort = 1;
    session->restart = 1;
  };
  // The retry (its button or the R key): the failed stage starts over.
  menus.retryStage = [] {
    if (const Ref<GameMode>& session = currentSession()) {
      printLog("retrying the stage");
      session->retry = 1;
    }
  };
  menus.endOfRunAcknowledged = [] {
    if (const Ref<GameMode>& session = currentSession()) session->abort = 1;
  };
}
