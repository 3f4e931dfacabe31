/*
 * Builds a ship from its chassis and components and keeps it rebuilt: recalc_cshape marks
 * component tiles on the chassis grid and derives the shape bonuses, recalc_components applies the
 * plug rule, and recalc_stats turns chassis, component and add-on bonuses into statistics,
 * abilities, mass and the two gun groups. The order matters, since recalc_stats and buildGuns read
 * the shape bonuses; add_comp, remove_comp and reset all run the three in it. reset then refills
 * the meters and timers. Faction and scoring queries go through replaceable hooks, and the end
 * registers ships for scripts.
 */
#include "ships/ship.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "script/script_class.h"
#include "ships/ability.h"
#include "ships/ability_kinds.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/gun.h"
#include "ships/ship_hooks.h"
#include "sim/emitter.h"
#include "sim/sprite.h"
#include "sim/world_lists.h"

namespace {

// The size a ship takes when its image gives none (missing or unreadable).
constexpr int fallbackShipSize = 32;

bool inGrid(int x, int y) {
  return x >= 0 && x < shipGridSize && y >= 0 && y < shipGridSize;
}

bool hasWeapon(const Component& comp) {
  // Only the first weapon name is checked while buildGuns needs both, so a component with just the
  // first counts as a gun for shapeBonuses without getting one.
  return !comp.weapon[0].empty();
}

// A presentation sprite of a ship (damage number, label) on a drawing layer.
Ref<Sprite> shipSprite(int layer) {
  // The sprite has no image file and sits on the given layer; callers set its colour and alpha.
  auto sprite = makeRef<Sprite>();
  sprite->enterWorld(simWorld().spriteList);
  sprite->initNetSprite("", 1, 0, layer);
  return sprite;
}

}  // namespace

ShipHooks& shipHooks() {
  static ShipHooks hooks;
  return hooks;
}

// Each hook may be unset; the fallbacks are relation 0, hurting allowed (1) and a point multiplier
// of 0.
int shipFactionRelation(int a, int b) {
  const ShipHooks& hooks = shipHooks();
  return hooks.factionRelation ? hooks.factionRelation(a, b) : 0;
}

int shipFactionsCanHurt(int a, int b) {
  const ShipHooks& hooks = shipHooks();
  return hooks.factionsCanHurt ? hooks.factionsCanHurt(a, b) : 1;
}

float shipPointMultiplier() {
  const ShipHooks& hooks = shipHooks();
  return hooks.pointMultiplier ? hooks.pointMultiplier() : 0.0f;
}

Ship::Ship() = default;
Ship::~Ship() = default;

void Ship::setClass() {
  setClassName("ship");
}

bool Ship::emitsEffects() const {
  return base && base->emitFX != 0;
}

bool Ship::overheated() {
  // True while the overheat timer has time left; reset starts it at 0.
  return namedTimerTime(timerList, "overheat") > 0;
}

// Matches the name or display name ignoring case, and the scan does not stop, so the last match
// wins. With no match base stays as it was though name still changes, and 1 is returned either
// way.
int Ship::recalc_base(const std::string& chassisName) {
  name = chassisName;
  Chassis* found = nullptr;
  for (auto* node = chassisList().firstLink(); node; node = node->next) {
    Chassis& chassis = *node->value;
    if (equalsIgnoringCase(chassis.name, chassisName) ||
        equalsIgnoringCase(chassis.displayName, chassisName))
      found = &chassis;
  }
  if (found) base = Ref<Chassis>(found);
  return 1;
}

int Ship::init(int spawn) {
  setClass();
  placeholder = makeRef<Gertrude>();
  if (base) {
    invulnerable = base->invulnerable;
    if (base->stationary) {
      ignorePhysics = 1;
      ignoreMovement = 1;
    }
    minimap = base->minimap;
  }
  RGB = {255, 255, 255};
  debrisRGB = {255, 255, 255};
  recalc_cshape();
  recalc_components();
  controller = makeRef<Control>();
  // spawn 0 builds the ship without entering the world or making its sprites and trail.
  reset(spawn);
  return 1;
}

