// The session from its start to its result: hosting (the local player joins
// its own host), a LAN client's loop, the deploy loop, and the menu's entries.

#include "session/session_lifecycle.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "script/lua_bridge.h"
#include "script/lua_script.h"
#include "script/script_index.h"
#include "session/game_mode.h"
#include "session/lan_protocol.h"
#include "session/lan_slots.h"
#include "session/lan_state.h"
#include "session/player_slots.h"
#include "session/session_automation.h"
#include "session/session_hooks.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/frame_clock.h"
#include "shell/frame_loop.h"
#include "shell/frame_timing.h"
#include "shell/music_player.h"
#include "shell/options_file.h"
#include "shell/sound_player.h"
#include "ships/chassis.h"
#include "sim/control.h"
#include "sim/effects.h"
#include "sim/sprite.h"
#include "sim/world_lists.h"
#include "stage/level.h"
#include "ui/messages.h"
#include "ui/ui_drawing.h"

// A function-local static, so every caller shares one automation setting, starting from the
// defaults.
SessionAutomation& sessionAutomation() {
  static SessionAutomation automation;
  return automation;
}

// Puts back the defaults of a player's game.
void resetSessionAutomation() {
  sessionAutomation() = SessionAutomation();
}

// The second field of /proc/self/statm is the resident size in pages; for example, 2000 pages at a
// 4096-byte page size is 2000 × 4 = "8000 KB".
std::string memoryInUse() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return std::to_string(resident * (sysconf(_SC_PAGESIZE) / 1024)) + " KB";
}

namespace {

void startFrame() {
  if (sessionHooks().startFrame) sessionHooks().startFrame();
}

void endFrame() {
  if (sessionHooks().endFrame) sessionHooks().endFrame();
}

// A closed or zombie object no longer replicates, so the code treats it as gone.
bool gone(const TGNetObject& object) {
  return object.State() == kNetClosed || object.State() == kNetZombie;
}

// Before a host closes, its LAN clients get a moment to see the end of the
// stage instead of a lost connection.
void farewell(GameMode& session) {
  // Without an open host there are no clients to wait for.
  const Ref<TGNetHost>& host = netSessionState().netHost;
  if (!host) return;
  // True while some connected seat whose player object is in the ending-stage state has an input
  // that has not yet reported game over. Seats with no peer, or whose input is gone, are skipped.
  auto waiting = [] {
    for (const PlayerSeat& seat : lanState().seats) {
      if (seat.peer == 0 || gone(*seat.input)) continue;
      std::string state = seat.input->GetString(input_object_slot::state);
      if (seat.player->GetString(player_slots::state) == player_state::endingStage &&
          state != client_state::gameOver)
        return true;
    }
    return false;
  };
  // Stops after farewellFrames frames (450 by default) even if a client never answers. Each frame
  // syncs and checks the clients so that their answers can arrive.
  for (int frame = 0; frame < sessionAutomation().farewellFrames && waiting(); ++frame) {
    startFrame();
    host->Sync();
    session.host_checkclients();
    endFrame();
  }
  // This last Sync sends the final state before the caller closes the host.
  host->Sync();
}

}  // namespace

