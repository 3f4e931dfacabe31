/*
 * Fills the main menu's action table and the session's between-battle screens with calls into the
 * game. The LAN and lobby actions start nothing themselves: they change fields of the current
 * session that newGame made, and do nothing when there is no session. The campaign refit passes
 * the session's own ships and stock to the hangar and turns the closed hangar into a
 * HangarOutcome. World drawing goes through the current camera and inserts a caller's step at
 * layer 3.
 */
#include "app/menu_wiring.h"

#include <list>

#include "base/log.h"
#include "base/text_format.h"
#include "campaign/actor.h"
#include "campaign/hud_starnode.h"
#include "pilot/pilot_roster.h"
#include "pilot/ship_factory.h"
#include "screens/deploy_choice.h"
#include "screens/editor_menu.h"
#include "screens/hangar_screen.h"
#include "screens/lan_menu.h"
#include "screens/lobby.h"
#include "screens/menu_actions.h"
#include "screens/menu_particles.h"
#include "screens/unlock_menu.h"
#include "session/game_mode.h"
#include "session/session_hooks.h"
#include "session/session_lifecycle.h"
#include "shell/camera.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "sim/effects.h"
#include "sim/world_drawing.h"

namespace {
// May be null; openHangar's action checks it before use.
const Ref<Profile>& pilot() {
  return pilotState.currentPilot;
}

void fillMenuActions() {
  MenuActions& actions = menuActions();
  // Forwards the menu's arguments in newGame's order: multiplayer, then playthrough, then
  // hardcore.
  actions.playStage = [](const std::string& mission, const std::string& mapKey, int multiplayer,
                         int playthrough, int hardcore) {
    newGame(mission, mapKey, multiplayer, playthrough, hardcore);
  };
  // Arcade has no map key and starts single-player, with no playthrough and no hardcore.
  actions.startArcade = [] { newGame("arcade", "", 0, 0, 0); };
  actions.loadSavedGame = [] { loadSavedGame(); };
  // The LAN menu runs inside a session that newGame made; its choice goes
  // into that session.
  actions.hostLanGame = [] {
    // Hosting uses the loopback address. With no current session the choice is dropped.
    if (Ref<GameMode>& session = currentSession()) {
      session->netHosting = 1;
      session->netHostIP = "127.0.0.1";
    }
  };
  actions.joinLanGame = [](const std::string& address) {
    if (Ref<GameMode>& session = currentSession()) {
      session->netHosting = 0;
      session->netHostIP = address;
    }
  };
  // With no session the status stays empty, with playersLeft false.
  actions.serviceLobby = [] {
    LobbyStatus status;
    Ref<GameMode>& session = currentSession();
    if (!session) {
      status.playersLeft = false;
      return status;
    }
    // A nonzero lobbyFrame result sets playersLeft. Each player is shown as number, "] ", then
    // pilot name; e.g. player 2 named Ace becomes "2] Ace".
    status.playersLeft = session->lobbyFrame() != 0;
    for (const LobbyPlayer& player : session->lobbyPlayers())
      status.players.push_back(std::to_string(player.number) + "] " + player.pilotName);
    status.stateText = session->lobbyStateText();
    return status;
  };
  // The session closes the lobby to new players as soon as the lobby
  // returns; pressing START has nothing more to do here.
  actions.startHostedGame = [] { printLog("the host starts the game"); };
  actions.leaveLobby = [] {
    // Leaving only sets the session's abort flag; nothing else is torn down here.
    if (Ref<GameMode>& session = currentSession()) session->abort = 1;
  };
  actions.openHangar = [] {
    if (!pilot()) return;
    // The inventory list is local, so whatever openHangar does to it ends with this action.
    std::list<Ref<Component>> inventory = pilotInventory(pilot(), 100);
    openHangar(pilot()->name, configShipsOf(pilot()->name, 0), &inventory, -1, 0, 0);
  };
  actions.runUnlockMenu = [] { runUnlockMenu(); };
  actions.openEditors = [] { runEditorMenu(); };
  actions.menuParticles = [](float speed, float rise, int band) {
    updateMenuParticles(speed);
    drawMenuParticles(rise, band);
  };
}

// What the campaign keeps of a closed hangar.
HangarOutcome hangarOutcome(HUD_hanger& hangar, int money) {
  HangarOutcome outcome;
  // A negative bank falls back to the money passed in; e.g. bank -1 with money 500 gives 500.
  outcome.money = hangar.bank >= 0 ? hangar.bank : money;
  // Slots are read in order and stop at the first null component. Only slots with stock above zero
  // are kept, as name and count.
  for (std::size_t slot = 0; slot < hangar.modifyComp.size() && hangar.modifyComp[slot]; ++slot)
    if (hangar.stockComp[slot] > 0)
      outcome.stock.emplace_back(hangar.modifyComp[slot]->name, hangar.stockComp[slot]);
  // The selected ship, if there is one, is kept as its config line.
  if (hangar.selShip) outcome.shipLine = shipConfigString(hangar.selShip);
  return outcome;
}

void fillSessionScreens() {
  SessionHooks& hooks = sessionHooks();
  hooks.lanMenu = [](GameMode&) { return runLanMenu() == 1; };
  hooks.lobby = [](GameMode&) { return runLobby() == 1; };
  hooks.deployScreenFrame = [](const std::string& entries, int bank, bool opening) {
    return deployChoiceFrame(entries, bank, opening);
  };
  // A campaign's refit: the campaign's own ships and stock, paid from its
  // bank; Lias in the fleet has a word on the colours.
  hooks.modifyShips = [](GameMode& session, int money) {
    std::list<Ref<Ship>> ships;
    // Each deployed ship and each stock part is wrapped in a Ref, so the hangar receives plain
    // lists of the session's own objects.
    session.deployList.forEach([&](Ship& ship) { ships.push_back(Ref<Ship>(&ship)); });
    std::list<Ref<Component>> inventory;
    session.inventoryList.forEach(
        [&](Component& part) { inventory.push_back(Ref<Component>(&part)); });
    int snark = 0;
    // The flag becomes 1 if any fleet member's lowercased name matches; with no starmap it stays
    // 0.
    if (const Ref<HUD_starnode>& starmap = currentStarmap())
      starmap->fleetList.forEach([&](Actor& member) {
        if (toLowerText(member.name) == "lias") snark = 1;
      });
    // An empty owner name, with the campaign's money as the hangar's bank.
    Ref<HUD_hanger> hangar = openHangar("", ships, &inventory, money, 0, snark);
    return hangarOutcome(*hangar, money);
  };
  hooks.drawWorldLayers = [](const std::vector<Ref<BeamGraphic>>& beams,
                             const std::function<void()>& beforeLayer3) {
    const Ref<Camera>& camera = currentCamera();
    // With no camera the world is not drawn, and only beforeLayer3 is called.
    if (!camera) return beforeLayer3();
    // The callback runs for each layer that drawWorldLayers reports, and the caller's step is
    // inserted only at layer 3 and only when one was given.
    drawWorldLayers(effects(), *camera, beams, [&](int layer) {
      if (layer == 3 && beforeLayer3) beforeLayer3();
    });
  };
}
}  // namespace

// Menu actions first, then the session screens; the two fill separate hooks.
void installMenuWiring() {
  fillMenuActions();
  fillSessionScreens();
}
