#pragma once
// The content editors' menus, reached from the main menu's EDITOR row (which
// runs them in a 1024 x 600 window): the editor menu (ZONE EDITOR, SHIP
// EDITOR, EXIT EDITOR), the ship editor menu with the chassis creator and
// the three hangar entries (CUSTOM, STAGE and, in developer mode, ROOT), and
// the chassis creator itself.
//
// Developer mode is the game's --developer flag, never a pilot's name: only
// with it are the ROOT HANGAR and hidden missions offered.

#include <string>
#include <vector>

// 1 when the game runs with --developer.
int editorDeveloperMode();

// The mission folders the editors offer, in folder order: hidden missions
// (a "hidden.txt" in the folder) and the "template" mission only in
// developer mode; only plain names.
std::vector<std::string> editorMissions(int devMode);

// The editor menu; returns on EXIT EDITOR or the escape action.
void runEditorMenu();

// The ship editor menu; returns on BACK or the escape action.
void runShipEditorMenu(int devMode);

// The chassis creator: a chassis script and a ship picture chosen with the
// file chooser, a name asked for, the new chassis made. 1 when made.
int createChassis();
