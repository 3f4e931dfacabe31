// The emitter text form: "[key]value" pairs with no separators, written in a
// fixed order and read back from the end toward the start.
#include <fmt/format.h>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "sim/emitter.h"

namespace {

// Writes one integer pair. Pairs are joined with nothing between them, so the next "[" is the only
// delimiter.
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

// Binds a text key to an Emitter field through a member pointer, so one loop in applyPair serves
// every key of that type.
struct IntKey {
  std::string_view key;
  int Emitter::*field;
};
struct FloatKey {
  std::string_view key;
  float Emitter::*field;
};

// Only the keys listed here and in floatKeys, plus R, G, B, blend and gfxfile, reach an Emitter
// field. Position, interval, num and the other emitter fields have no key and are never set from
// text.
constexpr IntKey intKeys[] = {
    {"gfxclass", &Emitter::gfxClass},
    {"anim", &Emitter::animated},
    {"intervalVar", &Emitter::intervalVar},
    {"posVar", &Emitter::posVar},
    {"movrotX", &Emitter::movrotX},
    {"movrotY", &Emitter::movrotY},
    {"distShade", &Emitter::distShade},
    {"lifetimer", &Emitter::lifetimer},
    {"lifetimerVar", &Emitter::lifetimerVar},
    {"flicker", &Emitter::flicker},
    {"trail", &Emitter::trail},
};

constexpr FloatKey floatKeys[] = {
    {"rot", &Emitter::rot},
    {"rotVar", &Emitter::rotVar},
    {"spin", &Emitter::spin},
    {"spinVar", &Emitter::spinVar},
    {"movrot", &Emitter::movrot},
    {"movrotVar", &Emitter::movrotVar},
    {"speed", &Emitter::speed},
    {"speedVar", &Emitter::speedVar},
    {"accel", &Emitter::accel},
    {"accelVar", &Emitter::accelVar},
    {"dist", &Emitter::dist},
    {"distVar", &Emitter::distVar},
    {"distSpeed", &Emitter::distSpeed},
    {"distSpeedVar", &Emitter::distSpeedVar},
    {"alpha", &Emitter::alpha},
    {"alphaVar", &Emitter::alphaVar},
    {"alphaSpeed", &Emitter::alphaSpeed},
    {"alphaSpeedVar", &Emitter::alphaSpeedVar},
    {"scale", &Emitter::scale},
    {"scaleVar", &Emitter::scaleVar},
    {"scaleSpeed", &Emitter::scaleSpeed},
    {"scaleSpeedVar", &Emitter::scaleSpeedVar},
};

// Integer keys are checked before float keys, and each match returns at once, so a key sets at
// most one field. imagesDropped is shared across all pairs of one text.
void applyPair(Emitter& e, std::string_view key, std::string_view value, int& imagesDropped) {
  for (const IntKey& k : intKeys)
    if (k.key == key) {
      e.*k.field = parseIntText(value);
      return;
    }
  for (const FloatKey& k : floatKeys)
    if (k.key == key) {
      e.*k.field = finiteOrZero(parseFloatText(value));
      return;
    }
  if (key == "R" || key == "G" || key == "B") {
    // R, G and B pick RGB index 0, 1 and 2, so "[B]40" sets RGB[2].
    e.RGB[key == "R" ? 0 : key == "G" ? 1 : 2] = parseIntText(value);
  } else if (key == "blend") {
    e.blend = std::string(value);
  } else if (key == "gfxfile") {
    // Image names come from peers too: only plain file names in the image folder.
    if (!isSafeFileName(value))
      printLog(fmt::format("skipping particle image \"{}\": not a plain file name", value));
    else if (e.gfxFileList.size() >= maxEmitterImages)
      ++imagesDropped;
    else
      e.gfxFileList.emplace_back(value);
  }
  // Any other key is not ours: skipped.
}

}  // namespace

// Writes every keyed field, defaults included. Reading matches pairs by key, not by position, so
// this order only matters for the images. Read-back appends to the image list, so applying this
// text to an emitter that already has images adds to them, and the names come back in reverse
// order.
std::string Emitter::toString() const {
  std::string out;
  out.reserve(512);
  putInt(out, "gfxclass", gfxClass);
  for (const std::string& file : gfxFileList)
    fmt::format_to(std::back_inserter(out), "[gfxfile]{}", file);
  putInt(out, "anim", animated);
  fmt::format_to(std::back_inserter(out), "[blend]{}", blend);
  putInt(out, "intervalVar", intervalVar);
  putInt(out, "posVar", posVar);
  // The four angle keys leave as integers through putTruncated but are parsed as floats on
  // reading.
  putTruncated(out, "rot", rot);
  putTruncated(out, "rotVar", rotVar);
  putFloat(out, "spin", spin);
  putFloat(out, "spinVar", spinVar);
  putTruncated(out, "movrot", movrot);
  putInt(out, "movrotX", movrotX);
  putInt(out, "movrotY", movrotY);
  putTruncated(out, "movrotVar", movrotVar);
  putFloat(out, "speed", speed);
  putFloat(out, "speedVar", speedVar);
  putFloat(out, "accel", accel);
  putFloat(out, "accelVar", accelVar);
  putFloat(out, "dist", dist);
  putFloat(out, "distVar", distVar);
  putFloat(out, "distSpeed", distSpeed);
  putFloat(out, "distSpeedVar", distSpeedVar);
  putInt(out, "distShade", distShade);
  putInt(out, "lifetimer", lifetimer);
  putInt(out, "lifetimerVar", lifetimerVar);
  putFloat(out, "alpha", alpha);
  putFloat(out, "alphaVar", alphaVar);
  putFloat(out, "alphaSpeed", alphaSpeed);
  putFloat(out, "alphaSpeedVar", alphaSpeedVar);
  putInt(out, "flicker", flicker);
  putFloat(out, "scale", scale);
  putFloat(out, "scaleVar", scaleVar);
  putFloat(out, "scaleSpeed", scaleSpeed);
  putFloat(out, "scaleSpeedVar", scaleSpeedVar);
  putInt(out, "R", RGB[0]);
  putInt(out, "G", RGB[1]);
  putInt(out, "B", RGB[2]);
  putInt(out, "trail", trail);
  return out;
}

// A thin entry point for callers holding a std::string; all of the parsing is in applyText.
void Emitter::fromString(const std::string& text) {
  applyText(text);
}

void Emitter::applyText(std::string_view text) {
  int imagesDropped = 0;
  // Each pass cuts the text at its last "[", so it always gets shorter.
  while (!text.empty()) {
    // Pairs are taken from the last "[" backward, so "[gfxfile]a[gfxfile]b" appends b, then a.
    std::size_t open = text.rfind('[');
    if (open == std::string_view::npos) break;  // leading junk with no pair
    std::string_view pair = text.substr(open + 1);
    // Cutting before parsing shortens the text on every pass, skipped pairs included, so the loop
    // always ends.
    text = text.substr(0, open);
    std::size_t close = pair.find(']');
    if (close == std::string_view::npos) continue;  // "[key" without "]": skipped
    // The key is the pair up to its first "]" and the value is the rest up to the cut. So "[R]200"
    // sets RGB[0], and "[blend]" sets blend to empty.
    applyPair(*this, pair.substr(0, close), pair.substr(close + 1), imagesDropped);
  }
  // Dropped images are logged once per text, with the emitter's name, rather than once per pair.
  if (imagesDropped > 0)
    printLog(fmt::format("skipped {} particle images of {}: an emitter keeps at most {}",
                         imagesDropped, name, maxEmitterImages));
}
