/*
 * Runs the ship-configuration content check. checkShipConfigurations loads components and chassis
 * only when their lists are empty and passes every file of the configuration folder to
 * checkConfigFile. It then looks for drop-ship cycles and for missing starter configurations.
 * Every problem goes to noteContentProblem, and the check moves on. checkConfigFile places each
 * component on a copy of the chassis grid, so overlaps show up as failed fits.
 */
#include "pilot/content_check_configs.h"

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/text_format.h"
#include "pilot/ship_config.h"
#include "pilot/ship_config_files.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/component_rules.h"

namespace {

// Counts case-insensitively and allows overlaps: "{comp}x{COMP}" gives 2. The part must already be
// lower case to match.
std::size_t countOf(const std::string& text, const std::string& part) {
  std::string lower = toLowerText(text);
  std::size_t count = 0;
  for (std::size_t at = lower.find(part); at != std::string::npos; at = lower.find(part, at + 1))
    ++count;
  return count;
}

void checkConfigFile(const std::string& file) {
  const std::string what = "ship configuration " + dataDirectories.configSourceDir + file;
  std::vector<std::string> parts = parseConfigFileName(file);
  if (parts.empty()) {
    noteContentProblem(what + ": not named owner_chassis_configuration.ship");
    return;
  }
  // parts[1] is the chassis part of the owner_chassis_configuration name.
  Chassis* chassis = findChassis(parts[1]);
  if (!chassis) {
    noteContentProblem(what + ": no chassis named \"" + parts[1] + "\"");
    return;
  }
  std::optional<std::string> bytes =
      readFileBytes(dataDirectories.configSourceDir + file, maxConfigLineBytes);
  // The file is read only up to maxConfigLineBytes, and only its first line is checked.
  std::vector<std::string> lines = bytes ? splitTextLines(*bytes) : std::vector<std::string>{};
  if (lines.empty()) {
    noteContentProblem(what + ": empty, unreadable or larger than " +
                       std::to_string(maxConfigLineBytes) + " bytes");
    return;
  }
  Ref<ShipConfig> ship = shipConfigFromText(nullptr, lines.front());
  if (!equalsIgnoringCase(ship->name, chassis->name))
    noteContentProblem(what + ": its line names chassis \"" + ship->name + "\"");
  // Fewer parsed components than "{comp}" tags means that some tag did not become a component.
  if (ship->compList.size() != countOf(lines.front(), "{comp}"))
    noteContentProblem(what + ": names a component that does not exist");
  // A copy, so marking cells never touches the chassis's own shape.
  TileGrid grid = chassis->cshape;
  ship->compList.forEach([&](Component& component) {
    if (componentFit(component, component.x, component.y, grid) != FitResult::valid) {
      noteContentProblem(what + ": component \"" + component.name + "\" at (" +
                         std::to_string(component.x) + ", " + std::to_string(component.y) +
                         ") does not fit the chassis or overlaps another");
      // A component that does not fit is not marked, so it cannot make later components fail as
      // well.
      return;
    }
    // Each solid cell of a placed component is set to -1, so a later component covering it fails
    // its fit; an overlap is therefore reported on whichever component comes later in compList.
    for (int sx = 0; sx < Component::shapeSize; ++sx)
      for (int sy = 0; sy < Component::shapeSize; ++sy)
        if (component.shape[sx][sy] == Component::cellSolid) {
          CellOffset d = rotateCell(sx, sy, component.rot);
          grid[component.x + d.dx][component.y + d.dy] = -1;
        }
  });
}

}  // namespace

void checkShipConfigurations() {
  if (componentTemplates().empty()) loadAllComponents();
  if (chassisList().empty()) loadAllChassis();
  for (const std::string& file : listDirectory(dataDirectories.configSourceDir))
    checkConfigFile(file);
  for (auto* link = chassisList().firstLink(); link; link = link->next) {
    try {
      checkDropShipCycles(link->value->name);
    } catch (const FatalError&) {
      noteContentProblem("chassis \"" + link->value->name + "\": its drop ships lead back to it");
    }
  }
  // A starter is checked only when its chassis is loaded: "lamjet" needs base_lamjet_alpha.ship in
  // the configuration folder.
  for (const char* starter : {"lamjet", "warbird", "zukhov"})
    if (findChassis(starter) &&
        !fileExists(dataDirectories.configSourceDir + "base_" + starter + "_alpha.ship"))
      noteContentProblem("ship configuration " + dataDirectories.configSourceDir + "base_" +
                         starter + "_alpha.ship: missing (new pilots start with it)");
}

void addShipConfigurationChecks() {
  addContentCheck({"ship configurations", &checkShipConfigurations});
}
