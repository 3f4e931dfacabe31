// The starmap's frame: the mode's work (navigation with its event pacing,
// the battle intro, or the hand-over of an event to the game session), the
// bank's rising numbers, the fade, the view's scroll and the upkeep of every
// node (exploring, effects, explosions, behaviours).
#include <algorithm>
#include <cmath>

#include "base/game_random.h"
#include "campaign/hud_starnode.h"
#include "campaign/mob_wave.h"
#include "campaign/node.h"
#include "script/named_timers.h"
#include "shell/cursor.h"
#include "shell/frame_timing.h"
#include "shell/music_player.h"
#include "shell/sound_player.h"
#include "ui/messages.h"

namespace {

// A fade covers the remaining distance at a rate scaled by frameMs / fadeMs (see updateFade).
constexpr float fadeMs = 300;
constexpr int explodePaceMs = 150;
constexpr int flashPaceMs = 150;
constexpr int firstFlashMs = 10;
// Event layers above 8 mean the node's events are finished; at layer 5 any queued explosions
// start.
constexpr int doneLayer = 8;
constexpr int explosionLayer = 5;

// Linear search; the first timer with the name is returned, or nullptr if none.
Timer* timerNamed(RefList<Timer>& timers, const char* name) {
  for (RefList<Timer>::Link* link = timers.firstLink(); link; link = link->next)
    if (link->value->name == name) return link->value.get();
  return nullptr;
}

// An actor's place relative to its node's centre, in pixels.
float offsetX(const Actor& actor, const Node& node) {
  return actor.screenX(node.x) - node.screenX();
}
float offsetY(const Actor& actor, const Node& node) {
  return actor.screenY(node.y) - node.screenY();
}

}  // namespace

// Frame timing is updated first, so every later step this frame sees the current frameMs. The
// click is read once and stored for all of them.
void HUD_starnode::update(int /*flag: the screen reads the cursor itself*/) {
  updateFrameTiming();
  theCursor().update(0);
  updateMusic();
  click = theCursor().click;

  updateBank();
  updateFade();
  updateNodes();
  updateScroll();
  stepDialogue();

  if (mode == "MODE_NAVIGATION") {
    updatePlayer();
    RefList<Messagebox>& boxes = dialogueList();
    // A click on the first box finishes its typing; a click on a fully shown box zeroes ptimer.
    if (Ref<Messagebox> box = boxes.first(); box && click == 1) {
      int length = static_cast<int>(box->message.size());
      if (box->progress < length)
        box->progress = length;
      else
        box->ptimer = 0;
    }
    // When no dialogue is left, event pacing is no longer held up by listenToMessage.
    if (boxes.empty()) listenToMessage = 0;
    updateEventPacing();
    // The self-destruct event is triggered with no source actor, and only while the countdown
    // timer exists.
    if (namedTimerExists(timerList, "destructCountdown") &&
        namedTimerTick(timerList, "destructCountdown", -1)) {
      Ref<Event> selfDestruct = makeRef<Event>();
      selfDestruct->name = "selfdestruct";
      triggerEvent(nullptr, selfDestruct.get());
    }
  } else if (mode == "MODE_BATTLE") {
    updateBattle();
  } else {
    // An event label: fade out (unless the event asked not to), then hand
    // the label to the game session.
    fadeTarget = 1;
    // With fadeOnEvent set, the hand-over waits for a full fade-out. fadeOnEvent is then set back
    // to 1 for the next event.
    if (!fadeOnEvent || fadeCurrent >= 1) {
      callEvent = mode;
      mode = "MODE_NAVIGATION";
      fadeOnEvent = 1;
    }
  }
  // Saving is allowed only once the current node is finished (layer above 8), the ship is alive
  // and the leg is not won.
  savable = pnode && pnode->eventLayer > doneLayer && health > 0 && !dead && !victory ? 1 : 0;
}

