/*
 * Tests for the per-frame look of particles and for particle layers. advanceSpriteLook is checked
 * for its fade near the end of life, its floors and ceilings, and its return value, which turns
 * false when life runs out. ParticleLayers is checked for moving, culling dead particles and
 * clamping the layer index.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sim/particle_layers.h"
#include "sim/sprite_look.h"

namespace {

// One frame at 45 frames per second, about 22.2 ms.
constexpr float frameMs = 1000.0f / 45.0f;

// With flicker 0, fadeAlpha follows lifetimer / 350 once 350 ms or less remain: 175 gives 0.5 and
// 35 gives 0.1. A lifetimer of 0 and any non-zero flicker leave it at 1.
TEST(SpriteLook, FadeStartsWith350MsLeftUnlessFlickerTwo) {
  struct Case {
    int flicker;
    float lifetimer;
    float fadeAlpha;
  };
  const Case cases[] = {
      {0, 1000, 1.0f}, {0, 351, 1.0f}, {0, 350, 1.0f}, {0, 175, 0.5f}, {0, 35, 0.1f},
      {1, 175, 1.0f},  {2, 175, 1.0f}, {2, 35, 1.0f},  {0, 0, 1.0f},   {3, 100, 1.0f},
  };
  for (const Case& c : cases) {
    Particle p;
    p.flicker = static_cast<std::uint8_t>(c.flicker);
    p.lifetimer = c.lifetimer;
    advanceSpriteLook(p, 1.0f, 1.0f);
    EXPECT_NEAR(p.fadeAlpha, c.fadeAlpha, 1e-6)
        << "flicker " << c.flicker << " life " << c.lifetimer;
  }
}

// After one frame, scale stops at 0.01, speed at 0, dist at 0.001 and shade at 0, and alpha is
// held at 1 despite alphaSpeed 2.
TEST(SpriteLook, DriftClamps) {
  Particle p;
  p.scaleSpeed = -5;
  p.accel = -10;
  p.speed = 3;
  p.distSpeed = -5;
  p.distShade = 1;
  p.alphaSpeed = 2;
  EXPECT_TRUE(advanceSpriteLook(p, frameMs, 1.0f));
  EXPECT_FLOAT_EQ(p.scale, 0.01f);
  EXPECT_FLOAT_EQ(p.speed, 0.0f);
  EXPECT_FLOAT_EQ(p.dist, 0.001f);
  EXPECT_EQ(p.shade, 0);
  EXPECT_FLOAT_EQ(p.alpha, 1.0f);
}

TEST(SpriteLook, LifeRunsOutAndZeroMeansForever) {
  Particle mortal;
  mortal.lifetimer = 990;
  int frames = 0;
  while (advanceSpriteLook(mortal, frameMs, 1.0f)) ++frames;
  EXPECT_EQ(frames, 44);  // the 45th frame of 22.2 ms passes 990 ms
  Particle forever;
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(advanceSpriteLook(forever, frameMs, 1.0f));
}

// Odd-numbered particles live 10 ms and die in the first frame. Survivors keep insertion order,
// move 45 × 22.2 / 1000 = 1 px along y, and turn by their spin of 2.
TEST(ParticleLayers, MovesCullsAndKeepsOrder) {
  ParticleLayers layers;
  for (int i = 0; i < 6; ++i) {
    Particle p;
    p.x = static_cast<float>(i);
    p.speed = 45;
    p.directionX = 0;
    p.directionY = 1;
    p.lifetimer = (i % 2) ? 10.0f : 5000.0f;
    p.spin = 2;
    ASSERT_TRUE(layers.add(i == 4 ? 42 : 3, p));
  }
  layers.update(frameMs, 1.0f);
  EXPECT_EQ(layers.count(), 3u);  // 1, 3 and 5 died
  ASSERT_EQ(layers.layer(3).size(), 2u);
  ASSERT_EQ(layers.layer(8).size(), 1u);  // layer 42 clamps to the top layer
  EXPECT_FLOAT_EQ(layers.layer(3)[0].x, 0.0f);
  EXPECT_FLOAT_EQ(layers.layer(3)[1].x, 2.0f);
  EXPECT_NEAR(layers.layer(3)[1].y, 1.0f, 1e-5);
  EXPECT_FLOAT_EQ(layers.layer(3)[1].rot, 2.0f);
}

}  // namespace
