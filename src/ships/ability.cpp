/*
 * Gives each known ability name its passivity, layer and starting cooldown from a fixed table, and
 * implements the base Ability's setup and the shared gate for active abilities. `init` looks the
 * name up through `rowOf`, seeds the "cooldown" named timer and a few per-name numbers in `vars`.
 * `use` later reads that timer and the ship's "overheat" timer before switching the ability on and
 * charging its "cost" against the ship's barrier. `activate` and `update` do nothing here and
 * return 0. The registration block at the end exposes the fields and the four methods to scripts.
 */
#include "ships/ability.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "script/named_timers.h"
#include "script/script_class.h"
#include "ships/gun.h"
#include "ships/ship.h"

namespace {

// One table row: `passive` marks an ability that is always in force, and `cooldown` is the first
// length given to the "cooldown" timer in `init`.
struct AbilityRow {
  std::string_view name;
  bool passive;
  int layer;
  int cooldown;
};

// Layer and cooldown of each named ability; any other name is active, layer 0, 1 ms.
constexpr std::array<AbilityRow, 21> abilityTable{{
    {"Shield", false, 2, 3000},
    {"Shield2", false, 2, 9000},
    {"EMP", false, 3, 10000},
    {"Pulsar", false, 3, 2500},
    {"Noxious", false, 3, 10000},
    {"Blink", false, 1, 1000},
    {"Blink2", false, 1, 300},
    {"Cloak", false, 2, 10000},
    {"Timewarp", false, 4, 5000},
    {"Timewarp2", false, 4, 500},
    {"Kickstarter", false, 0, 300},
    {"Prism", true, 0, 1},
    {"Illusory", true, 0, 1},
    {"Cowcatcher", true, 0, 1},
    {"Tron", true, 0, 1},
    {"Sweet Rims", true, 0, 1},
    {"PD", true, 0, 1},
    {"Coolant", true, 0, 1},
    {"Ankh", true, 0, 1},
    {"Vampiric", true, 0, 1},
    {"Initshield", true, 0, 1},
}};

// Exact, case-sensitive match over the 21 rows; null for any other name, so callers keep their own
// defaults.
const AbilityRow* rowOf(const std::string& name) {
  for (const AbilityRow& row : abilityTable)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace

// Names missing from the table count as active.
bool isPassiveAbility(const std::string& abilityName) {
  const AbilityRow* row = rowOf(abilityName);
  return row && row->passive;
}

int Ability::init(const std::string& abilityName, Ship* ship) {
  name = abilityName;
  vars->set("notify", 1);
  int cooldown = 1;
  // An unknown name leaves `passive` and `layer` as they were and keeps the 1 ms cooldown.
  if (const AbilityRow* row = rowOf(abilityName)) {
    passive = row->passive ? 1 : 0;
    layer = row->layer;
    cooldown = row->cooldown;
  }
  if (name == "Prism") vars->set("deflection", 25);
  if (name == "Cowcatcher") vars->set("DR", 0.5f);
  // With "notify" at 0, GameAbility::update never shows the " ready!" notice for Kickstarter.
  if (name == "Kickstarter") {
    vars->set("doesnotcount", 1);
    vars->set("notify", 0);
  }
  // `init` rather than `set`, so a "doesnotcount" value already present is kept.
  if (passive) vars->init("doesnotcount", 1);
  // A fresh ability starts cooling down: a new "Shield" has 3000 ms on its timer, and `use`
  // refuses it until that has run down.
  namedTimerReset(timerList, "cooldown", cooldown);
  namedTimerSetLoop(timerList, "cooldown", 0);
  return 0;
}

int Ability::activate(Ship* ship, int x, int y) {
  return 0;
}

int Ability::update(Ship* ship) {
  return 0;
}

// Each refusal returns 0 and leaves `on` untouched, so a later call can try again.
int Ability::use(Ship* ship) {
  if (passive || on || !ship) return 0;
  if (namedTimerTime(ship->timerList, "overheat") > 0) return 0;
  if (namedTimerTime(timerList, "cooldown") > 0) return 0;
  on = 1;
  float cost = vars->get("cost");
  float most = ship->stat ? static_cast<float>(ship->stat->barrier) : 0.0f;
  // A cost above the barrier is not refused; the barrier is clamped instead. With barrier 40 and
  // stat barrier 100, a cost of 25 leaves 15 and a cost of 60 leaves 0.
  ship->barrier = std::clamp(ship->barrier - cost, 0.0f, std::max(0.0f, most));
  namedTimerReset(timerList, "cooldown", -1);
  return 1;
}

VANTREL_SCRIPT_CLASS(Ability, Object) {
  script.field("name", &Ability::name);
  script.field("passive", &Ability::passive);
  script.field("on", &Ability::on);
  script.field("layer", &Ability::layer);
  script.field("bonus", &Ability::bonus);
  script.field("timerList", &Ability::timerList);
  script.field("vars", &Ability::vars);
  script.field("objs", &Ability::objs);
  script.field("list", &Ability::list);
  script.method("init", &Ability::init);
  script.method("activate", &Ability::activate);
  script.method("update", &Ability::update);
  script.method("use", &Ability::use);
}
