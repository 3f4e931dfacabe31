/*
 * Runs the campaign part of the content check. It first compiles every starmap script and checks
 * its setup function. It then finds each leg script in each mission folder, meaning each Lua file
 * other than the one named after the mission that defines starnode_setup. Each leg script is run
 * in a throwaway session to get a generator, and a LegChecker walks that generator's rooms,
 * actors, waves, events, mob groups and banter. Every name that must exist on disk or among the
 * loaded chassis, components and behaviours is looked up. A missing name is reported as a content
 * problem; a label the starmap never acts on is only a warning.
 */
#include "campaign/content_check_campaign.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/text_format.h"
#include "campaign/actor.h"
#include "campaign/banter.h"
#include "campaign/mob_wave.h"
#include "campaign/room.h"
#include "campaign/starmap_rewards.h"
#include "campaign/starnode_generator.h"
#include "script/lua_bridge.h"
#include "script/lua_script.h"
#include "script/script_error_count.h"
#include "script/script_index.h"
#include "session/game_mode.h"
#include "session/session_hooks.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/behaviors.h"
#include "ships/chassis.h"
#include "ships/component.h"

namespace {

// A tail longer than the text yields false; an empty tail always matches.
bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// False both when dataPath gives no path for the name and when the path it gives does not exist.
bool resolves(const std::string& folder, const std::string& file) {
  std::optional<std::string> path = dataPath(folder, file);
  return path && fileExists(*path);
}

// A plain text search, not a parse. "local function setup(" counts, while "function setup (" with
// a space does not. "function setup_banter(" never counts as setup, because the "(" must follow
// the name directly.
bool definesFunction(const std::string& source, const std::string& function) {
  return source.find("function " + function + "(") != std::string::npos;
}

// The labels the starmap fires on arrival (an event's name before its first
// "_", lower case), and the kinds of battle parameters (selectable 0).
const std::set<std::string>& firedLabels() {
  static const std::set<std::string> labels = {"sfx",
                                               "battle",
                                               "station",
                                               "shop",
                                               "points",
                                               "message",
                                               "gate",
                                               "winnerisyou",
                                               "fullheal",
                                               "stopmusic",
                                               "equipment",
                                               "getsweetrims",
                                               "extralife",
                                               "treasure",
                                               "pausedestructcountdown",
                                               "startdestructcountdown",
                                               "selfdestruct",
                                               "returntosender",
                                               "countsavedcryopods",
                                               "bigredbutton",
                                               "survivor",
                                               "pixel",
                                               "fleet",
                                               "endnaptime",
                                               "epilogue1",
                                               "revealhiddennodes",
                                               "classicarcade",
                                               "epilogue2",
                                               "credits1",
                                               "credits2",
                                               "if",
                                               "comp",
                                               "dest",
                                               "battlescript"};
  return labels;
}

// The first words of battle parameter names. "comp", "dest" and "battlescript" are in both this
// set and firedLabels.
const std::set<std::string>& battleKinds() {
  static const std::set<std::string> kinds = {
      "boss",        "bossfriendly", "music", "multiplierbonus",
      "spawncountx", "gatex",        "gatey", "backdrop",
      "terrain",     "comp",         "dest",  "battlescript"};
  return kinds;
}

// A name split at its first "_": the text before it and the text after it.
std::pair<std::string, std::string> splitAtUnderscore(const std::string& name) {
  // Only the first "_" splits: "dest_leg2" gives {"dest", "leg2"}, "a_b_c" gives {"a", "b_c"}, and
  // "gate" gives {"gate", ""}.
  std::size_t cut = name.find('_');
  if (cut == std::string::npos) return {name, ""};
  return {name.substr(0, cut), name.substr(cut + 1)};
}

// Compiles every starmap script (actors, survivors, banter, rooms) under a
// folder and its subfolders.
void compileStarmapScripts(const std::string& folder, bool topLevel) {
  for (const std::string& entry : listDirectory(folder)) {
    // Empty names and names starting with "." are skipped, so hidden entries and "." or ".." never
    // cause a recursion.
    if (entry.empty() || entry[0] == '.') continue;
    const std::string path = folder + entry;
    if (directoryExists(path)) {
      compileStarmapScripts(path + "/", false);
      continue;
    }
    // The extension test is case-insensitive, so "Room.LUA" is compiled too.
    if (!endsWith(toLowerText(entry), ".lua")) continue;
    const std::string what = "script " + path;
    std::string source = readScriptText(path);
    // A script that does not compile is reported once; its setup function is not searched for.
    if (!TLuaClass::Create(source, path)) {
      noteContentProblem(what + ": does not compile");
      continue;
    }
    // Only a "banter.lua" directly in the starmap folder must define setup_banter. A banter.lua in
    // a subfolder needs setup like every other script.
    const std::string function = topLevel && entry == "banter.lua" ? "setup_banter" : "setup";
    if (!definesFunction(source, function)) noteContentProblem(what + ": no function " + function);
  }
}

// Checks one leg of one mission. run builds the path, sets what_ and then hands the generator to
// the private checks. Each check prefixes its message with what_, so run must be called before
// them.
class LegChecker {
 public:
  LegChecker(std::string mission, std::string leg)
      : mission_(std::move(mission)), leg_(std::move(leg)) {}

