// Writes the maps of the shipped missions with the game's own map writer:
// code/missionSource/<mission>/<stage>.map under the data directory given.
// Each map is laid out here in tiles counted from the arena's centre (so a
// map can grow without moving its contents); the writer turns them into the
// file's column and row bytes. Run through scripts/make-content and commit
// the maps with this file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/map_file.h"

namespace {

// A ship record before it becomes a map record.
struct ShipPlan {
  std::string chassis;
  int faction = 3;
  std::string behavior;
  int count = 1;
  std::string config;
};

// How a spawner wakes and releases its ships (see terrain_respawn.lua).
struct SpawnerPlan {
  int mode = 0;      // 0 one per delay, 1 all at once, 3 keep them coming
  int delay = 1500;  // ms between ships (and the countdown of trigger 2)
  int group = 0;
  int trigger = 0;  // 0 by the stage script, 1 when a player comes near, 2 countdown
  int state = 0;    // 1 = spawning from the start
};

constexpr int immediateSpawnMode = 2;

class MapPlan {
 public:
  MapPlan(std::string mission, std::string stage, int halfWidth, int halfHeight)
      : mission_(std::move(mission)),
        stage_(std::move(stage)),
        halfWidth_(halfWidth),
        halfHeight_(halfHeight) {
    map_.setSize(halfWidth, halfHeight);
  }

  // Terrain tile `name` at (dx, dy) tiles from the centre.
  MapPlan& tile(const std::string& name, int dx, int dy) {
    map_.addTerrain(dx + halfWidth_, dy + halfHeight_, name);
    return *this;
  }
  // A row of tiles from (dx0, dy0) to (dx1, dy1), straight or diagonal.
  MapPlan& tileLine(const std::string& name, int dx0, int dy0, int dx1, int dy1) {
    int steps = std::max(std::abs(dx1 - dx0), std::abs(dy1 - dy0));
    for (int i = 0; i <= steps; ++i) {
      int dx = steps ? dx0 + (dx1 - dx0) * i / steps : dx0;
      int dy = steps ? dy0 + (dy1 - dy0) * i / steps : dy0;
      tile(name, dx, dy);
    }
    return *this;
  }
  // Ships placed at the start of the stage, inside the tile at (dx, dy).
  MapPlan& ships(const ShipPlan& ship, int dx, int dy) {
    map_.addSpawn(record(ship, dx, dy, immediateSpawnMode, 0, 0, 0, 0));
    return *this;
  }
  // A spawner tile at (dx, dy) releasing `ship.count` ships.
  MapPlan& spawner(const ShipPlan& ship, int dx, int dy, const SpawnerPlan& how) {
    map_.addSpawn(record(ship, dx, dy, how.mode, how.delay, how.group, how.trigger, how.state));
    return *this;
  }
  MapPlan& backdrop(const std::string& name) {
    backdrops_.push_back(name);
    return *this;
  }
  // Waypoint slot `index` at the centre of the tile (dx, dy); slot 0 is where players start.
  MapPlan& waypoint(int index, int dx, int dy, int beacon = 0, int playerProx = 0) {
    waypoints_.push_back({index, dx + halfWidth_, dy + halfHeight_, beacon, playerProx});
    return *this;
  }

  // The same map for another mission (a LAN mission shares the training maps).
  MapPlan& forMission(const std::string& mission) {
    mission_ = mission;
    return *this;
  }
  const std::string& stage() const { return stage_; }

  bool save(const std::string& dataDir) {
    MapFile finished = map_;
    for (const std::string& name : backdrops_) finished.addBackdrop(name);
    std::sort(
        waypoints_.begin(), waypoints_.end(),
        [](const MapWaypointRecord& a, const MapWaypointRecord& b) { return a.index < b.index; });
    for (const MapWaypointRecord& w : waypoints_)
      finished.addWaypoint(w.index, w.column, w.row, w.beacon, w.playerProx);
    std::string folder = dataDir + "/code/missionSource/" + mission_;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return saveMapFile(folder + "/" + stage_ + ".map", finished);
  }

