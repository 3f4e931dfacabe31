#include "app/front_end.h"

#include "pilot/pilot_roster.h"
#include "screens/mission_menu.h"
#include "shell/input_script.h"
#include "shell/launch_options.h"

void installFrontEnd() {
  // Missions name a map bare ("arena"); pilots keep the keys they were given,
  // bare or with the stage select's "starnode_" or "battle_" prefix.
  mapUnlockedQuery() = [](const std::string& map) {
    const Ref<Profile>& pilot = pilotState.currentPilot;
    if (!pilot) return 0;
    for (const std::string& key : {map, "starnode_" + map, "battle_" + map})
      if (pilot->isMapUnlocked(key)) return 1;
    return 0;
  };
  if (!launchOptions.inputScript.empty()) loadInputScript(launchOptions.inputScript);
}