int Ship::reset(int spawn) {
  // 1. Into the world.
  bool added = false;
  // Only a ship not yet in the world and asked to spawn enters it; added remembers this so the
  // trail in step 7 is made once per entry, not on every reset.
  if (!inWorld() && spawn != 0) {
    enterWorld(simWorld().shipList);
    added = true;
    if (!netSprite) initNetSprite(base ? base->gfxFile : "", 0, base ? base->animated : 0, 4);
    // A sprite that reports no size (1 by 1 or less) gets the fallback on both sides.
    if (wid <= 1 && het <= 1) wid = het = fallbackShipSize;
    if (!recent_damage_Sprite) {
      recent_damage_Sprite = shipSprite(6);
      recent_damage_Sprite->setRGB(255, 0, 0);
      recent_damage_Sprite->alpha = 0;
    }
    if (behavior == "player" && !label) label = shipSprite(6);
  }
  // 2. Controls and abilities start over.
  if (!controller) controller = makeRef<Control>();
  controller->reset();
  abilityList.clear();
  // 3. Recalculation.
  recalc_cshape();
  recalc_components();
  recalc_stats();
  // 4. Meters.
  armour = stat->armour;
  barrier = static_cast<float>(stat->barrier);
  juice = stat->juice;
  afterburn = afterburn_old = 0;
  points = 0;
  hitTween = 0;
  shade = 0;
  spin = 0;
  throttle = 0;
  emp_timer = emp_resistance = 0;
  damageBuffer = damageBuffer_old = 0;
  recent_damage = recent_damage_timer = 0;
  recent_points = 0;
  recent_points_timer = 0;
  alpha = dist = scale = 1;
  rot = 90;
  // 5. Timers.
  struct TimerStart {
    const char* timerName;
    int ms;
  };
  // Each timer restarts without looping: the barrier timer at 150 ms, overheat at 0 so
  // overheated() is false, and the backstab timer at the ship's backstab_delay.
  for (TimerStart start : {TimerStart{"barrierTimer", 150}, TimerStart{"overheat", 0},
                           TimerStart{"backstab_delay", backstab_delay}}) {
    namedTimerReset(timerList, start.timerName, start.ms);
    namedTimerSetLoop(timerList, start.timerName, 0);
  }
  // 6. Controls again.
  controller->reset();
  // 7. The engine trail.
  if (added && stat->thrust > 0 && (emitsEffects() || behavior == "player")) {
    Ref<Emitter> trail = spawnEmitter("trail", 0);
    if (behavior == "player") {
      trail->onscreenOverride = 1;
      trail->lifetimer = 2000;
      trail->interval = 15;
      trail->alpha = 1.0f;
    }
    // abilityHave sees the abilities recalc_stats rebuilt from the components in step 3.
    if (abilityHave("Sweet Rims") > 0) trail->trail = 5;
    trail->attach(this);
    trail->upload(0, 0, 0);
  }
  // 8. Alive.
  dead = 0;
  return 1;
}

int Ship::recalc_cshape() {
  // 1. The chassis grid.
  if (base)
    cshape = base->cshape;
  else
    cshape = TileGrid{};
  // 2. Tiles under components.
  for (auto* node = compList.firstLink(); node; node = node->next) {
    const Component& comp = *node->value;
    for (int sx = 0; sx < Component::shapeSize; ++sx)
      for (int sy = 0; sy < Component::shapeSize; ++sy) {
        // Each solid shape cell is rotated by the component's rotation and placed from its x and
        // y; it becomes -1, or -2 for a component that needs space, and cells off the grid are
        // dropped.
        if (comp.shape[sx][sy] != Component::cellSolid) continue;
        CellOffset offset = rotateCell(sx, sy, comp.rot);
        int tx = comp.x + offset.dx, ty = comp.y + offset.dy;
        if (inGrid(tx, ty)) cshape[tx][ty] = comp.needs_space ? -2 : -1;
      }
  }
  // 3. Hull beside components that need space.
  for (auto* node = compList.firstLink(); node; node = node->next) {
    const Component& comp = *node->value;
    if (!comp.needs_space) continue;
    for (int sx = 0; sx < Component::shapeSize; ++sx)
      for (int sy = 0; sy < Component::shapeSize; ++sy) {
        if (comp.shape[sx][sy] != Component::cellSolid) continue;
        CellOffset offset = rotateCell(sx, sy, comp.rot);
        int tx = comp.x + offset.dx, ty = comp.y + offset.dy;
        for (auto [nx, ny] : {std::pair{tx - 1, ty}, {tx + 1, ty}, {tx, ty - 1}, {tx, ty + 1}})
          if (inGrid(nx, ny) && (cshape[nx][ny] == 1 || cshape[nx][ny] == -1)) cshape[nx][ny] *= 3;
      }
  }
  // 4. Shape bonuses.
  shapeBonuses();
  return 1;
}

