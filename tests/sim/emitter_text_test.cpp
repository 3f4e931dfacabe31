/*
 * Checks the bracketed text form of EmitterSettings, read by applyEmitterText and written by
 * emitterToString. It covers images read back in reverse, unknown keys ignored, the writer's key
 * order and number forms, a round trip through every field, malformed input and the cap on images.
 * Each test builds fresh settings, so nothing is shared between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/log.h"
#include "sim/emitter_settings.h"

namespace {

TEST(EmitterText, ImagesComeBackInReverseOrder) {
  EmitterSettings s;
  applyEmitterText(s, "[gfxfile]a.png[gfxfile]b.png[speed]5");
  EXPECT_FLOAT_EQ(s.speed, 5.0f);
  EXPECT_EQ(s.gfxFileList, (std::vector<std::string>{"b.png", "a.png"}));
}

TEST(EmitterText, UnknownKeysChangeNothing) {
  EmitterSettings s;
  applyEmitterText(s, "[colour]3");
  EmitterSettings fresh;
  // An unknown key is dropped without changing any field, so the text matches the fresh defaults.
  EXPECT_EQ(emitterToString(s), emitterToString(fresh));
}

TEST(EmitterText, WriterOrderAndNumberForms) {
  EmitterSettings s;
  s.gfxFileList = {"spark.png"};
  s.rot = 45.9f;
  s.movrotVar = -12.7f;
  s.speed = 2.5f;
  // Only green changes; red and blue stay at their default 255, as the expected text shows.
  s.RGB[1] = 7;
  s.blend = "light";
  std::string text = emitterToString(s);
  EXPECT_EQ(
      text.rfind(
          "[gfxclass]0[gfxfile]spark.png[anim]0[blend]light[intervalVar]0[posVar]0[rot]45[rotVar]0",
          0),
      0u)
      << text;
  // movrotVar is written whole, so -12.7 becomes -12; speed carries eight decimals.
  EXPECT_NE(text.find("[movrotVar]-12[speed]2.50000000["), std::string::npos) << text;
  EXPECT_NE(text.find("[R]255[G]7[B]255[trail]0"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 8), "[trail]0");
}

TEST(EmitterText, EveryFieldSurvivesTheRoundTrip) {
  EmitterSettings s;
  s.gfxClass = 1;
  s.gfxFileList = {"b.png", "a.png"};
  s.animated = 1;
  s.blend = "shade";
  s.intervalVar = 9;
  s.posVar = 4;
  s.rot = 10;
  s.rotVar = 20;
  s.spin = 1.25f;
  s.spinVar = 0.5f;
  s.movrot = 270;
  s.movrotX = -30;
  s.movrotY = 40;
  s.movrotVar = 15;
  s.speed = 100;
  s.speedVar = 12.5f;
  s.accel = -0.75f;
  s.accelVar = 0.125f;
  s.dist = 0.5f;
  s.distVar = 0.25f;
  s.distSpeed = 0.01f;
  s.distSpeedVar = 0.002f;
  s.distShade = 0;
  s.lifetimer = 1200;
  s.lifetimerVar = 300;
  s.alpha = 0.8f;
  s.alphaVar = 0.1f;
  s.alphaSpeed = -0.02f;
  s.alphaSpeedVar = 0.01f;
  s.flicker = 2;
  s.scale = 1.5f;
  s.scaleVar = -0.5f;
  s.scaleSpeed = 0.03f;
  s.scaleSpeedVar = 0.004f;
  s.RGB[0] = 10;
  s.RGB[1] = 20;
  s.RGB[2] = 30;
  s.trail = 5;
  std::string text = emitterToString(s);
  EmitterSettings back;
  applyEmitterText(back, text);
  // Images come back reversed (the parser reads from the end), so write the
  // parsed copy's images reversed again before comparing.
  std::reverse(back.gfxFileList.begin(), back.gfxFileList.end());
  EXPECT_EQ(emitterToString(back), text);
}

// Hostile and broken texts: nothing loops, nothing reads outside the text.
TEST(EmitterText, MalformedTextsAreParsedSafely) {
  struct Case {
    const char* text;
    float speed;
    std::size_t images;
  };
  // Speed 0 and no images are the defaults. 'nan' leaves speed untouched, 1e999 clamps to the
  // largest float, and only ok.png survives among the image paths.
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
    EmitterSettings s;
    startLogCapture();
    applyEmitterText(s, c.text);
    stopLogCapture();
    EXPECT_FLOAT_EQ(s.speed, c.speed) << c.text;
    EXPECT_EQ(s.gfxFileList.size(), c.images) << c.text;
  }
}

TEST(EmitterText, ImageListIsCapped) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "[gfxfile]p.png";
  EmitterSettings s;
  startLogCapture();
  applyEmitterText(s, text);
  stopLogCapture();
  // Of the 200 images only maxEmitterImages are kept; the rest are dropped.
  EXPECT_EQ(s.gfxFileList.size(), maxEmitterImages);
}

}  // namespace
