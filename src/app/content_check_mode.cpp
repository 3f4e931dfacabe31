#include "app/content_check_mode.h"

#include <iostream>

#include "base/files.h"
#include "campaign/content_check_campaign.h"
#include "pilot/content_check_configs.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/content_check_ai.h"
#include "ships/content_check_ships.h"
#include "ships/content_check_weapons.h"
#include "stage/content_check_coverage.h"
#include "stage/content_check_missions.h"

void addAllContentChecks() {
  addComponentAndChassisChecks();
  addGunAndItemChecks();
  // The ships of every map are followed by the missions' check, which reads
  // each map whole.
  addContentCheck({"AI behaviours", [] { checkAiContent(); }});
  addShipConfigurationChecks();
  addMissionContentChecks();
  // The campaigns run their starmap scripts, which need the chassis and
  // components the checks above loaded.
  addCampaignContentChecks();
  addBehaviorCoverageCheck();
}

int runContentCheckMode() {
  setDataDirectories(currentDirectory());
  addAllContentChecks();
  return runContentChecks(std::cout) == 0 ? 0 : 1;
}
