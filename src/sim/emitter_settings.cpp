/*
 * Converts EmitterSettings to and from the emitter text form. emitterToString writes every field
 * as a "[key]value" pair in one fixed order, with the images in list order. applyEmitterText walks
 * the text backward, splitting off one pair per pass and handing it to applyPair, which finds the
 * field through tables of member pointers and parses the value by its type. Because reading runs
 * from the end, a round trip reverses the image list: images written as a then b read back as b,
 * a. Images dropped over the 64-image limit are counted across the whole text and logged once.
 */
#include "sim/emitter_settings.h"

#include <fmt/format.h>

#include "shell/files.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/text_format.h"

namespace {

// Appends "[key]value" with the integer in decimal, so key "anim" with 1 gives "[anim]1". No
// separator follows; the next "[" starts the next pair.
void putInt(std::string& out, std::string_view key, int value) {
  fmt::format_to(std::back_inserter(out), "[{}]{}", key, value);
}

void putFloat(std::string& out, std::string_view key, float value) {
  fmt::format_to(std::back_inserter(out), "[{}]{}", key, formatFloat(value));
}

// Angles travel truncated to whole degrees.
void putTruncated(std::string& out, std::string_view key, float value) {
  putInt(out, key, toIntSaturating(value));
}

float readFloat(std::string_view value) {
  return finiteOrZero(parseFloatText(value));
}

// Sets the one field named by key. Integer and float keys are looked up in the two member-pointer
// tables below, and the first match returns at once. Colour, blend and image keys are then handled
// by name. imagesDropped is the caller's running count, shared by all pairs of one text.
void applyPair(EmitterSettings& s, std::string_view key, std::string_view value,
               int& imagesDropped) {
  struct IntKey {
    std::string_view key;
    int EmitterSettings::*field;
  };
  struct FloatKey {
    std::string_view key;
    float EmitterSettings::*field;
  };
  // Keys are compared exactly, so "Anim" matches nothing and is ignored. Since this table is
  // searched first, a key listed in both tables could only ever reach its integer field.
  static constexpr IntKey intKeys[] = {
      {"gfxclass", &EmitterSettings::gfxClass},
      {"anim", &EmitterSettings::animated},
      {"intervalVar", &EmitterSettings::intervalVar},
      {"posVar", &EmitterSettings::posVar},
      {"movrotX", &EmitterSettings::movrotX},
      {"movrotY", &EmitterSettings::movrotY},
      {"distShade", &EmitterSettings::distShade},
      {"lifetimer", &EmitterSettings::lifetimer},
      {"lifetimerVar", &EmitterSettings::lifetimerVar},
      {"flicker", &EmitterSettings::flicker},
      {"trail", &EmitterSettings::trail},
  };
  static constexpr FloatKey floatKeys[] = {
      {"rot", &EmitterSettings::rot},
      {"rotVar", &EmitterSettings::rotVar},
      {"spin", &EmitterSettings::spin},
      {"spinVar", &EmitterSettings::spinVar},
      {"movrot", &EmitterSettings::movrot},
      {"movrotVar", &EmitterSettings::movrotVar},
      {"speed", &EmitterSettings::speed},
      {"speedVar", &EmitterSettings::speedVar},
      {"accel", &EmitterSettings::accel},
      {"accelVar", &EmitterSettings::accelVar},
      {"dist", &EmitterSettings::dist},
      {"distVar", &EmitterSettings::distVar},
      {"distSpeed", &EmitterSettings::distSpeed},
      {"distSpeedVar", &EmitterSettings::distSpeedVar},
      {"alpha", &EmitterSettings::alpha},
      {"alphaVar", &EmitterSettings::alphaVar},
      {"alphaSpeed", &EmitterSettings::alphaSpeed},
      {"alphaSpeedVar", &EmitterSettings::alphaSpeedVar},
      {"scale", &EmitterSettings::scale},
      {"scaleVar", &EmitterSettings::scaleVar},
      {"scaleSpeed", &EmitterSettings::scaleSpeed},
      {"scaleSpeedVar", &EmitterSettings::scaleSpeedVar},
  };
  for (const IntKey& k : intKeys)
    if (k.key == key) {
      s.*k.field = parseIntText(value);
      return;
    }
  for (const FloatKey& k : floatKeys)
    if (k.key == key) {
      s.*k.field = readFloat(value);
      return;
    }
  if (key == "R" || key == "G" || key == "B") {
    // R, G and B map to indices 0, 1 and 2 of RGB, so "[G]128" sets RGB[1].
    s.RGB[key == "R" ? 0 : key == "G" ? 1 : 2] = parseIntText(value);
  } else if (key == "blend") {
    s.blend = std::string(value);
  } else if (key == "gfxfile") {
    // A rejected name is logged on its own line, is not counted in imagesDropped and does not use
    // up one of the 64 slots.
    if (!isSafeFileName(value)) {
      printLog(fmt::format("skipping particle image \"{}\": not a plain file name", value));
    } else if (s.gfxFileList.size() >= maxEmitterImages) {
      ++imagesDropped;
    } else {
      s.gfxFileList.emplace_back(value);
    }
  }
  // Any other key is not ours: skipped.
}

}  // namespace

