// Getting about the starmap: the side panel's buttons (HANGAR, SHOP, DESTROY
// COLONY, REPAIR), choosing and moving to a node with the mouse, scrolling
// with the keys, and the banter the fleet strikes up.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/game_random.h"
#include "base/log.h"
#include "base/text_format.h"
#include "campaign/campaign_hooks.h"
#include "campaign/campaign_save.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "platform/input.h"
#include "script/named_timers.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/sound_player.h"
#include "ui/button.h"
#include "ui/messages.h"

namespace {

// Key codes are the ASCII values of Tab, Space and the letters.
constexpr int keyTab = 9, keySpace = 32, keyA = 65, keyD = 68, keyQ = 81, keyS = 83, keyW = 87;
// Pixels the scroll target moves per key press.
constexpr float keyScroll = 200;
constexpr float bottomMargin = 150;
// Labels show only once the view is within this many pixels of its target on both axes.
constexpr float labelScrollSlack = 150;

float distanceTo(const Node& node, float x, float y) {
  return std::hypot(node.screenX() - x, node.screenY() - y);
}

bool timerDone(RefList<Timer>& timers, const char* name) {
  return namedTimerTime(timers, name) <= 0;
}

}  // namespace

// After the leg is over only the death check runs: health at or below 0 without victory sets dead.
void HUD_starnode::updatePlayer() {
  if (legOver()) {
    if (health <= 0 && !victory) dead = 1;
    return;
  }
  Cursor& cursor = theCursor();
  float mx = cursor.x, my = cursor.y;
  float tile = static_cast<float>(tileSize);

  if (!lockButtons && hangerB) {
    hangerB->update(click);
    // The hangar button or Tab asks for the modify screen.
    if (hangerB->pressed == 2 || keyHit(keyTab) > 0) callEvent = "modify";
  }
  // The shop button floats 2.5 tiles above the current node; a press hands the stored offers to
  // the store hook and opens the hangar when the hook answers "hanger".
  if (shopB && shopB->active && pnode) {
    shopB->x = static_cast<int>(pnode->screenX()) - shopB->wid / 2;
    shopB->y = static_cast<int>(pnode->screenY() - 2.5f * tile) - shopB->het;
    if (!lockButtons) shopB->update(click);
    if (!lockButtons && shopB->pressed == 2) {
      std::list<std::string> offers = shopOffers();
      std::string result;
      if (campaignHooks().runStore)
        result = campaignHooks().runStore(offers, "hanger");
      else
        printLog("no store in this build: the shop stays closed");
      if (result == "hanger") callEvent = "modify";
    }
  }
  // The colony button sits 1.5 tiles above the node and, unlike the others, ignores lockButtons.
  if (deathstarB && deathstarB->active && pnode) {
    deathstarB->x = static_cast<int>(pnode->screenX()) - deathstarB->wid / 2;
    deathstarB->y = static_cast<int>(pnode->screenY() - 1.5f * tile) - deathstarB->het;
    deathstarB->update(click);
    if (deathstarB->pressed == 2) destroyColony();
  }

  // The mouse on the map (the side panel has its own buttons).
  bool onMap = mx >= static_cast<float>(sidewid);
  bool talking = !dialogueList().empty();
  Node* nearest = nullptr;
  float nearestDistance = 0;
  nodeList.forEach([&](Node& node) {
    if (node.hidden) return;
    float d = distanceTo(node, mx, my);
    if (!nearest || d < nearestDistance) {
      nearest = &node;
      nearestDistance = d;
    }
  });
  // A click reaches 6 tiles from the nearest visible node, or 3 while dialogue shows: 192 or 96
  // pixels with 32-pixel tiles.
  float reach = (talking ? 3 : 6) * tile;
  if (onMap && click == 1 && nearest && nearestDistance <= reach) {
    // A click on the highlighted node moves there once the movedelay timer runs out. On the
    // current node it recentres and, within 2 tiles, highlights a random visible link. Elsewhere
    // setNodeHighlight may refuse.
    if (highlight && highlight != pnode && nearest == highlight.get() &&
        timerDone(timerList, "movedelay")) {
      moveToNode(highlight.get(), 0);
    } else if (nearest == pnode.get()) {
      setScrollToNode(pnode.get(), 0);
      if (nearestDistance <= 2 * tile) {
        std::vector<Node*> links;
        pnode->gateList.forEach([&](Node& link) {
          if (!link.hidden) links.push_back(&link);
        });
        if (!links.empty())
          setNodeHighlight(links[static_cast<std::size_t>(
              gameRandom().range(0, static_cast<int>(links.size()) - 1))]);
      }
    } else {
      setNodeHighlight(nearest);
    }
  }

  // Name boxes on the node in view.
  actorLabelList.clear();
  Node* shown = highlight ? highlight.get() : pnode.get();
  if (shown && std::fabs(scrollx - scrollx_target) < labelScrollSlack &&
      std::fabs(scrolly - scrolly_target) < labelScrollSlack) {
    auto label = [&](Actor& actor) {
      if (actor.displayName.empty()) return;
      // An actor at 0, 0 stands at the centre and is always labelled; others need the cursor
      // within half a tile.
      bool centre = actor.x == 0 && actor.y == 0;
      bool pointed = std::fabs(actor.screenX(shown->x) - mx) <= tile / 2 &&
                     std::fabs(actor.screenY(shown->y) - my) <= tile / 2;
      if (centre || pointed) actorLabelList.addLast(Ref<Actor>(&actor));
    };
    shown->actorList.forEach(label);
  }

  // The view is held on the current node while the colony button is up or a move is settling.
  if (pnode && ((deathstarB && deathstarB->active) || !timerDone(timerList, "movedelay")))
    setScrollToNode(pnode.get(), 0);
  if (keyHit(keyW) > 0) scrolly_target -= keyScroll;
  if (keyHit(keyS) > 0) scrolly_target += keyScroll;
  if (keyHit(keyA) > 0) scrollx_target -= keyScroll;
  if (keyHit(keyD) > 0) scrollx_target += keyScroll;
  if ((actionHit("ability", -1) > 0 || keyHit(keySpace) > 0) && pnode)
    setScrollToNode(pnode.get(), 0);

  // The view stays over the map: the nodes' extent, with half a screen to
  // spare at the sides and 150 pixels below.
  if (!nodeList.empty()) {
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    nodeList.forEach([&](Node& node) {
      float x = static_cast<float>(node.x * tileSize), y = static_cast<float>(node.y * tileSize);
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    });
    float w = static_cast<float>(screenW()), h = static_cast<float>(screenH());
    // The std::max keeps each lower bound at or below its upper one, as std::clamp requires, so a
    // map with a single node still clamps.
    scrollx_target = std::clamp(scrollx_target, left - w, std::max(left - w, right));
    scrolly_target =
        std::clamp(scrolly_target, top - h / 2 - bottomMargin,
                   std::max(top - h / 2 - bottomMargin, bottom - h / 2 + bottomMargin));
  }

  if (healthMax != healthMax_old) {
    // health keeps its share of a changed maximum; an old maximum of 0 only records the new one.
    if (healthMax_old > 0) health *= healthMax / healthMax_old;
    healthMax_old = healthMax;
  }
  updateRepairB();
}

