/*
 * Installs the game's start-up wiring and lists which hook entries are still empty afterwards.
 * installGameWiring runs the front-end, session and menu installers. emptyHookNames then reads
 * each hook struct through its accessor and walks its entries with an Audit, which records
 * "Struct.entry" for each entry that holds no target, or only the bare name for a standalone hook.
 * The static_asserts tie each struct's size to a fixed entry count, so a struct that grows an
 * entry stops the build. printEmptyHooks runs both steps in order for the command line.
 */
#include "app/hook_audit.h"

#include <functional>

#include "app/front_end.h"
#include "app/menu_wiring.h"
#include "app/session_wiring.h"
#include "campaign/campaign_hooks.h"
#include "screens/menu_actions.h"
#include "screens/mission_menu.h"
#include "session/battle_menu_hooks.h"
#include "session/session_hooks.h"
#include "ships/ability_kinds.h"
#include "ships/ai_hooks.h"
#include "ships/ship_hooks.h"
#include "sim/ship_parts.h"
#include "stage/map_ship_maker.h"
#include "stage/ship_factory.h"
#include "stage/stage_hooks.h"
#include "ui/modal_frame.h"

namespace {

// Every entry is a std::function, all of one size: a struct that grows an
// entry fails to compile here until the entry is listed below.
template <class Hooks>
constexpr bool holdsEntries(std::size_t count) {
  // The test relies on every std::function specialisation having the size of
  // std::function<void()>. E.g. StageHooks must be exactly 14 times that size, so a 15th entry or
  // any member that is not a function fails.
  return sizeof(Hooks) == count * sizeof(std::function<void()>);
}
// Each count is the number of entries listed for that struct in emptyHookNames; e.g. 28 for
// SessionHooks.
static_assert(holdsEntries<StageHooks>(14), "list the new StageHooks entry below");
static_assert(holdsEntries<SessionHooks>(28), "list the new SessionHooks entry below");
static_assert(holdsEntries<BattleMenuHooks>(7), "list the new BattleMenuHooks entry below");
static_assert(holdsEntries<ShipHooks>(3), "list the new ShipHooks entry below");
static_assert(holdsEntries<AiHooks>(4), "list the new AiHooks entry below");
static_assert(holdsEntries<AbilityHooks>(1), "list the new AbilityHooks entry below");
static_assert(holdsEntries<ModalFrameHooks>(2), "list the new ModalFrameHooks entry below");
static_assert(holdsEntries<MenuActions>(12), "list the new MenuActions entry below");
static_assert(holdsEntries<ShipParts>(7), "list the new ShipParts entry below");
static_assert(holdsEntries<CampaignHooks>(1), "list the new CampaignHooks entry below");

// Collects empty hook names into a vector owned by the caller. of sets the prefix for the entries
// that follow, and both calls return the Audit so they chain.
class Audit {
 public:
  // Only a reference to the vector is kept, so the vector must outlive the Audit; emptyHookNames
  // keeps both on its stack.
  explicit Audit(std::vector<std::string>& empty) : empty_(empty) {}
  // The entries of one struct follow; a single hook is its own "struct".
  Audit& of(const char* structName) {
    owner_ = structName;
    return *this;
  }
  // Templated so that one method accepts any std::function signature. The hook is tested through
  // its bool conversion, which is false when it holds no target.
  template <class Function>
  Audit& entry(const char* name, const Function& hook) {
    // An empty entry name records only the owner, e.g. "mapUnlockedQuery"; otherwise the name is
    // joined as in "SessionHooks.lobby".
    if (!hook) empty_.push_back(*name ? owner_ + "." + name : owner_);
    return *this;
  }

 private:
  std::vector<std::string>& empty_;
  // Empty until the first call to of, so each entry call must follow one.
  std::string owner_;
};

}  // namespace

// installFrontEnd also loads any --input script, so wiring the game loads that script as well.
void installGameWiring() {
  installFrontEnd();
  installSessionWiring();
  installMenuWiring();
}

