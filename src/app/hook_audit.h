#pragma once
// The start-up wiring of the game (every hook the game fills) and the audit
// of every entry of the hook structs that is still empty afterwards. Hooks
// that live and die with a session (the routing of emitter messages) or
// with the cursor (its joystick offsets for the options file) are filled
// there and not audited.

#include <ostream>
#include <string>
#include <vector>

// Fills the hooks between the layers of the game: the front end, the game
// session's screens and pilots, the menus. runGame calls it once.
void installGameWiring();

// "Struct.entry" of every hook that is empty now, in declaration order.
std::vector<std::string> emptyHookNames();

// `vantrel --empty-hooks`: wires the game as start-up does and prints the
// empty hooks, one a line.
void printEmptyHooks(std::ostream& out);
