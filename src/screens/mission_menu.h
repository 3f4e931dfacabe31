#pragma once
// A mission as the menus see it. While a mission script's "metameta" runs,
// the script reaches its MissionMenu under the name "menu" and declares its
// maps (campaign maps "starnode_" + name, single battles "battle_" + name),
// each playable, locked until the pilot unlocks it, or hidden, plus the
// playthrough and hardcore entries of the stage menu. buildMissionList reads
// every mission folder this way.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/object.h"

class MissionMenu : public Object {
 public:
  // A campaign map, playable.
  int setPlayable(const std::string& map, const std::string& icon, const std::string& desc);
  // A campaign map, playable once the current pilot has unlocked it.
  int setUnlockable(const std::string& map, const std::string& icon, const std::string& desc);
  // A campaign map kept out of the stage menu.
  int setHidden(const std::string& map, const std::string& icon, const std::string& desc);
  // A single battle, playable.
  int setBattlePlayable(const std::string& map, const std::string& icon, const std::string& desc);
  // A single battle, playable once the current pilot has unlocked it.
  int setBattleUnlockable(const std::string& map, const std::string& icon, const std::string& desc);
  // Writes the first free row: key, description, state ("1" playable, "0"
  // locked, "2" hidden) and icon. Nothing when all 64 rows are used.
  int addMap(const std::string& key, const std::string& icon, const std::string& desc, int state);
  // The keys of the used rows, in order (for the menus; scripts read `maps`).
  std::vector<std::string> mapList() const;
  // The stage menu's entry for the whole mission.
  int addPlaythrough(const std::string& icon, const std::string& desc);
  // The stage menu's "Hardcore Mode" entry.
  int addHardcorePlaythrough();

  static constexpr int mapRows = 64;

  std::string name;
  std::array<std::array<std::string, 4>, mapRows> maps{};  // key, description, state, icon
  int multiplayer = 0;
  int hidden = 0;
  int hardcoreAvailable = 0;
  int hardcore = 0;
  int playthroughAvailable = 0;
  int playthrough = 0;
  std::string playthroughIcon;
  std::string playthroughDesc;
};

// Whether the current pilot has unlocked a map: the pilot profile installs
// the answer; with no pilot chosen (no answer installed) every unlockable
// map is locked.
std::function<int(const std::string& map)>& mapUnlockedQuery();

// The missions of the mission folder, in folder order, whose script declares
// at least one map and which are neither hidden nor the "template": all of
// them for filter "", single-player ones for "singleplayer", LAN ones for
// "multiplayer" (any case). A folder without its script is logged and
// skipped. Raises FatalError "FAILED TO READ MISSION DIR" when the folder
// stays unreadable after 10 retries.
std::vector<Ref<MissionMenu>> buildMissionList(const std::string& filter);
