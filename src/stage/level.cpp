/*
 * Runs the stage's life. init reads the stage script from the mission folder, builds a script
 * class and object from it, binds the level as "stage", runs the script's "init", then sizes the
 * collision grid. After that, update runs each frame in a fixed order, and the script's own
 * "update" sits in the middle of that order. HUD text, boss detection, HUD writes and deflected
 * beams go through stageHooks callbacks, which are skipped while unset. The running stage and the
 * point multiplier live in function-local statics that outlast any one stage.
 */
#include "stage/level.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/lua_bridge.h"
#include "script/named_timers.h"
#include "script/script_class.h"
#include "script/script_index.h"
#include "shell/binding_queries.h"
#include "shell/camera.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_clock.h"
#include "shell/music_player.h"
#include "shell/sound_player.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "sim/world_walk.h"
#include "stage/contact_dispatch.h"
#include "stage/faction_table.h"
#include "stage/stage_hooks.h"

namespace {

// The pilot handles getRandomVIP picks from.
constexpr const char* pilotHandles[] = {
    "Ace Marrow", "Bishop Kane", "Cinder",      "Dax Halloway", "Echo Vance",
    "Fenwick",    "Gritch",      "Halcyon",     "Ivo Strand",   "Jinx",
    "Kestrel",    "Lark Moreau", "Mags",        "Nyx Orban",    "Oskar Dent",
    "Pike",       "Quill",       "Rook Tallis", "Sable",        "Tamsin Grey",
    "Umber",      "Vex",         "Wren Haldor", "Yara Solen",   "Zed Pollux",
};

// The path of <file>.lua in the mission's folder; nothing when a name could
// lead out of the mission folder.
std::optional<std::string> missionScriptPath(const std::string& mission, const std::string& file) {
  // The mission name is resolved against the source folder first, then the file name against the
  // mission folder, so each name is checked on its own.
  std::optional<std::string> folder = dataPath(stageMissionSourceDir(), mission);
  if (!folder) return std::nullopt;
  return dataPath(*folder + "/", file + ".lua");
}

}  // namespace

