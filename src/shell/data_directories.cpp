#include "shell/data_directories.h"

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
  return (dataDirectories.root.empty() ? std::string(".") : dataDirectories.root) + "/" + relative;
}
