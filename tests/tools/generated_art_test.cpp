// What the drawing code expects of the generated pictures: an animated image
// is drawn as two halves taking turns, so every strip the content animates
// holds exactly two whole frames; and ship paint repaints four key colours,
// so the hulls a pilot can paint are plated in those colours.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "base/files.h"
#include "platform/image.h"
#include "script/script_calls.h"

namespace {

const std::string data = VANTREL_DATA_DIR;

// Every opaque pixel of a picture region, counted.
int opaquePixels(const Pixmap& pixels, int x0, int width) {
  int count = 0;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = x0; x < x0 + width; ++x) count += pixels.pixel(x, y).a > 0 ? 1 : 0;
  return count;
}

struct Strip {
  const char* file;  // under gfx/effectGraphics
  int frameWidth, frameHeight;
};

// The two-frame strips: size and frame as the game cuts them.
const Strip strips[] = {
    {"smoke.png", 32, 32},  {"explosion.png", 64, 64},   {"shockwave.png", 64, 64},
    {"debris.png", 16, 16}, {"shot_plasma.png", 16, 16}, {"shot_spore.png", 12, 12},
    {"point1.png", 16, 18}, {"caution.png", 24, 24},     {"explode1.png", 24, 24},
};

TEST(GeneratedArt, AnimatedStripsHoldTwoWholeFrames) {
  for (const Strip& strip : strips) {
    Ref<Image> image = Image::load(data + "/gfx/effectGraphics/" + strip.file);
    ASSERT_TRUE(image) << strip.file;
    EXPECT_EQ(image->width(), 2 * strip.frameWidth) << strip.file;
    EXPECT_EQ(image->height(), strip.frameHeight) << strip.file;
    const Pixmap& pixels = image->pixels();
    EXPECT_GT(opaquePixels(pixels, 0, strip.frameWidth), 0) << strip.file << ": frame 0 is empty";
    EXPECT_GT(opaquePixels(pixels, strip.frameWidth, strip.frameWidth), 0)
        << strip.file << ": frame 1 is empty";
  }
}

// Every image the shipped content draws animated is one of the strips above:
// effect scripts that set `animated = 1`, and shots made with flag 0.
TEST(GeneratedArt, ContentAnimatesOnlyTwoFrameStrips) {
  std::set<std::string> known;
  for (const Strip& strip : strips) known.insert(strip.file);
  int checked = 0;
  for (const std::string& name : listDirectory(data + "/code/effectSource/")) {
    std::optional<std::string> text = readFileBytes(data + "/code/effectSource/" + name);
    ASSERT_TRUE(text) << name;
    if (text->find("animated = 1") == std::string::npos) continue;
    for (const ScriptCall& call : findScriptCalls(*text)) {
      if (call.name != "addGFX" || call.strings.empty() || !call.strings[0]) continue;
      EXPECT_TRUE(known.count(*call.strings[0])) << name << " animates " << *call.strings[0];
      ++checked;
    }
  }
  // addShot(image, ..., 0): the last argument 0 asks for an animated shot.
  for (const std::string& name : listDirectory(data + "/code/gunSource/")) {
    std::optional<std::string> text = readFileBytes(data + "/code/gunSource/" + name);
    ASSERT_TRUE(text) << name;
    for (const ScriptCall& call : findScriptCalls(*text)) {
      if (call.name != "addShot" || call.strings.size() < 2 || !call.strings[0] ||
          call.written.back().find_first_not_of(" \t0") != std::string::npos ||
          call.written.back().find('0') == std::string::npos)
        continue;
      EXPECT_TRUE(known.count(*call.strings[0])) << name << " shoots animated " << *call.strings[0];
      ++checked;
    }
  }
  EXPECT_GT(checked, 10);
}

// The hulls a pilot flies and paints are plated mostly in the key colours
// (light, middle and dark grey and the amber accent), in every tone.
TEST(GeneratedArt, PaintableHullsUseTheKeyColours) {
  const std::array<std::array<int, 3>, 4> keys{
      {{192, 192, 192}, {128, 128, 128}, {64, 64, 64}, {255, 138, 1}}};
  for (const char* chassis :
       {"lamjet", "warbird", "zukhov", "bastion", "corsair", "hornet", "vectorclassic"}) {
    Ref<Image> image = Image::load(data + "/gfx/shipGraphics/" + chassis + ".png");
    ASSERT_TRUE(image) << chassis;
    const Pixmap& pixels = image->pixels();
    int opaque = 0, keyed = 0;
    std::array<int, 4> perTone{};
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) {
        Rgba p = pixels.pixel(x, y);
        if (p.a != 255) continue;
        ++opaque;
        for (std::size_t tone = 0; tone < keys.size(); ++tone)
          if (p.r == keys[tone][0] && p.g == keys[tone][1] && p.b == keys[tone][2]) {
            ++keyed;
            ++perTone[tone];
          }
      }
    EXPECT_GT(keyed * 2, opaque) << chassis << ": " << keyed << " of " << opaque
                                 << " opaque pixels take paint";
    for (std::size_t tone = 0; tone < keys.size(); ++tone)
      EXPECT_GT(perTone[tone], 0) << chassis << " has no pixel of key tone " << tone;
  }
}

}  // namespace