// Each field and method is exposed to scripts under its quoted name. stageClass, stageScript and
// vars are read-only, so a script cannot replace them.
VANTREL_SCRIPT_CLASS(Level, Object) {
  // Registered here so that every program that has a stage links the beams in.
  script.method("makeBeam", &Level::makeBeam);
  script.field("name", &Level::name);
  script.field("missionName", &Level::missionName);
  script.field("stageSource", &Level::stageSource);
  script.readOnlyField("stageClass", &Level::stageClass);
  script.readOnlyField("stageScript", &Level::stageScript);
  script.field("width", &Level::width);
  script.field("height", &Level::height);
  script.field("tilewid", &Level::tilewid);
  script.field("tilehet", &Level::tilehet);
  script.field("tileminx", &Level::tileminx);
  script.field("tilemaxx", &Level::tilemaxx);
  script.field("tileminy", &Level::tileminy);
  script.field("tilemaxy", &Level::tilemaxy);
  script.field("backdrop_name", &Level::backdrop_name);
  script.field("terrainShipCheckList", &Level::terrainShipCheckList);
  script.field("waypointStart", &Level::waypointStart);
  script.field("beacons", &Level::beacons);
  script.field("multiplier", &Level::multiplier);
  script.field("multiplyTime", &Level::multiplyTime);
  script.field("multiplierMax", &Level::multiplierMax);
  script.field("trackList", &Level::trackList);
  script.field("trackBeacons", &Level::trackBeacons);
  script.field("trackFaction", &Level::trackFaction);
  script.field("factionCensus", &Level::factionCensus);
  script.field("warpedOutList", &Level::warpedOutList);
  script.field("spawnCountMod", &Level::spawnCountMod);
  script.field("bossFriendly", &Level::bossFriendly);
  script.field("bossNameList", &Level::bossNameList);
  script.field("bossList", &Level::bossList);
  script.field("bossHP", &Level::bossHP);
  script.field("bossHPmax", &Level::bossHPmax);
  script.field("messageGroup", &Level::messageGroup);
  script.field("destination", &Level::destination);
  script.field("finished", &Level::finished);
  script.field("failure", &Level::failure);
  script.field("fadeCurrent", &Level::fadeCurrent);
  script.field("fadeSpeed", &Level::fadeSpeed);
  script.field("fadeTarget", &Level::fadeTarget);
  script.field("timerList", &Level::timerList);
  script.readOnlyField("vars", &Level::vars);
  script.field("playerShipList", &Level::playerShipList);
  script.field("deflectedBeamList", &Level::deflectedBeamList);
  script.field("minimalHUD", &Level::minimalHUD);
  script.field("newClient", &Level::newClient);
  script.method("callLuaFile", &Level::callLuaFile);
  script.method("setBackdropName", &Level::setBackdropName);
  script.method("init", &Level::init);
  script.method("update", &Level::update);
  script.method("finish", &Level::finish);
  script.method("setup_cboxes", &Level::setup_cboxes);
  script.method("updateMapCollisions", &Level::updateMapCollisions);
  script.method("addToCollisionBoxes", &Level::addToCollisionBoxes);
  script.method("setMusic", &Level::setMusic);
  script.method("haltMusic", &Level::haltMusic);
  script.method("GFP", &Level::GFP);
  script.method("fade", &Level::fade);
  script.method("setTimeRate", &Level::setTimeRate);
  script.method("borders", &Level::borders);
  script.method("wrap", &Level::wrap);
  script.method("setSizeToScreen", &Level::setSizeToScreen);
  script.method("getRandomVIP", &Level::getRandomVIP);
  script.method("controlName", &Level::controlName);
  script.method("scriptTimerTick", &Level::scriptTimerTick);
  script.method("sfx", &Level::sfx);
  script.method("createShip", &Level::createShip);
  script.method("placeShip", &Level::placeShip);
  script.method("checkDiplomacy", &Level::checkDiplomacy);
  script.method("enemyCount", &Level::enemyCount);
  script.method("enemiesAreDefeated", &Level::enemiesAreDefeated);
  script.method("factionCount", &Level::factionCount);
  script.method("factionIsDefeated", &Level::factionIsDefeated);
  script.method("broadcast", &Level::broadcast);
  script.method("isSpawnGroupActivated", &Level::isSpawnGroupActivated);
  script.method("activateSpawnGroup", &Level::activateSpawnGroup);
  script.method("advanceSpawnCountdowns", &Level::advanceSpawnCountdowns);
  script.method("respawnsStillActive", &Level::respawnsStillActive);
  script.method("countSpawnGroups", &Level::countSpawnGroups);
  script.method("trackShip", &Level::trackShip);
  script.method("loseShip", &Level::loseShip);
  script.method("isTrackingShip", &Level::isTrackingShip);
  script.method("countTrackedShips", &Level::countTrackedShips);
  script.method("clearTracking", &Level::clearTracking);
  script.method("trackShipsAt", &Level::trackShipsAt);
  script.method("trackShipName", &Level::trackShipName);
  script.method("trackShipBehavior", &Level::trackShipBehavior);
  script.method("getTrackedShip", &Level::getTrackedShip);
  script.method("countTrackedShipName", &Level::countTrackedShipName);
  script.method("killUntrackedShips", &Level::killUntrackedShips);
  script.method("addToWarpedList", &Level::addToWarpedList);
  script.method("addBoss", &Level::addBoss);
  script.method("isBossShip", &Level::isBossShip);
  script.method("clearMessages", &Level::clearMessages);
  script.method("newMessage", &Level::newMessage);
  script.method("newShakyText", &Level::newShakyText);
  script.method("addMessageToGroup", &Level::addMessageToGroup);
  script.method("isMessageGroupEmpty", &Level::isMessageGroupEmpty);
  script.method("activateMessageGroup", &Level::activateMessageGroup);
  script.method("playDeathMessages", &Level::playDeathMessages);
  script.method("putPlayersAt", &Level::putPlayersAt);
  script.method("reviveDeadPlayers", &Level::reviveDeadPlayers);
  script.method("playersBecomeTheirKiller", &Level::playersBecomeTheirKiller);
  script.method("setPlayerShips", &Level::setPlayerShips);
}

Ref<Level>& currentStage() {
  static Ref<Level> stage;
  return stage;
}

// decayMultiplier writes the stage's multiplier into this value each frame. It reads 0 until a
// stage has run.
float& pointMultiplier() {
  static float value = 0;
  return value;
}

std::string stageMissionSourceDir() {
  return dataDirectories.missionSourceDir;
}

void setStageMissionSourceDir(const std::string& directory) {
  dataDirectories.missionSourceDir = directory;
}

