// Images as the game loads and reshapes them: the cache and its placeholder,
// pairs, handles, silhouettes, hit images, scaling, paint schemes.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "shell/image_resources.h"
#include "shell/paint_schemes.h"

namespace {

namespace fs = std::filesystem;

// A picture of `columns` x 1 cells of `cell` pixels, cell i filled with grey i * 40 + 10.
Pixmap stripOfCells(int columns, int cell) {
  // Greys run 10, 50, 90 and so on, so a frame's red channel tells which cell it came from.
  Pixmap picture(columns * cell, cell);
  for (int i = 0; i < columns; ++i)
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x) {
        std::uint8_t grey = static_cast<std::uint8_t>(i * 40 + 10);
        picture.setPixel(i * cell + x, y, {grey, grey, grey, 255});
      }
  return picture;
}

// Each test gets a directory named after the process and a cache emptied on both sides, so no
// image cached by one test turns up in another.
class ImageResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = fs::temp_directory_path() / ("vantrel-images-" + std::to_string(::getpid()));
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    resetImageCache();
  }
  void TearDown() override {
    resetImageCache();
    fs::remove_all(directory_);
  }
  std::string path(const std::string& name) const { return (directory_ / name).string(); }
  std::string saved(const std::string& name, const Pixmap& picture) {
    EXPECT_TRUE(savePng(picture, path(name)));
    return path(name);
  }
  // The exact two-line message logged when a picture is swapped for the placeholder.
  static std::string placeholderLog(const std::string& path) {
    return "!!!!!!!!!!!!!!!!!!!!!!!!!>>>>>>>>>>>> Could not load image " + path +
           "\n           (subsituting a 400x400 transparent one)\n";
  }
  fs::path directory_;
};

TEST_F(ImageResourcesTest, ThePathsFirstFrameLayoutIsTheOneEveryCallerGets) {
  std::string file = saved("strip.png", stripOfCells(4, 10));
  startLogCapture();
  // The first call fixes the layout: four 10 x 10 cells, with the last argument 1 putting each
  // handle at the centre, 5, 5. The second call asks for 20 x 10 cells yet gets the same four
  // images and no second loading line, because the cache goes by the path.
  std::vector<Ref<Image>> first = loadImageCached(file, 10, 10, 4, 1);
  std::vector<Ref<Image>> second = loadImageCached(file, 20, 10, 2, 0);
  EXPECT_EQ(stopLogCapture(), " - loading new graphic " + file + "\n");
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(second, first);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(first[i]->width(), 10);
    EXPECT_EQ(first[i]->frameCount(), 1);
    EXPECT_EQ(first[i]->pixels().pixel(3, 3).r, i * 40 + 10) << "frame " << i;
    EXPECT_EQ(first[i]->handleX, 5);
    EXPECT_EQ(first[i]->handleY, 5);
  }
  // A frame size of 0 takes the whole 21 x 7 picture as one frame, and the last argument 0 leaves
  // the handle at 0.
  std::vector<Ref<Image>> whole =
      loadImageCached(saved("whole.png", stripOfCells(3, 7)), 0, 0, 1, 0);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0]->width(), 21);
  EXPECT_EQ(whole[0]->handleX, 0);
}

TEST_F(ImageResourcesTest, UnreadablePicturesBecomeTransparentPlaceholders) {
  ASSERT_TRUE(writeFileWhole(path("empty.png"), ""));
  ASSERT_TRUE(writeFileWhole(path("junk.png"), "\x89PNG\r\n\x1a\n this is not a picture"));
  std::string good = saved("good.png", stripOfCells(2, 8));
  std::optional<std::string> bytes = readFileBytes(good);
  ASSERT_TRUE(bytes);
  // cut.png is the first half of a valid PNG, so its data ends early.
  ASSERT_TRUE(writeFileWhole(path("cut.png"), bytes->substr(0, bytes->size() / 2)));
  ASSERT_TRUE(writeFileWhole(path("layout.png"), *bytes));
  struct Case {
    std::string file;
    int frameWidth, frameHeight, frameCount;
    bool exists;
    std::size_t expectedFrames;
  };
  const Case cases[] = {
      {path("missing.png"), 0, 0, 1, false, 1},
      {path("missing3.png"), 8, 8, 3, false, 3},
      {path("missing0.png"), 8, 8, 0, false, 1},
      {path("empty.png"), 0, 0, 1, true, 1},
      {path("junk.png"), 0, 0, 1, true, 1},
      {path("cut.png"), 0, 0, 1, true, 1},
      {path("layout.png"), 8, 8, 5, true, 5},  // five cells asked of a picture with two
      {path("zero.png"), 0, 0, 2000000000, false, maxCachedImageFrames},
  };
  for (const Case& c : cases) {
    startLogCapture();
    std::vector<Ref<Image>> frames =
        loadImageCached(c.file, c.frameWidth, c.frameHeight, c.frameCount, 1);
    // Only a file that exists logs the loading line before the placeholder message; a missing file
    // logs the placeholder message alone.
    std::string expectedLog =
        (c.exists ? " - loading new graphic " + c.file + "\n" : "") + placeholderLog(c.file);
    EXPECT_EQ(stopLogCapture(), expectedLog) << c.file;
    // The placeholder still supplies the frames asked for: 3 for three, 1 for none, and 5 for five
    // cells of a two-cell picture. The huge request is cut to maxCachedImageFrames.
    ASSERT_EQ(frames.size(), c.expectedFrames) << c.file;
    // Each placeholder is 400 x 400 and transparent, with its handle centred at 200.
    EXPECT_EQ(frames[0]->width(), 400);
    EXPECT_EQ(frames[0]->height(), 400);
    EXPECT_EQ(frames[0]->pixels().pixel(200, 200).a, 0);
    EXPECT_EQ(frames.back()->handleX, 200);
  }
}

