#pragma once
// A special power of one ship, named after its behaviour ("Shield", "Blink",
// "Prism", ...). A ship gets one for every powered component that names an
// ability; the ship reaches them by name (`Ship.abilityOn`, `abilityGetVar`).
// This holds the ability's state (on, passive, layer, named timers and
// numbers) and the common gate `use`; what each named ability does when
// activated and every frame belongs to the abilities themselves and is added
// beside this class. An ability whose behaviour is not written does nothing
// when activated.

#include <string>

#include "base/object.h"
#include "base/ref_list.h"
#include "script/obj_map.h"
#include "script/timer.h"
#include "script/var_array.h"
#include "sim/stat_records.h"

class Gun;
class Ship;

class Ability : public Object {
 public:
  // Sets the ability up for that name: layer, passivity, cooldown and its numbers.
  virtual int init(const std::string& abilityName, Ship* ship);
  // Tries to trigger the ability at the aim point; 1 when it was triggered.
  virtual int activate(Ship* ship, int x, int y);
  // The per-frame step.
  virtual int update(Ship* ship);
  // The common gate of active abilities: 1 (and on) when it may be used now.
  virtual int use(Ship* ship);

  std::string name;
  int passive = 0;
  int on = 0;
  int layer = 0;
  Ref<StatBonus> bonus;
  TimerList timerList;
  Ref<VarArray> vars = makeRef<VarArray>();
  Ref<ObjMap> objs = makeRef<ObjMap>();
  RefList<Gun> list;
};

// Whether the ability of that name is passive (always in force).
bool isPassiveAbility(const std::string& name);
