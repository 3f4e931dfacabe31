#pragma once
// The Deepfield's maps, and the roster ship plans the other missions share:
// one helper per kind of ship as the stages place it (chassis, side,
// behaviour). Included by make_maps.cpp inside its namespace, after MapPlan
// and the spawner helpers.

// Scenery and gadgets (neutral, faction 0, unless said).
ShipPlan rock(int count = 1, const char* behavior = "inert") {
  return {"Rock", 0, behavior, count, ""};
}
ShipPlan crystal(int count = 1) {
  return {"Crystal", 0, "reflector", count, ""};
}
ShipPlan relaySwitch() {
  return {"Relay", 0, "switch", 1, ""};
}
ShipPlan vortex(const char* behavior = "blackhole") {
  return {"Vortex", 0, behavior, 1, ""};
}
ShipPlan barrel(int count = 1) {
  return {"Barrel", 0, "ordinance", count, ""};
}
ShipPlan mine(int count = 1) {
  return {"Limpet", 3, "mine", count, ""};
}
ShipPlan spire() {
  return {"Spire", 3, "beacon", 1, ""};
}
// Pirates.
ShipPlan saucer(int count = 1) {
  return {"Saucer", 3, "ufo", count, ""};
}
ShipPlan harrier(int count = 1) {
  return {"Harrier", 3, "flyby", count, ""};
}
ShipPlan mauler(int count = 1) {
  return {"Mauler", 3, "claws", count, ""};
}
ShipPlan carapace(int count = 1) {
  return {"Carapace", 3, "pillbug", count, ""};
}
ShipPlan layer(int count = 1) {
  return {"Layer", 3, "minelayer", count, ""};
}
ShipPlan spitter(int count = 1) {
  return {"Spitter", 3, "circleandshoot", count, ""};
}
ShipPlan bomber(int count = 1) {
  return {"Bomber", 3, "circleandshoot", count, ""};
}
ShipPlan whirligig(int count = 1) {
  return {"Whirligig", 3, "spinner", count, ""};
}
ShipPlan urchin(int count = 1, const char* behavior = "spiker") {
  return {"Urchin", 3, behavior, count, ""};
}
ShipPlan hover(int count = 1, const char* behavior = "strafeturret") {
  return {"Hover", 3, behavior, count, ""};
}
ShipPlan flicker(int count = 1) {
  return {"Flicker", 3, "blinkturret", count, ""};
}
ShipPlan warden(int count = 1) {
  return {"Warden", 3, "shieldturret", count, ""};
}
ShipPlan aegis(int count = 1) {
  return {"Aegis", 3, "shieldturret", count, ""};
}
ShipPlan shade(int count = 1) {
  return {"Shade", 3, "stalker", count, ""};
}
ShipPlan phase(int count = 1) {
  return {"Phase", 3, "phaser", count, ""};
}
ShipPlan node(int count = 1, const char* behavior = "node") {
  return {"Node", 3, behavior, count, ""};
}
ShipPlan bubble(int count = 1, int faction = 3) {
  return {"Bubble", faction, "bubbledrone", count, ""};
}
ShipPlan pulsar(int count = 1) {
  return {"Pulsar", 3, "pulsardrone", count, ""};
}
ShipPlan galleon(int count = 1) {
  return {"Galleon", 3, "capitolship", count, ""};
}
// The players' side.
ShipPlan derelict(const char* behavior = "survivor") {
  return {"Derelict", 2, behavior, 1, ""};
}
ShipPlan cryo() {
  return {"Cryo", 1, "cryopod", 1, ""};
}
ShipPlan escort(int count = 1) {
  return {"Mauler", 2, "claws_nice", count, ""};
}

// ---------------------------------------------------------------- deepfield

