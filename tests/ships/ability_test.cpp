// Abilities: cooldowns and durations, the bursts, the blink and its chain,
// the cloak's grace, the time warp's cooldown, the Kickstarter's key, point
// defence, the Ankh, and the ability list across rebuilds and odd names.
#include <cmath>

#include "ability_fixture.h"
#include "script/var_array.h"
#include "shell/frame_timing.h"
#include "ships/ability_kinds.h"
#include "ships/gun.h"
#include "sim/control.h"
#include "sim/item.h"
#include "sim/shot.h"
#include "ui/messages.h"

namespace {

using AbilityTest = AbilityFixture;

// Shield's cooldown is not dinged here, so the ship starts with it running. At 20 ms a frame, 149
// frames reach 2980 ms, when the shield is still refused. The 150th frame reaches 3000 ms, when
// the ready text appears and a press returns 1.
TEST_F(AbilityTest, ShieldIsReadyAfterItsCooldownAndAnnouncesIt) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Shield", 0, 0}}, "player", 1);
  // activateAbility returns 0 while the cooldown runs, and nothing turns on.
  EXPECT_EQ(ship->activateAbility(0, 0, "", 0), 0);
  frames(*ship, 149);  // 2980 ms
  EXPECT_FALSE(textShown("Shield ready!"));
  EXPECT_EQ(ship->activateAbility(0, 0, "", 0), 0);
  frames(*ship, 1);  // 3000 ms
  EXPECT_TRUE(textShown("Shield ready!"));
  EXPECT_EQ(ship->activateAbility(0, 0, "", 0), 1);
  EXPECT_EQ(ship->abilityOn("Shield"), 1);
  frames(*ship, 1);
  // One frame after turning on, the damage buffer reads 64 and the barrier is filled to the ship's
  // stat value.
  EXPECT_EQ(ship->damageBuffer, 64);
  EXPECT_EQ(ship->barrier, ship->stat->barrier);
}

// Each of two shields gets a 6000 ms duration. Both end together after 300 frames, and both
// overheats add up on the ship.
TEST_F(AbilityTest, TwoShieldsLastTwiceAsLongAndOverheatTogether) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Shield", 0, 0}, {"Shield", 1, 0}});
  ASSERT_EQ(ship->abilityHave("Shield"), 2);
  frames(*ship, 150);
  ASSERT_EQ(ship->activateAbility(0, 0, "", 0), 1);
  // A single press turns on every Shield in the list, not just the first one found.
  ship->abilityList.forEach([](Ability& a) {
    EXPECT_EQ(a.on, 1);
    EXPECT_EQ(namedTimerMax(a.timerList, "duration"), 6000);
  });
  // 5980 ms is one frame short of the 6000 ms duration, and no overheat has started yet.
  frames(*ship, 299);  // 5980 ms
  EXPECT_EQ(ship->abilityOn("Shield"), 1);
  EXPECT_EQ(shipTimer(*ship, "overheat"), 0);
  frames(*ship, 1);
  EXPECT_EQ(ship->abilityOn("Shield"), 0);
  // Both ended on the same frame: 1000 + 1000 ms, less this frame's tick.
  EXPECT_EQ(namedTimerMax(ship->timerList, "overheat"), 2000);
  // One 20 ms tick has already run, so the timer is at least 2000 - 20 = 1980.
  EXPECT_GE(shipTimer(*ship, "overheat"), 1980);
}

