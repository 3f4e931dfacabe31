/*
 * Registers every placeholder field with scripts under its own name, plus add_force, so scripts
 * read a ship's last copied state and queue forces on it without holding the ship, even after the
 * ship is gone.
 */
#include "sim/gertrude.h"

#include "script/script_class.h"
#include "sim/entity.h"

VANTREL_SCRIPT_CLASS(Gertrude, Object) {
  script.field("name", &Gertrude::name);
  script.field("config", &Gertrude::config);
  script.field("behavior", &Gertrude::behavior);
  script.field("faction", &Gertrude::faction);
  script.field("x", &Gertrude::x);
  script.field("y", &Gertrude::y);
  script.field("wid", &Gertrude::wid);
  script.field("het", &Gertrude::het);
  script.field("rot", &Gertrude::rot);
  script.field("movrot", &Gertrude::movrot);
  script.field("speed", &Gertrude::speed);
  script.field("juice", &Gertrude::juice);
  script.field("juiceUse", &Gertrude::juiceUse);
  script.field("overheat", &Gertrude::overheat);
  script.field("barrier", &Gertrude::barrier);
  script.field("damageBuffer", &Gertrude::damageBuffer);
  script.field("dead", &Gertrude::dead);
  script.field("cloaked", &Gertrude::cloaked);
  script.field("ord", &Gertrude::ord);
  script.field("idnum", &Gertrude::idnum);
  script.field("nemesis_idnum", &Gertrude::nemesis_idnum);
  script.field("nemesis_behavior", &Gertrude::nemesis_behavior);
  script.field("nemesis", &Gertrude::nemesis);
  // The queue itself is visible to scripts too, not only through add_force.
  script.field("forceList", &Gertrude::forceList);
  script.method("add_force", &Gertrude::add_force);
}

void Gertrude::add_force(float angle, float F) {
  // Arguments go angle first, then magnitude, the same order as Force's two-argument constructor.
  queueForce(forceList, angle, F);
}
