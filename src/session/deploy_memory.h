#pragma once
// What the menus remember between their uses: the chassis of the ship
// deployed last (the session sets it when a ship launches; the deploy screen
// opens on that chassis) and the name of the stage chosen last in the stage
// menu (which opens on it). Both are "" until something is chosen.

#include <string>

struct DeployMemory {
  std::string lastPlayedChassis;
  std::string lastChosenStage;
};

// The process's memory of the last choices.
extern DeployMemory deployMemory;

// Forgets both choices (tests).
void resetDeployMemory();
