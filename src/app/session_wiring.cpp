/*
 * Fills the session hooks that link the game session to pilots, ship configurations, the campaign,
 * the store and the screens, then calls installSessionHooks last. Two adapter classes put the
 * concrete battle HUD and game-over screen behind the view interfaces that the session creates
 * through makeBattleHud and makeGameOver. Hooks that read the pilot look up the current pilot at
 * call time and cope with there being none. The campaign hooks act only while a starmap is
 * current.
 */
#include "app/session_wiring.h"

#include <iterator>
#include <list>
#include <memory>

#include "base/log.h"
#include "campaign/campaign_battle.h"
#include "campaign/campaign_hooks.h"
#include "campaign/campaign_save.h"
#include "campaign/hud_starnode.h"
#include "campaign/starnode_generator.h"
#include "net/tg_net_object.h"
#include "pilot/arcade_score.h"
#include "pilot/pilot_roster.h"
#include "pilot/profile.h"
#include "pilot/ship_config.h"
#include "pilot/ship_entry.h"
#include "pilot/ship_factory.h"
#include "screens/campaign_loop.h"
#include "screens/hud_game.h"
#include "screens/hud_gameover.h"
#include "screens/pause_menu.h"
#include "screens/store_screen.h"
#include "script/named_timers.h"
#include "session/battle_frame.h"
#include "session/game_mode.h"
#include "session/player_slots.h"
#include "session/session_hooks.h"
#include "session/session_lifecycle.h"
#include "shell/cursor.h"
#include "shell/frame_loop.h"
#include "shell/frame_timing.h"
#include "ships/chassis.h"
#include "ships/ship.h"
#include "sim/sprite.h"
#include "ui/dialogs.h"

namespace {

// The battle HUD of the screens, drawn from the player object.
class BattleHud : public BattleHudView {
 public:
  // Runs init, sets both backdrop names from their player slots, then calls initBackdrop, then
  // builds the terrain from the map text slot.
  void startStage(const TGNetObject& player) override {
    hud_.init();
    hud_.backdrop_name[0] = player.GetString(player_slots::backdrop1);
    hud_.backdrop_name[1] = player.GetString(player_slots::backdrop2);
    hud_.initBackdrop();
    hud_.getTerrain(player.GetString(player_slots::mapText));
  }
  void syncToNetObject(const TGNetObject& player) override { hud_.syncToNetObject(player); }
  void setLocalShip(const Ref<Sprite>& ship) override { hud_.localShip = ship; }
  void drawBackdrop() override { hud_.draw_backdrop(); }
  void drawBeacons() override { hud_.draw_beacons(0); }
  void draw() override {
    hud_.draw();
    hud_.draw_postproduction();
  }
  void update() override { hud_.update(0); }

 private:
  HUD_game hud_;
};

// The game-over screen over a failed stage.
class GameOver : public GameOverView {
 public:
  // Copies every setup field into the screen with mode 0, and only then calls init.
  void prepare(const GameOverSetup& setup) override {
    screen_.mode = 0;
    screen_.mapname = setup.mapName;
    // The ship is wrapped again as a Ref<Entity> from its raw pointer.
    screen_.pship = Ref<Entity>(setup.ship.get());
    screen_.restartAvailable = setup.restartAvailable;
    screen_.restartCost = setup.restartCost;
    screen_.profilepoints = setup.profilePoints;
    screen_.shippoints = setup.shipPoints;
    screen_.init();
  }
  // Returns whatever shippoints the screen holds now, which prepare first set from the setup.
  int awardedPoints() const override { return screen_.shippoints; }
  // Once counting is done the fraction is 0; before that it is the progress of the "gettingpoints"
  // named timer.
  float pointsLeftFraction() override {
    if (screen_.countingDone()) return 0.0f;
    return namedTimerFraction(screen_.timerList, "gettingpoints");
  }
  // One frame: update with the cursor's click state, draw the screen with the cursor over it, then
  // act on any choice that was made.
  void frame() override {
    Cursor& cursor = theCursor();
    screen_.update(cursor.click);
    screen_.draw();
    cursor.draw();
    actOnGameOverChoice(screen_);
  }

 private:
  HUD_gameover screen_;
};

// May be null; each hook below checks it before use.
Ref<Profile> pilot() {
  return pilotState.currentPilot;
}

}  // namespace

