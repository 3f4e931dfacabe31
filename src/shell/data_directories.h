#pragma once
// The table of data directories every loader uses: the game's root (its
// working directory at start-up) followed by a fixed suffix. Directory
// entries end with "/".

#include <string>

struct DataDirectories {
  std::string root;  // the working directory itself, no trailing "/"
  std::string optionsPath;
  std::string shipGfxDir;
  std::string hudGfxDir;
  std::string effectGfxDir;
  std::string sfxDir;
  std::string pilotsDir;
  std::string starmapSourceDir;
  std::string shipSourceDir;
  std::string configSourceDir;
  std::string componentSourceDir;
  std::string missionSourceDir;
  std::string aiSourceDir;
  std::string effectSourceDir;
  std::string terrainSourceDir;
  std::string itemSourceDir;
  std::string gunSourceDir;
};

// The game's directories (one table for the process).
extern DataDirectories dataDirectories;

// Builds the table from a root directory (start-up passes the working directory).
void setDataDirectories(const std::string& root);

// Files opened by name relative to the root: "log.txt", "screenshots/".
std::string rootPath(const std::string& relative);

// Deletes the temporary files that interrupted saves (a kill at the wrong
// moment) left in the folders the game writes to, each with a log line.
// Start-up calls it once.
void removeStaleTemporaryFilesOfTheGame();