  void run() {
    // The leg script is looked up in the mission's own folder, for example
    // "<missionSourceDir>sol/leg1.lua" for mission "sol" and leg "leg1".
    const std::string path = dataDirectories.missionSourceDir + mission_ + "/" + leg_ + ".lua";
    what_ = "starmap " + path;
    Ref<StarnodeGenerator> generator = setUp(path);
    // Without a generator nothing else can be checked. The reason has already been reported inside
    // setUp.
    if (!generator) return;
    if (!generator->failure.empty()) noteContentProblem(what_ + ": " + generator->failure);
    checkMobGroups(*generator);
    for (int tier = 0; tier < starmapTiers; ++tier)
      generator->terrainList[static_cast<std::size_t>(tier)].forEach([&](Room& room) {
        checkRoom(room, "room \"" + room.name + "\" (tier " + std::to_string(tier) + ")");
      });
    // Counts placed rooms on layer 0. The note fires only when the count reaches exactly 2, so a
    // third or later start room adds no further report.
    int startRooms = 0;
    generator->placedList.forEach([&](Room& room) {
      const std::string where =
          "room \"" + room.name + "\" (placed on layer " + std::to_string(room.lots) + ")";
      // Valid layers run from 0 to het inclusive. An off-map room is still checked for its actors.
      if (room.lots < 0 || room.lots > generator->het)
        noteContentProblem(what_ + ": " + where + " is off the map (layers 0 to " +
                           std::to_string(generator->het) + ")");
      if (room.lots == 0 && ++startRooms == 2)
        noteContentProblem(what_ + ": " + where + " never appears: layer 0 has one node");
      checkRoom(room, where);
    });
    // A layer without a painted actor holds a null Ref and is skipped.
    for (int layer = 0; layer < starmapTiers; ++layer)
      if (const Ref<Actor>& painted = generator->paintedActor[static_cast<std::size_t>(layer)])
        checkActor(*painted, "actor painted on layer " + std::to_string(layer));
    generator->humanList.forEach([&](Actor& survivor) { checkActor(survivor, "survivor"); });
    generator->banterList.forEach([&](Banter& banter) {
      for (const std::string& portrait : banter.charList)
        checkPortrait("banter \"" + banter.event + "\"", portrait);
    });
  }

