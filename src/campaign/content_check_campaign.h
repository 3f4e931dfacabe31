#pragma once
// The campaigns' part of the content check (`vantrel --check-content`).
//
// Every script under the starmap source folder (actors, survivors, the
// banter, the rooms of every mission and starmap) must compile and have its
// function. Then every starmap script of every mission (a script of the
// mission folder with a starnode_setup) is run as the game runs it, up to
// the moment the map would be generated: its rooms are made through the
// three-place lookup, their actors set up, the survivors added and the banter
// written. What that built is checked: every mob group names a ship with a
// chassis and a configuration; every wave a chassis, configuration and
// behaviour (a survivor's upgraded configuration too); every actor's icon and
// portrait exist; every event's data resolves (a sound for "sfx_", a starmap
// of the mission for "dest_", a stage script "galaxy_" + name for
// "battlescript_", a component for "comp_", the music file, the terrain and
// backdrop scripts, the boss chassis, the portraits of messages and banter);
// a gate has its destination; every placed room's layer is on the map. A
// script error, a missing room script or a starmap that makes no generator
// is a problem too. Event names the starmap does not know are warnings.

// Runs the check above; problems go to noteContentProblem.
void checkCampaignContent();

// Adds it to the content check list as "campaigns".
void addCampaignContentChecks();
