/*
 * Carries out the session methods that a mission script calls on "game", and registers them with
 * the script's fields. playSelected parses the chosen map and then runs either a starmap leg or a
 * single battle. The deploy list is filled from configuration files, which are read as owner,
 * chassis and configuration, and filtered by pilot, mission, unlock state and case-insensitive
 * names. The hangar, the starmap leg and the generator are each left to a session hook; when that
 * hook is empty, the method logs this and either does nothing or sets `abort`. The faction methods
 * write relations into the faction table in one or both directions.
 */
#include "session/game_mode.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"
#include "script/script_class.h"
#include "session/deploy_memory.h"
#include "session/session_hooks.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "stage/faction_table.h"
#include "ui/messages.h"
#include "ui/shows.h"

namespace {
// Lowers each byte through unsigned char, so bytes above 127 do not reach tolower as negative
// values; non-ASCII text is otherwise left unchanged.
std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Compares lowered copies, so "Scout" and "SCOUT" match; both arguments stay untouched.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return lowerCase(a) == lowerCase(b);
}
}  // namespace

GameMode::GameMode() = default;
GameMode::~GameMode() = default;

// A function-local static, so every caller shares one slot; it stays null until a session is
// stored in it.
Ref<GameMode>& currentSession() {
  static Ref<GameMode> session;
  return session;
}

// Returns a reference into deployMemory, so a write through it is what the deploy screen later
// opens on.
std::string& lastPlayedChassis() {
  return deployMemory.lastPlayedChassis;
}

// Splits at the first '_': for "battle_Outpost", kind is "battle" and rest is "Outpost",
// selectedMapName becomes "outpost", and play("outpost") runs. A starnode map gets rest with its
// case kept. A map with no '_' has the whole text as its kind and an empty rest. Any other kind is
// only logged.
void GameMode::playSelected() {
  printLog("playing selected map : " + selectedMap);
  // The log line comes first, so an empty selection still leaves a trace before nothing is played.
  if (selectedMap.empty()) return;
  std::size_t split = selectedMap.find('_');
  std::string kind = selectedMap.substr(0, split);
  std::string rest = split == std::string::npos ? std::string() : selectedMap.substr(split + 1);
  selectedMapName = lowerCase(rest);
  if (kind == "starnode")
    singleplayer_starnode(rest);
  else if (kind == "battle")
    play(selectedMapName);
}

void GameMode::singleplayer_modify(int money) {
  refit(money);
}

// The returned money equals the money passed in whenever `abort` is set or no hangar hook exists;
// the message lists are cleared only when the hangar actually opens.
HangarOutcome GameMode::refit(int money) {
  HangarOutcome outcome;
  outcome.money = money;
  if (abort) return outcome;
  clearMessageLists();
  if (sessionHooks().modifyShips)
    outcome = sessionHooks().modifyShips(*this, money);
  else
    printLog("no hangar in this game: the ships stay as they are");
  return outcome;
}

void GameMode::singleplayer_starnode(const std::string& starmap) {
  if (sessionHooks().starmapLeg) {
    // Counts campaignLegs_ up for exactly as long as the starmap hook runs, so inCampaign() is
    // true during it. The destructor counts it back down even if the hook throws, and nested legs
    // simply stack.
    struct LegRunning {
      int& legs;
      explicit LegRunning(int& count) : legs(++count) {}
      ~LegRunning() { --legs; }
    } running(campaignLegs_);
    sessionHooks().starmapLeg(*this, starmap);
    return;
  }
  printLog("no starmap in this game: cannot play '" + starmap + "'");
  // A script that asks for a starmap the game cannot run ends the session rather than carrying on
  // without a leg.
  abort = 1;
}

// ---- The deploy list ----

void GameMode::addDeployableShip(const std::string& chassis, const std::string& config) {
  SessionHooks& hooks = sessionHooks();
  // With no pilot hook the owner is "", which is then passed on to makeDeployableShip.
  std::string pilot = hooks.currentPilotName ? hooks.currentPilotName() : std::string();
  addDeployableShipOf(chassis, config, pilot);
}

void GameMode::addDeployableShipOf(const std::string& chassis, const std::string& config,
                                   const std::string& owner) {
  printLog("ATTEMPTING TO ADD DEPLOYABLE SHIP: " + chassis + "," + config);
  SessionHooks& hooks = sessionHooks();
  // Without a factory hook nothing is added; a null ship from the hook is also skipped, so
  // deployList holds only real ships.
  if (!hooks.makeDeployableShip) return;
  Ref<Ship> ship = hooks.makeDeployableShip(chassis, config, owner);
  if (ship) deployList.addLast(ship);
}

