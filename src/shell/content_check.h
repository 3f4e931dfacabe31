#pragma once
// The content check (`vantrel --check-content`): a list of checks that load
// the game's content and resolve every file it names. Each subsystem adds its
// own check at start-up; loaders report what is wrong with a file through
// noteContentProblem, which logs the line and keeps it for the check's
// summary. A problem line names the file and what is wrong with it.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Logs one problem line and keeps it for the running check.
void noteContentProblem(const std::string& line);
// The problems noted since the last clear, in order.
const std::vector<std::string>& contentProblems();
void clearContentProblems();
// Logs one warning line (something worth a modder's look that breaks nothing)
// and keeps it for the running check; warnings do not fail the check.
void noteContentWarning(const std::string& line);
const std::vector<std::string>& contentWarnings();

struct ContentCheck {
  std::string name;           // what it checks, for the summary ("components")
  std::function<void()> run;  // loads and resolves; problems go to noteContentProblem
};

// Adds a check to the list (a check of the same name is replaced).
void addContentCheck(ContentCheck check);
// The checks in the order they were added.
const std::vector<ContentCheck>& contentChecks();
// Forgets every check (tests).
void clearContentChecks();

// Runs every check in order, then writes "content warning: " + line for each
// warning, "content problem: " + line for each problem and a last line "content check passed (" +
// names + ")" or "content check failed: " + count + " problem(s)". Returns the count.
int runContentChecks(std::ostream& out);
