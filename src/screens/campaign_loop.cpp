#include "screens/campaign_loop.h"

#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "campaign/campaign_save.h"
#include "campaign/hud_starnode.h"
#include "campaign/starmap_autopilot.h"
#include "campaign/starmap_leg.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "net/tg_net_object.h"
#include "pilot/pilot_roster.h"
#include "pilot/profile.h"
#include "pilot/ship_factory.h"
#include "platform/input.h"
#include "screens/credits_screen.h"
#include "session/autopilot.h"
#include "session/game_mode.h"
#include "session/lan_state.h"
#include "session/player_slots.h"
#include "session/session_hooks.h"
#include "session/session_lifecycle.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/music_player.h"
#include "shell/sound_player.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "ui/shows.h"

namespace {

const Ref<Profile>& pilot() {
  return pilotState.currentPilot;
}

// The host's own player object (the ship the starmap stands for).
TGNetObject* ownPlayer() {
  for (PlayerSeat& seat : lanState().seats)
    if (seat.input && seat.input->IsLocal()) return seat.player.get();
  return nullptr;
}

// The campaign's run through one or more legs.
struct CampaignRun {
  GameMode& session;
  Ref<HUD_starnode> previous;  // the leg left through a gate, until the next one is made
  bool credited = false;       // the credits paid the bank to the pilot
  bool leave = false;          // back to the stage select
};

// Step 2: the current starmap, or a new one generated from its script
// (null after telling the player why not).
Ref<HUD_starnode> takeOrMakeStarmap(CampaignRun& run, const std::string& name) {
  if (const Ref<HUD_starnode>& current = currentStarmap()) return current;
  StarmapLegResult made = generateStarmapLeg(run.session, name);
  if (!made.screen) {
    showMessageBox(made.failure);
    return nullptr;
  }
  currentStarmap() = made.screen;
  made.screen->getPlayerStats(1);
  if (run.previous) {
    for (const std::string& text : run.previous->endTextList) run.session.storyText(text);
    made.screen->inheritFrom(run.previous.get());
    run.previous = nullptr;
  }
  return made.screen;
}

// The end-of-battle screen over a starmap that is won or lost.
struct StarmapEnd {
  std::unique_ptr<GameOverView> screen;
  bool prepared = false;
};

void prepareStarmapEnd(GameMode& session, HUD_starnode& starmap, StarmapEnd& end) {
  SessionHooks& hooks = sessionHooks();
  end.prepared = true;
  end.screen = hooks.makeGameOver ? hooks.makeGameOver() : nullptr;
  GameOverSetup setup;
  setup.mapName = starmap.name;
  setup.restartAvailable = 1;
  setup.restartCost = session.hardcore ? 0 : 500;
  setup.profilePoints = hooks.pilotPoints ? hooks.pilotPoints() : 0;
  setup.shipPoints = starmap.bank;
  int awarded = setup.shipPoints;
  if (end.screen) {
    end.screen->prepare(setup);
    awarded = end.screen->awardedPoints();
  }
  // The bank moves into the pilot's points.
  if (hooks.setPilotPoints && hooks.pilotPoints)
    hooks.setPilotPoints(hooks.pilotPoints() + awarded);
  starmap.bank = 0;
  starmap.bank_old = 0;
  if (starmap.dead && session.hardcore) {
    printLog("the hardcore campaign is lost: deleting its save");
    deleteFile(campaignSavePath());
  }
  printLog("the starmap is over: " + std::to_string(awarded) + " points to the pilot");
}

bool escapeAllowed(const HUD_starnode& starmap) {
  return !starmap.locked && !starmap.lockButtons;
}

// Step 3: the screen's frames until the session ends or the screen calls an
// event.
void runScreenUntilEvent(CampaignRun& run, HUD_starnode& starmap) {
  GameMode& session = run.session;
  SessionHooks& hooks = sessionHooks();
  StarmapEnd end;
  while (!session.abort && starmap.callEvent.empty() && !run.leave) {
    if (const Ref<TGNetHost>& host = netSessionState().netHost) host->Sync();
    if (autopilotInCharge()) starmapAutopilotFrame(starmap);
    starmap.update(theCursor().click);
    starmap.draw();
    if (starmap.victory || starmap.dead) {
      if (!end.prepared) prepareStarmapEnd(session, starmap, end);
      if (end.screen) end.screen->frame();
      // Its retry has no battle to play again: it returns to the stage select.
      if (session.retry) {
        session.retry = 0;
        run.leave = true;
      }
    }
    if (closeRequested()) quitGame();
    if (hooks.endFrame) hooks.endFrame();
    if (!session.host_checkclients()) session.abort = 1;
    if (actionHit("escape", -1) > 0 && escapeAllowed(starmap) && !end.prepared && hooks.pauseMenu) {
      const Cursor* cursor = currentCursor();
      if (hooks.pauseMenu(cursor ? static_cast<int>(cursor->x) : -1,
                          cursor ? static_cast<int>(cursor->y) : -1, starmap.savable,
                          starmap.savable ? 0 : 1) == 0)
        session.abort = 1;
    }
  }
}

// "modify": the hangar on the player's ship and the leg's finds.
void refitFromStarmap(GameMode& session, HUD_starnode& starmap) {
  printLog("MODIFYING");
  starmap.newcompList.clear();
  TGNetObject* player = ownPlayer();
  session.clearDeployableShips();
  if (player) {
    Ref<Ship> ship =
        shipFromConfigString(nullptr, player->GetString(player_slots::shipConfiguration));
    if (ship) session.deployList.addLast(ship);
  }
  session.inventoryList.clear();
  addStarmapComponents(session, starmap);
  HangarOutcome outcome = session.refit(starmap.bank);
  if (player && !outcome.shipLine.empty())
    player->SetString(player_slots::shipConfiguration, outcome.shipLine);
  printLog("saving inventory:");
  starmap.purchaseList.clear();
  for (const auto& [name, count] : outcome.stock) {
    printLog(" item : +" + name + "  x " + std::to_string(count));
    for (int n = 0; n < count; ++n) {
      printLog("  saving " + std::to_string(n));
      starmap.purchaseList.push_back(name);
    }
  }
  starmap.bank = outcome.money;
  session.abort = 0;
  flushMouse();
  theCursor().click = 0;
  starmap.getPlayerStats(1);
}

// The leg's next starmap: unlocked for the pilot, made on the next round.
void leaveThroughGate(CampaignRun& run, HUD_starnode& starmap, std::string& next) {
  if (pilot()) pilot()->unlockMap(starmap.destination);
  next = starmap.destination;
  run.previous = Ref<HUD_starnode>(&starmap);
  currentStarmap() = nullptr;
}

void runEnding(CampaignRun& run, const std::string& event) {
  runCredits(event == "credits2" ? 1 : 0);
  // The credits event already paid the leg's bank to the pilot.
  run.credited = true;
  if (pilot() && pilot()->hangarUnlocked == 0) {
    showBanner("FREE-EDIT HANGAR UNLOCKED!", 2600, 1, 3);
    pilot()->hangarUnlocked = 1;
    pilot()->save();
  }
  run.session.abort = 1;
}

// Step 4: what the screen asked for.
void actOnEvent(CampaignRun& run, HUD_starnode& starmap, const std::string& event,
                std::string& next) {
  GameMode& session = run.session;
  if (event == "battle") {
    session.play(starmap.battleScript);
    clearMessageLists();
    starmap.playBanter("winbattle", 0.75f, 0);
  } else if (event == "modify") {
    refitFromStarmap(session, starmap);
  } else if (event == "gate") {
    printLog("GATING");
    leaveThroughGate(run, starmap, next);
  } else if (event == "winnerisyou") {
    printLog("A WINNER IS YOU");
    showBanner("STAGE CLEAR", 2600, 0, 3);
    leaveThroughGate(run, starmap, next);
  } else if (event == "credits1" || event == "credits2") {
    runEnding(run, event);
  } else if (event == "returntostageselect") {
    run.leave = true;
  } else if (event == "pixel") {
    if (pilot()) ++pilot()->pixels;
  }
}

// Step 5: the bank and the save as the leg ends.
void endLeg(CampaignRun& run, HUD_starnode* starmap) {
  GameMode& session = run.session;
  int savable = starmap ? starmap->savable : 0;
  printLog("-end starmap game, savable = " + std::to_string(savable) + "   restart = " +
           std::to_string(session.restart) + "     abort = " + std::to_string(session.abort));
  if (starmap && !session.restart) {
    SessionHooks& hooks = sessionHooks();
    if (!run.credited && starmap->bank > 0 && hooks.setPilotPoints && hooks.pilotPoints)
      hooks.setPilotPoints(hooks.pilotPoints() + starmap->bank);
    leaveCampaignLeg(*starmap, session.hardcore);
  }
  currentStarmap() = nullptr;
}

}  // namespace