void Ship::shapeBonuses() {
  shapeBonusList.clear();
  bool symmetrical = true;
  bool filled = true;
  for (int a = 0; a < shipGridSize; ++a)
    for (int b = 0; b < shipGridSize; ++b) {
      // Column a is mirrored against column 10 - a; the ship stops being symmetrical when a
      // component cell (negative) faces a positive cell, and stops being filled when any cell is 0
      // or above.
      if (cshape[a][b] < 0 && cshape[10 - a][b] > 0) symmetrical = false;
      if (cshape[a][b] >= 0) filled = false;
    }
  int primaryGuns = 0;
  bool altWeapon = false;
  for (auto* node = compList.firstLink(); node; node = node->next) {
    const Component& comp = *node->value;
    if (hasWeapon(comp) && comp.alt == 0) ++primaryGuns;
    // A needs-space component counts as an alternate weapon when its alt is 1, or when its
    // ability's doesnotcount variable is 0.
    if (comp.needs_space && (comp.alt == 1 || (!comp.abilityName.empty() &&
                                               abilityGetVar(canonicalAbilityName(comp.abilityName),
                                                             "doesnotcount") == 0)))
      altWeapon = true;
  }
  if (symmetrical) shapeBonusList.push_back("symmetrical");
  if (filled) shapeBonusList.push_back("filled");
  // Exactly one primary gun gives singlegun and none gives nogun; buildGuns and recalc_stats read
  // these names for the player.
  if (primaryGuns == 1) shapeBonusList.push_back("singlegun");
  if (primaryGuns == 0) shapeBonusList.push_back("nogun");
  if (!altWeapon) shapeBonusList.push_back("noalt");
}

int Ship::recalc_components() {
  applyPlugRule(compList);
  return 1;
}

int Ship::recalc_stats() {
  const bool player = behavior == "player";
  // 1. From the chassis.
  status = makeRef<StatBonus>();
  double chassisMass = base ? base->mass : 1.0;
  // A missing chassis, or a mass that is not positive and finite, counts as 1, so the sums and the
  // ratio in step 8 start from a usable value.
  if (!(chassisMass > 0) || !std::isfinite(chassisMass)) chassisMass = 1.0;
  mass = static_cast<float>(chassisMass);
  Ref<StatBase> baseStat = copyStatBase(base ? base->stat.get() : nullptr);
  // stat starts as a second copy so that baseStat keeps the unmodified values the multipliers in
  // step 5 apply to.
  stat = copyStatBase(baseStat.get());
  fortifyList.clear();
  // 2. Hits from behind can be critical.
  if (base && base->backstabbable) {
    auto backstab = makeRef<Fortification>();
    backstab->DR = -8;
    backstab->radius = 90;
    backstab->collision = 0;
    backstab->normal = 1;
    backstab->reverse = 1;
    fortifyList.addLast(backstab);
  }
  // 3. The ship's bonuses.
  RefList<StatBonus> bonuses;
  if (base && base->bonus) bonuses.addLast(base->bonus);
  for (auto* node = compList.firstLink(); node; node = node->next) {
    Component& comp = *node->value;
    // Add-ons are skipped here because each plugged component brings its own add-ons' bonuses just
    // below.
    if (!comp.plugged || comp.addon) continue;
    if (comp.bonus) bonuses.addLast(comp.bonus);
    comp.addonList.forEach([&](Component& addon) {
      if (addon.bonus) bonuses.addLast(addon.bonus);
    });
  }
  // The abilities are rebuilt from the components; one still named keeps its state.
  RefList<Ability> previous;
  abilityList.forEach([&](Ability& ability) { previous.addLast(Ref<Ability>(&ability)); });
  abilityList.clear();
  // An ability whose canonical name matches one left from before is moved back with its state and
  // struck from previous, so two requests for a name with one old instance reuse it once and make
  // one new; old abilities not requested again are dropped.
  auto addAbility = [&](const std::string& requestedName) {
    const std::string abilityName = canonicalAbilityName(requestedName);
    for (auto* node = previous.firstLink(); node; node = node->next) {
      if (node->value->name != abilityName) continue;
      abilityList.addLast(node->value);
      previous.removeLink(node);
      return;
    }
    Ref<Ability> ability = makeAbility(abilityName);
    ability->init(abilityName, this);
    abilityList.addLast(ability);
  };
  // 4. A player's "nogun" shape gives two Coolant abilities.
  const bool hasBonus = [&](const char* bonusName) {
    return std::find(shapeBonusList.begin(), shapeBonusList.end(), bonusName) !=
           shapeBonusList.end();
  }("nogun");
  if (player && hasBonus) {
    addAbility("Coolant");
    addAbility("Coolant");
  }
  // 5. The statistics.
  Ref<StatBonus> sum = sumStatBonuses(bonuses);
  // Each statistic is the base times one plus the summed bonus: armour 100 with +0.25 gives 125,
  // rounded up, and the barrier saturates into int.
  stat->armour = std::ceil(baseStat->armour * (1 + sum->armour));
  stat->barrier = toIntSaturating(baseStat->barrier * (1 + sum->barrier));
  stat->juice = baseStat->juice * (1 + sum->juice);
  stat->turnRate = baseStat->turnRate * (1 + sum->turnRate);
  stat->maxSpeed = baseStat->maxSpeed * (1 + sum->maxSpeed);
  stat->thrust = baseStat->thrust * (1 + sum->thrust);
  stat->strafe = baseStat->strafe * (1 + sum->strafe);
  // 6. Guns anew.
  gunGroup[0].forEach([](Gun& gun) { gun.remove(); });
  gunGroup[1].forEach([](Gun& gun) { gun.remove(); });
  gunGroup[0].clear();
  gunGroup[1].clear();
  // 7. Each powered component (from a snapshot: gun scripts run on the way).
  std::vector<Ref<Component>> placed;
  placed.reserve(compList.size());
  compList.forEach([&](Component& comp) { placed.push_back(Ref<Component>(&comp)); });
  for (const Ref<Component>& held : placed) {
    Component& comp = *held;
    if (!comp.plugged) continue;
    // Mass grows by each plugged component's mass, with a non-finite mass counted as 0.
    mass += finiteOrZero(comp.mass);
    if (comp.fortify) fortifyList.addLast(comp.fortify);
    if (!comp.abilityName.empty()) addAbility(comp.abilityName);
    buildGuns(comp);
  }
  // 8. Heavier ships turn and push slower.
  if (mass > 0) {
    // Turn rate and thrust scale by chassis mass over total mass: a chassis of 10 with 5 in
    // components gives 15, so both drop to two thirds.
    stat->turnRate = finiteOrZero(stat->turnRate * chassisMass / mass);
    stat->thrust = finiteOrZero(stat->thrust * chassisMass / mass);
  }
  return 1;
}