 private:
  MapSpawnRecord record(const ShipPlan& ship, int dx, int dy, int mode, int delay, int group,
                        int trigger, int state) const {
    MapSpawnRecord r;
    r.state = state;
    r.spawnmode = mode;
    r.spawndelay = delay;
    r.count = ship.count;
    r.faction = ship.faction;
    r.group = group;
    r.trigger = trigger;
    r.behavior = ship.behavior;
    r.config = ship.config;
    r.column = dx + halfWidth_;
    r.row = dy + halfHeight_;
    r.shipName = ship.chassis;
    return r;
  }

  std::string mission_, stage_;
  int halfWidth_, halfHeight_;
  MapFile map_;
  std::vector<std::string> backdrops_;
  std::vector<MapWaypointRecord> waypoints_;
};

// The enemy roster. More types slot in here as the pirates get new hulls.
ShipPlan raider(int count = 1) {
  return {"Raider", 3, "circleandshoot", count, ""};
}
ShipPlan skimmer(int count = 1) {
  return {"Skimmer", 3, "skirmisher", count, ""};
}
ShipPlan sentry(int count = 1) {
  return {"Sentry", 3, "turret", count, ""};
}
// A practice target: a sentry hull with its gun cold.
ShipPlan target(int count = 1) {
  return {"Sentry", 3, "inert", count, ""};
}
// A wingman of the players' side (faction 2, allied to the players).
ShipPlan wingman(int count = 1) {
  return {"Raider", 2, "circleandshoot", count, ""};
}

SpawnerPlan byScript(int group, int mode = 0, int delay = 1200) {
  return {mode, delay, group, 0, 0};
}
SpawnerPlan whenNear(int mode = 1, int delay = 900) {
  return {mode, delay, 0, 1, 0};
}
SpawnerPlan fromStart(int mode, int delay) {
  return {mode, delay, 0, 0, 1};
}

#include "deepfield_maps.h"

// ---------------------------------------------------------------- first flight

std::vector<MapPlan> firstFlight() {
  const std::string m = "firstflight";
  std::vector<MapPlan> maps;

  // 1. Flying: three beacons to touch, nothing shooting back.
  maps.push_back(MapPlan(m, "launch", 8, 6)
                     .backdrop("stars")
                     .waypoint(0, -6, 0)
                     .waypoint(1, -1, -4, 2, 1)
                     .waypoint(2, 5, 1, 2, 1)
                     .waypoint(3, -2, 4, 2, 1));

  // 2. Guns: cold targets in a loose arc.
  maps.push_back(MapPlan(m, "gunnery", 8, 6)
                     .backdrop("stars")
                     .waypoint(0, -6, 0)
                     .ships(target(), 0, -3)
                     .ships(target(), 3, -1)
                     .ships(target(), 4, 2)
                     .ships(target(), 1, 4)
                     .ships(target(), -2, 2));

  // 3. The first fight: two raiders that shoot back.
  maps.push_back(MapPlan(m, "firstblood", 8, 6)
                     .backdrop("stars")
                     .waypoint(0, -6, 0)
                     .ships(raider(), 5, -3)
                     .ships(raider(), 5, 3));

  // 4. Abilities: skimmers too quick to chase, plus a training sentry.
  maps.push_back(MapPlan(m, "abilities", 9, 7)
                     .backdrop("stars")
                     .waypoint(0, -7, 0)
                     .ships(skimmer(), 5, -4)
                     .ships(skimmer(), 6, 4)
                     .ships(target(), 2, 0));

  // 5. Items: salvage to collect among a few raiders.
  maps.push_back(MapPlan(m, "salvage", 9, 7)
                     .backdrop("dust")
                     .waypoint(0, -7, 0)
                     .waypoint(1, -3, -4)
                     .waypoint(2, 2, 3)
                     .waypoint(3, 5, -2)
                     .ships(raider(), 6, 4)
                     .ships(raider(), 6, -5));

  // 6. Waypoints and beacons: a run down a long lane, ambushes on the way.
  maps.push_back(MapPlan(m, "beacons", 16, 5)
                     .backdrop("deep")
                     .waypoint(0, -14, 0)
                     .waypoint(1, -7, -3, 2, 1)
                     .waypoint(2, 0, 3, 2, 1)
                     .waypoint(3, 7, -2, 2, 1)
                     .waypoint(4, 14, 0, 2, 1)
                     .spawner(raider(2), -3, -3, whenNear())
                     .spawner(skimmer(2), 4, 3, whenNear())
                     .ships(sentry(), 10, -3));

  // 7. Spawn waves: three groups the stage wakes one after another.
  maps.push_back(MapPlan(m, "waves", 10, 8)
                     .backdrop("deep")
                     .waypoint(0, 0, 0)
                     .spawner(raider(3), 8, -6, byScript(1, 0, 900))
                     .spawner(skimmer(2), -8, 6, byScript(2, 0, 1400))
                     .spawner(skimmer(2), 8, 6, byScript(2, 0, 1400))
                     .spawner(raider(2), -8, -6, byScript(3, 0, 1000))
                     .spawner(sentry(1), 0, -7, byScript(3, 1, 1000))
                     .spawner(raider(2), 8, 0, byScript(3, 0, 1000)));

  // 8. Terrain: an asteroid field with a dust cloud, sentries dug in.
  {
    MapPlan field(m, "rockfield", 12, 9);
    field.backdrop("dust").waypoint(0, -10, 0);
    field.tileLine("rock", -4, -6, -4, -2).tileLine("rock", -4, 2, -4, 6);
    field.tileLine("rock", 2, -3, 5, -3).tileLine("rock", 2, 3, 5, 3);
    field.tile("rock", 8, -6).tile("rock", 9, 6).tile("rock", -1, 0);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) field.tile("nebula", 8 + dx, dy);
    field.ships(sentry(), 4, -4).ships(sentry(), 4, 4).ships(raider(2), 8, 0);
    maps.push_back(field);
  }