 private:
  // Runs the starmap script as the session does, up to the generation.
  Ref<StarnodeGenerator> setUp(const std::string& path) {
    SessionHooks& hooks = sessionHooks();
    // The session's generator hook is swapped for one that builds a StarnodeGenerator directly.
    // The previous hook is saved so it can be put back once the script has run.
    auto previousHook = hooks.newStarnodeGenerator;
    hooks.newStarnodeGenerator = [](GameMode& session, const std::string& starmap, int wid,
                                    int het) -> Ref<Object> {
      return makeStarnodeGenerator(session.name, starmap, wid, het);
    };
    Ref<GameMode> session = makeRef<GameMode>();
    session->name = mission_;
    // Cleared first, so a generator left by an earlier leg cannot be taken for this one's.
    lastStarnodeGenerator() = nullptr;
    // Script errors are counted rather than thrown. Comparing the count before and after tells
    // whether this setup reported any.
    const int errorsBefore = scriptErrorsReported().count;
    Ref<StarnodeGenerator> generator;
    try {
      scriptIndex& scripts = scriptTables().starnodeScripts;
      // The script is registered under "<mission>_<leg>" and the new session is exposed to it as
      // "game" before starnode_setup is called.
      int slot = scripts.produce(mission_ + "_" + leg_, path);
      registerObject(session.get(), "game");
      scripts.call(slot, "starnode_setup");
      generator = lastStarnodeGenerator();
      if (!generator) noteContentProblem(what_ + ": starnode_setup makes no generator");
    } catch (const FatalError& error) {
      noteContentProblem(what_ + ": " + error.what());
      generator = nullptr;
    }
    // Reported even when a generator was produced, so a leg can get both this problem and the
    // generator's own failure text.
    if (scriptErrorsReported().count != errorsBefore)
      noteContentProblem(
          what_ + ": script error while setting it up: " + scriptErrorsReported().lastMessage);
    // The session is unregistered, the last generator is cleared and the hook is restored. This
    // happens on both the normal path and the FatalError path.
    registerObject(nullptr, "game");
    lastStarnodeGenerator() = nullptr;
    hooks.newStarnodeGenerator = previousHook;
    return generator;
  }

  // Whether a configuration file of that chassis and name exists, the
  // mission's own or the base one ("" and "null" are the base configuration).
  bool configExists(const std::string& chassis, const std::string& config) const {
    // For chassis "Fighter" with no config name, the stem is "_fighter_null.ship". The lookup
    // tries "<mission>_fighter_null.ship" first, then "base_fighter_null.ship".
    std::string name = config.empty() ? "null" : config;
    std::string stem = "_" + toLowerText(chassis) + "_" + name + ".ship";
    return resolves(dataDirectories.configSourceDir, mission_ + stem) ||
           resolves(dataDirectories.configSourceDir, "base" + stem);
  }

  // Whether any configuration of that chassis exists.
  bool anyConfigOf(const std::string& chassis) const {
    const std::string middle = "_" + toLowerText(chassis) + "_";
    for (const std::string& file : listDirectory(dataDirectories.configSourceDir)) {
      std::string lower = toLowerText(file);
      if (!endsWith(lower, ".ship")) continue;
      // Each lower-cased file name is matched by prefix against "base" and against the lower-cased
      // mission name. For example "base_fighter_elite.ship" counts for chassis "Fighter".
      for (const std::string& owner : {std::string("base"), toLowerText(mission_)})
        if (lower.rfind(owner + middle, 0) == 0) return true;
    }
    return false;
  }

  void checkMobGroups(StarnodeGenerator& generator) {
    for (const auto& [group, ships] : generator.mobGroupListMap) {
      std::set<std::string> seen;
      for (const std::string& ship : ships) {
        // A ship listed several times in one group is checked and reported only once per group.
        if (!seen.insert(ship).second) continue;
        const std::string where = what_ + ": mob group \"" + group + "\": ship \"" + ship + "\"";
        // Mob group ships need only some configuration of their chassis, not a named one.
        if (!findChassis(ship))
          noteContentProblem(where + " has no chassis");
        else if (!anyConfigOf(ship))
          noteContentProblem(where + " has no configuration in " + dataDirectories.configSourceDir);
      }
    }
  }

  void checkRoom(Room& room, const std::string& where) {
    room.actorList.forEach([&](Actor& actor) { checkActor(actor, where); });
  }

  void checkPortrait(const std::string& where, const std::string& portrait) {
    if (portrait.empty()) return;
    if (!resolves(dataDirectories.hudGfxDir, "char_" + portrait + ".png"))
      noteContentProblem(what_ + ": " + where + ": portrait " + dataDirectories.hudGfxDir +
                         "char_" + portrait + ".png does not exist");
  }