// The "multiply" timer takes multiplyTime as it is before the script runs (1500 by default). The
// level is bound as "stage" before "init" is invoked so the script can reach it. setup_cboxes
// comes last so the grid uses any tile range set during the script's init.
void Level::init(const std::string& mission, const std::string& stage) {
  printLog("initing stage");
  missionName = mission;
  name = stage;
  setBackdropName(0, "space_tile1.png");
  setBackdropName(1, "space_tile2.png");
  for (RefList<Object>& group : messageGroup) group.clear();
  namedTimerCreate(timerList, "multiply", multiplyTime);
  std::optional<std::string> path = missionScriptPath(mission, stage);
  if (path) {
    stageSource = readScriptText(*path);
  } else {
    printLog("    stage script refused: \"" + mission + "/" + stage + "\" is not a file name");
    stageSource.clear();
  }
  stageClass = TLuaClass::Create(stageSource, stage + ".lua");
  stageScript = TLuaObject::Create(stageClass.get());
  registerObject(this, "stage");
  if (stageScript) stageScript->Invoke("init");
  setup_cboxes();
}

// Returns quietly for a refused name or a missing file. The helper class and object are held only
// by locals here.
void Level::callLuaFile(const std::string& file, const std::string& function) {
  std::optional<std::string> path = missionScriptPath(missionName, file);
  if (!path || !fileExists(*path)) return;
  Ref<TLuaClass> helperClass = TLuaClass::Create(readScriptText(*path), file + ".lua");
  Ref<TLuaObject> helper = TLuaObject::Create(helperClass.get());
  if (helper) helper->Invoke(function);
}

// Once failure is set this does nothing. Otherwise it resets "finishTimer" to 800, and update sets
// finished when that timer ticks.
void Level::finish() {
  if (failure != 0) return;
  namedTimerReset(timerList, "finishTimer", 800);
  fade(1.0f);
}

// An unknown sound is ignored. A volume of 0 plays at 1.0, and any flag other than 1 is passed as
// 0.
void Level::sfx(const std::string& soundName, int x, int y, float volume, int flag) {
  Ref<Sound> sound = loadSoundCached(soundName);
  if (!sound) return;
  playSoundAt(sound, soundState().stageChannel, x, y, volume == 0 ? 1.0 : volume,
              flag == 1 ? 1 : 0);
}

// A flag other than 1 leaves musicSnapIn as it was and does not clear it. An unknown track changes
// nothing.
void Level::setMusic(const std::string& musicName, int flag) {
  Ref<Sound> track = loadSoundCached(musicName);
  if (!track) return;
  MusicState& music = musicState();
  music.nextMusic = track;
  if (flag == 1) music.musicSnapIn = 1;
}

void Level::haltMusic() {
  musicState().musicFadingOut = 1;
}

int Level::scriptTimerTick(const std::string& timerName, int interval) {
  return namedTimerTick(timerList, timerName, interval);
}

void Level::setBackdropName(int index, const std::string& backdrop) {
  if (index >= 0 && index < static_cast<int>(backdrop_name.size()))
    backdrop_name[static_cast<std::size_t>(index)] = backdrop;
}

// The grid is built from the tile range the map or script set. width and height are only logged
// here.
void Level::setup_cboxes() {
  grid_.setup(tileminx, tilemaxx, tileminy, tilemaxy);
  printLog("mapsize: " + std::to_string(width) + ", " + std::to_string(height) + " tiles " +
           std::to_string(tilewid) + ", " + std::to_string(tilehet));
}

void Level::addToCollisionBoxes(Entity* e) {
  if (e) grid_.enter(*e);
}

void Level::updateMapCollisions() {
  // The occupied cells in their order first, so that while one cell is
  // tested the next one's entities are already on their way from memory.
  // Cells of one entity hold no pair and are left out.
  std::vector<CollisionGrid::Cell*> occupied;
  grid_.forEachOccupiedCell([&occupied](int, int, CollisionGrid::Cell& cell) {
    // Cells holding a single entity cannot form a pair, so only cells with two or more are
    // gathered.
    if (cell.size() > 1) occupied.push_back(&cell);
  });
  for (std::size_t k = 0; k < occupied.size(); ++k) {
    // Prefetches the storage two cells ahead and the entities one cell ahead, then tests the
    // current cell's pairs with the kinds the grid records for it.
    if (k + 2 < occupied.size()) __builtin_prefetch(occupied[k + 2]->data());
    if (k + 1 < occupied.size()) prefetchCellEntities(*occupied[k + 1]);
    testCellPairs(*occupied[k], grid_.kindsOf(*occupied[k]));
  }
}

