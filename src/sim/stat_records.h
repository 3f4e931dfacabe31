#pragma once
// The two stat records that chassis, components and ships combine: a ship's
// base stats (`StatBase`) and the additive modifiers of components and shape
// bonuses (`StatBonus`), with the copy and sum helpers scripts call.

#include <span>

#include "base/object.h"
#include "base/ref_list.h"

class StatBase : public Object {
 public:
  float armour = 10.0f;
  float juice = 1.5f;
  float turnRate = 360.0f;
  float maxSpeed = 150.0f;
  float thrust = 0.37f;
  float strafe = 0.8f;
  int barrier = 0;
};

class StatBonus : public Object {
 public:
  float armour = 0;
  float juice = 0;
  float turnRate = 0;
  float maxSpeed = 0;
  float thrust = 0;
  float strafe = 0;
  float barrier = 0;
  float recycle = 0;
  float shotspeed = 0;
  float damage = 0;
  float range = 0;
  int juicecost = 0;
  int burst = 0;
  float crit = 0;
  int shotdurable = 0;
};

// A field-by-field copy (a null record copies as the defaults).
Ref<StatBase> copyStatBase(StatBase* s);
// A field-by-field copy (a null record copies as all zeros).
Ref<StatBonus> copyStatBonus(StatBonus* s);
// The sums of every field over the list; `shotdurable` is 1 if any element has
// it. Elements that are not StatBonus records are skipped; an empty list gives zeros.
Ref<StatBonus> sumStatBonuses(RefList<Object>& list);
Ref<StatBonus> sumStatBonuses(const RefList<StatBonus>& list);
Ref<StatBonus> sumStatBonuses(std::span<const Ref<StatBonus>> list);
