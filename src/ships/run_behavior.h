#pragma once
// A ship's AI step for one frame: the built-in behaviour named by its
// `behavior` (compared lower-cased) or, for any other name, the AI script of
// that name from the AI script folder, run with the ship bound as "s" and the
// helpers as "AI". A name that is neither is logged once and then skipped.

#include <string>

class Ship;

// Runs the ship's behaviour for this frame. 0.
int runBehavior(Ship& ship);

// Forgets the behaviour names found to have no script (tests, new content).
void forgetMissingBehaviors();
