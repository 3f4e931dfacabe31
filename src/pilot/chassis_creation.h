#pragma once
// The chassis creator's files: a chassis script copied under a new name and
// ship picture, with its stock "null" configuration, so that the new hull
// appears in the CUSTOM HANGAR. A typed name "ace" gives the script
// "mod_ace.lua"; a name with a prefix, "pirate_ace", gives "pirate_ace.lua"
// and the chassis name "ace". The name is player text: it passes the
// editors' name check, it is refused when the script, the configuration or a
// chassis of that name already exists (nothing is ever overwritten), and it
// goes into the script only as an escaped Lua literal.

#include <string>

// Points a copied chassis script at its new name and picture: the c.name line
// (followed by "c.custom = 1"), c.displayName, c.gfxFile and c.unlockable
// lines are replaced. 1 on success; 0 (logged) when the script cannot be
// read, is longer than the tools take, or cannot be written.
int patchChassisScript(const std::string& path, const std::string& name,
                       const std::string& graphic);

// What the chassis creator made, or why it made nothing.
struct ChassisCreation {
  std::string error;     // "" when the chassis was made
  std::string name;      // the chassis name
  std::string fileName;  // the new script's file name in the chassis folder
};

// The chassis's script file name and name for a typed name: {file, name}.
struct ChassisFileName {
  std::string file;
  std::string name;
};
ChassisFileName chassisFileNameFor(const std::string& typedName);

// Makes the chassis: copies the script `sourceScript` (a file of the chassis
// folder) as the new script, patches it with the name and `graphic` (a file
// of the ship picture folder), writes the stock "null" configuration and
// reloads every chassis.
ChassisCreation createChassisFiles(const std::string& sourceScript, const std::string& graphic,
                                   const std::string& typedName);
