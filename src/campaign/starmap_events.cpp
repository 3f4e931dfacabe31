// What the events on the starmap do. An event's name is a label and, after
// the first "_", a datum ("points_250", "sfx_alarm.wav"); the label picks
// the deed. Rewards come from the current pilot's purchasable components.
//
// Names that reach the content (the sound of "sfx_", the starmap of "dest_")
// may come from a save, so only plain names of things that exist are used;
// any other is skipped with a log line.
#include <algorithm>
#include <optional>
#include <vector>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/text_format.h"
#include "campaign/campaign_save.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/starmap_rewards.h"
#include "pilot/pilot_roster.h"
#include "pilot/profile.h"
#include "pilot/ship_factory.h"
#include "script/named_timers.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "shell/music_player.h"
#include "shell/sound_player.h"
#include "ships/ship.h"
#include "ui/button.h"
#include "ui/messages.h"

namespace {

void playNamedSound(const std::string& file) {
  playSound(loadSoundCached(file), soundState().interfaceChannel, 1, 1);
}

// One purchasable component of a kind near a cost ("" when the pilot has
// none to offer, or there is no pilot).
std::string componentNear(const std::string& kind, int targetCost) {
  const Ref<Profile>& pilot = pilotState.currentPilot;
  if (!pilot) {
    printLog("no current pilot: no component to find");
    return "";
  }
  // Nothing is excluded, and one component of the kind is asked for near targetCost; an empty
  // result gives "".
  std::list<std::string> exclude;
  std::list<std::string> chosen =
      pilot->selectPurchasableComponentsByCost(1, targetCost, exclude, kind);
  return chosen.empty() ? std::string() : chosen.front();
}

// True when some entry of names equals one of wanted, ignoring case; an empty names list gives
// false.
bool anyOf(const std::list<std::string>& names, std::initializer_list<const char*> wanted) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    return std::any_of(wanted.begin(), wanted.end(),
                       [&](const char* w) { return equalsIgnoringCase(name, w); });
  });
}

}  // namespace

