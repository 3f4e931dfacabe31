/*
 * Exposes the base and bonus stat records to scripts, with helpers that copy one record or sum a
 * list of bonuses. Every sum, and the bonus copy, accumulates through `addBonus`. It adds fourteen
 * fields and treats `shotdurable` as a flag set by any element, never as a count.
 */
#include "sim/stat_records.h"

#include "script/script_class.h"

VANTREL_SCRIPT_CLASS(StatBase, Object) {
  script.field("armour", &StatBase::armour);
  script.field("juice", &StatBase::juice);
  script.field("turnRate", &StatBase::turnRate);
  script.field("maxSpeed", &StatBase::maxSpeed);
  script.field("thrust", &StatBase::thrust);
  script.field("strafe", &StatBase::strafe);
  script.field("barrier", &StatBase::barrier);
}

VANTREL_SCRIPT_CLASS(StatBonus, Object) {
  script.field("armour", &StatBonus::armour);
  script.field("juice", &StatBonus::juice);
  script.field("turnRate", &StatBonus::turnRate);
  script.field("maxSpeed", &StatBonus::maxSpeed);
  script.field("thrust", &StatBonus::thrust);
  script.field("strafe", &StatBonus::strafe);
  script.field("barrier", &StatBonus::barrier);
  script.field("recycle", &StatBonus::recycle);
  script.field("shotspeed", &StatBonus::shotspeed);
  script.field("damage", &StatBonus::damage);
  script.field("range", &StatBonus::range);
  script.field("juicecost", &StatBonus::juicecost);
  script.field("burst", &StatBonus::burst);
  script.field("crit", &StatBonus::crit);
  script.field("shotdurable", &StatBonus::shotdurable);
}

namespace {
// Taking the address of the overloaded `sumStatBonuses` would be ambiguous, so this wrapper fixes
// the RefList<Object> overload for script binding.
Ref<StatBonus> sumStatBonusList(RefList<Object>& list) {
  return sumStatBonuses(list);
}
}  // namespace

VANTREL_SCRIPT_FUNCTIONS(statRecords) {
  script.function("copyStatBase", &copyStatBase);
  script.function("copyStatBonus", &copyStatBonus);
  script.function("sumStatBonuses", &sumStatBonusList);
}

namespace {

void addBonus(StatBonus& sum, const StatBonus& b) {
  sum.armour += b.armour;
  sum.juice += b.juice;
  sum.turnRate += b.turnRate;
  sum.maxSpeed += b.maxSpeed;
  sum.thrust += b.thrust;
  sum.strafe += b.strafe;
  sum.barrier += b.barrier;
  sum.recycle += b.recycle;
  sum.shotspeed += b.shotspeed;
  sum.damage += b.damage;
  sum.range += b.range;
  sum.juicecost += b.juicecost;
  sum.burst += b.burst;
  sum.crit += b.crit;
  // A non-zero value sets the sum to 1 and a zero never clears it: flags of 2 and 0 give 1.
  if (b.shotdurable) sum.shotdurable = 1;
}

}  // namespace

Ref<StatBase> copyStatBase(StatBase* s) {
  Ref<StatBase> copy = makeRef<StatBase>();
  // A null record yields the StatBase defaults, such as armour 10 and turn rate 360.
  if (!s) return copy;
  copy->armour = s->armour;
  copy->juice = s->juice;
  copy->turnRate = s->turnRate;
  copy->maxSpeed = s->maxSpeed;
  copy->thrust = s->thrust;
  copy->strafe = s->strafe;
  copy->barrier = s->barrier;
  return copy;
}

Ref<StatBonus> copyStatBonus(StatBonus* s) {
  Ref<StatBonus> copy = makeRef<StatBonus>();
  if (s) addBonus(*copy, *s);
  // Adding onto zeros would turn a `shotdurable` of 2 into 1, so the exact value is copied after.
  if (s) copy->shotdurable = s->shotdurable;
  return copy;
}

Ref<StatBonus> sumStatBonuses(const RefList<StatBonus>& list) {
  Ref<StatBonus> sum = makeRef<StatBonus>();
  // Null entries are skipped.
  for (auto* link = list.firstLink(); link; link = link->next)
    if (link->value) addBonus(*sum, *link->value);
  return sum;
}

Ref<StatBonus> sumStatBonuses(RefList<Object>& list) {
  Ref<StatBonus> sum = makeRef<StatBonus>();
  for (auto* link = list.firstLink(); link; link = link->next)
    if (auto* bonus = dynamic_cast<const StatBonus*>(link->value.get())) addBonus(*sum, *bonus);
  return sum;
}

Ref<StatBonus> sumStatBonuses(std::span<const Ref<StatBonus>> list) {
  Ref<StatBonus> sum = makeRef<StatBonus>();
  // Null refs add nothing, so an empty or all-null span gives zeros.
  for (const Ref<StatBonus>& bonus : list)
    if (bonus) addBonus(*sum, *bonus);
  return sum;
}
