#pragma once
// The stage of a battle: the arena's size and tile range, the collision grid
// and its pair tests, borders and wrapping, the fade, the kill multiplier,
// tracking and boss bookkeeping, the stage script with its timers and
// variables, and the creation operations that scripts call. The running stage
// is `currentStage`; scripts see it as "stage".

#include <array>
#include <string>
#include <vector>

#include "script/lua_script.h"
#include "script/timer.h"
#include "script/var_array.h"
#include "shell/object.h"
#include "shell/ref_list.h"
#include "sim/entity.h"
#include "stage/collision_grid.h"

class Level : public Object {
 public:
  // Runs the function of the helper script <file>.lua in the mission's folder
  // (a fresh script object each call); nothing when the file does not exist.
  void callLuaFile(const std::string& file, const std::string& function);
  // backdrop_name[index] = name (indices outside 0..1 are ignored).
  void setBackdropName(int index, const std::string& name);
  // Starts the stage: names, backdrops, message groups, the "multiply" timer,
  // the stage script <mission>/<stage>.lua and its "init", then the grid.
  void init(const std::string& mission, const std::string& stage);
  // Ends the stage 800 ms of game time from now, fading to black (not after a failure).
  void finish();
  // Creates one empty grid cell per column and row of the tile range.
  void setup_cboxes();
  // Tests the pairs of every occupied cell (columns outer, rows inner) and dispatches contacts.
  void updateMapCollisions();
  // Enters the entity into the grid cells it covers.
  void addToCollisionBoxes(Entity* e);
  // Writes the text to the log.
  void GFP(const std::string& text);
  // Sets the fade target (0 clear, 1 black).
  void fade(float target);
  // Sets the game speed.
  void setTimeRate(float rate);
  // Pushes every ship that is beyond the arena's edges back with a force that grows with the
  // overshoot.
  void borders();
  // Moves ships and shots that are more than 30 pixels beyond an edge to 25 pixels beyond the
  // opposite one.
  void wrap();
  // The stage's per-frame bookkeeping: tracked deaths and beacons, the kill
  // multiplier, boss health, the faction census, the stage script, terrain,
  // the fade, waypoints, deflected beams and the end of the stage.
  void update();
  // Plays the sound as a located sound at (x, y) on the stage's sound channel
  // (volume 0 means 1); flag 1 keeps its pitch unvaried.
  void sfx(const std::string& soundName, int x, int y, float volume, int flag);
  // Requests the music track `name` as the next one (cross-faded); flag 1
  // brings it in at full volume at once.
  void setMusic(const std::string& musicName, int flag);
  // Fades the music to silence.
  void haltMusic();
  // Ticks the stage timer of this name (made with interval when missing; a
  // non-negative interval also replaces its period); 1 in the frame it expires.
  int scriptTimerTick(const std::string& timerName, int interval);
  // Makes the arena the size of the screen (half extents), for the camera too.
  void setSizeToScreen();
  // A pilot handle picked at random from the game's list.
  std::string getRandomVIP();

  // The grid the world step fills and empties each frame.
  CollisionGrid& grid() { return grid_; }

  std::string name;
  std::string missionName;
  std::string stageSource;
  Ref<TLuaClass> stageClass;
  Ref<TLuaObject> stageScript;
  int width = 0;
  int height = 0;
  int tilewid = 0;
  int tilehet = 0;
  int tileminx = 0;
  int tilemaxx = 0;
  int tileminy = 0;
  int tilemaxy = 0;
  std::array<std::string, 2> backdrop_name{"", ""};
  RefList<Object> terrainShipCheckList;
  int waypointStart = 0;
  std::string beacons;
  float multiplier = 0;
  int multiplyTime = 1500;
  float multiplierMax = 2.0f;
  Entity::WorldList trackList;
  int trackBeacons = 0;
  int trackFaction = -1;
  std::array<int, 8> factionCensus{};
  RefList<Object> warpedOutList;
  float spawnCountMod = 1.0f;
  int bossFriendly = -1;
  std::vector<std::string> bossNameList;
  Entity::WorldList bossList;
  float bossHP = 0;
  float bossHPmax = 0;
  std::array<RefList<Object>, 32> messageGroup;
  int destination = -1;
  int finished = 0;
  int failure = 0;
  float fadeCurrent = 1.0f;
  float fadeSpeed = 0.05f;
  float fadeTarget = 0;
  TimerList timerList;
  Ref<VarArray> vars = makeRef<VarArray>();
  Entity::WorldList playerShipList;
  RefList<Object> deflectedBeamList;
  int minimalHUD = 0;
  int newClient = 0;

 private:
  void countTrackedDeaths();
  void decayMultiplier();
  void updateTracking(std::string& beaconText);
  void updateBossHealth();
  void countFactions();
  void updateFade();

  CollisionGrid grid_;
  std::string beaconScratch_;  // the beacon string being built (keeps its storage)
};

// The running stage (null between battles).
Ref<Level>& currentStage();

// The score multiplier the HUD shows and dying ships drop points by: the
// running stage's kill multiplier.
float& pointMultiplier();

// The folder holding the missions (each a folder of stage and helper scripts).
std::string stageMissionSourceDir();
// Sets it (start-up and tests).
void setStageMissionSourceDir(const std::string& directory);
