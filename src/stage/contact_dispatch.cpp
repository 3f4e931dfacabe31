#include "stage/contact_dispatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/numbers.h"
#include "stage/faction_table.h"
#include "stage/stage_hooks.h"

namespace {

bool ignores(const Entity& entity, const Gertrude* placeholder) {
  return placeholder && entity.ignoreList.contains(placeholder);
}

// Rules 2 and 3: `ship` is a ship, `other` the entity meeting it; the facts
// are the two entities' own, read once per pair.
bool shipRulesSkip(const Entity& other, const StageFacts& otherFacts, const Entity& ship,
                   const StageFacts& facts, bool unpulled) {
  if (ignores(other, facts.placeholder)) return true;
  if (other.kind() == EntityKind::ship) {
    if (facts.ignoreShipCollisions) return true;
    if (facts.ordnance && unpulled && factionsCanHurt(other.faction, ship.faction) == 0)
      return true;
  } else if (other.kind() == EntityKind::shot) {
    if (facts.ignoreShotCollisions) return true;
    const Gertrude* owner = otherFacts.owner;
    if (owner && unpulled && factionsCanHurt(owner->faction, ship.faction) == 0) return true;
  }
  return false;
}

// Whether two entities carry the same `class` tag (the kind tells, unless
// both tags are unknown ones).
bool sameClass(const Entity& a, const Entity& b) {
  if (a.kind() != b.kind()) return false;
  return a.kind() != EntityKind::none || a.className() == b.className();
}

// The facts the ship rules read: a ship's, and a shot's when it meets a ship.
bool needsFacts(const Entity& e, const Entity& other) {
  return e.kind() == EntityKind::ship ||
         (e.kind() == EntityKind::shot && other.kind() == EntityKind::ship);
}

// Rule 4: a well does not pull ships it ignores, nor ships of its own faction.
bool wellRuleSkips(const Entity& well, const Entity& ship) {
  if (ignores(well, ship.stageFacts().placeholder)) return true;
  return well.faction != 0 && well.faction == ship.faction;
}

struct CollisionBox {
  int x, y, rot, w, h;
};

CollisionBox collisionBox(const Entity& e) {
  double scale = e.scale;
  double hitScale = e.hitScale;
  return {toIntSaturating(e.x), toIntSaturating(e.y), toIntSaturating(e.rot),
          toIntSaturating(scale * (e.wid / 2) * hitScale),
          toIntSaturating(scale * (e.het / 2) * hitScale)};
}

double reachAlong(const CollisionBox& box, int angle) {
  double turned = static_cast<double>(angle) + box.rot;
  return approxDistance(box.w * sinDeg(turned), box.h * cosDeg(turned));
}

}  // namespace

bool pairPassesFilters(Entity& a, Entity& b) {
  const bool unpulled = a.beingAffectedByGravityWell == 0 && b.beingAffectedByGravityWell == 0;
  // 1. Shots, items and wells do not meet their own kind; ships do.
  if (a.kind() != EntityKind::ship && sameClass(a, b)) return false;
  // 2. B a ship, 3. A a ship.
  if (a.kind() == EntityKind::ship || b.kind() == EntityKind::ship) {
    const StageFacts factsA = needsFacts(a, b) ? a.stageFacts() : StageFacts{};
    const StageFacts factsB = needsFacts(b, a) ? b.stageFacts() : StageFacts{};
    if (b.kind() == EntityKind::ship && shipRulesSkip(a, factsA, b, factsB, unpulled)) return false;
    if (a.kind() == EntityKind::ship && shipRulesSkip(b, factsB, a, factsA, unpulled)) return false;
  }
  // 4. Wells and ships.
  if (b.kind() == EntityKind::gravityWell && a.kind() == EntityKind::ship && wellRuleSkips(b, a))
    return false;
  if (a.kind() == EntityKind::gravityWell && b.kind() == EntityKind::ship && wellRuleSkips(a, b))
    return false;
  return true;
}

namespace {

bool boxesOverlap(const CollisionBox& boxA, const CollisionBox& boxB) {
  double dx = static_cast<double>(boxA.x) - boxB.x;
  double dy = static_cast<double>(boxA.y) - boxB.y;
  double d = approxDistance(dx, dy);
  if (d - std::max(boxA.w, boxA.h) - std::max(boxB.w, boxB.h) > 0) return false;
  if (d - std::min(boxA.w, boxA.h) - std::min(boxB.w, boxB.h) <= 0) return true;
  int angle = toIntSaturating(atan2Deg(dy, dx));
  return d - reachAlong(boxA, angle) - reachAlong(boxB, angle) <= 0;
}

}  // namespace

bool overlapTest(const Entity& a, const Entity& b) {
  return boxesOverlap(collisionBox(a), collisionBox(b));
}