void HUD_starnode::setNodeHighlight(Node* node) {
  // A node is taken only when it is linked and visible, or, with Q held, explored and visible; the
  // current node never is.
  if (!node || !pnode || node == pnode.get()) return;
  bool linked = pnode->linksTo(node) && !node->hidden;
  bool explored = keyDown(keyQ) && node->explored && !node->hidden;
  if (!linked && !explored) return;
  highlight = Ref<Node>(node);
  setScrollToNode(node, 0);
}

void HUD_starnode::moveToNode(Node* node, int keepMessages) {
  printLog("moving to a new node...   " + std::to_string(keepMessages));
  if (!node) return;
  // While locked the player gets a taunt and stays.
  if (locked) {
    static const char* const taunts[] = {
        "YOU APPEAR TO HAVE FORGOTTEN SOMETHING",
        "HUMANS GENERALLY PRESS LARGE FLASHING RED BUTTONS",
        "ALL COOL JUVENILES ARE PARTAKING IN CATACLYSMIC PLANET DESTRUCTION"};
    Ref<Messagebox> box = showDialogue(taunts[gameRandom().range(0, 2)], "stolenrobot", 30);
    box->x += sidewid / 2;
    return;
  }
  // Saving runs before the current node changes.
  saveStarnode(this);
  previousNode = pnode;
  pnode = Ref<Node>(node);
  highlight = nullptr;
  namedTimerReset(timerList, "movedelay", moveDelay);
  setScrollToNode(node, 0);
  if (shopB) shopB->active = 0;
  // Each arrival resets bossSurvived to 1, which station, pixel and epilogue1 events read.
  bossSurvived = 1;
  if (!keepMessages) dialogueList().clear();
}