int GameMode::host() {
  // The session publishes itself as the current session before anything runs that might look it
  // up.
  currentSession() = Ref<GameMode>(this);
  SessionHooks& hooks = sessionHooks();
  pilotname = hooks.currentPilotName ? hooks.currentPilotName() : std::string();
  LanState& lan = lanState();

  // 2. The host opens, and its own player joins it.
  host_host();
  routeEmitterMessagesToPlayers();
  // Joins are opened before the host's own player joins through client_join, and a failure there
  // is fatal.
  lan.joinsOpen = true;
  if (!client_join()) throw FatalError("HOST COULD NOT JOIN SELF");

  // 3. The lobby, until START.
  if (multiplayer) {
    // With automation, the host counts seats whose player object is in the joined state; for
    // example, a wanted count of 3 means the host plus two clients. lobbyFrame runs every frame,
    // and a false from it aborts.
    int wanted = sessionAutomation().startWithPlayers;
    if (wanted > 0) {
      printLog("waiting for " + std::to_string(wanted) + " players to join");
      auto everyoneIn = [&] {
        int joined = 0;
        for (const PlayerSeat& seat : lan.seats)
          if (seat.player->GetString(player_slots::state) == player_state::joined) ++joined;
        return joined >= wanted;
      };
      while (!everyoneIn() && !abort) {
        startFrame();
        if (!lobbyFrame()) abort = 1;
        endFrame();
      }
    } else if (hooks.lobby) {
      // A lobby that returns START with no seats still aborts the session.
      if (!hooks.lobby(*this) || lan.seats.empty()) abort = 1;
    }
  }
  // No new joins are accepted after this point.
  lan.joinsOpen = false;
  // A player still joining when the game starts is left out (it would hold
  // up every handshake of the others).
  for (std::size_t i = 0; i < lan.seats.size();) {
    // `i` moves on only when a seat is kept, because erasing shifts the next seat into index i.
    PlayerSeat& seat = lan.seats[i];
    if (seat.player->GetString(player_slots::state) != player_state::joining) {
      ++i;
      continue;
    }
    printLog("player " + std::to_string(seat.number) + " did not finish joining; left out");
    // The player object's target is cleared before it is closed.
    seat.player->SetTarget(nullptr);
    seat.player->Close();
    lan.seats.erase(lan.seats.begin() + static_cast<std::ptrdiff_t>(i));
  }

  // 5. A saved campaign.
  if (loaded && !abort) {
    // A missing loadCampaign hook aborts a loaded session in the same way a failed load does.
    if (!hooks.loadCampaign || !hooks.loadCampaign(*this)) {
      printLog("could not load, aborting host");
      abort = 1;
    }
  }

  // 6. The mission's script steers the session.
  if (!abort) runMissionScript();

  // 7. The end.
  farewell(*this);
  // cleanupSession closes objects through netSessionState().netHost, so the host is closed here
  // but the reference is cleared only after cleanup.
  if (netSessionState().netHost) netSessionState().netHost->Close();
  localInput() = nullptr;
  cleanupSession();
  // Nothing of this session's peers outlives it (a refusal least of all: a
  // later join whose object took a refused one's place would be skipped).
  forgetPeers();
  lan.joinsOpen = false;
  effects().sendToRemotePlayers = nullptr;
  netSessionState().netHost = nullptr;
  // Returns 1 on every path, including after an abort.
  return 1;
}

void GameMode::runMissionScript() {
  if (name.empty()) throw FatalError("NULL MISSION NAME");
  std::optional<std::string> path = dataPath(stageMissionSourceDir(), name);
  // The name must both resolve to a data path and pass the file-name check before its script is
  // read.
  if (!path || !isSafeFileName(name)) {
    printLog("mission refused: \"" + name + "\" is not a file name");
    abort = 1;
    return;
  }
  Ref<TLuaClass> missionClass =
      TLuaClass::Create(readScriptText(*path + "/" + name + ".lua"), name + ".lua");
  Ref<TLuaObject> mission = TLuaObject::Create(missionClass.get());
  // The session is registered as "game" before the script's functions are invoked.
  registerObject(this, "game");
  printLog("calling " + name + " mission metascript");
  if (mission) {
    mission->Invoke("setupfactions");
    // A loaded campaign resumes on the starnode of its saved map instead of running the mission's
    // "meta" function.
    if (loaded)
      singleplayer_starnode(selectedMapName);
    else
      mission->Invoke("meta");
  }
  printLog("mission metascript complete");
}

namespace {

// The host's count-down while other players choose their ships, over the
// host's own deploy screen (or alone once the host has chosen).
void showDeployCountdown(float msLeft, bool hostChose) {
  if (!graphicsModeOpen()) return;
  // When the host has already chosen, no deploy screen is drawn beneath the count-down, so the
  // frame is cleared first.
  if (hostChose) clearBackBuffer();
  // The count rounds up; for example, 1500 ms left shows "2 s".
  std::string text = "WAITING FOR PLAYERS TO CHOOSE: " +
                     std::to_string(static_cast<int>(std::ceil(msLeft / 1000.0f))) + " s";
  setDrawColor(235, 235, 235);
  // The text is centred across the screen width, 8 pixels from the top.
  drawShadowText(text, (displaySettings.resolutionWidth - static_cast<float>(textWidth(text))) / 2,
                 8);
}

}  // namespace

void GameMode::deploy() {
  if (abort) return;
  const Ref<TGNetHost>& host = netSessionState().netHost;
  if (!host) return;
  bool done = false;
  // A joined player who never chooses holds nobody up for longer than this.
  float msLeft = static_cast<float>(lan::deployTimeLimitMs);
  while (!done && !abort) {
    startFrame();
    host->Sync();
    done = host_deploy_handshake() == 1;
    const Ref<TGNetObject>& input = localInput();
    // With no local input object, the host counts as having chosen.
    bool hostChose = !input || input->GetString(input_object_slot::state) == client_state::chose;
    if (!hostChose) client_deploy_handshake();
    if (!host_checkclients()) abort = 1;
    if (!done && multiplayer) {
      msLeft -= frameTiming.msPerFrame;
      // Once the time is up, undecided players are sat out on every remaining frame until the
      // handshake completes.
      if (msLeft <= 0) sitOutUndecidedPlayers();
      showDeployCountdown(std::max(msLeft, 0.0f), hostChose);
    }
    endFrame();
  }
}