// On each movedelay tick, fires at most one event whose selectable matches the node's current
// layer. When the layer has none, it moves up a layer. The routine waits while explosions run or a
// message is being listened to. Layer 0 is treated as 1.
void HUD_starnode::updateEventPacing() {
  Node* node = pnode.get();
  if (!node || !node->explodingActorList.empty() || listenToMessage) return;
  if (!namedTimerTick(timerList, "movedelay", -1)) return;
  if (node->eventLayer == 0) node->eventLayer = 1;
  while (true) {
    for (RefList<Actor>::Link* link = node->actorList.firstLink(); link; link = link->next) {
      Ref<Actor> actor = link->value;
      for (RefList<Event>::Link* e = actor->eventList.firstLink(); e; e = e->next) {
        if (e->value->selectable != node->eventLayer) continue;
        Ref<Event> event = e->value;
        // Triggering an event restarts movedelay at 100 and returns without advancing the layer,
        // so the same layer is searched again on the next tick.
        namedTimerReset(timerList, "movedelay", 100);
        triggerEvent(actor.get(), event.get());
        return;
      }
    }
    ++node->eventLayer;
    // On reaching layer 5, queued explode actors move to the exploding list that updateNodes works
    // through. Pacing then pauses until that list is empty (see the early return above).
    if (node->eventLayer == explosionLayer && !node->explodeActorList.empty()) {
      namedTimerReset(timerList, "movedelay", 50);
      node->explodeActorList.forEach(
          [&](Actor& actor) { node->explodingActorList.addLast(Ref<Actor>(&actor)); });
      node->explodeActorList.clear();
      return;
    }
    // Each pass beyond layer 8 counts every fleet member's positive repair timer down by one. A
    // member whose timer reaches zero leaves fleetDamagedList.
    if (node->eventLayer > doneLayer) {
      fleetList.forEach([&](Actor& member) {
        if (member.repairTimer <= 0) return;
        if (--member.repairTimer == 0) fleetDamagedList.remove(&member);
      });
      return;
    }
  }
}

// Runs the battle intro. While faded in, it flashes each node actor that has waves, one per
// battleflash tick, then starts a fade-out. Once fully faded, it starts the battle, returns to
// navigation and fades back in.
void HUD_starnode::updateBattle() {
  Node* node = pnode.get();
  if (node) setScrollToNode(node, 0);
  if (fadeTarget == 0) {
    // flashQueued limits the flash list and timer setup to once per battle; it is cleared when the
    // battle starts.
    if (!flashQueued) {
      flashQueued = 1;
      flashActorList.clear();
      if (node)
        node->actorList.forEach([&](Actor& actor) {
          if (!actor.waveList.empty()) flashActorList.addLast(Ref<Actor>(&actor));
        });
      // The first flash comes after 10, and later ones every 150.
      namedTimerReset(timerList, "battleflash", firstFlashMs);
      namedTimerSetLoop(timerList, "battleflash", 0);
    }
    if (namedTimerTick(timerList, "battleflash", -1)) {
      if (Ref<Actor> actor = flashActorList.first()) {
        flashActorList.remove(actor.get());
        if (node) {
          int x = static_cast<int>(offsetX(*actor, *node));
          int y = static_cast<int>(offsetY(*actor, *node));
          node->addEffect("iconblip3.png", "", x, y, 500, 1);
          if (actor->hiticon) {
            Ref<StarEffect> flash = node->addEffect("", "", x, y, 250, 0);
            flash->gfx = {actor->hiticon};
            flash->scale = actor->scale;
            flash->rot = actor->rot;
          }
        }
        playSound(loadSoundCached("hit_misc.wav"), soundState().interfaceChannel, 1, 1);
        namedTimerReset(timerList, "battleflash", flashPaceMs);
      } else {
        fadeTarget = 1;
      }
    }
  } else if (fadeCurrent >= 1) {
    flashQueued = 0;
    startBattle();
    mode = "MODE_NAVIGATION";
    fadeTarget = 0;
  }
}

