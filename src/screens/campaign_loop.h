#pragma once
// The campaign between its battles: the game session hands a campaign leg
// to runStarmapLeg, which runs the starmap screen frame by frame and acts
// on what the screen asks for: a battle (played by the session, its results
// brought back), the hangar, the gate to the next leg, the ending with its
// credits, a return to the stage select. On a LAN game the host runs the
// starmap while the clients wait with the starnode ping, and see the
// battles as they see any stage.
//
// When the leg ends the leg's bank goes to the pilot (unless the player
// restarts, or the credits already paid it), and the campaign is saved when
// the screen is savable; otherwise a hardcore campaign loses its save and
// any other keeps its last one.

#include <string>

class GameMode;
class HUD_starnode;

// GameMode.singleplayer_starnode: the campaign from the starmap of this
// name (or the current starmap, as a loaded save left it) until the session
// ends or returns to the stage select.
void runStarmapLeg(GameMode& session, const std::string& starmap);

// The components found on the leg as the hangar's inventory: one per entry
// of the screen's purchaseList, appended to the session's inventoryList.
void addStarmapComponents(GameMode& session, HUD_starnode& screen);
