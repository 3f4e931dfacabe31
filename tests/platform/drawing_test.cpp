/*
 * Tests the drawing layer on real pixels. It uses a hidden 64 by 48 window on the dummy video
 * driver, draws shapes and images through the global draw state (blend, colour, alpha, scale,
 * rotation, viewport) and reads the result back with grabPixmap. Each fixture test starts from a
 * default DrawState, and paintBackground saves and restores that state around filling the whole
 * buffer, so a test's own settings survive it. The Pixmaps test needs no window and covers PNG
 * saving, loading, frame grids and the refusal of bad input.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/image_font.h"
#include "platform/pixmap.h"

namespace {

// Opens a small hidden window on the software renderer (real pixels).
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps an SDL_VIDEODRIVER already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setHeadlessDisplay(true);
    GraphicsMode wanted;
    wanted.width = 64;
    wanted.height = 48;
    std::string error;
    ASSERT_TRUE(openGraphicsMode(wanted, &error)) << error;
    restoreDrawState(DrawState{});
  }
  void TearDown() override { closeGraphicsMode(); }

  static void paintBackground(Rgba colour) {
    // The state is saved before painting so that the caller's blend, colour and alpha come back
    // afterwards.
    DrawState saved = drawState();
    restoreDrawState(DrawState{});
    setDrawBlend(BlendMode::Solid);
    setDrawColor(colour.r, colour.g, colour.b);
    drawRect(0, 0, 64, 48);
    restoreDrawState(saved);
  }
};

// Channels may differ by 2 to allow for rounding in blending; alpha is not compared.
void expectNear(Rgba got, Rgba want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 2) << what;
  EXPECT_NEAR(got.g, want.g, 2) << what;
  EXPECT_NEAR(got.b, want.b, 2) << what;
}

TEST_F(Drawing, EachBlendModeMixesAsDocumented) {
  struct Case {
    const char* name;
    BlendMode blend;
    Rgba background, colour;
    float alpha;
    Rgba expected;
  } cases[] = {
      {"solid ignores alpha",
       BlendMode::Solid,
       {100, 100, 100, 255},
       {200, 50, 10, 255},
       0.5f,
       {200, 50, 10, 255}},
      {"alpha mixes",
       BlendMode::Alpha,
       {100, 100, 100, 255},
       {200, 0, 0, 255},
       0.5f,
       {150, 50, 50, 255}},
      {"light adds",
       BlendMode::Light,
       {100, 100, 100, 255},
       {100, 50, 0, 255},
       0.5f,
       {150, 125, 100, 255}},
      {"light saturates",
       BlendMode::Light,
       {200, 200, 200, 255},
       {255, 255, 255, 255},
       1.0f,
       {255, 255, 255, 255}},
      {"shade multiplies",
       BlendMode::Shade,
       {200, 200, 200, 255},
       {128, 255, 0, 255},
       1.0f,
       {100, 200, 0, 255}},
  };
  // Worked numbers: alpha at 0.5 gives 100 + (200 - 100) * 0.5 = 150, light adds colour times
  // alpha, 100 + 50 * 0.5 = 125, and shade scales the background, 200 * 128 / 255 = 100. The white
  // image takes the drawing colour, so it must blend like the shapes.
  Ref<Image> white = Image::create(8, 8);
  white->editPixels().fill({255, 255, 255, 255});
  for (const Case& c : cases) {
    for (int shape = 0; shape < 4; ++shape) {
      paintBackground(c.background);
      setDrawBlend(c.blend);
      setDrawColor(c.colour.r, c.colour.g, c.colour.b);
      setDrawAlpha(c.alpha);
      const char* shapeNames[] = {" (rect)", " (oval)", " (image)", " (turned rect)"};
      const char* shapeName = shapeNames[shape];
      // Each shape covers (14, 14): the rect spans 10 to 18 and the oval 6 to 22, while (40, 40)
      // lies outside all of them.
      if (shape == 0) drawRect(10, 10, 8, 8);
      if (shape == 1) drawOval(6, 6, 16, 16);
      if (shape == 2) drawImage(*white, 10, 10);
      if (shape == 3) {
        setDrawRotation(45);  // a diamond from (14, 4) down to (14, 18)
        drawRect(14, 4, 10, 10);
        setDrawRotation(0);
      }
      Pixmap grabbed = grabPixmap(0, 0, 64, 48);
      expectNear(grabbed.pixel(14, 14), c.expected, std::string(c.name) + shapeName);
      expectNear(grabbed.pixel(40, 40), c.background, std::string(c.name) + shapeName + " outside");
    }
  }
}

TEST_F(Drawing, TransparentPixelsLeaveTheBackgroundInEveryBlendingMode) {
  Ref<Image> clear = Image::create(8, 8);  // fully transparent
  for (BlendMode blend : {BlendMode::Alpha, BlendMode::Light, BlendMode::Shade}) {
    paintBackground({90, 120, 150, 255});
    setDrawBlend(blend);
    drawImage(*clear, 10, 10);
    // A one-pixel grab at (14, 14) falls inside the image.
    expectNear(grabPixmap(14, 14, 1, 1).pixel(0, 0), {90, 120, 150, 255}, "transparent image");
  }
}

TEST_F(Drawing, HandleScaleRotationAndViewportPlaceTheImage) {
  Ref<Image> red = Image::create(4, 2);
  red->editPixels().fill({255, 0, 0, 255});
  red->setHandle(0, 0);
  paintBackground({0, 0, 0, 255});
  // Scale 2 doubles the 4 by 2 picture before the rotation turns it.
  setDrawScale(2, 2);
  setDrawRotation(90);  // toward +y: the 8 x 4 picture now covers x 26..30, y 20..28
  drawImage(*red, 30, 20);
  Pixmap grabbed = grabPixmap(0, 0, 64, 48);
  expectNear(grabbed.pixel(28, 24), {255, 0, 0, 255}, "rotated inside");
  expectNear(grabbed.pixel(32, 24), {0, 0, 0, 255}, "rotated outside");

  restoreDrawState(DrawState{});
  paintBackground({0, 0, 0, 255});
  // Drawing is clipped to x 0 to 20, so the rect from x 10 to 40 shows only up to 20: (15, 12)
  // turns green and (25, 12) stays black.
  setDrawViewport(0, 0, 20, 48);
  setDrawColor(0, 255, 0);
  drawRect(10, 10, 30, 5);
  grabbed = grabPixmap(0, 0, 64, 48);
  expectNear(grabbed.pixel(15, 12), {0, 255, 0, 255}, "inside viewport");
  expectNear(grabbed.pixel(25, 12), {0, 0, 0, 255}, "clipped by viewport");
}

TEST_F(Drawing, GrabOutsideTheBufferIsTransparentAndImagesSurviveReopening) {
  paintBackground({10, 20, 30, 255});
  // The 8 by 8 grab from (60, 40) runs past the 64 by 48 buffer. Pixel (7, 7) falls at (67, 47),
  // outside the buffer, and reads as an all-zero Rgba.
  Pixmap grabbed = grabPixmap(60, 40, 8, 8);
  EXPECT_EQ(grabbed.pixel(0, 0), (Rgba{10, 20, 30, 255}));
  EXPECT_EQ(grabbed.pixel(7, 7), (Rgba{}));

  Ref<Image> blue = Image::create(4, 4);
  blue->editPixels().fill({0, 0, 255, 255});
  drawImage(*blue, 5, 5);  // uploaded to this renderer
  GraphicsMode again;
  again.width = 32;
  again.height = 32;
  // Reopening at 32 by 32 replaces the renderer, and the image drawn before must still draw
  // afterwards.
  ASSERT_TRUE(openGraphicsMode(again));
  paintBackground({0, 0, 0, 255});
  blue->setHandle(0, 0);
  drawImage(*blue, 1, 1);
  expectNear(grabPixmap(2, 2, 1, 1).pixel(0, 0), {0, 0, 255, 255}, "after reopening");
}

TEST(Pixmaps, PngRoundTripAndFrameGrid) {
  Pixmap picture(6, 4);
  // Colour encodes position as x * 40 and y * 60, and column 0 is fully transparent, so (3, 2)
  // should read 120, 120, 7, 255.
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 4; ++y)
      picture.setPixel(x, y,
                       {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60), 7,
                        static_cast<std::uint8_t>(x == 0 ? 0 : 255)});
  std::string path = (std::filesystem::temp_directory_path() / "vantrel_pixmap_test.png").string();
  ASSERT_TRUE(savePng(picture, path));
  Ref<Image> loaded = Image::load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pixels().pixel(3, 2), (Rgba{120, 120, 7, 255}));
  EXPECT_EQ(loaded->pixels().pixel(0, 1).a, 0);

  Ref<Image> frames = Image::loadFrames(path, 2, 2, 5);  // 3 columns, 2 rows
  ASSERT_TRUE(frames);
  EXPECT_EQ(frames->frameCount(), 5);
  // Frames run row by row: frame 4 is row 1, column 1, whose top-left pixel is (2, 2) of the
  // picture.
  EXPECT_EQ(frames->pixels(4).pixel(0, 0), picture.pixel(2, 2));
  // A 6 by 4 picture holds only six 2 by 2 cells.
  EXPECT_FALSE(Image::loadFrames(path, 2, 2, 7)) << "more frames than cells";
  EXPECT_FALSE(Image::loadFrames(path, 8, 2, 1)) << "cell wider than the picture";
  std::filesystem::remove(path);

  EXPECT_FALSE(Image::load(path)) << "missing file";
  EXPECT_FALSE(Image::loadFromBytes("\x89PNG\r\n\x1a\n garbage")) << "corrupt bytes";
  EXPECT_FALSE(Image::create(0, 5));

  // Only PNG is read, and a header claiming a giant picture is refused before decoding.
  std::string header = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) +
                       std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8) + std::string(64, '\0');
  EXPECT_FALSE(Image::loadFromBytes(header)) << "65536 x 65536 claimed";
  EXPECT_FALSE(Image::loadFromBytes(std::string("gimp xcf file\0", 14) + std::string(64, '\xff')))
      << "not a PNG";
}

}  // namespace

namespace {

TEST_F(Drawing, FontsLoadBeforeAModeAndDrawInTheDrawingColour) {
  // The mode is closed first, so the font must load with no window or renderer.
  closeGraphicsMode();
  Ref<ImageFont> font =
      ImageFont::load("/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf", 24);
  ASSERT_TRUE(font) << "fonts-cantarell is installed by scripts/setup";
  EXPECT_GE(font->height(), 24);
  EXPECT_GT(font->textWidth("WW"), font->textWidth("W"));
  EXPECT_FALSE(ImageFont::load("/nonexistent/Furore.otf", 24));

  GraphicsMode wanted;
  wanted.width = 64;
  wanted.height = 48;
  ASSERT_TRUE(openGraphicsMode(wanted));
  setDrawColor(0, 255, 0);
  drawText(*font, "H", 2, 2);
  Pixmap grabbed = grabPixmap(0, 0, 64, 48);
  // Green counts strongly green pixels, and other counts any pixel with red or blue above 10, so
  // no pixel may carry red or blue.
  int green = 0, other = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      Rgba p = grabbed.pixel(x, y);
      if (p.g > 200 && p.r < 10) ++green;
      if (p.r > 10 || p.b > 10) ++other;
    }
  EXPECT_GT(green, 20) << "the letter is drawn in green";
  EXPECT_EQ(other, 0);
}

}  // namespace