void HUD_starnode::triggerEvent(Actor* actorIn, Event* eventIn) {
  if (!eventIn) return;
  // Held as Refs for the whole call, since the event leaves the actor's list below and several
  // handlers take the actor off its node.
  Ref<Actor> actor(actorIn);
  Ref<Event> event(eventIn);
  Ref<Node> node = pnode;
  // Without a node the layer is 0.
  int layer = node ? node->eventLayer : 0;
  printLog("EVENT TRIGGER " + event->name + "   (layer " + std::to_string(layer) + ")");
  // The event leaves its actor's list before it runs, so it fires once.
  if (actor) actor->eventList.remove(event.get());

  // When the boss is dead and the layer has reached the event, the actor's remaining events are
  // dropped. Otherwise the name splits into label "if", which no branch handles, so only the hit
  // sound plays.
  if (event->name == "if_bossalive" && event->selectable <= layer && !bossSurvived && actor &&
      !actor->eventList.empty()) {
    actor->eventList.clear();
    printLog(actor->name + " events cleared because boss is dead");
    return;
  }

  // Both parts are lower-cased: "SFX_Alarm.WAV" gives label "sfx" and datum "alarm.wav", so the
  // sound file is looked up by that name.
  std::string label = toLowerText(event->name), datum;
  if (std::size_t cut = event->name.find('_'); cut != std::string::npos) {
    label = toLowerText(event->name.substr(0, cut));
    datum = toLowerText(event->name.substr(cut + 1));
    printLog(" label " + label + "   datum " + datum);
  }
  if (label != "sfx") playNamedSound("hit_misc.wav");

  // Where texts about the actor appear: at its place, else the node's centre.
  int ax = 0, ay = 0;
  // The actor's screen offset from the node's centre; it stays 0, 0 without an actor or node.
  if (actor && node) {
    ax = static_cast<int>(actor->screenX(node->x) - node->screenX());
    ay = static_cast<int>(actor->screenY(node->y) - node->screenY());
  }
  auto textAtActor = [&](const std::string& text) {
    if (node) node->addText(text, ax, ay - tileSize / 2);
  };
  auto removeActor = [&] {
    if (actor && node) node->actorList.remove(actor.get());
  };
  auto shifted = [&](Ref<Messagebox> box) {
    box->x += sidewid / 2;
    return box;
  };
  // An empty part is added to neither list, but the text still shows.
  auto found = [&](const std::string& part) {
    if (!part.empty()) {
      purchaseList.push_back(part);
      newcompList.push_back(part);
    }
    textAtActor("Found " + part + "!");
  };
  auto fullHeal = [&] {
    health = healthMax;
    if (node) node->addText("Full heal!", 0, -tileSize);
  };

  if (label == "sfx") {
    if (isSafeFileName(datum) && fileExists(dataDirectories.sfxDir + datum))
      playNamedSound(datum);
    else
      printLog("event sound \"" + datum.substr(0, 40) + "\" is not in the game; skipped");
  } else if (label == "battle") {
    mode = "MODE_BATTLE";
    // The dialogue shows only when there is no actor or the actor is not durable; the mode
    // switches either way.
    if (!actor || !actor->durable)
      shifted(showDialogue("ALIEN NEMESIS APPROACHES!", "stolenrobot", 16));
  } else if (label == "station") {
    if (bossSurvived) {
      if (actor) actor->addEvent("shop", 6);
    } else {
      if (node) node->addExplosionEffect(ax, ay);
      textAtActor("They didn't make it...");
      removeActor();
    }
  } else if (label == "shop") {
    if (actor) {
      // Slots 2 and 5 offer a gun or an ability, the others misc or addon, decided by a coin of
      // range(0, 1).
      for (int i = 0; i < 6; ++i) {
        bool heavy = i == 2 || i == 5;
        bool first = gameRandom().range(0, 1) == 0;
        std::string kind = heavy ? (first ? "gun" : "ability") : (first ? "misc" : "addon");
        // Integer division raises the target by slot: at level 3 it is 200, 240, 300, 400, 600 and
        // 1200.
        int target = level * 400 / (6 - i);
        std::string offered = componentNear(kind, target);
        printLog("shop offer " + std::to_string(i) + " " + kind + " near " +
                 std::to_string(target) + ": " + offered);
        // An offer that found nothing keeps its place as an empty one.
        Ref<Event> offer = makeRef<Event>();
        // shopOffers strips "comp_" again, so an empty offer reaches the store as "".
        offer->name = "comp_" + offered;
        actor->eventList.addLast(offer);
      }
      if (shopB) shopB->active = 1;
      shopActor = actor;
    }
  } else if (label == "points") {
    // A datum is the amount. Without one, a roll bounded by level (at least 1) is multiplied by 50
    // and a roll from range(0, 50) is added: rolls of 2 and 30 give 130.
    int amount = !datum.empty()
                     ? parseIntText(datum)
                     : gameRandom().range(1, std::max(1, level)) * 50 + gameRandom().range(0, 50);
    bank += amount;
    textAtActor("+" + std::to_string(amount) + " points!");
    removeActor();
  } else if (label == "message") {
    shifted(showDialogue(event->text, event->mug, 30));
    if (!event->skippable) listenToMessage = 1;
  } else if (label == "gate" || label == "winnerisyou") {
    bool going = false;
    // Each valid dest_ event overwrites destination, so the last one wins; the events stay on the
    // list.
    if (actor)
      actor->eventList.forEach([&](Event& other) {
        if (other.name.compare(0, 5, "dest_") != 0) return;
        std::string target = other.name.substr(5);
        // The target keeps its case and must be a plain name whose script exists in this mission's
        // folder.
        if (!isSafeFileName(target + ".lua") ||
            !fileExists(dataDirectories.missionSourceDir + missionName + "/" + target + ".lua")) {
          printLog("destination \"" + target.substr(0, 40) + "\" has no starmap; skipped");
          return;
        }
        destination = target;
        going = true;
      });
    // Without a valid destination the mode stays; only a gate fades.
    if (going) {
      mode = label;
      fadeOnEvent = label == "gate" ? 1 : 0;
    }
  } else if (label == "fullheal") {
    fullHeal();
  } else if (label == "stopmusic") {
    musicState().musicFadingOut = 1;
  } else if (label == "equipment") {
    // A roll of 1 from range(1, 3) asks for an addon, any other roll for a misc component.
    found(componentNear(gameRandom().range(1, 3) == 1 ? "addon" : "misc", level * 50));
    removeActor();
  } else if (label == "getsweetrims") {
    purchaseList.push_back(starmapRewardComponent(label));
    newcompList.push_back(starmapRewardComponent(label));
  } else if (label == "extralife") {
    purchaseList.push_back(starmapRewardComponent(label));
    newcompList.push_back(starmapRewardComponent(label));
    textAtActor("Obtained Ankh!");
    removeActor();
  } else if (label == "treasure") {
    // A roll of 1 heals a hurt player or, at full health, pays level times range(25, 50); other
    // rolls look for a component with an empty kind. The actor leaves the node either way.
    int roll = gameRandom().range(1, 10);
    if (roll == 1 && health < healthMax) {
      fullHeal();
    } else if (roll == 1) {
      int amount = level * gameRandom().range(25, 50);
      bank += amount;
      textAtActor("+" + std::to_string(amount) + " points!");
    } else {
      found(componentNear("", level * 50));
    }
    removeActor();
  } else if (label == "pausedestructcountdown") {
    // Pause only disables the countdown; start below also resets it to 6000.
    namedTimerSetDisabled(timerList, "destructCountdown", 1);
  } else if (label == "startdestructcountdown") {
    namedTimerSetDisabled(timerList, "destructCountdown", 0);
    namedTimerReset(timerList, "destructCountdown", 6000);
  } else if (label == "selfdestruct") {
    health = 0;
    if (node) node->addExplosionEffect(0, 0);
    highlight = pnode;
    dialogueList().clear();
    std::vector<Ref<Image>> frames =
        loadImageCached(dataDirectories.effectGfxDir + "explode5.png", 0, 0, 1, 1);
    // The ship picture changes only when a first explode5.png frame loads.
    if (!frames.empty() && frames.front()) ship_gfx = scaleImage(*frames.front(), 5);
  } else if (label == "returntosender") {
    // Dialogue is kept. moveToNode does nothing while locked, and it makes the node left behind
    // the new previousNode, so a second such event goes back again.
    if (previousNode) moveToNode(previousNode.get(), 1);
  } else if (label == "countsavedcryopods") {
    int saved = static_cast<int>(
        std::count_if(warpedOutList.begin(), warpedOutList.end(),
                      [](const std::string& ship) { return equalsIgnoringCase(ship, "cryopod"); }));
    printLog("=============================== " + std::to_string(saved) + " =========");
    if (saved == 0) {
      textAtActor("Not a single cryopod survived...");
    } else {
      // One pixel is added however many pods were saved.
      addPixel();
      textAtActor(saved == 1 ? "Only a single cryopod rescued."
                             : "Rescued " + std::to_string(saved) + " cryopods!");
    }
    cryopods += saved;
    removeActor();
  } else if (label == "bigredbutton") {
    if (deathstarB) deathstarB->active = 1;
    deathstarActor = actor;
    // locked blocks moveToNode until destroyColony, run from this button, clears it.
    locked = 1;
  } else if (label == "survivor") {
    if (!humanList.empty() && node) {
      std::vector<Ref<Actor>> survivors;
      humanList.forEach([&](Actor& human) { survivors.push_back(Ref<Actor>(&human)); });
      Ref<Actor> survivor = survivors[static_cast<std::size_t>(
          gameRandom().range(0, static_cast<int>(survivors.size()) - 1))];
      printLog("Found survivor " + survivor->name);
      // Without an actor the survivor stands at 0, 0, which updatePlayer treats as the node's
      // centre and always labels.
      survivor->x = actor ? actor->x : 0;
      survivor->y = actor ? actor->y : 0;
      node->actorList.addLast(survivor);
      if (level > 1) survivor->upgrade();
      // Off humanList, so no later survivor event picks it again.
      humanList.remove(survivor.get());
    }
  } else if (label == "pixel") {
    printLog("Got pixel!");
    // Counts when the boss survived or warpedOutList holds an empty name or "chatbot", ignoring
    // case.
    if (bossSurvived || anyOf(warpedOutList, {"", "chatbot"})) {
      addPixel();
      textAtActor("Found survivor!");
    } else {
      textAtActor("They didn't make it...");
    }
    removeActor();
  } else if (label == "fleet") {
    if (actor) {
      if (!actor->portrait.empty()) {
        // Must be a plain name of an existing HUD image; otherwise the actor keeps its icon.
        std::string file = "char_" + actor->portrait + ".png";
        if (isSafeFileName(file) && fileExists(dataDirectories.hudGfxDir + file)) {
          std::vector<Ref<Image>> frames =
              loadImageCached(dataDirectories.hudGfxDir + file, 0, 0, 1, 0);
          if (!frames.empty()) actor->icon = frames.front();
        } else {
          printLog("fleet portrait \"" + file.substr(0, 40) + "\" is not in the game");
        }
      }
      actor->makeFleetButton(this);
      actor->eventList.clear();
      fleetList.addLast(actor);
      removeActor();
      // Any actor on any node still holding a survivor event explodes and leaves its node.
      nodeList.forEach([&](Node& place) {
        place.actorList.forEach([&](Actor& other) {
          bool waiting = false;
          other.eventList.forEach([&](Event& e) {
            if (e.name == "survivor") waiting = true;
          });
          if (!waiting) return;
          place.addExplosionEffect(static_cast<int>(other.screenX(place.x) - place.screenX()),
                                   static_cast<int>(other.screenY(place.y) - place.screenY()));
          place.actorList.remove(&other);
        });
      });
    }
  } else if (label == "endnaptime") {
    // Mobilizes every member once, zeroes its repair timer and clears its damage.
    fleetList.forEach([&](Actor& member) {
      if (!fleetMobilizedList.contains(&member)) fleetMobilizedList.addLast(Ref<Actor>(&member));
      member.repairTimer = 0;
      fleetDamagedList.remove(&member);
    });
  } else if (label == "epilogue1") {
    musicState().musicFadingOut = 1;
    lockButtons = 1;
    if (actor && node) {
      // With the boss dead the gates are cleared, so no link leads on, and credits1 follows the
      // messages.
      if (!bossSurvived) {
        node->gateList.clear();
        actor->addMessage("ARCHANGEL: No...", "archangel", 5, 0, 1);
        actor->addMessage("It's done. Are you satisfied?", "pilot", 5, 0, 1);
        actor->addMessage("GREAT JUSTICE IS SERVED WITH RELISH", "stolenrobot", 6, 0, 1);
        actor->addEvent("credits1", 6);
      } else {
        // ARCHANGEL loses its events and waves and moves from the explode list to the node's
        // actors.
        node->explodeActorList.forEach([&](Actor& spared) {
          if (spared.displayName != "ARCHANGEL") return;
          spared.eventList.clear();
          spared.waveList.clear();
          node->explodeActorList.remove(&spared);
          if (!node->actorList.contains(&spared)) node->actorList.addLast(Ref<Actor>(&spared));
        });
        actor->addMessage("ARCHANGEL: I continue to exist; you spared me?", "archangel", 4, 0, 1);
        actor->addMessage("TRAITOR PILOT VILLAIN TRUANT BLACKGUARD OFFENDER WRETCH",
                          "stolenrobot_angry", 4, 0, 1);
        actor->addMessage("COMMAND TO PILOT LIFEPOD SYSTEMS: SHUT DOWN IMMEDIATELY",
                          "stolenrobot_angry", 4, 0, 1);
        actor->addMessage("THEN EJECT PILOT", "stolenrobot", 4, 0, 1);
        actor->addEvent("startdestructcountdown", 5);
        actor->addEvent("revealhiddennodes", 6);
      }
    }
  } else if (label == "revealhiddennodes") {
    // Only nodes linked from the current node are revealed.
    if (node) node->gateList.forEach([](Node& linked) { linked.hidden = 0; });
  } else if (label == "classicarcade") {
    // Full health without the heal text; the ship line changes only when the config gives a
    // non-empty string.
    health = healthMax;
    Ref<Ship> classic = loadShipConfig("VectorClassic", "1", "ALPHA");
    std::string line = classic ? shipConfigString(classic) : std::string();
    printLog("classic arcade ship: " + line);
    if (!line.empty()) setPlayerShipConfigLine(line);
    getPlayerStats(0);
  } else if (label == "epilogue2") {
    hidePlayerIcon = 1;
    if (node && actor) {
      // A new actor with the player's icon stands at the actor's spot, on both the actor and
      // explode lists, while the player icon is hidden.
      Ref<Actor> stand = makeRef<Actor>();
      stand->setIcon("iconplayer.png");
      stand->x = actor->x;
      stand->y = actor->y;
      node->actorList.addLast(stand);
      node->explodeActorList.addLast(stand);
      actor->addEvent("credits2", 6);
    }
  } else if (label == "credits1" || label == "credits2") {
    // The bank goes to the pilot here, once: the leg's bank is emptied so
    // nothing later credits it again.
    if (const Ref<Profile>& pilot = pilotState.currentPilot) {
      // Without a pilot the bank is still emptied, and its points are lost.
      pilot->points += bank;
      printLog("credits: " + std::to_string(bank) + " points to the pilot");
    }
    bank = 0;
    bank_old = 0;
    fadeOnEvent = 1;
    fadeTarget = 1;
    mode = label;
  }
}
