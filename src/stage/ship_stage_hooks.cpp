/*
 * Wires the stage's, the ship parts' and the ships' hook tables to the real Ship, Shot, Item and
 * beam code. Each lambda casts its Entity arguments and does nothing, or answers empty or 0, when
 * a cast fails. It runs during static initialisation through the flag at the end, and calling it
 * again only reassigns the same lambdas.
 */
#include "stage/ship_stage_hooks.h"

#include "ships/ability_kinds.h"
#include "ships/chassis.h"
#include "ships/ship.h"
#include "ships/ship_hooks.h"
#include "ships/weapon_contacts.h"
#include "sim/beam.h"
#include "sim/item.h"
#include "sim/ship_parts.h"
#include "sim/shot.h"
#include "stage/faction_table.h"
#include "stage/level.h"
#include "stage/stage_hooks.h"

void installShipStageHooks() {
  StageHooks& hooks = stageHooks();
  hooks.shotHitsShip = [](Entity& ship, Entity& shot) {
    Ship* s = asShip(ship);
    auto* projectile = dynamic_cast<Shot*>(&shot);
    if (s && projectile) shotMeetsShip(*s, *projectile);
  };
  hooks.itemTouchesShip = [](Entity& ship, Entity& item) {
    Ship* s = asShip(ship);
    auto* pickup = dynamic_cast<Item*>(&item);
    if (s && pickup) itemMeetsShip(*s, *pickup);
  };
  hooks.repairShip = [](Entity& ship, float amount) {
    if (Ship* s = asShip(ship)) s->repair(amount);
  };
  // Only the stage's deflectedBeamList is handed to the beam code.
  hooks.updateDeflectedBeams = [](Level& stage) { updateDeflectedBeams(stage.deflectedBeamList); };

  ShipParts& parts = shipParts();
  parts.chassisImage = [](Entity& ship) -> std::string {
    Ship* s = asShip(ship);
    return s && s->base ? s->base->gfxFile : std::string();
  };
  parts.shipBehavior = [](Entity& ship) -> std::string {
    Ship* s = asShip(ship);
    return s ? s->behavior : std::string();
  };
  parts.chassisMaterial = [](Entity& ship) {
    Ship* s = asShip(ship);
    return s && s->base ? s->base->material : 0;
  };

  ShipHooks& ships = shipHooks();
  ships.factionRelation = [](int a, int b) { return factionRelation(a, b); };
  ships.factionsCanHurt = [](int a, int b) { return factionsCanHurt(a, b); };
  ships.pointMultiplier = [] { return pointMultiplier(); };
  // The sizes are read from the current stage's width and height, and are 0 and 0 when no stage is
  // current.
  abilityHooks().arenaHalfSize = [](int& halfWidth, int& halfHeight) {
    Level* stage = currentStage().get();
    halfWidth = stage ? stage->width : 0;
    halfHeight = stage ? stage->height : 0;
  };
}

namespace {
// The comma expression runs the installer while this file's statics are initialised; the bool
// exists only to force that.
[[maybe_unused]] const bool shipStageHooksInstalled = (installShipStageHooks(), true);
}  // namespace
