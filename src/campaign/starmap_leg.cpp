/*
 * Builds a campaign leg's starmap: it first checks that the mission folder and the starmap script
 * exist under plain names, then runs the script's starnode_setup with the session published as
 * "game", takes the generator the script left behind and lets it build the screen, which then gets
 * the session's hardcore flag.
 */
#include "campaign/starmap_leg.h"

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "campaign/hud_starnode.h"
#include "campaign/starnode_generator.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "session/game_mode.h"
#include "shell/data_directories.h"

namespace {

// Logs the problem and returns it with no screen.
StarmapLegResult failed(const std::string& problem) {
  printLog(problem);
  return {{}, problem};
}

}  // namespace

StarmapLegResult generateStarmapLeg(GameMode& session, const std::string& starmap) {
  const std::string& mission = session.name;
  const std::string notCreated = "STARMAP '" + starmap + "' NOT CREATED";
  if (!isSafeFileName(mission) || !directoryExists(dataDirectories.missionSourceDir + mission))
    return failed(notCreated + ": no mission folder " + mission);
  if (!isSafeFileName(starmap + ".lua")) return failed(notCreated + ": not a plain starmap name");
  const std::string path = dataDirectories.missionSourceDir + mission + "/" + starmap + ".lua";
  if (!fileExists(path)) return failed(notCreated + ": no script " + path);

  // Cleared first, so a generator left by an earlier leg cannot pass for this script's.
  lastStarnodeGenerator() = nullptr;
  session.generator = nullptr;
  try {
    scriptIndex& scripts = scriptTables().starnodeScripts;
    int slot = scripts.produce(mission + "_" + starmap, path);
    registerObject(&session, "game");
    scripts.call(slot, "starnode_setup");
    Ref<StarnodeGenerator> generator = lastStarnodeGenerator();
    if (!generator) return failed(notCreated + ": the script made no generator");
    if (!generator->failure.empty()) return failed(notCreated + ": " + generator->failure);
    generator->generate();
    if (!generator->screen()) return failed(notCreated);
    generator->screen()->hardcore = session.hardcore;
    return {generator->screen(), ""};
  } catch (const FatalError& error) {
    return failed(notCreated + ": " + error.what());
  }
}
