#pragma once
// The rules for names that become parts of file names in the pilots and
// ship configuration folders. A pilot name is 1 to 16 letters and digits,
// not "base", "null" or "template" (the stock owners and the editors'
// template) and, when a pilot is created, neither a mission's name nor
// another pilot's name in any letter case. Configuration file names are
// owner + "_" + chassis + "_" + configuration + ".ship", all lower-case, so
// owners and chassis names hold no "_" or "." and configuration names no ".".

#include <string>
#include <string_view>

constexpr std::size_t maxPilotNameLength = 16;

// 1 to 16 ASCII letters and digits, and not a reserved owner name.
bool isWellFormedPilotName(std::string_view name);

// Why a new pilot may not take this name in this slot, in words for the
// player: the name rule above, then a mission's name, then another slot's
// pilot of that name (ignoring case). Empty when the name may be used.
std::string pilotNameProblem(std::string_view name, int slot);

// True when a folder of that name (ignoring case) lies in the mission source folder.
bool isMissionName(std::string_view name);

// Whether the text may stand as the owner or chassis part of a configuration
// file name (no "_" or ".", safe as a file name).
bool isConfigNamePart(std::string_view part);
// Whether the text may stand as the configuration part (no ".", safe).
bool isConfigNameLastPart(std::string_view part);