TEST_F(ImageResourcesTest, PairsAreTheCachedImageTwiceOrTwoCentredHalves) {
  std::string file = saved("pair.png", stripOfCells(2, 6));
  // Mode 0 returns one cached image twice. It is the same object that loadImageCached gives for
  // the whole picture with a centred handle.
  std::vector<Ref<Image>> same = loadImagePair(file, 0);
  ASSERT_EQ(same.size(), 2u);
  EXPECT_EQ(same[0], same[1]);
  EXPECT_EQ(same[0], loadImageCached(file, 0, 0, 1, 1)[0]);

  // Mode 1 cuts the 12-pixel-wide picture into two 6-pixel halves, each with a centred handle; the
  // left shows grey 10 and the right grey 50.
  std::vector<Ref<Image>> halves = loadImagePair(file, 1);
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_EQ(halves[0]->width(), 6);
  EXPECT_EQ(halves[0]->pixels().pixel(1, 1).r, 10);
  EXPECT_EQ(halves[1]->pixels().pixel(1, 1).r, 50);
  EXPECT_EQ(halves[1]->handleX, 3);

  ASSERT_TRUE(writeFileWhole(path("bad.png"), "not a picture"));
  // An unreadable picture in mode 1 still gives two 4 x 4 images, while a missing file in mode 0
  // and a directory in mode 1 give none.
  std::vector<Ref<Image>> blank = loadImagePair(path("bad.png"), 1);
  ASSERT_EQ(blank.size(), 2u);
  EXPECT_EQ(blank[0]->width(), 4);
  EXPECT_EQ(blank[1]->height(), 4);
  EXPECT_TRUE(loadImagePair(path("none.png"), 0).empty());
  EXPECT_TRUE(loadImagePair(directory_.string(), 1).empty());
}

TEST_F(ImageResourcesTest, HandlesSilhouettesAndHitImages) {
  Ref<Image> odd = Image::create(7, 5, 2);
  // Handles use whole halves, so 7 and 5 give 3 and 2.
  centreHandle(*odd);
  EXPECT_EQ(odd->handleX, 3);
  EXPECT_EQ(odd->handleY, 2);

  odd->editPixels(0).setPixel(1, 1, {200, 10, 30, 128});
  odd->editPixels(1).setPixel(2, 2, {1, 2, 3, 255});
  // With 1, 1 only the first frame is kept, turned white with its alpha of 128. With 0, 0 both
  // frames become dark grey 16, and fully transparent pixels stay transparent.
  Ref<Image> white = silhouetteImage(*odd, 1, 1);
  EXPECT_EQ(white->frameCount(), 1);
  EXPECT_EQ(white->pixels().pixel(1, 1), (Rgba{255, 255, 255, 128}));
  Ref<Image> dark = silhouetteImage(*odd, 0, 0);
  EXPECT_EQ(dark->frameCount(), 2);
  EXPECT_EQ(dark->pixels(1).pixel(2, 2), (Rgba{16, 16, 16, 255}));
  EXPECT_EQ(dark->pixels(1).pixel(0, 0).a, 0);

  // flattenImage with 1 keeps frame 1 only, along with the source's handle.
  Ref<Image> flat = flattenImage(*odd, 1);
  EXPECT_EQ(flat->frameCount(), 1);
  EXPECT_EQ(flat->pixels().pixel(2, 2), (Rgba{1, 2, 3, 255}));
  EXPECT_EQ(flat->handleX, 3);

  // Both calls give the same object, which carries white at the alpha of the source's first frame.
  Ref<Image> hit = hitImageFor(odd);
  EXPECT_EQ(hit, hitImageFor(odd)) << "made once, then cached";
  EXPECT_EQ(hit->pixels().pixel(1, 1), (Rgba{255, 255, 255, 128}));
  try {
    // A null image is reported as 0 x 0 and raises a fatal error.
    hitImageFor(nullptr);
    FAIL() << "a missing image has no hit image";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "could not create hit image! (of dim 0,0)");
  }
}

