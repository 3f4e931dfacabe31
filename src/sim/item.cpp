/*
 * Item behaviour and the item factory. createItem names the item in lower case and, when the
 * session has a host, makes its net sprite before the init script runs, then writes the sprite
 * again with the image the script or the point setup chose, attaches a trail and adds the item to
 * the world's item list. Each frame update fades, ages and slows the item; pull folds a velocity
 * toward a point into its motion.
 */
#include "sim/item.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/frame_clock.h"
#include "sim/emitter.h"
#include "sim/world_lists.h"

namespace {

constexpr int effectGraphicsKind = 1;
constexpr int itemLayer = 4;

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Logs a problem with an item kind once per name for the run.
void logItemProblemOnce(const std::string& name, const std::string& line) {
  // The set lives for the whole run; insert fails for a name already logged.
  static std::set<std::string> logged;
  if (logged.insert(name).second) printLog(line);
}

// Loads the kind's script into the item table; -1 (logged) when it cannot be.
int itemScriptSlot(const std::string& name) {
  std::optional<std::string> path = dataPath(dataDirectories.itemSourceDir, name + ".lua");
  // nullopt marks a name that is not a plain file name; -1 leaves the item unscripted.
  if (!path) {
    logItemProblemOnce(name, "cannot make item \"" + name + "\": not a plain file name");
    return -1;
  }
  if (!fileExists(*path)) {
    logItemProblemOnce(name,
                       "cannot make item \"" + name + "\": " + *path + " file does not exist");
    return -1;
  }
  return scriptTables().itemScripts.produce(name, *path);
}

}  // namespace

Item::Item() = default;
Item::~Item() = default;

void Item::setClass() {
  setClassName("item");
}

void Item::pull(int toX, int toY, int range, int distance) {
  if (distance < 0)
    distance =
        toIntSaturating(approxDistance(toX - static_cast<double>(x), toY - static_cast<double>(y)));
  // Range -1 means no limit; otherwise an item out of range is left unchanged.
  if (range != -1 && distance >= range) return;
  // Integer halving: range 300 at distance 100 gives 100, at 299 gives 0.
  double strength = range == -1 ? 50.0 : static_cast<double>((range - distance) / 2);
  double angle = atan2Deg(toY - static_cast<double>(y), toX - static_cast<double>(x));
  // Current velocity and pull add as vectors; nothing caps the result here, update clamps it to
  // maxSpeed.
  double vx = cosDeg(movrot) * speed + cosDeg(angle) * strength;
  double vy = sinDeg(movrot) * speed + sinDeg(angle) * strength;
  speed = finiteOrZero(approxDistance(vx, vy));
  movrot = finiteOrZero(atan2Deg(vy, vx));
}

void Item::update() {
  const double frameMs = simFrameMs();
  // 1. Shown on the minimap.
  minimap = 3;
  // 2. Life, fading over the last 1.2 seconds.
  if (lifetimer > 0) {
    // A point's -1 skips this block, so points never fade or expire.
    lifetimer -= static_cast<float>(frameMs);
    // 600 ms left gives alpha 0.5.
    alpha = std::clamp(lifetimer / 1200.0f, 0.0f, 1.0f);
    if (lifetimer <= 0) {
      remove();
      return;
    }
  }
  // 3. Age.
  if (existtimer < 10000) existtimer += toIntSaturating(frameMs);
  // 4. Drag.
  speed = std::clamp(speed, 0.0f, static_cast<float>(std::max(0, maxSpeed)));
  // Speed was first clamped to 0..maxSpeed; at frame scale 1 a speed of 100 drops to 90, and 5 or
  // less stops dead.
  if (speed > 5)
    speed -= speed * 0.1f * static_cast<float>(simFrameScale());
  else
    speed = 0;
}

void Item::death() {
  remove();
}

void Item::remove() {
  hostedEntity::remove();
}

int callItemScript(Item& item, const std::string& function) {
  if (!item.scripted) return 0;
  // Bound on each call so the script acts on this item.
  registerObject(&item, "item");
  return scriptTables().itemScripts.call(item.scriptslot, function);
}

Ref<Item> createItem(const std::string& itemName, int x, int y) {
  GameRandom& random = gameRandom();
  Ref<Item> item = makeRef<Item>();
  item->name = lowerCase(itemName);
  item->x = static_cast<float>(x);
  item->y = static_cast<float>(y);
  item->existtimer = random.range(0, 90);
  item->initNetSprite("", effectGraphicsKind, 0, itemLayer);
  // "point" is built in: no script, its look and motion are set here.
  if (item->name != "point") {
    int slot = itemScriptSlot(item->name);
    if (slot >= 0) {
      item->scriptslot = slot;
      item->scripted = true;
      callItemScript(*item, "init");
    }
  } else {
    item->gfxFile = "point1.png";
    item->animated = 1;
    item->lifetimer = -1;
    item->maxSpeed = 900;
    // Clamped to maxSpeed 900 on the first update, then dragged down.
    item->speed = static_cast<float>(random.uniform(600, 4200));
    item->rot = 270;
    item->movrot = static_cast<float>(random.range(0, 359));
    item->scale = 0.75f;
  }
  // With a host, reuses the sprite made above and rewrites its slots, taking wid and het from this
  // image.
  item->initNetSprite(item->gfxFile, effectGraphicsKind, item->animated, itemLayer);
  Ref<Emitter> trail = spawnEmitter("pointtrail", 0);
  trail->attach(item.get());
  trail->upload(0, 0, 0);
  item->enterWorld(simWorld().itemList);
  return item;
}

VANTREL_SCRIPT_CLASS(Item, hostedEntity) {
  script.field("name", &Item::name);
  script.field("scriptslot", &Item::scriptslot);
  script.field("animated", &Item::animated);
  script.field("existtimer", &Item::existtimer);
  script.field("lifetimer", &Item::lifetimer);
  script.field("maxSpeed", &Item::maxSpeed);
  script.field("gfxFile", &Item::gfxFile);
  script.field("vars", &Item::vars);
  script.method("pull", &Item::pull);
}
