#pragma once
// `vantrel --check-content`: the game's content loaded with no window and
// no sound, every check of every subsystem run, one line per problem.

// Runs every content check on the current directory's content; the exit
// code is 0 when nothing is wrong, 1 otherwise.
int runContentCheckMode();

// Adds every subsystem's check to the content check list.
void addAllContentChecks();
