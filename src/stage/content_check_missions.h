#pragma once
// The missions' part of the content check: every mission, stage, helper,
// terrain and backdrop script compiles in the script sandbox; every map
// passes the map reader whole (no record skipped); and every name these
// scripts and maps hand to the game resolves: stage scripts, maps, chassis,
// configurations, behaviours, items, effects, images, sounds, music,
// terrain, backdrops, portraits, icons and components. Names are read from
// the calls that take them when the argument is written out as a string.

// Runs the check (problems go to noteContentProblem).
void checkMissionContent();
// Adds it to the content check as "missions and maps".
void addMissionContentChecks();
