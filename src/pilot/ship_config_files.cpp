/*
 * Turns owner, chassis and configuration names into configuration file paths and back, and deletes
 * a file by its names. Each part is lowered and checked with isConfigNamePart, or
 * isConfigNameLastPart for the last part, before joining. parseConfigFileName applies the same
 * checks when splitting, and deleteShipConfig reaches only paths that shipConfigPath builds.
 */
#include "pilot/ship_config_files.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/pilot_names.h"
#include "shell/data_directories.h"

std::optional<std::string> shipConfigPath(const std::string& owner, const std::string& chassis,
                                          const std::string& config) {
  // Lowering turns "Ace", "FALCON" and "Alpha" into the file ace_falcon_alpha.ship.
  std::string lowerOwner = toLowerText(owner);
  std::string lowerChassis = toLowerText(chassis);
  std::string lowerConfig = toLowerText(config);
  std::optional<std::string> path;
  if (isConfigNamePart(lowerOwner) && isConfigNamePart(lowerChassis) &&
      isConfigNameLastPart(lowerConfig))
    path = dataPath(dataDirectories.configSourceDir,
                    lowerOwner + "_" + lowerChassis + "_" + lowerConfig + ".ship");
  // The log shows the names as given, each cut to 40 characters.
  if (!path)
    printLog("refusing ship configuration name: owner '" + owner.substr(0, 40) + "', chassis '" +
             chassis.substr(0, 40) + "', configuration '" + config.substr(0, 40) + "'");
  return path;
}

std::vector<std::string> parseConfigFileName(const std::string& name) {
  const std::string suffix = ".ship";
  std::size_t first = name.find('_');
  std::size_t second = first == std::string::npos ? first : name.find('_', first + 1);
  std::size_t dot = name.find('.');
  bool shaped = name.size() >= suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                second != std::string::npos && dot > second + 1;
  if (shaped) {
    std::vector<std::string> parts{name.substr(0, first),
                                   name.substr(first + 1, second - first - 1),
                                   name.substr(second + 1, dot - second - 1)};
    if (isConfigNamePart(parts[0]) && isConfigNamePart(parts[1]) && isConfigNameLastPart(parts[2]))
      return parts;
  }
  printLog("attempted to process non-ship config file:" + name);
  return {};
}

void deleteShipConfig(const std::string& chassis, const std::string& config,
                      const std::string& owner) {
  std::optional<std::string> path = shipConfigPath(owner, chassis, config);
  if (!path) return;
  printLog("deleting ship config:" + *path);
  deleteFile(*path);
}
