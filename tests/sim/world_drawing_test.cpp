#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "platform/image_batch.h"
#include "screens/hud_screen_support.h"
#include "shell/camera.h"
#include "shell/data_directories.h"
#include "sim/beam.h"
#include "sim/effects.h"
#include "sim/sprite.h"
#include "sim/world_drawing.h"

namespace {

class WorldLayers : public HudBattleScreen {
 protected:
  void SetUp() override {
    HudBattleScreen::SetUp();
    resetEffects();
    resetWorldDrawingImages();
    // The view's top-left corner is the world point (1000, 500).
    camera_.x = -1000;
    camera_.y = -500;
  }
  void TearDown() override {
    setImageBatchObserver(nullptr);
    resetEffects();
    resetWorldDrawingImages();
    HudBattleScreen::TearDown();
  }

  static std::string effectImage(const std::string& file) {
    return dataDirectories.effectGfxDir + file;
  }

  // A particle on screen at (sx, sy) of the view.
  Particle particle(const std::string& file, const std::string& blend, float sx, float sy) {
    Particle p;
    p.image = effects().particles.intern(effectImage(file));
    p.blend = effects().particles.intern(blend);
    p.x = sx - camera_.x;
    p.y = sy - camera_.y;
    return p;
  }
  void add(int layer, const Particle& p) { ASSERT_TRUE(effects().particles.add(layer, p)); }

  // A sprite drawn on a layer at (sx, sy) of the view.
  Ref<Sprite> sprite(const std::string& path, int layer, float sx, float sy) {
    auto s = makeRef<Sprite>();
    s->gfxPath = path;
    s->layer = layer;
    s->RGB = {255, 255, 255};
    s->x = sx - camera_.x;
    s->y = sy - camera_.y;
    s->init();
    s->frameoffset = 0;
    return s;
  }

  WorldDrawStats draw(const std::vector<Ref<BeamGraphic>>& beams = {}) {
    setClearColor(2, 4, 8);
    clearBackBuffer();
    return drawWorldLayers(effects(), camera_, beams);
  }