// A table of three bursts, each checked against five kinds of target. Only the Pulsar reaches an
// inert ship, and none reaches an ally, an invulnerable ship or a ship 2000 px away.
TEST_F(AbilityTest, BurstsStrikeWhoTheyShould) {
  struct Case {
    const char* burst;
    bool enemyStunned, allyStunned, invulnerableStunned, inertStunned, farStunned;
  } cases[] = {
      {"EMP", true, false, false, false, false},
      {"Noxious", true, false, false, false, false},
      {"Pulsar", true, false, false, true, false},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh world and faction table, so one burst's stuns cannot leak into the
    // next case.
    resetSimWorld();
    initFactionTable(-1);
    // Factions 2 and 4 get relation 1 both ways. The ally sits in faction 4, while the enemy,
    // invulnerable, inert and far ships sit in faction 3.
    setFactionRelation(2, 4, 1);
    setFactionRelation(4, 2, 1);
    Ref<Ship> user = makeTestShip("Dart", {{c.burst, 0, 0}});
    Ref<Ship> enemy = makeTestShip("Dart", {}, "ai", 3);
    Ref<Ship> ally = makeTestShip("Dart", {}, "ai", 4);
    Ref<Ship> invulnerable = makeTestShip("Dart", {}, "ai", 3);
    Ref<Ship> inert = makeTestShip("Dart", {}, "ai", 3);
    Ref<Ship> far = makeTestShip("Dart", {}, "ai", 3);
    // Four targets sit at 200 px, which each burst reaches. The far one at 2000 px is out of reach
    // for all three.
    enemy->x = ally->x = invulnerable->x = inert->x = 200;
    far->x = 2000;
    invulnerable->invulnerable = 1;
    // The inert ship is marked only by its controller's "inert" variable, not by a flag on the
    // ship.
    inert->controller->vars->set("inert", 1);
    // Dinging the cooldown makes the burst ready on the first press without running frames.
    namedTimerDing(user->findAbility(c.burst)->timerList, "cooldown");
    ASSERT_EQ(user->activateAbility(0, 0, "", 0), 1) << c.burst;
    EXPECT_EQ(user->abilityOn(c.burst), 0) << c.burst;  // instant: off again at once
    EXPECT_EQ(enemy->emp_timer > 0, c.enemyStunned) << c.burst;
    EXPECT_EQ(ally->emp_timer > 0, c.allyStunned) << c.burst;
    EXPECT_EQ(invulnerable->emp_timer > 0, c.invulnerableStunned) << c.burst;
    EXPECT_EQ(inert->emp_timer > 0, c.inertStunned) << c.burst;
    EXPECT_EQ(far->emp_timer > 0, c.farStunned) << c.burst;
    if (std::string(c.burst) == "EMP") {
      // The EMP's stun lies between 3750 and 4250 ms.
      EXPECT_GE(enemy->emp_timer, 3750);
      EXPECT_LE(enemy->emp_timer, 4250);
    }
    if (std::string(c.burst) == "Pulsar") {
      // The Pulsar leaves its user with a 1750 ms overheat.
      EXPECT_EQ(shipTimer(*user, "overheat"), 1750);
    }
  }
}

// Twenty fresh worlds repeat the same EMP use on an enemy 300 px away. Every round must leave the
// stun between 3750 and 4250 ms.
TEST_F(AbilityTest, EmpStunsAlwaysWithinItsSpread) {
  for (int round = 0; round < 20; ++round) {
    resetSimWorld();
    Ref<Ship> user = makeTestShip("Dart", {{"EMP", 0, 0}});
    Ref<Ship> enemy = makeTestShip("Dart", {}, "ai", 3);
    enemy->x = 300;
    namedTimerDing(user->findAbility("EMP")->timerList, "cooldown");
    // This call names the ability "EMP" as its third argument, where the other tests pass an empty
    // string.
    ASSERT_EQ(user->activateAbility(0, 0, "EMP", 0), 1);
    EXPECT_GE(enemy->emp_timer, 3750);
    EXPECT_LE(enemy->emp_timer, 4250);
  }
}

// An enemy shot heads left (movrot 180) at speed 300, and an item lies at (0, 100). The EMP
// shortens the shot's life to 100 and the item's to 300 but keeps the shot's owner. A player's
// Pulsar takes the shot over and reverses it.
TEST_F(AbilityTest, BurstsTurnOrFizzleShotsAndItems) {
  for (const char* burst : {"EMP", "Pulsar"}) {
    resetSimWorld();
    Ref<Ship> user = makeTestShip("Dart", {{burst, 0, 0}}, "player", 1);
    Ref<Ship> enemy = makeTestShip("Dart", {}, "ai", 3);
    enemy->x = 1500;
    Ref<Shot> shot = makeRef<Shot>();
    shot->x = 100;
    shot->movrot = 180;
    shot->speed = 300;
    shot->setRange(900);
    // The enemy both owns the shot and is in its ignore list, so a change of side shows up in both
    // fields.
    shot->owner = enemy->placeholder;
    shot->init("shot.png", 0, 5);
    shot->ignoreList.addLast(enemy->placeholder);
    Ref<Item> item = createItem("point", 0, 100);
    namedTimerDing(user->findAbility(burst)->timerList, "cooldown");
    ASSERT_EQ(user->activateAbility(0, 0, "", 0), 1) << burst;
    if (std::string(burst) == "EMP") {
      EXPECT_EQ(shot->lifetimer, 100);
      EXPECT_EQ(item->lifetimer, 300);
      EXPECT_EQ(shot->owner, enemy->placeholder);
    } else {
      // A player's Pulsar makes the shot its own; it may now hit the ship that fired it.
      EXPECT_EQ(shot->owner, user->placeholder);
      EXPECT_TRUE(shot->ignoreList.contains(user->placeholder.get()));
      EXPECT_FALSE(shot->ignoreList.contains(enemy->placeholder.get()));
      EXPECT_NEAR(shot->movrot, 0, 1e-3);
      // The turned shot leaves faster than it came, going from 300 to 400.
      EXPECT_EQ(shot->speed, 400);
      // The item is turned to heading 90 by the Pulsar.
      EXPECT_NEAR(item->movrot, 90, 1e-3);
    }
  }
}

