#include "sim/stat_records.h"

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
  if (b.shotdurable) sum.shotdurable = 1;
}

}  // namespace

Ref<StatBase> copyStatBase(const StatBase* s) {
  Ref<StatBase> copy = makeRef<StatBase>();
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

Ref<StatBonus> copyStatBonus(const StatBonus* s) {
  Ref<StatBonus> copy = makeRef<StatBonus>();
  if (s) addBonus(*copy, *s);
  if (s) copy->shotdurable = s->shotdurable;
  return copy;
}

Ref<StatBonus> sumStatBonuses(const RefList<Object>& list) {
  Ref<StatBonus> sum = makeRef<StatBonus>();
  for (auto* link = list.firstLink(); link; link = link->next)
    if (auto* bonus = dynamic_cast<const StatBonus*>(link->value.get())) addBonus(*sum, *bonus);
  return sum;
}

Ref<StatBonus> sumStatBonuses(std::span<const Ref<StatBonus>> list) {
  Ref<StatBonus> sum = makeRef<StatBonus>();
  for (const Ref<StatBonus>& bonus : list)
    if (bonus) addBonus(*sum, *bonus);
  return sum;
}
