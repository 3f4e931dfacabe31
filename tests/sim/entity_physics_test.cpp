/*
 * Tests for the entity physics step and the stat records. Most tests build a bare Body, set speed,
 * mass, forces or flags, call physics() once or a few times, and check speed, heading (movrot),
 * position and rotation against numbers worked out from one frame of nominalMs. Queued forces must
 * be summed and the force list emptied on each step. The fixture puts the sim time rate back to 1
 * before and after each test and clears the world lists afterwards, so no rate or list entry
 * carries over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/approx_distance.h"
#include "base/fatal_error.h"
#include "shell/frame_clock.h"
#include "sim/entity.h"
#include "sim/stat_records.h"
#include "sim/world_lists.h"

namespace {

// One frame at 45 frames per second, about 22.22 ms; the expected values assume each physics()
// call at rate 1 advances time by this much.
constexpr double nominalMs = 1000.0 / 45.0;

// A plain entity the tests can build (Entity's abstract operations are not called).
struct Body : Entity {};

// The rate is reset in TearDown as well as SetUp because the slow-motion test changes it;
// resetSimWorld empties lists that WorldListsAndRemove fills.
class EntityPhysics : public ::testing::Test {
 protected:
  void SetUp() override { setSimTimeRate(1.0); }
  void TearDown() override {
    setSimTimeRate(1.0);
    resetSimWorld();
  }
};

TEST(ApproxDistance, WeightsLargerAndSmallerAxis) {
  // The larger axis is weighted by 0.9833984375 and the smaller by 0.4306640625, so 300 along an
  // axis gives 0.9833984375 × 300 = 295.01953125.
  EXPECT_DOUBLE_EQ(approxDistance(300, 0), 295.01953125);
  // The sign is dropped, and the larger magnitude (4) takes the larger weight even though it is
  // the second argument.
  EXPECT_DOUBLE_EQ(approxDistance(-3, 4), 0.9833984375 * 4 + 0.4306640625 * 3);
  EXPECT_DOUBLE_EQ(approxDistance(0, 0), 0);
}

// The third case expects 0.00001 × 295.02 × 22.22 ≈ 0.0656 px/s after one step, with heading 0,
// which points from the origin toward the anchor at (300, 0).
TEST_F(EntityPhysics, OrbitSpringActsOnlyBeyond256Pixels) {
  struct Case {
    float orbitx, orbity;  // the entity sits at the origin
    double expectedSpeed;  // after one step
    const char* what;
  } cases[] = {
      {-1, 300, 0, "orbitx -1 means no orbit"},
      {200, 0, 0, "inside 256 pixels"},
      {300, 0, 0.00001 * 295.01953125 * nominalMs, "300 pixels along an axis"},
  };
  for (const Case& c : cases) {
    Body body;
    body.orbitx = c.orbitx;
    body.orbity = c.orbity;
    body.physics();
    EXPECT_NEAR(body.speed, c.expectedSpeed, 1e-6) << c.what;
    if (c.expectedSpeed > 0) {
      EXPECT_NEAR(body.movrot, 0, 1e-4) << "pulled toward the anchor";
    }
    // The list must be empty after the step in every case, including the ones with no pull.
    EXPECT_TRUE(body.forceList.empty()) << c.what;
  }
}

// Two pushes of 5 at 0 and 180 degrees sum to zero, so speed and heading stay as set, yet both
// forces must still leave the queue.
TEST_F(EntityPhysics, OppositeForcesCancelButAreConsumed) {
  Body body;
  body.speed = 10;
  body.movrot = 90;
  body.add_force(0, 5);
  body.add_force(180, 5);
  body.physics();
  EXPECT_NEAR(body.speed, 10, 1e-4);
  EXPECT_NEAR(body.movrot, 90, 1e-3);
  EXPECT_TRUE(body.forceList.empty());
}

// While ignorePhysics is set, speed stays 0 and the queue stays within maxQueuedForces + 1 entries
// despite 1000 adds. After the flag clears, one step must apply the whole 500-frame total: fx =
// 250 and fy = 125 give hypot ≈ 279.5, scaled by nominalMs / mass, at atan2 ≈ 26.57 degrees.
// Bounding the queue must therefore keep the sum.
TEST_F(EntityPhysics, ForcesQueuedWhileIgnoringPhysicsApplyLaterAndStayBounded) {
  Body body;
  body.ignorePhysics = 1;
  for (int frame = 0; frame < 500; ++frame) {
    body.add_force(0, 0.5f);
    body.add_force(90, 0.25f);
    body.physics();
  }
  EXPECT_EQ(body.speed, 0);
  EXPECT_LE(body.forceList.size(), maxQueuedForces + 1);
  body.ignorePhysics = 0;
  body.physics();
  double fx = 500 * 0.5, fy = 500 * 0.25;
  EXPECT_NEAR(body.speed, std::hypot(fx, fy) * nominalMs / body.mass, 1e-2);
  EXPECT_NEAR(body.movrot, std::atan2(fy, fx) * 180 / M_PI, 1e-3);
  EXPECT_TRUE(body.forceList.empty());
}

// maxVelocity -1 leaves 450 uncapped, 0 stops the entity, and 90 clamps it. ignoreMovement keeps
// the speed but leaves x at 0. x advances speed × nominalMs / 1000 px, so 450 px/s moves 10 px.
TEST_F(EntityPhysics, SpeedCapAndMovement) {
  struct Case {
    float maxVelocity;
    int ignoreMovement;
    float expectedSpeed;
    float expectedX;
  } cases[] = {
      {-1, 0, 450, static_cast<float>(450 * nominalMs / 1000)},
      {0, 0, 0, 0},
      {90, 0, 90, static_cast<float>(90 * nominalMs / 1000)},
      {-1, 1, 450, 0},
  };
  for (const Case& c : cases) {
    Body body;
    body.speed = 450;
    body.spin = 3;
    body.maxVelocity = c.maxVelocity;
    body.ignoreMovement = c.ignoreMovement;
    body.physics();
    EXPECT_FLOAT_EQ(body.speed, c.expectedSpeed) << c.maxVelocity << " " << c.ignoreMovement;
    EXPECT_NEAR(body.x, c.expectedX, 1e-3) << c.maxVelocity << " " << c.ignoreMovement;
    EXPECT_EQ(body.rot, 3) << "spin turns whatever the movement";
  }
}

// At rate 0.25 both the distance moved and the speed gained from a push are a quarter of their
// full-rate values, while spin still adds its full 2 degrees. A push of 1 on the default mass of 2
// gives 22.22 / 2 ≈ 11.11.
TEST_F(EntityPhysics, SlowMotionScalesMovementAndForcesButNotSpin) {
  struct Result {
    float x, pushedSpeed, rot;
  };
  auto step = [](double rate) {
    setSimTimeRate(rate);
    Body mover;
    mover.speed = 100;
    mover.spin = 2;
    mover.physics();
    Body pushed;
    pushed.add_force(90, 1);
    pushed.physics();
    return Result{mover.x, pushed.speed, mover.rot};
  };
  Result full = step(1.0);
  Result slow = step(0.25);
  EXPECT_NEAR(full.x, 100 * nominalMs / 1000, 1e-4);
  EXPECT_NEAR(slow.x * 4, full.x, 1e-4);
  EXPECT_NEAR(full.pushedSpeed, nominalMs / 2, 1e-4);
  EXPECT_NEAR(slow.pushedSpeed * 4, full.pushedSpeed, 1e-4);
  EXPECT_EQ(slow.rot, full.rot);
}

// bump(30, 10) on mass 2 gives 10 / 2 = 5 along 30 + 180 = 210 degrees, so the body moves away
// from the given angle. fmod folds a negative heading into 0–360.
TEST_F(EntityPhysics, BumpAndAddSpeed) {
  Body body;
  body.bump(30, 10);  // mass 2, at rest
  EXPECT_NEAR(body.speed, 5, 1e-5);
  EXPECT_NEAR(std::fmod(body.movrot + 360, 360), 210, 1e-4);

  Body still;
  still.ignorePhysics = 1;
  still.bump(0, 10);
  EXPECT_EQ(still.speed, 0);

  // Adding 4 at 90 degrees to a speed of 3 at heading 0 sums the vectors (3, 4), giving 5 at about
  // 53.13 degrees.
  Body moving;
  moving.speed = 3;
  moving.addSpeed(4, 90);
  EXPECT_NEAR(moving.speed, 5, 1e-5);
  EXPECT_NEAR(moving.movrot, std::atan2(4, 3) * 180 / M_PI, 1e-4);
}

// Zero mass, negative mass, a NaN angle, an infinite amount, and a tiny mass with a huge amount
// each go through bump, add_force and addSpeed and then three steps; position, speed and both
// angles must stay finite.
TEST_F(EntityPhysics, NoNaNOrInfinityReachesAPosition) {
  struct Case {
    float mass;
    float angle;
    float amount;
  } cases[] = {{0, 0, 10}, {-1, 45, 10}, {2, NAN, 5}, {2, 0, INFINITY}, {1e-30f, 0, 1e30f}};
  for (const Case& c : cases) {
    Body body;
    body.mass = c.mass;
    body.bump(c.angle, c.amount);
    body.add_force(c.angle, c.amount);
    body.addSpeed(c.amount, c.angle);
    for (int i = 0; i < 3; ++i) body.physics();
    for (float v : {body.x, body.y, body.speed, body.movrot, body.rot})
      EXPECT_TRUE(std::isfinite(v)) << c.mass << " " << c.angle << " " << c.amount;
  }
}

// remove() must take a out of the list and clear its forces and its ignore list, and a second call
// must change nothing. resetSimWorld must also take b out of the world.
TEST_F(EntityPhysics, WorldListsAndRemove) {
  SimWorld& world = simWorld();
  Ref<Body> a = makeRef<Body>();
  Ref<Body> b = makeRef<Body>();
  a->enterWorld(world.shipList);
  b->enterWorld(world.shipList);
  a->add_force(0, 1);
  a->ignoreList.addLast(makeRef<Gertrude>());
  a->remove();
  EXPECT_FALSE(a->inWorld());
  EXPECT_TRUE(a->forceList.empty());
  EXPECT_TRUE(a->ignoreList.empty());
  a->remove();  // twice is harmless
  EXPECT_EQ(world.shipList.size(), 1u);
  EXPECT_EQ(world.shipList.first().get(), b.get());
  resetSimWorld();
  EXPECT_FALSE(b->inWorld());
}

// Body overrides none of these, so calling any of the three must throw FatalError.
TEST_F(EntityPhysics, AbstractOperationsAreRunTimeErrors) {
  Body body;
  EXPECT_THROW(body.update(), FatalError);
  EXPECT_THROW(body.death(), FatalError);
  EXPECT_THROW(body.setClass(), FatalError);
}

// StatBase defaults thrust to 0.37 and copies keep set fields. Summing an empty list gives a zero
// bonus. The StatBase in the list is passed over, and bonus fields add: damage 1.5 + 2 = 3.5,
// burst 2 + 0, shotdurable 0 + 1.
TEST(StatRecords, CopiesAndSums) {
  StatBase base;
  EXPECT_FLOAT_EQ(base.thrust, 0.37f);
  base.armour = 42;
  EXPECT_EQ(copyStatBase(&base)->armour, 42);

  RefList<Object> list;
  EXPECT_EQ(sumStatBonuses(list)->damage, 0);
  auto one = makeRef<StatBonus>();
  one->damage = 1.5f;
  one->burst = 2;
  auto two = makeRef<StatBonus>();
  two->damage = 2;
  two->shotdurable = 1;
  list.addLast(one);
  list.addLast(makeRef<StatBase>());  // not a bonus: skipped
  list.addLast(two);
  Ref<StatBonus> sum = sumStatBonuses(list);
  EXPECT_FLOAT_EQ(sum->damage, 3.5f);
  EXPECT_EQ(sum->burst, 2);
  EXPECT_EQ(sum->shotdurable, 1);
  EXPECT_EQ(copyStatBonus(two.get())->shotdurable, 1);
}

}  // namespace
