/*
 * Exercises emitters and their particles on the world fixture. It covers creation from effect
 * scripts, emission through updateEmitters (bursts, endless timers, the per-frame cap and lag
 * limits), the particles they leave in the layered store, the message path that carries emitters
 * between players, and the bracketed text form. Later tests run one seeded frame sequence with
 * particles stepped on one thread and again on a worker, then compare every particle field. The
 * last tests check the worker's dropped steps and the capped table of image and blend names. Tests
 * share effects(), so runEffects resets it before each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/log.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "sim/effects.h"
#include "sim/emitter.h"
#include "sim/particle_layers.h"
#include "stage/world_fixture.h"

namespace {

// Helpers on top of WorldFixture. A second spawnEmitter argument of 1 puts the emitter in
// effects().emitterList, while 0 leaves it out, as the first test checks.
class Emitters : public WorldFixture {
 protected:
  // An emitter in the list that always shows its particles.
  Ref<Emitter> listed(int num, int interval) {
    Ref<Emitter> e = spawnEmitter("", 1);
    e->num = num;
    e->interval = interval;
    // Besides forcing display, onscreenOverride 1 exempts the emitter from the lag limits, as
    // LagRestsEndlessEmittersAndCutsBursts checks.
    e->onscreenOverride = 1;
    // One image is enough to make particles; with the list empty, HugeBurstsAreSpreadOverFrames
    // expects none to be made.
    e->gfxFileList = {"spark.png"};
    return e;
  }
  // Total over all layers, counting what every emitter made so far.
  std::size_t particles() const { return effects().particles.count(); }
};

TEST_F(Emitters, EffectScriptFillsTheEmitter) {
  effectScript(
      "spark",
      "function init() e.num = 8 e.speed = 5 e.addGFX('spark.png') e.setRGB(1, 2, 3) end\n");
  // Keep 0 runs the effect script's init on the emitter but leaves it out of emitterList.
  Ref<Emitter> e = spawnEmitter("spark", 0);
  EXPECT_EQ(e->name, "spark");
  EXPECT_EQ(e->num, 8);
  EXPECT_FLOAT_EQ(e->speed, 5.0f);
  EXPECT_EQ(e->gfxFileList, (std::vector<std::string>{"spark.png"}));
  EXPECT_EQ(e->RGB, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(effects().emitterList.size(), 0u);  // keep 0: not kept locally
  // A nameless emitter runs no script and keeps the default white of 255 in each channel.
  Ref<Emitter> plain = spawnEmitter("", 1);
  EXPECT_EQ(plain->RGB, (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(effects().emitterList.size(), 1u);
}

TEST_F(Emitters, BurstOfEightThenGone) {
  // num 8 with interval 0 is a one-shot burst: one updateEmitters call emits all eight, then drops
  // the finished emitter from the list.
  Ref<Emitter> e = listed(8, 0);
  updateEmitters();
  EXPECT_EQ(particles(), 8u);
  EXPECT_EQ(e->emittednum, 8);
  EXPECT_EQ(effects().emitterList.size(), 0u);
}

TEST_F(Emitters, EndlessEmitterSpacesItsEmissions50To150Ms) {
  // num -1 never finishes; each emission draws the next wait from interval plus or minus
  // intervalVar, here 100 ± 50 ms, which interval_timer must show.
  Ref<Emitter> e = listed(-1, 100);
  e->intervalVar = 50;
  int last = e->emittednum;
  for (int frame = 0; frame < 400; ++frame) {
    updateEmitters();
    if (e->emittednum != last) {
      EXPECT_EQ(e->emittednum, last + 1) << "frame " << frame;  // a 22 ms frame holds at most one
      EXPECT_GE(e->interval_timer, 50);
      EXPECT_LE(e->interval_timer, 150);
      last = e->emittednum;
    }
  }
  // With 22 ms frames, 400 frames span 8800 ms: at most 8800/50 = 176 and at least 8800/150 = 58
  // emissions, each bound loosened by two for the partial waits at the ends.
  EXPECT_GT(e->emittednum, 400 * 22 / 150 - 2);
  EXPECT_LT(e->emittednum, 400 * 22 / 50 + 2);
  EXPECT_EQ(effects().emitterList.size(), 1u);
}

TEST_F(Emitters, HugeBurstsAreSpreadOverFrames) {
  // A million-particle burst: one update emits only maxEmissionsPerFrame of them and the rest wait
  // for later frames.
  Ref<Emitter> e = listed(1000000, 0);
  e->gfxFileList.clear();
  e->scale = 0.05f;  // too small to show: only the count matters
  updateEmitters();
  EXPECT_EQ(e->emittednum, maxEmissionsPerFrame);
  EXPECT_EQ(particles(), 0u);
}

TEST_F(Emitters, LagRestsEndlessEmittersAndCutsBursts) {
  // Five lag frames. The two emitters with onscreenOverride 0 are limited: the endless one emits
  // nothing and the burst of 50 gets only 10 this frame, while the overriding burst emits all 50.
  frameTiming.lagFrames = 5;
  Ref<Emitter> endless = listed(-1, 10);
  endless->onscreenOverride = 0;
  Ref<Emitter> burst = listed(50, 0);
  burst->onscreenOverride = 0;
  Ref<Emitter> insisting = listed(50, 0);  // onscreenOverride 1: no lag limit
  updateEmitters();
  EXPECT_EQ(endless->emittednum, 0);
  EXPECT_EQ(burst->emittednum, 10);
  EXPECT_EQ(insisting->emittednum, 50);
}

TEST_F(Emitters, ParticlesTakeTheEmitterLook) {
  Ref<Emitter> e = listed(1, 0);
  e->x = 100;
  e->y = -40;
  // The top layer is 8 here, so 12 lands in layer 8.
  e->layer = 12;  // clamps to the top layer
  e->speed = 50;
  // movrot is in degrees: 90 gives direction (cos 90°, sin 90°) = (0, 1).
  e->movrot = 90;
  e->lifetimer = 1000;
  e->RGB = {10, 20, 30};
  e->blend = "light";
  updateEmitters();
  ASSERT_EQ(effects().particles.layer(8).size(), 1u);
  const Particle& p = effects().particles.layer(8)[0];
  EXPECT_FLOAT_EQ(p.x, 100);
  EXPECT_FLOAT_EQ(p.y, -40);
  EXPECT_FLOAT_EQ(p.speed, 50);
  EXPECT_NEAR(p.directionX, 0, 1e-6);
  EXPECT_NEAR(p.directionY, 1, 1e-6);
  EXPECT_FLOAT_EQ(p.lifetimer, 1000);
  EXPECT_EQ(p.RGB[2], 30);
  EXPECT_EQ(effects().particles.nameOf(p.blend), "light");
  // Images are stored as numbers in the name table and read back with nameOf; the bare file name
  // gains the effect graphics folder.
  EXPECT_NE(effects().particles.nameOf(p.image).find("gfx/effectGraphics/spark.png"),
            std::string::npos);
}

TEST_F(Emitters, TinyParticlesAreNeverMade) {
  Ref<Emitter> e = listed(3, 0);
  // At scale 0.1 the three emissions still count but make no particles, like the 0.05 scale above.
  e->scale = 0.1f;
  updateEmitters();
  EXPECT_EQ(e->emittednum, 3);
  EXPECT_EQ(particles(), 0u);
}

TEST_F(Emitters, UploadReachesOnlyTheAddressedPlayer) {
  std::vector<int> sentTo;
  // Records each outgoing send in place of the network.
  effects().sendToRemotePlayers = [&](int toPlayer, const EmitterMessage&) {
    sentTo.push_back(toPlayer);
  };
  effects().localPlayer = 1;
  Ref<Emitter> e = spawnEmitter("", 0);
  // upload sends to the given player, but only messages for localPlayer 1, or for player 0 below,
  // land in pendingMessages; this one leaves it empty.
  e->upload(2, 0, 0);
  EXPECT_EQ(effects().pendingMessages.size(), 0u);  // player 2 is not this instance's own
  e->upload(1, 0, 0);
  // The second argument, 77, becomes the attachIDNUM of both the queued message and the emitter
  // itself.
  e->upload(0, 77, 0);
  EXPECT_EQ(sentTo, (std::vector<int>{2, 1, 0}));
  ASSERT_EQ(effects().pendingMessages.size(), 2u);
  EXPECT_EQ(effects().pendingMessages[1].attachIDNUM, 77);
  EXPECT_EQ(e->attachIDNUM, 77);
}

TEST_F(Emitters, MessagesMakeOrUpdateEmitters) {
  EmitterMessage message;
  // The text carries the settings in the bracketed form; the images come back reversed, and layer
  // -4 is clamped up to 0.
  message.text = "[gfxfile]a.png[gfxfile]b.png[speed]5";
  message.name = "boom";
  message.num = 3;
  message.interval = 100;
  message.layer = -4;
  message.attachIDNUM = 0;
  receiveEmitterMessage(message);
  ASSERT_EQ(effects().emitterList.size(), 1u);
  Ref<Emitter> made = effects().emitterList.first();
  EXPECT_EQ(made->gfxFileList, (std::vector<std::string>{"b.png", "a.png"}));
  EXPECT_EQ(made->layer, 0);
  EXPECT_EQ(made->num, 3);

  // With updateInPlace set, a message matching the emitter made above rewrites it. Receiving it
  // twice still leaves one emitter with one image, so the image list is rebuilt rather than
  // appended to.
  message.updateInPlace = 1;
  message.text = "[gfxfile]c.png[speed]9";
  receiveEmitterMessage(message);
  receiveEmitterMessage(message);
  ASSERT_EQ(effects().emitterList.size(), 1u);                        // overwritten in place
  EXPECT_EQ(made->gfxFileList, (std::vector<std::string>{"c.png"}));  // replaced, not grown
  EXPECT_FLOAT_EQ(made->speed, 9.0f);

  // With neither that name nor an attach target 42 to be found, the update falls back to making a
  // new emitter and logs the missing target.
  message.name = "other";
  message.attachIDNUM = 42;
  startLogCapture();
  receiveEmitterMessage(message);
  std::string log = stopLogCapture();
  EXPECT_EQ(effects().emitterList.size(), 2u);  // no match: a new one
  EXPECT_NE(log.find("   could not find attach target for other"), std::string::npos) << log;
}

TEST_F(Emitters, PendingMessagesAreReceivedOnce) {
  Ref<Emitter> e = spawnEmitter("", 0);
  e->num = 2;
  // Upload to player 0 queues a message. The first receive makes one listed emitter and empties
  // the queue, so the second receive makes nothing.
  e->upload(0, 0, 0);
  receivePendingEmitterMessages();
  receivePendingEmitterMessages();
  EXPECT_EQ(effects().emitterList.size(), 1u);
  EXPECT_TRUE(effects().pendingMessages.empty());
}

// ---- the emitter text form ----

TEST(EmitterText, ImagesComeBackInReverseOrder) {
  auto e = makeRef<Emitter>();
  // fromString reads images from the end of the text, so a.png then b.png comes back as b.png,
  // a.png.
  e->fromString("[gfxfile]a.png[gfxfile]b.png[speed]5");
  EXPECT_FLOAT_EQ(e->speed, 5.0f);
  EXPECT_EQ(e->gfxFileList, (std::vector<std::string>{"b.png", "a.png"}));
}

TEST(EmitterText, UnknownKeysChangeNothing) {
  auto e = makeRef<Emitter>();
  // An unknown key is skipped without touching any field, so the written form equals a fresh
  // emitter's.
  e->fromString("[colour]3");
  EXPECT_EQ(e->toString(), makeRef<Emitter>()->toString());
}

TEST(EmitterText, WriterOrderAndNumberForms) {
  auto e = makeRef<Emitter>();
  e->gfxFileList = {"spark.png"};
  // rot and movrotVar are written as whole numbers cut toward zero (45.9 to 45, -12.7 to -12),
  // while speed is written with eight decimals.
  e->rot = 45.9f;
  e->movrotVar = -12.7f;
  e->speed = 2.5f;
  e->RGB = {255, 7, 255};
  e->blend = "light";
  std::string text = e->toString();
  EXPECT_EQ(
      text.rfind(
          "[gfxclass]0[gfxfile]spark.png[anim]0[blend]light[intervalVar]0[posVar]0[rot]45[rotVar]0",
          0),
      0u)
      << text;
  EXPECT_NE(text.find("[movrotVar]-12[speed]2.50000000["), std::string::npos) << text;
  EXPECT_NE(text.find("[R]255[G]7[B]255[trail]0"), std::string::npos) << text;
  // [trail] is the last key written.
  EXPECT_EQ(text.substr(text.size() - 8), "[trail]0");
}

TEST(EmitterText, EveryFieldSurvivesTheRoundTrip) {
  // Every field gets a non-default value, so a field the writer skips or the reader misreads
  // changes the second text.
  auto e = makeRef<Emitter>();
  e->gfxClass = 1;
  e->gfxFileList = {"b.png", "a.png"};
  e->animated = 1;
  e->blend = "shade";
  e->intervalVar = 9;
  e->posVar = 4;
  e->rot = 10;
  e->rotVar = 20;
  e->spin = 1.25f;
  e->spinVar = 0.5f;
  e->movrot = 270;
  e->movrotX = -30;
  e->movrotY = 40;
  e->movrotVar = 15;
  e->speed = 100;
  e->speedVar = 12.5f;
  e->accel = -0.75f;
  e->accelVar = 0.125f;
  e->dist = 0.5f;
  e->distVar = 0.25f;
  e->distSpeed = 0.01f;
  e->distSpeedVar = 0.002f;
  e->distShade = 0;
  e->lifetimer = 1200;
  e->lifetimerVar = 300;
  e->alpha = 0.8f;
  e->alphaVar = 0.1f;
  e->alphaSpeed = -0.02f;
  e->alphaSpeedVar = 0.01f;
  e->flicker = 2;
  e->scale = 1.5f;
  e->scaleVar = -0.5f;
  e->scaleSpeed = 0.03f;
  e->scaleSpeedVar = 0.004f;
  e->RGB = {10, 20, 30};
  e->trail = 5;
  std::string text = e->toString();
  auto back = makeRef<Emitter>();
  back->fromString(text);
  // Images come back reversed (the parser reads from the end).
  std::reverse(back->gfxFileList.begin(), back->gfxFileList.end());
  // Comparing the two written forms compares every written field at once.
  EXPECT_EQ(back->toString(), text);
}

// Hostile and broken texts: nothing loops, nothing reads outside the text.
TEST(EmitterText, MalformedTextsAreParsedSafely) {
  // Each case gives the speed and image count expected after parsing; untouched fields keep their
  // zero defaults.
  struct Case {
    const char* text;
    float speed;
    std::size_t images;
  };
  // Leading junk, an empty key and stray brackets are skipped. 'nan' leaves speed at 0 and 1e999
  // is clamped to the largest float. Image paths with .. or starting at / are dropped, as is an
  // empty image name.
  const Case cases[] = {
      {"", 0, 0},
      {"[", 0, 0},
      {"]]]]", 0, 0},
      {"[speed", 0, 0},
      {"[speed]", 0, 0},
      {"junk before[speed]3", 3, 0},
      {"[speed]4[", 4, 0},
      {"[speed]5]]x", 5, 0},
      {"[]7[speed]6", 6, 0},
      {"[speed]nan", 0, 0},
      {"[speed]1e999", 3.40282347e38f, 0},
      {"[gfxfile]../../etc/passwd[gfxfile]/abs.png[gfxfile]ok.png", 0, 1},
      {"[gfxfile]", 0, 0},
  };
  for (const Case& c : cases) {
    auto e = makeRef<Emitter>();
    // Capture keeps the parser's complaints out of the test output.
    startLogCapture();
    e->fromString(c.text);
    stopLogCapture();
    EXPECT_FLOAT_EQ(e->speed, c.speed) << c.text;
    EXPECT_EQ(e->gfxFileList.size(), c.images) << c.text;
  }
}

// Spreads of any size from a peer's text emit without overflow.
TEST_F(Emitters, ExtremeSpreadsFromTextEmitSafely) {
  // Endless, so it keeps emitting every 10 ms over the five steps.
  Ref<Emitter> e = listed(-1, 10);
  // Spreads at the smallest int, where negating or doubling would overflow; the parser keeps the
  // value as written.
  e->fromString("[posVar]-2147483648[lifetimerVar]-2147483648[intervalVar]-2147483648[speed]1");
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
  EXPECT_EQ(e->posVar, -2147483647 - 1);
  for (int frame = 0; frame < 5; ++frame) stepEffects();
  EXPECT_GT(e->emittednum, 0);
  // Particles made under those spreads must still have finite positions and a positive lifetime.
  for (const Particle& p : effects().particles.layer(0)) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_GT(p.lifetimer, 0);
  }
}

// Every particle of every layer, in drawing order, as plain numbers.
std::vector<std::vector<float>> particleState() {
  // Layer comes first, so a particle in the wrong layer also shows as a difference. Image is the
  // name-table number, so both runs must intern names in the same order.
  std::vector<std::vector<float>> state;
  for (int layer = 0; layer < spriteLayerCount; ++layer)
    for (const Particle& p : effects().particles.layer(layer))
      state.push_back({static_cast<float>(layer), p.x, p.y, p.rot, p.speed, p.scale, p.dist,
                       p.alpha, p.fadeAlpha, p.lifetimer, static_cast<float>(p.shade),
                       static_cast<float>(p.image), static_cast<float>(p.RGB[1])});
  return state;
}

// A busy frame sequence of emitters: endless ones of several lifetimes on
// several layers, bursts, particles made during the world step (a script
// calling emit) while the step is in flight, a frame whose layers are read
// mid-flight and one that begins its step twice.
std::vector<std::vector<float>> runEffects(bool threaded, int frames) {
  // Each run starts from empty effects and the same particle seed, so the threaded and single runs
  // draw the same random numbers in the same order.
  resetEffects();
  effects().particles.setThreaded(threaded);
  particleRandom().seed(particleSeedOf(11));
  std::vector<Ref<Emitter>> emitters;
  // Four endless emitters: intervals 20, 35, 50 and 65 ms, layers 2 to 5, lifetimes 200 to 1100 ms
  // and flicker 0, 1, 2, 0.
  for (int i = 0; i < 4; ++i) {
    Ref<Emitter> e = spawnEmitter("", 1);
    e->num = -1;
    e->interval = 20 + 15 * i;
    e->intervalVar = 10;
    e->onscreenOverride = 1;
    e->gfxFileList = {"spark.png", "glow_soft.png"};
    e->layer = 2 + i;
    e->lifetimer = 200 + 300 * i;
    e->lifetimerVar = 100;
    e->speed = 60;
    e->speedVar = 40;
    e->movrotVar = 180;
    e->alphaSpeed = -0.01f;
    e->scaleVar = 0.3f;
    e->posVar = 20;
    e->flicker = i % 3;
    emitters.push_back(e);
  }
  // Keep 0 leaves it outside the list, so it emits only on the explicit emit() calls below, once
  // every third frame.
  Ref<Emitter> scripted = spawnEmitter("", 0);
  scripted->onscreenOverride = 1;
  scripted->num = -1;
  scripted->gfxFileList = {"smoke.png"};
  scripted->layer = 3;
  scripted->lifetimer = 400;
  for (int frame = 0; frame < frames; ++frame) {
    advanceSimFrame();
    beginParticleStep();
    if (frame % 3 == 0) scripted->emit();  // during the world step
    // At frame 40 a layer is read while the step is still in flight.
    if (frame == 40) effects().particles.layer(3);
    // At frame 60 the step is begun a second time in the same frame.
    if (frame == 60) beginParticleStep();
    // Bursts of 30 on frames 0, 25, 50, 75, 100 and 125 land on layers 0, 7, 5, 3, 1 and 8.
    if (frame % 25 == 0) {
      Ref<Emitter> burst = spawnEmitter("", 1);
      burst->num = 30;
      burst->onscreenOverride = 1;
      burst->gfxFileList = {"debris.png"};
      burst->layer = frame % 9;
      burst->lifetimer = 500;
      burst->speedVar = 100;
    }
    stepEffects();
  }
  // Back to one thread, so later runs and tests start single-threaded.
  effects().particles.setThreaded(false);
  return particleState();
}

// Moving the particles on the worker beside the world step leaves exactly
// what moving them on the one thread leaves.
TEST_F(Emitters, ThreadedParticlesMatchSingleThreadedOnes) {
  // 45 frames cover the mid-flight read at frame 40; 135 frames also cover the double begin at 60
  // and every burst up to frame 125.
  for (int frames : {1, 2, 45, 135}) {
    std::vector<std::vector<float>> single = runEffects(false, frames);
    std::vector<std::vector<float>> threaded = runEffects(true, frames);
    // An empty state would make the comparison pass trivially.
    ASSERT_FALSE(single.empty());
    EXPECT_EQ(threaded, single) << frames << " frames";
  }
  resetEffects();
  resetFrameTiming();  // the frames above counted on the shared frame timing
}

// A step begun and never taken (a world stepped without drawing) changes
// nothing: the next synchronous step moves the particles once.
TEST(ParticleWorker, AnUntakenStepIsDropped) {
  // Two stores given the same particles: one stepped only synchronously, one with a worker.
  ParticleLayers single, threaded;
  threaded.setThreaded(true);
  Particle p;
  p.speed = 45;
  p.lifetimer = 1000;
  ASSERT_TRUE(single.add(0, p));
  ASSERT_TRUE(threaded.add(0, p));
  // Two begun steps with no update between them; the store still reports a step in flight.
  threaded.beginUpdate(10.0f, 1.0f);
  threaded.beginUpdate(20.0f, 1.0f);
  EXPECT_TRUE(threaded.stepInFlight());
  // A particle added during the flight is counted at once and moved with the rest by the next
  // update.
  ASSERT_TRUE(threaded.add(1, p));
  ASSERT_TRUE(single.add(1, p));
  EXPECT_EQ(threaded.count(), 2u);
  threaded.update(30.0f, 1.0f);  // another frame length: the begun step is dropped
  single.update(30.0f, 1.0f);
  for (int layer : {0, 1}) {
    ASSERT_EQ(threaded.layer(layer).size(), 1u);
    EXPECT_EQ(threaded.layer(layer)[0].x, single.layer(layer)[0].x);
    EXPECT_EQ(threaded.layer(layer)[0].lifetimer, single.layer(layer)[0].lifetimer);
  }
  // clear also ends a step in flight, leaving nothing to take.
  threaded.beginUpdate(10.0f, 1.0f);
  threaded.clear();
  EXPECT_FALSE(threaded.stepInFlight());
  EXPECT_EQ(threaded.count(), 0u);
}

// Names arrive from peers: the table of image and blend names stops growing.
TEST(ParticleNames, TheNameTableIsCappedAndSaysSoOnce) {
  ParticleLayers table;
  // The first name interned gets number 0.
  EXPECT_EQ(table.intern("light"), 0);
  startLogCapture();
  // Interns 50 more names than fit, to go past the cap.
  for (std::size_t i = 0; i < ParticleLayers::nameCapacity + 50; ++i)
    table.intern("blend" + std::to_string(i));
  std::string log = stopLogCapture();
  EXPECT_EQ(table.nameCount(), ParticleLayers::nameCapacity);
  EXPECT_EQ(table.intern("light"), 0) << "known names keep their numbers";
  // A new name past the cap gets -1, which nameOf turns into the empty string.
  EXPECT_EQ(table.intern("one more"), -1);
  EXPECT_EQ(table.nameOf(-1), "");
  const std::string line = "particle image and blend names are full (4096)";
  std::size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  // The full-table warning appears once, not once per refused name.
  EXPECT_EQ(log.find(line, first + line.size()), std::string::npos) << "logged once";
}

TEST(EmitterText, ImageListIsCapped) {
  std::string text;
  // 200 images; the log expects 136 skipped, so maxEmitterImages keeps 64.
  for (int i = 0; i < 200; ++i) text += "[gfxfile]p.png";
  auto e = makeRef<Emitter>();
  startLogCapture();
  e->fromString(text);
  std::string log = stopLogCapture();
  EXPECT_EQ(e->gfxFileList.size(), maxEmitterImages);
  EXPECT_NE(log.find("skipped 136 particle images"), std::string::npos) << log;
}

}  // namespace