  void checkActor(Actor& actor, const std::string& room) {
    const std::string where =
        room + ", actor \"" + (actor.displayName.empty() ? actor.name : actor.displayName) + "\"";
    auto problem = [&](const std::string& text) {
      noteContentProblem(what_ + ": " + where + ": " + text);
    };
    static const std::array<const std::string*, 3> iconFolders = {
        &dataDirectories.hudGfxDir, &dataDirectories.shipGfxDir, &dataDirectories.effectGfxDir};
    // Only actors whose name ends in ".png" (in any case) are icons. iconType 0, 1 and 2 select
    // the HUD, ship and effect folders in that order.
    if (endsWith(toLowerText(actor.name), ".png")) {
      if (actor.iconType < 0 || actor.iconType > 2)
        problem("icon type " + std::to_string(actor.iconType) + " is not 0, 1 or 2");
      else if (!resolves(*iconFolders[static_cast<std::size_t>(actor.iconType)], actor.name))
        problem("icon " + *iconFolders[static_cast<std::size_t>(actor.iconType)] + actor.name +
                " does not exist");
    }
    checkPortrait(where, actor.portrait);
    actor.waveList.forEach([&](MobWave& wave) { checkWave(wave, problem); });
    // The whole event list is scanned for a "dest_" event first, so the gate check below does not
    // depend on where that event comes in the list.
    bool hasDestination = false;
    actor.eventList.forEach([&](Event& event) {
      if (toLowerText(event.name).rfind("dest_", 0) == 0) hasDestination = true;
    });
    actor.eventList.forEach(
        [&](Event& event) { checkEvent(event, hasDestination, where, problem); });
  }

  template <class Problem>
  void checkWave(MobWave& wave, Problem& problem) {
    const std::string ship = "wave \"" + wave.name + "\"";
    // The configuration checks build file names from the chassis name, so they are skipped when
    // the chassis itself is missing.
    if (!findChassis(wave.name)) {
      problem(ship + ": no chassis \"" + wave.name + "\"");
      return;
    }
    if (!configExists(wave.name, wave.config))
      problem(ship + ": no configuration \"" + (wave.config.empty() ? "null" : wave.config) +
              "\" in " + dataDirectories.configSourceDir);
    // A behaviour starting with "survivor" needs an upgraded configuration, the config name with
    // "2" appended. "scout" needs "scout2", while a config already ending in "2" needs nothing
    // more.
    if (toLowerText(wave.behavior).rfind("survivor", 0) == 0 && !endsWith(wave.config, "2") &&
        !configExists(wave.name, wave.config + "2"))
      problem(ship + ": no upgraded configuration \"" + wave.config + "2\" in " +
              dataDirectories.configSourceDir);
    // The built-in behaviour names are compared in lower case. The Lua file is looked up with the
    // behaviour's own spelling.
    if (!wave.behavior.empty() && !builtInBehaviors().count(toLowerText(wave.behavior)) &&
        !resolves(dataDirectories.aiSourceDir, wave.behavior + ".lua"))
      problem(ship + ": behaviour \"" + wave.behavior + "\" is neither built in nor " +
              dataDirectories.aiSourceDir + wave.behavior + ".lua");
  }

