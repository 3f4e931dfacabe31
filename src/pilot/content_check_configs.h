#pragma once
// The content check of the ship configurations shipped in the configuration
// folder: every file is named owner_chassis_configuration.ship after a loaded
// chassis, its line names that chassis, every component it places exists
// and fits the chassis's grid without overlapping another; no chassis drops
// ships in a ring; and the starting chassis (when loaded) have their stock "alpha".

// Checks the configuration files (components and chassis loaded if need be).
void checkShipConfigurations();

// Adds the check to the content check's list.
void addShipConfigurationChecks();
