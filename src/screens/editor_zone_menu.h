#pragma once
// The zone editor's menu: the missions on the left, the selected mission's
// maps beside them, and the buttons that make a new mission, make a new map
// or load one (NEW map / LOAD map, then ACCEPT, which opens the map editor),
// and delete maps and missions. Every name typed here passes the editors'
// name check; deleting a mission deletes only the files inside its folder and
// the ship configurations whose owner is exactly that mission.

#include <string>

// The menu; returns after the map editor was run (ACCEPT) or on BACK.
void runZoneEditorMenu(int devMode);

// Asks for a mission name and makes the mission from the template. The name,
// or "" when nothing was made (the reason shown in a message).
std::string newMission();

// Asks for a map name, icon, description and template, and makes the map's
// script, its line in the mission script and its first ".map" (one "gate"
// tile on the centre). The map name, or "" when nothing was made.
std::string newMap(const std::string& mission);

// Deletes a mission's folder and its ship configurations (owner exactly the
// mission). False when the folder could not be removed whole.
bool deleteMission(const std::string& mission);