  template <class Problem>
  void checkEvent(Event& event, bool hasDestination, const std::string& where, Problem& problem) {
    const DataDirectories& d = dataDirectories;
    const std::string named = "event \"" + event.name + "\"";
    // Runs before the empty-name return, so unnamed events still get their portrait checked; they
    // are labelled "battle message".
    if (!event.mug.empty() && !resolves(d.hudGfxDir, "char_" + event.mug + ".png"))
      problem((event.name.empty() ? std::string("battle message") : named) + ": portrait " +
              d.hudGfxDir + "char_" + event.mug + ".png does not exist");
    if (event.name.empty()) return;
    auto [head, written] = splitAtUnderscore(event.name);
    const std::string label = toLowerText(head);
    const std::string datum = toLowerText(written);
    // Events with selectable 0 are battle parameters; every other value is an event fired on the
    // starmap.
    if (event.selectable == 0) {
      // A battle parameter: kinds of one letter count as none (as the battle generator reads them).
      std::string kind = label.size() > 1 || written.empty() ? label : datum;
      if (written.empty()) kind = toLowerText(event.name);
      if (!battleKinds().count(kind) && !firedLabels().count(kind))
        noteContentWarning(what_ + ": " + where + ": " + named + " is no battle parameter");
      // The whole event name is looked up in the sound folder, not just the text after the "_".
      if (kind == "music" && !resolves(d.sfxDir, event.name))
        problem(named + ": music " + d.sfxDir + event.name + " does not exist");
      if ((kind == "backdrop" || kind == "terrain") &&
          !resolves(d.terrainSourceDir, event.name + ".lua"))
        problem(named + ": terrain script " + d.terrainSourceDir + event.name +
                ".lua does not exist");
      if (kind == "boss" && !findChassis(datum))
        problem(named + ": no boss chassis \"" + datum + "\"");
    } else if (!firedLabels().count(label)) {
      noteContentWarning(what_ + ": " + where + ": " + named + " does nothing on the starmap");
    }
    // These lookups apply to battle parameters and starmap events alike. The sound name is the
    // lower-cased text after the "_".
    if (label == "sfx" && !resolves(d.sfxDir, datum))
      problem(named + ": sound " + d.sfxDir + datum + " does not exist");
    // The leg name keeps its written case: "dest_Leg2" needs "Leg2.lua" in the mission folder.
    if (label == "dest" && !resolves(d.missionSourceDir + mission_ + "/", written + ".lua"))
      problem(named + ": starmap script " + d.missionSourceDir + mission_ + "/" + written +
              ".lua does not exist");
    // "battlescript_Arena" needs "galaxy_arena.lua", because the datum is lower-cased.
    if (label == "battlescript" &&
        !resolves(d.missionSourceDir + mission_ + "/", "galaxy_" + datum + ".lua"))
      problem(named + ": stage script " + d.missionSourceDir + mission_ + "/galaxy_" + datum +
              ".lua does not exist");
    // The component name is matched ignoring case; a bare "comp" with no name is not checked.
    if (label == "comp" && !written.empty() && !findComponentTemplateIgnoringCase(written))
      problem(named + ": no component \"" + written + "\"");
    // The rewards that name their component themselves.
    for (const StarmapReward& reward : starmapRewards)
      if (label == reward.event && event.selectable != 0 &&
          !findComponentTemplate(reward.component))
        problem(named + ": gives the component \"" + std::string(reward.component) +
                "\", which does not exist");
    // A selectable gate or win event with no "dest_" event on the same actor is reported.
    if ((label == "gate" || label == "winnerisyou") && event.selectable != 0 && !hasDestination)
      problem(named + ": no \"dest_\" event names where it leads");
  }

  std::string mission_;
  std::string leg_;
  // The "starmap <path>" prefix of every message for this leg, set by run.
  std::string what_;
};

}  // namespace

void checkCampaignContent() {
  // Templates and chassis are loaded only when empty, so data already loaded is reused.
  if (componentTemplates().empty()) loadAllComponents();
  if (chassisList().empty()) loadAllChassis();
  const DataDirectories& d = dataDirectories;
  // A missing starmap folder skips only the script compilation; the mission legs are still
  // checked.
  if (directoryExists(d.starmapSourceDir)) compileStarmapScripts(d.starmapSourceDir, true);
  if (!directoryExists(d.missionSourceDir)) return;
  for (const std::string& mission : listDirectory(d.missionSourceDir)) {
    const std::string folder = d.missionSourceDir + mission + "/";
    // Mission entries that are hidden, not safe file names, or not folders are skipped.
    if (mission.empty() || mission[0] == '.' || !isSafeFileName(mission) ||
        !directoryExists(folder))
      continue;
    for (const std::string& file : listDirectory(folder)) {
      // The ".lua" test is case-sensitive here, so cutting the last four characters leaves exactly
      // the leg name.
      if (!endsWith(file, ".lua") || file == mission + ".lua" || !isSafeFileName(file)) continue;
      // Only files whose text defines starnode_setup are legs; other scripts in the mission folder
      // are left alone.
      if (!definesFunction(readScriptText(folder + file), "starnode_setup")) continue;
      LegChecker(mission, file.substr(0, file.size() - 4)).run();
    }
  }
}

void addCampaignContentChecks() {
  // Registers the check under the name "campaigns".
  addContentCheck({"campaigns", &checkCampaignContent});
}
