/*
 * Checks every component and chassis against the files it names, sending each fault to
 * noteContentProblem so the run goes on. The component templates are cleared and loaded again, a
 * missing "engine" template is reported, and then each template is checked for a matching gun and
 * class pair, a gun script that exists, a known firing class, a solid shape cell and a
 * description. After that the chassis are loaded and each is checked for its ship image, shape
 * image, explode sound and drop-ship names. addComponentAndChassisChecks registers this whole pass
 * as one named content check.
 */
#include "ships/content_check_ships.h"

#include "base/files.h"
#include "base/text_format.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"
#include "ships/component.h"

namespace {

// A gun is known by its bare lower-case name; its script is <bare>.lua.
std::string bareGunName(const std::string& gun) {
  std::string bare = toLowerText(gun);
  // The name is lowered before the suffix test, so "Laser.LUA" becomes "laser". A name that is
  // only ".lua" (size 4) is kept as it is.
  if (bare.size() > 4 && bare.substr(bare.size() - 4) == ".lua") bare.resize(bare.size() - 4);
  return bare;
}

// A file named by content: a plain name that exists in its folder.
bool resolves(const std::string& folder, const std::string& file) {
  std::optional<std::string> path = dataPath(folder, file);
  // False when dataPath refuses the name, and also when the path it builds names no file.
  return path && fileExists(*path);
}

void checkComponent(const Component& c) {
  const std::string what = "component \"" + c.name + "\"";
  const std::string& gun = c.weapon[0];
  const std::string& gunClass = c.weapon[1];
  // A gun script and a firing class go together. Exactly one of the two being set is a fault, and
  // both being empty means the component has no gun.
  if (gun.empty() != gunClass.empty())
    noteContentProblem(what + ": a gun needs both a gun script and a firing class");
  if (!gun.empty() && !resolves(dataDirectories.gunSourceDir, bareGunName(gun) + ".lua"))
    noteContentProblem(what + ": gun script " + dataDirectories.gunSourceDir + bareGunName(gun) +
                       ".lua does not exist");
  // These are the four classes makeGun builds; for any other class makeGun returns null.
  if (!gunClass.empty() && gunClass != "auto" && gunClass != "semi" && gunClass != "release" &&
      gunClass != "beam")
    noteContentProblem(what + ": unknown firing class \"" + gunClass + "\"");
  // A "gun" component may lack a gun script only when addon is nonzero.
  if (c.componentClass == "gun" && gun.empty() && c.addon == 0)
    noteContentProblem(what + ": a gun component names no gun script");
  bool solid = false;
  // One cell equal to cellSolid in any column is enough.
  for (const auto& column : c.shape)
    for (int cell : column) solid = solid || cell == Component::cellSolid;
  if (!solid) noteContentProblem(what + ": its shape has no solid cell");
  if (c.desc.empty()) noteContentProblem(what + ": no description");
}

void checkChassis(const Chassis& c) {
  const std::string what = "chassis \"" + c.name + "\" (" + c.fileName + ")";
  if (c.gfxFile.empty())
    noteContentProblem(what + ": no ship image (gfxFile)");
  else if (!resolves(dataDirectories.shipGfxDir, c.gfxFile))
    noteContentProblem(what + ": ship image " + dataDirectories.shipGfxDir + c.gfxFile +
                       " does not exist");
  if (c.cshapeFile.empty()) {
    noteContentProblem(what + ": the script loads no shape image");
  } else {
    // Here a missing file and a file that exists but did not load (cshapeLoaded false) are
    // reported differently.
    std::optional<std::string> path = dataPath(dataDirectories.shipSourceDir, c.cshapeFile);
    if (!path || !fileExists(*path))
      noteContentProblem(what + ": shape image " + dataDirectories.shipSourceDir + c.cshapeFile +
                         " does not exist");
    else if (!c.cshapeLoaded)
      noteContentProblem(what + ": shape image " + dataDirectories.shipSourceDir + c.cshapeFile +
                         " is not a readable PNG");
  }
  // The explode sound is optional; it is checked only when it is named.
  if (!c.explodeSoundName.empty() && !resolves(dataDirectories.sfxDir, c.explodeSoundName))
    noteContentProblem(what + ": explode sound " + dataDirectories.sfxDir + c.explodeSoundName +
                       " does not exist");
  // checkChassis runs only after loadAllChassis, so findChassis can see every chassis, including
  // ones that come later in the list.
  for (const std::string& ship : c.dropShipList)
    if (!findChassis(ship)) noteContentProblem(what + ": drop ship \"" + ship + "\" is no chassis");
}

}  // namespace

void checkComponentsAndChassis() {
  clearComponentTemplates();
  loadAllComponents();
  if (!findComponentTemplate("engine"))
    noteContentProblem("component \"engine\" is missing (every ship's engine tiles need it)");
  for (auto* link = componentTemplates().firstLink(); link; link = link->next)
    checkComponent(*link->value);
  loadAllChassis();
  for (auto* link = chassisList().firstLink(); link; link = link->next) checkChassis(*link->value);
}

void addComponentAndChassisChecks() {
  addContentCheck({"components and chassis", &checkComponentsAndChassis});
}
