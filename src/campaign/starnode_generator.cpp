/*
 * Builds a starmap's nodes from room scripts, on behalf of Lua scripts that reach its fields and
 * methods by the registered names. Scripts first fill weighted room pools (setRoomLayer, addRoom),
 * rooms pinned to a node layer (placeRoom), painted actors per layer and mob groups. Each newNode
 * call then gives a node its label and either a pinned room or rooms drawn from the pools;
 * implementRoom turns a room's actors into node actors. createRoom finds a room script on disk and
 * runs its setup, up to maxGeneratorRooms rooms. The first missing script is kept in failure.
 */
#include "campaign/starnode_generator.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/text_format.h"
#include "campaign/actor.h"
#include "campaign/banter.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/room.h"
#include "platform/image.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "script/script_index.h"
#include "shell/data_directories.h"

// Every field and method listed here is reachable from scripts under its quoted name.
VANTREL_SCRIPT_CLASS(StarnodeGenerator, Object) {
  script.field("missionName", &StarnodeGenerator::missionName);
  script.field("starnodeName", &StarnodeGenerator::starnodeName);
  script.field("level", &StarnodeGenerator::level);
  script.field("hardcore", &StarnodeGenerator::hardcore);
  script.field("repairCost", &StarnodeGenerator::repairCost);
  script.field("repairStep", &StarnodeGenerator::repairStep);
  script.field("wid", &StarnodeGenerator::wid);
  script.field("het", &StarnodeGenerator::het);
  script.field("layer", &StarnodeGenerator::layer);
  script.field("terrainList", &StarnodeGenerator::terrainList);
  script.field("mobGroupListMap", &StarnodeGenerator::mobGroupListMap);
  script.field("placedList", &StarnodeGenerator::placedList);
  script.field("paintedActor", &StarnodeGenerator::paintedActor);
  script.field("density", &StarnodeGenerator::density);
  script.field("humanList", &StarnodeGenerator::humanList);
  script.field("endTextList", &StarnodeGenerator::endTextList);
  script.field("banterList", &StarnodeGenerator::banterList);
  script.field("startingPoints", &StarnodeGenerator::startingPoints);
  script.field("startingPods", &StarnodeGenerator::startingPods);
  script.field("nodeLabel", &StarnodeGenerator::nodeLabel);
  script.method("init", &StarnodeGenerator::init);
  script.method("generate", &StarnodeGenerator::generate);
  script.method("newNode", &StarnodeGenerator::newNode);
  script.method("labelNode", &StarnodeGenerator::labelNode);
  script.method("setRoomLayer", &StarnodeGenerator::setRoomLayer);
  script.method("nextRoomLayer", &StarnodeGenerator::nextRoomLayer);
  script.method("paintActor", &StarnodeGenerator::paintActor);
  script.method("placeRoom", &StarnodeGenerator::placeRoom);
  script.method("addRoom", &StarnodeGenerator::addRoom);
  script.method("createRoom", &StarnodeGenerator::createRoom);
  script.method("implementRoom", &StarnodeGenerator::implementRoom);
  script.method("addMobGroup", &StarnodeGenerator::addMobGroup);
  script.method("getMobGroup", &StarnodeGenerator::getMobGroup);
  script.method("addSurvivors", &StarnodeGenerator::addSurvivors);
  script.method("addPixel", &StarnodeGenerator::addPixel);
  script.method("newBanter", &StarnodeGenerator::newBanter);
  script.method("addEndText", &StarnodeGenerator::addEndText);
  script.method("GFP", &StarnodeGenerator::GFP);
}