int GameMode::client() {
  currentSession() = Ref<GameMode>(this);
  // A client session takes the fixed name "client" and does not host.
  name = "client";
  netHosting = 0;
  routeEmitterMessagesToPlayers();
  effects().sendToRemotePlayers = nullptr;
  if (!client_join()) return 0;
  const Ref<TGNetHost>& host = netSessionState().netHost;
  SessionHooks& hooks = sessionHooks();
  while (!abort) {
    // The client looks its own player object up again each frame and aborts if that object is
    // missing or gone, or if the connection is lost.
    TGNetObject* player = ownPlayerObject();
    if (!player || gone(*player) || !host->IsConnected()) {
      printLog("lost contact with the host");
      abort = 1;
      break;
    }
    startFrame();
    host->Sync();
    std::string state = player->GetString(player_slots::state);
    const Ref<TGNetObject>& input = localInput();
    if (state == player_state::choosing) {
      // The deploy handshake runs only until this client's input reports that it has chosen.
      if (input->GetString(input_object_slot::state) != client_state::chose)
        client_deploy_handshake();
      endFrame();
      continue;
    }
    if (state == player_state::endingStage &&
        input->GetString(input_object_slot::state) != client_state::gameOver) {
      // The stage ended before this client saw it start.
      client_play_handshake();
      endFrame();
      // With endAfterStage, catching up on a stage's end also ends the session.
      if (sessionAutomation().endAfterStage) break;
      continue;
    }
    if (state == player_state::starnodePing) {
      // The host is on its starmap: answer, so both ends know the other is there.
      if (input->GetString(input_object_slot::state) != client_state::starnodePing) {
        printLog("the host is on the starmap");
        input->SetString(input_object_slot::state, client_state::starnodePing);
      }
      endFrame();
      continue;
    }
    if (state != player_state::playing) {
      endFrame();
      continue;
    }
    // The battle, until the host ends the stage.
    endFrame();
    bool started = false;
    while (!abort) {
      advanceSimFrame();  // the frame timing of a battle frame
      host->Sync();
      TGNetObject* own = ownPlayerObject();
      if (!own || gone(*own) || !host->IsConnected()) {
        printLog("lost contact with the host");
        abort = 1;
        break;
      }
      client_play_handshake();
      std::string ownState = input->GetString(input_object_slot::state);
      // A game-over state ends the battle only after this loop has seen the playing state, so a
      // game over already on the input when the battle begins does not end it at once.
      if (ownState == client_state::playing) started = true;
      if (started && ownState == client_state::gameOver) {
        endFrame();
        break;
      }
      clientFrame();
      if (actionHit("escape", -1) && hooks.pauseMenu) {
        const Cursor* cursor = currentCursor();
        // A missing cursor is passed as -1, -1. The menu is told the session is not suspendable
        // and to warn on ending, and a 0 result aborts.
        if (hooks.pauseMenu(cursor ? static_cast<int>(cursor->x) : -1,
                            cursor ? static_cast<int>(cursor->y) : -1, 0, 1) == 0)
          abort = 1;
      }
      endFrame();
    }
    // Each battle's world is cleaned up before the client returns to the state dispatch for the
    // next stage.
    cleanupSession();
    if (sessionAutomation().endAfterStage) break;
  }
  // The input object is closed first and synced, so its closing is sent before the host itself
  // closes.
  if (localInput()) localInput()->Close();
  if (host) {
    host->Sync();
    host->Close();
  }
  localInput() = nullptr;
  netSessionState().netHost = nullptr;
  return 1;
}

void cleanupSession() {
  printLog("cleaning up. pre mem use: " + memoryInUse());
  flushKeys();
  flushMouse();
  LanState& lan = lanState();
  lan.battleHUD.reset();
  lan.localShipSprite = nullptr;
  lan.localShipIDNUM = 0;
  currentStage() = nullptr;
  netSessionState().netSpriteCounter = 0;
  SimWorld& world = simWorld();
  // Every world list is emptied, and the net sprite counter has already been reset above.
  for (Entity::WorldList* list : {&world.shipList, &world.shotList, &world.itemList,
                                  &world.gravityWellList, &world.spriteList})
    clearWorldList(*list);
  // Every replicated object above the players' own (net sprites, beams) closes.
  if (const Ref<TGNetHost>& host = netSessionState().netHost) {
    for (auto* link = host->Objects().firstLink(); link; link = link->next) {
      TGNetObject& object = *link->value;
      // Only local objects whose kind is above lan_kind::input are closed, so the players' own
      // objects remain.
      if (object.IsLocal() && object.GetInt(0) > lan_kind::input) object.Close();
    }
  }
  // The remote-player emitter and the local player number are saved across resetEffects and then
  // put back.
  auto emitters = effects().sendToRemotePlayers;
  int localPlayer = effects().localPlayer;
  resetEffects();
  effects().sendToRemotePlayers = emitters;
  effects().localPlayer = localPlayer;
  stopTemporaryChannels();
  lan.netSpriteMap.clear();
  clearMessageLists();
  resetFrameTiming();
  printLog("    post mem use : " + memoryInUse());
}

