#pragma once
// The files the zone editor makes and changes in a mission's folder: a new
// mission copied from the "template" mission, a map's stage script pointed
// at its own map, the mission script's list of battles, and the deletion of
// maps and missions. Every name here is player text: it passes the editors'
// name check before it is joined to a folder, every text written into a
// script is an escaped Lua literal, and every script is rewritten whole or
// not at all. A script too long for the tools is refused with a reason; no
// line is ever dropped.

#include <string>
#include <vector>

// The most lines a map script and a mission script may have for the tools.
constexpr int mostMapScriptLines = 900;
constexpr int mostMissionScriptLines = 500;
// The longest name an editor takes (chassis, mission, map).
constexpr int longestEditorName = 16;

// Why a typed or chosen name cannot be used by an editor ("" when it can):
// empty, longer than 16, not a plain file name, or one of the reserved names
// "base", "template" and "null" (any case).
std::string editorNameProblem(const std::string& name);

// Rewrites a script's lines whole or not at all, trying the write up to 10
// times 500 ms apart and logging `retryLog` + "(try " + n + ") " before each
// retry and `failLog` when every try failed. True when written.
bool rewriteScriptLines(const std::string& path, const std::vector<std::string>& lines,
                        const std::string& retryLog, const std::string& failLog);

// The folder of a mission (missionSourceDir + mission + "/"); "" when the
// name is not a plain file name.
std::string missionFolder(const std::string& mission);

// Makes the mission's folder with its script copied from the template
// mission's "template.lua". "" on success, else the reason (logged).
std::string makeMissionFromTemplate(const std::string& mission);

// The map scripts the template mission offers (its ".lua" files other than
// "template.lua"), sorted.
std::vector<std::string> mapScriptTemplates();

// Copies a template map script to mission/map.lua and points its
// stage.loadMap lines at the map. "" on success, else the reason.
std::string makeMapScript(const std::string& mission, const std::string& map,
                          const std::string& templateFile);

// Every line holding "stage.loadMap" becomes a call loading `map`. "" on
// success, else the reason (unreadable, too long, not written).
std::string patchMapScript(const std::string& mission, const std::string& map);

// Inserts a setBattlePlayable line for the map after every "--MAPS--" line of
// the mission script (a script without one is left as it is). Apostrophes
// and double quotes in name and description become backquotes. "" on
// success, else the reason.
std::string addMapToMissionScript(const std::string& mission, const std::string& map,
                                  const std::string& icon, const std::string& desc);

// The maps of a mission: its ".map" files without the extension, sorted.
std::vector<std::string> missionMaps(const std::string& mission);

// Deletes a map's ".map" and ".lua" files (only inside the mission's folder).
void deleteMapFiles(const std::string& mission, const std::string& map);

// Deletes a mission's folder and the files in it; false when the name is not
// a mission folder or a file could not be removed. Nothing outside the folder
// is touched (sub-folders are left, and with them the folder).
bool deleteMissionFolder(const std::string& mission);