  Camera camera_;
};

TEST_F(WorldLayers, SpritesParticlesAndBeamsInTheirLayers) {
  useResolution(320, 240);
  // Layer 1: a blue glow under everything, and a darker one further away.
  Particle glow = particle("glow_soft.png", "alpha", 60, 60);
  glow.RGB[0] = 80;
  glow.RGB[1] = 140;
  glow.RGB[2] = 255;
  glow.scale = 1.5f;
  add(1, glow);
  Particle far = glow;
  far.x += 200;  // at depth 2 it lands halfway toward the centre
  far.dist = 2;
  far.shade = 80;
  add(1, far);
  // Layer 4: a ship, one flashing from a hit, and a floating text.
  Ref<Sprite> ship = sprite(dataDirectories.shipGfxDir + "hornet.png", 4, 160, 120);
  ship->rot = 30;
  Ref<Sprite> hit = sprite(dataDirectories.shipGfxDir + "hornet.png", 4, 250, 190);
  hit->rot = -90;
  hit->scale = 0.5f;
  hit->hitTween = 0.7f;
  Ref<Sprite> words = sprite("", 4, 20, 200);
  words->text = "+50";
  words->RGB = {255, 220, 90};
  // Layer 5: laser streaks at four angles, sparks in light, an animated
  // strip on both halves, a shaded smudge.
  for (int i = 0; i < 4; ++i) {
    Particle streak = particle("shot_laser.png", "light", 40 + i * 30.0f, 150);
    streak.rot = i * 30.0f;
    streak.RGB[1] = 120;
    streak.RGB[2] = 60;
    add(5, streak);
  }
  for (int i = 0; i < 6; ++i) {
    Particle spark = particle("spark.png", "light", 200 + i * 18.0f, 40 + (i % 2) * 14.0f);
    spark.scale = 0.6f + i * 0.3f;
    spark.rot = i * 15.0f;
    spark.alpha = 1.0f - i * 0.1f;
    add(5, spark);
  }
  for (int phase = 0; phase < 2; ++phase) {
    Particle blast = particle("explode1.png", "light", 270 + phase * 30.0f, 120);
    blast.animated = 1;
    blast.frameoffset = static_cast<std::uint8_t>(phase);
    add(5, blast);
  }
  Particle smudge = particle("glow_soft.png", "shade", 160, 120);
  smudge.RGB[0] = 120;
  smudge.RGB[1] = 120;
  smudge.RGB[2] = 120;
  smudge.scale = 0.6f;
  add(5, smudge);
  // A beam across the lower part of the view, drawn after layer 3.
  auto beam = makeRef<BeamGraphic>();
  beam->x1 = 1010;
  beam->y1 = 730;
  beam->x2 = 1310;
  beam->y2 = 690;
  beam->style = 0;

  WorldDrawStats stats = draw({beam});
  EXPECT_EQ(stats.spritesDrawn, 3u);
  EXPECT_EQ(stats.particlesDrawn, 15u);
  EXPECT_EQ(stats.beamsDrawn, 1u);
  expectMatchesReference("world_layers");
}

TEST_F(WorldLayers, OneGeometryCallPerLayerImageAndBlend) {
  useResolution(320, 240);
  struct Call {
    const Image* image;
    BlendMode blend;
    std::size_t quads;
  };
  std::vector<Call> calls;
  setImageBatchObserver([&](const Image& image, int, BlendMode blend, std::size_t quads) {
    calls.push_back({&image, blend, quads});
  });
  // Layer 2: glows and sparks interleaved, and glows in light too.
  for (int i = 0; i < 10; ++i) {
    add(2, particle("glow_soft.png", "alpha", 10.0f + i * 20, 50));
    Particle spark = particle("spark.png", "light", 10.0f + i * 20, 90);
    spark.rot = i * 36.0f;
    add(2, spark);
  }
  for (int i = 0; i < 5; ++i) add(2, particle("glow_soft.png", "light", 10.0f + i * 20, 130));
  // Off screen, invisible or without an image: never sent.
  add(2, particle("glow_soft.png", "alpha", -500, 50));
  Particle faded = particle("glow_soft.png", "alpha", 50, 50);
  faded.alpha = 0;
  add(2, faded);
  add(2, particle("no_such_picture.png", "alpha", 50, 50));
  // Layer 6: sparks only.
  for (int i = 0; i < 7; ++i) add(6, particle("spark.png", "light", 10.0f + i * 20, 200));
  // Layer 4: three sprites of one image share a call; the text between
  // the second and third splits them.
  for (int i = 0; i < 3; ++i) sprite(dataDirectories.shipGfxDir + "hornet.png", 4, 40.0f * i, 60);
  Ref<Sprite> words = sprite("", 4, 10, 10);
  words->text = "hello";
  sprite(dataDirectories.shipGfxDir + "hornet.png", 4, 200, 60);

  WorldDrawStats stats = draw();
  EXPECT_EQ(stats.particlesDrawn, 32u);
  EXPECT_EQ(stats.particlesSkipped, 3u);
  EXPECT_EQ(stats.spritesDrawn, 5u);
  ASSERT_EQ(calls.size(), 6u);
  const std::size_t quads[] = {10, 10, 5, 3, 1, 7};
  const BlendMode blends[] = {BlendMode::Alpha, BlendMode::Light, BlendMode::Light,
                              BlendMode::Alpha, BlendMode::Alpha, BlendMode::Light};
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].quads, quads[i]) << "call " << i;
    EXPECT_EQ(calls[i].blend, blends[i]) << "call " << i;
  }
  // Layer 2's glows and layer 6's sparks are one image each.
  EXPECT_EQ(calls[0].image, calls[2].image);
  EXPECT_NE(calls[0].image, calls[1].image);
  EXPECT_EQ(calls[1].image, calls[5].image);
}

