#include "stage/ai_stage_hooks.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "script/lua_bridge.h"
#include "ships/ai_hooks.h"
#include "ships/chassis.h"
#include "ships/run_behavior.h"
#include "ships/ship.h"
#include "sim/ship_parts.h"
#include "sim/sprite.h"
#include "sim/world_lists.h"
#include "stage/collision_grid.h"
#include "stage/level.h"
#include "stage/map_ship_maker.h"
#include "stage/ship_factory.h"
#include "stage/stage_hooks.h"
#include "stage/terrain.h"

namespace {

// The carrier of a warp-in: a "Warp" ship in the ship's faction at (x, y)
// holding the ship until its countdown ends.
Ref<Entity> makeCarrier(Level& stage, Entity& carried, int x, int y, int time) {
  Ship* ship = asShip(carried);
  if (!ship) return nullptr;
  // The carrier flies the "warp" behaviour whatever its chassis says: that is
  // what counts its charge down and lets the ship out.
  Ref<Ship> carrier = buildStageShip(stage, "Warp", "", ship->faction, "warp");
  if (!carrier) return nullptr;
  stage.placeShip(carrier.get(), x, y);
  carrier->reset(1);
  if (carrier->controller && carrier->controller->vars)
    carrier->controller->vars->set("warptime", static_cast<float>(time));
  carrier->dropList.addLast(Ref<Ship>(ship));
  return carrier;
}

// A map "e" record: a ship placed now (spawnmode 2) or a spawner's template.
Ref<Entity> makeMapShip(Level& stage, const MapSpawnRecord& spawn, bool place, int x, int y) {
  if (place)
    return stage.createShip(spawn.shipName, spawn.config, x, y, spawn.faction, spawn.behavior);
  return buildStageShip(stage, spawn.shipName, spawn.config, spawn.faction, spawn.behavior);
}

}  // namespace

void installAiStageHooks() {
  StageHooks& hooks = stageHooks();
  hooks.runBehavior = [](Entity& entity) {
    if (Ship* ship = asShip(entity)) runBehavior(*ship);
  };
  hooks.isBossShip = [](Level& stage, Entity& ship) { return stage.isBossShip(&ship) != 0; };

  AiHooks& ai = aiHooks();
  ai.arenaSize = [](int& width, int& height) {
    if (const Ref<Level>& stage = currentStage()) {
      width = stage->width;
      height = stage->height;
    }
  };
  ai.nearShips = [](Ship& ship, std::vector<Ship*>& out) {
    const Ref<Level>& stage = currentStage();
    if (!stage || !stage->grid().exists()) {
      // No grid (no battle running): every ship.
      simWorld().shipList.forEach([&out](Entity& entity) {
        if (Ship* other = asShip(entity)) out.push_back(other);
      });
      return;
    }
    // A ship covering several of the cells is taken in the first one only.
    static std::uint32_t search = 0;
    if (++search == 0) {
      simWorld().shipList.forEach([](Entity& entity) {
        if (Ship* other = asShip(entity)) other->nearSearchMark = 0;
      });
      search = 1;
    }
    CollisionGrid& grid = stage->grid();
    const int column = CollisionGrid::cellOf(ship.x);
    const int row = CollisionGrid::cellOf(ship.y);
    for (int c = column - 1; c <= column + 1; ++c)
      for (int r = row - 1; r <= row + 1; ++r) {
        if (!grid.cellExists(c, r)) continue;
        for (Entity* entity : grid.shipsIn(c, r)) {
          Ship* other = asShip(*entity);
          if (!other || other->nearSearchMark == search) continue;
          other->nearSearchMark = search;
          out.push_back(other);
        }
      }
  };
  ai.wallBetween = [](double x0, double y0, double x1, double y1) {
    const Ref<Level>& stage = currentStage();
    if (!stage) return false;
    // Samples every 64 px along the line (at most 256 of them), the ends left
    // out: a ship scraping a rock may still shoot its way off it.
    const double length = std::hypot(x1 - x0, y1 - y0);
    if (!std::isfinite(length)) return false;
    const int steps = std::clamp(static_cast<int>(length / 64), 1, 256);
    for (int i = 1; i < steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      auto tile = [](double v) {
        return toIntSaturating(std::floor(v / terrainTileSize)) + terrainCentreCell;
      };
      Ref<Terrain> cell =
          stage->terrain_at(nullptr, tile(x0 + (x1 - x0) * t), tile(y0 + (y1 - y0) * t), 0);
      if (cell && cell->solid) return true;
    }
    return false;
  };
  ai.createText = [](const std::string& text, int x, int y, int time) {
    if (const Ref<Level>& stage = currentStage()) stage->createText(text, x, y, time);
  };

  ShipParts& parts = shipParts();
  parts.makeShip = [](Level& stage, const std::string& chassis, const std::string& config,
                      int faction, const std::string& behavior) -> Ref<Entity> {
    Ref<Ship> ship = buildStageShip(stage, chassis, config, faction, behavior);
    if (!ship) return nullptr;
    if (ship->color == 0) ship->color = faction;
    if (faction == stage.trackFaction && !(ship->base && ship->base->ord))
      stage.trackShip(ship.get());
    if (stage.isBossShip(ship.get())) {
      if (!stage.bossList.contains(ship.get())) stage.bossList.addLast(Ref<Entity>(ship.get()));
      stage.trackShip(ship.get());
    }
    return ship;
  };
  parts.placeShip = [](Level& stage, Entity& entity, int x, int y) {
    stage.placeShip(&entity, x, y);
    if (Ship* ship = asShip(entity); ship && !ship->inWorld()) ship->reset(1);
  };
  parts.makeWarpCarrier = &makeCarrier;
  mapShipMaker() = &makeMapShip;
}
