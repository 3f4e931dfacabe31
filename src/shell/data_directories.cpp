/*
 * Builds the one table of data paths from a root and resolves other root-relative names. It also
 * sweeps the folders the game writes to for files left by interrupted saves.
 */
#include "shell/data_directories.h"

#include "base/files.h"
#include "base/log.h"

DataDirectories dataDirectories;

void setDataDirectories(const std::string& root) {
  std::string base = root;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  DataDirectories& d = dataDirectories;
  d.root = base;
  d.optionsPath = base + "/vantrel.options";
  d.shipGfxDir = base + "/gfx/shipGraphics/";
  d.hudGfxDir = base + "/gfx/hudGraphics/";
  d.effectGfxDir = base + "/gfx/effectGraphics/";
  d.sfxDir = base + "/sfx/";
  d.pilotsDir = base + "/pilots/";
  d.starmapSourceDir = base + "/code/starmapSource/";
  d.shipSourceDir = base + "/code/shipSource/";
  d.configSourceDir = base + "/code/configSource/";
  d.componentSourceDir = base + "/code/componentSource/";
  d.missionSourceDir = base + "/code/missionSource/";
  d.aiSourceDir = base + "/code/AISource/";
  d.effectSourceDir = base + "/code/effectSource/";
  d.terrainSourceDir = base + "/code/terrainSource/";
  d.itemSourceDir = base + "/code/itemSource/";
  d.gunSourceDir = base + "/code/gunSource/";
}

std::string rootPath(const std::string& relative) {
  // With an empty root, "." is used instead, so rootPath("log.txt") gives "./log.txt".
  return (dataDirectories.root.empty() ? std::string(".") : dataDirectories.root) + "/" + relative;
}

void removeStaleTemporaryFilesOfTheGame() {
  const DataDirectories& d = dataDirectories;
  // rootPath("") is the root with a trailing "/", matching the form of the directory entries.
  std::vector<std::string> folders = {
      rootPath(""),       d.pilotsDir,        d.configSourceDir,    d.shipSourceDir,
      d.starmapSourceDir, d.missionSourceDir, d.componentSourceDir, rootPath("screenshots/")};
  // Only directory entries of the mission folder are added, each with its own trailing "/".
  for (const std::string& mission : listDirectory(d.missionSourceDir))
    if (directoryExists(d.missionSourceDir + mission))
      folders.push_back(d.missionSourceDir + mission + "/");
  for (const std::string& folder : folders)
    for (const std::string& name : removeStaleTemporaryFiles(folder))
      printLog("removed " + folder + name + ", left over by an interrupted save");
}