TEST_F(ImageResourcesTest, ScalingMakesBlocksAndStaysWithinThePictureLimits) {
  Ref<Image> image = Image::create(2, 1, 1);
  image->editPixels().setPixel(0, 0, {10, 0, 0, 255});
  image->editPixels().setPixel(1, 0, {20, 0, 0, 255});
  // A factor of 3 turns each pixel into a 3 x 3 block. Columns 0 to 2 hold the first pixel's red
  // 10, columns 3 to 5 the second's 20, and the handle lands at the centre, 3.
  Ref<Image> big = scaleImage(*image, 3);
  ASSERT_EQ(big->width(), 6);
  ASSERT_EQ(big->height(), 3);
  EXPECT_EQ(big->handleX, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(big->pixels().pixel(x, y).r, x < 3 ? 10 : 20);
  // Factors of 0 or below leave the size unchanged, and a huge factor stops at Pixmap::maxSide.
  EXPECT_EQ(scaleImage(*image, 0)->width(), 2);
  EXPECT_EQ(scaleImage(*image, -5)->width(), 2);
  EXPECT_LE(scaleImage(*image, 1 << 30)->width(), Pixmap::maxSide);
  // With three images and these arguments, scaleImages returns two, each doubled to 4 wide.
  std::vector<Ref<Image>> many = scaleImages({image, image, image}, 2, 2);
  ASSERT_EQ(many.size(), 2u);
  EXPECT_EQ(many[1]->width(), 4);
}

TEST(PaintSchemes, ColoursOfTheTableAndBlackOutsideIt) {
  struct Case {
    int scheme, tone;
    PaintColour expected;
  };
  // Schemes 9 and -1 lie outside the table, and tone 4 lies outside scheme 3's tones; all of them
  // give black.
  const Case cases[] = {
      {0, 0, {192, 192, 192}}, {0, 3, {255, 138, 1}}, {4, 2, {190, 150, 0}}, {5, 3, {64, 62, 76}},
      {8, 1, {43, 43, 43}},    {9, 0, {0, 0, 0}},     {-1, 0, {0, 0, 0}},    {3, 4, {0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(paintColour(c.scheme, c.tone), c.expected) << c.scheme << "/" << c.tone;
}

TEST(PaintSchemes, RecolouringReplacesKeysInOrderAndChains) {
  struct Case {
    int scheme;
    Rgba before, after;
  };
  const Case cases[] = {
      {1, {192, 192, 192, 255}, {103, 147, 104, 255}},
      {1, {255, 138, 1, 255}, {255, 138, 1, 255}},
      {8, {192, 192, 192, 255}, {14, 14, 14, 255}},  // -> (64,64,64), the dark key -> (14,14,14)
      {8, {128, 128, 128, 255}, {43, 43, 43, 255}},
      {6, {255, 138, 1, 255}, {192, 192, 192, 255}},    // the accent key is tested last
      {2, {192, 192, 192, 254}, {192, 192, 192, 254}},  // not fully opaque: untouched
      {2, {191, 192, 192, 255}, {191, 192, 192, 255}},  // not a key
      {42, {64, 64, 64, 255}, {0, 0, 0, 255}},          // unknown scheme: black
  };
  // Only exact, fully opaque matches change. The keys are tried in a fixed order, each on the
  // result of the one before, so one replacement can feed the next.
  for (const Case& c : cases) {
    Ref<Image> image = Image::create(3, 3, 2);
    image->editPixels(0).setPixel(1, 2, c.before);
    Ref<Image> painted = recolourImage(*image, c.scheme);
    EXPECT_EQ(painted->pixels().pixel(1, 2), c.after) << "scheme " << c.scheme;
    // The result has one frame though the source has two, and it keeps the centred handle 1.
    EXPECT_EQ(painted->frameCount(), 1);
    EXPECT_EQ(painted->handleX, 1);
    EXPECT_EQ(image->pixels().pixel(1, 2), c.before) << "the source is left alone";
  }
  Ref<Image> image = Image::create(2, 2, 1);
  // A null entry still takes a place in the result, so three inputs give three outputs.
  EXPECT_EQ(recolourImages({image, nullptr, image}, 3, 5).size(), 3u);
}

// The image is 10 tall, so the answer is the smallest count from first to last whose stack of
// 10-pixel frames reaches the length. 35 and 40 both need 4, 0 gives first (2), and 500 stops at
// last (10). A first of 6 beats the 4 needed, and when first exceeds last the result is last (3).
TEST(FramesToCover, SmallestStackThatReachesTheLength) {
  Ref<Image> image = Image::create(4, 10, 1);
  struct Case {
    double length;
    int first, last, expected;
  };
  const Case cases[] = {{35, 1, 10, 4},   {40, 1, 10, 4}, {0, 2, 10, 2},
                        {500, 1, 10, 10}, {35, 6, 10, 6}, {35, 5, 3, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(framesToCover(*image, c.length, c.first, c.last), c.expected) << c.length;
}

}  // namespace
