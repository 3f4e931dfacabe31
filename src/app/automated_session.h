#pragma once
// The automated sessions of the command line (--play, --lan-host, --join):
// headless battles and LAN games for tests, each ending when its stage ends.

// Runs the session the command line asks for, if any (the game's wiring
// installed before), and ends the program cleanly afterwards; else returns.
void setUpSessions();
