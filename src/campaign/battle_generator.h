#pragma once
// Turns a battle node's waves and events into the two files the battle
// stage plays: a map (the gate and its waypoint, a spawner per wave, the
// backdrops and terrain the events ask for) and a setup script (level,
// music, bosses, the number of wave groups, the messages per group). The
// starmap screen fills one at every battle start and the stage script of the
// mission's folder loads what it wrote.
//
// What it trusts: nothing in the waves, events and messages. The files go
// only into an existing mission's folder under fixed names ("galaxy_battle"
// + ".map" and "_setup.lua"); every text embedded in the setup script is an
// escaped Lua literal, so no message, portrait, boss or music name can break
// the script or run as code; both files are written whole or not at all. A
// file that cannot be written is logged and `failure` holds the message the
// player sees; the caller ends the leg and leaves the campaign save alone.
// The waves handed in are copied: numbering them into groups does not touch
// the actors they came from.

#include <array>
#include <list>
#include <string>

#include "base/object.h"
#include "base/ref_list.h"

class Event;
class MobWave;

// The message groups a stage has (0..31).
constexpr int battleMessageGroups = 32;

class BattleGenerator : public Object {
 public:
  BattleGenerator();
  ~BattleGenerator() override;

  // ---- In the order scripts know them ----
  // Takes the node's events and (copies of its) waves and the message
  // lists, and sets the three file paths in the mission's folder; a mission
  // that is no existing mission folder is refused (failure set, logged).
  void init(const std::string& mission, RefList<Event>& events, RefList<MobWave>& waves,
            std::array<std::list<std::string>, battleMessageGroups>& messages);
  // Writes the map and the setup script: 1 when both are written, else 0
  // (logged, failure set, the earlier files untouched).
  int generate();

  // ---- For the game ----
  // The player-facing reason the battle cannot start; "" while all is well.
  std::string failure;
  // The setup script's lines as generate wrote them (for tests and the log).
  std::list<std::string> setupLines;

  std::string missionName;
  std::string battleScript = "galaxy_battle";
  std::string mapFileName;
  std::string scriptFileName;
  std::string setupFileName;
  RefList<MobWave> waveList;
  RefList<Event> eventList;
  std::array<std::list<std::string>, battleMessageGroups> messageLists;
  std::string music;
  std::list<std::string> bossNameList;
  int bossFriendly = -1;
  int multiplierBonus = 0;
  float spawnCountMod = 0;
  int gatex = 0, gatey = 0;
  int wid = 0, het = 0;

 private:
  int groupWaves();
  void readEvents();
  bool writeMap();
  bool writeSetup(int groups);
  void fail(const std::string& problem);
};
