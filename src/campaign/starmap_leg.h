#pragma once
// Making a campaign leg's starmap from the mission's starmap script: the
// script "code/missionSource/<mission>/<starmap>.lua" is loaded as
// mission + "_" + starmap, the session is published as "game", its
// starnode_setup makes and fills a generator (game.newStarnodeGenerator),
// and the generator builds the starmap, which becomes the current one.
//
// Nothing here ends the program: a mission or starmap name that is no plain
// name of an existing folder or script, a script that makes no generator, a
// missing room script or a fatal script error give a failure text (already
// logged) that the caller shows the player before it returns to the menu;
// the campaign save is not touched.

#include <string>

#include "base/object.h"
#include "campaign/hud_starnode.h"

class GameMode;

struct StarmapLegResult {
  Ref<HUD_starnode> screen;  // the new current starmap; none on failure
  std::string failure;       // the message for the player; "" on success
};

StarmapLegResult generateStarmapLeg(GameMode& session, const std::string& starmap);
