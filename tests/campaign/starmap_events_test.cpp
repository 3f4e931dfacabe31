// What the starmap's events do, and how a battle is started from a node.
#include <vector>

#include "base/files.h"
#include "campaign/battle_generator.h"
#include "starmap_screen_fixture.h"

namespace {

class StarmapEventsTest : public StarmapScreenTest {
 protected:
  // Fires a named event of a fresh actor on the player's node.
  Ref<Actor> fire(const std::string& name, int layer = 1) {
    Ref<Actor> actor = actorOn(*home_, {{name.c_str(), layer}});
    screen_->triggerEvent(actor.get(), actor->eventList.first().get());
    return actor;
  }

  static Ref<MobWave> wave(const std::string& chassis, int group, const std::string& behavior) {
    Ref<MobWave> made = makeRef<MobWave>();
    made->name = chassis;
    made->group = group;
    made->behavior = behavior;
    made->spawndelay = 1000 * group;
    return made;
  }
};

TEST_F(StarmapEventsTest, PointsWithAnAmountAddExactlyIt) {
  screen_->bank = 7;
  Ref<Actor> actor = fire("points_250");
  EXPECT_EQ(screen_->bank, 257);
  EXPECT_TRUE(hasText(*home_, "+250 points!"));
  EXPECT_FALSE(home_->actorList.contains(actor.get())) << "the reward is taken";
}

TEST_F(StarmapEventsTest, BarePointsAtLevelTwoStayInRange) {
  screen_->level = 2;
  for (int seed = 0; seed < 40; ++seed) {
    gameRandom().seed(static_cast<std::uint64_t>(seed));
    screen_->bank = 0;
    fire("points");
    EXPECT_GE(screen_->bank, 50);
    EXPECT_LE(screen_->bank, 50 * 2 + 50);
  }
}

// Six offers near level x 400 / (6 - i); the third and sixth a gun or an
// ability, the rest a misc part or an addon.
TEST_F(StarmapEventsTest, ShopStocksSixOffersNearTheirTargets) {
  screen_->level = 2;
  Ref<Actor> station = fire("shop", 6);
  std::string log = takeLog();
  const int targets[] = {133, 160, 200, 266, 400, 800};
  for (int i = 0; i < 6; ++i) {
    std::size_t at = log.find("shop offer " + std::to_string(i) + " ");
    ASSERT_NE(at, std::string::npos) << i << "\n" << log;
    std::string line = log.substr(at, log.find('\n', at) - at);
    std::size_t kindAt = line.find(' ', 11) + 1;
    std::string kind = line.substr(kindAt, line.find(' ', kindAt) - kindAt);
    EXPECT_NE(line.find(" near " + std::to_string(targets[i]) + ":"), std::string::npos) << line;
    if (i == 2 || i == 5)
      EXPECT_TRUE(kind == "gun" || kind == "ability") << kind;
    else
      EXPECT_TRUE(kind == "misc" || kind == "addon") << kind;
  }
  int offers = 0;
  station->eventList.forEach([&](Event& event) {
    if (event.name.compare(0, 5, "comp_") == 0 && event.selectable == 0) ++offers;
  });
  EXPECT_EQ(offers, 6);
  EXPECT_TRUE(screen_->shopB->active);
  EXPECT_EQ(screen_->shopActor, station);
  EXPECT_TRUE(home_->actorList.contains(station.get()));
}

// "sfx_" plays its own file and not the usual event sound; a name that is
// not a plain sound of the game is skipped.
TEST_F(StarmapEventsTest, SfxPlaysItsOwnSound) {
  fire("sfx_alarm.wav");
  std::string log = takeLog();
  EXPECT_NE(log.find("alarm.wav"), std::string::npos) << log;
  EXPECT_EQ(log.find("hit_misc.wav"), std::string::npos) << log;
  fire("sfx_../pilots/01.pilot");
  log = takeLog();
  EXPECT_NE(log.find("is not in the game; skipped"), std::string::npos) << log;
  EXPECT_EQ(log.find("01.pilot\n = loaded"), std::string::npos);
}

TEST_F(StarmapEventsTest, CountSavedCryopods) {
  struct Case {
    std::list<std::string> warpedOut;
    const char* text;
    int cryopods, pixels;
  };
  for (const Case& c :
       {Case{{"CRYOPOD", "raider", "cryopod", "Cryopod"}, "Rescued 3 cryopods!", 3, 1},
        Case{{"cryopod"}, "Only a single cryopod rescued.", 1, 1},
        Case{{"raider"}, "Not a single cryopod survived...", 0, 0}}) {
    SCOPED_TRACE(c.text);
    screen_->cryopods = screen_->pixels = 0;
    home_->effectList.clear();
    screen_->warpedOutList = c.warpedOut;
    Ref<Actor> actor = fire("countsavedcryopods");
    EXPECT_TRUE(hasText(*home_, c.text));
    EXPECT_EQ(screen_->cryopods, c.cryopods);
    EXPECT_EQ(screen_->pixels, c.pixels);
    EXPECT_FALSE(home_->actorList.contains(actor.get()));
  }
}

TEST_F(StarmapEventsTest, IfBossAliveClearsTheLaterEventsOnlyOnceTheBossIsDead) {
  for (int bossAlive : {1, 0}) {
    SCOPED_TRACE(bossAlive);
    home_->eventLayer = 4;
    screen_->bossSurvived = bossAlive;
    Ref<Actor> actor = actorOn(*home_, {{"if_bossalive", 4}, {"points_100", 5}, {"shop", 6}});
    screen_->triggerEvent(actor.get(), actor->eventList.first().get());
    EXPECT_EQ(actor->eventList.size(), bossAlive ? 2u : 0u);
  }
}

// The battle start: the mobilized members' survivors fly in jumpstarted,
// each enemy actor's battle messages go to the group of the waves seen so
// far, the actors that do not stay are set to explode, "multiplier" brings
// its bonus, and the session is asked to play the stage.
TEST_F(StarmapEventsTest, StartBattleGathersAlliesEnemiesAndMessages) {
  Ref<Actor> kesh = member("kesh", 4, 0);
  kesh->portrait = "kesh";
  kesh->addClickText("On your wing.");
  screen_->fleetMobilizedList.addLast(kesh);
  Ref<Actor> first = actorOn(*home_, {});
  first->durable = 0;
  first->waveList.addLast(wave("raider", 1, "attack"));
  first->addMessage("First wave inbound", "pilot", 0, 1, 0);
  Ref<Actor> second = actorOn(*home_, {{"battlescript_ambush", 0}});
  second->durable = 1;
  second->waveList.addLast(wave("corsair", 2, "attack"));
  second->addMessage("Second wave inbound", "archangel", 0, 1, 0);
  screen_->upgradeList = {"multiplier"};

  screen_->startBattle();
  ASSERT_EQ(screen_->battleFailure, "");
  EXPECT_EQ(screen_->callEvent, "battle");
  EXPECT_EQ(screen_->battleScript, "galaxy_ambush");
  Ref<BattleGenerator> battle = screen_->lastBattle;
  ASSERT_TRUE(battle);
  std::vector<std::string> behaviours;
  battle->waveList.forEach([&](MobWave& w) { behaviours.push_back(w.name + ":" + w.behavior); });
  EXPECT_NE(std::find(behaviours.begin(), behaviours.end(), "lamjet:survivor_jumpstarted"),
            behaviours.end());
  EXPECT_EQ(kesh->waveList.first()->behavior, "survivor") << "the member keeps its own wave";
  EXPECT_EQ(battle->messageLists[0], (std::list<std::string>{"kesh", "On your wing."}));
  EXPECT_EQ(battle->messageLists[1], (std::list<std::string>{"pilot", "First wave inbound"}));
  EXPECT_EQ(battle->messageLists[2], (std::list<std::string>{"archangel", "Second wave inbound"}));
  EXPECT_EQ(battle->multiplierBonus, 1);
  EXPECT_FALSE(home_->actorList.contains(first.get()));
  EXPECT_TRUE(home_->explodeActorList.contains(first.get()));
  EXPECT_TRUE(home_->actorList.contains(second.get()));
  EXPECT_TRUE(fileExists(battle->setupFileName));
}

TEST_F(StarmapEventsTest, ANodeWithoutWavesStartsNoBattle) {
  actorOn(*home_, {{"battle", 3}});
  screen_->startBattle();
  EXPECT_EQ(screen_->callEvent, "");
}

// A gate leads to the starmap its "dest_" event names, when that starmap
// exists in the mission; any other name is skipped.
TEST_F(StarmapEventsTest, GateTakesItsDestination) {
  struct Case {
    const char* dest;
    const char* destination;
    const char* mode;
  };
  for (const Case& c :
       {Case{"dest_sector2", "sector2", "gate"}, Case{"dest_nowhere", "", "MODE_NAVIGATION"},
        Case{"dest_../../pilots/x", "", "MODE_NAVIGATION"}}) {
    SCOPED_TRACE(c.dest);
    screen_->destination.clear();
    screen_->mode = "MODE_NAVIGATION";
    Ref<Actor> gate = actorOn(*home_, {{"gate", 1}, {c.dest, 0}});
    screen_->triggerEvent(gate.get(), gate->eventList.first().get());
    EXPECT_EQ(screen_->destination, c.destination);
    EXPECT_EQ(screen_->mode, c.mode);
  }
}

// The credits pay the bank to the pilot once: the leg's bank is emptied,
// so a later payment of the bank adds nothing.
TEST_F(StarmapEventsTest, CreditsPayTheBankOnce) {
  pilot_->points = 100;
  screen_->bank = 300;
  fire("credits1");
  EXPECT_EQ(pilot_->points, 400);
  EXPECT_EQ(screen_->bank, 0);
  EXPECT_EQ(screen_->mode, "credits1");
  EXPECT_EQ(screen_->fadeTarget, 1);
  pilot_->points += screen_->bank;  // what the game session does after the loop
  EXPECT_EQ(pilot_->points, 400);
}

// A survivor found takes the place of the actor that held it; the fleet
// event makes it a member with its button and drops the other survivors.
TEST_F(StarmapEventsTest, SurvivorJoinsTheFleet) {
  screen_->level = 2;
  Ref<Actor> human = makeRef<Actor>();
  human->name = "kesh";
  human->addEvent("fleet", 2);
  Ref<MobWave> escort = wave("lamjet", 1, "survivor");
  escort->config = "escort";
  human->waveList.addLast(escort);
  screen_->humanList.addLast(human);
  Ref<Actor> beacon = fire("survivor");
  EXPECT_TRUE(home_->actorList.contains(human.get()));
  EXPECT_EQ(human->x, beacon->x);
  EXPECT_TRUE(human->isUpgraded()) << "found above level 1";
  EXPECT_TRUE(screen_->humanList.empty());
  Ref<Actor> other = actorOn(*far_, {{"survivor", 1}});
  screen_->triggerEvent(human.get(), human->eventList.first().get());
  EXPECT_TRUE(screen_->fleetList.contains(human.get()));
  EXPECT_EQ(screen_->fleetSList->entryList.size(), 1u);
  EXPECT_FALSE(home_->actorList.contains(human.get()));
  EXPECT_FALSE(far_->actorList.contains(other.get()));
}

}  // namespace
