// The start of a battle, once the battle intro has faded out: the fleet's
// mobilized members fly in first (their survivors already jumpstarted), then
// the node's enemies with their battle messages grouped by the wave groups
// seen so far, then the leg's upgrades; the battle generator writes the
// stage's files and the game session is asked to play it.
#include <algorithm>
#include <array>
#include <vector>

#include "base/game_random.h"
#include "base/log.h"
#include "base/text_format.h"
#include "campaign/battle_generator.h"
#include "campaign/hud_starnode.h"
#include "campaign/mob_wave.h"
#include "campaign/node.h"
#include "ui/messages.h"

namespace {

constexpr std::string_view scriptPrefix = "battlescript_";

void addPair(std::list<std::string>& messages, const std::string& portrait,
             const std::string& text) {
  messages.push_back(portrait);
  messages.push_back(text);
}

}  // namespace

void HUD_starnode::startBattle() {
  Ref<Node> node = pnode;
  if (!node) return;
  battleFailure.clear();
  Ref<BattleGenerator> generator = makeRef<BattleGenerator>();
  lastBattle = generator;
  // 1. The stage script an actor asks for (the last one wins).
  node->actorList.forEach([&](Actor& actor) {
    actor.eventList.forEach([&](Event& event) {
      if (event.name.size() > scriptPrefix.size() &&
          equalsIgnoringCase(std::string_view(event.name).substr(0, scriptPrefix.size()),
                             scriptPrefix))
        generator->battleScript = "galaxy_" + event.name.substr(scriptPrefix.size());
    });
  });

  // 2. What the battle is made of.
  RefList<MobWave> waves;
  RefList<Event> events;
  std::array<std::list<std::string>, battleMessageGroups> messages;
  std::vector<int> seenGroups;

  // 3. The allies, in a random order.
  std::vector<Ref<Actor>> allies;
  fleetMobilizedList.forEach([&](Actor& member) { allies.push_back(Ref<Actor>(&member)); });
  for (std::size_t i = allies.size(); i > 1; --i)
    std::swap(allies[i - 1],
              allies[static_cast<std::size_t>(gameRandom().range(0, static_cast<int>(i) - 1))]);
  for (const Ref<Actor>& member : allies) {
    member->waveList.forEach([&](MobWave& wave) {
      Ref<MobWave> flying = copyWave(wave);
      if (flying->behavior == "survivor") flying->behavior = "survivor_jumpstarted";
      waves.addLast(flying);
    });
    if (!member->clickDialogueList.empty()) {
      auto line = member->clickDialogueList.begin();
      std::advance(line,
                   gameRandom().range(0, static_cast<int>(member->clickDialogueList.size()) - 1));
      addPair(messages[0], member->portrait, *line);
    }
  }

  // 4. The enemies; those that do not stay blow up after the battle.
  std::vector<Ref<Actor>> here;
  node->actorList.forEach([&](Actor& actor) { here.push_back(Ref<Actor>(&actor)); });
  for (const Ref<Actor>& actor : here) {
    actor->waveList.forEach([&](MobWave& wave) {
      waves.addLast(Ref<MobWave>(&wave));
      if (std::find(seenGroups.begin(), seenGroups.end(), wave.group) == seenGroups.end())
        seenGroups.push_back(wave.group);
    });
    auto group = static_cast<std::size_t>(
        std::min(static_cast<int>(seenGroups.size()), battleMessageGroups - 1));
    actor->eventList.forEach([&](Event& event) {
      if (!event.text.empty() && event.group == -1) addPair(messages[group], event.mug, event.text);
      events.addLast(Ref<Event>(&event));
    });
    if (!actor->durable) {
      node->actorList.remove(actor.get());
      node->explodeActorList.addLast(actor);
    }
  }

  // 5. The leg's upgrades.
  for (const std::string& upgrade : upgradeList) {
    printLog("UPGRADE : " + upgrade);
    if (upgrade == "multiplier") {
      Ref<Event> bonus = makeRef<Event>();
      bonus->name = "multiplierbonus";
      events.addLast(bonus);
    }
  }

  // 6. The battle files, and the request to play them.
  if (!waves.empty()) {
    generator->init(missionName, events, waves, messages);
    if (generator->generate()) {
      callEvent = "battle";
      battleScript = generator->battleScript;
    } else {
      battleFailure = generator->failure;
      printLog("the battle could not start: " + battleFailure);
      showDialogue(battleFailure, "stolenrobot", 16)->x += sidewid / 2;
    }
  }
  setScrollToNode(node.get(), 1);
}
