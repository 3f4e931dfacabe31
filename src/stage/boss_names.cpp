/*
 * Matches ships against a stage's boss name list by lower-cased name or configuration, and picks
 * the name the boss bar shows.
 */
#include "stage/boss_names.h"

#include <algorithm>

#include "base/text_format.h"
#include "ships/ship.h"
#include "stage/level.h"

std::string listedBossName(const std::vector<std::string>& bossNames, const Ship& ship) {
  // List entries are compared as stored, so only lower-case entries can ever match.
  auto listed = [&](const std::string& candidate) {
    return !candidate.empty() &&
           std::find(bossNames.begin(), bossNames.end(), toLowerText(candidate)) != bossNames.end();
  };
  if (listed(ship.name)) return toLowerText(ship.name);
  if (listed(ship.config)) return toLowerText(ship.config);
  const std::string& config = ship.config;
  // A configuration ending in "2" falls back to its stem, so "hydra2" matches a listed "hydra".
  if (!config.empty() && config.back() == '2' && listed(config.substr(0, config.size() - 1)))
    return toLowerText(config.substr(0, config.size() - 1));
  return {};
}

std::string fightingBossName(Level& stage) {
  for (auto* node = stage.bossList.firstLink(); node; node = node->next) {
    const Ship* ship = asShip(*node->value);
    if (!ship || ship->dead) continue;
    std::string name = listedBossName(stage.bossNameList, *ship);
    if (!name.empty()) return name;
  }
  return stage.bossNameList.empty() ? std::string() : stage.bossNameList[0];
}
