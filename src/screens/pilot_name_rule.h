#pragma once
// The rule every new pilot name passes before it becomes a pilot file: 1 to
// 16 letters and digits, unique among the pilots ignoring case, and none of
// the names the game keeps for itself ("base", "null", "template") nor the
// name of a mission (compared ignoring case too, since a pilot's file sits
// beside other files named after missions on systems that ignore case).

#include <string>
#include <string_view>
#include <vector>

// Empty when the name may be used, else the reason in words for the player.
std::string pilotNameProblem(std::string_view name, const std::vector<std::string>& pilotNames,
                             const std::vector<std::string>& missionNames);

inline bool isValidPilotName(std::string_view name, const std::vector<std::string>& pilotNames,
                             const std::vector<std::string>& missionNames) {
  return pilotNameProblem(name, pilotNames, missionNames).empty();
}