// A Blink chained with an EMP. The press starts only the blink, which hides the ship and locks it
// for the jump. After 8 frames in all, the ship stands exactly on the aim point with its speed
// kept, and the EMP fires there. That point is 300 px from the enemy at (2300, -400).
TEST_F(AbilityTest, BlinkLandsExactlyThenTheChainFiresFromThere) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Blink", 0, 0}, {"EMP", 1, 0}});
  Ref<Ship> enemy = makeTestShip("Dart", {}, "ai", 3);
  enemy->x = 2300;
  enemy->y = -400;
  ship->abilityList.forEach([](Ability& a) { namedTimerDing(a.timerList, "cooldown"); });
  // The speed of 120 is set before the jump so the test can see it come back unchanged on arrival.
  ship->speed = 120;
  ship->movrot = 30;
  ship->controller->aimx = 2000;
  ship->controller->aimy = -400;
  ASSERT_EQ(ship->activateAbility(2000, -400, "", 0), 1);
  EXPECT_EQ(ship->findAbility("EMP")->on, 0);
  EXPECT_EQ(enemy->emp_timer, 0);  // the blink locks the rest of the chain
  frames(*ship, 1);
  // During the jump the ship ignores collisions, cannot fire and is fully transparent.
  EXPECT_EQ(ship->ignoreCollisions, 1);
  EXPECT_EQ(ship->weaponsLocked, 1);
  EXPECT_EQ(ship->alpha, 0);
  frames(*ship, 7);  // 160 ms
  EXPECT_EQ(ship->x, 2000);
  EXPECT_EQ(ship->y, -400);
  EXPECT_EQ(ship->speed, 120);
  EXPECT_EQ(ship->ignoreCollisions, 0);
  EXPECT_EQ(ship->ignorePhysics, 0);
  EXPECT_EQ(ship->alpha, 1);
  EXPECT_GT(enemy->emp_timer, 0);  // the EMP went off at the arrival point
}

// With a 1000 x 800 stage, an aim point far outside on both axes ends on the corner (1000, -800).
// The arena therefore spans minus to plus width and height.
TEST_F(AbilityTest, BlinkStaysInsideTheArena) {
  currentStage()->width = 1000;
  currentStage()->height = 800;
  Ref<Ship> ship = makeTestShip("Dart", {{"Blink", 0, 0}});
  namedTimerDing(ship->findAbility("Blink")->timerList, "cooldown");
  // Aim values at the int limits push the target outside the arena on both sides at once.
  ASSERT_EQ(ship->activateAbility(2147483647, -2147483647, "", 0), 1);
  frames(*ship, 8);
  EXPECT_EQ(ship->x, 1000);
  EXPECT_EQ(ship->y, -800);
}

// While cloaked the ship's alpha is 0.15. Firing through the grace keeps the cloak, and the first
// shot after it breaks the cloak and leaves a 1500 ms overheat.
TEST_F(AbilityTest, CloakSurvivesFiringDuringItsGraceOnly) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Cloak", 0, 0}, {"pulse", 0, -2}});
  namedTimerDing(ship->findAbility("Cloak")->timerList, "cooldown");
  ASSERT_EQ(ship->activateAbility(0, 0, "", 0), 1);
  EXPECT_FLOAT_EQ(ship->alpha, 0.15f);
  Gun& gun = *ship->gunGroup[0].first();
  // 124 frames are 2480 ms, the last frames still inside the 2500 ms grace.
  for (int i = 0; i < 124; ++i) {  // firing all through the 2500 ms grace
    // Setting 300 ms of fire delay left each frame makes the gun look as if it has just fired.
    gun.setFireDelayLeft(300);
    frames(*ship, 1);
  }
  EXPECT_EQ(ship->abilityOn("Cloak"), 1);
  EXPECT_EQ(ship->abilityGetVar("Cloak", "cloaked"), 1);
  gun.setFireDelayLeft(300);
  // This is frame 125, at 2500 ms, where the grace no longer protects the cloak.
  frames(*ship, 1);
  EXPECT_EQ(ship->abilityOn("Cloak"), 0);
  EXPECT_EQ(ship->alpha, 1);
  EXPECT_EQ(namedTimerMax(ship->timerList, "overheat"), 1500);
}

