// The LAN menu and the host's lobby: what each button asks of the session.
#include <gtest/gtest.h>

#include "menu_test_support.h"
#include "screens/lan_menu.h"
#include "screens/lobby.h"

namespace {

using LanMenu = MenuScreen;

// At 800 x 600 the buttons are 268 wide around x 400.
constexpr int hostY = 150, boxY = 305, connectY = 356, cancelY = 540;

// The expectations keep digits, letters, '.', '-' and ':', drop everything else, and cut the
// result to 15 characters. For example, "host-name.lan:4004xyz" becomes "host-name.lan:4".
TEST_F(LanMenu, AddressesKeepToAddressCharacters) {
  EXPECT_EQ(cleanHostAddress("192.168.100.200"), "192.168.100.200");
  EXPECT_EQ(cleanHostAddress("10.0.0.1; rm -rf /"), "10.0.0.1rm-rf");
  EXPECT_EQ(cleanHostAddress("host-name.lan:4004xyz"), "host-name.lan:4");
  EXPECT_EQ(cleanHostAddress(""), "");
}

TEST_F(LanMenu, HostConnectAndCancel) {
  std::vector<std::string> asked;
  menuActions().hostLanGame = [&] { asked.push_back("host"); };
  menuActions().joinLanGame = [&](const std::string& address) { asked.push_back(address); };

  std::map<int, std::function<void()>> steps;
  click(steps, 1, 400, hostY);
  script(steps);
  EXPECT_EQ(runLanMenu(), 1);

  optionValues.lastIp = "10.0.0.";
  steps.clear();
  click(steps, 1, 400, boxY);
  steps[6] = typed("7");
  tap(steps, 8, 13);
  click(steps, 10, 400, connectY);
  script(steps);
  EXPECT_EQ(runLanMenu(), 1);

  steps.clear();
  click(steps, 1, 400, cancelY);
  script(steps);
  EXPECT_EQ(runLanMenu(), 0);
  EXPECT_EQ(asked, (std::vector<std::string>{"host", "10.0.0.7"}));
}

TEST_F(LanMenu, TheLobbyListsPlayersAndStartsOrCloses) {
  int started = 0, left = 0;
  bool anyone = true;
  menuActions().serviceLobby = [&] {
    return LobbyStatus{{"1] NOVA", "2] ACE7"}, "waiting for players...", anyone};
  };
  menuActions().startHostedGame = [&] { ++started; };
  menuActions().leaveLobby = [&] { ++left; };
  std::map<int, std::function<void()>> steps;
  // The click lands at (710, 260), which is where the lobby's start button is placed.
  click(steps, 1, 800 - 170 + 80, 300 - 70 + 30);
  script(steps);
  EXPECT_EQ(runLobby(), 1);
  anyone = false;
  script({});
  // With nobody in the lobby and no input, the lobby returns -1. Across both runs the start action
  // ran once and the leave action ran once.
  EXPECT_EQ(runLobby(), -1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(left, 1);
}

}  // namespace
