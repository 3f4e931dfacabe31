// The shipped campaign, Last Light: each of its three legs generated from the
// game's own data through the real generator with several seeds. (The
// campaigns' content check is tested with the missions' tests, which link
// every script class the check needs.)

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/game_random.h"
#include "base/log.h"
#include "campaign/actor.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/starmap_leg.h"
#include "campaign/starnode_generator.h"
#include "platform/clock.h"
#include "script/lua_bridge.h"
#include "script/script_error_count.h"
#include "script/script_index.h"
#include "session/game_mode.h"
#include "session/session_hooks.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"

namespace {

class ShippedCampaign : public ::testing::Test {
 protected:
  void SetUp() override {
    sessionHooks().newStarnodeGenerator = [](GameMode& session, const std::string& starmap, int wid,
                                             int het) -> Ref<Object> {
      return makeStarnodeGenerator(session.name, starmap, wid, het);
    };
    useManualClock(1000);
    currentStarmap() = nullptr;
    lastStarnodeGenerator() = nullptr;
  }

  void TearDown() override {
    if (currentStarmap()) unlinkNodes(currentStarmap()->nodeList);
    currentStarmap() = nullptr;
    lastStarnodeGenerator() = nullptr;
    sessionHooks().newStarnodeGenerator = nullptr;
    resetScriptTables();
    resetScriptEngine();
    resetImageCache();
    useRealClock();
  }
};

bool hasEvent(Node& node, const std::string& name) {
  bool found = false;
  node.actorList.forEach([&](Actor& actor) {
    actor.eventList.forEach([&](Event& event) { found = found || event.name == name; });
  });
  return found;
}

// The nodes reachable from the start node along links.
std::set<Node*> reachable(HUD_starnode& screen) {
  std::set<Node*> seen{screen.pnode.get()};
  std::vector<Node*> open{screen.pnode.get()};
  while (!open.empty()) {
    Node* node = open.back();
    open.pop_back();
    node->gateList.forEach([&](Node& next) {
      if (seen.insert(&next).second) open.push_back(&next);
    });
  }
  return seen;
}

}  // namespace

TEST_F(ShippedCampaign, EveryLegGeneratesCleanlyWithItsGateOrItsEndingOnTop) {
  struct Leg {
    const char* name;
    int het;              // its layers above the start node
    const char* ending;   // the event on its last node that ends the leg
    const char* through;  // where that leads ("" for the credits)
  } legs[] = {
      {"cinders", 7, "gate", "dest_shoals"},
      {"shoals", 8, "gate", "dest_eden"},
      {"eden", 9, "epilogue2", ""},
  };
  for (const Leg& leg : legs) {
    for (unsigned seed : {3u, 17u, 2026u}) {
      const std::string where = std::string(leg.name) + " seed " + std::to_string(seed);
      setDataDirectories(VANTREL_DATA_DIR);
      Ref<GameMode> session = makeRef<GameMode>();
      session->name = "lastlight";
      gameRandom().seed(seed);
      const int errorsBefore = scriptErrorsReported().count;
      startLogCapture();
      StarmapLegResult made = generateStarmapLeg(*session, leg.name);
      std::string log = stopLogCapture();
      ASSERT_TRUE(made.screen) << where << ": " << made.failure;
      EXPECT_EQ(made.failure, "") << where;
      EXPECT_EQ(scriptErrorsReported().count, errorsBefore)
          << where << ": " << scriptErrorsReported().lastMessage;
      for (const char* bad : {"does not exist", "Could not", "refused", "ERROR", "null script",
                              "held to", "not a file name"})
        EXPECT_EQ(log.find(bad), std::string::npos) << where << ": \"" << bad << "\"\n" << log;

      HUD_starnode& screen = *made.screen;
      EXPECT_EQ(screen.name, leg.name);
      EXPECT_EQ(screen.missionName, "lastlight");
      // The leg's last node ends it, can be reached from the start, and on
      // the way a linked node waits at every layer.
      std::set<Node*> onTheWay = reachable(screen);
      Node* last = nullptr;
      int deadEnds = 0;
      screen.nodeList.forEach([&](Node& node) {
        if (hasEvent(node, leg.ending)) last = &node;
        if (node.gateList.empty()) ++deadEnds;
      });
      ASSERT_NE(last, nullptr) << where;
      EXPECT_TRUE(onTheWay.count(last)) << where << ": the end cannot be reached";
      EXPECT_EQ(deadEnds, 1) << where << ": only the last node leads nowhere";
      if (*leg.through) {
        EXPECT_TRUE(hasEvent(*last, leg.through)) << where;
      }
      EXPECT_GE(static_cast<int>(screen.nodeList.size()), leg.het + 1) << where;
      if (std::string(leg.name) == "eden") {
        EXPECT_EQ(last->hidden, 1) << where << ": the hidden lane shows only to a merciful pilot";
        int thrones = 0;
        screen.nodeList.forEach([&](Node& node) { thrones += hasEvent(node, "epilogue1"); });
        EXPECT_EQ(thrones, 1) << where;
      }
      unlinkNodes(screen.nodeList);
      currentStarmap() = nullptr;
    }
  }
}
