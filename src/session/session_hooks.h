#pragma once
// The seam between the game session and the parts of the game above it: the
// pilots and their ship configurations, the battle HUD, the game-over screen,
// the pause menu, the deploy screen, the LAN menu and lobby, and the world's
// drawing. Start-up fills each entry once (app/session_wiring.cpp); an empty
// entry does the plain thing described beside it, so a test can run a whole
// session with only the entries it cares about.

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/object.h"

class BeamGraphic;
class TGNetHost;
class GameMode;
class Level;
class Ship;
class Sprite;
class TGNetObject;

// The battle HUD of this instance, drawn only from the player object.
class BattleHudView {
 public:
  virtual ~BattleHudView() = default;
  // A new stage: backdrop names, the backdrop images and the terrain of the
  // map text, all from the player object.
  virtual void startStage(const TGNetObject& player) = 0;
  virtual void syncToNetObject(const TGNetObject& player) = 0;
  // The mirror of the player's own ship (null while it is not known).
  virtual void setLocalShip(const Ref<Sprite>& ship) = 0;
  virtual void drawBackdrop() = 0;
  virtual void drawBeacons() = 0;
  // The overlay and the stage's fade.
  virtual void draw() = 0;
  // One frame of its timers and counters.
  virtual void update() = 0;
};

// What the campaign's hangar gave back: the money left, the components in
// stock by name with their counts, and the edited ship's configuration
// line ("" when no ship was edited).
struct HangarOutcome {
  int money = 0;
  std::vector<std::pair<std::string, int>> stock;
  std::string shipLine;
};

// What the session tells the game-over screen when a stage is failed.
struct GameOverSetup {
  std::string mapName;
  Ref<Ship> ship;            // the first player's ship
  int restartAvailable = 1;  // 0 outside a campaign
  int restartCost = 500;     // 0 in hardcore mode
  int profilePoints = 0;     // the pilot's bank before the award
  int shipPoints = 0;        // what the ship brings home
};

// The game-over screen over a failed stage.
class GameOverView {
 public:
  virtual ~GameOverView() = default;
  virtual void prepare(const GameOverSetup& setup) = 0;
  // The points the screen awards.
  virtual int awardedPoints() const = 0;
  // How much of the award is still being counted (1 at the start, 0 at the end).
  virtual float pointsLeftFraction() = 0;
  // One frame: update, draw, the cursor, and the player's choice acted on
  // through the battle menu hooks.
  virtual void frame() = 0;
};

struct SessionHooks {
  // ---- The pilot ----
  // The current pilot's name ("" without one) and bank.
  std::function<std::string()> currentPilotName;
  std::function<int()> pilotPoints;
  std::function<void(int points)> setPilotPoints;
  // A stage of `mission` was lost with the ship's score and the stage's
  // "wave" (the arcade keeps the pilot's best run). Empty: nothing kept.
  std::function<void(const std::string& mission, int score, int wave)> stageLostWithScore;
  // Saves every pilot (the game is quitting). Empty: nothing saved.
  std::function<void()> savePilot;
  // Whether the current pilot has unlocked a chassis for deploying, and
  // whether the chassis is free for everyone. Empty: every chassis is.
  std::function<bool(const std::string& chassis)> chassisDeployable;
  // The non-empty component names of the pilot's arsenal.
  std::function<std::vector<std::string>()> pilotArsenal;

  // ---- Ship configurations ----
  // {owner, chassis, configuration} of every configuration file of the
  // owner (and the stock ones when includeBase).
  std::function<std::list<std::array<std::string, 3>>(const std::string& owner, int includeBase)>
      configFiles;
  // A ship of that configuration, built for the deploy list (not in the world).
  std::function<Ref<Ship>(const std::string& chassis, const std::string& config,
                          const std::string& owner)>
      makeDeployableShip;
  // A ship built from a configuration line with the behaviour, initialised
  // and in the world; null when the line makes no ship.
  std::function<Ref<Ship>(const std::string& configLine, const std::string& behavior)>
      shipFromConfigLine;
  std::function<std::string(const Ref<Ship>& ship)> shipConfigLine;
  // The ship entry text of a ship (costMode 0 priced, 1 free).
  std::function<std::string(const Ref<Ship>& ship, int costMode)> shipEntryText;

