#pragma once
// The content check of the AI: every AI script compiles and has "update",
// and every behaviour that content names (a chassis's default, the plain
// names that mission, starmap and gun scripts give `createShip` or write to
// `.behavior`, and, through the stage, the ships of every map) is built in or
// backed by an AI script.

#include <string>
#include <string_view>
#include <vector>

// The behaviour names a script spells out: the last argument of a
// `createShip(...)` call (six arguments, no call among them) when it is a
// plain quoted string, and every `.behavior = '...'`. Anything else (names
// built at run time) is left to the script's own checks.
std::vector<std::string> behaviorNamesInScript(std::string_view source);
// Notes a problem when `behavior` (as used by `where`) is neither built in
// nor an AI script; "" (the chassis's own) is always fine.
void checkBehaviorNameUse(const std::string& where, const std::string& behavior);
// Runs the check (problems go to noteContentProblem).
void checkAiContent();
