// What scripts see of a ship: every field and operation by its game name.
#include "script/script_class.h"
#include "ships/ability.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "sim/sprite.h"

namespace {
// Scripts reach the target search as a global function taking a list to exclude.
Ref<Gertrude> findTargetForScripts(int x, int y, int faction, int relation, int range,
                                   RefList<Object>& exclude, int includeCloaked) {
  // Hands every argument on to findTarget unchanged; the exclusion list is taken by reference and
  // passed along as that same list, so the search sees the caller's own entries.
  return findTarget(x, y, faction, relation, range, exclude, includeCloaked);
}
}  // namespace

// Global script functions under the group shipTargets: findTarget is reachable without a ship
// instance.
VANTREL_SCRIPT_FUNCTIONS(shipTargets) {
  script.function("findTarget", &findTargetForScripts);
}

// Each field line binds a script name to a Ship member pointer, so scripts read and write the live
// member; every script name here matches its member name character for character, so renaming a
// member or field here means changing the other to match.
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
  // Scripts may write armour and barrier freely, but update() pulls them back each frame: armour
  // into 0..stat armour (or straight to full when invulnerable), barrier into 0..stat barrier.
  script.field("armour", &Ship::armour);
  script.field("juice", &Ship::juice);
  script.field("points", &Ship::points);
  script.field("barrier", &Ship::barrier);
  script.field("abilityList", &Ship::abilityList);
  script.field("barrierhold", &Ship::barrierhold);
  // status is the per-frame ability bonus record; update() empties it at the end of every frame,
  // or replaces it with a new record when anything else still holds it, so a script keeping the
  // old object sees frozen values.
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
  // update() overwrites afterburn from the controller and resets throttle to 0 and thrust_theta to
  // the nose after using them, so thrust a script asks for lasts only until the ship's next
  // update.
  script.field("afterburn", &Ship::afterburn);
  script.field("afterburn_old", &Ship::afterburn_old);
  script.field("throttle", &Ship::throttle);
  script.field("throttle_old", &Ship::throttle_old);
  script.field("thrust_theta", &Ship::thrust_theta);
  script.field("tweenOnHit", &Ship::tweenOnHit);
  // recent_damage_timer counts down in milliseconds in updateEffects; when it reaches 0,
  // recent_damage is zeroed and the damage number hides.
  script.field("recent_damage", &Ship::recent_damage);
  script.field("recent_damage_timer", &Ship::recent_damage_timer);
  script.field("recent_damage_delay", &Ship::recent_damage_delay);
  script.field("recent_damage_theta", &Ship::recent_damage_theta);
  script.field("recent_damage_Sprite", &Ship::recent_damage_Sprite);
  // damageBuffer survives an update only while activeDamageBuffer is set again each frame, because
  // update() clears the flag right after checking it.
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
  // While emp_timer is above 0, turn and resolve_thrust do nothing and the hit flash is held at
  // -1.
  script.field("emp_timer", &Ship::emp_timer);
  script.field("emp_resistance", &Ship::emp_resistance);
  script.field("esparks", &Ship::esparks);
  script.field("collide_sfx_countdown", &Ship::collide_sfx_countdown);
  script.field("invulnerable", &Ship::invulnerable);
  script.field("timerList", &Ship::timerList);
  // Both locks are cleared by every update(), so they hold only when set again each frame.
  script.field("weaponsLocked", &Ship::weaponsLocked);
  script.field("abilityLocked", &Ship::abilityLocked);
  script.field("dead", &Ship::dead);
  script.method("init", &Ship::init);
  script.method("updateEffects", &Ship::updateEffects);
  // Mode 1 takes an absolute heading and turns the shorter way; any other mode turns by a relative
  // angle.
  script.method("turn", &Ship::turn);
  script.method("add_thrust", &Ship::add_thrust);
  // Normally called by update() itself once per frame; calling it again from a script pushes the
  // ship a second time that frame.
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
  // The recalc_ methods below are bound like any other; nothing here calls them in any order, so
  // scripts must call them as the ship code expects.
  script.method("reset", &Ship::reset);
  script.method("recalc_base", &Ship::recalc_base);
  script.method("recalc_stats", &Ship::recalc_stats);
  script.method("recalc_cshape", &Ship::recalc_cshape);
  script.method("recalc_components", &Ship::recalc_components);
}

// Referenced by the AI dispatcher, so that the Ship class is registered for
// scripts in every program that runs behaviours.
void linkShipScriptClass() {}
