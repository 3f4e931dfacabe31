/*
 * Exposes Room's fields and its two methods to room scripts and implements them. addActor builds
 * each actor from the named actor script through newActor and appends it, so actorList keeps the
 * order the script added them in.
 */
#include "campaign/room.h"

#include "campaign/actor.h"
#include "script/script_class.h"

VANTREL_SCRIPT_CLASS(Room, Object) {
  script.field("name", &Room::name);
  script.field("scriptslot", &Room::scriptslot);
  script.field("actorList", &Room::actorList);
  script.field("width", &Room::width);
  script.field("height", &Room::height);
  script.field("stackable", &Room::stackable);
  script.field("visible", &Room::visible);
  script.field("compressed", &Room::compressed);
  script.field("lots", &Room::lots);
  script.field("placed", &Room::placed);
  script.field("level", &Room::level);
  script.field("wave", &Room::wave);
  script.method("addActor", &Room::addActor);
  script.method("setWave", &Room::setWave);
}

Room::~Room() = default;

void Room::addActor(const std::string& actorScript) {
  actorList.addLast(newActor(actorScript));
}

void Room::setWave(int n) {
  wave = n;
}
