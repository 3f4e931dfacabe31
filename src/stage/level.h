#pragma once
// The stage of a battle: the arena's size and tile range, the collision grid
// and its pair tests, borders and wrapping, the fade, the kill multiplier,
// tracking and boss bookkeeping, the stage script with its timers and
// variables, and the creation operations that scripts call. The running stage
// is `currentStage`; scripts see it as "stage".

#include <array>
#include <string>
#include <vector>

#include "shell/object.h"
#include "shell/ref_list.h"
#include "sim/entity.h"
#include "stage/collision_grid.h"

class Level : public Object {
 public:
  // backdrop_name[index] = name (indices outside 0..1 are ignored).
  void setBackdropName(int index, const std::string& name);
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
  // A pilot handle picked at random from the game's list.
  std::string getRandomVIP();

  // The grid the world step fills and empties each frame.
  CollisionGrid& grid() { return grid_; }

  std::string name;
  std::string missionName;
  std::string stageSource;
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
  Entity::WorldList playerShipList;
  RefList<Object> deflectedBeamList;
  int minimalHUD = 0;
  int newClient = 0;

 private:
  void updateTracking(std::string& beaconText);
  void updateBossHealth();
  void countFactions();
  void updateFade();

  CollisionGrid grid_;
  std::string beaconScratch_;  // the beacon string being built (keeps its storage)
};

// The running stage (null between battles).
Ref<Level>& currentStage();
