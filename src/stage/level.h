#pragma once
// The stage of a battle: the arena's size and tile range, the collision grid
// and its pair tests, borders and wrapping, the fade, the kill multiplier,
// tracking and boss bookkeeping, the stage script with its timers and
// variables, and the creation operations that scripts call. The running stage
// is `currentStage`; scripts see it as "stage".

#include <array>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "script/lua_script.h"
#include "script/timer.h"
#include "script/var_array.h"
#include "sim/entity.h"
#include "stage/collision_grid.h"
#include "stage/map_file.h"
#include "stage/terrain.h"
#include "stage/waypoint.h"

class Emitter;
class Gertrude;
class Ship;
class Shot;
class TGNetObject;
class GravityWell;
class Sprite;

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
  // The display name of the key or button bound to a control ("fire",
  // "thrust", ...) in the current aim mode, for stage texts that teach it.
  std::string controlName(const std::string& control);

  // ---- Map, terrain and waypoints (stage/level_map.cpp) ----
  // Loads <mission source>/<missionName>/<map>.map: size, tiles, ships and
  // spawners, backdrops, waypoints; then initTerrain. 1; a missing or unusable
  // file is a fatal error.
  int loadMap(const std::string& map);
  // "|" + name + ":" + column + "," + row for every tile of the used range (columns outer).
  std::string mapToString();
  // Removes every ship and every shot (terrain and waypoints stay).
  void wipeMap();
  // Calls "initHost" of every tile of the used range (rows outer), the tile bound as "terrain".
  void initTerrain();
  // Places a new tile; on a taken cell the new (replace 0) or old (replace 1) tile is shunted.
  Ref<Terrain> createTerrain(const std::string& name, int col, int row, int replace);
  // Calls "shipWithin" of the tile at (col, row) for the ship, when the tile wants it.
  void terrain_shipWithin(Entity* s, int col, int row);
  // 1 when (col, row) is in the used range and holds a tile.
  int terrain_exists(int col, int row);
  // The tile at (col, row), or under the ship when s is given.
  Ref<Terrain> terrain_at(Entity* s, int col, int row, int ignored);
  // The tile under waypoint n (bound as "terrain").
  Ref<Terrain> terrain_at_waypoint(int n);
  // The first tile (rows outer) named `name`, ignoring case (bound as "terrain").
  Ref<Terrain> terrain_get(const std::string& name);
  // The first waypoint on the tile (bound as "waypoint"); 0 when none.
  int waypoint_at(int col, int row);
  // Waypoint slot n (bound as "waypoint"); null when empty.
  Ref<Waypoint> waypoint_get(int n);
  // Sets the HUD marker of waypoint n.
  void waypoint_setbeacon(int n, int beacon);
  // Number of filled waypoint slots.
  int waypoint_count();
  // Each frame: tiles recount their ships and run "updateHost"; waypoints set `on` and add their
  // beacons.
  void updateTerrainTiles();
  void updateWaypointFlags(std::string& beaconText);
  // The tile slot of the stage map at (col, row), 0..99 each.
  Ref<Terrain>& terrainCell(int col, int row);

  // ---- Effects, wells and warp-ins (level_effects.cpp) ----
  // A new emitter of the effect at (x, y), not kept locally (bound as "emitter").
  Ref<Emitter> createEmitter(const std::string& name, int x, int y);
  // A shot of nobody's at (x, y) flying along rot at `speed` for `range`
  // pixels, animated, on layer 5 (bound as "shot").
  Ref<Shot> createShot(const std::string& gfx, float x, float y, float rot, float speed,
                       float range, float damage);
  // The closest ship to (x, y) of the relation to the faction (2 = any)
  // within range, cloaked ones included and none excluded; null when none.
  Ref<Gertrude> getClosestShip(int x, int y, int faction, int relation, int range);
  // A floating text (makeText).
  Ref<Sprite> createText(const std::string& text, int x, int y, int time);
  // A scripted sprite in the world, mirrored to every player (bound as "sprite").
  Ref<Sprite> createSprite(const std::string& gfx, int x, int y, int layer, int animated,
                           int gfxDir);
  // A new gravity well (bound as "well").
  Ref<GravityWell> makeGravityWell(int x, int y, int range, float force, int direction,
                                   int lifetime);
  // Builds a ship and brings it in at (x, y), at once (time <= 0) or through a warp carrier.
  Ref<Entity> warpShip(const std::string& chassis, const std::string& config, int x, int y,
                       int faction, const std::string& behavior, int time);
  // Brings a built ship in at (x, y) after `time` ms inside a carrier; the carrier, or null when
  // placed at once.
  Ref<Entity> warpThisShip(Entity* ship, int x, int y, int time);

  // ---- Items (stage/level_items.cpp) ----
  // A new item of the kind at (x, y) through the item factory (bound as "item").
  void create_item(const std::string& itemName, int x, int y);
  // Every point item more than 600 pixels from (x, y) is pulled toward it.
  void pullPointsTowards(int x, int y);

  // ---- Ships and factions (stage/level_spawning.cpp) ----
  // Builds a ship of the chassis and configuration in the faction with the
  // behaviour ("" = the chassis's own), tracks it (the tracked faction, bosses),
  // places it at (x, y) and puts it into the world (bound as "ship").
  Ref<Ship> createShip(const std::string& chassis, const std::string& config, int x, int y,
                       int faction, const std::string& behavior);
  // Puts the ship at (x, y) (pulled into the arena), nudged off the ships it overlaps.
  void placeShip(Entity* ship, int x, int y);
  // The relation table entry [a, b] as stored.
  int checkDiplomacy(int a, int b);
  // The census of f's enemies; whether none is left.
  int enemyCount(int f);
  int enemiesAreDefeated(int f);
  // The census of f; whether no ship of f (dead or alive) is left in the ship list.
  int factionCount(int f);
  int factionIsDefeated(int f);
  // Sets the controller variable name = value on every ship.
  void broadcast(const std::string& varName, float value);

  // ---- Spawn groups (stage/level_spawning.cpp), over the "respawn" tiles ----
  int isSpawnGroupActivated(int g);
  // Waiting spawners of group g (every one with force 1) become active now.
  void activateSpawnGroup(int g, int force);
  // Runs the countdowns of waiting counter spawners down by ms.
  void advanceSpawnCountdowns(int ms);
  // 1 while any spawner is waiting or active.
  int respawnsStillActive();
  // The number of distinct groups among the spawners.
  int countSpawnGroups();

  // ---- Tracking and bosses (stage/level_tracking.cpp) ----
  void trackShip(Entity* s);
  void loseShip(Entity* s);
  int isTrackingShip(Entity* s);
  int countTrackedShips();
  void clearTracking();
  // Tracks (again, no duplicate check) the ships within 128 px of waypoint wp named name.
  void trackShipsAt(int wp, const std::string& shipName);
  // Tracks every untracked ship of the name ("" = all) or behaviour, ignoring case.
  void trackShipName(const std::string& shipName);
  void trackShipBehavior(const std::string& behavior);
  // Binds the n-th tracked ship as "ship"; 0 when there is none.
  int getTrackedShip(int n);
  int countTrackedShipName(const std::string& shipName);
  // Every untracked ship of the faction (0: of every faction) dies.
  void killUntrackedShips(int faction);
  // The ship left the stage by warping out.
  void addToWarpedList(Entity* s);
  // A boss by name or configuration (ignoring case; a "2" variant counts).
  void addBoss(const std::string& bossName);
  int isBossShip(Entity* s);

  // ---- Messages and players (stage/level_messages.cpp) ----
  void clearMessages();
  void newMessage(const std::string& text, const std::string& speaker);
  void newShakyText(const std::string& text, int n);
  void addMessageToGroup(int g, const std::string& speaker, const std::string& text);
  int isMessageGroupEmpty(int g);
  // Queues every message of the group (which keeps them).
  void activateMessageGroup(int g);
  // A quip (mode 0) or a tip (any other mode) from the robot, when nothing is queued.
  void playDeathMessages(int mode);
  // Moves every living player ship to waypoint wp.
  void putPlayersAt(int wp);
  // Warps the dead player ships back in at waypoint wp; 1 when any was revived.
  int reviveDeadPlayers(int wp);
  // Each dead player takes over the ship that killed it (or is revived at waypoint 0).
  void playersBecomeTheirKiller();
  // Every player's next ship is built from chassis and config.
  void setPlayerShips(const std::string& chassis, const std::string& config);

  // ---- Beams (stage/level_beams.cpp) ----
  // Traces the beam record from (x1, y1) toward (x2, y2) for this frame through
  // the grid: hits, pierces or deflects ships, writes the drawn end point;
  // 1 when a ship stopped it.
  int makeBeam(TGNetObject* beam, Gertrude* owner, int x1, int y1, int x2, int y2);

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
  // The stage map [column][row] and the 64 waypoint slots.
  std::array<std::array<Ref<Terrain>, terrainGridSize>, terrainGridSize> map;
  std::array<Ref<Waypoint>, mapWaypointSlots> waypoints;
  // Every ship record ("e") of the loaded map with its stage column and row,
  // kept for the ship factory (stage/map_ship_maker.h).
  struct MapSpawn {
    MapSpawnRecord record;
    int col = 0;
    int row = 0;
  };
  std::vector<MapSpawn> mapSpawns;

 private:
  void applyMapSize(char axis, int halfTiles);
  void placeMapSpawn(const MapSpawnRecord& spawn);
  void shuntTerrain(const Ref<Terrain>& moving, const std::string& name, int col, int row);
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
