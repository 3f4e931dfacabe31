// The autopilot's hand on the starmap: which node it takes next (the fewest
// moves to the leg's end, never a hidden node, the first of equals), and what
// it does on a finished node (the colony first, then a repair it can pay,
// the ready members mobilized, then the move; nothing while events run).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "campaign/starmap_autopilot.h"
#include "starmap_screen_fixture.h"
#include "ui/button.h"

namespace {

// A little map written as links "A>B" between one-letter nodes; letters in
// `hidden` are hidden. The node chosen from A comes back as its letter.
struct ChoiceCase {
  const char* what;
  std::vector<const char*> links;
  const char* hidden;
  char chosen;  // '-' for none
};

char chosenFrom(const ChoiceCase& c) {
  std::map<char, Ref<Node>> nodes;
  auto node = [&](char name) -> Node& {
    Ref<Node>& slot = nodes[name];
    if (!slot) {
      slot = makeRef<Node>();
      slot->hidden = std::string(c.hidden).find(name) != std::string::npos ? 1 : 0;
    }
    return *slot;
  };
  node('A');
  for (const char* link : c.links) node(link[0]).gateList.addLast(Ref<Node>(&node(link[2])));
  Node* next = nextNodeTowardsTheEnd(node('A'));
  char found = '-';
  for (auto& [name, held] : nodes)
    if (held.get() == next) found = name;
  RefList<Node> all;
  for (auto& [name, held] : nodes) all.addLast(held);
  unlinkNodes(all);
  return found;
}

TEST(StarmapAutopilotChoice, TheFewestMovesToTheLegsEnd) {
  const ChoiceCase cases[] = {
      {"the short way", {"A>B", "A>C", "B>D", "D>E", "C>E"}, "", 'C'},
      {"equals: the first link", {"A>B", "A>C", "B>E", "C>E"}, "", 'B'},
      {"a lone way", {"A>B"}, "", 'B'},
      {"the end itself", {}, "", '-'},
      {"never a hidden node", {"A>H", "A>B", "B>C", "C>E"}, "H", 'B'},
      {"a hidden end counts as the end",
       {"A>B", "A>C", "C>D", "D>E", "B>H", "H>X", "X>Y"},
       "H",
       'C'},
      {"a hidden end one past the throne", {"A>B", "A>C", "B>D", "D>E", "C>H"}, "H", 'C'},
      {"a loop in the links ends", {"A>B", "B>A", "A>C", "C>D", "D>E"}, "", 'C'},
  };
  for (const ChoiceCase& c : cases) EXPECT_EQ(chosenFrom(c), c.chosen) << c.what;
}

TEST(StarmapAutopilotChoice, MovesCountToTheNodeWithNoWayOn) {
  Ref<Node> a = makeRef<Node>(), b = makeRef<Node>(), c = makeRef<Node>();
  a->gateList.addLast(b);
  b->gateList.addLast(c);
  a->gateList.addLast(c);
  EXPECT_EQ(movesToTheEnd(*a), 1);
  EXPECT_EQ(movesToTheEnd(*b), 1);
  EXPECT_EQ(movesToTheEnd(*c), 0);
  RefList<Node> all;
  for (const Ref<Node>& node : {a, b, c}) all.addLast(node);
  unlinkNodes(all);
}

using StarmapAutopilotHand = StarmapScreenTest;

// While the node's events run the hand waits; once they are done it moves on
// towards the end (near, not the hidden node).
TEST_F(StarmapAutopilotHand, WaitsForTheEventsThenMovesOn) {
  actorOn(*home_, {{"nothing_first", 1}});
  home_->eventLayer = 1;
  starmapAutopilotFrame(*screen_);
  EXPECT_EQ(screen_->pnode, home_);
  frames(80);
  ASSERT_GT(home_->eventLayer, 8);
  starmapAutopilotFrame(*screen_);
  EXPECT_EQ(screen_->pnode, near_);
}

// A colony node: DESTROY COLONY first (the map is locked until then), then on.
TEST_F(StarmapAutopilotHand, PressesDestroyColonyBeforeMoving) {
  actorOn(*home_, {{"bigredbutton", 1}});
  screen_->bank = 0;
  frames(60);
  ASSERT_EQ(screen_->locked, 1);
  starmapAutopilotFrame(*screen_);
  EXPECT_EQ(screen_->locked, 0);
  EXPECT_EQ(screen_->bank, 150);
  EXPECT_EQ(screen_->pnode, home_) << "one press per frame";
  starmapAutopilotFrame(*screen_);
  EXPECT_EQ(screen_->pnode, near_);
}

// A hurt ship is repaired when the bank pays the whole price; ready members
// are mobilized, resting ones are left to rest.
TEST_F(StarmapAutopilotHand, RepairsWhenTheBankAllowsAndMobilizesTheReady) {
  struct Case {
    int bank;
    float healthAfter;
    int bankAfter;
  };
  for (const Case& c : {Case{49, 40, 49}, Case{50, 100, 0}}) {
    SCOPED_TRACE(c.bank);
    screen_->pnode = home_;
    home_->eventLayer = 9;
    screen_->repairCost = 50;
    screen_->bank = c.bank;
    screen_->health = 40;
    starmapAutopilotFrame(*screen_);
    EXPECT_EQ(screen_->health, c.healthAfter);
    EXPECT_EQ(screen_->bank, c.bankAfter);
  }
  Ref<Actor> ready = member("kesh", 4, 0);
  Ref<Actor> resting = member("oru", 4, 2);
  screen_->pnode = home_;
  starmapAutopilotFrame(*screen_);
  EXPECT_TRUE(screen_->fleetMobilizedList.contains(ready.get()));
  EXPECT_FALSE(screen_->fleetMobilizedList.contains(resting.get()));
}

// A leg that is over (won, lost, or no health) is left alone.
TEST_F(StarmapAutopilotHand, LeavesALegThatIsOver) {
  home_->eventLayer = 9;
  screen_->victory = 1;
  starmapAutopilotFrame(*screen_);
  EXPECT_EQ(screen_->pnode, home_);
}

}  // namespace
