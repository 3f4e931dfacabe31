#pragma once
// The named abilities: the factory that makes the right one for a name, and
// the common frame step they share. Names are matched ignoring case and the
// ability takes the name's proper spelling ("shield" becomes "Shield"); a name
// outside the game's set gives an active ability that does nothing when
// activated. Each family (shields and cloak, bursts, movement and time,
// passives) lives in its own file beside this one.

#include <functional>
#include <string>

#include "base/object.h"
#include "ships/ability.h"

class Ship;

// The proper spelling of a known ability name (ignoring case); any other name unchanged.
std::string canonicalAbilityName(const std::string& abilityName);

// A new, not yet initialised ability of the kind the name selects.
Ref<Ability> makeAbility(const std::string& abilityName);

// The frame step of every named ability: "cloaked" cleared, the ability's own
// work (`step`), then the cooldown of an active ability that is off, with its
// " ready!" notice.
class GameAbility : public Ability {
 public:
  int update(Ship* ship) final;

 protected:
  // The ability's own per-frame work.
  virtual void step(Ship& ship) {}
  // Runs after the cooldown tick of an active ability that is off.
  virtual void afterCooldown(bool cooling) {}
};

// The "Ankh" second life: 1 when the ship was saved (death ends there).
bool reviveWithAnkh(Ship& ship);

// What abilities need from the stage. Filled at start-up; while empty the
// arena is unbounded.
struct AbilityHooks {
  // The arena's half extents in pixels (0 or less: no bound on that axis).
  std::function<void(int& halfWidth, int& halfHeight)> arenaHalfSize;
};
AbilityHooks& abilityHooks();

// Makers of each family: null when the name is not theirs.
Ref<Ability> makeDefensiveAbility(const std::string& canonicalName);
Ref<Ability> makeBurstAbility(const std::string& canonicalName);
Ref<Ability> makeMovementAbility(const std::string& canonicalName);
Ref<Ability> makePassiveAbility(const std::string& canonicalName);

// Sound and floating text shared by the families.
void abilitySound(Ship& ship, const char* soundName);
void abilityText(Ship& ship, const std::string& text);
// Number of abilities of the ship with one of the two names.
int countAbilities(Ship& ship, const char* first, const char* second);
