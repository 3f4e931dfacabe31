#include "campaign/campaign_battle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/text_format.h"
#include "campaign/actor.h"
#include "campaign/campaign_save.h"
#include "campaign/hud_starnode.h"
#include "campaign/mob_wave.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "stage/level.h"

namespace {

// Fleet members are known by their name or their portrait.
bool memberIs(const Actor& member, const char* who) {
  return equalsIgnoringCase(member.name, who) || equalsIgnoringCase(member.portrait, who);
}

// The wave that stands for the member's ship: its last one with a name.
const MobWave* memberWave(Actor& member) {
  const MobWave* found = nullptr;
  member.waveList.forEach([&](MobWave& wave) {
    if (!wave.name.empty()) found = &wave;
  });
  return found;
}

bool shipOfWave(Ship& ship, const MobWave& wave) {
  if (!equalsIgnoringCase(ship.name, wave.name)) return false;
  return wave.config.empty() || equalsIgnoringCase(ship.config, wave.config);
}

// Whether a ship of the member's wave lives on in the world or warped out.
bool memberSurvived(Actor& member, Level& stage) {
  const MobWave* wave = memberWave(member);
  if (!wave) return false;
  bool found = false;
  simWorld().shipList.forEach([&](Entity& entity) {
    Ship* ship = asShip(entity);
    if (ship && !ship->stageFacts().dead && shipOfWave(*ship, *wave)) found = true;
  });
  stage.warpedOutList.forEach([&](Object& object) {
    Entity* entity = dynamic_cast<Entity*>(&object);
    Ship* ship = entity ? asShip(*entity) : nullptr;
    if (ship && shipOfWave(*ship, *wave)) found = true;
  });
  return found;
}

std::string shipName(Object& object) {
  Entity* entity = dynamic_cast<Entity*>(&object);
  Ship* ship = entity ? asShip(*entity) : nullptr;
  return ship ? ship->name : std::string();
}

void showAtPlayerNode(HUD_starnode& screen, const std::string& text) {
  printLog(text);
  if (screen.pnode) screen.pnode->addText(text, 0, -1);
}

}  // namespace

void campaignShipJoins(HUD_starnode& screen, Ship& ship) {
  // A leg whose health was never measured leaves the ship as it was built.
  if (screen.health > 0) ship.armour = screen.health;
  ship.points = static_cast<float>(screen.bank);
  ship.startingPoints = screen.bank;
  float armourMax = ship.stat ? ship.stat->armour : ship.armour;
  printLog("setting pship points to " + formatDecimal(ship.points) + " and hp to " +
           formatDecimal(ship.armour) + " / " + formatDecimal(armourMax));
}

int campaignStageLost(HUD_starnode& screen, int shipPoints) {
  int gained = std::max(0, shipPoints - screen.startingBank);
  printLog("the campaign battle is lost: the leg's " + std::to_string(gained) +
           " points go to the pilot");
  screen.bank = 0;
  screen.bank_old = 0;
  if (screen.hardcore) {
    printLog("the hardcore campaign is lost: deleting its save");
    deleteFile(campaignSavePath());
  }
  return gained;
}

void applyFleetDowntime(HUD_starnode& screen, Actor& member, bool survived, int extra,
                        int hardcore) {
  if (survived) {
    member.repairTimer = member.repairTime / 2;
    if (member.repairTimer > 0) screen.fleetMobilizedList.remove(&member);
    if (memberIs(member, "minat")) {
      screen.bank += screen.level * 75;
      showAtPlayerNode(screen, "Minat: $$$!");
    }
    if (memberIs(member, "dovell")) {
      screen.health = screen.healthMax;
      showAtPlayerNode(screen, "Dovell: Full heal!");
    }
  } else {
    member.repairTimer = member.repairTime;
    if (!screen.fleetDamagedList.contains(&member))
      screen.fleetDamagedList.addLast(Ref<Actor>(&member));
    screen.fleetMobilizedList.remove(&member);
  }
  member.repairTimer += extra + 2;
  if (member.isUpgraded()) member.repairTimer += 1;
  if (hardcore) member.repairTimer += 1;
  if (memberIs(member, "realhuman")) {
    screen.fleetDamagedList.remove(&member);
    member.repairTimer = 0;
  }
}

void postBattleBookkeeping(HUD_starnode& screen, Level& stage, int hardcore) {
  printLog("POST-GAME player ship:");
  Ship* playerShip = nullptr;
  stage.playerShipList.forEach([&](Entity& entity) {
    Ship* ship = asShip(entity);
    if (!ship) return;
    if (!playerShip) playerShip = ship;
    printLog(ship->name + " " + ship->config);
  });

  // The boss, and the ships that left or were followed.
  bool bossWarpedOut = false;
  std::string warpedNames;
  screen.warpedOutList.clear();
  stage.warpedOutList.forEach([&](Object& object) {
    std::string name = shipName(object);
    screen.warpedOutList.push_back(name);
    warpedNames += name + " ";
    if (Entity* entity = dynamic_cast<Entity*>(&object); entity && stage.isBossShip(entity))
      bossWarpedOut = true;
  });
  std::string bossNames;
  stage.bossList.forEach([&](Entity& boss) { bossNames += shipName(boss) + " "; });
  printLog("bosslist: " + bossNames);
  printLog("warpedoutlist: " + warpedNames);
  screen.bossSurvived = !stage.bossList.empty() || bossWarpedOut ? 1 : 0;
  screen.trackedShipList.clear();
  stage.trackList.forEach(
      [&](Entity& entity) { screen.trackedShipList.push_back(shipName(entity)); });

  // The ship's health and points come home from a battle it did not lose
  // (a lost one's points went to the pilot).
  if (playerShip && !stage.failure) {
    screen.health = std::max(playerShip->armour, 0.0f);
    if (screen.healthMax > 0) screen.health = std::min(screen.health, screen.healthMax);
    screen.bank = std::max(0, static_cast<int>(playerShip->points));
  }

  // The fleet's downtime, over the members that flew: one may leave the
  // mobilized list on its way through and still gets its count.
  std::vector<Ref<Actor>> flew;
  screen.fleetMobilizedList.forEach([&](Actor& member) { flew.push_back(Ref<Actor>(&member)); });
  for (const Ref<Actor>& member : flew)
    applyFleetDowntime(screen, *member, memberSurvived(*member, stage), gameRandom().range(0, 1),
                       hardcore);
}