  // 9. Gravity: one well in the middle; the raiders know how to use it.
  maps.push_back(MapPlan(m, "gravity", 10, 8)
                     .backdrop("deep")
                     .waypoint(0, -8, 0)
                     .tile("well", 0, 0)
                     .ships(raider(2), 6, -5)
                     .ships(raider(2), 6, 5)
                     .ships(skimmer(), 8, 0));

  // 10. Allies: a wing of friendly raiders against a pirate push.
  maps.push_back(MapPlan(m, "wingmen", 12, 8)
                     .backdrop("stars")
                     .waypoint(0, -9, 0)
                     .ships(wingman(), -9, -2)
                     .ships(wingman(), -9, 2)
                     .ships(wingman(), -8, 0)
                     .tile("repair", -10, 0)
                     .ships(raider(3), 8, -3)
                     .ships(raider(3), 8, 3)
                     .spawner(skimmer(3), 10, 0, byScript(1, 0, 1200)));

  // 11. Survival: pirates from every corner until the clock runs out.
  maps.push_back(MapPlan(m, "holdout", 10, 8)
                     .backdrop("dust")
                     .waypoint(0, 0, 0)
                     .tile("repair", 0, 0)
                     .tile("rock", -3, -3)
                     .tile("rock", 3, 3)
                     .tile("rock", -3, 3)
                     .tile("rock", 3, -3)
                     .spawner(raider(1), -9, -7, fromStart(3, 5000))
                     .spawner(raider(1), 9, 7, fromStart(3, 5000))
                     .spawner(skimmer(1), 9, -7, fromStart(3, 6000))
                     .spawner(skimmer(1), -9, 7, fromStart(3, 6000)));
  return maps;
}

// ---------------------------------------------------------------- redline

