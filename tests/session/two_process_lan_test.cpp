// Two real game processes on 127.0.0.1: a headless LAN host on the test
// mission and a client that joins it with its own pilot. Both deploy, play
// the stage to its end with scripted input, and log the same result.

#include <gtest/gtest.h>

#include "game_process.h"

namespace {

// The host listens on a free port (port 0) and logs it; the client joins it.
void playTwoProcessGame(const std::vector<std::string>& hostPrefix,
                        const std::vector<std::string>& clientPrefix, const std::string& address,
                        const std::string& name) {
  std::filesystem::path hostDir = makeGameDirectory(name + "_host");
  std::filesystem::path clientDir = makeGameDirectory(name + "_client");
  GameProcess host(hostPrefix,
                   {"--data", hostDir.string(), "--headless", "--lan-host", "landuel/arena",
                    "--port", "0", "--lan-players", "2", "--pilot", "HOSTY", "--controls",
                    "thrust@0-60,fire@20-", "--frames", "6000"},
                   hostDir / "run.log");
  std::optional<std::string> port = host.waitForLine("net: listening on UDP port ", 60);
  ASSERT_TRUE(port) << host.log();
  GameProcess client(
      clientPrefix,
      {"--data", clientDir.string(), "--headless", "--join", address + ":" + *port, "--pilot",
       "GUEST", "--ship", "1", "--controls", "thrust,aim=200:0", "--frames", "6000"},
      clientDir / "run.log");
  std::optional<int> clientExit = client.finished(180);
  std::optional<int> hostExit = host.finished(60);
  std::string hostLog = host.log(), clientLog = client.log();
  ASSERT_TRUE(clientExit) << clientLog;
  ASSERT_TRUE(hostExit) << hostLog;
  EXPECT_EQ(*hostExit, 0) << hostLog;
  EXPECT_EQ(*clientExit, 0) << clientLog;
  // Both deployed (the client the second ship) and both saw the same end.
  EXPECT_NE(hostLog.find("set playedship to Warbird"), std::string::npos) << hostLog;
  EXPECT_NE(clientLog.find("   [GAMMA] -- client selected ship 1"), std::string::npos) << clientLog;
  EXPECT_NE(clientLog.find("   [B] -- client sees that game has started"), std::string::npos)
      << clientLog;
  std::vector<std::string> hostResult = linesStartingWith(hostLog, "stage result: ");
  std::vector<std::string> clientResult = linesStartingWith(clientLog, "stage result: ");
  ASSERT_EQ(hostResult.size(), 1u) << hostLog;
  ASSERT_EQ(clientResult.size(), 1u) << clientLog;
  EXPECT_EQ(hostResult[0], "stage result: cleared");
  EXPECT_EQ(clientResult[0], hostResult[0]);
  // The client saw the battle: its own ship's mirror was found.
  EXPECT_NE(clientLog.find("FOUND p1 "), std::string::npos) << clientLog;
  std::filesystem::remove_all(hostDir);
  std::filesystem::remove_all(clientDir);
}

TEST(TwoProcessLan, HostAndClientPlayAStageToTheSameEnd) {
  playTwoProcessGame({}, {}, "127.0.0.1", "vantrel_lan");
}

}  // namespace
