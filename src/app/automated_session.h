#pragma once
// The automated sessions of the command line (--play, --lan-host, --join):
// headless battles and LAN games for tests, each ending when its stage ends.

// Fills the game session's hooks (every session needs them), then runs the
// session the command line asks for, if any, and ends the program cleanly
// afterwards.
void setUpSessions();