void Ship::buildGuns(Component& comp) {
  if (comp.weapon[0].empty() || comp.weapon[1].empty()) return;
  // The bonuses here come from the component and its add-ons only, not from the chassis or other
  // components.
  RefList<StatBonus> bonuses;
  if (comp.bonus) bonuses.addLast(comp.bonus);
  comp.addonList.forEach([&](Component& addon) {
    if (addon.bonus) bonuses.addLast(addon.bonus);
  });
  if (behavior == "player") {
    auto has = [&](const char* bonusName) {
      return std::find(shapeBonusList.begin(), shapeBonusList.end(), bonusName) !=
             shapeBonusList.end();
    };
    // For the player, singlegun adds recycle -0.25, so a fire delay of 400 becomes 300, and noalt
    // adds damage +0.5, so shot damage is multiplied by 1.5.
    if (has("singlegun")) {
      auto single = makeRef<StatBonus>();
      single->recycle = -0.25f;
      bonuses.addLast(single);
    }
    if (has("noalt")) {
      auto noAlt = makeRef<StatBonus>();
      noAlt->damage = 0.5f;
      bonuses.addLast(noAlt);
    }
  }
  Ref<StatBonus> g = sumStatBonuses(bonuses);
  // k scales the component's tile offset into the gun's offset by integer division of the larger
  // side by 11: a ship 64 wide gives 5.
  int k = std::max(wid, het) / 11;
  Ref<Gun> gun =
      makeGun(comp.weapon[0], comp.weapon[1], comp.getOffsetX() * k, comp.getOffsetY() * k);
  if (!gun) return;
  gun->owner = placeholder;
  gun->shotdamage *= 1 + g->damage;
  gun->shotspeed *= 1 + g->shotspeed;
  gun->shotrange *= 1 + g->range;
  gun->fireDelay = toIntSaturating(gun->fireDelay * (1.0 + g->recycle));
  gun->overheat += g->juicecost;
  gun->burstNum += g->burst;
  gun->shotcritbonus += g->crit;
  // A durable shot also pierces.
  if (g->shotdurable) {
    gun->shotdurable = 1;
    gun->piercing = 1;
  }
  // sanitizeNumbers runs after every bonus is applied; the gun then joins group 0 for alt 0 and
  // group 1 for any other alt.
  gun->sanitizeNumbers();
  gunGroup[comp.alt == 0 ? 0 : 1].addLast(gun);
}