void GameMode::addPilotDeployableShips() {
  SessionHooks& hooks = sessionHooks();
  // Needs both the file lister and the pilot name, and an empty pilot name adds nothing.
  if (!hooks.configFiles || !hooks.currentPilotName) return;
  std::string pilot = hooks.currentPilotName();
  if (pilot.empty()) return;
  // Lists the pilot's files with flag 0 and keeps only those whose owner matches the pilot in any
  // case. Each kept file is added through addDeployableShip, which asks for the pilot name again.
  for (const auto& file : hooks.configFiles(pilot, 0))
    if (sameIgnoringCase(file[0], pilot)) addDeployableShip(file[1], file[2]);
}

namespace {
// The filters shared by the base and mission lists.
bool wanted(const std::array<std::string, 3>& file, const std::string& chassis,
            const std::string& config) {
  // An empty filter matches everything: addBaseDeployableShips("", "", 0) keeps every file, while
  // ("Scout", "", 0) keeps only files whose chassis is "scout" in any case.
  if (!chassis.empty() && !sameIgnoringCase(chassis, file[1])) return false;
  if (!config.empty() && !sameIgnoringCase(config, file[2])) return false;
  return true;
}
}  // namespace

void GameMode::addBaseDeployableShips(const std::string& chassis, const std::string& config,
                                      int unlockedOnly) {
  SessionHooks& hooks = sessionHooks();
  if (!hooks.configFiles) return;
  // Decided once, before the loop, rather than once per file.
  bool pilotSelected = hooks.currentPilotName && !hooks.currentPilotName().empty();
  for (const auto& file : hooks.configFiles("", 1)) {
    // The unlock check applies only when unlockedOnly is exactly 1, a pilot is selected and the
    // chassisDeployable hook exists; otherwise locked chassis pass too.
    if (unlockedOnly == 1 && pilotSelected && hooks.chassisDeployable &&
        !hooks.chassisDeployable(file[1]))
      continue;
    if (!wanted(file, chassis, config)) continue;
    // Base ships are added with the current pilot as their owner, not with the file's owner.
    addDeployableShip(file[1], file[2]);
  }
}

void GameMode::addMissionDeployableShips(const std::string& chassis, const std::string& config) {
  SessionHooks& hooks = sessionHooks();
  // A nameless session has no mission files to read.
  if (!hooks.configFiles || name.empty()) return;
  // The mission's own configuration files, not a pilot's of the same names.
  for (const auto& file : hooks.configFiles(name, 0))
    if (sameIgnoringCase(file[0], name) && wanted(file, chassis, config))
      addDeployableShipOf(file[1], file[2], file[0]);
}

void GameMode::clearDeployableShips() {
  deployList.clear();
}

void GameMode::addComponent(const std::string& componentName) {
  // Appends whatever newComponent returns, in call order; calling twice with the same name adds
  // two entries.
  inventoryList.addLast(newComponent(componentName));
}

Ref<Object> GameMode::newStarnodeGenerator(const std::string& starmap, int wid, int het) {
  if (!sessionHooks().newStarnodeGenerator) {
    printLog("no starmap generator in this game for " + starmap);
    return {};
  }
  // Stored in `generator`, which scripts can read but not write; without the hook the method
  // returns an empty Ref and leaves `generator` as it was.
  generator = sessionHooks().newStarnodeGenerator(*this, starmap, wid, het);
  return generator;
}

void GameMode::addUnlockedComponents() {
  if (!sessionHooks().pilotArsenal) return;
  // Empty names from the arsenal are skipped instead of creating components.
  for (const std::string& component : sessionHooks().pilotArsenal())
    if (!component.empty()) addComponent(component);
}

void GameMode::addPlayableComponents() {
  // Only templates that are playable and not unlockable; unlockable ones come in through
  // addUnlockedComponents.
  componentTemplates().forEach([&](Component& component) {
    if (component.playable && !component.unlockable) addComponent(component.name);
  });
}

void GameMode::makeConfigFree(const std::string& config) {
  // Stored lowered, because hostSendDeployableShipList lowers each ship's config before searching
  // this list; duplicates are kept.
  launchFreeList.push_back(lowerCase(config));
}

// ---- Factions ----

void GameMode::setAllies(int a, int b, int oneWay) {
  // Only oneWay == 1 limits the change to a toward b; any other value, 0 included, writes both
  // directions. Relations are 1 for allies, -1 for enemies and 0 for neutral.
  setFactionRelation(a, b, 1);
  if (oneWay != 1) setFactionRelation(b, a, 1);
}

void GameMode::setEnemies(int a, int b, int oneWay) {
  setFactionRelation(a, b, -1);
  if (oneWay != 1) setFactionRelation(b, a, -1);
}

