// The two-process LAN game in a network namespace whose loopback loses 20 %
// of its packets and delays each by 200 ms: the stage still finishes, both
// processes log the same result, and the client's mirrors find its ship.
// Skipped (with the reason) where the machine allows no namespaces or has no
// netem queueing discipline.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "game_process.h"

namespace {

// The command's output is discarded; the result is std::system's status, and callers treat
// anything but 0 as a failure.
int run(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str());
}

class LossyNamespace {
 public:
  // The process id in the name keeps two runs on one machine from sharing a namespace. Each step
  // stops at the first failure and leaves its reason in problem_, which the test turns into a
  // skip.
  LossyNamespace() : name_("vantrel_lossy_" + std::to_string(::getpid())) {
    if (run("ip netns add " + name_) != 0) {
      problem_ = "this machine allows no network namespaces (ip netns add failed)";
      return;
    }
    created_ = true;
    if (run("ip netns exec " + name_ + " ip link set lo up") != 0) {
      problem_ = "the namespace's loopback cannot be brought up";
      return;
    }
    // The netem rule sits on lo's root queue, so the 20 % loss and the 200 ms delay hit the
    // traffic in both directions between the two processes.
    if (run("ip netns exec " + name_ + " tc qdisc add dev lo root netem loss 20% delay 200ms") != 0)
      problem_ = "this kernel has no netem queueing discipline (tc qdisc add ... netem failed)";
  }
  ~LossyNamespace() {
    // Only a namespace that this object added is deleted; a failed add leaves created_ false.
    if (created_) run("ip netns del " + name_);
  }
  const std::string& problem() const { return problem_; }
  // These are the command words that run a program inside the namespace; GameProcess puts them
  // before the game's own arguments.
  std::vector<std::string> prefix() const { return {"ip", "netns", "exec", name_}; }

 private:
  std::string name_;
  std::string problem_;
  bool created_ = false;
};

TEST(LossyLan, TheStageFinishesAndTheMirrorsConverge) {
  LossyNamespace lossy;
  if (!lossy.problem().empty()) GTEST_SKIP() << "loss and delay test skipped: " << lossy.problem();
  namespace fs = std::filesystem;
  fs::path hostDir = makeGameDirectory("vantrel_lossy_host");
  fs::path clientDir = makeGameDirectory("vantrel_lossy_client");
  GameProcess host(
      lossy.prefix(),
      {"--data", hostDir.string(), "--headless", "--lan-host", "landuel/arena", "--port", "0",
       "--lan-players", "2", "--pilot", "HOSTY", "--controls", "thrust@0-60", "--frames", "20000"},
      hostDir / "run.log");
  // Port 0 lets the host pick one. The text after this prefix on the logged line is that port,
  // which the client then joins.
  std::optional<std::string> port = host.waitForLine("net: listening on UDP port ", 60);
  ASSERT_TRUE(port) << host.log();
  GameProcess client(lossy.prefix(),
                     {"--data", clientDir.string(), "--headless", "--join", "127.0.0.1:" + *port,
                      "--pilot", "GUEST", "--controls", "thrust", "--frames", "20000"},
                     clientDir / "run.log");
  std::optional<int> clientExit = client.finished(300);
  std::optional<int> hostExit = host.finished(120);
  std::string hostLog = host.log(), clientLog = client.log();
  ASSERT_TRUE(clientExit && hostExit) << hostLog << clientLog;
  std::vector<std::string> hostResult = linesStartingWith(hostLog, "stage result: ");
  std::vector<std::string> clientResult = linesStartingWith(clientLog, "stage result: ");
  ASSERT_EQ(hostResult.size(), 1u) << hostLog;
  ASSERT_EQ(clientResult.size(), 1u) << clientLog;
  EXPECT_EQ(clientResult[0], hostResult[0]);
  EXPECT_NE(clientLog.find("FOUND p1 "), std::string::npos) << clientLog;
  // A failed ASSERT above returns before this point, so the directories are removed only once
  // every ASSERT has held.
  fs::remove_all(hostDir);
  fs::remove_all(clientDir);
}

}  // namespace