int Ship::add_comp(const std::string& compName, int tileX, int tileY, int locked, int raw) {
  printLog("adding comp " + compName + " to " + name + "     locked :" + std::to_string(locked));
  // Every template with this name adds a component, so duplicate template names add several; tile
  // coordinates are shifted by 5 on both axes unless raw is 1, and the three recalculations run
  // even when nothing matched.
  for (auto* node = componentTemplates().firstLink(); node; node = node->next) {
    if (node->value->name != compName) continue;
    Ref<Component> comp = newComponent(compName);
    comp->x = raw == 1 ? tileX : tileX + 5;
    comp->y = raw == 1 ? tileY : tileY + 5;
    comp->locked = locked;
    compList.addLast(comp);
  }
  recalc_cshape();
  recalc_components();
  recalc_stats();
  return 1;
}

int Ship::remove_comp(Component* comp) {
  // A null component still reruns the recalculations.
  if (comp) compList.remove(comp);
  recalc_cshape();
  recalc_components();
  recalc_stats();
  return 1;
}

void Ship::remove() {
  // keep holds a reference to this ship for the rest of the method.
  Ref<Ship> keep(this);
  dead = 1;
  if (placeholder) placeholder->dead = 1;
  if (controller) controller->target = nullptr;
  dropList.clear();
  abilityList.clear();
  for (Ref<Sprite>* sprite : {&recent_damage_Sprite, &label}) {
    // A sprite whose lifetimer is 0 is given 1000 before the ship drops its reference to it.
    if (*sprite && (*sprite)->lifetimer == 0) (*sprite)->lifetimer = 1000;
    *sprite = nullptr;
  }
  // The guns are removed but stay in gunGroup.
  for (RefList<Gun>& group : gunGroup) group.forEach([](Gun& gun) { gun.remove(); });
  hostedEntity::remove();
}

StageFacts Ship::stageFacts() const {
  // Without a chassis the collision and ordnance flags keep their defaults, and baseArmour is 0
  // without stat.
  StageFacts facts;
  facts.placeholder = placeholder.get();
  if (base) {
    facts.ignoreShipCollisions = base->ignoreShipCollisions != 0;
    facts.ignoreShotCollisions = base->ignoreShotCollisions != 0;
    facts.ordnance = base->ord != 0;
  }
  facts.dead = dead != 0;
  facts.armour = armour;
  facts.baseArmour = stat ? stat->armour : 0;
  return facts;
}

// What scripts see of a ship: every field and operation by its game name.
namespace {
// Scripts reach the target search as a global function taking a list to exclude.
Ref<Gertrude> findTargetForScripts(int x, int y, int faction, int relation, int range,
                                   RefList<Object>& exclude, int includeCloaked) {
  // Forwards unchanged to findTarget so that it can be registered as the script function below.
  return findTarget(x, y, faction, relation, range, exclude, includeCloaked);
}
}  // namespace

VANTREL_SCRIPT_FUNCTIONS(shipTargets) {
  script.function("findTarget", &findTargetForScripts);
}