void GameMode::setNeutral(int a, int b, int oneWay) {
  setFactionRelation(a, b, 0);
  if (oneWay != 1) setFactionRelation(b, a, 0);
}

void GameMode::setFriendlyFire(int faction, int on) {
  setFactionFriendlyFire(faction, on);
}

// Each faction other than 0 is made allied with itself, and every other pair, faction 0 with
// itself included, becomes neutral. With factionCount 3, the pairs (1,1) and (2,2) are allied and
// the remaining seven are neutral. Friendly fire is then switched off for every faction.
void GameMode::resetFactions() {
  for (int i = 0; i < factionCount; ++i)
    for (int j = 0; j < factionCount; ++j) {
      if (i == j && i != 0)
        setAllies(i, j, 0);
      else
        setNeutral(i, j, 0);
    }
  for (int i = 0; i < factionCount; ++i) setFactionFriendlyFire(i, 0);
}

// ---- Texts ----

void GameMode::storyText(const std::string& text) {
  // Suppressed once `abort` is set, so an ending session shows no further story banners.
  if (!abort) showBanner(text, 2600, 1, 3);
}

void GameMode::newMessage(const std::string& text, const std::string& speaker) {
  showDialogue(text, speaker, 30);
}

// Only writes the text to the log; nothing is shown on screen.
void GameMode::GFP(const std::string& text) {
  printLog(text);
}

// Fields registered with readOnlyField can be read by scripts but not assigned; plain fields and
// methods are open to the script both ways.
VANTREL_SCRIPT_CLASS(GameMode, Object) {
  script.field("name", &GameMode::name);
  script.field("scriptslot", &GameMode::scriptslot);
  script.field("selectedMap", &GameMode::selectedMap);
  script.field("selectedMapName", &GameMode::selectedMapName);
  script.field("deployList", &GameMode::deployList);
  script.field("inventoryList", &GameMode::inventoryList);
  script.field("launchCosts", &GameMode::launchCosts);
  script.field("launchFreeList", &GameMode::launchFreeList);
  script.field("gainPoints", &GameMode::gainPoints);
  script.field("playthrough", &GameMode::playthrough);
  script.field("hardcore", &GameMode::hardcore);
  // The network and player facts are set by the session itself, so scripts may only read them.
  script.readOnlyField("netHosting", &GameMode::netHosting);
  script.readOnlyField("netHostIP", &GameMode::netHostIP);
  script.readOnlyField("multiplayer", &GameMode::multiplayer);
  script.readOnlyField("playerCount", &GameMode::playerCount);
  script.readOnlyField("pilotname", &GameMode::pilotname);
  // Left writable so a mission script can ask for a restart or end the session by setting these.
  script.field("restart", &GameMode::restart);
  script.field("abort", &GameMode::abort);
  script.readOnlyField("loaded", &GameMode::loaded);
  script.readOnlyField("generator", &GameMode::generator);
  script.method("playSelected", &GameMode::playSelected);
  script.method("deploy", &GameMode::deploy);
  script.method("singleplayer_modify", &GameMode::singleplayer_modify);
  script.method("singleplayer_starnode", &GameMode::singleplayer_starnode);
  script.method("play", &GameMode::play);
  script.method("host_starnode_handshake", &GameMode::host_starnode_handshake);
  script.method("client_starnode_handshake", &GameMode::client_starnode_handshake);
  script.method("addPilotDeployableShips", &GameMode::addPilotDeployableShips);
  script.method("addBaseDeployableShips", &GameMode::addBaseDeployableShips);
  script.method("addMissionDeployableShips", &GameMode::addMissionDeployableShips);
  script.method("addDeployableShip", &GameMode::addDeployableShip);
  script.method("clearDeployableShips", &GameMode::clearDeployableShips);
  script.method("addUnlockedComponents", &GameMode::addUnlockedComponents);
  script.method("addPlayableComponents", &GameMode::addPlayableComponents);
  script.method("addComponent", &GameMode::addComponent);
  script.method("newStarnodeGenerator", &GameMode::newStarnodeGenerator);
  script.method("setAllies", &GameMode::setAllies);
  script.method("setEnemies", &GameMode::setEnemies);
  script.method("setNeutral", &GameMode::setNeutral);
  script.method("setFriendlyFire", &GameMode::setFriendlyFire);
  script.method("resetFactions", &GameMode::resetFactions);
  script.method("storyText", &GameMode::storyText);
  script.method("newMessage", &GameMode::newMessage);
  script.method("makeConfigFree", &GameMode::makeConfigFree);
  script.method("GFP", &GameMode::GFP);
}
