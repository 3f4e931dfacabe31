#pragma once
// A chassis: the hull every ship is built on (its image, base statistics,
// default behaviour, death effects and its 11 x 11 shape grid on which
// components stand). Chassis are pure data, each defined by a script in the
// chassis source folder whose `init` fills in a fresh Chassis seen as "c";
// the shape comes from a small PNG beside the script (`load_cshape`). The
// loaded chassis are `chassisList`; a ship keeps a reference to its template
// and copies what it may change.
//
// Scripts and shape images are content that players make with the chassis
// creator and the hangar's shape painter, so everything read from them is
// checked: names become parts of file names only when they are plain file
// names, shape images are read within 11 x 11, tiles off the grid are
// refused. `writeChassisShape` validates first and then rewrites the shape
// and the script together or not at all.

#include <array>
#include <list>
#include <string>

#include "base/object.h"
#include "base/ref_list.h"
#include "platform/sound.h"
#include "ships/component.h"
#include "ships/component_rules.h"
#include "sim/stat_records.h"

class Chassis : public Object {
 public:
  // Tile codes of `cshape`.
  static constexpr int tileNone = 0;
  static constexpr int tileHull = 1;
  static constexpr int tileUtility = 2;
  static constexpr int tileTurret = 3;
  static constexpr int tileFixedForward = 4;
  static constexpr int tileFixedAngle = 5;
  static constexpr int tileFixedReverse = 6;

  std::string name;
  std::string displayName;  // after init an empty one becomes `name`
  std::string fileName;     // the script's file name (set by the loader)
  std::string desc;
  std::string gfxFile;  // ship image in the ship image folder
  int animated = 0;
  float hitScale = 1.0f;
  TileGrid cshape{};  // [x][y], x = column 0..10, y = row 0..10
  RefList<Component> compList;
  int cshapeorigin = 5;
  float mass = 0;
  std::string chassisClass = "fighter";  // scripts see it as `class`
  Ref<StatBase> stat = makeRef<StatBase>();
  Ref<StatBonus> bonus = makeRef<StatBonus>();
  std::string behavior = "inert";
  int emitFX = 1;
  std::array<int, 3> trailRGB{};
  float trailScale = 1.0f;
  Ref<Sound> explodeSound;
  int explodeNum = -1;
  int explodeShake = 2;
  int material = 0;
  std::array<int, 3> debrisRGB{};
  std::list<std::string> dropShipList;
  std::list<std::string> dropItemList;
  int backstabbable = 0;
  int iconable = 1;
  int bio = 0;
  int ord = 0;
  int stationary = 0;
  int invulnerable = 0;
  int ignoreShipCollisions = 0;
  int ignoreShotCollisions = 0;
  int minimap = 2;
  int unlockable = 0;
  int special = 0;
  int cost = 0;
  int custom = 0;

  // Not seen by scripts: the files the script named, for the content check.
  std::string cshapeFile;        // the last file given to load_cshape
  bool cshapeLoaded = false;     // whether that file was read
  std::string explodeSoundName;  // the last name given to setExplodeSound

  // Copies the hull data of every chassis named exactly `name` (see the .cpp).
  int copyChassis(const std::string& name);
  // Reads the shape image shipSourceDir + file (opaque pixels only, within 11 x 11).
  int load_cshape(const std::string& file);
  // Sets tile (x, y) from a shape image colour; green also places a locked engine.
  int setTileFromColor(int x, int y, int r, int g, int b);
  int add_dropship(const std::string& name);
  // A new copy of the template of that name (any letter case) at (x + 5, y + 5),
  // or at (x, y) when raw is 1, appended to compList; null when none.
  Ref<Component> add_comp(const std::string& name, int x, int y, int locked, int raw);
  // Appends `name` to the drop list count times (at least once, at most 100).
  int add_item(const std::string& name, int count);
  int setTrailRGB(int r, int g, int b);
  int setDebrisRGB(int r, int g, int b);
  // The death sound, from the sound cache (a missing sound is logged, none is kept).
  int setExplodeSound(const std::string& name);
  // Writes the text to the log (scripts debug with it).
  int GFP(const std::string& text);
};

// Every loaded chassis, in load order.
RefList<Chassis>& chassisList();
// The chassis whose name equals `name` ignoring case; null when none.
Chassis* findChassis(const std::string& name);

// (Re)loads every chassis script of the chassis source folder into chassisList.
void loadAllChassis();

// Deletes the chassis's configurations, its script and its shape image, then reloads.
void deleteChassis(const std::string& name);

// Rewrites the chassis's shape image from the grid (hull black, no hull white)
// and points its script's load_cshape line at it. Both files change or
// neither does: "" on success, else the reason (also logged).
std::string writeChassisShape(Chassis& chassis, const TileGrid& grid);

// Reads a shape image's bytes into the grid as load_cshape does (opaque
// pixels within 11 x 11; green pixels also call setTileFromColor's engine
// placement). False when the bytes are no readable PNG.
bool readChassisShape(Chassis& chassis, std::string_view pngBytes);