// A second press right after the first is ignored. After 130 frames (2600 ms), past the 2500 ms
// grace, another press ends the cloak.
TEST_F(AbilityTest, CloakEndsOnASecondPressAfterTheGrace) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Cloak", 0, 0}});
  namedTimerDing(ship->findAbility("Cloak")->timerList, "cooldown");
  ASSERT_EQ(ship->activateAbility(0, 0, "", 0), 1);
  ship->activateAbility(0, 0, "", 0);  // too early: the grace keeps it
  frames(*ship, 10);
  EXPECT_EQ(ship->abilityOn("Cloak"), 1);
  frames(*ship, 120);
  ship->activateAbility(0, 0, "", 0);
  frames(*ship, 1);
  EXPECT_EQ(ship->abilityOn("Cloak"), 0);
}

// Holding the time warp for 100 frames slows time to 0.25. On release, any overheat that was
// pending is added to the cooldown and applied again. For 800 ms pending, that gives 3900 + 800 =
// 4700 ms of cooldown and an 800 ms overheat.
TEST_F(AbilityTest, TimewarpCooldownGrowsWithUseAndPostponedOverheat) {
  struct Case {
    int overheatMs;
    int cooldown;
    int overheatAfter;
  } cases[] = {{0, 3900, 0}, {800, 4700, 800}};
  for (const Case& c : cases) {
    resetSimWorld();
    Ref<Ship> ship = makeTestShip("Dart", {{"Timewarp", 0, 0}});
    Ability& warp = *ship->findAbility("Timewarp");
    namedTimerDing(warp.timerList, "cooldown");
    // The overheat is applied before the warp starts, so it is pending when the hold begins.
    if (c.overheatMs) ship->overheat(static_cast<float>(c.overheatMs));
    for (int i = 0; i < 100; ++i) {  // held for 2000 ms of game time
      ship->activateAbility(0, 0, "", 0);
      frameLength(20);  // the test's frames stay 20 ms though time slows
      frames(*ship, 1);
      EXPECT_FLOAT_EQ(frameTiming.timeRate, 0.25f);
    }
    // While the warp is held, the ship's overheat timer shows nothing, even in the 800 ms case.
    EXPECT_LE(shipTimer(*ship, "overheat"), 0);
    frames(*ship, 1);  // released
    EXPECT_EQ(namedTimerMax(warp.timerList, "cooldown"), c.cooldown) << c.overheatMs;
    EXPECT_EQ(namedTimerMax(ship->timerList, "overheat"), c.overheatAfter) << c.overheatMs;
    // Releasing the warp empties its stored charge.
    EXPECT_EQ(warp.vars->get("charge"), 0);
    // The next case starts with normal 20 ms frames again.
    frameLength(20);
  }
}

// The Kickstarter fires once per press, not once per frame held. After a release it needs only one
// idle frame before a press counts again. Once it has kicked a second time, its cooldown blocks
// further kicks.
TEST_F(AbilityTest, KickstarterKicksOncePerPress) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Kickstarter", 0, 0}});
  Ability& kick = *ship->findAbility("Kickstarter");
  // The ability carries doesnotcount = 1 from its creation.
  EXPECT_EQ(kick.vars->get("doesnotcount"), 1);
  namedTimerDing(kick.timerList, "cooldown");
  int kicks = 0;
  // A frame as the ship runs it: abilities first, then the afterburner.
  auto frame = [&](bool held) {
    kick.update(ship.get());
    if (held) kicks += kick.activate(ship.get(), 404, -404);
  };
  EXPECT_EQ(kick.activate(ship.get(), 0, 0), 0);  // only the afterburner's call
  for (int i = 0; i < 60; ++i) frame(true);       // held for 1200 ms
  // Sixty held frames, which is 1200 ms, still give a single kick.
  EXPECT_EQ(kicks, 1);
  frame(false);  // the key state steps down 2, 1, 0 over the next two frames
  frame(true);
  // One released frame is enough for the next held frame to count as a new press.
  EXPECT_EQ(kicks, 2);
  for (int i = 0; i < 30; ++i) frame(true);  // and a new hold after the cooldown
  EXPECT_EQ(kicks, 2);
}