int bounceShips(Entity& a, Entity& b) {
  double dx = static_cast<double>(a.x) - b.x;
  double dy = static_cast<double>(a.y) - b.y;
  double n = atan2Deg(dy, dx);  // the normal from B to A
  double d = approxDistance(dx, dy);
  int radius = std::max({(a.wid + a.het) / 4, (b.wid + b.het) / 4, 1});
  float push = finiteOrZero(50.0 * d / radius);
  a.add_force(finiteOrZero(n), push);
  b.add_force(finiteOrZero(n + 180), push);

  double normalA = cosDeg(a.movrot - n) * a.speed;
  double tangentA = sinDeg(a.movrot - n) * a.speed;
  double normalB = cosDeg(b.movrot - n) * b.speed;
  double tangentB = sinDeg(b.movrot - n) * b.speed;
  double massA = a.mass;
  double massB = b.mass;
  double total = massA + massB;
  double newA = normalA;
  double newB = normalB;
  if (total != 0 && std::isfinite(total)) {
    double t = std::fabs(normalB - normalA);
    double momentum = massA * normalA + massB * normalB;
    newA = (0.95 * massB * t + momentum) / total;
    newB = (momentum - 0.95 * massA * t) / total;
    if (!std::isfinite(newA) || !std::isfinite(newB)) {
      newA = normalA;
      newB = normalB;
    }
  }
  a.speed = finiteOrZero(std::max(1.0, std::sqrt(newA * newA + tangentA * tangentA)));
  a.movrot = finiteOrZero(atan2Deg(tangentA, newA) + n);
  b.speed = finiteOrZero(std::max(1.0, std::sqrt(newB * newB + tangentB * tangentB)));
  b.movrot = finiteOrZero(atan2Deg(tangentB, newB) + n);
  return toIntSaturating(approxDistance(newA - normalA, newB - normalB));
}

void dispatchContact(Entity& a, Entity& b) {
  StageHooks& hooks = stageHooks();
  EntityKind ka = a.kind();
  EntityKind kb = b.kind();
  if (ka == EntityKind::ship && kb == EntityKind::ship) {
    int impact = bounceShips(a, b);
    if (hooks.shipMeetsShip) hooks.shipMeetsShip(a, b, impact);
  } else if (ka == EntityKind::ship && kb == EntityKind::shot) {
    if (hooks.shotHitsShip) hooks.shotHitsShip(a, b);
  } else if (ka == EntityKind::shot && kb == EntityKind::ship) {
    if (hooks.shotHitsShip) hooks.shotHitsShip(b, a);
  } else if (ka == EntityKind::ship && kb == EntityKind::item) {
    if (hooks.itemTouchesShip) hooks.itemTouchesShip(a, b);
  } else if (ka == EntityKind::item && kb == EntityKind::ship) {
    if (hooks.itemTouchesShip) hooks.itemTouchesShip(b, a);
  } else if (ka == EntityKind::gravityWell) {
    if (hooks.gravityWellContact) hooks.gravityWellContact(a, b);
    a.collided = 0;
  } else if (kb == EntityKind::gravityWell) {
    if (hooks.gravityWellContact) hooks.gravityWellContact(b, a);
    b.collided = 0;
  }
}

void prefetchCellEntities(const CollisionGrid::Cell& cell) {
  for (const Ref<Entity>& held : cell) {
    const Entity* entity = held.get();
    __builtin_prefetch(entity);
    __builtin_prefetch(&entity->link);
    __builtin_prefetch(&entity->className() + 1);  // the kind stands after the class tag
  }
}

void testCellPairs(CollisionGrid::Cell& cell, const std::vector<EntityKind>& kinds) {
  // The pass walks by index over the entities present when it began, holding
  // each pair while its handlers run (they may remove either from the world).
  const std::size_t count = cell.size();
  const std::size_t known = std::min(kinds.size(), count);
  // Each entry's box is worked out once for the cell, and again after a
  // contact (whose handlers may move anyone, as a well's warp does). The
  // storage stays from cell to cell, so the pass allocates nothing.
  // (A script may test the pairs again from inside a handler: that inner
  // pass gets storage of its own.)
  static std::vector<CollisionBox> sharedBoxes;
  static std::vector<std::uint8_t> sharedKnown;
  static int depth = 0;
  std::vector<CollisionBox> ownBoxes;
  std::vector<std::uint8_t> ownKnown;
  std::vector<CollisionBox>& boxes = depth == 0 ? sharedBoxes : ownBoxes;
  std::vector<std::uint8_t>& boxKnown = depth == 0 ? sharedKnown : ownKnown;
  struct Depth {
    int& d;
    explicit Depth(int& value) : d(value) { ++d; }
    ~Depth() { --d; }
  } nested(depth);
  boxes.resize(count);
  boxKnown.assign(count, 0);
  auto boxOf = [&](std::size_t k, const Entity& e) -> const CollisionBox& {
    if (!boxKnown[k]) {
      boxes[k] = collisionBox(e);
      boxKnown[k] = 1;
    }
    return boxes[k];
  };
  for (std::size_t i = 0; i < count && i < cell.size(); ++i) {
    Ref<Entity> a = cell[i];
    if (!a->inWorld()) continue;
    // Rule 1 of the filters, from the kinds alone: only ships (and entities
    // of no known kind, compared by their tags) meet their own kind.
    const EntityKind kindA = a->kind();
    const bool meetsOwnKind = kindA == EntityKind::ship || kindA == EntityKind::none;
    for (std::size_t j = i + 1; j < count && j < cell.size(); ++j) {
      if (!meetsOwnKind && j < known && kinds[j] == kindA) continue;
      if (!a->inWorld()) break;
      Entity* b = cell[j].get();
      if (!b->inWorld() || b == a.get()) continue;
      // The filters and the precise test both only read: the cheap circle
      // rejection of the cached boxes goes first, the filters after it.
      if (!boxesOverlap(boxOf(i, *a), boxOf(j, *b))) continue;
      if (!pairPassesFilters(*a, *b)) continue;
      Ref<Entity> holdB(b);
      a->collided = 1;
      b->collided = 1;
      dispatchContact(*a, *b);
      std::fill(boxKnown.begin(), boxKnown.end(), std::uint8_t{0});
    }
  }
}
