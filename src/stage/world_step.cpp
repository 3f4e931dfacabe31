#include "stage/world_step.h"

#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "net/net_session_state.h"
#include "platform/input.h"
#include "shell/frame_clock.h"
#include "shell/launch_options.h"
#include "sim/effects.h"
#include "sim/hosted_entity.h"
#include "sim/world_lists.h"
#include "sim/world_walk.h"
#include "stage/collision_grid.h"
#include "stage/level.h"
#include "stage/stage_hooks.h"

namespace {
constexpr int slowMotionKey = 81;  // Q
constexpr int repairKey = 57;      // 9
}  // namespace

void enterWorldIntoGrid(Level& stage) {
  SimWorld& world = simWorld();
  CollisionGrid& grid = stage.grid();
  grid.clear();
  auto enterAndReset = [&grid](Entity& entity) {
    grid.enter(entity);
    entity.collided = 0;
  };
  walkWorldListSteady(world.shipList, enterAndReset);
  walkWorldListSteady(world.shotList, enterAndReset);
  // Items too, or nothing could pick them up by touch nor a well pull them.
  walkWorldListSteady(world.itemList, [&grid](Entity& item) { grid.enter(item); });
  walkWorldListSteady(world.gravityWellList, [&grid](Entity& well) { grid.enter(well); });
}

void updateWorld(Level& stage) {
  SimWorld& world = simWorld();
  StageHooks& hooks = stageHooks();

  // 1. Keys, for the developer only (--developer): Q holds slow motion, 9
  // repairs the players' ships.
  if (launchOptions.developer) {
    if (keyDown(slowMotionKey)) setSimTimeRate(0.25);
    if (keyDown(repairKey) && hooks.repairShip)
      stage.playerShipList.forEach([&](Entity& ship) { hooks.repairShip(ship, 1.0f); });
  }

  // 2. Frame timing. The particles' step for this frame may start now, on
  // their worker, beside the rest of the step (the client frame takes it).
  advanceSimFrame();
  beginParticleStep();

  // 3-6. The grid from the positions at the start of the frame; the wells.
  enterWorldIntoGrid(stage);
  world.gravityWellList.forEach([](Entity& well) { well.update(); });

  // 7. The stage's own update and its script.
  stage.update();

  // 8. Ships: AI, terrain, then (unless dead) physics, update and replication.
  world.shipList.forEach([&](Entity& ship) {
    prefetchNextInWorld(ship);
    if (hooks.runBehavior) hooks.runBehavior(ship);
    stage.terrain_shipWithin(&ship, toIntSaturating(std::floor(ship.x / 256.0) + 50),
                             toIntSaturating(std::floor(ship.y / 256.0) + 50));
    if (ship.stageFacts().dead) return;
    ship.physics();
    ship.update();
    ship.replicate();
  });

  // 9-11. Items, shots, sprites.
  world.itemList.forEach([](Entity& item) {
    prefetchNextInWorld(item);
    item.collided = 0;
    item.update();
    item.physics();
    item.replicate();
  });
  world.shotList.forEach([](Entity& shot) {
    prefetchNextInWorld(shot);
    shot.update();
    shot.physics();
    shot.replicate();
  });
  world.spriteList.forEach([](Entity& sprite) {
    sprite.update();
    sprite.replicate();
  });

  // 12. Every contact of the frame.
  stage.updateMapCollisions();

  // 13. The players' HUD objects; identities for net sprites still without one.
  if (hooks.writePlayerHuds) hooks.writePlayerHuds(stage);
  giveIdentitiesToNetSprites();
}

void giveIdentitiesToNetSprites() {
  const Ref<TGNetHost>& host = netSessionState().netHost;
  if (!host) return;
  for (auto* node = host->Objects().firstLink(); node; node = node->next) {
    TGNetObject& object = *node->value;
    if (!object.IsLocal() || object.State() == kNetClosed || object.State() == kNetZombie) continue;
    if (object.GetInt(net_sprite_slot::kind) != netSpriteKind) continue;
    if (object.GetInt(net_sprite_slot::idnum) >= 1) continue;
    printLog("----- caught netsprite with unassigned IDNUM");
    object.SetInt(net_sprite_slot::idnum, nextNetSpriteIdentity());
  }
}
