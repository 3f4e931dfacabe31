#pragma once
// The look of a particle effect: every emitter value that travels in the
// emitter text form, the compact bracketed "[key]value" string with which an
// effect goes from the host to every instance. `Emitter` holds these values
// as its script-visible fields; this record is what the text form carries.

#include <string>
#include <string_view>
#include <vector>

// The most images one emitter keeps; further "[gfxfile]" pairs are dropped.
constexpr std::size_t maxEmitterImages = 64;

struct EmitterSettings {
  int gfxClass = 0;
  std::vector<std::string> gfxFileList;
  int animated = 0;
  std::string blend;
  int intervalVar = 0;
  int posVar = 0;
  float rot = 0, rotVar = 0;
  float spin = 0, spinVar = 0;
  float movrot = 0, movrotVar = 0;
  int movrotX = 0, movrotY = 0;
  float speed = 0, speedVar = 0;
  float accel = 0, accelVar = 0;
  float dist = 1, distVar = 0;
  float distSpeed = 0, distSpeedVar = 0;
  int distShade = 1;
  int lifetimer = 3000, lifetimerVar = 0;
  float alpha = 1, alphaVar = 0;
  float alphaSpeed = 0, alphaSpeedVar = 0;
  int flicker = 0;
  float scale = 1, scaleVar = 0;
  float scaleSpeed = 0, scaleSpeedVar = 0;
  int RGB[3] = {255, 255, 255};
  int trail = 0;
};

// The emitter text form of these settings, keys in their fixed order.
std::string emitterToString(const EmitterSettings& settings);

// Applies the pairs of an emitter text, read from the end toward the start
// (so several "[gfxfile]" pairs land in reverse order). Unknown keys and
// malformed pairs are skipped; image names that could leave the image
// directory are dropped with a log line. Never loops, never reads outside the
// text, whatever it holds.
void applyEmitterText(EmitterSettings& settings, std::string_view text);
