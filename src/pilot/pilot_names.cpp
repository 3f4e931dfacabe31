/*
 * Name checks for pilots and for the parts of ship configuration file names. A pilot name must be
 * well formed; a new one must also avoid mission folder names and other slots' pilots. The
 * config-part checks add `_` and `.` bans on top of `isSafeFileName`.
 */
#include "pilot/pilot_names.h"

#include <cctype>

#include "base/files.h"
#include "base/text_format.h"
#include "pilot/pilot_roster.h"
#include "shell/data_directories.h"

bool isWellFormedPilotName(std::string_view name) {
  // `isalnum` gets an unsigned char, because a negative char value would be undefined behaviour.
  if (name.empty() || name.size() > maxPilotNameLength) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  for (std::string_view reserved : {"base", "null", "template"})
    if (equalsIgnoringCase(name, reserved)) return false;
  return true;
}

// The checks run in order, so the player sees the first rule broken. The pilot in `slot` itself is
// not counted as a clash.
std::string pilotNameProblem(std::string_view name, int slot) {
  if (name.empty()) return "A PILOT NEEDS A NAME";
  if (name.size() > maxPilotNameLength) return "NAMES HAVE AT MOST 16 LETTERS";
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return "ONLY LETTERS AND DIGITS, PLEASE";
  // Length and characters have already passed, so only a reserved name reaches this message.
  if (!isWellFormedPilotName(name)) return "THAT NAME IS TAKEN BY THE GAME";
  if (isMissionName(name)) return "THAT NAME IS TAKEN BY A MISSION";
  for (int i = 0; i < pilotSlotCount; ++i)
    if (i != slot && pilotState.pilots[i] && equalsIgnoringCase(pilotState.pilots[i]->name, name))
      return "A PILOT OF THAT NAME EXISTS";
  return "";
}

bool isMissionName(std::string_view name) {
  // A matching entry counts only if it is a directory; a plain file of that name does not block
  // the pilot name.
  for (const std::string& entry : listDirectory(dataDirectories.missionSourceDir))
    if (equalsIgnoringCase(entry, name) &&
        directoryExists(dataDirectories.missionSourceDir + entry))
      return true;
  return false;
}

bool isConfigNamePart(std::string_view part) {
  // The last part may hold `_`; owner and chassis parts may not.
  return isConfigNameLastPart(part) && part.find('_') == std::string_view::npos;
}

bool isConfigNameLastPart(std::string_view part) {
  return isSafeFileName(part) && part.find('.') == std::string_view::npos;
}