TEST_F(WorldLayers, ValuesFromAPeerNeverBreakTheDrawing) {
  useResolution(64, 48);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float x, y, scale, rot, dist, alpha;
    int shade;
    bool drawn;
  };
  const Case cases[] = {
      {32, 24, 1e30f, 0, 1, 1, 0, true},     // drawn at the largest scale, cut to the screen
      {32, 24, -1e30f, 45, 1, 1, 0, true},   // mirrored and turned, just as large
      {32, 24, 1e30f, 90, 1, 1, 0, true},    // on its side
      {32, 24, nan, 0, 1, 1, 0, false},      // no scale, nothing
      {32, 24, inf, 0, 1, 1, 0, false},      //
      {nan, 24, 1, 0, 1, 1, 0, false},       // nowhere
      {1e30f, 1e30f, 1, 0, 1, 1, 0, false},  // far away
      {32, 24, 1, nan, 1, 1, 0, true},       // unturned
      {32, 24, 1, 0, nan, 1, 0, true},       // no depth: the battle's plane
      {32, 24, 1, 0, 0.001f, 1, 0, true},    // very near, still at the centre
      {32, 24, 1, 0, 1, nan, 0, false},      // no alpha
      {32, 24, 1, 0, 1, 1, INT_MIN, true},   // shade at either end
      {32, 24, 1, 0, 1, 1, INT_MAX, true},
  };
  for (const Case& c : cases) {
    resetEffects();
    Ref<Sprite> s = sprite(dataDirectories.shipGfxDir + "hornet.png", 4, 0, 0);
    s->x = c.x - camera_.x;
    s->y = c.y - camera_.y;
    s->scale = c.scale;
    s->rot = c.rot;
    s->dist = c.dist;
    s->alpha = c.alpha;
    s->shade = c.shade;
    s->hitTween = nan;
    Particle p = particle("glow_soft.png", "light", c.x, c.y);
    p.scale = c.scale;
    p.rot = c.rot;
    p.dist = c.dist;
    p.alpha = c.alpha;
    p.shade = c.shade;
    add(2, p);
    WorldDrawStats stats = draw();
    EXPECT_EQ(stats.spritesDrawn, c.drawn ? 1u : 0u) << c.x << " " << c.scale << " " << c.rot;
    EXPECT_EQ(stats.particlesDrawn, c.drawn ? 1u : 0u) << c.x << " " << c.scale << " " << c.rot;
  }
  // A huge quad along the axes is cut to the screen: the glow's middle
  // fills the whole of it.
  resetEffects();
  Particle huge = particle("glow_soft.png", "alpha", 32, 24);
  huge.scale = 1e30f;
  add(2, huge);
  draw();
  Rgba corner = backBuffer().pixel(0, 0);
  EXPECT_GT(corner.r, 200);
}

TEST_F(WorldLayers, AnimationStripsShowOneHalfByTheBlinkAndThePhase) {
  useResolution(64, 48);
  auto shot = [&](int blinkOn, int phase) {
    resetEffects();
    frameTiming.blinkOn = blinkOn;
    Particle blast = particle("explode1.png", "alpha", 32, 24);
    blast.animated = 1;
    blast.frameoffset = static_cast<std::uint8_t>(phase);
    add(5, blast);
    draw();
    return backBuffer();
  };
  auto same = [](const Pixmap& a, const Pixmap& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + static_cast<std::size_t>(a.pitch()) * a.height(),
                      b.data());
  };
  Pixmap first = shot(0, 0);
  Pixmap second = shot(1, 0);
  EXPECT_FALSE(same(first, second));
  EXPECT_TRUE(same(shot(1, 1), first));
  EXPECT_TRUE(same(shot(0, 1), second));
}

TEST_F(WorldLayers, TheHookRunsBeforeEachLayer) {
  std::vector<int> layers;
  drawWorldLayers(effects(), camera_, {}, [&](int layer) { layers.push_back(layer); });
  EXPECT_EQ(layers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(BlendModeNames, NamesAndNumbers) {
  EXPECT_EQ(blendModeNamed("light"), BlendMode::Light);
  EXPECT_EQ(blendModeNamed("4"), BlendMode::Light);
  EXPECT_EQ(blendModeNamed("shade"), BlendMode::Shade);
  EXPECT_EQ(blendModeNamed("solid"), BlendMode::Solid);
  EXPECT_EQ(blendModeNamed("alpha"), BlendMode::Alpha);
  EXPECT_EQ(blendModeNamed(""), BlendMode::Alpha);
  EXPECT_EQ(blendModeNamed("LIGHT!"), BlendMode::Alpha);
}

}  // namespace