namespace {

// A room script found on disk: the name it is loaded under and its path.
struct RoomScript {
  std::string scriptName;
  std::string path;
};

// The first of the starmap's own, the mission's and the shared room folder
// that holds the room's script. Names that are no plain file names are never
// joined to a path.
std::optional<RoomScript> findRoomScript(const std::string& mission, const std::string& starnode,
                                         const std::string& room) {
  // Search order for room "cave", mission "m" and starnode "s": m/s/cave.lua, then m/cave.lua,
  // then cave.lua. The shared folder is always tried last.
  const std::string file = room + ".lua";
  if (!isSafeFileName(file)) return std::nullopt;
  std::vector<std::string> folders;
  if (isSafeFileName(mission)) {
    if (isSafeFileName(starnode)) folders.push_back(mission + "/" + starnode + "/");
    folders.push_back(mission + "/");
  }
  folders.push_back("");
  for (const std::string& folder : folders) {
    std::string path = dataDirectories.starmapSourceDir + folder + file;
    // The script name keeps its folder, so rooms with the same name in different folders load as
    // separate scripts.
    if (fileExists(path)) return RoomScript{folder + room, path};
  }
  return std::nullopt;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         equalsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace

StarnodeGenerator::StarnodeGenerator() = default;
StarnodeGenerator::~StarnodeGenerator() = default;

Ref<HUD_starnode> StarnodeGenerator::screen() const {
  return screen_;
}

// Clamps to the range 0 through maxStarmapExtent and logs any change; for example, -3 becomes 0.
int holdStarmapExtent(int value, const char* what) {
  int held = std::clamp(value, 0, maxStarmapExtent);
  if (held != value) {
    printLog("starmap " + std::string(what) + " " + std::to_string(value) + " held to " +
             std::to_string(held));
  }
  return held;
}

Ref<StarnodeGenerator>& lastStarnodeGenerator() {
  // Function-local static holding the most recently made generator, which keeps it alive until the
  // next one replaces it.
  static Ref<StarnodeGenerator> generator;
  return generator;
}

Ref<StarnodeGenerator> makeStarnodeGenerator(const std::string& mission,
                                             const std::string& starnode, int columns, int layers) {
  auto generator = makeRef<StarnodeGenerator>();
  generator->init(mission, starnode, columns, layers);
  lastStarnodeGenerator() = generator;
  // Registered as "generator" so scripts can reach it.
  registerObject(generator.get(), "generator");
  return generator;
}

void StarnodeGenerator::init(const std::string& mission, const std::string& starnode, int columns,
                             int layers) {
  missionName = mission;
  starnodeName = starnode;
  wid = holdStarmapExtent(columns, "wid");
  het = holdStarmapExtent(layers, "het");
  // Every layer's pool is emptied.
  for (RefList<Room>& pool : terrainList) pool.clear();
}

Ref<Node> StarnodeGenerator::newNode(int x, int nodeLayer, Node* parent) {
  // 1. The node at its column and layer; the first two layers start explored.
  auto node = makeRef<Node>();
  node->x = x;
  node->y = nodeLayer;
  if (nodeLayer == 0 || nodeLayer == 1) node->explored = 1;
  // 2. Its name label, always at the centre tile.
  auto label = makeRef<Actor>();
  label->displayName = "NEMESIS SPACE";
  label->durable = 1;
  label->solid = 1;
  // nodeLabel keeps this label so that labelNode, called while rooms are implemented below,
  // renames this node.
  nodeLabel = node->addActor(label.get(), 0, 0, 1);
  // 3. A room placed on this layer takes the node; 4. otherwise the pools fill it.
  bool placedHere = false;
  // For a pinned room, lots holds its node layer. The first match for this layer is removed, so
  // each pinned room fills only one node.
  for (auto* link = placedList.firstLink(); link; link = link->next) {
    if (link->value->lots != nodeLayer) continue;
    Ref<Room> room = link->value;
    placedList.removeLink(link);
    implementRoom(room.get(), node.get(), 1);
    placedHere = true;
    break;
  }
  if (!placedHere) drawPooledRooms(node.get());
  // 5. Linked from its parent and listed on the screen.
  if (parent && !parent->linksTo(node.get())) parent->gateList.addLast(node);
  // Without a screen, the node is built and returned but not listed.
  if (screen_) screen_->nodeList.addLast(node);
  return node;
}

// Goes through the pools in order and makes a weighted draw from each one that has positive total
// weight. Negative weights count as 0. For weights 2 and 3 with a draw of 3: 3−2=1 is not below 1,
// and 1−3=−2 is, so the second room is chosen. A non-stackable choice ends the drawing; a
// stackable one goes on to the next pool.
void StarnodeGenerator::drawPooledRooms(Node* node) {
  int first = 1;
  for (RefList<Room>& pool : terrainList) {
    int total = 0;
    for (auto* link = pool.firstLink(); link; link = link->next)
      total += std::max(link->value->lots, 0);
    if (total <= 0) continue;
    int draw = gameRandom().range(1, total);
    Room* chosen = nullptr;
    for (auto* link = pool.firstLink(); link && !chosen; link = link->next) {
      draw -= std::max(link->value->lots, 0);
      if (draw < 1) chosen = link->value.get();
    }
    if (!chosen) continue;
    implementRoom(chosen, node, first);
    // Only the first implemented room gets first set, so the painted actor is added once per node.
    first = 0;
    if (!chosen->stackable) break;
  }
}

void StarnodeGenerator::implementRoom(Room* room, Node* node, int first) {
  if (!room || !node) return;
  // 1. The room's actors, after the layer's painted actor on a node's first room.
  std::vector<Ref<Actor>> actors;
  // The painted actor is picked by the node's layer (its y), and only when that layer is within
  // starmapTiers.
  if (first && node->y >= 0 && node->y < starmapTiers && paintedActor[node->y])
    actors.push_back(paintedActor[node->y]);
  for (auto* link = room->actorList.firstLink(); link; link = link->next)
    actors.push_back(link->value);
  // 2. Each placed at its own tile or a random one of the room's area, with
  //    its jitter; a random placement tries 21 tiles before it gives up.
  const int width = std::max(room->width, 1);
  const int height = std::max(room->height, 1);
  for (const Ref<Actor>& actor : actors) {
    const bool random = actor->randomizePlacement != 0;
    const int jitter = std::max(actor->jitterPlacement, 0);
    for (int attempt = 0; attempt < 21; ++attempt) {
      int x = actor->x;
      int y = actor->y;
      if (random) {
        // Random tiles are centred on the node; width 5 gives -2..2, width 4 gives -2..1.
        x = gameRandom().range(0, width - 1) - width / 2;
        y = gameRandom().range(0, height - 1) - height / 2;
      }
      if (jitter > 0) {
        x += gameRandom().range(-jitter, jitter);
        y += gameRandom().range(-jitter, jitter);
      }
      // The first successful add ends the attempts. An actor with fixed placement and no jitter
      // tries the same tile all 21 times.
      if (node->addActor(actor.get(), x, y, random ? 0 : 1)) break;
    }
    // Renames whichever node label newNode most recently stored.
    if (!actor->nodeName.empty()) labelNode(actor->nodeName);
  }
  // 3. The room decides whether the node starts explored or hidden, and its layout.
  if (room->visible == 1) node->explored = 1;
  if (room->visible == -1) node->hidden = 1;
  node->compressed = room->compressed;
}

void StarnodeGenerator::labelNode(const std::string& text) {
  if (nodeLabel) nodeLabel->displayName = text;
}

void StarnodeGenerator::setRoomLayer(int n) {
  layer = n;
}

void StarnodeGenerator::nextRoomLayer() {
  layer += 1;
}

void StarnodeGenerator::paintActor(const std::string& actorScript, int paintLayer) {
  // The first actor painted on a layer stays; later paints and out-of-range layers are ignored.
  if (paintLayer < 0 || paintLayer >= starmapTiers || paintedActor[paintLayer]) return;
  paintedActor[paintLayer] = newActor(actorScript);
}

void StarnodeGenerator::placeRoom(const std::string& roomName, int roomLayer) {
  // Here the room's lots holds the node layer it is pinned to, not a weight.
  if (Ref<Room> room = createRoom(roomName, roomLayer)) placedList.addLast(room);
}

void StarnodeGenerator::addRoom(const std::string& roomName, int weight) {
  Ref<Room> room = createRoom(roomName, weight);
  if (room && layer >= 0 && layer < starmapTiers) terrainList[layer].addLast(room);
}

Ref<Room> StarnodeGenerator::createRoom(const std::string& roomName, int value) {
  // roomsMade_ is stepped past the cap once, so the limit message is logged only once.
  if (roomsMade_ >= maxGeneratorRooms) {
    if (roomsMade_ == maxGeneratorRooms) {
      printLog("starmap room limit " + std::to_string(maxGeneratorRooms) +
               " reached, further rooms are left out");
      ++roomsMade_;
    }
    return {};
  }
  std::optional<RoomScript> script = findRoomScript(missionName, starnodeName, roomName);
  if (!script) {
    std::string problem = "Could not find room script " + roomName + ".lua";
    printLog(problem);
    // Only the first missing script is kept in failure; every miss is logged.
    if (failure.empty()) failure = problem;
    return {};
  }
  ++roomsMade_;
  auto room = makeRef<Room>();
  room->name = roomName;
  room->lots = value;
  room->level = level;
  scriptIndex& rooms = scriptTables().starmapScripts;
  // The script loads under its folder-qualified name. The room is registered as "room" just before
  // its "setup" function is called.
  room->scriptslot = rooms.produce(script->scriptName, script->path);
  registerObject(room.get(), "room");
  rooms.call(room->scriptslot, "setup");
  return room;
}

void StarnodeGenerator::addMobGroup(const std::string& ship, const std::string& group, int count) {
  // The count is kept between 1 and maxMobGroupCount. The ship is added that many times, so the
  // count acts as a weight in getMobGroup.
  int entries = std::max(count, 1);
  if (entries > maxMobGroupCount) {
    printLog("mob group " + group + " count " + std::to_string(count) + " held to " +
             std::to_string(maxMobGroupCount));
    entries = maxMobGroupCount;
  }
  // Group names are lower-cased, so "Pirates" and "pirates" share one list.
  std::list<std::string>& ships = mobGroupListMap[toLowerText(group)];
  ships.insert(ships.end(), static_cast<std::size_t>(entries), ship);
}

std::string StarnodeGenerator::getMobGroup(const std::string& group) {
  auto found = mobGroupListMap.find(toLowerText(group));
  if (found == mobGroupListMap.end() || found->second.empty()) return "";
  // Picks uniformly over the entries, so a ship added 3 times is 3 times as likely. An unknown or
  // empty group gives "".
  int pick = gameRandom().range(0, static_cast<int>(found->second.size()) - 1);
  return *std::next(found->second.begin(), pick);
}

void StarnodeGenerator::addSurvivors() {
  // File names starting with "pixel_" and ending in ".lua", in any letter case, are added with the
  // full file name, extension included.
  for (const std::string& file : listDirectory(dataDirectories.starmapSourceDir)) {
    if (startsWithIgnoringCase(file, "pixel_") && endsWithIgnoringCase(file, ".lua"))
      addPixel(file);
  }
  printLog("running banter script:");
  const std::string path = dataDirectories.starmapSourceDir + "banter.lua";
  if (!fileExists(path)) {
    printLog("    " + path + " file does not exist");
    return;
  }
  scriptIndex& scripts = scriptTables().starmapScripts;
  int slot = scripts.produce("banter", path);
  // The generator is registered as "generator" again before "setup_banter" runs.
  registerObject(this, "generator");
  scripts.call(slot, "setup_banter");
}

void StarnodeGenerator::addPixel(const std::string& actorScript) {
  humanList.addLast(newActor(actorScript));
  printLog("finished adding pixel " + actorScript);
}

Ref<Banter> StarnodeGenerator::newBanter(const std::string& trigger) {
  auto banter = makeRef<Banter>();
  banter->event = trigger;
  banterList.addLast(banter);
  registerObject(banter.get(), "banter");
  return banter;
}

void StarnodeGenerator::addEndText(const std::string& text) {
  endTextList.push_back(text);
}

// Writes the script's text to the log unchanged.
void StarnodeGenerator::GFP(const std::string& text) {
  printLog(text);
}