// Explodes and removes the colony actor, pays 150, unlocks movement and adds one arrival to each
// member with a positive repair timer.
void HUD_starnode::destroyColony() {
  Node* node = pnode.get();
  if (node && deathstarActor) {
    Actor& colony = *deathstarActor;
    int x = static_cast<int>(colony.screenX(node->x) - node->screenX());
    int y = static_cast<int>(colony.screenY(node->y) - node->screenY());
    node->addExplosionEffect(x, y);
    node->addText("No nemesis survivors...", 0, -tileSize);
    node->actorList.remove(&colony);
  }
  deathstarActor = nullptr;
  bank += 150;
  if (deathstarB) deathstarB->active = 0;
  highlight = pnode;
  locked = 0;
  fleetList.forEach([](Actor& member) {
    if (member.repairTimer > 0) ++member.repairTimer;
  });
  playBanter("destroycolony", 0.9f, 0);
}

// Offers come in event order with "comp_" stripped; there are none without a shop actor.
std::list<std::string> HUD_starnode::shopOffers() {
  std::list<std::string> offers;
  if (!shopActor) return offers;
  shopActor->eventList.forEach([&](Event& event) {
    printLog("shop comp " + event.name);
    if (event.name.compare(0, 5, "comp_") == 0) offers.push_back(event.name.substr(5));
  });
  return offers;
}

void HUD_starnode::updateRepairB() {
  if (!repairB) return;
  // Repair is offered only when the player is hurt and can pay, and there is neither victory nor a
  // lock.
  if (victory || lockButtons)
    repairB->active = 0;
  else
    repairB->active = health < healthMax && bank >= repairCost ? 1 : 0;
  repairB->update(click);
  if (repairB->active && repairB->pressed == 2) repair();
}

void HUD_starnode::repair() {
  if (bank < repairCost) return;
  bank -= repairCost;
  Ref<Event> heal = makeRef<Event>();
  heal->name = "fullheal";
  // The heal runs as a fullheal event with no actor, which also plays the hit sound.
  triggerEvent(nullptr, heal.get());
  playSound(loadSoundCached("comp_place.wav"), soundState().interfaceChannel, 1, 1);
}

void HUD_starnode::playBanter(const std::string& event, float chance, int force) {
  // A draw at or above chance stops here, so a chance of 0.9 passes about nine times in ten.
  if (gameRandom().uniform(0, 1) >= chance) return;
  if (victory || dead || locked || lockButtons) return;
  std::vector<std::string> present;
  fleetList.forEach([&](Actor& member) { present.push_back(toLowerText(member.name)); });
  std::vector<Banter*> candidates;
  banterList.forEach([&](Banter& banter) {
    // Banter already said is skipped unless force is set.
    if (!equalsIgnoringCase(banter.event, event) || (banter.said && !force)) return;
    // Every character a banter needs, except stolenrobot, must be in the fleet by name, ignoring
    // case.
    for (const std::string& character : banter.freeCharList) {
      std::string wanted = toLowerText(character);
      if (wanted != "stolenrobot" &&
          std::find(present.begin(), present.end(), wanted) == present.end())
        return;
    }
    candidates.push_back(&banter);
  });
  if (candidates.empty()) return;
  candidates[static_cast<std::size_t>(
                 gameRandom().range(0, static_cast<int>(candidates.size()) - 1))]
      ->play();
}