// Reads the hooks as they stand without filling them, so the result depends on whether
// installGameWiring ran first. Names come struct by struct, in the order listed here.
std::vector<std::string> emptyHookNames() {
  std::vector<std::string> empty;
  Audit audit(empty);
  // The accessor returns a reference, so the audit sees whatever the installers assigned through
  // it.
  const StageHooks& stage = stageHooks();
  audit.of("StageHooks")
      .entry("shipMeetsShip", stage.shipMeetsShip)
      .entry("shotHitsShip", stage.shotHitsShip)
      .entry("itemTouchesShip", stage.itemTouchesShip)
      .entry("gravityWellContact", stage.gravityWellContact)
      .entry("runBehavior", stage.runBehavior)
      .entry("repairShip", stage.repairShip)
      .entry("writePlayerHuds", stage.writePlayerHuds)
      .entry("writeFadeToHuds", stage.writeFadeToHuds)
      .entry("writeBeaconsToHuds", stage.writeBeaconsToHuds)
      .entry("updateDeflectedBeams", stage.updateDeflectedBeams)
      .entry("isBossShip", stage.isBossShip)
      .entry("playerShipReplaced", stage.playerShipReplaced)
      .entry("setPlayerShips", stage.setPlayerShips)
      .entry("createText", stage.createText);
  const SessionHooks& session = sessionHooks();
  audit.of("SessionHooks")
      .entry("currentPilotName", session.currentPilotName)
      .entry("pilotPoints", session.pilotPoints)
      .entry("setPilotPoints", session.setPilotPoints)
      .entry("savePilot", session.savePilot)
      .entry("chassisDeployable", session.chassisDeployable)
      .entry("pilotArsenal", session.pilotArsenal)
      .entry("configFiles", session.configFiles)
      .entry("makeDeployableShip", session.makeDeployableShip)
      .entry("shipFromConfigLine", session.shipFromConfigLine)
      .entry("shipConfigLine", session.shipConfigLine)
      .entry("shipEntryText", session.shipEntryText)
      .entry("makeBattleHud", session.makeBattleHud)
      .entry("makeGameOver", session.makeGameOver)
      .entry("pauseMenu", session.pauseMenu)
      .entry("deployScreenFrame", session.deployScreenFrame)
      .entry("deployEntryCost", session.deployEntryCost)
      .entry("lanMenu", session.lanMenu)
      .entry("lobby", session.lobby)
      .entry("modifyShips", session.modifyShips)
      .entry("starmapLeg", session.starmapLeg)
      .entry("loadCampaign", session.loadCampaign)
      .entry("newStarnodeGenerator", session.newStarnodeGenerator)
      .entry("stageLostWithScore", session.stageLostWithScore)
      .entry("drawWorldLayers", session.drawWorldLayers)
      .entry("scriptedInput", session.scriptedInput)
      .entry("makeNetHost", session.makeNetHost)
      .entry("endFrame", session.endFrame)
      .entry("startFrame", session.startFrame);
  const BattleMenuHooks& menus = battleMenuHooks();
  audit.of("BattleMenuHooks")
      .entry("servicePausedNetwork", menus.servicePausedNetwork)
      .entry("pilotBank", menus.pilotBank)
      .entry("setShipPoints", menus.setShipPoints)
      .entry("abortGame", menus.abortGame)
      .entry("continueGame", menus.continueGame)
      .entry("retryStage", menus.retryStage)
      .entry("endOfRunAcknowledged", menus.endOfRunAcknowledged);
  const ShipHooks& ships = shipHooks();
  audit.of("ShipHooks")
      .entry("factionRelation", ships.factionRelation)
      .entry("factionsCanHurt", ships.factionsCanHurt)
      .entry("pointMultiplier", ships.pointMultiplier);
  const AiHooks& ai = aiHooks();
  audit.of("AiHooks")
      .entry("arenaSize", ai.arenaSize)
      .entry("nearShips", ai.nearShips)
      .entry("createText", ai.createText)
      .entry("wallBetween", ai.wallBetween);
  audit.of("AbilityHooks").entry("arenaHalfSize", abilityHooks().arenaHalfSize);
  const ModalFrameHooks& frames = modalFrameHooks();
  audit.of("ModalFrameHooks").entry("top", frames.top).entry("beforePresent", frames.beforePresent);
  const MenuActions& actions = menuActions();
  audit.of("MenuActions")
      .entry("playStage", actions.playStage)
      .entry("startArcade", actions.startArcade)
      .entry("loadSavedGame", actions.loadSavedGame)
      .entry("hostLanGame", actions.hostLanGame)
      .entry("joinLanGame", actions.joinLanGame)
      .entry("serviceLobby", actions.serviceLobby)
      .entry("startHostedGame", actions.startHostedGame)
      .entry("leaveLobby", actions.leaveLobby)
      .entry("openHangar", actions.openHangar)
      .entry("runUnlockMenu", actions.runUnlockMenu)
      .entry("openEditors", actions.openEditors)
      .entry("menuParticles", actions.menuParticles);
  const ShipParts& parts = shipParts();
  audit.of("ShipParts")
      .entry("shotAgeMs", parts.shotAgeMs)
      .entry("chassisImage", parts.chassisImage)
      .entry("shipBehavior", parts.shipBehavior)
      .entry("chassisMaterial", parts.chassisMaterial)
      .entry("makeShip", parts.makeShip)
      .entry("placeShip", parts.placeShip)
      .entry("makeWarpCarrier", parts.makeWarpCarrier);
  audit.of("CampaignHooks").entry("runStore", campaignHooks().runStore);
  // The single hooks.
  audit.of("mapUnlockedQuery").entry("", mapUnlockedQuery());
  audit.of("configuredShipFactory").entry("", configuredShipFactory());
  audit.of("mapShipMaker").entry("", mapShipMaker());
  return empty;
}

// Wires the game first, so the list shows only the hooks that start-up leaves empty.
void printEmptyHooks(std::ostream& out) {
  installGameWiring();
  for (const std::string& name : emptyHookNames()) out << name << '\n';
}