// The same setup runs with the missile's damage buffer at 0 and at 1. The point-defence gun fires
// only at the unbuffered target.
TEST_F(AbilityTest, PointDefenceSkipsShieldedTargets) {
  for (float buffer : {0.0f, 1.0f}) {
    resetSimWorld();
    Ref<Ship> ship = makeTestShip("Dart", {{"PD", 0, 0}, {"pdgun", 0, -2}});
    Ref<Ship> missile = makeTestShip("Dart", {}, "ai", 3);
    missile->x = 200;
    // The pdgun's auto weapon lands in gun group 1, apart from group 0.
    ASSERT_EQ(ship->gunGroup[1].size(), 1u);
    // 40 frames (800 ms) let the point defence pick the missile as its target before shots are
    // counted.
    frames(*ship, 40);
    ASSERT_TRUE(ship->controller->target) << buffer;
    size_t before = simWorld().shotList.size();
    // The buffer is set on the missile's placeholder, the object that ship targets point to in
    // these tests.
    missile->placeholder->damageBuffer = buffer;
    frames(*ship, 20);
    EXPECT_EQ(simWorld().shotList.size() > before, buffer == 0.0f) << buffer;
  }
}

// At zero armour the Ankh brings the ship back to full armour. It takes the Ankh itself away and
// keeps the Shield. The controller gets a 9000 ms gibshield_active timer. A second death is final.
TEST_F(AbilityTest, AnkhSavesOnce) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Ankh", 0, 0}, {"Shield", 1, 0}}, "player", 1);
  ASSERT_EQ(ship->abilityHave("Ankh"), 1);
  ship->armour = 0;
  frames(*ship, 1);
  EXPECT_FALSE(ship->dead);
  EXPECT_EQ(ship->armour, ship->stat->armour);
  EXPECT_EQ(ship->abilityHave("Ankh"), 0);
  EXPECT_EQ(ship->abilityHave("Shield"), 1);
  // Only the Shield's component is left, because the Ankh's component is gone with the ability.
  EXPECT_EQ(ship->compList.size(), 1u);
  EXPECT_EQ(namedTimerTime(ship->controller->timerList, "gibshield_active"), 9000);
  ship->armour = 0;
  frames(*ship, 1);
  EXPECT_TRUE(ship->dead);
}

// Initshield gives a buffer of 30 on the first frame. After 101 frames, past 2000 ms, the buffer
// is 0 and the ship is fully opaque.
TEST_F(AbilityTest, InitshieldGuardsTheFirstTwoSeconds) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Initshield", 0, 0}});
  frames(*ship, 1);
  EXPECT_EQ(ship->damageBuffer, 30);
  frames(*ship, 99);  // 2000 ms
  frames(*ship, 1);
  EXPECT_EQ(ship->damageBuffer, 0);
  EXPECT_EQ(ship->alpha, 1);
}

// Timewarp2 halves the time rate. After 125 frames (2500 ms) it is off.
TEST_F(AbilityTest, Timewarp2SlowsTimeForItsDuration) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Timewarp2", 0, 0}});
  namedTimerDing(ship->findAbility("Timewarp2")->timerList, "cooldown");
  ASSERT_EQ(ship->activateAbility(0, 0, "", 0), 1);
  frames(*ship, 1);
  EXPECT_FLOAT_EQ(frameTiming.timeRate, 0.5f);
  frames(*ship, 124);  // 2500 ms in all
  EXPECT_EQ(ship->abilityOn("Timewarp2"), 0);
}

// Tron carries one gun of its own. Ten idle frames fire nothing, while ten thrusting frames put
// shots into the world.
TEST_F(AbilityTest, TronLaysItsWakeOnlyWhileThrusting) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Tron", 0, 0}});
  ASSERT_EQ(ship->findAbility("Tron")->list.size(), 1u);
  frames(*ship, 10);
  EXPECT_EQ(simWorld().shotList.size(), 0u);
  for (int i = 0; i < 10; ++i) {
    ship->add_thrust(0, 1, 0);
    frames(*ship, 1);
  }
  EXPECT_GT(simWorld().shotList.size(), 0u);
}