VANTREL_SCRIPT_CLASS(Ship, hostedEntity) {
  script.field("name", &Ship::name);
  script.field("base", &Ship::base);
  script.field("placeholder", &Ship::placeholder);
  script.field("config", &Ship::config);
  script.field("config_owner", &Ship::config_owner);
  script.field("cshape", &Ship::cshape);
  script.field("compList", &Ship::compList);
  script.field("shapeBonusList", &Ship::shapeBonusList);
  script.field("behavior", &Ship::behavior);
  script.field("controller", &Ship::controller);
  script.field("gunGroup", &Ship::gunGroup);
  script.field("armour", &Ship::armour);
  script.field("juice", &Ship::juice);
  script.field("points", &Ship::points);
  script.field("barrier", &Ship::barrier);
  script.field("abilityList", &Ship::abilityList);
  script.field("barrierhold", &Ship::barrierhold);
  script.field("stat", &Ship::stat);
  script.field("status", &Ship::status);
  script.field("fortifyList", &Ship::fortifyList);
  script.field("explodeSound", &Ship::explodeSound);
  script.field("explodeNum", &Ship::explodeNum);
  script.field("debrisRGB", &Ship::debrisRGB);
  script.field("dropList", &Ship::dropList);
  script.field("carriedItemList", &Ship::carriedItemList);
  script.field("dropOnDeath", &Ship::dropOnDeath);
  script.field("drop_points", &Ship::drop_points);
  script.field("startingPoints", &Ship::startingPoints);
  script.field("afterburn", &Ship::afterburn);
  script.field("afterburn_old", &Ship::afterburn_old);
  script.field("throttle", &Ship::throttle);
  script.field("throttle_old", &Ship::throttle_old);
  script.field("thrust_theta", &Ship::thrust_theta);
  script.field("tweenOnHit", &Ship::tweenOnHit);
  script.field("recent_damage", &Ship::recent_damage);
  script.field("recent_damage_timer", &Ship::recent_damage_timer);
  script.field("recent_damage_delay", &Ship::recent_damage_delay);
  script.field("recent_damage_theta", &Ship::recent_damage_theta);
  script.field("recent_damage_Sprite", &Ship::recent_damage_Sprite);
  script.field("damageMod", &Ship::damageMod);
  script.field("damageBuffer", &Ship::damageBuffer);
  script.field("damageBuffer_old", &Ship::damageBuffer_old);
  script.field("activeDamageBuffer", &Ship::activeDamageBuffer);
  script.field("label", &Ship::label);
  script.field("recent_points", &Ship::recent_points);
  script.field("recent_points_timer", &Ship::recent_points_timer);
  script.field("recent_points_delay", &Ship::recent_points_delay);
  script.field("backstab_delay", &Ship::backstab_delay);
  script.field("hideOverheat", &Ship::hideOverheat);
  script.field("emp_timer", &Ship::emp_timer);
  script.field("emp_resistance", &Ship::emp_resistance);
  script.field("esparks", &Ship::esparks);
  script.field("collide_sfx_countdown", &Ship::collide_sfx_countdown);
  script.field("invulnerable", &Ship::invulnerable);
  script.field("timerList", &Ship::timerList);
  script.field("weaponsLocked", &Ship::weaponsLocked);
  script.field("abilityLocked", &Ship::abilityLocked);
  script.field("dead", &Ship::dead);
  script.method("init", &Ship::init);
  script.method("updateEffects", &Ship::updateEffects);
  script.method("turn", &Ship::turn);
  script.method("add_thrust", &Ship::add_thrust);
  script.method("resolve_thrust", &Ship::resolve_thrust);
  script.method("damage", &Ship::damage);
  script.method("fortified", &Ship::fortified);
  script.method("repair", &Ship::repair);
  script.method("repairBarrier", &Ship::repairBarrier);
  script.method("overheat", &Ship::overheat);
  script.method("EMP", &Ship::EMP);
  script.method("activateAbility", &Ship::activateAbility);
  script.method("abilityHave", &Ship::abilityHave);
  script.method("abilityOn", &Ship::abilityOn);
  script.method("abilityGet", &Ship::abilityGet);
  script.method("abilitySetTimer", &Ship::abilitySetTimer);
  script.method("abilitySetVar", &Ship::abilitySetVar);
  script.method("abilityGetVar", &Ship::abilityGetVar);
  script.method("addDamageBuffer", &Ship::addDamageBuffer);
  script.method("loseTrail", &Ship::loseTrail);
  script.method("ignore", &Ship::ignore);
  script.method("GFP", &Ship::GFP);
  script.method("addPoints", &Ship::addPoints);
  script.method("attractItem", &Ship::attractItem);
  script.method("dropItems", &Ship::dropItems);
  script.method("noItemDrop", &Ship::noItemDrop);
  script.method("removeAbilities", &Ship::removeAbilities);
  script.method("setWeaponDamage", &Ship::setWeaponDamage);
  script.method("setWeaponKnockback", &Ship::setWeaponKnockback);
  script.method("setWeaponRange", &Ship::setWeaponRange);
  script.method("removeWeapon", &Ship::removeWeapon);
  script.method("target_closest", &Ship::target_closest);
  script.method("add_comp", &Ship::add_comp);
  script.method("remove_comp", &Ship::remove_comp);
  script.method("gunBlips", &Ship::gunBlips);
  script.method("reset", &Ship::reset);
  script.method("recalc_base", &Ship::recalc_base);
  script.method("recalc_stats", &Ship::recalc_stats);
  script.method("recalc_cshape", &Ship::recalc_cshape);
  script.method("recalc_components", &Ship::recalc_components);
}
