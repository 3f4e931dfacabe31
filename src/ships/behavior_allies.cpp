// Allies to rescue: disabled survivors a player jump-starts by touching
// them, and cryopods that shield the player with their beams.
#include <cmath>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/game_random.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/named_timers.h"
#include "shell/sound_player.h"
#include "ships/ai_functions.h"
#include "ships/ai_hooks.h"
#include "ships/behaviors.h"
#include "ships/gun.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "sim/emitter.h"
#include "sim/world_lists.h"
#include "ui/messages.h"

namespace {

// The timers shared by every survivor: one search for the player per second.
TimerList& survivorTimers() {
  // Being static, one "searchforplayer" timer serves every survivor at once rather than each
  // keeping its own.
  static TimerList timers;
  return timers;
}

// Whether the two ships' rotated boxes touch, the survivor's enlarged by 20 px.
bool boxesTouch(const Ship& survivor, const Gertrude& other) {
  // Example: a 40 x 20 survivor at hitScale 1 gives half sizes 40 and 30. A 30 x 10 ship adds a
  // reach of 15, so they touch when |along| <= 55 and |across| <= 45.
  const double halfW = survivor.wid / 2.0 * survivor.hitScale + 20;
  const double halfH = survivor.het / 2.0 * survivor.hitScale + 20;
  const double dx = other.x - static_cast<double>(survivor.x);
  const double dy = other.y - static_cast<double>(survivor.y);
  // The other ship's centre in the survivor's frame, widened by its own half size.
  const double along = dx * cosDeg(survivor.rot) + dy * sinDeg(survivor.rot);
  const double across = -dx * sinDeg(survivor.rot) + dy * cosDeg(survivor.rot);
  const double reach = std::max(other.wid, other.het) / 2.0;
  return std::fabs(along) <= halfW + reach && std::fabs(across) <= halfH + reach;
}

void playSound(const char* name, const Ship& ship) {
  // A sound that fails to load is skipped silently.
  if (Ref<Sound> sound = loadSoundCached(name))
    playSoundAt(sound, soundState().stageChannel, ship.x, ship.y, 1, 0);
}

void survivor(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  VarArray& vars = frame.vars;
  AIfunctions& ai = frame.ai;
  // 1. Its state.
  vars.init("gateworthy", 0);
  vars.init("stageend", 0);
  vars.init("jumpstarted", 0);
  vars.init("weaponshot", 1);
  ship.noItemDrop();
  goalDefaultsToPosition(frame);
  // 4. Lost.
  if (ship.armour <= 0 || ship.dead) {
    if (messageTextList().empty()) {
      bool chatbot = equalsIgnoringCase(ship.name, "chatbot") && !ship.abilityHave("Ankh");
      showMessage(chatbot ? "VIRUS SAVED TO HARD-DRIVE" : "SIGNAL LOST", 2000);
    }
    return;
  }
  if (vars.get("jumpstarted") == 0) {
    // 2. Waiting for a player's touch.
    if (!frame.target) {
      if (namedTimerTick(survivorTimers(), "searchforplayer", 1000)) {
        // When several players exist, the last one in the ship list becomes the target.
        simWorld().shipList.forEach([&](Entity& entity) {
          Ship* other = asShip(entity);
          if (other && other->behavior == "player" && other->placeholder)
            control.target = other->placeholder;
        });
      }
    } else if (boxesTouch(ship, *frame.target)) {
      aiCreateText("JUMPSTARTED!", toIntSaturating(ship.x), toIntSaturating(ship.y - 50), 1000);
      playSound("misc_jumpstart.wav", ship);
      Ref<Emitter> burst = spawnEmitter("emp_burst", 0);
      burst->x = ship.x;
      burst->y = ship.y;
      burst->upload(0, 0, 0);
      vars.set("jumpstarted", 1);
      vars.set("gateworthy", 1);
      return;
    }
    // `namedTimerAdd` is called every frame, with a fresh random length of 1600 to 1800 ms.
    namedTimerAdd(ship.timerList, "distress", gameRandom().range(1600, 1800), 0);
    if (namedTimerTick(ship.timerList, "distress", -1))
      aiCreateText("Apply percussive maintenance!", toIntSaturating(ship.x),
                   toIntSaturating(ship.y - 20), 1000);
    ai.face(&ship, "go", 0);
    return;
  }
  // 3. Fighting beside the player, then gathering at the centre.
  const bool stageEnd = vars.get("stageend") == 1;
  // A smaller avoidance radius at stage end lets the survivors bunch up at the gathering point.
  ai.setProximityAvoid(&ship, stageEnd ? 50 : 256);
  ai.holdingPattern(&ship);
  if (!stageEnd) {
    vars.init("holdrad", 400);
    // The orbit is kept within the main guns' reach, minus 25 px, so the target stays in range.
    // Without main guns it shrinks to 5.
    float reach = ship.gunGroup[0].empty() ? 5.0f : groupMaxRange(&ship, 0) - 25;
    vars.set("holdrad", std::min(vars.get("holdrad"), reach));
    ai.getTarget(&ship, 3900, 1500, -1, 1);
    if (!frame.target) {
      ai.face(&ship, "go", 0);
    } else {
      ai.setGoalTo(&ship, "target");
      ai.face(&ship, "goal", 0);
      if (vars.get("weaponshot") != 0) ai.fireAIWeapons(&ship, 0, 0, 0);
    }
  } else {
    // The damage buffer is topped up every frame while gathering.
    ship.addDamageBuffer(6);
    ai.setGoalTo(&ship, "center");
    vars.set("holdrad", 50);
    vars.set("gateworthy", 1);
    ai.face(&ship, "go", 0);
  }
  ai.go(&ship, 1.0f);
}

void survivorJumpstarted(BehaviorFrame& frame) {
  // Setting the flag every frame means this variant never waits for a touch.
  frame.vars.set("jumpstarted", 1);
  survivor(frame);
}

void cryopod(BehaviorFrame& frame) {
  Ship& ship = frame.ship;
  Control& control = frame.control;
  frame.vars.init("gateworthy", 1);
  // Faction 1 is forced every frame, whatever was set before.
  ship.faction = 1;
  if (equalsIgnoringCase(ship.name, "databank")) frame.vars.init("caution", 1);
  if (frame.vars.get("init") == 0) {
    frame.vars.set("init", 1);
    ship.gunGroup[0].forEach([&](Gun& gun) {
      if (gun.gunClass != "beam") return;
      // Each beam's range is scaled by a random factor between 0.75 and 1.25 once, so 400 becomes
      // 300 to 500. "signature" ends up with the damage of the last beam gun in the group.
      gun.shotrange = finiteOrZero(gun.shotrange * (1 + gameRandom().uniform(-0.25, 0.25)));
      frame.vars.set("signature", std::fabs(gun.shotdamage));
    });
  }
  const float reach = groupMaxRange(&ship, 0);
  if (!frame.target) {
    // Without a target the pod slows by 5 per frame, down to 0.
    ship.speed = ship.speed > 5 ? ship.speed - 5 : 0;
    if (control.hasTimerTicked("targetCheck", 1000)) {
      // The closest ally within reach that a player flies.
      RefList<Object> exclude;
      exclude.addLast(Ref<Object>(&ship));
      // Ships that are not players are added to the exclusion list one by one, so each search
      // returns the next closest ally until a player is found or none are left.
      while (Ref<Gertrude> found =
                 findTarget(toIntSaturating(ship.x), toIntSaturating(ship.y), ship.faction, 1,
                            toIntSaturating(reach), exclude, 1)) {
        if (found->behavior == "player") {
          control.target = found;
          break;
        }
        exclude.addLast(Ref<Object>(found.get()));
      }
    }
    return;
  }
  Gertrude& target = *frame.target;
  // A target out of reach is dropped, and the search restarts on a later frame.
  if (approxDistance(target.x - static_cast<double>(ship.x),
                     target.y - static_cast<double>(ship.y)) > reach) {
    control.target = nullptr;
    return;
  }
  frame.ai.fireWeapons(&ship, 0, toIntSaturating(target.x), toIntSaturating(target.y));
}

}  // namespace

// Registers the three behaviours under the names ships select them by.
void addAllyBehaviors(BehaviorTable& table) {
  table["survivor"] = &survivor;
  table["survivor_jumpstarted"] = &survivorJumpstarted;
  table["cryopod"] = &cryopod;
}
