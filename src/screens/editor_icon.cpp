/*
 * Builds editor icons for terrain and ships and exposes their fields and two methods to scripts.
 * getGraphic finds the script file matching the icon's name and loads it into the ship or terrain
 * script table. It then calls the script's setIcon with the icon registered as "icon", clearing
 * that registration afterwards. For ships, a chassis found by name also supplies the picture.
 * makeTerrainIcon and makeShipIcon fill in the class, name and position before calling getGraphic.
 */
#include "screens/editor_icon.h"

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "platform/image.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "script/script_index.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "ships/chassis.h"

VANTREL_SCRIPT_CLASS(Icon, Object) {
  script.field("x", &Icon::x);
  script.field("y", &Icon::y);
  script.field("class", &Icon::iconClass);
  script.field("name", &Icon::name);
  script.field("frame", &Icon::frame);
  script.field("color", &Icon::color);
  script.field("gfx", &Icon::gfx);
  script.field("config", &Icon::config);
  script.field("num", &Icon::num);
  script.field("faction", &Icon::faction);
  script.field("behavior", &Icon::behavior);
  script.field("state", &Icon::state);
  script.field("spawn", &Icon::spawn);
  script.field("spawndelay", &Icon::spawndelay);
  script.field("group", &Icon::group);
  script.field("trigger", &Icon::trigger);
  script.method("copy", &Icon::copy);
  script.method("getGraphic", &Icon::getGraphic);
}

// Copies each script-visible field; a null source or copying onto itself does nothing.
void Icon::copy(Icon* other) {
  if (!other || other == this) return;
  x = other->x;
  y = other->y;
  iconClass = other->iconClass;
  name = other->name;
  frame = other->frame;
  color = other->color;
  gfx = other->gfx;
  config = other->config;
  num = other->num;
  faction = other->faction;
  behavior = other->behavior;
  state = other->state;
  spawn = other->spawn;
  spawndelay = other->spawndelay;
  group = other->group;
  trigger = other->trigger;
}

void Icon::getGraphic() {
  const DataDirectories& dirs = dataDirectories;
  scriptIndex* table = nullptr;
  std::string file, path;
  // Ship icons use the ship script table; any other icon takes the terrain path.
  if (isShip()) {
    table = &scriptTables().shipScripts;
    // The chassis of that name, else the script named after it (any prefix).
    if (Chassis* chassis = findChassis(name)) {
      file = chassis->fileName;
      // The picture is loaded only for a non-empty, safe name of an existing file, so otherwise
      // gfx keeps its value.
      if (!chassis->gfxFile.empty() && isSafeFileName(chassis->gfxFile) &&
          fileExists(dirs.shipGfxDir + chassis->gfxFile))
        gfx = loadImageCached(dirs.shipGfxDir + chassis->gfxFile, 0, 0, 1, 1).front();
    } else {
      // Without a chassis, every .lua file is checked. Its stem after the first underscore, or the
      // whole stem if there is none, is compared with the name ignoring case, so x_Hornet.lua
      // matches "hornet". The last match in listing order wins.
      for (const std::string& candidate : listDirectory(dirs.shipSourceDir)) {
        std::size_t dot = candidate.rfind('.');
        if (dot == std::string::npos || toLowerText(candidate.substr(dot)) != ".lua") continue;
        std::string stem = candidate.substr(0, dot);
        std::size_t cut = stem.find('_');
        if (cut != std::string::npos) stem = stem.substr(cut + 1);
        if (equalsIgnoringCase(stem, name)) file = candidate;
      }
    }
    path = dirs.shipSourceDir + file;
  } else {
    table = &scriptTables().terrainScripts;
    file = "terrain_" + name + ".lua";
    path = dirs.terrainSourceDir + file;
  }
  // Missing, unsafe or unmatched files are logged and skipped, leaving gfx unchanged.
  if (file.empty() || !isSafeFileName(file) || !fileExists(path)) {
    printLog("COULD NOT FIND ICON SCRIPT FOR " + path + " : " + name);
    return;
  }
  try {
    // The icon is registered before setIcon runs so the script can reach it under that name.
    int slot = table->produce(file, path);
    registerObject(this, "icon");
    table->call(slot, "setIcon");
  } catch (const FatalError& error) {
    printLog("the icon script " + path + " stopped: " + error.what());
  }
  // The registration is cleared after success or a caught FatalError; any other exception leaves
  // this function before this line.
  registerObject(nullptr, "icon");
}

Ref<Icon> makeTerrainIcon(const std::string& name, int x, int y) {
  Ref<Icon> icon = makeRef<Icon>();
  // The fields are set before getGraphic, which reads the name to find the script.
  icon->iconClass = "0";
  icon->name = name;
  icon->x = x;
  icon->y = y;
  icon->getGraphic();
  return icon;
}

Ref<Icon> makeShipIcon(const std::string& chassis, const std::string& config, int x, int y) {
  Ref<Icon> icon = makeRef<Icon>();
  icon->iconClass = "1";
  icon->name = chassis;
  icon->config = config;
  icon->x = x;
  icon->y = y;
  icon->getGraphic();
  return icon;
}
