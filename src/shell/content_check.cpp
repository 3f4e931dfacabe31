/*
 * Keeps the noted problems, warnings and registered checks in function-local statics, so
 * subsystems can register checks and loaders can report during start-up in any order.
 * runContentChecks clears the earlier notes and runs each check, whose loaders report through
 * noteContentProblem and noteContentWarning. It then prints the summary.
 */
#include "shell/content_check.h"

#include <ostream>

#include "base/log.h"

namespace {
std::vector<std::string>& problemList() {
  static std::vector<std::string> problems;
  return problems;
}
std::vector<std::string>& warningList() {
  static std::vector<std::string> warnings;
  return warnings;
}
std::vector<ContentCheck>& checkList() {
  static std::vector<ContentCheck> checks;
  return checks;
}
}  // namespace

void noteContentProblem(const std::string& line) {
  printLog(line);
  // Kept for the check's summary; a run that loads broken content again and
  // again keeps only the first ones.
  constexpr std::size_t mostKept = 1000;
  if (problemList().size() < mostKept) problemList().push_back(line);
}

const std::vector<std::string>& contentProblems() {
  return problemList();
}

void clearContentProblems() {
  problemList().clear();
  warningList().clear();
}

void noteContentWarning(const std::string& line) {
  printLog(line);
  warningList().push_back(line);
}

const std::vector<std::string>& contentWarnings() {
  return warningList();
}

void addContentCheck(ContentCheck check) {
  // Replacing in place keeps a re-added check at its first position in the run order.
  for (ContentCheck& existing : checkList())
    if (existing.name == check.name) {
      existing = std::move(check);
      return;
    }
  checkList().push_back(std::move(check));
}

const std::vector<ContentCheck>& contentChecks() {
  return checkList();
}

void clearContentChecks() {
  checkList().clear();
}

int runContentChecks(std::ostream& out) {
  // Warnings are cleared too, so the summary covers only this run.
  clearContentProblems();
  std::string names;
  for (const ContentCheck& check : checkList()) {
    if (check.run) check.run();
    // A check with no run function still appears in the passed line.
    names += (names.empty() ? "" : ", ") + check.name;
  }
  for (const std::string& line : warningList()) out << "content warning: " << line << '\n';
  const std::vector<std::string>& problems = problemList();
  for (const std::string& line : problems) out << "content problem: " << line << '\n';
  if (problems.empty())
    out << "content check passed (" << names << ")\n";
  else
    out << "content check failed: " << problems.size() << " problem(s)\n";
  out.flush();
  // The count is never above 1000, since noteContentProblem keeps no more than that.
  return static_cast<int>(problems.size());
}
