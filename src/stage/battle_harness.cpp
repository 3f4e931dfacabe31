#include "stage/battle_harness.h"

#include <cmath>

#include "base/degrees.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/text_format.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "shell/frame_clock.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/gun.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "sim/emitter.h"
#include "sim/world_lists.h"
#include "stage/faction_table.h"
#include "stage/ship_stage_hooks.h"
#include "stage/stage_hooks.h"
#include "stage/world_step.h"

HarnessBody::HarnessBody(const char* className, bool drifts) : drifts_(drifts) {
  setClassName(className);
}

// A shot never drifts. A ship's push has a uniform direction in 0..360 and a strength in 0..0.2,
// both drawn from the game's generator, so the seed fixes the path.
void HarnessBody::update() {
  if (!drifts_) return;
  GameRandom& random = gameRandom();
  add_force(static_cast<float>(random.uniform(0, 360)), static_cast<float>(random.uniform(0, 0.2)));
}

BattleHarness::BattleHarness(int tilesWide, int tilesHigh, std::uint64_t seed)
    : stage_(makeRef<Level>()) {
  resetSimWorld();
  setSimTimeRate(1.0);
  gameRandom().seed(seed);
  particleRandom().seed(particleSeedOf(seed));
  Level& level = *stage_;
  level.tilewid = tilesWide;
  level.tilehet = tilesHigh;
  // The tile range is centred on 50: tilesWide 10 gives a width of 2560 and tile columns 40 to 60.
  level.width = tilesWide * 256;
  level.height = tilesHigh * 256;
  level.tileminx = 50 - tilesWide;
  level.tilemaxx = 50 + tilesWide;
  level.tileminy = 50 - tilesHigh;
  level.tilemaxy = 50 + tilesHigh;
  startLogCapture();  // keep "mapsize: ..." out of test and benchmark output
  level.setup_cboxes();
  stopLogCapture();
  currentStage() = stage_;
}

BattleHarness::BattleHarness(const std::string& missionSourceDir, const std::string& mission,
                             const std::string& stage, std::uint64_t seed)
    : stage_(makeRef<Level>()) {
  resetSimWorld();
  setSimTimeRate(1.0);
  gameRandom().seed(seed);
  particleRandom().seed(particleSeedOf(seed));
  // Set before init, which reads the stage script from this folder.
  setStageMissionSourceDir(missionSourceDir);
  // Installed before init, so anything init reaches through currentStage finds this stage.
  currentStage() = stage_;
  startLogCapture();
  stage_->init(mission, stage);
  stopLogCapture();
}

BattleHarness::~BattleHarness() {
  // The behaviour hook is cleared only when fightEachOther installed the duel pilot; otherwise it
  // is left as it is.
  if (fighting_) stageHooks().runBehavior = nullptr;
  // Empties the world so no entity of this battle is left in the lists for the next one.
  resetSimWorld();
  // The shared host is cleared only while it is still the one this harness opened; a host
  // installed elsewhere stays.
  if (ownHost_ && netSessionState().netHost == ownHost_) netSessionState().netHost = nullptr;
  if (currentStage() == stage_) currentStage() = nullptr;
}

Ref<HarnessBody> BattleHarness::addShip(float x, float y, float movrot, float speed, int size) {
  Ref<HarnessBody> ship = makeRef<HarnessBody>("ship", true);
  ship->x = x;
  ship->y = y;
  ship->movrot = ship->rot = movrot;
  ship->speed = speed;
  ship->wid = ship->het = size;
  // Entered at the end of the ship list, so world order follows the order of the calls.
  ship->enterWorld(simWorld().shipList);
  return ship;
}

Ref<HarnessBody> BattleHarness::addShot(float x, float y, float movrot, float speed, int size) {
  Ref<HarnessBody> shot = makeRef<HarnessBody>("shot", false);
  shot->x = x;
  shot->y = y;
  shot->movrot = shot->rot = movrot;
  shot->speed = speed;
  shot->wid = shot->het = size;
  shot->mass = 0.1f;
  shot->enterWorld(simWorld().shotList);
  return shot;
}

