#pragma once
// Every craft of a battle (players, enemies, turrets, drones, mines, bosses,
// asteroids): a hosted entity built on a chassis template with a list of
// placed component copies. From the chassis and the powered components the
// ship derives its shape grid, statistics, guns, abilities and
// fortifications (`recalc_cshape`, `recalc_components`, `recalc_stats`,
// always in that order). Each frame the AI or the player fills its
// `controller`, the world step runs its physics and then `update`, which turns
// the controls into thrust, keeps the meters in range, runs abilities and guns
// and decides death.
//
// Others hold the ship through its `placeholder`, which the ship refreshes
// every frame and which carries requests back (energy drained by guns,
// overheat, forces). Scripts see the ship as "ship".

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <typeinfo>

#include "base/object.h"
#include "base/ref_list.h"
#include "platform/sound.h"
#include "script/timer.h"
#include "ships/component_rules.h"
#include "sim/control.h"
#include "sim/gertrude.h"
#include "sim/hosted_entity.h"
#include "sim/stat_records.h"

class Ability;
class Chassis;
class Component;
class Fortification;
class Gun;
class Item;
class Sprite;

class Ship : public hostedEntity {
 public:
  Ship();
  ~Ship() override;

  // ---- Lifecycle and assembly (ship.cpp) ----
  void setClass() override;
  // Takes the last chassis named `name` (or displayed so), ignoring case; unchanged when none.
  int recalc_base(const std::string& chassisName);
  // Placeholder, chassis flags, shape, components, controller, then reset(spawn).
  int init(int spawn);
  // (Re)starts the ship; spawn non-zero puts it into the world.
  int reset(int spawn);
  // The ship's own grid from the chassis and the components, and the shape bonuses.
  int recalc_cshape();
  // Which add-ons are plugged into which hosts.
  int recalc_components();
  // Statistics, mass, fortifications, abilities and guns from the chassis and components.
  int recalc_stats();
  // Places a component (x, y from the centre unless raw) and recalculates.
  int add_comp(const std::string& compName, int tileX, int tileY, int locked, int raw);
  // Takes a component off and recalculates.
  int remove_comp(Component* comp);
  // Gone for good: placeholder dead, lists emptied, guns removed, out of the world.
  void remove() override;
  StageFacts stageFacts() const override;
  // A ship a player flies is held close to its mirrors: the pilot steers by it.
  double netDriftSlack() const override { return behavior == "player" ? 0.25 : 1.0; }

  // ---- Per frame and movement (ship_update.cpp) ----
  void update() override;
  int updateEffects();
  // Turns toward angle (mode 1: an absolute heading, else relative); rate > 0 overrides.
  int turn(float angle, int mode, int rate);
  // Requests thrust for this frame (angle relative to the heading unless absolute).
  int add_thrust(float angle, float amount, int absolute);
  // This frame's thrust requests into a force.
  int resolve_thrust();
  // Ends the engine trail.
  int loseTrail();
  // No collisions with the ship behind this placeholder.
  int ignore(Gertrude* other);

  // ---- Damage and death (ship_damage.cpp) ----
  // Applies a hit travelling in direction theta; 1 when armour was reduced.
  virtual int damage(float amount, float theta, int skipFortify, int skipShields, int collision,
                     int flash, float crit);
  // The summed DR of the fortifications facing the hit.
  virtual float fortified(float theta, int collision);
  virtual int repair(float amount);
  virtual int repairBarrier(float amount);
  // Adds overheat time (at most 8000 ms).
  virtual int overheat(float ms);
  // Paralyses the ship.
  virtual int EMP(float ms);
  // Absorbs hits up to size this frame.
  virtual int addDamageBuffer(float size);
  // Armour ran out: effects, drops, then remove.
  void death() override;
  // Drops the chassis's items, the carried items and the points.
  virtual int dropItems(int noPoints);
  int noItemDrop();
  int removeAbilities();

