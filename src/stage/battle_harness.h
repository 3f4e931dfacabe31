#pragma once
// A headless battle for tests and benchmarks: a stage of a given size (or
// built from a mission folder's stage script), stand-in ships and shots, the
// world step run N times from a fixed seed, and the state read back as text.
// The same seed and the same set-up give the same text every time.

#include <cstdint>
#include <string>
#include <vector>

#include "base/object.h"
#include "ships/ship.h"
#include "sim/entity.h"
#include "stage/level.h"

// A stand-in for a ship or a shot: a plain entity with its class tag. A
// harness ship drifts: each update it pushes itself a little in a random
// direction drawn from the game's generator.
class HarnessBody : public Entity {
 public:
  explicit HarnessBody(const char* className, bool drifts);
  void setClass() override {}
  void update() override;
  void death() override { remove(); }

 private:
  bool drifts_;
};

class TGNetHost;

// A component to place on a harness ship: name and tile offset from the grid centre.
struct HarnessComponent {
  std::string name;
  int x = 0;
  int y = 0;
  int rot = 0;
};

class BattleHarness {
 public:
  // An empty stage of tilesWide x tilesHigh half extents in tiles (the arena
  // spans -256 x tilesWide .. 256 x tilesWide), grid set up, world emptied,
  // the game's generator seeded.
  BattleHarness(int tilesWide, int tilesHigh, std::uint64_t seed);
  // A stage started from a mission folder: `missionSourceDir` + mission + "/"
  // + stage + ".lua" runs its "init" (which sizes the arena), then the grid is
  // set up; the world is emptied and the game's generator seeded.
  BattleHarness(const std::string& missionSourceDir, const std::string& mission,
                const std::string& stage, std::uint64_t seed);
  ~BattleHarness();
  BattleHarness(const BattleHarness&) = delete;
  BattleHarness& operator=(const BattleHarness&) = delete;

  // Adds a ship (size in pixels, a drifting stand-in) or a shot at a point, moving.
  Ref<HarnessBody> addShip(float x, float y, float movrot, float speed, int size = 64);
  Ref<HarnessBody> addShot(float x, float y, float movrot, float speed, int size = 12);
  // Adds a real ship of the chassis with the chassis's own components and
  // these, in the faction, at (x, y), facing `rot`, into the world. Null (logged)
  // when no chassis of that name is loaded.
  Ref<Ship> addArmedShip(const std::string& chassis,
                         const std::vector<HarnessComponent>& components, int faction, float x,
                         float y, float rot = 90);
  // From now on every real ship without another pilot turns to the closest
  // hostile ship within 3000 pixels and fires its primary guns at it, letting
  // go of the trigger in frames where a gun asks to (a stand-in pilot for
  // duels; the stage's AI behaviours replace it).
  void fightEachOther();

  // Adds `count` ships and shots (ships one in `shipEvery`) at random inside
  // the central square of half size `spread` pixels.
  void populate(int count, float spread, int shipEvery = 3);

  // Runs the world step this many times.
  void step(int frames);
  // Every entity's class, position and motion, one line each, in world order.
  std::string snapshot() const;

  Level& stage() { return *stage_; }

 private:
  Ref<Level> stage_;
  Ref<TGNetHost> ownHost_;  // the session host this harness opened (for beams), if any
  bool fighting_ = false;
};