// The message lists are cleared on both sides, so only this ship's one quip is counted and none is
// left for later tests.
TEST_F(AbilityTest, SweetRimsQuipOnce) {
  clearMessageLists();
  Ref<Ship> ship = makeTestShip("Dart", {{"rims", 0, 0}});
  frames(*ship, 5);
  EXPECT_EQ(dialogueList().size(), 1u);
  clearMessageLists();
}

// An ability that fells its own ship in the middle of the abilities' frame.
class FellingAbility : public Ability {
 public:
  // This ability kills its own ship during the abilities' pass.
  int update(Ship* ship) override {
    ship->armour = 0;
    ship->death();
    return 0;
  }
};

// FellingAbility is put first, so it kills the ship before the Ankh's own turn in the same pass.
// The Ankh's rebuild then leaves exactly the Shield and the Cloak. The added FellingAbility is
// gone with the Ankh.
TEST_F(AbilityTest, TheAnkhMayRebuildTheShipInTheMiddleOfItsFrame) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Shield", 0, 0}, {"Ankh", 1, 0}, {"Cloak", -1, 0}});
  ship->abilityList.addFirst(makeRef<FellingAbility>());
  frames(*ship, 1);
  EXPECT_FALSE(ship->dead);
  EXPECT_EQ(ship->abilityHave("Ankh"), 0);
  EXPECT_EQ(ship->abilityHave("Shield"), 1);
  EXPECT_EQ(ship->abilityHave("Cloak"), 1);
  EXPECT_EQ(ship->abilityList.size(), 2u);
}

// Adding components and recalculating stats twice must keep exactly two Shields. It must keep the
// first Shield's variables, shown by a marker value of 7. Removing a component removes only its
// own ability.
TEST_F(AbilityTest, RebuildsNeverDoubleAbilitiesAndKeepTheirState) {
  Ref<Ship> ship = makeTestShip("Dart", {{"Shield", 0, 0}});
  ship->add_comp("Shield", 1, 0, 0, 0);
  ship->add_comp("Coolant", -1, 0, 0, 0);
  EXPECT_EQ(ship->abilityHave("Shield"), 2);
  EXPECT_EQ(ship->abilityHave("Coolant"), 1);
  Ability* kept = ship->findAbility("Shield");
  kept->vars->set("marker", 7);
  ship->recalc_stats();
  ship->recalc_stats();
  EXPECT_EQ(ship->abilityHave("Shield"), 2);
  EXPECT_EQ(ship->findAbility("Shield")->vars->get("marker"), 7);
  // The last component in the list is the Coolant added last, so only Coolant should vanish.
  ship->remove_comp(ship->compList.last().get());
  EXPECT_EQ(ship->abilityHave("Coolant"), 0);
  EXPECT_EQ(ship->abilityHave("Shield"), 2);
}

// 'sHiElD' is read as Shield, on layer 2. The unknown 'Warpdrive' still gets an Ability with layer
// 0, passive 0 and a 1 ms cooldown, but activating it does nothing.
TEST_F(AbilityTest, NamesMatchIgnoringCaseAndUnknownOnesDoNothing) {
  Ref<Ship> ship = makeTestShip("Dart", {{"oddcase", 0, 0}, {"unknown", 1, 0}});
  EXPECT_EQ(ship->abilityHave("Shield"), 1);
  EXPECT_EQ(ship->findAbility("Shield")->layer, 2);
  Ability* odd = ship->findAbility("Warpdrive");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->layer, 0);
  EXPECT_EQ(odd->passive, 0);
  // A 1 ms cooldown has run out after two frames, so the 0 below comes from the unknown name and
  // not from the cooldown.
  EXPECT_EQ(namedTimerMax(odd->timerList, "cooldown"), 1);
  frames(*ship, 2);
  EXPECT_EQ(odd->activate(ship.get(), 0, 0), 0);
  // canonicalAbilityName fixes the case of a known name and returns an unknown name as it was
  // given.
  EXPECT_EQ(canonicalAbilityName("sweet RIMS"), "Sweet Rims");
  EXPECT_EQ(canonicalAbilityName("Nothing"), "Nothing");
}

}  // namespace
