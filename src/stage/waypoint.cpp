/*
 * Exposes Waypoint to scripts as an Object subclass, with its five integer fields under their own
 * names.
 */
#include "stage/waypoint.h"

#include "script/script_class.h"

VANTREL_SCRIPT_CLASS(Waypoint, Object) {
  script.field("x", &Waypoint::x);
  script.field("y", &Waypoint::y);
  script.field("beacon", &Waypoint::beacon);
  script.field("playerProx", &Waypoint::playerProx);
  script.field("on", &Waypoint::on);
}
