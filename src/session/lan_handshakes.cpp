// The handshakes of the LAN protocol: joining, choosing a ship, playing a
// stage and returning to the starmap, each a pair of state texts that the
// host writes into player objects and each process into its input object.

#include <algorithm>
#include <chrono>
#include <random>

#include "base/fatal_error.h"
#include "base/log.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/input.h"
#include "platform/memory_transport.h"
#include "session/game_mode.h"
#include "session/lan_protocol.h"
#include "session/lan_slots.h"
#include "session/lan_state.h"
#include "session/peer_checks.h"
#include "session/player_slots.h"
#include "session/session_automation.h"
#include "session/session_hooks.h"
#include "session/session_lifecycle.h"
#include "shell/camera.h"
#include "ships/ship.h"
#include "sim/control.h"
#include "sim/effects.h"
#include "stage/level.h"
#include "ui/messages.h"

namespace {

// Closed and zombie objects both count as departed; the other states count as alive.
bool gone(const TGNetObject& object) {
  return object.State() == kNetClosed || object.State() == kNetZombie;
}

// Returns "" when no pilot hook is set, and the join then sends the checked form of that.
std::string localPilotName() {
  SessionHooks& hooks = sessionHooks();
  return hooks.currentPilotName ? hooks.currentPilotName() : std::string();
}

// A join ticket no other process is likely to draw; never the game's own
// generator, so a battle with a fixed seed stays the same.
int drawJoinTicket() {
  // Seeded only once per process, from the OS random device XORed with the steady clock, and kept
  // apart from the battle's generator.
  static std::mt19937 draw(static_cast<std::uint32_t>(
      std::random_device{}() ^
      static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
  // The mask keeps the value non-negative as an int, and the |1 makes it odd, so a ticket is never
  // 0: a raw draw of 0x80000000 masks to 0 and becomes 1.
  return static_cast<int>(draw() & 0x7FFFFFFF) | 1;
}

// Looks at the host-written player object, not the local input, since only the host can move it
// past "joining".
bool ownJoinDone() {
  const Ref<TGNetObject>& input = localInput();
  TGNetObject* player = ownPlayerObject();
  if (!input || !player) return false;
  // Joined once the host confirmed it (or has moved on to the next step).
  std::string state = player->GetString(player_slots::state);
  return !state.empty() && state != player_state::joining;
}

// An object is refused only once, so a client that keeps resending produces one refusal rather
// than one per frame.
void refuseInput(const TGNetObject& input, const std::string& why) {
  if (!wasRefused(input)) refusePeerInput(input, why);
}

// A departed player's ship leaves the stage with it: no input holds its
// fire or thrust, and it no longer keeps the stage from failing.
void retireDepartedShip(PlayerSeat& seat) {
  // While a stage runs, the player object's target is the player's ship; anything else means no
  // ship, and nothing happens.
  Ship* ship = dynamic_cast<Ship*>(seat.player->GetTarget().get());
  if (!ship) return;
  // Holds its own reference so that removing the ship from the stage list and the world cannot
  // free it while this function still uses it.
  Ref<Ship> keep(ship);
  if (ship->controller) ship->controller->remoteInput = nullptr;
  if (const Ref<Level>& stage = currentStage()) stage->playerShipList.remove(ship);
  if (ship->inWorld()) ship->remove();
  printLog("player " + std::to_string(seat.number) + "'s ship leaves the stage with its player");
}

}  // namespace

// Always forgets known peers first, so problem logs and refusals from an earlier session do not
// carry over. It returns 1 on success; a multiplayer host that cannot listen throws FatalError
// instead.
int GameMode::host_host() {
  NetSessionState& net = netSessionState();
  netHostIP = lan::localAddress;
  forgetPeers();
  SessionHooks& hooks = sessionHooks();
  if (!multiplayer) {
    // Single player: the same session over the in-process transport; no port is opened.
    net.netHost = hooks.makeNetHost ? hooks.makeNetHost(0) : nullptr;
    if (!net.netHost)
      net.netHost = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
    printLog("single player session: no port opened");
    return 1;
  }
  net.netHost = hooks.makeNetHost ? hooks.makeNetHost(1) : makeRef<TGNetHost>();
  printLog("turning ear to the abyss on port " + std::to_string(net.netPort) + "...");
  if (!net.netHost->Listen(net.netPort))
    throw FatalError("Could not listen at port " + std::to_string(net.netPort) + ".");
  // Records the port the host reports listening on, so later logs and joins use that value.
  net.netPort = net.netHost->ListeningPort();
  return 1;
}

// The host joins its own session over its existing net host. A LAN client instead connects a new
// one, which is dropped again if the connection fails. Both then publish an input object that asks
// to join and wait until the host confirms it; the method returns 1 once joined and 0 on failure.
int GameMode::client_join() {
  NetSessionState& net = netSessionState();
  LanState& lan = lanState();
  if (netHosting) {
    netHostIP = lan::localAddress;
    if (!net.netHost) return 0;
  } else {
    net.netHost = makeRef<TGNetHost>();
    if (!net.netHost->Connect(netHostIP, net.netPort, lan::connectTimeoutMs)) {
      printLog("Could not connect to host.");
      showMessage("Could not connect to host.", 4000);
      net.netHost = nullptr;
      return 0;
    }
    printLog("Contact to " + netHostIP + " successful!");
  }
  printLog("   [1] client sets up its localinput");
  Ref<TGNetObject> input = net.netHost->CreateObject();
  localInput() = input;
  // A new ticket for each join; together with the pilot name, it lets client_newclient_handshake
  // tell which player object is meant for this process.
  lan.joinTicket = drawJoinTicket();
  input->SetInt(input_object_slot::kind, lan_kind::input);
  input->SetString(input_object_slot::pilotName, checkedPilotName(localPilotName()));
  input->SetString(input_object_slot::state, client_state::joinPlease);
  input->SetInt(input_object_slot::playerNumber, 0);
  input->SetInt(input_object_slot::joinTicket, lan.joinTicket);
  uploadLocalInput();

  if (netHosting) {
    // The host plays both sides in-process, so each service admits and confirms one step. If
    // lan::selfJoinServices is exceeded, it throws instead of looping forever.
    for (int service = 0; !ownJoinDone(); ++service) {
      if (service > lan::selfJoinServices) throw FatalError("HOST COULD NOT HANDSHAKE SELF");
      net.netHost->Sync();
      host_newclient_handshake();
      client_newclient_handshake();
    }
    return 1;
  }
  // A LAN client waits for the host to take it in; a host that never does
  // (a full or running game) or that goes away ends the wait.
  constexpr int kJoinWaitServices = 1500;  // 30 s at 20 ms each
  // Gives up after 1500 services, or as soon as the connection drops; each service waits up to 20
  // ms before syncing.
  for (int service = 0; !ownJoinDone(); ++service) {
    if (service > kJoinWaitServices || !net.netHost->IsConnected()) {
      printLog("the host did not take us in");
      showMessage("Could not join the game.", 4000);
      return 0;
    }
    if (closeRequested()) {
      printLog("window closed while joining");
      // Closing the window ends the game here rather than letting the join wait run out first.
      quitGame();
    }
    net.netHost->Wait(20);
    net.netHost->Sync();
    client_newclient_handshake();
  }
  return 1;
}

// Scans every live object once per call. It refuses client objects that are not inputs, seats each
// new input that asks to join and passes every check, and confirms players whose input reports
// that it has joined. It returns how many players were seated in this call.
int GameMode::host_newclient_handshake() {
  const Ref<TGNetHost>& host = netSessionState().netHost;
  if (!host) return 0;
  LanState& lan = lanState();
  int joined = 0;
  for (auto* link = host->Objects().firstLink(); link; link = link->next) {
    TGNetObject& object = *link->value;
    if (gone(object)) continue;
    int kind = object.GetInt(0);
    // Objects the host created itself are skipped by this check, because IsRemote is false for
    // them.
    if (object.IsRemote() && kind != lan_kind::input) {
      // A client owns only its input object; its other objects are never used.
      refuseInput(object, "an object of kind " + std::to_string(kind) + " from a client");
      continue;
    }
    if (kind == lan_kind::input && !seatOfInput(&object) &&
        object.GetString(input_object_slot::state) == client_state::joinPlease) {
      if (wasRefused(object)) continue;
      // Only remote objects are checked against other seats from the same peer, so the host's own
      // input is never refused as a second input.
      if (object.IsRemote() &&
          std::any_of(lan.seats.begin(), lan.seats.end(),
                      [&](const PlayerSeat& seat) { return seat.peer == object.OwnerPeer(); })) {
        refuseInput(object, "a second input object from one client");
        continue;
      }
      if (!lan.joinsOpen) {
        refuseInput(object, "a join while the game takes no players");
        continue;
      }
      // A seat freed by a departure counts again, since the check uses the current number of
      // seats.
      if (static_cast<int>(lan.seats.size()) >= lan.playerLimit) {
        refuseInput(object,
                    "a join beyond the limit of " + std::to_string(lan.playerLimit) + " players");
        continue;
      }
      std::string given = object.GetString(input_object_slot::pilotName);
      std::string pilot = checkedPilotName(given);
      // The name is taken in its checked form either way; a peer whose name differed is logged
      // once, with the byte length of the name it sent.
      if (pilot != given)
        logPeerProblemOnce(object.OwnerPeer(), "a pilot name that is not one (" +
                                                   std::to_string(given.size()) +
                                                   " bytes; taken as " + pilot + ")");
      int ticket = object.GetInt(input_object_slot::joinTicket);
      // A join whose ticket and checked name both equal a seated player's would let its client
      // claim that player's object, so it is refused.
      if (std::any_of(lan.seats.begin(), lan.seats.end(), [&](const PlayerSeat& seat) {
            return seat.player->GetInt(player_slots::joinTicket) == ticket &&
                   seat.player->GetString(player_slots::pilotName) == pilot;
          })) {
        refuseInput(object, "a join copying another player's name and ticket");
        continue;
      }
      printLog("   [2] host sees new client, creates player object");
      // playerCount only goes up here, so a number freed by a departure is not handed out again by
      // this method.
      ++playerCount;
      Ref<TGNetObject> player = host->CreateObject();
      player->SetInt(player_slots::kind, lan_kind::player);
      player->SetString(player_slots::pilotName, pilot);
      // The new player object targets its input object until a stage gives it a ship.
      player->SetTarget(Ref<Object>(&object));
      player->SetInt(player_slots::playerNumber, playerCount);
      player->SetInt(player_slots::joinTicket, ticket);
      player->SetString(player_slots::state, player_state::joining);
      lan.seats.push_back(
          PlayerSeat{Ref<TGNetObject>(&object), player, object.OwnerPeer(), playerCount});
      ++joined;
    } else if (kind == lan_kind::player && object.IsLocal()) {
      PlayerSeat* seat = seatOfPlayer(&object);
      if (seat && object.GetString(player_slots::state) == player_state::joining &&
          seat->input->GetString(input_object_slot::state) == client_state::joined) {
        printLog("   [4] host confirms client join");
        object.SetString(player_slots::state, player_state::joined);
      }
    }
  }
  return joined;
}

int GameMode::client_newclient_handshake() {
  const Ref<TGNetHost>& host = netSessionState().netHost;
  const Ref<TGNetObject>& input = localInput();
  // Acts only while this process's own input still asks to join; once it reads "joined", this call
  // returns 0 at once.
  if (!host || !input || input->GetString(input_object_slot::state) != client_state::joinPlease)
    return 0;
  const std::string ownName = input->GetString(input_object_slot::pilotName);
  for (auto* link = host->Objects().firstLink(); link; link = link->next) {
    TGNetObject& object = *link->value;
    // Only live player objects that come from the host are considered, so a forged player object
    // from a client cannot seat this process.
    if (gone(object) || object.GetInt(0) != lan_kind::player || !fromHost(object, netHosting))
      continue;
    if (object.GetString(player_slots::pilotName) != ownName ||
        object.GetInt(player_slots::joinTicket) != lanState().joinTicket)
      continue;
    printLog("   [3] client sees player object with their name on it");
    input->SetInt(input_object_slot::playerNumber, object.GetInt(player_slots::playerNumber));
    input->SetTarget(Ref<Object>(&object));
    input->SetString(input_object_slot::state, client_state::joined);
    // The effects system learns this process's player number, which routeEmitterMessagesToPlayers
    // and the effects use to tell players apart.
    effects().localPlayer = object.GetInt(player_slots::playerNumber);
    return 1;
  }
  return 0;
}

int GameMode::host_checkclients() {
  LanState& lan = lanState();
  // `i` is not advanced after an erase, because the next seat has moved into index i.
  for (std::size_t i = 0; i < lan.seats.size();) {
    PlayerSeat& seat = lan.seats[i];
    if (!gone(*seat.input)) {
      ++i;
      continue;
    }
    printLog("++++ player " + std::to_string(seat.number) + " has scampered! ++++");
    retireDepartedShip(seat);
    // The target is cleared before closing, so the closed player object no longer holds the ship
    // or the input.
    seat.player->SetTarget(nullptr);
    seat.player->Close();
    lan.seats.erase(lan.seats.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Returns 0 once no seat remains, which makes lobbyFrame report an empty lobby.
  return lan.seats.empty() ? 0 : 1;
}

int GameMode::hostSendDeployableShipList(TGNetObject* player) {
  if (!player) return 0;
  SessionHooks& hooks = sessionHooks();
  std::string text;
  deployList.forEach([&](Ship& ship) {
    std::string config = ship.config;
    std::transform(config.begin(), config.end(), config.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A ship is free when launch costs are off (any value but 1) or its lowered config is in
    // launchFreeList: with launchCosts 1 and "scout" listed, a ship with config "Scout" is sent
    // with free = 1.
    bool free = launchCosts != 1 || std::find(launchFreeList.begin(), launchFreeList.end(),
                                              config) != launchFreeList.end();
    // Without a shipEntryText hook the list text stays "", which the client counts as zero
    // entries.
    if (hooks.shipEntryText) text += hooks.shipEntryText(Ref<Ship>(&ship), free ? 1 : 0);
  });
  player->SetString(player_slots::deployableShips, text);
  return 1;
}

// Moves each seat through sending the list, "choosing" and "chosen"; one call takes a seat one
// step at most. It returns 1 only when every seat is at "chosen", so callers repeat it each
// service until then.
int GameMode::host_deploy_handshake() {
  LanState& lan = lanState();
  // No seats means nobody is done choosing, so an empty game never reports success.
  bool everyoneChose = !lan.seats.empty();
  for (PlayerSeat& seat : lan.seats) {
    TGNetObject& player = *seat.player;
    std::string state = player.GetString(player_slots::state);
    if (state == player_state::chosen) continue;
    everyoneChose = false;
    if (state != player_state::choosing) {
      printLog("   [ALPHA] -- host sending clients deployable ship choice");
      hostSendDeployableShipList(&player);
      player.SetString(player_slots::state, player_state::choosing);
      continue;
    }
    if (seat.input->GetString(input_object_slot::state) != client_state::chose) continue;
    printLog("   [DELTA] -- host acknowledging client choice");
    int index = seat.input->GetInt(input_object_slot::deployIndex);
    int count = static_cast<int>(deployList.size());
    // With 3 ships on the list, the indexes 0 to 2 pass, and 3 or -1 leave this player out of the
    // stage with an empty ship configuration.
    if (index < 0 || index >= count) {
      // Another player's bad choice never ends the game for the others: this
      // player sits the stage out.
      printLog("ignoring player " + std::to_string(seat.number) + "'s deploy choice " +
               std::to_string(index) + ": the list holds " + std::to_string(count) + " ships");
      player.SetString(player_slots::shipConfiguration, "");
      player.SetString(player_slots::state, player_state::chosen);
      continue;
    }
    auto* link = deployList.firstLink();
    // A walk over the linked list; the index was already checked against size, so a missing link
    // only guards against the list changing.
    for (int i = 0; i < index && link; ++i) link = link->next;
    if (!link) continue;
    Ref<Ship> ship = link->value;
    // Remembered so the deploy screen opens on this chassis next time.
    lastPlayedChassis() = ship->name;
    printLog("set playedship to " + ship->name);
    SessionHooks& hooks = sessionHooks();
    player.SetString(player_slots::shipConfiguration,
                     hooks.shipConfigLine ? hooks.shipConfigLine(ship) : std::string());
    player.SetString(player_slots::state, player_state::chosen);
  }
  return everyoneChose ? 1 : 0;
}

// Used once the deploy time limit runs out. Each remote seat not yet at "chosen" gets an empty
// configuration and is marked chosen, so host_deploy_handshake can finish. Seats with peer 0 are
// skipped and keep choosing. It returns the number of seats it changed.
int sitOutUndecidedPlayers() {
  int seated = 0;
  for (PlayerSeat& seat : lanState().seats) {
    TGNetObject& player = *seat.player;
    if (seat.peer == 0 || player.GetString(player_slots::state) == player_state::chosen) continue;
    printLog("player " + std::to_string(seat.number) + " chose no ship within " +
             std::to_string(lan::deployTimeLimitMs / 1000) + " s and sits this stage out");
    player.SetString(player_slots::shipConfiguration, "");
    player.SetString(player_slots::state, player_state::chosen);
    ++seated;
  }
  return seated;
}

// Counts "[name]" markers without overlap, stepping past the 6 characters of each:
// "[name]a[name]b" gives 2.
int shipEntryCount(const std::string& entryText) {
  int count = 0;
  for (std::size_t at = entryText.find("[name]"); at != std::string::npos;
       at = entryText.find("[name]", at + 6))
    ++count;
  return count;
}

// The first call switches the input to "choosing" and opens the screen. After that, a result of -1
// means the player is still choosing, any other negative result aborts, and 0 or more is sent as
// the choice, with the launch cost taken from the bank.
int GameMode::client_deploy_handshake() {
  const Ref<TGNetObject>& input = localInput();
  TGNetObject* player = ownPlayerObject();
  if (!input || !player) return 0;
  SessionHooks& hooks = sessionHooks();
  bool opening = false;
  if (input->GetString(input_object_slot::state) != client_state::choosing) {
    printLog("   [BETA] -- client is selecting a ship");
    input->SetString(input_object_slot::state, client_state::choosing);
    opening = true;
  }
  const std::string entries = player->GetString(player_slots::deployableShips);
  int bank = hooks.pilotPoints ? hooks.pilotPoints() : 0;
  int choice = 0;
  // With fewer than two entries there is nothing to choose, so choice stays 0 without a screen.
  // Set automation overrides the screen.
  if (shipEntryCount(entries) >= 2) {
    if (sessionAutomation().deployChoice >= 0)
      choice = sessionAutomation().deployChoice;
    else if (hooks.deployScreenFrame)
      choice = hooks.deployScreenFrame(entries, bank, opening);
  }
  if (choice == -1) return 0;
  if (choice < 0) {
    abort = 1;
    return 0;
  }
  printLog("   [GAMMA] -- client selected ship " + std::to_string(choice));
  input->SetInt(input_object_slot::deployIndex, choice);
  input->SetString(input_object_slot::state, client_state::chose);
  // The launch cost the deploy screen showed; the bank never goes below 0.
  int cost = hooks.deployEntryCost ? hooks.deployEntryCost(entries, choice) : 0;
  // The bank is clamped at 0: with 100 points and a cost of 150, the bank becomes 0.
  if (cost > 0 && hooks.setPilotPoints) hooks.setPilotPoints(std::max(0, bank - cost));
  return 1;
}

// A seat not yet at "playing" is moved there. A playing seat, once the stage is finished, gets its
// ship's final configuration, its stage result and "endingStage". The method returns 1 in every
// case.
int GameMode::host_play_handshake() {
  const Ref<Level>& stage = currentStage();
  for (PlayerSeat& seat : lanState().seats) {
    TGNetObject& player = *seat.player;
    std::string state = player.GetString(player_slots::state);
    if (state != player_state::playing) {
      printLog("   [A] -- tell clients we're playing & set up the game");
      player.SetString(player_slots::state, player_state::playing);
    } else if (stage && stage->finished == 1) {
      if (Ship* ship = dynamic_cast<Ship*>(player.GetTarget().get())) {
        SessionHooks& hooks = sessionHooks();
        if (hooks.shipConfigLine)
          player.SetString(player_slots::shipConfiguration, hooks.shipConfigLine(Ref<Ship>(ship)));
      }
      // The player object goes back to its input, so it no longer holds the ship once the stage is
      // over.
      player.SetTarget(Ref<Object>(seat.input.get()));
      // Any nonzero failure is reported as "failed"; everything else as "cleared".
      player.SetString(player_slots::stageResult, stage->failure ? "failed" : "cleared");
      printLog("   [C] -- tell clients that it's game over man");
      player.SetString(player_slots::state, player_state::endingStage);
    }
  }
  return 1;
}

// Ends the stage for each seat still at "playing" with the given result, as host_play_handshake
// does, but without refreshing ship configurations. Seats already ending are left alone.
void endStageForPlayers(const std::string& result) {
  for (PlayerSeat& seat : lanState().seats) {
    TGNetObject& player = *seat.player;
    if (player.GetString(player_slots::state) != player_state::playing) continue;
    player.SetTarget(Ref<Object>(seat.input.get()));
    player.SetString(player_slots::stageResult, result);
    printLog("   [C] -- tell clients that it's game over man");
    player.SetString(player_slots::state, player_state::endingStage);
  }
}

int GameMode::client_play_handshake() {
  const Ref<TGNetObject>& input = localInput();
  TGNetObject* player = ownPlayerObject();
  if (!input || !player) return 0;
  LanState& lan = lanState();
  std::string own = input->GetString(input_object_slot::state);
  std::string shown = player->GetString(player_slots::state);
  if (shown == player_state::endingStage) {
    // Also when the whole stage went by between two services of a slow link.
    if (own == client_state::gameOver) return 0;
    printLog("   [D] -- client sees that stage is done");
    lastStageResult = checkedStageResult(player->GetString(player_slots::stageResult));
    printLog("stage result: " + lastStageResult);
    input->SetString(input_object_slot::state, client_state::gameOver);
    return 1;
  }
  if (own != client_state::playing) {
    // A new stage starts once the host says so (not on the frames between
    // the end of one stage and the next).
    if (shown != player_state::playing) return 0;
    printLog("   [B] -- client sees that game has started, initializing game HUD...");
    SessionHooks& hooks = sessionHooks();
    lan.battleHUD = hooks.makeBattleHud ? hooks.makeBattleHud() : nullptr;
    Ref<Camera>& camera = currentCamera();
    // The camera is kept when one exists, and only its stage size is reset from the host's checked
    // values.
    if (!camera) camera = makeRef<Camera>();
    camera->stagewid =
        static_cast<float>(checkedStageExtent(player->GetInt(player_slots::stageWidth)));
    camera->stagehet =
        static_cast<float>(checkedStageExtent(player->GetInt(player_slots::stageHeight)));
    if (lan.battleHUD) lan.battleHUD->startStage(*player);
    input->SetString(input_object_slot::state, client_state::playing);
  }
  return 1;
}

int GameMode::host_starnode_handshake() {
  // Every seat is told to return to the starmap, its own and remote ones alike.
  for (PlayerSeat& seat : lanState().seats)
    seat.player->SetString(player_slots::state, player_state::starnodePing);
  return 1;
}

int GameMode::client_starnode_handshake() {
  // Only the host's own input object is its to write; a remote client's
  // input object answers for itself.
  for (PlayerSeat& seat : lanState().seats)
    if (seat.input->IsLocal())
      seat.input->SetString(input_object_slot::state, client_state::starnodePing);
  return 1;
}

// One lobby service: sync, admit joins and drop departures, in that order, so a player who joins
// and leaves within the same service is dropped in it.
int GameMode::lobbyFrame() {
  const Ref<TGNetHost>& host = netSessionState().netHost;
  if (!host) return 0;
  host->Sync();
  host_newclient_handshake();
  return host_checkclients();
}

std::vector<LobbyPlayer> GameMode::lobbyPlayers() const {
  std::vector<LobbyPlayer> players;
  // Seats are appended on joining and erased in place, so this vector keeps join order.
  for (const PlayerSeat& seat : lanState().seats)
    players.push_back(LobbyPlayer{seat.number, seat.player->GetString(player_slots::pilotName),
                                  seat.player->GetString(player_slots::state),
                                  seat.input->IsLocal()});
  return players;
}

// A closed lobby wins over a full one; otherwise it shows the count, for example "2 of 4 players;
// waiting for more to join...".
std::string GameMode::lobbyStateText() const {
  const LanState& lan = lanState();
  int count = static_cast<int>(lan.seats.size());
  if (!lan.joinsOpen) return "the game is under way";
  if (count >= lan.playerLimit) return "the game is full";
  return std::to_string(count) + " of " + std::to_string(lan.playerLimit) +
         " players; waiting for more to join...";
}
