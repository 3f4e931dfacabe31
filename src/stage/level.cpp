#include "stage/level.h"

#include <cmath>
#include <cstdlib>

#include "shell/game_random.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/text_format.h"
#include "sim/frame_clock.h"
#include "sim/world_lists.h"
#include "stage/contact_dispatch.h"
#include "stage/faction_table.h"
#include "stage/stage_hooks.h"

namespace {

// The pilot handles getRandomVIP picks from.
constexpr const char* pilotHandles[] = {
    "Ace Marrow", "Bishop Kane", "Cinder",      "Dax Halloway", "Echo Vance",
    "Fenwick",    "Gritch",      "Halcyon",     "Ivo Strand",   "Jinx",
    "Kestrel",    "Lark Moreau", "Mags",        "Nyx Orban",    "Oskar Dent",
    "Pike",       "Quill",       "Rook Tallis", "Sable",        "Tamsin Grey",
    "Umber",      "Vex",         "Wren Haldor", "Yara Solen",   "Zed Pollux",
};

}  // namespace

Ref<Level>& currentStage() {
  static Ref<Level> stage;
  return stage;
}

void Level::setBackdropName(int index, const std::string& backdrop) {
  if (index >= 0 && index < static_cast<int>(backdrop_name.size()))
    backdrop_name[static_cast<std::size_t>(index)] = backdrop;
}

void Level::setup_cboxes() {
  grid_.setup(tileminx, tilemaxx, tileminy, tilemaxy);
  printLog("mapsize: " + std::to_string(width) + ", " + std::to_string(height) + " tiles " +
           std::to_string(tilewid) + ", " + std::to_string(tilehet));
}

void Level::addToCollisionBoxes(Entity* e) {
  if (e) grid_.enter(*e);
}

void Level::updateMapCollisions() {
  grid_.forEachOccupiedCell([](int, int, CollisionGrid::Cell& cell) {
    if (cell.size() > 1) testCellPairs(cell);
  });
}

void Level::GFP(const std::string& text) {
  printLog(text);
}

void Level::fade(float target) {
  fadeTarget = target;
}

void Level::setTimeRate(float rate) {
  setSimTimeRate(rate);
}

void Level::borders() {
  const double w = width;
  const double h = height;
  simWorld().shipList.forEach([&](Entity& ship) {
    double px = ship.x;
    double py = ship.y;
    if (px > w) ship.add_force(180, finiteOrZero(3 * (px - w)));
    if (px < -w) ship.add_force(0, finiteOrZero(3 * (std::fabs(px) - std::fabs(w))));
    if (py > h) ship.add_force(270, finiteOrZero(3 * (py - h)));
    if (py < -h) ship.add_force(90, finiteOrZero(3 * (std::fabs(py) - std::fabs(h))));
  });
}

void Level::wrap() {
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  auto wrapOne = [&](Entity& e) {
    if (e.x > w + 30) {
      e.x = -w - 25;
    } else if (e.x < -w - 30) {
      e.x = w + 25;
    }
    if (e.y > h + 30) {
      e.y = -h - 25;
    } else if (e.y < -h - 30) {
      e.y = h + 25;
    }
  };
  simWorld().shipList.forEach(wrapOne);
  simWorld().shotList.forEach(wrapOne);
}

std::string Level::getRandomVIP() {
  constexpr int count = static_cast<int>(std::size(pilotHandles));
  return pilotHandles[gameRandom().range(0, count - 1)];
}

void Level::updateTracking(std::string& beaconText) {
  StageHooks& hooks = stageHooks();
  for (auto* node = trackList.firstLink(); node; node = node->next) {
    Entity& ship = *node->value;
    int type = factionRelation(1, ship.faction) == 1 ? 2 : 1;
    if (trackBeacons == 3) type = 3;
    if (trackBeacons > 0) {
      beaconText += "[wp]" + std::to_string(type) + "[x]" + formatDecimal(ship.x) + "[y]" +
                    formatDecimal(ship.y);
    }
    if (hooks.isBossShip && !bossList.contains(&ship) && hooks.isBossShip(*this, ship))
      bossList.addLast(Ref<Entity>(&ship));
  }
}

void Level::updateBossHealth() {
  int previousMax = toIntSaturating(bossHPmax);
  bossHP = 0;
  bossHPmax = 0;
  bossList.forEach([&](Entity& boss) {
    StageFacts facts = boss.stageFacts();
    if (facts.dead) bossList.remove(&boss);  // still counted this frame
    bossHP += facts.armour;
    bossHPmax += facts.baseArmour;
  });
  if (previousMax > bossHPmax) bossHPmax = static_cast<float>(previousMax);
}

void Level::countFactions() {
  factionCensus.fill(0);
  for (auto* node = simWorld().shipList.firstLink(); node; node = node->next) {
    const Entity& ship = *node->value;
    if (ship.stageFacts().ordnance) continue;
    if (ship.faction >= 0 && ship.faction < static_cast<int>(factionCensus.size()))
      ++factionCensus[static_cast<std::size_t>(ship.faction)];
  }
}

void Level::updateFade() {
  if (fadeCurrent == fadeTarget) return;
  float step = std::fabs(fadeSpeed);
  if (std::fabs(fadeCurrent - fadeTarget) > step) {
    fadeCurrent += fadeCurrent < fadeTarget ? step : -step;
  } else {
    fadeCurrent = fadeTarget;
  }
  if (stageHooks().writeFadeToHuds) stageHooks().writeFadeToHuds(*this, fadeCurrent);
}

void Level::update() {
  StageHooks& hooks = stageHooks();
  std::string& beaconText = beaconScratch_;
  beaconText.clear();

  updateTracking(beaconText);
  updateBossHealth();
  countFactions();
  if (hooks.updateTerrain) hooks.updateTerrain(*this);
  updateFade();
  if (hooks.updateWaypoints) hooks.updateWaypoints(*this, beaconText);
  if (beaconText != beacons) {
    if (hooks.writeBeaconsToHuds) hooks.writeBeaconsToHuds(*this, beaconText);
    beacons = beaconText;
  }
  if (hooks.updateDeflectedBeams) hooks.updateDeflectedBeams(*this);
}
