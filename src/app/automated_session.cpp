/*
 * Turns the command line's session options into one automated run. setUpSessions installs any
 * scripted battle controls, checks that at most one of the play, campaign, LAN-host and join
 * options is given, picks or makes the pilot, and fills the shared automation settings and the
 * network port. It then starts the chosen session and blocks until that session returns. Every
 * invalid option ends the process through refuse instead of returning, so the helpers never hand
 * back a partial result. Afterwards the last stage result is logged and the program ends through
 * endWithGrace.
 */
#include "app/automated_session.h"

#include <iostream>
#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "net/net_session_state.h"
#include "pilot/pilot_roster.h"
#include "screens/mission_menu.h"
#include "session/autopilot.h"
#include "session/game_mode.h"
#include "session/lan_state.h"
#include "session/scripted_input.h"
#include "session/session_automation.h"
#include "session/session_hooks.h"
#include "session/session_lifecycle.h"
#include "shell/frame_loop.h"
#include "shell/launch_options.h"

namespace {

// Writes the reason to the log and to standard error, then exits with code 2. Being noreturn lets
// it be the last statement of a value-returning function, as in firstCampaignLeg.
[[noreturn]] void refuse(const std::string& why) {
  printLog("automated session: " + why);
  std::cerr << "vantrel: " << why << "\n";
  endProcess(2);
}

// The pilot of that name, made in the first free slot when there is none.
void choosePilot(const std::string& name) {
  // An empty name keeps whichever pilot is already current.
  if (name.empty()) return;
  // Names match ignoring case and only at equal length, so "ace" selects a stored "ACE" but not
  // "Aces".
  for (const Ref<Profile>& pilot : pilotState.pilots) {
    if (pilot && pilot->name.size() == name.size() &&
        std::equal(name.begin(), name.end(), pilot->name.begin(),
                   [](char a, char b) { return std::toupper(a) == std::toupper(b); })) {
      setCurrentPilot(pilot);
      return;
    }
  }
  // A free slot, one whose damaged file was kept aside only when no other is free.
  int freeSlot = -1;
  // The scan runs from the last slot down, so each later clean free slot replaces the one found
  // before it, and the lowest clean free slot wins. A free slot with a damaged file is taken only
  // while nothing has been found yet. E.g. with slots 1 and 3 empty and slot 1 holding a damaged
  // file, slot 3 is found first and slot 1 does not replace it.
  for (int slot = pilotSlotCount - 1; slot >= 0; --slot) {
    auto index = static_cast<std::size_t>(slot);
    if (!pilotState.pilots[index] && (freeSlot < 0 || pilotState.damagedFiles[index].empty()))
      freeSlot = slot;
  }
  // Neither a clean nor a damaged free slot is left, so there is no place to make the pilot.
  if (freeSlot < 0) refuse("no free pilot slot for \"" + name + "\"");
  // The roster slot is written only after the pilot exists.
  Ref<Profile> pilot = createPilot(name, freeSlot, 0);
  if (!pilot) refuse("cannot make a pilot named \"" + name + "\"");
  pilotState.pilots[static_cast<std::size_t>(freeSlot)] = pilot;
  setCurrentPilot(pilot);
}

// "MISSION/STAGE" as {mission, "battle_" + stage}.
std::pair<std::string, std::string> missionAndMap(const std::string& text) {
  // The first slash splits the text, so "m/a/b" gives mission "m" and stage "a/b". A missing
  // slash, an empty mission ("/x") or an empty stage ("m/") is refused. E.g. "tutorial/2" gives
  // {"tutorial", "battle_2"}.
  std::size_t slash = text.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size())
    refuse("\"" + text + "\" is not MISSION/STAGE");
  return {text.substr(0, slash), "battle_" + text.substr(slash + 1)};
}

// The first leg of a mission's campaign, as the stage select's playthrough
// entry starts it.
std::string firstCampaignLeg(const std::string& mission) {
  // The name must pass the file-name check before the single-player mission list is searched.
  if (!isSafeFileName(mission)) refuse("\"" + mission + "\" is not a mission name");
  for (const Ref<MissionMenu>& menu : buildMissionList("singleplayer")) {
    if (!menu || menu->name != mission) continue;
    // The first map of the first group is the starting leg. A mission counts as a campaign only if
    // it offers a playthrough and that map starts with "starnode_".
    const std::string& first = menu->maps[0][0];
    if (!menu->playthroughAvailable || first.rfind("starnode_", 0) != 0)
      refuse("the mission \"" + mission + "\" has no campaign");
    return first;
  }
  // Reached only when no listed mission has this name.
  refuse("there is no mission \"" + mission + "\"");
}

