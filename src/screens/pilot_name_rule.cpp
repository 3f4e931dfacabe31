/*
 * Checks a proposed pilot name against each rule in turn and returns the first failure's message,
 * or "" when every check passes.
 */
#include "screens/pilot_name_rule.h"

#include "base/text_format.h"

namespace {
constexpr std::size_t longestPilotName = 16;

// Uses plain ASCII ranges, which do not depend on the locale, so accented letters and any other
// bytes are refused.
bool isLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
}  // namespace

std::string pilotNameProblem(std::string_view name, const std::vector<std::string>& pilotNames,
                             const std::vector<std::string>& missionNames) {
  if (name.empty()) return "A PILOT NEEDS A NAME";
  if (name.size() > longestPilotName) return "NAMES HAVE AT MOST 16 LETTERS";
  for (char c : name)
    if (!isLetterOrDigit(c)) return "ONLY LETTERS AND DIGITS, PLEASE";
  // Reserved words, missions and existing pilots are all compared ignoring case, so "BASE" fails
  // just as "base" does.
  for (const char* kept : {"base", "null", "template"})
    if (equalsIgnoringCase(name, kept)) return "THAT NAME IS TAKEN BY THE GAME";
  for (const std::string& mission : missionNames)
    if (equalsIgnoringCase(name, mission)) return "THAT NAME IS TAKEN BY A MISSION";
  for (const std::string& pilot : pilotNames)
    if (equalsIgnoringCase(name, pilot)) return "A PILOT OF THAT NAME EXISTS";
  return "";
}
