#pragma once
// Range checks on the numbers scripts hand to the stage (factions 0..7,
// spawn and message groups 0..31). A number out of range is logged once per
// operation and the operation does its plain "none" thing.

#include <string>

// 1 when f is a faction (0..7); else logs once for the operation.
bool stageFactionInRange(int f, const char* operation);
// 1 when g is a group (0..31); else logs once for the operation.
bool stageGroupInRange(int g, const char* operation);