// The battle controls of --controls, for every session of the run (those the
// menus start too).
void installScriptedControls(const std::string& text) {
  // With no --controls text, the hook is left as it was.
  if (text.empty()) return;
  // The word "autopilot" is a reserved value, not a script: the hook drives input from the
  // autopilot, and the autopilot is marked as in charge.
  if (text == "autopilot") {
    sessionHooks().scriptedInput = [](TGNetObject& input) { applyAutopilot(input); };
    setAutopilotInCharge(true);
    return;
  }
  std::string error;
  std::optional<ScriptedInput> script = ScriptedInput::parse(text, &error);
  if (!script) refuse(error);
  // The parsed script is copied into one shared object, so every copy of the hook's std::function
  // applies that same script.
  auto shared = std::make_shared<ScriptedInput>(*script);
  sessionHooks().scriptedInput = [shared](TGNetObject& input) { shared->apply(input); };
}

}  // namespace

void setUpSessions() {
  const LaunchOptions& options = launchOptions;
  // Controls are installed before the option count, so --controls alone still drives sessions that
  // the menus start.
  installScriptedControls(options.input);
  // Each non-empty option adds 1 through the bool-to-int conversion; e.g. --play together with
  // --join gives 2 and is refused.
  int asked = !options.play.empty() + !options.lanHost.empty() + !options.join.empty() +
              !options.campaign.empty();
  if (asked == 0) return;
  if (asked > 1) refuse("--play, --campaign, --lan-host and --join exclude each other");
  choosePilot(options.pilot);

  SessionAutomation& automation = sessionAutomation();
  // Only a campaign goes on past its first stage.
  automation.endAfterStage = options.campaign.empty();
  automation.deployChoice = options.ship;
  // The number of players to wait for is used only when hosting; every other session starts with
  // 0.
  automation.startWithPlayers = options.lanHost.empty() ? 0 : options.lanPlayers;
  // This is the default port; a port given in the --join address overrides it below.
  netSessionState().netPort = options.port;

  if (!options.play.empty()) {
    auto [mission, map] = missionAndMap(options.play);
    // newGame blocks until the session ends. The three zeros are the multiplayer, playthrough and
    // hardcore flags, in the order playStage uses.
    newGame(mission, map, 0, 0, 0);
  } else if (!options.campaign.empty()) {
    // Playthrough is set to 1, so the campaign runs from its first starnode leg.
    newGame(options.campaign, firstCampaignLeg(options.campaign), 0, 1, 0);
    printLog("automated campaign over after " + std::to_string(framesPresented()) + " frames");
  } else if (!options.lanHost.empty()) {
    auto [mission, map] = missionAndMap(options.lanHost);
    hostLanGame(mission, map);
  } else {
    std::string address = options.join;
    // rfind takes the last colon, so "host:7000" splits into host and port. An address without a
    // colon keeps the default port.
    std::size_t colon = address.rfind(':');
    if (colon != std::string::npos) {
      int port = 0;
      // std::stoi throws on text with no leading number or a value out of int range, and both
      // become a refusal. Trailing text is accepted: "7000x" reads as 7000.
      try {
        port = std::stoi(address.substr(colon + 1));
      } catch (...) {
        refuse("bad port in \"" + address + "\"");
      }
      // Only 1 to 65535 is accepted.
      if (port < 1 || port > 65535) refuse("bad port in \"" + address + "\"");
      netSessionState().netPort = port;
      address = address.substr(0, colon);
    }
    joinLanGame(address);
  }
  // A session that ended before any stage leaves lastStageResult empty, and the log says so
  // instead.
  const Ref<GameMode>& session = currentSession();
  printLog("automated session over: " + (session && !session->lastStageResult.empty()
                                             ? session->lastStageResult
                                             : std::string("no stage played")));
  endWithGrace();
}
