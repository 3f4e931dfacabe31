#pragma once
// The autopilot's hand on the starmap (`--controls autopilot`): once the
// events of the player's node are over, it does what a player bent on the
// end of the leg would: presses DESTROY COLONY where the node offers it,
// pays for a REPAIR when the ship is hurt and the bank allows, mobilizes
// every fleet member who is ready, and moves to the next node on the
// shortest way to the leg's end (the gate, the boss, the credits). It never
// opens the store or the hangar. A player's game never runs it.

class HUD_starnode;
class Node;

// The fewest moves from `node` to a node with no way on (the leg's end);
// hidden nodes count, since they come to light on the way.
int movesToTheEnd(Node& node);

// The visible way on from `node` that reaches the leg's end soonest (the
// first in link order among equals), or none.
Node* nextNodeTowardsTheEnd(Node& node);

// One frame of the hand on `starmap`, before the screen's own update.
void starmapAutopilotFrame(HUD_starnode& starmap);