std::vector<MapPlan> redline() {
  const std::string m = "redline";
  std::vector<MapPlan> maps;

  // 1. A pirate picket, wide awake.
  maps.push_back(MapPlan(m, "breach", 11, 8)
                     .backdrop("deep")
                     .waypoint(0, -9, 0)
                     .ships(raider(3), 6, -4)
                     .ships(raider(3), 6, 4)
                     .ships(sentry(), 9, -2)
                     .ships(sentry(), 9, 2)
                     .ships(carapace(), 8, 0));

  // 2. A ring of sentries with raiders pouring through the gaps.
  {
    MapPlan ring(m, "crossfire", 10, 10);
    ring.backdrop("stars").waypoint(0, 0, 8);
    for (int i = 0; i < 6; ++i) {
      static const int spots[6][2] = {{-5, -3}, {0, -6}, {5, -3}, {5, 3}, {-5, 3}, {0, 0}};
      ring.ships(sentry(), spots[i][0], spots[i][1]);
    }
    ring.ships(hover(1, "strafeturret2"), -8, 0).ships(hover(1, "strafeturret2"), 8, 0);
    ring.spawner(raider(4), -9, -9, fromStart(0, 2500))
        .spawner(raider(4), 9, -9, fromStart(0, 2500));
    maps.push_back(ring);
  }

  // 3. Skimmer swarms in three waves.
  maps.push_back(MapPlan(m, "swarm", 10, 8)
                     .backdrop("dust")
                     .waypoint(0, 0, 0)
                     .spawner(skimmer(4), -9, -7, byScript(1, 0, 700))
                     .spawner(skimmer(4), 9, 7, byScript(1, 0, 700))
                     .spawner(skimmer(5), 9, -7, byScript(2, 0, 600))
                     .spawner(skimmer(5), -9, 7, byScript(2, 0, 600))
                     .spawner(skimmer(6), 0, -7, byScript(3, 0, 500))
                     .spawner(raider(4), 0, 7, byScript(3, 0, 900))
                     .spawner(harrier(2), 9, 0, byScript(3, 0, 1200)));

  // 4. A beacon run through a rock maze, ambushes waking as you pass.
  {
    MapPlan run(m, "rockrun", 18, 6);
    run.backdrop("dust").waypoint(0, -16, 0);
    run.waypoint(1, -8, 4, 2, 1)
        .waypoint(2, 0, -4, 2, 1)
        .waypoint(3, 8, 4, 2, 1)
        .waypoint(4, 16, 0, 2, 1);
    run.tileLine("rock", -12, -5, -12, 2).tileLine("rock", -4, -2, -4, 5);
    run.tileLine("rock", 4, -5, 4, 2).tileLine("rock", 12, -2, 12, 5);
    run.spawner(raider(3), -6, 3, whenNear()).spawner(skimmer(3), 2, -3, whenNear());
    run.spawner(raider(3), 10, 3, whenNear()).ships(sentry(), 14, -3).ships(sentry(), 14, 3);
    run.ships(urchin(1, "barnacle"), -11, 0).ships(urchin(1, "barnacle"), 5, 0);
    maps.push_back(run);
  }

  // 5. Twin wells and the pirates who fly between them.
  maps.push_back(MapPlan(m, "undertow", 12, 8)
                     .backdrop("deep")
                     .waypoint(0, -10, 0)
                     .tile("well", -3, -3)
                     .tile("well", 4, 3)
                     .ships(raider(3), 8, -5)
                     .ships(skimmer(3), 8, 5)
                     .spawner(raider(4), 10, 0, byScript(1, 0, 1000))
                     .spawner(saucer(2), 10, -6, byScript(1, 0, 1200)));

  // 6. Escort: hold the line beside the convoy's guns.
  maps.push_back(MapPlan(m, "convoy", 12, 8)
                     .backdrop("stars")
                     .waypoint(0, -9, 0)
                     .ships(wingman(2), -8, -3)
                     .ships(wingman(2), -8, 3)
                     .ships({"Sentry", 2, "turret", 1, ""}, -6, 0)
                     .ships(bubble(1, 2), -7, 0)
                     .tile("repair", -9, 0)
                     .spawner(raider(4), 10, -6, byScript(1, 0, 900))
                     .spawner(skimmer(4), 10, 6, byScript(1, 0, 900))
                     .spawner(raider(5), 10, 0, byScript(2, 0, 800))
                     .spawner(sentry(2), 8, 0, byScript(2, 1, 800))
                     .spawner(bomber(1), 10, 3, byScript(2, 0, 800)));

  // 7. Fog bank: a sea of dust hiding skimmer nests.
  {
    MapPlan fog(m, "fogbank", 12, 9);
    fog.backdrop("dust").waypoint(0, -10, 0).waypoint(1, 9, 0, 2, 2);
    for (int dx = -6; dx <= 8; dx += 2)
      for (int dy = -7; dy <= 7; dy += 2) fog.tile("nebula", dx, dy);
    fog.spawner(skimmer(3), -2, -5, whenNear()).spawner(skimmer(3), -2, 5, whenNear());
    fog.spawner(skimmer(4), 5, 0, whenNear()).ships(raider(3), 9, -4).ships(raider(3), 9, 4);
    fog.spawner(shade(2), 2, 0, whenNear());
    maps.push_back(fog);
  }

  // 8. Siege: a sentry fort inside a rock wall, raiders out front.
  {
    MapPlan fort(m, "siege", 12, 9);
    fort.backdrop("deep").waypoint(0, -10, 0);
    fort.tileLine("rock", 3, -5, 9, -5).tileLine("rock", 3, 5, 9, 5).tileLine("rock", 9, -4, 9, 4);
    fort.tileLine("rock", 3, -4, 3, -2).tileLine("rock", 3, 2, 3, 4);
    fort.ships(aegis(), 5, -3).ships(sentry(), 7, 0).ships(aegis(), 5, 3).ships(sentry(), 7, -3);
    fort.ships(sentry(), 7, 3).ships(flicker(), 6, 0).ships(raider(4), 0, 0);
    fort.spawner(raider(3), 6, 0, byScript(1, 0, 1200))
        .spawner(skimmer(3), 0, -8, byScript(1, 0, 1200));
    maps.push_back(fort);
  }

  // 9. The long night: survive from every side, with a well in the middle.
  maps.push_back(MapPlan(m, "longnight", 11, 9)
                     .backdrop("deep")
                     .waypoint(0, -5, 0)
                     .tile("well", 0, 0)
                     .tile("repair", -6, 0)
                     .spawner(raider(3), -10, -8, fromStart(3, 3000))
                     .spawner(raider(3), 10, 8, fromStart(3, 3000))
                     .spawner(skimmer(3), 10, -8, fromStart(3, 3500))
                     .spawner(skimmer(3), -10, 8, fromStart(3, 3500))
                     .spawner(sentry(1), 8, 0, fromStart(3, 9000))
                     .spawner(mauler(1), 0, -8, fromStart(3, 7000))
                     .spawner(layer(1), 0, 8, fromStart(3, 12000)));

  // 10. The Warden: the pirates' fortress gun and all its escorts.
  {
    MapPlan lair(m, "warden", 12, 10);
    lair.backdrop("dust").waypoint(0, -10, 0);
    lair.tileLine("rock", 4, -8, 8, -8).tileLine("rock", 4, 8, 8, 8);
    lair.tile("well", -3, -6).tile("well", -3, 6);
    lair.ships({"Sentry", 3, "turret", 1, "warden"}, 8, 0);
    lair.ships(sentry(), 6, -4).ships(sentry(), 6, 4);
    lair.spawner(raider(2), 10, -9, fromStart(3, 4000))
        .spawner(skimmer(2), 10, 9, fromStart(3, 4500));
    maps.push_back(lair);
  }
  return maps;
}