// A node that is not hidden becomes explored when any fleet member has the "egrace" portrait, when
// it is the current node, or when the current node is finished and links to it. Only explored
// nodes get their effects, explosions and behaviours updated.
void HUD_starnode::updateNodes() {
  Node* here = pnode.get();
  bool hereDone = here && here->eventLayer > doneLayer;
  bool revealAll = false;
  fleetList.forEach([&](Actor& member) {
    if (member.portrait == "egrace") revealAll = true;
  });
  nodeList.forEach([&](Node& node) {
    if (!node.hidden && (revealAll || &node == here || (hereDone && here->linksTo(&node))))
      node.explored = 1;
    if (!node.explored) return;
    node.effectList.forEach([&](StarEffect& effect) {
      effect.update();
      if (effect.expired()) node.effectList.remove(&effect);
    });
    if (!node.explodingActorList.empty() &&
        namedTimerTick(node.timerList, "explode", explodePaceMs)) {
      Ref<Actor> actor = node.explodingActorList.first();
      node.explodingActorList.remove(actor.get());
      node.actorList.remove(actor.get());
      int x = static_cast<int>(offsetX(*actor, node));
      int y = static_cast<int>(offsetY(*actor, node));
      // A "slowspin" actor drifts off spinning, in a random direction from 0 to 359, and fades
      // instead of exploding.
      if (actor->behavior == "slowspin") {
        Ref<StarEffect> drift = node.addEffect("", "", x, y, 800, 0);
        if (actor->icon) drift->gfx = {actor->icon};
        drift->scale = actor->scale;
        drift->rot = actor->rot;
        drift->spin = 0.4f;
        drift->speed = 0.6f;
        drift->angle = static_cast<float>(gameRandom().range(0, 359));
        drift->fade = 1;
      } else {
        node.addExplosionEffect(x, y);
      }
    }
    node.actorList.forEach([&](Actor& actor) {
      if (!actor.behavior.empty()) actor.behave(&node);
    });
    node.setpieceList.forEach([&](Actor& actor) {
      if (!actor.behavior.empty()) actor.behave(&node);
    });
  });
}

void HUD_starnode::updateFade() {
  // The step is proportional to the remaining distance; from 0 toward 1 at frameMs 30, the step is
  // 0.1. Within 0.05 of the target, the value snaps to it.
  float step = (fadeTarget - fadeCurrent) * frameTiming.frameMs / fadeMs;
  fadeCurrent = std::clamp(fadeCurrent + step, 0.0f, 1.0f);
  if (std::fabs(fadeTarget - fadeCurrent) < 0.05f) fadeCurrent = std::clamp(fadeTarget, 0.0f, 1.0f);
}

void HUD_starnode::updateBank() {
  // bank_old takes the new value even when there is no current node, so that change is never shown
  // later.
  if (bank == bank_old || victory || dead) return;
  int difference = bank - bank_old;
  bank_old = bank;
  if (!pnode) return;
  // For example, bank 120 with bank_old 100 gives "+20"; a loss keeps to_string's own minus sign.
  std::string text = difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
  int rise = -tileSize;
  Ref<StarEffect> number = pnode->addEffect("", text, -8, rise, 1800, 0);
  // The point icon sits past the number; "+20" has 3 characters, so it is placed at x 20.
  Ref<StarEffect> point =
      pnode->addEffect("point1.png", "", 8 + 4 * static_cast<int>(text.size()), rise, 1800, 1);
  // Both effects get the same angle, speed and fade, so the number and its icon move together.
  for (StarEffect* effect : {number.get(), point.get()}) {
    effect->angle = -90;
    effect->speed = 0.5f;
    effect->fade = 1;
  }
}

void HUD_starnode::updateScroll() {
  // The view closes most of the distance to its target in a few frames.
  float share = 1.0f - std::pow(0.85f, std::max(0.0f, frameTiming.frameMs) / 22.2f);
  scrollx += (scrollx_target - scrollx) * share;
  scrolly += (scrolly_target - scrolly) * share;
  if (std::fabs(scrollx_target - scrollx) < 0.5f) scrollx = scrollx_target;
  if (std::fabs(scrolly_target - scrolly) < 0.5f) scrolly = scrolly_target;
}

// Returns -1 when the countdown is missing, disabled or has already dinged; otherwise returns its
// remaining time.
int HUD_starnode::destructTimeLeft() {
  Timer* timer = timerNamed(timerList, "destructCountdown");
  if (!timer || timer->disabled || timer->dinged) return -1;
  return timer->time;
}