void addStarmapComponents(GameMode& session, HUD_starnode& screen) {
  printLog("adding starmap components " + std::to_string(screen.purchaseList.size()));
  for (const std::string& name : screen.purchaseList) {
    printLog("addding comp purchased " + name);
    session.addComponent(name);
  }
}

void runStarmapLeg(GameMode& session, const std::string& starmap) {
  CampaignRun run{session, nullptr, false, false};
  std::string name = starmap;
  while (!session.abort && !run.leave) {
    // 1. Music, input, the clients told the host is on the starmap.
    if (Ref<Sound> music = loadSoundCached("music_mission2.ogg")) musicState().nextMusic = music;
    flushKeys();
    session.host_starnode_handshake();
    session.client_starnode_handshake();
    // 2. The starmap.
    Ref<HUD_starnode> screen = takeOrMakeStarmap(run, name);
    if (!screen) {
      session.abort = 1;
      break;
    }
    screen->getPlayerStats(0);
    // 3. Its frames, until it calls an event.
    screen->hardcore = session.hardcore;
    runScreenUntilEvent(run, *screen);
    // 4. The event.
    std::string event = screen->callEvent;
    screen->callEvent.clear();
    if (event.empty()) continue;
    printLog("EVENT : " + event);
    actOnEvent(run, *screen, event, name);
    printLog("-end event-");
  }
  // 5. The end of the leg.
  Ref<HUD_starnode> last = currentStarmap() ? currentStarmap() : run.previous;
  endLeg(run, last.get());
}