// width and height are half extents. A 1920 x 1080 screen gives 960 and 540, so borders and wrap
// treat the arena as -960..960 by -540..540.
void Level::setSizeToScreen() {
  width = toIntSaturating(displaySettings.resolutionWidth / 2);
  height = toIntSaturating(displaySettings.resolutionHeight / 2);
  if (const Ref<Camera>& camera = currentCamera()) {
    camera->stagewid = static_cast<float>(width);
    camera->stagehet = static_cast<float>(height);
  }
}

void Level::GFP(const std::string& text) {
  printLog(text);
}

void Level::fade(float target) {
  fadeTarget = target;
}

void Level::setTimeRate(float rate) {
  setSimTimeRate(rate);
}

// The push grows with the overshoot. With w = 960, a ship at x = 970 gets add_force(180, 30), and
// one at x = -970 gets add_force(0, 30). finiteOrZero turns a non-finite force into 0.
void Level::borders() {
  const double w = width;
  const double h = height;
  simWorld().shipList.forEach([&](Entity& ship) {
    double px = ship.x;
    double py = ship.y;
    if (px > w) ship.add_force(180, finiteOrZero(3 * (px - w)));
    if (px < -w) ship.add_force(0, finiteOrZero(3 * (std::fabs(px) - std::fabs(w))));
    if (py > h) ship.add_force(270, finiteOrZero(3 * (py - h)));
    if (py < -h) ship.add_force(90, finiteOrZero(3 * (std::fabs(py) - std::fabs(h))));
  });
}

// Leaving at 30 beyond an edge and landing at 25 beyond the other keeps an entity from flipping
// back. With w = 960, x = 991 becomes -985, which is inside the -990 threshold.
void Level::wrap() {
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  auto wrapOne = [&](Entity& e) {
    if (e.x > w + 30) {
      e.x = -w - 25;
    } else if (e.x < -w - 30) {
      e.x = w + 25;
    }
    if (e.y > h + 30) {
      e.y = -h - 25;
    } else if (e.y < -h - 30) {
      e.y = h + 25;
    }
  };
  walkWorldListSteady(simWorld().shipList, wrapOne);
  walkWorldListSteady(simWorld().shotList, wrapOne);
}

// The range comes from the array's size at compile time, so adding a handle needs no other change.
std::string Level::getRandomVIP() {
  constexpr int count = static_cast<int>(std::size(pilotHandles));
  return pilotHandles[gameRandom().range(0, count - 1)];
}

std::string Level::controlName(const std::string& control) {
  return ::controlName(control);
}

// Removal happens inside forEach, so keep holds a reference while every entry for the ship is
// removed. Only dead ships of trackFaction whose placeholder's nemesis_behavior is "player" raise
// the multiplier, by 0.5 up to multiplierMax. Starting from the defaults, 1.5 becomes 2.0 and then
// stays there. The text shows floor(multiplier + 1), so a multiplier of 1.0 shows "x2!". Below 1
// no text is made.
void Level::countTrackedDeaths() {
  trackList.forEach([&](Entity& ship) {
    StageFacts facts = ship.stageFacts();
    if (!facts.dead) return;
    // A ship tracked more than once leaves with all its entries and counts once.
    Ref<Entity> keep(&ship);
    while (trackList.remove(&ship)) {
    }
    if (ship.faction != trackFaction || !facts.placeholder) return;
    if (facts.placeholder->nemesis_behavior != "player") return;
    multiplier = std::min(multiplier + 0.5f, multiplierMax);
    namedTimerReset(timerList, "multiply", -1);
    if (multiplier >= 1 && stageHooks().createText) {
      std::string shown = "x" + std::to_string(toIntSaturating(std::floor(multiplier + 1))) + "!";
      stageHooks().createText(shown, toIntSaturating(ship.x), toIntSaturating(ship.y - 40.0), 1000);
    }
  });
}

// After the "multiply" timer dings, the multiplier loses 0.4% per frame, scaled by simFrameScale.
// At a scale of 1, 2.0 becomes 1.992. At or below 0.05 it snaps to 0, and the result is published
// to pointMultiplier every frame.
void Level::decayMultiplier() {
  if (multiplier > 0.05f) {
    if (namedTimerDinged(timerList, "multiply")) {
      multiplier = finiteOrZero(multiplier - multiplier * 0.004 * simFrameScale());
    } else {
      namedTimerTick(timerList, "multiply", -1);
    }
  }
  if (multiplier <= 0.05f) multiplier = 0;
  pointMultiplier() = multiplier;
}

