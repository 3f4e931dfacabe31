#pragma once
// The maps of Bossrush: one arena per boss, the player starting on the left
// and the boss with its parts, guard or brood on the right.
//
// Included by make_maps.cpp after its MapPlan, ShipPlan and raider().

namespace boss_maps {

inline ShipPlan boss(const char* chassis, const char* behavior, int count = 1, int faction = 3) {
  return {chassis, faction, behavior, count, ""};
}

inline std::vector<MapPlan> bossrush() {
  const std::string m = "bossrush";
  std::vector<MapPlan> maps;

  // 1. The Bulwark and two raiders on its flanks.
  maps.push_back(MapPlan(m, "bulwark", 11, 9)
                     .backdrop("dust")
                     .waypoint(0, -8, 0)
                     .ships(boss("Bulwark", "boss_bulwark"), 5, 0)
                     .ships(raider(), 6, -3)
                     .ships(raider(), 6, 3));

  // 2. The Wraith alone, somewhere in the deep.
  maps.push_back(MapPlan(m, "wraith", 11, 9)
                     .backdrop("deep")
                     .waypoint(0, -8, 0)
                     .ships(boss("Wraith", "boss_wraith"), 6, 0));

  // 3. The Reef with everything that grows on it.
  maps.push_back(MapPlan(m, "reef", 11, 9)
                     .backdrop("dust")
                     .waypoint(0, -8, 0)
                     .ships(boss("Reef", "boss_reef"), 5, 0)
                     .ships(boss("Anemone", "anemone", 4), 5, -1)
                     .ships(boss("Puker", "turret", 2), 5, 1)
                     .ships(boss("Urchin2", "spiker", 2), 6, 0)
                     .ships(boss("Oyster", "boss_reef_oyster", 2), 4, 0));

  // 4. The Dodongo in its well, its guard round it.
  maps.push_back(MapPlan(m, "dodongo", 12, 9)
                     .backdrop("deep")
                     .waypoint(0, -9, 0)
                     .ships(boss("Dodongo", "boss_dodongo"), 4, 0)
                     .ships(boss("Bubblenode", "boss_dodongo_bubblenode", 3), 4, -2)
                     .ships(raider(2), 6, 2));

  // 5. Axel and its eight spokes.
  maps.push_back(MapPlan(m, "axel", 11, 9)
                     .backdrop("stars")
                     .waypoint(0, -8, 0)
                     .ships(boss("Axel", "boss_axel"), 5, 0)
                     .ships(boss("Aspoke", "boss_aspoke", 8), 5, 1));

  // 6. The Archangel with its turrets, shields, wheel and pods.
  maps.push_back(MapPlan(m, "archangel", 12, 10)
                     .backdrop("stars")
                     .waypoint(0, -10, 0)
                     .ships(boss("Archangel", "boss_archangel"), 4, 0)
                     .ships(boss("Angelturret", "boss_angelturret", 4), 4, -1)
                     .ships(boss("Angelshield", "boss_angelshield", 4), 4, 1)
                     .ships(boss("Angelspoke", "boss_angelspoke", 6), 5, 0)
                     .ships(boss("Angelpod", "boss_angelpod", 3), 8, 6));

  // 7. The brood: a cuttlefish and its young, two mob bulwarks hunting them.
  maps.push_back(MapPlan(m, "brood", 11, 9)
                     .backdrop("deep")
                     .waypoint(0, -8, 0)
                     .ships(boss("Cuttlefish", "cuttlefish", 1, 4), -2, 0)
                     .ships(boss("Cuttlekin", "cuttlefish_small", 4, 4), -2, 1)
                     .ships(boss("Bulwark", "mob_bulwark"), 7, -4)
                     .ships(boss("Bulwark", "mob_bulwark"), 7, 4)
                     .ships(raider(2), 8, 0));
  return maps;
}

}  // namespace boss_maps
