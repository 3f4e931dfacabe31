// The starmap screen's frame: events paced by layer, the savable flag, the
// fleet's downtime counted once per arrival, REPAIR at the edge of the bank,
// a member lost in battle, DESTROY COLONY and choosing nodes with Q.
#include "starmap_screen_fixture.h"

#include <vector>

#include "base/files.h"
#include "campaign/campaign_hooks.h"
#include "campaign/campaign_save.h"
#include "platform/input.h"
#include "ui/button.h"

namespace {

// Arriving at a node whose events sit at layers 1, 1 and 3: the first fires
// when the move pause is over, the others 100 ms apart, one per pause.
TEST_F(StarmapScreenTest, EventsFireByLayerOneEveryHundredMs) {
  Ref<Actor> a = actorOn(*home_, {{"nothing_first", 1}, {"nothing_third", 3}});
  Ref<Actor> b = actorOn(*home_, {{"nothing_second", 1}});
  std::vector<int> firedAt;  // ms since arrival, in firing order
  std::vector<std::string> order;
  auto pending = [&] { return a->eventList.size() + b->eventList.size(); };
  std::size_t left = pending();
  for (int ms = 10; ms <= 1200; ms += 10) {
    frames(1);
    std::string log = takeLog();
    if (pending() == left) continue;
    left = pending();
    firedAt.push_back(ms);
    order.push_back(log.substr(log.find("EVENT TRIGGER ") + 14, 14));
  }
  ASSERT_EQ(firedAt.size(), 3u);
  EXPECT_EQ(firedAt[0], 450) << "the move pause";
  EXPECT_EQ(firedAt[1] - firedAt[0], 100);
  EXPECT_EQ(firedAt[2] - firedAt[1], 100);
  EXPECT_EQ(order,
            (std::vector<std::string>{"nothing_first ", "nothing_second", "nothing_third "}));
  EXPECT_GT(home_->eventLayer, 8) << "the node is done after its last layer";
}

// Savable exactly when the player's node is done and the leg goes on.
TEST_F(StarmapScreenTest, SavableOnlyWhenTheNodeIsDone) {
  struct Case {
    const char* what;
    bool pendingEvent;
    float health;
    int victory, dead;
    int savable;
  };
  for (const Case& c : {Case{"event pending", true, 100, 0, 0, 0},
                        Case{"all done", false, 100, 0, 0, 1}, Case{"no health", false, 0, 0, 0, 0},
                        Case{"won", false, 100, 1, 0, 0}, Case{"dead", false, 100, 0, 1, 0}}) {
    SCOPED_TRACE(c.what);
    home_->actorList.clear();
    home_->eventLayer = 0;
    if (c.pendingEvent) actorOn(*home_, {{"message", 6}});
    // An unskippable message at layer 6 holds the node back; without one the
    // node runs through its layers.
    screen_->health = c.health;
    screen_->victory = c.victory;
    screen_->dead = c.dead;
    screen_->moveToNode(near_.get(), 0);
    screen_->moveToNode(home_.get(), 0);
    if (c.pendingEvent) {
      Event& message = *home_->actorList.first()->eventList.first();
      message.text = "Hold your position.";
      message.skippable = 0;
    }
    frames(80);
    EXPECT_EQ(screen_->savable, c.savable);
  }
}

// Coming back to a finished node counts every resting member down by one,
// once; a damaged member leaves the damaged list when its count is out.
TEST_F(StarmapScreenTest, ArrivingAtAFinishedNodeCountsDowntimeOnce) {
  Ref<Actor> damaged = member("kesh", 4, 2);
  screen_->fleetDamagedList.addLast(damaged);
  Ref<Actor> tired = member("oru", 4, 1);
  home_->eventLayer = near_->eventLayer = 9;
  screen_->moveToNode(near_.get(), 0);
  frames(200);
  EXPECT_EQ(damaged->repairTimer, 1);
  EXPECT_EQ(tired->repairTimer, 0);
  EXPECT_TRUE(screen_->fleetDamagedList.contains(damaged.get()));
  screen_->moveToNode(home_.get(), 0);
  frames(200);
  EXPECT_EQ(damaged->repairTimer, 0);
  EXPECT_EQ(tired->repairTimer, 0);
  EXPECT_FALSE(screen_->fleetDamagedList.contains(damaged.get()));
}

// REPAIR needs the whole price in the bank; pressing it heals fully.
TEST_F(StarmapScreenTest, RepairAtTheEdgeOfTheBank) {
  struct Case {
    int bank;
    int active;
    float healthAfter;
    int bankAfter;
  };
  for (const Case& c : {Case{49, 0, 40, 49}, Case{50, 1, 100, 0}}) {
    SCOPED_TRACE(c.bank);
    screen_->repairCost = 50;
    screen_->bank = c.bank;
    screen_->health = 40;
    Cursor& cursor = theCursor();
    cursor.x = static_cast<float>(screen_->repairB->x + 20);
    cursor.y = static_cast<float>(screen_->repairB->y + 20);
    screen_->click = 0;
    screen_->updateRepairB();
    EXPECT_EQ(screen_->repairB->active, c.active);
    screen_->click = 1;
    screen_->updateRepairB();
    EXPECT_EQ(screen_->health, c.healthAfter);
    EXPECT_EQ(screen_->bank, c.bankAfter);
  }
}

// A member lost with repairTime 4 rests 4 plus 2 or 3 arrivals (the game
// session's count after a battle), shows "Damaged" meanwhile and is ready
// after exactly that many finished arrivals.
TEST_F(StarmapScreenTest, AMemberLostInBattleRestsSixOrSevenArrivals) {
  for (int extra : {2, 3}) {
    SCOPED_TRACE(extra);
    screen_->fleetList.clear();
    screen_->fleetSList->entryList.clear();
    screen_->fleetDamagedList.clear();
    Ref<Actor> lost = member("kesh", 4, 4 + extra);
    screen_->fleetDamagedList.addLast(lost);
    home_->eventLayer = near_->eventLayer = 9;
    screen_->drawInfo(0);  // places the fleet buttons
    Button& button = *screen_->fleetSList->entryList.first();
    feedMouseMove(button.x + 30, button.y + 30);
    theCursor().update(0);
    int arrivals = 0;
    while (lost->repairTimer > 0 && arrivals < 20) {
      screen_->drawInfo(0);
      EXPECT_EQ(screen_->fleetTooltip,
                "< This character's ship was damaged in battle. They need some time before they "
                "can be repaired. >");
      screen_->moveToNode(arrivals % 2 ? home_.get() : near_.get(), 0);
      frames(60);
      ++arrivals;
    }
    EXPECT_EQ(arrivals, 4 + extra);
    EXPECT_FALSE(screen_->fleetDamagedList.contains(lost.get()));
    // Ready: a click mobilizes the member, and the tooltip is its name.
    screen_->click = 0;
    screen_->drawInfo(0);
    screen_->click = 1;
    screen_->drawInfo(0);
    EXPECT_TRUE(screen_->fleetMobilizedList.contains(lost.get()));
    EXPECT_EQ(screen_->fleetTooltip, "kesh");
    screen_->fleetMobilizedList.clear();
  }
}

// The colony's red button: moving is refused with a taunt until it is
// pressed; pressing it pays 150 and keeps the resting members one more
// arrival.
TEST_F(StarmapScreenTest, DestroyColonyPaysAndDelaysTheRestingMembers) {
  Ref<Actor> colony = actorOn(*home_, {{"bigredbutton", 1}});
  Ref<Actor> resting = member("oru", 4, 2);
  Ref<Actor> ready = member("kesh", 4, 0);
  screen_->bank = 10;
  frames(60);
  ASSERT_EQ(screen_->locked, 1);
  ASSERT_TRUE(screen_->deathstarB->active);

  clearMessageLists();
  screen_->moveToNode(near_.get(), 0);
  EXPECT_EQ(screen_->pnode, home_) << "a locked starmap refuses the move";
  ASSERT_EQ(dialogueList().size(), 1u);
  const std::string taunt = dialogueList().first()->message;
  EXPECT_TRUE(taunt == "YOU APPEAR TO HAVE FORGOTTEN SOMETHING" ||
              taunt == "HUMANS GENERALLY PRESS LARGE FLASHING RED BUTTONS" ||
              taunt == "ALL COOL JUVENILES ARE PARTAKING IN CATACLYSMIC PLANET DESTRUCTION")
      << taunt;
  EXPECT_EQ(dialogueList().first()->pictureName, "stolenrobot");

  const int restingBefore = resting->repairTimer;
  screen_->destroyColony();
  EXPECT_EQ(screen_->bank, 160);
  EXPECT_EQ(screen_->locked, 0);
  EXPECT_FALSE(screen_->deathstarB->active);
  EXPECT_FALSE(home_->actorList.contains(colony.get()));
  EXPECT_TRUE(hasText(*home_, "No nemesis survivors..."));
  EXPECT_EQ(resting->repairTimer, restingBefore + 1);
  EXPECT_EQ(ready->repairTimer, 0);
  screen_->moveToNode(near_.get(), 0);
  EXPECT_EQ(screen_->pnode, near_);
}

// Q held reaches any explored node; without it only linked ones.
TEST_F(StarmapScreenTest, QSelectsADistantExploredNode) {
  struct Case {
    const char* what;
    bool q;
    Node* node;
    bool chosen;
  };
  for (const Case& c : {Case{"linked", false, near_.get(), true},
                        Case{"distant without Q", false, far_.get(), false},
                        Case{"distant explored with Q", true, far_.get(), true},
                        Case{"hidden link", false, hidden_.get(), false},
                        Case{"distant unexplored with Q", true, hidden_.get(), false}}) {
    SCOPED_TRACE(c.what);
    screen_->highlight = nullptr;
    feedKey(81, c.q);
    screen_->setNodeHighlight(c.node);
    EXPECT_EQ(screen_->highlight.get() == c.node, c.chosen);
  }
  feedKey(81, false);
}

// Each move saves the campaign, as the screen stood before the move.
TEST_F(StarmapScreenTest, EachMoveSavesTheCampaign) {
  std::filesystem::create_directories(dataDirectories.pilotsDir);
  screen_->moveToNode(near_.get(), 0);
  EXPECT_TRUE(fileExists(campaignSavePath()));
  EXPECT_EQ(screen_->previousNode, home_);
  EXPECT_EQ(screen_->bossSurvived, 1);
  EXPECT_NE(takeLog().find("moving to a new node...   0"), std::string::npos);
}

// An event label hands itself to the game session after the fade.
TEST_F(StarmapScreenTest, AnEventLabelReachesTheSessionAfterTheFade) {
  screen_->fadeCurrent = 0;
  screen_->fadeOnEvent = 1;
  screen_->mode = "gate";
  frames(1);
  EXPECT_EQ(screen_->callEvent, "");
  frames(100);
  EXPECT_EQ(screen_->callEvent, "gate");
  EXPECT_EQ(screen_->mode, "MODE_NAVIGATION");
}

}  // namespace

namespace {

// The SHOP button hands the shop's offers to the store, in event order (an
// offer already bought as ""); leaving the store for the hangar asks the
// game session for the hangar.
TEST_F(StarmapScreenTest, ShopButtonRunsTheStoreWithItsOffers) {
  Ref<Actor> station = actorOn(*home_, {{"comp_Flak Cannon", 0}, {"comp_", 0}});
  screen_->shopActor = station;
  screen_->shopB->active = 1;
  std::list<std::string> seen;
  campaignHooks().runStore = [&](const std::list<std::string>& offers, const std::string& label) {
    seen = offers;
    EXPECT_EQ(label, "hanger");
    return std::string("hanger");
  };
  frames(100);  // the view settles on the player's node
  feedMouseMove(screen_->shopB->x + 10, screen_->shopB->y + 10);
  frames(1);
  feedMouseButton(1, true);
  frames(1);
  feedMouseButton(1, false);
  campaignHooks().runStore = nullptr;
  EXPECT_EQ(seen, (std::list<std::string>{"Flak Cannon", ""}));
  EXPECT_EQ(screen_->callEvent, "modify");
  EXPECT_NE(takeLog().find("shop comp comp_Flak Cannon"), std::string::npos);
}

}  // namespace
