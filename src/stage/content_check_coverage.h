#pragma once
// Which behaviours of the game's catalogue a shipped stage can put into a
// battle. A behaviour is reached by a ship a stage places or releases: a map
// record (its behaviour, or its chassis's own when it names none), a ship a
// stage or terrain script creates or warps in, and the ordnance the guns of
// those ships launch (followed on through the ordnance's own guns). The
// content check lists what nothing reaches as warnings: a behaviour no player
// will ever meet.

#include <string>
#include <vector>

// The catalogue's behaviours that no shipped stage reaches, in name order.
std::vector<std::string> behaviorsNoStageReaches();
// Warns "behaviour \"<name>\" is in no shipped stage" for each of them.
void checkBehaviorCoverage();
// Adds it to the content check as "behaviour coverage".
void addBehaviorCoverageCheck();
