#pragma once
// The program's start-up in its fixed order, then the screens, then the
// clean end. main() parses the command line into launchOptions, moves to
// the data directory and calls runGame.

// Marks the moment of launch (main calls it first) from which
// --benchmark-startup counts; without it, static initialisation's moment.
void noteLaunchTime();

// Runs the game; returns only through the clean end's exit code (the
// process normally ends inside, see endWithGrace and presentFrame).
int runGame();