// ---------------------------------------------------------------- arcade

std::vector<MapPlan> arcade() {
  std::vector<MapPlan> maps;
  maps.push_back(MapPlan("arcade", "endless", 10, 8)
                     .backdrop("deep")
                     .waypoint(0, 0, 0)
                     .tile("rock", -5, -4)
                     .tile("rock", 5, 4)
                     .tile("rock", 5, -4)
                     .tile("rock", -5, 4)
                     .waypoint(1, -9, -7)
                     .waypoint(2, 9, -7)
                     .waypoint(3, 9, 7)
                     .waypoint(4, -9, 7));
  return maps;
}

// ---------------------------------------------------------------- wingfight (LAN)

// The LAN mission flies two of the training course's fights together.
std::vector<MapPlan> wingfight() {
  std::vector<MapPlan> maps;
  for (MapPlan& plan : firstFlight())
    if (plan.stage() == "waves" || plan.stage() == "holdout")
      maps.push_back(plan.forMission("wingfight"));
  return maps;
}

// The zone editor's map script templates, each playable as it stands: the
// arrival gate in the middle, where the players start.
std::vector<MapPlan> editorTemplates() {
  std::vector<MapPlan> maps;
  for (const char* stage : {"skirmish", "survival"})
    maps.push_back(MapPlan("template", stage, 10, 10).tile("gate", 0, 0).waypoint(0, 0, 0));
  return maps;
}

#include "boss_maps.h"

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_maps DATA_DIR\n");
    return 2;
  }
  const std::string data = argv[1];
  for (auto* missionMaps :
       {&firstFlight, &redline, &deepfield, &arcade, &wingfight, &boss_maps::bossrush,
        &editorTemplates})
    for (MapPlan& plan : (*missionMaps)())
      if (!plan.save(data)) {
        std::fprintf(stderr, "make_maps: could not write a map under %s\n", data.c_str());
        return 1;
      }
  return 0;
}