// Writes every field, defaults included, so applying the text overwrites each value of the reader.
// The image list is the exception: it is only appended to.
std::string emitterToString(const EmitterSettings& s) {
  std::string out;
  out.reserve(512);
  putInt(out, "gfxclass", s.gfxClass);
  // Each image is its own "[gfxfile]" pair, in list order.
  for (const std::string& file : s.gfxFileList)
    fmt::format_to(std::back_inserter(out), "[gfxfile]{}", file);
  putInt(out, "anim", s.animated);
  fmt::format_to(std::back_inserter(out), "[blend]{}", s.blend);
  putInt(out, "intervalVar", s.intervalVar);
  putInt(out, "posVar", s.posVar);
  // The four angle keys are written as integers here but are parsed as floats when read back in
  // applyPair.
  putTruncated(out, "rot", s.rot);
  putTruncated(out, "rotVar", s.rotVar);
  putFloat(out, "spin", s.spin);
  putFloat(out, "spinVar", s.spinVar);
  putTruncated(out, "movrot", s.movrot);
  putInt(out, "movrotX", s.movrotX);
  putInt(out, "movrotY", s.movrotY);
  putTruncated(out, "movrotVar", s.movrotVar);
  putFloat(out, "speed", s.speed);
  putFloat(out, "speedVar", s.speedVar);
  putFloat(out, "accel", s.accel);
  putFloat(out, "accelVar", s.accelVar);
  putFloat(out, "dist", s.dist);
  putFloat(out, "distVar", s.distVar);
  putFloat(out, "distSpeed", s.distSpeed);
  putFloat(out, "distSpeedVar", s.distSpeedVar);
  putInt(out, "distShade", s.distShade);
  putInt(out, "lifetimer", s.lifetimer);
  putInt(out, "lifetimerVar", s.lifetimerVar);
  putFloat(out, "alpha", s.alpha);
  putFloat(out, "alphaVar", s.alphaVar);
  putFloat(out, "alphaSpeed", s.alphaSpeed);
  putFloat(out, "alphaSpeedVar", s.alphaSpeedVar);
  putInt(out, "flicker", s.flicker);
  putFloat(out, "scale", s.scale);
  putFloat(out, "scaleVar", s.scaleVar);
  putFloat(out, "scaleSpeed", s.scaleSpeed);
  putFloat(out, "scaleSpeedVar", s.scaleSpeedVar);
  putInt(out, "R", s.RGB[0]);
  putInt(out, "G", s.RGB[1]);
  putInt(out, "B", s.RGB[2]);
  putInt(out, "trail", s.trail);
  return out;
}

void applyEmitterText(EmitterSettings& settings, std::string_view text) {
  int imagesDropped = 0;
  // Each pass cuts the text at its last "[", so it always gets shorter.
  while (!text.empty()) {
    // rfind picks the last "[", so pairs are applied from the end back to the start:
    // "[anim]1[gfxfile]a[gfxfile]b" applies b, then a, then anim.
    std::size_t open = text.rfind('[');
    if (open == std::string_view::npos) break;  // leading junk with no pair
    std::string_view pair = text.substr(open + 1);
    // The text is cut before the pair is parsed, so even a skipped pair shortens it and the loop
    // ends.
    text = text.substr(0, open);
    std::size_t close = pair.find(']');
    // For "x[abc" the pair "abc" has no "]" and is skipped; the leftover "x" has no "[" and ends
    // the loop.
    if (close == std::string_view::npos) continue;  // "[key" without "]": skipped
    // The key runs up to the first "]" and the value is everything after it up to the cut. So
    // "[blend]add" gives key "blend" with value "add", and "[blend]" applies an empty value.
    applyPair(settings, pair.substr(0, close), pair.substr(close + 1), imagesDropped);
  }
  if (imagesDropped > 0)
    printLog(fmt::format("skipped {} particle images: an emitter keeps at most {}", imagesDropped,
                         maxEmitterImages));
}