Ref<Ship> BattleHarness::addArmedShip(const std::string& chassis,
                                      const std::vector<HarnessComponent>& components, int faction,
                                      float x, float y, float rot) {
  // The hooks are installed before any real ship is built.
  installShipStageHooks();
  Chassis* found = findChassis(chassis);
  if (!found) {
    printLog("harness: no chassis " + chassis);
    return nullptr;
  }
  // Opens an in-memory host only when none is set. It is kept in ownHost_ so that step syncs it
  // and the destructor clears it.
  if (!netSessionState().netHost) {
    ownHost_ = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
    netSessionState().netHost = ownHost_;
  }
  Ref<Ship> ship = makeRef<Ship>();
  ship->recalc_base(chassis);
  ship->behavior = "harness";
  ship->faction = faction;
  // Each chassis component is copied by name with its place, rotation and lock, and the requested
  // ones come after.
  found->compList.forEach([&](Component& placed) {
    Ref<Component> copy = newComponent(placed.name);
    copy->x = placed.x;
    copy->y = placed.y;
    copy->rot = placed.rot;
    copy->locked = placed.locked;
    ship->compList.addLast(copy);
  });
  for (const HarnessComponent& wanted : components) {
    Ref<Component> comp = newComponent(wanted.name);
    // Requested offsets are shifted by 5, so an offset of 0 lands on 5.
    comp->x = wanted.x + 5;
    comp->y = wanted.y + 5;
    comp->rot = wanted.rot;
    ship->compList.addLast(comp);
  }
  ship->x = x;
  ship->y = y;
  ship->init(1);
  // The heading is set after init, so this is the heading the ship starts with.
  ship->rot = ship->movrot = rot;
  return ship;
}

void BattleHarness::fightEachOther() {
  fighting_ = true;
  // Every faction is friendly (1) to itself and hostile (-1) to each other, so factions 0 and 1
  // fight.
  for (int a = 0; a < factionCount; ++a)
    for (int b = 0; b < factionCount; ++b) setFactionRelation(a, b, a == b ? 1 : -1);
  stageHooks().runBehavior = [](Entity& entity) {
    Ship* ship = asShip(entity);
    if (!ship || ship->dead || ship->behavior != "harness" || !ship->controller) return;
    if (!ship->controller->target || ship->controller->target->dead)
      ship->target_closest(3000, -1, 0, 0, 0);
    Gertrude* target = ship->controller->target.get();
    if (!target) return;
    // Turns toward the target's bearing, atan2 of dy and dx in degrees.
    ship->turn(static_cast<float>(atan2Deg(target->y - static_cast<double>(ship->y),
                                           target->x - static_cast<double>(ship->x))),
               1, 0);
    // Like the AI, let go of the trigger when a gun asks (a semi-automatic
    // re-arming, a release gun fully charged).
    bool letGo = false;
    ship->gunGroup[0].forEach([&](Gun& gun) {
      auto* release = dynamic_cast<GunRelease*>(&gun);
      letGo = letGo || gun.skipAIFire != 0 || (release && std::fabs(release->charge) >= 1);
    });
    // A single gun asking to let go holds back the whole primary group for this frame.
    if (!letGo) fireGroup(ship, 0, 0, 0, "");
  };
}

// A body is a ship when i is a multiple of shipEvery. With count 7 and shipEvery 3, ships come at
// 0, 3 and 6 and there are four shots; shipEvery 0 or less gives shots only. Each body draws x, y,
// heading and then speed, so the seed fixes the layout.
void BattleHarness::populate(int count, float spread, int shipEvery) {
  GameRandom& random = gameRandom();
  for (int i = 0; i < count; ++i) {
    float x = static_cast<float>(random.uniform(-spread, spread));
    float y = static_cast<float>(random.uniform(-spread, spread));
    float heading = static_cast<float>(random.uniform(-180, 180));
    if (shipEvery > 0 && i % shipEvery == 0) {
      addShip(x, y, heading, static_cast<float>(random.uniform(0, 150)));
    } else {
      addShot(x, y, heading, static_cast<float>(random.uniform(200, 600)));
    }
  }
}

void BattleHarness::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    updateWorld(*stage_);
    if (ownHost_) ownHost_->Sync();            // retires the objects closed this frame
    if (!stage_->stageScript) stage_->wrap();  // a scripted stage wraps when its script says
  }
}

std::string BattleHarness::snapshot() const {
  std::string text;
  SimWorld& world = simWorld();
  // Only ships, shots and items are written; sprites and gravity wells are not.
  for (Entity::WorldList* list : {&world.shipList, &world.shotList, &world.itemList}) {
    for (auto* node = list->firstLink(); node; node = node->next) {
      const Entity& e = *node->value;
      text += e.className() + " " + formatFloat(e.x) + " " + formatFloat(e.y) + " " +
              formatFloat(e.movrot) + " " + formatFloat(e.speed) + " " + formatFloat(e.rot) + " " +
              std::to_string(e.collided) + "\n";
    }
  }
  return text;
}
