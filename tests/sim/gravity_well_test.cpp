/*
 * Tests for gravity wells and ship warping. The strength function is checked on its own. Wells
 * made through stage().makeGravityWell are then driven with gravityWellContact against HarnessBody
 * ships and shots, and the tests read the forces queued on them, the flags set, and the effects
 * queued in effects().pendingMessages. Warp tests replace ShipParts hooks (making, placing and
 * carrying ships, behaviour, material, shot age) with lambdas so each step can be counted. The
 * fixture registers a minimal script for every effect name used and restores default hooks
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/log.h"
#include "shell/audio_test_support.h"
#include "shell/camera.h"
#include "shell/sound_player.h"
#include "sim/effects.h"
#include "sim/gertrude.h"
#include "sim/gravity_well.h"
#include "sim/gravity_well_pull.h"
#include "sim/ship_parts.h"
#include "stage/battle_harness.h"
#include "stage/world_fixture.h"

namespace {

class Wells : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // Each effect these tests trigger gets a one-line init script, so queued effects can be
    // counted without the real scripts.
    for (const char* name :
         {"blink", "gravitywaves", "ship_warp_swirlies", "ship_warp", "warp_sparklies"})
      effectScript(name, "function init() e.num = 1 end\n");
  }
  void TearDown() override {
    // Tests assign lambdas that capture locals by reference; putting back a default ShipParts
    // keeps them from outliving their test or reaching later tests.
    shipParts() = ShipParts{};
    WorldFixture::TearDown();
  }
  Ref<HarnessBody> body(const char* className, float x, float y) {
    auto b = makeRef<HarnessBody>(className, false);
    b->x = x;
    b->y = y;
    return b;
  }
};

// The expected strengths fit (range / distance × force)^1.75, with distance floored at 120. At
// 400: (500 / 400 × 5)^1.75 = 6.25^1.75 ≈ 24.7. At 120: 20.83^1.75 ≈ 203. A negative force or
// range flips the sign of the magnitude, and a range of 0 gives 0.
TEST(GravityWellStrength, FollowsDistanceAndNeverGivesNaN) {
  struct Case {
    float range, force, distance, strength;
  };
  const Case cases[] = {
      {500, 5, 100, 203.0f},  // inside 120 px the pull stays at its peak
      {500, 5, 0, 203.0f},    {500, 5, 400, 24.7f},
      {500, -5, 400, -24.7f},  // a negative force pushes as hard, never NaN
      {-500, 5, 400, -24.7f}, {0, 5, 400, 0.0f},
  };
  for (const Case& c : cases) {
    float s = gravityWellStrength(c.range, c.force, c.distance);
    EXPECT_NEAR(s, c.strength, std::fabs(c.strength) * 0.002f + 1e-6)
        << c.range << " " << c.force << " " << c.distance;
  }
  EXPECT_EQ(gravityWellStrength(NAN, 5, 100), 0.0f);
  // 1e30 × 1e30 overflows a float, so the result may be infinite but must not be NaN.
  EXPECT_FALSE(std::isnan(gravityWellStrength(1e30f, 1e30f, 0)));
}

// A well of range 500 gets a 1000 × 1000 box, mass 6 and ignoreMovement, and joins
// gravityWellList. The ignore list ends with 2 entries, the temporary Gertrude and g, because
// adding g a second time adds nothing.
TEST_F(Wells, MakeGravityWell) {
  Ref<GravityWell> well = stage().makeGravityWell(10, 20, 500, 5.0f, -1, -1);
  EXPECT_EQ(well->className(), "gravitywell");
  EXPECT_EQ(well->wid, 1000);
  EXPECT_EQ(well->het, 1000);
  EXPECT_FLOAT_EQ(well->mass, 6.0f);
  EXPECT_EQ(well->ignoreMovement, 1);
  EXPECT_TRUE(well->inWorld());
  EXPECT_EQ(simWorld().gravityWellList.size(), 1u);
  well->ignorePlaceholder(makeRef<Gertrude>().get());
  auto g = makeRef<Gertrude>();
  well->ignorePlaceholder(g.get());
  well->ignorePlaceholder(g.get());
  EXPECT_EQ(well->ignoreList.size(), 2u);
}

// The box corner (400, 400) is inside the 1000 px box but lies at 0.9834 × 400 + 0.4307 × 400 ≈
// 565.6, beyond the range, so it is not pulled. A pulled ship's force has cosine -1 when it is on
// the +x side, so it points at the well.
TEST_F(Wells, PullOnShipsByDistance) {
  Ref<GravityWell> well = stage().makeGravityWell(0, 0, 500, 5.0f, -1, -1);
  struct Case {
    float x, y;
    bool pulled;
    float force;
  };
  // Distances are approxDistance: 407 px along an axis is 400.2, 508 is 499.6.
  const Case cases[] = {
      {100, 0, true, 203.2f},  {407, 0, true, 24.70f},
      {-508, 0, true, 16.73f},  // at the range: pulled with (500 / 500 x 5) ^ 1.75
      {-509, 0, false, 0},      // just beyond it
      {400, 400, false, 0},     // inside the box corner, beyond the range
  };
  for (const Case& c : cases) {
    Ref<HarnessBody> ship = body("ship", c.x, c.y);
    gravityWellContact(*well, *ship);
    ASSERT_EQ(ship->forceList.size(), c.pulled ? 1u : 0u) << c.x << "," << c.y;
    EXPECT_EQ(ship->beingAffectedByGravityWell, c.pulled ? 1 : 0);
    if (!c.pulled) continue;
    const Force& f = *ship->forceList.first();
    EXPECT_NEAR(f.F, c.force, c.force * 0.003f);
    EXPECT_NEAR(std::cos(f.angle * M_PI / 180), c.x > 0 ? -1 : 1, 1e-5);  // toward the centre
  }
  // direction 1 reverses the force, so a ship at +x is pushed further out (cosine +1).
  well->direction = 1;  // pushing
  Ref<HarnessBody> pushed = body("ship", 100, 0);
  gravityWellContact(*well, *pushed);
  EXPECT_NEAR(std::cos(pushed->forceList.first()->angle * M_PI / 180), 1, 1e-5);
}

// A shot gets 3 × 5 = 15 even at 450 px. Whether the affected flag is set depends only on what
// shotAgeMs reports: the default leaves it 0, and 120 sets it.
TEST_F(Wells, ShotsArePushedButOnlyYoungOnesLoseFriendlyFireRules) {
  Ref<GravityWell> well = stage().makeGravityWell(0, 0, 500, 5.0f, -1, -1);
  Ref<HarnessBody> old = body("shot", 450, 0);
  gravityWellContact(*well, *old);
  ASSERT_EQ(old->forceList.size(), 1u);
  EXPECT_FLOAT_EQ(old->forceList.first()->F, 15.0f);  // 3 x force, whatever the distance
  EXPECT_EQ(old->beingAffectedByGravityWell, 0);
  shipParts().shotAgeMs = [](Entity&) { return 120; };
  Ref<HarnessBody> young = body("shot", 450, 0);
  gravityWellContact(*well, *young);
  EXPECT_EQ(young->beingAffectedByGravityWell, 1);
}

// With ignorePhysics set, contact queues no force at all.
TEST_F(Wells, ObjectsThatIgnorePhysicsAreLeftAlone) {
  Ref<GravityWell> well = stage().makeGravityWell(0, 0, 500, 5.0f, -1, -1);
  Ref<HarnessBody> ship = body("ship", 100, 0);
  ship->ignorePhysics = 1;
  gravityWellContact(*well, *ship);
  EXPECT_EQ(ship->forceList.size(), 0u);
}

// A lifetime of -1 never ends, even after 5045 updates. A 1000 ms well survives 45 updates and
// leaves the world on the 46th.
TEST_F(Wells, LifetimeRunsOutOrNever) {
  Ref<GravityWell> forever = stage().makeGravityWell(0, 0, 100, 5.0f, -1, -1);
  Ref<GravityWell> second = stage().makeGravityWell(0, 0, 100, 5.0f, -1, 1000);
  for (int frame = 0; frame < 45; ++frame) {
    forever->update();
    second->update();
  }
  EXPECT_TRUE(second->inWorld());  // 45 frames of 22 ms: 990 ms
  second->update();
  EXPECT_FALSE(second->inWorld());
  for (int frame = 0; frame < 5000; ++frame) forever->update();
  EXPECT_TRUE(forever->inWorld());
}

// The ship at (10, -20) is at approxDistance ≈ 19.67 + 4.31 ≈ 24 from the centre, inside the warp
// radius of 50. It must land 10 to 25 px from (1000, 2000) on each axis, and the check runs 20
// times. Each warp queues 2 effects, so 20 warps give 40.
TEST_F(Wells, WarpNearTheCentreTeleports) {
  Ref<GravityWell> well = stage().makeGravityWell(0, 0, 500, 5.0f, -1, -1);
  well->setWarp(50, 1000, 2000);
  startLogCapture();
  for (int i = 0; i < 20; ++i) {
    Ref<HarnessBody> ship = body("ship", 10, -20);
    gravityWellContact(*well, *ship);
    float ox = std::fabs(ship->x - 1000);
    float oy = std::fabs(ship->y - 2000);
    EXPECT_GE(ox, 10);
    EXPECT_LE(ox, 25);
    EXPECT_GE(oy, 10);
    EXPECT_LE(oy, 25);
  }
  stopLogCapture();
  EXPECT_EQ(effects().pendingMessages.size(), 40u);  // a blink at each end
}

// With a charge time of 0, the ship from makeShip is placed once at x 300 with no carrier and no
// effects. With 1500 ms, a carrier is made instead, placeShip is not called again, and three
// effects are queued.
TEST_F(Wells, WarpShipWithNoTimeArrivesAtOnce) {
  Ref<HarnessBody> built = body("ship", 0, 0);
  int placed = 0;
  int carriers = 0;
  shipParts().makeShip = [&](Level&, const std::string&, const std::string&, int,
                             const std::string&) -> Ref<Entity> { return built; };
  shipParts().placeShip = [&](Level&, Entity& ship, int x, int y) {
    ++placed;
    ship.x = static_cast<float>(x);
  };
  shipParts().makeWarpCarrier = [&](Level&, Entity&, int, int, int) -> Ref<Entity> {
    ++carriers;
    return body("ship", 0, 0);
  };
  startLogCapture();
  Ref<Entity> ship = stage().warpShip("Wasp", "cfg", 300, 400, 2, "hunter", 0);
  std::string log = stopLogCapture();
  EXPECT_EQ(ship, Ref<Entity>(built));
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(carriers, 0);
  EXPECT_FLOAT_EQ(ship->x, 300);
  EXPECT_TRUE(effects().pendingMessages.empty());  // no effects
  EXPECT_NE(log.find("warping ship Wasp cfg on faction 2 with behavior hunter"), std::string::npos)
      << log;

  startLogCapture();
  stage().warpShip("Wasp", "cfg", 300, 400, 2, "hunter", 1500);
  stopLogCapture();
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(carriers, 1);
  EXPECT_EQ(effects().pendingMessages.size(), 3u);  // swirlies, the ship's image, sparkles
  EXPECT_EQ(effects().pendingMessages[2].name, "warp_sparklies");
}

// Writing the charge sound lets it load. With no camera, a locational play only logs its message,
// so the log and temporaryChannels show which kind was chosen: player gets an unlocated sound on a
// temporary channel, hunter gets a locational attempt.
TEST_F(Wells, WarpChargeSoundFollowsTheShipsOwnBehaviour) {
  write("sfx/game_warpcharge.wav", makeWav(toneSamples(441)));
  shipParts().makeWarpCarrier = [&](Level&, Entity&, int, int, int) -> Ref<Entity> {
    return body("ship", 0, 0);
  };
  // Without a camera a located sound only says so: what plays is unlocated.
  Ref<Camera> camera = currentCamera();
  currentCamera() = nullptr;
  struct Case {
    const char* behavior;
    bool located;
  } cases[] = {{"player", false}, {"hunter", true}};
  for (const Case& c : cases) {
    // The ship's placeholder knows no behaviour before the ship's first update.
    shipParts().shipBehavior = [&](Entity&) { return std::string(c.behavior); };
    soundState().temporaryChannels.clear();
    Ref<HarnessBody> ship = body("ship", 5, 5);
    startLogCapture();
    stage().warpThisShip(ship.get(), 100, 100, 900);
    std::string log = stopLogCapture();
    EXPECT_EQ(log.find("TRIED TO PLAY LOCATIONAL SOUND") != std::string::npos, c.located)
        << c.behavior;
    EXPECT_EQ(soundState().temporaryChannels.size(), c.located ? 0u : 1u) << c.behavior;
  }
  // The camera and sound state are put back so later tests see them as before.
  currentCamera() = camera;
  resetSoundState();
}

// With the largest int charge time, the first effect's lifetimer must read 2147483647 instead of
// wrapping to a negative value.
TEST_F(Wells, WarpEffectsOutlastAnyChargeTime) {
  shipParts().makeWarpCarrier = [&](Level&, Entity&, int, int, int) -> Ref<Entity> {
    return body("ship", 0, 0);
  };
  Ref<HarnessBody> ship = body("ship", 5, 5);
  startLogCapture();
  stage().warpThisShip(ship.get(), 100, 100, 2147483647);
  stopLogCapture();
  ASSERT_EQ(effects().pendingMessages.size(), 3u);
  EXPECT_NE(effects().pendingMessages[0].text.find("[lifetimer]2147483647["), std::string::npos)
      << "time + 300 saturates";
}

// For chassis material 3 the carrier is invisible (alpha 0) and only the ship_warp effect is
// queued.
TEST_F(Wells, WarpOfMaterialThreeShowsOnlyTheShip) {
  shipParts().chassisMaterial = [](Entity&) { return 3; };
  shipParts().makeWarpCarrier = [&](Level&, Entity&, int, int, int) -> Ref<Entity> {
    return body("ship", 0, 0);
  };
  Ref<HarnessBody> ship = body("ship", 5, 5);
  Ref<Entity> carrier = stage().warpThisShip(ship.get(), 100, 100, 900);
  ASSERT_TRUE(carrier);
  EXPECT_FLOAT_EQ(carrier->alpha, 0);
  EXPECT_FLOAT_EQ(ship->x, 0);  // parked inside the carrier
  ASSERT_EQ(effects().pendingMessages.size(), 1u);
  EXPECT_EQ(effects().pendingMessages[0].name, "ship_warp");
}

}  // namespace