  // ---- Screens ----
  std::function<std::unique_ptr<BattleHudView>()> makeBattleHud;
  std::function<std::unique_ptr<GameOverView>()> makeGameOver;
  // The pause menu: 1 resume, 0 end. Empty: 1.
  std::function<int(int cursorX, int cursorY, int suspendable, int warnOnEnd)> pauseMenu;
  // One frame of the deploy screen over this ship entry text: the chosen
  // index, -1 still choosing, -2 left. `opening` on the first frame. Empty:
  // the first ship.
  std::function<int(const std::string& entryText, int bank, bool opening)> deployScreenFrame;
  // The launch cost of entry `index` of a ship entry text, as the deploy
  // screen shows it (a fifth of the written cost). Empty: 0.
  std::function<int(const std::string& entryText, int index)> deployEntryCost;
  // The LAN menu: the player chooses to host or join (and where). False
  // when cancelled. Empty: host.
  std::function<bool(GameMode& session)> lanMenu;
  // The lobby, run until its START (true) or Escape / no players (false).
  // It calls GameMode.lobbyFrame once per frame. Empty: started at once.
  std::function<bool(GameMode& session)> lobby;
  // The hangar of a campaign's "modify" step, on the session's deploy list
  // and inventory list, paid from `money`. Empty: nothing changes.
  std::function<HangarOutcome(GameMode& session, int money)> modifyShips;
  // A campaign leg on the starmap of this name; a campaign save loaded
  // into a new starmap (false when it cannot be). Empty: no campaign here.
  std::function<void(GameMode& session, const std::string& starmap)> starmapLeg;
  std::function<bool(GameMode& session)> loadCampaign;
  // A new starmap generator for the session's mission (newStarnodeGenerator):
  // made, init'ed and published to scripts as "generator". Empty: none.
  std::function<Ref<Object>(GameMode& session, const std::string& starmap, int wid, int het)>
      newStarnodeGenerator;

  // ---- The campaign around its battles (empty outside a campaign game) ----
  // A player's new ship of a campaign battle takes the leg's health and bank.
  std::function<void(Ship& ship)> campaignShipJoins;
  // A campaign battle was lost with the ship carrying `shipPoints` (the
  // leg's bank it started with and the battle's gains): the points the
  // pilot gets for the leg, which is then left with none.
  std::function<int(int shipPoints)> campaignStageLost;
  // A campaign battle is over, its world not yet cleaned up: the results
  // (bosses, warped-out and tracked ships, the fleet's downtime, the ship's
  // health and points) go back to the leg.
  std::function<void(GameMode& session, Level& stage)> campaignStageOver;

  // ---- The client frame ----
  // Draws the nine layers of sprites and particles, calling beforeLayer3
  // before layer 3 and drawing the frame's beams after it. Empty: the world
  // is not drawn (the HUD still is).
  std::function<void(const std::vector<Ref<BeamGraphic>>& beams,
                     const std::function<void()>& beforeLayer3)>
      drawWorldLayers;
  // Scripted input (automation): overwrites the local input object's
  // actions after they were read from the devices. Empty: the devices.
  std::function<void(TGNetObject& input)> scriptedInput;
  // The network host of a session: lan 1 for a LAN game (it listens), 0
  // for single player. Empty: ENet for LAN games, the in-process transport
  // (no port opened) for single player; tests link sessions in memory.
  std::function<Ref<TGNetHost>(int lan)> makeNetHost;
  // The end of every frame of the session's loops (shows the frame, waits
  // for the frame timer, reads input). Empty: nothing (tests).
  std::function<void()> endFrame;
  // The start of every frame of the session's loops that run no world step
  // (the frame timing). Empty: nothing.
  std::function<void()> startFrame;
};

SessionHooks& sessionHooks();
