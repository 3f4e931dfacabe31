/*
 * Registers the starmap's wave and event records with scripts, and turns each into its
 * "@"-separated text form and back. For each type, toString and fromTokens walk the same field
 * sequence, so a field added to one must be added at the same place in the other, or every later
 * field reads shifted. Two free functions also build independent copies of either record, field by
 * field.
 */
#include "campaign/mob_wave.h"

#include "campaign/starmap_text.h"
#include "script/script_class.h"

namespace {
// The separator between the fields of a wave or event form.
constexpr char sep = starmap_separator::part;
}

VANTREL_SCRIPT_CLASS(MobWave, Object) {
  script.field("tilex", &MobWave::tilex);
  script.field("tiley", &MobWave::tiley);
  script.field("state", &MobWave::state);
  script.field("spawnmode", &MobWave::spawnmode);
  script.field("spawndelay", &MobWave::spawndelay);
  script.field("spawnnum", &MobWave::spawnnum);
  script.field("faction", &MobWave::faction);
  script.field("group", &MobWave::group);
  script.field("trigger", &MobWave::trigger);
  script.field("behavior", &MobWave::behavior);
  script.field("config", &MobWave::config);
  script.field("name", &MobWave::name);
  script.method("toString", &MobWave::toString);
  script.method("fromString", &MobWave::fromString);
  script.method("Compare", &MobWave::Compare);
}

VANTREL_SCRIPT_CLASS(Event, Object) {
  script.field("name", &Event::name);
  script.field("selectable", &Event::selectable);
  script.field("text", &Event::text);
  script.field("mug", &Event::mug);
  script.field("group", &Event::group);
  script.field("skippable", &Event::skippable);
  script.method("toString", &Event::toString);
  script.method("fromString", &Event::fromString);
}

std::string MobWave::toString() const {
  std::string out;
  appendStarmapText(out, name, sep);
  appendStarmapText(out, config, sep);
  appendStarmapText(out, behavior, sep);
  // The nine integers follow the three texts in this fixed order; fromTokens reads them back in
  // the same order.
  for (int value : {trigger, group, faction, spawnnum, spawndelay, spawnmode, state, tilex, tiley})
    appendStarmapInt(out, value, sep);
  return out;
}

void MobWave::fromTokens(std::vector<std::string> tokens) {
  // Reads the texts first, then the integers, in the order toString wrote them.
  StarmapFields in(std::move(tokens));
  name = in.text();
  config = in.text();
  behavior = in.text();
  for (int* value :
       {&trigger, &group, &faction, &spawnnum, &spawndelay, &spawnmode, &state, &tilex, &tiley})
    *value = in.integer();
}

int MobWave::Compare(Object* other) const {
  const auto* wave = dynamic_cast<const MobWave*>(other);
  // A null pointer or any object that is not a wave orders as later.
  if (!wave) return 1;
  // Only spawndelay decides the order, so waves that differ in other fields but share a delay
  // compare as 0. Example: 1500 against 3000 gives -1.
  if (spawndelay != wave->spawndelay) return spawndelay < wave->spawndelay ? -1 : 1;
  return 0;
}

std::string Event::toString() const {
  std::string out;
  appendStarmapText(out, name, sep);
  // The fields are written in the order name, selectable, text, mug, group, skippable, and
  // fromTokens reads them back in that order.
  appendStarmapInt(out, selectable, sep);
  appendStarmapText(out, text, sep);
  appendStarmapText(out, mug, sep);
  appendStarmapInt(out, group, sep);
  appendStarmapInt(out, skippable, sep);
  return out;
}

void Event::fromTokens(std::vector<std::string> tokens) {
  StarmapFields in(std::move(tokens));
  name = in.text();
  selectable = in.integer();
  text = in.text();
  mug = in.text();
  group = in.integer();
  skippable = in.integer();
}

Ref<MobWave> copyWave(const MobWave& wave) {
  // A new object is built field by field, so changes to the copy leave the source wave untouched.
  Ref<MobWave> copy = makeRef<MobWave>();
  copy->tilex = wave.tilex;
  copy->tiley = wave.tiley;
  copy->state = wave.state;
  copy->spawnmode = wave.spawnmode;
  copy->spawndelay = wave.spawndelay;
  copy->spawnnum = wave.spawnnum;
  copy->faction = wave.faction;
  copy->group = wave.group;
  copy->trigger = wave.trigger;
  copy->behavior = wave.behavior;
  copy->config = wave.config;
  copy->name = wave.name;
  return copy;
}

Ref<Event> copyEvent(const Event& event) {
  // Built field by field like copyWave, so the copy and the source can change apart.
  Ref<Event> copy = makeRef<Event>();
  copy->name = event.name;
  copy->selectable = event.selectable;
  copy->text = event.text;
  copy->mug = event.mug;
  copy->group = event.group;
  copy->skippable = event.skippable;
  return copy;
}
