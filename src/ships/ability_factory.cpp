// The ability factory, the common frame step and the helpers the families share.
#include <array>
#include <string_view>

#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "ships/ability_kinds.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "sim/effect_sounds.h"
#include "sim/sprite.h"

namespace {

constexpr std::array<std::string_view, 21> abilityNames{
    "Shield", "Shield2",    "EMP",       "Pulsar",      "Noxious", "Blink",    "Blink2",
    "Cloak",  "Timewarp",   "Timewarp2", "Kickstarter", "Prism",   "Illusory", "Cowcatcher",
    "Tron",   "Sweet Rims", "PD",        "Coolant",     "Ankh",    "Vampiric", "Initshield"};

// Abilities whose whole work is done where others look them up by name.
class PlainAbility : public GameAbility {};

}  // namespace

std::string canonicalAbilityName(const std::string& abilityName) {
  for (std::string_view known : abilityNames)
    if (equalsIgnoringCase(known, abilityName)) return std::string(known);
  return abilityName;
}

Ref<Ability> makeAbility(const std::string& abilityName) {
  const std::string proper = canonicalAbilityName(abilityName);
  if (Ref<Ability> a = makeDefensiveAbility(proper)) return a;
  if (Ref<Ability> a = makeBurstAbility(proper)) return a;
  if (Ref<Ability> a = makeMovementAbility(proper)) return a;
  if (Ref<Ability> a = makePassiveAbility(proper)) return a;
  return makeRef<PlainAbility>();
}

int GameAbility::update(Ship* ship) {
  if (!ship) return 0;
  Ref<Ship> keep(ship);
  // 1. Hidden only while an ability says so this frame.
  vars->set("cloaked", 0);
  // 2-4. The ability's own work.
  step(*ship);
  // 5. An active ability that is off cools down and announces itself ready.
  if (!passive && !on) {
    const bool wasDone = namedTimerTime(timerList, "cooldown") <= 0;
    const int ran = namedTimerTick(timerList, "cooldown", -1);
    if (ran && !wasDone && vars->get("skipgfx") == 0 && vars->get("notify") == 1) {
      abilityText(*ship, name + " ready!");
      if (ship->behavior == "player") playEffectSoundAt("ability_ready.wav", ship->x, ship->y, 1.0);
    }
    afterCooldown(namedTimerTime(timerList, "cooldown") > 0);
  }
  return 0;
}

AbilityHooks& abilityHooks() {
  static AbilityHooks hooks;
  return hooks;
}

void abilitySound(Ship& ship, const char* soundName) {
  playEffectSoundAt(soundName, ship.x, ship.y, 1.0);
}

void abilityText(Ship& ship, const std::string& text) {
  makeText(text, toIntSaturating(ship.x), toIntSaturating(ship.y + 20), 1000);
}

int countAbilities(Ship& ship, const char* first, const char* second) {
  return ship.abilityHave(first) + ship.abilityHave(second);
}