std::vector<MapPlan> deepfield() {
  const std::string m = "deepfield";
  std::vector<MapPlan> maps;

  // 1. Driftline: a field of wreckage, saucers hiding in it.
  {
    MapPlan drift(m, "driftline", 12, 8);
    drift.backdrop("dust").waypoint(0, -10, 0);
    drift.ships(rock(), -5, -5).ships(rock(), -2, 5).ships(rock(), 3, -6).ships(rock(), 7, 6);
    drift.ships(rock(1, "inert3"), -6, 2)
        .ships(rock(1, "inert3"), 1, -2)
        .ships(rock(1, "inert3"), 5, 3);
    drift.ships(rock(1, "stationary"), -3, -2).ships(rock(1, "stationary"), 4, 0);
    drift.ships(rock(1, "inert2"), 0, 4).ships(crystal(), -1, -5).ships(crystal(), 6, -3);
    drift.ships(raider(2), 5, -4).ships(harrier(2), 9, 0);
    drift.spawner(saucer(3), 1, 5, whenNear());
    drift.spawner(saucer(2), 8, 5, byScript(1, 0, 900))
        .spawner(raider(3), 10, -6, byScript(1, 0, 900));
    maps.push_back(drift);
  }

  // 2. Relay: a pirate claim beacon under strafing platforms, and the old
  // relay switches nobody has lit in years.
  {
    MapPlan relay(m, "relay", 11, 9);
    relay.backdrop("deep").waypoint(0, -9, 0);
    relay.ships(relaySwitch(), -3, -6).ships(relaySwitch(), -3, 6).ships(relaySwitch(), 2, 0);
    relay.ships(spire(), 6, 0);
    relay.ships(hover(), 3, -4).ships(hover(), 3, 4);
    relay.ships(hover(1, "strafeturret2"), 8, -5).ships(hover(1, "strafeturret2"), 8, 5);
    relay.spawner(raider(3), 10, 0, byScript(1, 0, 1000));
    maps.push_back(relay);
  }

  // 3. Reef: a living reef of urchins in a rock garden, spitters above it.
  {
    MapPlan reef(m, "reef", 11, 9);
    reef.backdrop("deep").waypoint(0, -9, 0);
    reef.tile("rock", 0, -6)
        .tile("rock", 1, 4)
        .tile("rock", -2, 2)
        .tile("rock", 5, -4)
        .tile("rock", 5, 4);
    reef.ships(urchin(1, "barnacle"), -1, -5).ships(urchin(1, "barnacle"), -1, 5);
    reef.ships(urchin(1, "barnacle"), 4, -3).ships(urchin(1, "barnacle"), 4, 3);
    reef.ships(urchin(1, "anemone"), 7, -4)
        .ships(urchin(1, "anemone"), 7, 4)
        .ships(urchin(1, "anemone"), 8, 0);
    reef.ships(urchin(), 3, -6).ships(urchin(), 3, 6);
    reef.ships(spitter(2), 6, -2);
    reef.spawner(spitter(2), 9, 6, whenNear());
    maps.push_back(reef);
  }

  // 4. Minefield: a beacon lane through mines and loose ordnance; the
  // minelayers wake as you pass.
  {
    MapPlan field(m, "minefield", 16, 6);
    field.backdrop("stars").waypoint(0, -14, 0);
    field.waypoint(1, -7, -3, 2, 1)
        .waypoint(2, 0, 3, 2, 1)
        .waypoint(3, 7, -3, 2, 1)
        .waypoint(4, 14, 0, 2, 1);
    static const int mines[][2] = {{-10, -2}, {-9, 3},  {-6, 0},  {-4, -4}, {-3, 2}, {-1, -1},
                                   {1, -4},   {2, 1},   {4, 4},   {5, -1},  {8, 2},  {10, -4},
                                   {11, 3},   {12, -1}, {-12, 4}, {6, -5},  {-7, 5}, {9, 0}};
    for (const auto& at : mines) field.ships(mine(), at[0], at[1]);
    static const int drums[][2] = {{-8, -1}, {-2, 4}, {3, -2}, {6, 3}, {11, -3}, {-5, -3}};
    for (const auto& at : drums) field.ships(barrel(), at[0], at[1]);
    field.spawner(layer(2), -4, 5, whenNear()).spawner(layer(2), 5, -5, whenNear());
    field.spawner(raider(2), 13, 4, whenNear());
    maps.push_back(field);
  }

  // 5. Hive: a node network guarded by shield drones, with a pushing
  // well at its heart to keep visitors out.
  {
    MapPlan hive(m, "hive", 11, 9);
    hive.backdrop("deep").waypoint(0, -9, 0);
    hive.ships(vortex("blackpeak"), 5, 0);
    hive.ships(node(2), 4, -4).ships(node(2), 4, 4).ships(node(2, "node2"), 8, 0);
    hive.ships(bubble(2), 6, -2).ships(bubble(1), 6, 2);
    hive.spawner(pulsar(3), 1, -6, whenNear()).spawner(pulsar(3), 1, 6, whenNear());
    maps.push_back(hive);
  }

  // 6. Rescue: three derelicts to jump-start and two cryopods to guard.
  {
    MapPlan rescue(m, "rescue", 12, 8);
    rescue.backdrop("stars").waypoint(0, -10, 0);
    rescue.waypoint(1, -4, -5, 2, 1).waypoint(2, 3, 5, 2, 1).waypoint(3, 8, -4, 2, 1);
    rescue.ships(derelict(), -4, -5).ships(derelict(), 3, 5).ships(derelict(), 8, -4);
    rescue.ships(derelict("survivor_jumpstarted"), -9, 2);
    rescue.ships(cryo(), -10, -2).ships(cryo(), -10, 2);
    rescue.ships(raider(2), 0, -2).ships(saucer(2), 6, 2);
    rescue.spawner(raider(3), 10, 6, byScript(1, 0, 900))
        .spawner(mauler(2), 10, -6, byScript(2, 0, 900));
    maps.push_back(rescue);
  }

  // 7. Escort: the convoy's galleon crosses the field (the stage steers
  // it); claws, pillbugs and a jammer come for it.
  {
    MapPlan convoy(m, "escort", 15, 8);
    convoy.backdrop("stars").waypoint(0, -13, 2);
    convoy.waypoint(1, -12, 0).waypoint(2, -4, -4).waypoint(3, 4, 4).waypoint(4, 13, 0);
    convoy.ships(escort(2), -12, 3);
    convoy.spawner(mauler(3), -2, -7, byScript(1, 0, 800))
        .spawner(carapace(2), 2, 7, byScript(1, 0, 1200));
    convoy.spawner(mauler(2), 8, -7, byScript(2, 0, 800))
        .spawner(carapace(2), 10, 7, byScript(2, 0, 1200));
    maps.push_back(convoy);
  }

  // 8. Ambush: the dust hides cloaked raiders, skippers and blink turrets
  // behind a wall of shielded platforms.
  {
    MapPlan dust(m, "ambush", 11, 9);
    dust.backdrop("dust").waypoint(0, -9, 0);
    for (int dx = -4; dx <= 6; dx += 2)
      for (int dy = -6; dy <= 6; dy += 3) dust.tile("nebula", dx, dy);
    dust.ships(aegis(), 7, -3).ships(aegis(), 7, 3).ships(warden(), 9, 0);
    dust.ships(flicker(), 3, -5).ships(flicker(), 3, 5);
    dust.spawner(shade(3), -2, -6, whenNear()).spawner(phase(3), -2, 6, whenNear());
    dust.spawner(shade(2), 8, 0, byScript(1, 0, 1200));
    maps.push_back(dust);
  }

  // 9. Station: a pirate station circling the field with its towers,
  // spinners and bombers around it.
  {
    MapPlan base(m, "station", 12, 10);
    base.backdrop("deep").waypoint(0, -10, 0).tile("repair", -10, 3);
    base.ships({"Station", 3, "station", 1, ""}, 4, 0);
    base.ships({"StationTurret1", 3, "turret", 1, ""}, 4, -2);
    base.ships({"StationTurret2", 3, "turret", 1, ""}, 4, 2);
    base.ships(whirligig(), 0, -6).ships(whirligig(), 0, 6).ships(whirligig(), 8, 0);
    base.spawner(bomber(2), 10, -8, byScript(1, 0, 1500))
        .spawner(raider(3), 10, 8, byScript(1, 0, 900));
    maps.push_back(base);
  }

  // 10. Flagship: a capital ship and its escorts, by a black hole.
  {
    MapPlan flag(m, "flagship", 13, 10);
    flag.backdrop("deep").waypoint(0, -11, 0);
    flag.ships(vortex(), -2, -7).tile("repair", -11, 4);
    flag.ships(galleon(), 8, 0);
    flag.ships(harrier(2), 6, -4).ships(harrier(1), 6, 4).ships(saucer(2), 10, -5);
    flag.ships(hover(2), 11, 4);
    flag.spawner(raider(3), 12, -9, byScript(1, 0, 900))
        .spawner(pulsar(2), 12, 9, byScript(1, 0, 900));
    flag.spawner(bubble(2), 12, 0, byScript(2, 1, 900))
        .spawner(phase(2), 12, 8, byScript(2, 0, 900));
    maps.push_back(flag);
  }
  return maps;
}
