#pragma once
// The program's start-up in its fixed order, then the screens, then the
// clean end. main() parses the command line into launchOptions, moves to
// the data directory and calls runGame.

// Runs the game; returns only through the clean end's exit code (the
// process normally ends inside, see endWithGrace and presentFrame).
int runGame();