void installSessionWiring() {
  SessionHooks& hooks = sessionHooks();
  // The session's name goes first, and the starmap, width and height pass through unchanged.
  hooks.newStarnodeGenerator = [](GameMode& session, const std::string& starmap, int wid,
                                  int het) -> Ref<Object> {
    return makeStarnodeGenerator(session.name, starmap, wid, het);
  };
  // The SHOP button of the starmap opens the store.
  campaignHooks().runStore = [](const std::list<std::string>& offers, const std::string& label) {
    return runStore({offers.begin(), offers.end()}, label);
  };
  // With no pilot the name is empty and the points are 0; setting points then does nothing.
  hooks.currentPilotName = [] { return pilot() ? pilot()->name : std::string(); };
  hooks.pilotPoints = [] { return pilot() ? pilot()->points : 0; };
  hooks.setPilotPoints = [](int points) {
    if (pilot()) pilot()->points = points;
  };
  hooks.stageLostWithScore = [](const std::string& mission, int score, int wave) {
    // Only arcade runs with a chosen pilot are recorded, with their score and wave.
    if (mission == "arcade" && pilot()) recordArcadeRun(pilot()->name, score, wave);
  };
  // Quitting keeps every pilot (the current one's save also names it in the
  // options file as "current_pilot").
  hooks.savePilot = [] {
    // Every filled slot is saved, not just the current pilot.
    for (const Ref<Profile>& each : pilotState.pilots)
      if (each) each->save();
  };
  setQuitHandler([](bool graceful) { quitGame(graceful); });
  hooks.chassisDeployable = [](const std::string& chassis) {
    // Free chassis anyone may fly; the rest only once the pilot unlocked them
    // (enemy hulls never are).
    Chassis* found = findChassis(chassis);
    // Free means both unlockable and costing 0; a chassis that costs 0 but is not unlockable still
    // needs the pilot's unlock.
    if (found && found->unlockable && found->cost == 0) return true;
    // isShipUnlocked must return exactly 1, and having no pilot means not deployable.
    return pilot() && pilot()->isShipUnlocked(chassis) == 1;
  };
  hooks.pilotArsenal = [] {
    std::vector<std::string> names;
    if (pilot())
      for (const std::string& name : pilot()->arsenal)
        if (!name.empty()) names.push_back(name);
    return names;
  };
  hooks.configFiles = [](const std::string& owner, int includeBase) {
    return configFilesOf(owner, includeBase);
  };
  hooks.makeDeployableShip = [](const std::string& chassis, const std::string& config,
                                const std::string& owner) {
    return makeShip(chassis, config, owner, 0, "", 0, 0);
  };
  hooks.shipFromConfigLine = [](const std::string& line, const std::string& behavior) {
    // A line that yields no ship returns the null Ref. Otherwise the behaviour is set before
    // reset(1) runs.
    Ref<Ship> ship = shipFromConfigString(nullptr, line);
    if (!ship) return ship;
    ship->behavior = behavior;
    ship->reset(1);
    return ship;
  };
  hooks.shipConfigLine = [](const Ref<Ship>& ship) { return shipConfigString(ship); };
  hooks.shipEntryText = [](const Ref<Ship>& ship, int costMode) {
    return shipEntryText(ship, costMode, 0);
  };
  hooks.deployEntryCost = [](const std::string& text, int index) {
    std::list<Ref<Entry>> entries = parseEntryList(text);
    // An index outside the parsed list costs 0; e.g. with 3 entries, index 3 gives 0. Otherwise
    // the cost of that entry goes through launchCost.
    if (index < 0 || index >= static_cast<int>(entries.size())) return 0;
    return launchCost((*std::next(entries.begin(), index))->cost);
  };
  hooks.makeBattleHud = []() -> std::unique_ptr<BattleHudView> {
    return std::make_unique<BattleHud>();
  };
  hooks.makeGameOver = []() -> std::unique_ptr<GameOverView> {
    return std::make_unique<GameOver>();
  };
  hooks.pauseMenu = [](int x, int y, int suspendable, int warnOnEnd) {
    return pauseMenu(x, y, suspendable, warnOnEnd);
  };
  hooks.loadCampaign = [](GameMode& session) {
    // A refused load shows a message box only when a reason was given; returning false reports
    // that the campaign did not load.
    if (loadCampaignIntoSession(session)) return true;
    if (!campaignLoadRefusal().empty()) showMessageBox(campaignLoadRefusal());
    return false;
  };
  hooks.starmapLeg = [](GameMode& session, const std::string& starmap) {
    runStarmapLeg(session, starmap);
  };
  // All three campaign hooks act only while a starmap is current. Without one, a lost stage keeps
  // its ship points unchanged.
  hooks.campaignShipJoins = [](Ship& ship) {
    if (const Ref<HUD_starnode>& starmap = currentStarmap()) campaignShipJoins(*starmap, ship);
  };
  hooks.campaignStageLost = [](int shipPoints) {
    const Ref<HUD_starnode>& starmap = currentStarmap();
    return starmap ? campaignStageLost(*starmap, shipPoints) : shipPoints;
  };
  hooks.campaignStageOver = [](GameMode& session, Level& stage) {
    if (const Ref<HUD_starnode>& starmap = currentStarmap())
      postBattleBookkeeping(*starmap, stage, session.hardcore);
  };
  // Frame timing is updated when a frame starts, and the frame is presented when it ends.
  hooks.startFrame = [] { updateFrameTiming(); };
  hooks.endFrame = [] { presentFrame(nullptr); };
  installSessionHooks();
}