  // ---- Abilities, points, items, targets (ship_abilities.cpp) ----
  int activateAbility(int aimX, int aimY, const std::string& abilityName, int layer);
  int abilityHave(const std::string& abilityName);
  int abilityOn(const std::string& abilityName);
  Ref<Ability> abilityGet(const std::string& abilityName);
  int abilitySetTimer(const std::string& abilityName, const std::string& timerName, float ms);
  int abilitySetVar(const std::string& abilityName, const std::string& var, float value);
  float abilityGetVar(const std::string& abilityName, const std::string& var);
  int GFP(const std::string& line);
  int addPoints(float amount);
  int attractItem(const std::string& itemName, int range);
  int target_closest(int range, int relation, int x, int y, int includeCloaked);

  // ---- Weapons (gun_group.cpp) ----
  int setWeaponDamage(float v);
  int setWeaponKnockback(float v);
  int setWeaponRange(float v);
  int removeWeapon(const std::string& gunName);
  std::string gunBlips();

  // The chassis's `emitFX` (0 without a chassis).
  bool emitsEffects() const;
  // Whether the timer "overheat" still runs.
  bool overheated();
  // The first ability of that name, or null (no reference taken).
  Ability* findAbility(const std::string& abilityName);

  std::string name;
  Ref<Chassis> base;
  Ref<Gertrude> placeholder;
  std::string config;
  std::string config_owner;
  TileGrid cshape{};
  RefList<Component> compList;
  std::list<std::string> shapeBonusList;
  std::string behavior;
  Ref<Control> controller;
  std::array<RefList<Gun>, 2> gunGroup;
  float armour = 0;
  float juice = 0;
  float points = 0;
  float barrier = 0;
  RefList<Ability> abilityList;
  float barrierhold = 0;
  Ref<StatBase> stat;
  Ref<StatBonus> status;
  RefList<Fortification> fortifyList;
  Ref<Sound> explodeSound;
  int explodeNum = 0;
  std::array<int, 3> debrisRGB{0, 0, 0};
  RefList<Ship> dropList;
  // The kinds of the items the ship has collected, dropped as items when it dies.
  std::list<std::string> carriedItemList;
  int dropOnDeath = 1;
  int drop_points = 1;
  int startingPoints = 0;
  int afterburn = 0;
  int afterburn_old = 0;
  float throttle = 0;
  float throttle_old = 0;
  float thrust_theta = 0;
  int tweenOnHit = 1;
  float recent_damage = 0;
  float recent_damage_timer = 0;
  int recent_damage_delay = 1800;
  int recent_damage_theta = 0;
  Ref<Sprite> recent_damage_Sprite;
  float damageMod = 1.0f;
  float damageBuffer = 0;
  float damageBuffer_old = 0;
  int activeDamageBuffer = 0;
  Ref<Sprite> label;
  float recent_points = 0;
  int recent_points_timer = 0;
  int recent_points_delay = 7000;
  int backstab_delay = 750;
  int hideOverheat = 0;
  float emp_timer = 0;
  float emp_resistance = 0;
  int esparks = 0;
  int collide_sfx_countdown = 0;
  // The number of the last neighbour search that took this ship (each search
  // takes a ship once, however many of its cells it covers).
  std::uint32_t nearSearchMark = 0;
  int invulnerable = 0;
  TimerList timerList;
  int weaponsLocked = 0;
  int abilityLocked = 0;
  int dead = 0;

 private:
  void publishToPlaceholder();
  void shieldGlow();
  void afterburnerTrail();
  void limitSpeed();
  void tickShieldAndTimers();
  void showDamageNumber();
  void showLabel();
  void runGunScripts();
  void shapeBonuses();
  void buildGuns(Component& comp);
};

// The placeholder of the closest ship to (x, y) within range that passes the
// filters (relation 2 = any faction); null when none. Ties go to the ship
// earlier in the ship list.
Ref<Gertrude> findTarget(int x, int y, int faction, int relation, int range,
                         RefList<Object>& exclude, int includeCloaked);

// The ship behind an entity, or null.
inline Ship* asShip(Entity& e) {
  if (e.kind() != EntityKind::ship) return nullptr;
  // Ships are built as this very class: told by one comparison, no search.
  if (typeid(e) == typeid(Ship)) return static_cast<Ship*>(&e);
  return dynamic_cast<Ship*>(&e);
}
