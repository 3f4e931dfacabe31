#pragma once
// What the battle HUD shows, apart from how it is drawn: the values copied
// each frame from the player's HUD object, the point counter that rolls new
// points in, the flash strengths of the gauges, the terrain names of the
// stage map, and the shapes of the gauges, beacons and gun marks worked out
// from those values. Everything read from a player object is checked here
// (sizes, ranges, zero and huge maxima) before the drawing code indexes or
// loops over it, so a bad or hostile host can at worst show wrong numbers.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "script/timer.h"

class TGNetObject;

// The stage map is this many terrain cells along each side.
constexpr int hudTerrainGridSize = 100;
// Most records a beacon or gun-mark text yields; the rest are ignored.
constexpr int hudMaxBeacons = 128;
constexpr int hudMaxGunBlips = 64;
// Most shield cells drawn on each side of the ship.
constexpr int hudMaxShieldCells = 32;
// Most armour cells: min(armourMax, 25) / 2.
constexpr int hudMaxArmourCells = 12;
// The longest terrain name kept; longer names are ignored.
constexpr std::size_t hudMaxTerrainName = 64;

// A colour of three channels 0..255.
using HudColour = std::array<int, 3>;

class HudGameModel {
 public:
  HudGameModel();

  // Copies the HUD values from the player's HUD object, checking each, and
  // sets the flash strengths: armourTween when the whole part of armour
  // changed, shieldTween when a positive barrier's whole part changed,
  // bossTween when bossHP moved by 0.5 or more; HUD mode 2 sets minimalHUD.
  void readPlayerObject(const TGNetObject& player);
  // One frame of the counter and the flashes: `timers` holds "pointDisplay"
  // (already ticked this frame), `frameScale` the frame's length.
  void stepCounters(TimerList& timers, float frameScale);
  // Reads a terrain list "|name:column,row..." from its end backwards into
  // `terrain`; entries outside the map or malformed are skipped. Returns the
  // number of entries stored.
  int readTerrainList(std::string_view list);
  // The terrain name at a cell ("" outside the map).
  const std::string& terrainAt(int col, int row) const;

  std::array<std::string, 2> backdrop_name;
  // terrain[column][row]; the map cell (column, row) covers world pixels
  // from ((column - 50) x 256, (row - 50) x 256).
  std::array<std::array<std::string, hudTerrainGridSize>, hudTerrainGridSize> terrain;
  int minimalHUD = 0;
  float pointCount = 0;
  float pointNew = 0;
  float pointTween = 0;
  int faction = 0;
  float armour = 0, armourMax = 0;
  float points = 0;
  float barrier = 0, barrierMax = 0;
  float overheat = 0;
  float emp = 0;
  float armourTween = 0, shieldTween = 0;
  float mtween = 0;
  float alpha = 0.8f;
  float fadeCurrent = 0;
  std::string flashText;
  float intro_tween = 0;
  int map_toggle = 0;
  std::string beacons;
  std::string gunblips;
  int drawinfo = 1;
  int bossFriendly = -1;
  std::string bossName;
  float bossHP = 0;
  float bossTween = 0;
};

// One waypoint or tracked-ship marker from the beacon text.
struct HudBeacon {
  int type = 0;
  float x = 0, y = 0;
};
// The complete records "[wp]type[x]x[y]y" of a beacon text, last first;
// records missing a key, with a zero value or unreadable are skipped.
std::vector<HudBeacon> parseBeacons(std::string_view text);

// One gun or ability mark from the gun status text: state 1 a ready
// primary gun, -1 a ready secondary gun or ability, 0 reloading; x and y
// its offset on the ship in tiles.
struct HudGunBlip {
  int state = 0;
  float x = 0, y = 0;
};
// The complete records "[blip]state[x]x[y]y" of a gun status text.
std::vector<HudGunBlip> parseGunBlips(std::string_view text);

// The armour row under the ship.
struct ArmourGaugeShape {
  int cells = 0;        // min(armourMax, 25) / 2
  int lit = 0;          // cells lit in proportion to armour / armourMax
  float cellSize = 4;   // 4 + 4 x armourTween
  bool danger = false;  // at 20 % or less
  HudColour litColour{183, 16, 16};
  int emptyGrey = 20;
  HudColour dangerText{212, 0, 0};
};
ArmourGaugeShape armourGaugeShape(const HudGameModel& hud, int blinkOn);

// The shield cells on each side of the ship.
struct ShieldGaugeShape {
  int cells = 0;         // ceil(barrierMax / 4), at most hudMaxShieldCells
  int full = 0;          // fully lit cells
  bool partial = false;  // one more, partly filled cell
  HudColour fullColour{0, 66, 112};
  HudColour partialColour{0, 22, 66};
  int unlitGrey = 30;
};
ShieldGaugeShape shieldGaugeShape(const HudGameModel& hud, int blinkOn);

// The six overheat pips (3 x 2), left to right then top to bottom.
std::array<HudColour, 6> overheatPips(float overheat);

// The first four characters of a value as the HUD writes it ("3.25", "12.5").
std::string hudShortNumber(float value);

// The boss bar's fill colour for a relation (-1 hostile, 0 neutral, 1
// friendly; anything else counts as hostile), brightened by the flash.
HudColour bossBarColour(int bossFriendly, float bossTween);

// Where an off-screen point's edge arrow sits: on the line from the screen
// centre toward the point, `margin` pixels inside the screen's edge, and
// the arrow's angle in degrees.
struct EdgeArrow {
  float x = 0, y = 0, angle = 0;
};
EdgeArrow edgeArrowToward(float pointX, float pointY, float screenWidth, float screenHeight,
                          float margin);

// A radar blip: offset (dx, dy) from the player, radar kind and paint scheme
// of the sprite; radius is the radar's radius in pixels. `shown` is false
// beyond 1800 px or for sprites without a radar kind.
struct RadarBlip {
  bool shown = false;
  float x = 0, y = 0;  // offset from the radar's centre
  int size = 2;        // side of the square
  HudColour colour{120, 120, 120};
  bool greyCentre = false;  // kind 2: a grey-80 centre pixel
};
RadarBlip radarBlipFor(float dx, float dy, int kind, int paintScheme, float radius, int blinkOn);
// The range of the radar in world pixels.
constexpr float hudRadarRange = 1800;

// The map view: the whole arena (world -halfWidth..halfWidth by
// -halfHeight..halfHeight) fitted into the middle of the screen with its
// shape kept, in at most 70 % of each side.
struct MapViewLayout {
  float left = 0, top = 0, width = 0, height = 0;
  float scale = 0;  // screen pixels per world pixel
  float halfWidth = 0, halfHeight = 0;
  float screenX(float worldX) const { return left + (worldX + halfWidth) * scale; }
  float screenY(float worldY) const { return top + (worldY + halfHeight) * scale; }
  bool contains(float worldX, float worldY) const {
    return worldX >= -halfWidth && worldX <= halfWidth && worldY >= -halfHeight &&
           worldY <= halfHeight;
  }
};
// An arena size below one pixel or not a number (no stage size yet) shows
// the whole terrain grid; a huge one is capped.
MapViewLayout mapViewLayout(float halfWidth, float halfHeight, float screenWidth,
                            float screenHeight);
// The key that opens and closes the map view (Tab), unless a player has
// bound it to an action.
constexpr int hudMapKey = 9;
