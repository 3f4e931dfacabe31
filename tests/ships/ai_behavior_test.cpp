// AI behaviours: the dispatcher, the steering helpers, the player's damage
// protection and ordnance that detonates.
#include <algorithm>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "net/net_session_state.h"
#include "script/named_timers.h"
#include "ship_content.h"
#include "ships/ai_functions.h"
#include "ships/gun.h"
#include "ships/run_behavior.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "ui/messages.h"

namespace {

// The Tank chassis is heavy and armoured, with 100 armour. The Rocket is light ordnance with the
// missile behaviour.
class AiBehavior : public ShipContentFixture {
 protected:
  void SetUp() override {
    ShipContentFixture::SetUp();
    chassisScript("Tank", "c.mass = 10 c.stat.armour = 100 c.stat.turnRate = 180");
    chassisScript("Rocket", "c.mass = 2 c.stat.armour = 4 c.ord = 1 c.behavior = 'missile'");
    loadContent();
    // This clears the record of behaviours already reported missing, so each test sees its own
    // first report.
    forgetMissingBehaviors();
    clearMessageLists();
  }
  void TearDown() override {
    clearMessageLists();
    ShipContentFixture::TearDown();
  }
  // A reference to the one shared aiFunctions() object, bound when the fixture is built.
  AIfunctions& ai = aiFunctions();
};

// "INERT" works as the inert behaviour, which sets the controller's inert variable and clears
// iconable. A missing behaviour is logged once over three frames, and a name with path parts is
// reported as missing.
TEST_F(AiBehavior, NamesAreComparedLowerCasedAndMissingScriptsAreLoggedOnce) {
  Ref<Ship> rock = makeTestShip("Dart", {}, "INERT");
  runBehavior(*rock);
  EXPECT_EQ(rock->controller->vars->get("inert"), 1.0f);
  EXPECT_EQ(rock->iconable, 0);

  Ref<Ship> lost = makeTestShip("Dart", {}, "turret2");
  startLogCapture();
  for (int frame = 0; frame < 3; ++frame) runBehavior(*lost);
  std::string log = stopLogCapture();
  const std::string line = "COULD NOT FIND BEHAVIOR turret2";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  // A second search that starts after the first match must find nothing.
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "logged once: " << log;

  Ref<Ship> sneaky = makeTestShip("Dart", {}, "../../etc/passwd");
  startLogCapture();
  runBehavior(*sneaky);
  EXPECT_NE(stopLogCapture().find("COULD NOT FIND BEHAVIOR"), std::string::npos);
}

// A Lua behaviour file is loaded on first use. It can set controller fields and log through
// AI.GFP, and it leaves a script slot above -1.
TEST_F(AiBehavior, ScriptBehaviourSteersThroughAI) {
  write("code/AISource/drifter.lua",
        "function update()\n  s.controller.goalx = 500\n  AI.GFP('drifting ' .. s.name)\nend\n");
  Ref<Ship> ship = makeTestShip("Dart", {}, "drifter");
  startLogCapture();
  runBehavior(*ship);
  EXPECT_NE(stopLogCapture().find("drifting Dart"), std::string::npos);
  EXPECT_EQ(ship->controller->goalx, 500);
  EXPECT_GT(ship->controller->scriptslot, -1);
}

// The shipped skirmisher with nobody to fight keeps orbiting: its "no target"
// test must see the null handle that AI.getTarget leaves in c.target.
TEST_F(AiBehavior, TheShippedSkirmisherWithoutATargetHoldsItsOrbit) {
  std::optional<std::string> script =
      readFileBytes(std::string(VANTREL_DATA_DIR) + "/code/AISource/skirmisher.lua");
  ASSERT_TRUE(script);
  write("code/AISource/skirmisher.lua", *script);
  Ref<Ship> lone = makeTestShip("Dart", {}, "skirmisher", 3);
  // Stderr is captured so that any script error during the 200 frames fails the test.
  testing::internal::CaptureStderr();
  for (int frame = 0; frame < 200; ++frame) runBehavior(*lone);
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
  EXPECT_FALSE(namedTimerExists(lone->controller->timerList, "skirmish"))
      << "with no target the attack runs never start";
  EXPECT_EQ(lone->controller->vars->get("breaking"), 0.0f);
}

// The other ship sits 106 or 250 px to the right, within a 256 px avoid radius. The push points
// away from it along -x only: 100 at the 106 px gap and 0 at the 250 px gap.
TEST_F(AiBehavior, ProximityAvoidancePushesByTheSquareOfTheOverlap) {
  struct Case {
    float gap;
    int push;
  } cases[] = {{106, 100}, {250, 0}};
  for (const Case& c : cases) {
    resetSimWorld();
    Ref<Ship> ship = makeTestShip("Dart", {});
    Ref<Ship> other = makeTestShip("Dart", {});
    other->x = ship->x + c.gap;
    ship->controller->gox = ship->controller->goy = 0;
    ai.setProximityAvoid(ship.get(), 256);
    EXPECT_EQ(ship->controller->gox, -c.push) << c.gap;
    EXPECT_EQ(ship->controller->goy, 0) << c.gap;
  }
}

TEST_F(AiBehavior, HoldingPatternIsTangentialAtTheRadiusAndInboundBeyond) {
  struct Case {
    float holdrad;
    int goalx;
    int gox, goy;
  } cases[] = {
      // (approxDistance reads 153 px along an axis as 150, and 306 as 300)
      {150, 153, 0, -80},                    // at the radius: along the orbit
      {150, 306, 80, 0},                     // twice the radius: straight at the goal
      {150, 600, 80, 0},  {150, 0, -80, 0},  // at the goal: straight away from it
      {0, 306, 80, 0},                       // no usable radius: straight at the goal, no crash
  };
  // Each case starts at the origin with holddir 1 and a goal on the x axis. The helper writes a
  // steering vector of size 80 into gox/goy.
  for (const Case& c : cases) {
    Ref<Ship> ship = makeTestShip("Dart", {});
    ship->x = ship->y = 0;
    Control& control = *ship->controller;
    control.vars->set("holdrad", c.holdrad);
    control.vars->set("holddir", 1);
    control.goalx = c.goalx;
    control.goaly = 0;
    control.gox = control.goy = 0;
    ai.holdingPattern(ship.get());
    EXPECT_EQ(control.gox, c.gox) << c.holdrad << " " << c.goalx;
    EXPECT_EQ(control.goy, c.goy) << c.holdrad << " " << c.goalx;
  }
}

// The Tank has 100 armour. After 150 frames the opening windows are over, and a 50-point hit on 80
// armour is cut to a 30-point loss, leaving 50. A further 40 would leave 10, but it is cut to 20.
TEST_F(AiBehavior, PlayerLosesAtMostThirtyPercentPerWindow) {
  Ref<Ship> ship = makeTestShip("Tank", {}, "player", 1);
  ship->armour = 80;
  for (int frame = 0; frame < 150; ++frame) runBehavior(*ship);  // past the first windows
  ship->armour -= 50;
  runBehavior(*ship);
  EXPECT_FLOAT_EQ(ship->armour, 50);
  // The loss that was let through is recorded as recent_damage.
  EXPECT_FLOAT_EQ(ship->recent_damage, 30);
  EXPECT_GT(ship->damageBuffer, 0) << "a damage buffer while the protection runs";
  ship->armour -= 40;
  runBehavior(*ship);
  EXPECT_FLOAT_EQ(ship->armour, 20) << "the cap is measured from 50";
}

// A host session and a remote input object stand in for the player's keys. While fire is held the
// barrier of 40 is moved into barrierhold, and on release it comes back.
TEST_F(AiBehavior, PrimaryFireParksThePlayersShield) {
  openHost();
  Ref<Ship> ship = makeTestShip("Tank", {}, "player", 1);
  Ref<TGNetObject> input = netSessionState().netHost->CreateObject();
  ship->controller->remoteInput = input;
  ship->barrier = 40;
  input->SetInt(input_slots::fire, 1);
  runBehavior(*ship);
  EXPECT_FLOAT_EQ(ship->barrier, 0);
  EXPECT_FLOAT_EQ(ship->barrierhold, 40);
  input->SetInt(input_slots::fire, 0);
  runBehavior(*ship);
  EXPECT_FLOAT_EQ(ship->barrier, 40);
  EXPECT_FLOAT_EQ(ship->barrierhold, 0);
  // The input object is detached so the ship does not keep a handle into the host session.
  ship->controller->remoteInput = nullptr;
}

// With the symmetrical shape bonus, a first lethal blow leaves 0.99 armour and shows a message.
// Once 110 more frames have run out the protection, the next lethal blow kills.
TEST_F(AiBehavior, SymmetricalPlayerGetsOneLastChance) {
  Ref<Ship> ship = makeTestShip("Tank", {}, "player", 1);
  ship->shapeBonusList.push_back("symmetrical");
  ship->armour = 10;
  for (int frame = 0; frame < 150; ++frame) runBehavior(*ship);
  ship->armour = -5;
  runBehavior(*ship);
  EXPECT_FLOAT_EQ(ship->armour, 0.99f);
  bool shown = false;
  messageTextList().forEach([&](Messagetext& m) { shown |= m.text == "-- LAST CHANCE --"; });
  EXPECT_TRUE(shown);
  for (int frame = 0; frame < 110; ++frame) runBehavior(*ship);  // the protection runs out
  ship->armour = -3;
  runBehavior(*ship);
  EXPECT_LE(ship->armour, 0) << "the next lethal blow kills";
}

// A missile with no target or no fuse detonates on its first behaviour frame, shown by armour at
// or below 0. One with both keeps flying.
TEST_F(AiBehavior, MissilesWithoutTargetOrFuseDetonateAtOnce) {
  Ref<Ship> target = makeTestShip("Dart", {}, "inert2", 1);
  target->x = 600;
  // The placeholder is moved too, because a missile's target is the placeholder.
  target->placeholder->x = 600;
  struct Case {
    const char* what;
    bool hasTarget, hasFuse;
    bool detonates;
  } cases[] = {
      {"no target", false, true, true},
      {"no fuse", true, false, true},
      {"target and fuse", true, true, false},
  };
  for (const Case& c : cases) {
    Ref<Ship> missile = makeTestShip("Rocket", {}, "missile", 2);
    if (c.hasTarget) missile->controller->target = target->placeholder;
    if (c.hasFuse) missile->controller->resetTimer("fuse", 5000, 0);
    runBehavior(*missile);
    EXPECT_EQ(missile->armour <= 0, c.detonates) << c.what;
  }
}

// Three nodes each carry a fixed beam at heat 1. The linked node lists the blinker as its target.
// When the blinker's interval runs out, it links to both others and cools its own beams and the
// beam aimed at it. The loner's beam keeps its heat.
TEST_F(AiBehavior, ABlinkingNodeCoolsTheBeamsLinkedToIt) {
  gunScript("linkbeam", "gun.fireDelay = 0 gun.shotrange = 100 gun.shotdamage = 1 gun.fixed = 3");
  componentScript("linkbeam", "c.setShape(0) c.addWeapon('linkbeam', 'beam')");
  loadContent();
  openHost();
  auto node = [&](float x) {
    Ref<Ship> ship = makeTestShip("Dart", {{"linkbeam", 0, 0}}, "node", 2);
    ship->x = ship->placeholder->x = x;
    auto* beam = dynamic_cast<GunBeam*>(ship->gunGroup[0].first().get());
    EXPECT_TRUE(beam);
    // A starting heat of 1 makes any cooling show up as 0.
    if (beam) beam->heat = 1;
    return ship;
  };
  Ref<Ship> blinker = node(0), linked = node(1000), loner = node(-1000);
  linked->controller->targetList.addLast(blinker->placeholder);
  // The blinker's clock runs out this frame: it blinks and counts its network.
  namedTimerAdd(blinker->controller->timerList, "blink_interval", 1, 0);
  runBehavior(*blinker);
  auto heatOf = [](Ship& ship) { return static_cast<GunBeam&>(*ship.gunGroup[0].first()).heat; };
  EXPECT_EQ(blinker->controller->targetList.size(), 2u) << "it links to both others";
  EXPECT_EQ(heatOf(*blinker), 0) << "its own beams aim at nodes that blink with it";
  EXPECT_EQ(heatOf(*linked), 0) << "a beam aimed at the blinker";
  EXPECT_EQ(heatOf(*loner), 1) << "no beam of its own aims at a blinking node";
  // The host is dropped so later tests start without a session.
  netSessionState().netHost = nullptr;
}

}  // namespace