// A beacon is type 2 when faction 1 counts the ship as an ally and type 1 otherwise, and
// trackBeacons 3 forces type 3. Beacon text is only built while trackBeacons is positive. The boss
// hook is asked about a ship only while that ship is not already in bossList, so each boss is
// added once.
void Level::updateTracking(std::string& beaconText) {
  StageHooks& hooks = stageHooks();
  for (auto* node = trackList.firstLink(); node; node = node->next) {
    Entity& ship = *node->value;
    int type = factionRelation(1, ship.faction) == 1 ? 2 : 1;
    if (trackBeacons == 3) type = 3;
    if (trackBeacons > 0) {
      beaconText += "[wp]" + std::to_string(type) + "[x]" + formatDecimal(ship.x) + "[y]" +
                    formatDecimal(ship.y);
    }
    if (hooks.isBossShip && !bossList.contains(&ship) && hooks.isBossShip(*this, ship))
      bossList.addLast(Ref<Entity>(&ship));
  }
}

// A dead boss is removed but still summed this frame. The maximum never drops below the previous
// frame's (truncated to an int), so the bar keeps its length as bosses die. Two bosses of base
// armour 100 give a maximum of 200, and it stays 200 after one is removed.
void Level::updateBossHealth() {
  int previousMax = toIntSaturating(bossHPmax);
  bossHP = 0;
  bossHPmax = 0;
  bossList.forEach([&](Entity& boss) {
    StageFacts facts = boss.stageFacts();
    if (facts.dead) bossList.remove(&boss);  // still counted this frame
    bossHP += facts.armour;
    bossHPmax += facts.baseArmour;
  });
  if (previousMax > bossHPmax) bossHPmax = static_cast<float>(previousMax);
}

// Ordnance is left out, and factions outside the census range are not counted.
void Level::countFactions() {
  factionCensus.fill(0);
  for (auto* node = simWorld().shipList.firstLink(); node; node = node->next) {
    const Entity& ship = *node->value;
    if (ship.stageFacts().ordnance) continue;
    if (ship.faction >= 0 && ship.faction < static_cast<int>(factionCensus.size()))
      ++factionCensus[static_cast<std::size_t>(ship.faction)];
  }
}

// Moves by |fadeSpeed| per frame and snaps on the last step. From 1 to 0 at 0.05 that takes 20
// frames. The HUDs are only written while the fade is changing.
void Level::updateFade() {
  if (fadeCurrent == fadeTarget) return;
  float step = std::fabs(fadeSpeed);
  if (std::fabs(fadeCurrent - fadeTarget) > step) {
    fadeCurrent += fadeCurrent < fadeTarget ? step : -step;
  } else {
    fadeCurrent = fadeTarget;
  }
  if (stageHooks().writeFadeToHuds) stageHooks().writeFadeToHuds(*this, fadeCurrent);
}

// Deaths are removed before tracking so dead ships leave no beacon. The census runs before the
// script's "update", so faction queries see this frame's counts. Terrain and waypoints run after
// the script, so they see its changes.
void Level::update() {
  StageHooks& hooks = stageHooks();
  std::string& beaconText = beaconScratch_;
  beaconText.clear();

  countTrackedDeaths();
  updateTracking(beaconText);
  decayMultiplier();
  updateBossHealth();
  countFactions();
  registerObject(this, "stage");
  if (stageScript) stageScript->Invoke("update");
  updateTerrainTiles();
  updateFade();
  updateWaypointFlags(beaconText);
  // The HUDs are written only when the beacon string differs from the last one pushed. The scratch
  // string keeps its storage between frames.
  if (beaconText != beacons) {
    if (hooks.writeBeaconsToHuds) hooks.writeBeaconsToHuds(*this, beaconText);
    beacons = beaconText;
  }
  if (hooks.updateDeflectedBeams) hooks.updateDeflectedBeams(*this);
  // Ticking a missing timer would create it, as scriptTimerTick does. The existence check means
  // finished can only be set after finish has run.
  if (namedTimerExists(timerList, "finishTimer") && namedTimerTick(timerList, "finishTimer", -1))
    finished = 1;
}
