#pragma once
// Builds one campaign leg's starmap. The campaign's starmap script makes a
// generator (game.newStarnodeGenerator), sets its fields and fills its room
// pools, one weighted pool per tier, plus rooms forced onto a layer; then the
// game calls generate, which lays out the node graph layer by layer from the
// start node at the bottom, fills every node from the rooms, links the
// layers without crossings, spreads the nodes apart and centres the map, and
// hands the result to a new starmap screen (HUD_starnode).
//
// Everything random comes from the game's one generator, so a seed gives the
// same starmap every time. The generator trusts no script for its sizes:
// wid and het are held to 64 and the number of rooms to maxGeneratorRooms,
// with a log line. A room whose script cannot be found does not end the
// program: it is logged, the room is left out and `failure` tells the caller,
// who ends the leg with a message (see starmap_leg.h).

#include <array>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"

class Actor;
class Banter;
class HUD_starnode;
class Node;
class Room;

// The tiers of rooms a node may draw from, and the painted actors per layer.
constexpr int starmapTiers = 16;
// The largest wid and het a starmap script may ask for.
constexpr int maxStarmapExtent = 64;
// The most rooms one generator makes (pooled and placed together).
constexpr int maxGeneratorRooms = 4096;
// The most entries one addMobGroup call adds.
constexpr int maxMobGroupCount = 1000;

class StarnodeGenerator : public Object {
 public:
  StarnodeGenerator();
  ~StarnodeGenerator() override;

  // ---- In the order scripts know them ----
  // Sets the four fields (sizes held to their limits) and empties the pools.
  void init(const std::string& mission, const std::string& starnode, int columns, int layers);
  // Builds the starmap screen and its node graph; it becomes the current
  // starmap. Nothing happens after a failure (see failure).
  void generate();
  // A node at column x of a layer, filled from the rooms, linked from the
  // parent (when given) and listed on the screen.
  Ref<Node> newNode(int x, int nodeLayer, Node* parent);
  // Names the most recently created node (its label's displayName).
  void labelNode(const std::string& text);
  void setRoomLayer(int n);
  void nextRoomLayer();
  // The actor put first on every node of the layer (the first call per layer wins).
  void paintActor(const std::string& actorScript, int paintLayer);
  // A room that appears on a node of that layer.
  void placeRoom(const std::string& roomName, int roomLayer);
  // A room in the pool of the current tier, drawn with that weight.
  void addRoom(const std::string& roomName, int weight);
  // A room from its script (looked up in the starmap's, the mission's and
  // the shared room folder, in that order); none when it has no script.
  Ref<Room> createRoom(const std::string& roomName, int value);
  // Puts the room's actors on the node (the layer's painted actor first
  // when `first`), names the node and sets its visibility and layout.
  void implementRoom(Room* room, Node* node, int first);
  // Adds the ship name count times (at least once) to the group.
  void addMobGroup(const std::string& ship, const std::string& group, int count);
  // A random ship of the group ("" for an unknown group).
  std::string getMobGroup(const std::string& group);
  // Adds every "pixel_*.lua" actor of the starmap folder to humanList and
  // runs the banter script.
  void addSurvivors();
  void addPixel(const std::string& actorScript);
  // A new banter for that trigger, published to scripts as "banter".
  Ref<Banter> newBanter(const std::string& trigger);
  void addEndText(const std::string& text);
  // Writes the text to the log.
  void GFP(const std::string& text);

  // ---- For the game ----
  // The screen generate built (none before).
  Ref<HUD_starnode> screen() const;
  // The player-facing reason the leg cannot be played; "" while all is well.
  std::string failure;

  std::string missionName;
  std::string starnodeName;
  int level = 1;
  int hardcore = 0;
  int repairCost = 50;
  int repairStep = 50;
  int wid = 0;
  int het = 0;
  int layer = 0;
  std::array<RefList<Room>, starmapTiers> terrainList;
  std::map<std::string, std::list<std::string>> mobGroupListMap;
  RefList<Room> placedList;
  std::array<Ref<Actor>, starmapTiers> paintedActor;
  float density = 1.0f;
  RefList<Actor> humanList;
  std::list<std::string> endTextList;
  RefList<Banter> banterList;
  int startingPoints = 0;
  int startingPods = 0;
  Ref<Actor> nodeLabel;

 private:
  // Fills a new node from the pools, tier by tier.
  void drawPooledRooms(Node* node);
  // Generation steps, in the order generate runs them.
  void addLayer(int layerIndex, std::vector<Ref<Node>>& frontier);
  // Takes a node off the map: the screen, this layer and every link.
  void removeNode(Node& doomed, std::vector<Ref<Node>>& layerNodes);
  void linkDeadEnds();
  void layOut();

  Ref<HUD_starnode> screen_;
  int roomsMade_ = 0;
};

// Holds a size a script asked for to 0..maxStarmapExtent, logging what it held.
int holdStarmapExtent(int value, const char* what);

// The starnode generator the last starmap script made (none before); the
// session generates from it once the script returns.
Ref<StarnodeGenerator>& lastStarnodeGenerator();

// A new generator for the session's mission, init'ed and published to
// scripts as "generator" (GameMode.newStarnodeGenerator).
Ref<StarnodeGenerator> makeStarnodeGenerator(const std::string& mission,
                                             const std::string& starnode, int columns, int layers);
