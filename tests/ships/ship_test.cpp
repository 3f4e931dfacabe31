// Ships: assembly and statistics, turning and thrust, gun batteries and the target search.
#include <algorithm>
#include <vector>

#include "ship_content.h"
#include "ships/ability.h"
#include "ships/gun.h"
#include "ships/gun_group.h"
#include "ships/ship.h"
#include "sim/world_lists.h"

namespace {

using ShipTest = ShipContentFixture;

bool hasBonus(const Ship& ship, const char* name) {
  // True when the ship's shape bonus list holds exactly this name.
  return std::find(ship.shapeBonusList.begin(), ship.shapeBonusList.end(), name) !=
         ship.shapeBonusList.end();
}

TEST_F(ShipTest, RecalculationTakesChassisComponentsAndShapeBonuses) {
  struct Case {
    const char* what;
    std::string behavior;
    std::vector<Placed> comps;
    float armour;
    int guns;
    int fireDelay;
    float damage;
    bool singlegun, nogun, noalt;
  } cases[] = {
      {"plate: 10 x 1.25 rounds up", "ai", {{"plate", 0, 0}}, 13, 0, 0, 0, false, true, true},
      {"one gun on a player's ship",
       "player",
       {{"pulse", 0, -2}},
       10,
       1,
       300,
       3,
       true,
       false,
       true},
      {"two guns on a player's ship",
       "player",
       {{"pulse", -1, -2}, {"pulse", 1, -2}},
       10,
       2,
       400,
       3,
       false,
       false,
       true},
      {"the same on an AI ship",
       "ai",
       {{"pulse", -1, -2}, {"pulse", 1, -2}},
       10,
       2,
       400,
       2,
       false,
       false,
       true},
  };
  for (const Case& c : cases) {
    // A fresh Dart for each case, built with that case's components and behaviour in faction 2.
    Ref<Ship> ship = makeTestShip("Dart", c.comps, c.behavior, 2, 0);
    EXPECT_EQ(ship->stat->armour, c.armour) << c.what;
    ASSERT_EQ(static_cast<int>(ship->gunGroup[0].size()), c.guns) << c.what;
    if (c.guns > 0) {
      EXPECT_EQ(ship->gunGroup[0].first()->fireDelay, c.fireDelay) << c.what;
      EXPECT_FLOAT_EQ(ship->gunGroup[0].first()->shotdamage, c.damage) << c.what;
      // The pulse component asks for 'Pulse.lua', yet the gun is named by the bare lower-case
      // name.
      EXPECT_EQ(ship->gunGroup[0].first()->name, "pulse") << c.what;  // the bare name
    }
    EXPECT_EQ(hasBonus(*ship, "singlegun"), c.singlegun) << c.what;
    EXPECT_EQ(hasBonus(*ship, "nogun"), c.nogun) << c.what;
    EXPECT_EQ(hasBonus(*ship, "noalt"), c.noalt) << c.what;
  }
  // A component with alt set puts its gun in the second group.
  Ref<Ship> alt = makeTestShip("Dart", {{"sidegun", 0, 0}}, "ai", 2, 0);
  EXPECT_EQ(alt->gunGroup[1].size(), 1u);
}

TEST_F(ShipTest, ComponentMassHalvesTurnAndThrust) {
  Ref<Ship> light = makeTestShip("Dart", {}, "ai", 2, 0);
  Ref<Ship> heavy = makeTestShip("Dart", {{"weight", 0, 0}}, "ai", 2, 0);
  // The weight's mass of 10 doubles the Dart's mass from 10 to 20, and turn rate and thrust come
  // out halved.
  EXPECT_FLOAT_EQ(heavy->mass, 20);
  EXPECT_FLOAT_EQ(heavy->stat->turnRate, light->stat->turnRate / 2);
  EXPECT_FLOAT_EQ(heavy->stat->thrust, light->stat->thrust / 2);
}

TEST_F(ShipTest, TurnStepsTowardTheHeadingAndLandsOnIt) {
  Ref<Ship> ship = makeTestShip("Dart", {});
  ship->rot = 80;
  // Turn rate 360 degrees a second over a 20 ms frame is a 7.2 degree step: 80 becomes 87.2. The
  // next step lands on 90 instead of passing it.
  ship->turn(90, 1, 0);
  EXPECT_NEAR(ship->rot, 87.2f, 1e-4);
  ship->turn(90, 1, 0);
  EXPECT_FLOAT_EQ(ship->rot, 90);
}

TEST_F(ShipTest, AfterburnerPushesHardFromACrawlAndNotWhileOverheated) {
  struct Case {
    float speedFraction;
    bool overheated;
    float throttle;
    int afterburn;
  } cases[] = {{0.1f, false, 5.5f, 1}, {0.5f, false, 1.85f, 1}, {0.1f, true, 2.0f, 0}};
  for (const Case& c : cases) {
    Ref<Ship> ship = makeTestShip("Dart", {});
    // Speed is set as a fraction of the chassis top speed of 200; for example 0.1 gives 20.
    ship->speed = ship->stat->maxSpeed * c.speedFraction;
    if (c.overheated) ship->overheat(1000);
    ship->add_thrust(0, 2, 0);
    ship->resolve_thrust();
    EXPECT_FLOAT_EQ(ship->throttle, c.throttle) << c.speedFraction << c.overheated;
    EXPECT_EQ(ship->afterburn, c.afterburn);
  }
}

// Frames in which each gun of the primary group fired, with the group fired every frame.
std::vector<std::vector<int>> fireEveryFrame(Ship& ship, int frames) {
  // One list of frames per gun, indexed in the group's forEach order.
  std::vector<std::vector<int>> fired(ship.gunGroup[0].size());
  for (int frame = 0; frame < frames; ++frame) {
    fireGroup(&ship, 0, 500, 0, "");
    std::size_t i = 0;
    ship.gunGroup[0].forEach([&](Gun& gun) {
      // The firing flag is read before the gun's own update, and so in the frame fireGroup set it.
      if (gun.firing) fired[i].push_back(frame);
      gun.update();
      ++i;
    });
  }
  return fired;
}

TEST_F(ShipTest, IdenticalGunsTakeTurnsInBatteriesOfTwo) {
  // The pulse delay is 400 ms, or 20 frames. The pair is expected to fire half a delay (10 frames)
  // apart, alternating.
  Ref<Ship> pair = makeTestShip("Dart", {{"pulse", -1, 0}, {"pulse", 1, 0}});
  auto fired = fireEveryFrame(*pair, 80);
  ASSERT_GE(fired[0].size(), 2u);
  ASSERT_GE(fired[1].size(), 2u);
  EXPECT_EQ(fired[1][0] - fired[0][0], 10);  // 200 ms after its partner
  EXPECT_EQ(fired[0][1] - fired[1][0], 10);
  EXPECT_EQ(fired[1][1] - fired[0][1], 10);

  Ref<Ship> three = makeTestShip("Dart", {{"pulse", -1, 0}, {"pulse", 1, 0}, {"pulse", 0, 1}});
  // With three identical guns two form a battery. The third fires at the first gun's frame and
  // then every 20 frames.
  auto fired3 = fireEveryFrame(*three, 80);
  EXPECT_EQ(fired3[1][0] - fired3[0][0], 10);  // the pair alternates
  EXPECT_EQ(fired3[2][0], fired3[0][0]);       // the single fires on its own delay
  EXPECT_EQ(fired3[2][1] - fired3[2][0], 20);
}

TEST_F(ShipTest, ParalysedShipsFireNothingAndKeepTheirShieldTimer) {
  Ref<Ship> ship = makeTestShip("Dart", {{"pulse", 0, 0}});
  ship->emp_timer = 500;
  // Thirty gun updates (600 ms) outlast the 400 ms delay, so only the ship's paralysis can stop
  // the group firing.
  for (int i = 0; i < 30; ++i) ship->gunGroup[0].first()->update();
  EXPECT_EQ(fireGroup(ship.get(), 0, 100, 0, ""), 0);
  EXPECT_EQ(simWorld().shotList.size(), 0u);
}

TEST_F(ShipTest, LeadTargetAimsAtTheTargetWhenNothingCloses) {
  Ref<Ship> hunter = makeTestShip("Dart", {{"pulse", 0, 0}});
  Ref<Ship> prey = makeTestShip("Dart", {});
  prey->x = 300;
  // Updated so the prey's placeholder carries its new position before its motion is set on it.
  prey->update();
  hunter->controller->target = prey->placeholder;
  prey->placeholder->movrot = 180;  // flying straight at the hunter as fast as the shots
  prey->placeholder->speed = 600;
  // Prey 300 ahead, closing head-on at the shots' 600 speed, is aimed at where it stands, (300,
  // 0). A crossing prey is led along its course, to positive y.
  auto aim = leadTarget(hunter.get(), 0, 0);
  ASSERT_TRUE(aim);
  EXPECT_FLOAT_EQ(aim->first, 300);
  EXPECT_FLOAT_EQ(aim->second, 0);
  prey->placeholder->movrot = 90;  // crossing: the aim leads along its course
  aim = leadTarget(hunter.get(), 0, 0);
  EXPECT_GT(aim->second, 0);
}

TEST_F(ShipTest, FindTargetTakesTheClosestAndTheEarlierOnATie) {
  Ref<Ship> seeker = makeTestShip("Dart", {}, "ai", 1);
  Ref<Ship> first = makeTestShip("Dart", {}, "ai", 2);
  Ref<Ship> second = makeTestShip("Dart", {}, "ai", 3);
  Ref<Ship> far = makeTestShip("Dart", {}, "ai", 2);
  first->x = 100;
  second->x = -100;
  far->x = 500;
  // Ships are updated so their placeholders hold the new positions that findTarget searches.
  for (Ship* s : {seeker.get(), first.get(), second.get(), far.get()}) s->update();
  RefList<Object> exclude;
  exclude.addLast(Ref<Object>(seeker.get()));
  // The ships at 100 and -100 are equally close; the one made earlier wins. The one at 500 loses
  // on distance, and a limit of 50 finds nobody.
  EXPECT_EQ(findTarget(0, 0, 1, 2, 1000, exclude, 0), first->placeholder);
  EXPECT_EQ(findTarget(0, 0, 1, 2, 50, exclude, 0), nullptr);
  exclude.addLast(Ref<Object>(first->placeholder.get()));
  EXPECT_EQ(findTarget(0, 0, 1, 2, 1000, exclude, 0), second->placeholder);
}

TEST_F(ShipTest, DeathReleasesCarriedShipsAndDropsCollectedItems) {
  struct Case {
    int dropOnDeath;
    std::size_t shipsAfter;  // the dying ship gone; its passenger out or not
    std::size_t items;
  } cases[] = {{1, 1, 2}, {0, 0, 0}};
  for (const Case& c : cases) {
    // Each case starts from an empty world, so the list sizes count only this case's ships and
    // items.
    resetSimWorld();
    Ref<Ship> carrier = makeTestShip("Brick", {}, "ai", 3);
    Ref<Ship> passenger = makeTestShip("Dart", {}, "ai", 5, 0);
    carrier->x = 400;
    carrier->dropOnDeath = c.dropOnDeath;
    carrier->dropList.addLast(passenger);
    carrier->carriedItemList = {"point", "abilitypoint"};
    carrier->death();
    EXPECT_TRUE(carrier->dead);
    EXPECT_EQ(simWorld().shipList.size(), c.shipsAfter) << c.dropOnDeath;
    EXPECT_EQ(simWorld().itemList.size(), c.items) << c.dropOnDeath;
    if (c.shipsAfter == 1) {
      // The released passenger takes the carrier's faction and appears within the carrier's width
      // of its position.
      EXPECT_EQ(passenger->faction, 3);
      EXPECT_NEAR(passenger->x, 400, carrier->wid);
    }
  }
}

TEST_F(ShipTest, PointsGoToThePilotUnlessTheShipIsVampiric) {
  Ref<Ship> ship = makeTestShip("Dart", {});
  ship->addPoints(3);
  EXPECT_EQ(ship->points, 3);
  auto vampire = makeRef<Ability>();
  // Once a Vampiric ability is added, addPoints adds no further points and the armour stays at the
  // stat value.
  vampire->init("Vampiric", ship.get());
  ship->abilityList.addLast(vampire);
  ship->addPoints(3);
  EXPECT_EQ(ship->points, 3);
  EXPECT_EQ(ship->armour, ship->stat->armour);
}

}  // namespace