void quitGame(bool graceful) {
  printLog(graceful ? "quitting: the frame limit is reached" : "quitting: the window was closed");
  // Pilots are saved before the session is cleaned up.
  if (sessionHooks().savePilot) sessionHooks().savePilot();
  cleanupSession();
  chassisList().clear();
  if (musicState().musicChannel) musicState().musicChannel->stop();
  if (soundState().interfaceChannel) soundState().interfaceChannel->stop();
  showSystemPointer(true);
  // The grace step runs only for a graceful quit, when the frame limit was reached.
  if (graceful) endWithGrace();
  closeGraphicsMode();
  endProcess(0);
}

namespace {
// One session of newGame's loop; false when it could not start.
bool runNewSession(const std::string& mission, const std::string& map, int multiplayer,
                   int playthrough, int hardcore, Ref<GameMode>& session) {
  // The previous session is cleaned up and the new one is published before the empty-mission
  // check, so a false return still leaves a fresh session in `session`.
  cleanupSession();
  session = makeRef<GameMode>();
  currentSession() = session;
  session->resetFactions();
  session->selectedMap = map;
  session->playthrough = playthrough;
  session->hardcore = hardcore;
  if (mission.empty()) return false;
  session->name = mission;
  session->multiplayer = multiplayer;
  if (multiplayer) {
    SessionHooks& hooks = sessionHooks();
    bool chosen = !hooks.lanMenu || hooks.lanMenu(*session);
    // The address typed there is offered again next time.
    const std::string& address = session->netHostIP;
    // The typed address is saved even when the menu was cancelled, unless it is empty or the
    // loopback address.
    if (!address.empty() && address != "127.0.0.1") {
      optionValues.lastIp = address;
      trySaveOption("last_ip", address);
    }
    if (!chosen) return false;
  } else {
    // A single-player game always hosts itself.
    session->netHosting = 1;
  }
  if (!session->netHosting) return session->client() == 1;
  return session->host() == 1;
}
}  // namespace

void newGame(const std::string& mission, const std::string& map, int multiplayer, int playthrough,
             int hardcore) {
  printLog("NEW GAME : " + mission + " | map " + map + " playthrough? " +
           std::to_string(playthrough));
  Ref<GameMode> session;
  do {
    if (!runNewSession(mission, map, multiplayer, playthrough, hardcore, session)) break;
  } while (session->restart == 1 && session->hardcore == 1);
  if (session && session->restart == 1 && session->hardcore != 1) loadSavedGame();
  printLog("---- END GAME ----");
}

void loadSavedGame() {
  printLog("----- LAOD ING SAVED GAME -----");
  Ref<GameMode> session;
  do {
    cleanupSession();
    session = makeRef<GameMode>();
    currentSession() = session;
    session->resetFactions();
    session->loaded = 1;
    if (!session->host()) break;
  } while (session->restart == 1 && session->hardcore != 1);
  // A hardcore restart of a loaded game becomes a new single-player game of the same mission, map
  // and playthrough, so newGame and loadSavedGame can call each other in turn.
  if (session->restart == 1 && session->hardcore == 1)
    newGame(session->name, session->selectedMap, 0, session->playthrough, session->hardcore);
}

void hostLanGame(const std::string& mission, const std::string& map) {
  printLog("NEW GAME : " + mission + " | map " + map + " playthrough? 0");
  cleanupSession();
  Ref<GameMode> session = makeRef<GameMode>();
  currentSession() = session;
  session->resetFactions();
  session->name = mission;
  session->selectedMap = map;
  session->multiplayer = 1;
  session->netHosting = 1;
  // The LAN menu is skipped, and the host starts directly on the given mission and map.
  session->host();
  printLog("---- END GAME ----");
}

void joinLanGame(const std::string& address) {
  cleanupSession();
  Ref<GameMode> session = makeRef<GameMode>();
  currentSession() = session;
  session->resetFactions();
  session->multiplayer = 1;
  session->netHosting = 0;
  // The client joins the given address without showing the LAN menu.
  session->netHostIP = address;
  session->client();
  printLog("---- END GAME ----");
}
