#pragma once
// The files of the ship configuration folder (code/configSource/): one file
// per configuration, named lower(owner) + "_" + lower(chassis) + "_" +
// lower(configuration) + ".ship". The owner is a pilot's name, a mission's
// name or "base" (the stock configurations shipped with the game); the
// default configuration of a chassis is "null". Every name is checked before
// it becomes part of a path, so no owner, chassis or configuration name can
// reach outside the folder or into another owner's files.

#include <optional>
#include <string>
#include <vector>

// The path of a configuration file; nothing (with a log line) when a part is
// not fit for a file name.
std::optional<std::string> shipConfigPath(const std::string& owner, const std::string& chassis,
                                          const std::string& config);

// {owner, chassis, configuration} of a configuration file name, or an empty
// array (logged "attempted to process non-ship config file:" + name) when the
// name does not end in ".ship" or does not split into three fitting parts.
std::vector<std::string> parseConfigFileName(const std::string& name);

// Deletes one configuration file (logged "deleting ship config:" + path).
void deleteShipConfig(const std::string& chassis, const std::string& config,
                      const std::string& owner);
