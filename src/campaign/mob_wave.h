#pragma once
// The starmap's small records: a wave of ships that appears when a battle is
// fought at an actor (MobWave), and one thing that happens there (Event):
// a battle, a shop, a message, a reward, a story trigger, or a battle
// parameter that never fires by itself (selectable 0). Both have a text
// form, fields each followed by "@" (see starmap_text.h).

#include <list>
#include <string>
#include <vector>

#include "base/object.h"
#include "campaign/starmap_text.h"

class MobWave : public Object {
 public:
  // The text form: name, config, behavior, trigger, group, faction,
  // spawnnum, spawndelay, spawnmode, state, tilex, tiley, each + "@".
  std::string toString() const;
  // Fills the fields from the tokens of a form split at "@".
  void fromTokens(std::vector<std::string> tokens);
  void fromString(std::list<std::string>& tokens) { fromTokens(tokensOf(tokens)); }
  // Orders waves by spawndelay: -1 earlier, 0 the same, 1 later; anything
  // that is not a wave counts as later.
  int Compare(Object* other) const;

  int tilex = 255, tiley = 255;  // 255, 255: a random tile
  int state = 0;
  int spawnmode = 0;
  int spawndelay = 1500;  // milliseconds
  int spawnnum = 1;
  int faction = 0;
  int group = 0;
  int trigger = 0;
  std::string behavior;
  std::string config;  // the chassis's configuration
  std::string name;    // the chassis
};

class Event : public Object {
 public:
  // The text form: name, selectable, text, mug, group, skippable, each + "@".
  std::string toString() const;
  void fromTokens(std::vector<std::string> tokens);
  void fromString(std::list<std::string>& tokens) { fromTokens(tokensOf(tokens)); }

  std::string name;    // what the event does
  int selectable = 0;  // the arrival layer it fires at (0: a battle parameter)
  std::string text;
  std::string mug;  // a portrait name
  int group = 0;
  int skippable = 0;
};

// A copy of a wave or an event with every field equal.
Ref<MobWave> copyWave(const MobWave& wave);
Ref<Event> copyEvent(const Event& event);
