#pragma once
// Screens of a battle on the headless display: the game's own content for
// images, the window reopened at a player's resolution, and screenshots
// compared with the committed references (a tolerance of 2 per channel, as
// renderers differ by 1). Set VANTREL_UPDATE_SCREENSHOTS=1 to write the
// references anew (then look at them before committing).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/image_resources.h"
#include "support/headless_screen.h"

class HudBattleScreen : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    setDataDirectories(VANTREL_DATA_DIR);
    resetImageCache();
    frameTiming.blinkOn = 0;
  }
  void TearDown() override {
    resetImageCache();
    HeadlessScreen::TearDown();
  }

  // Reopens the window at width x height and lays the screens out for it.
  void useResolution(int width, int height) {
    GraphicsMode wanted;
    wanted.width = width;
    wanted.height = height;
    wanted.backend = RenderBackend::Software;
    ASSERT_TRUE(openGraphicsMode(wanted));
    displaySettings.resolutionWidth = static_cast<float>(width);
    displaySettings.resolutionHeight = static_cast<float>(height);
  }

  static Pixmap backBuffer() {
    return grabPixmap(0, 0, static_cast<int>(displaySettings.resolutionWidth),
                      static_cast<int>(displaySettings.resolutionHeight));
  }

  // Compares the back buffer with tests/fixtures/screens/<name>.png.
  static void expectMatchesReference(const std::string& name) {
    expectShotMatchesReference(backBuffer(), name);
  }
  static void expectShotMatchesReference(const Pixmap& shot, const std::string& name) {
    ASSERT_FALSE(shot.empty());
    std::string path = std::string(VANTREL_FIXTURES_DIR "/screens/") + name + ".png";
    const char* update = std::getenv("VANTREL_UPDATE_SCREENSHOTS");
    if (update && std::string(update) == "1") {
      ASSERT_TRUE(savePng(shot, path, 9)) << path;
      return;
    }
    std::optional<LoadedPicture> reference = loadPicture(path);
    ASSERT_TRUE(reference) << path << " is missing (VANTREL_UPDATE_SCREENSHOTS=1 writes it)";
    ASSERT_EQ(reference->pixels.width(), shot.width());
    ASSERT_EQ(reference->pixels.height(), shot.height());
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        Rgba a = shot.pixel(x, y), b = reference->pixels.pixel(x, y);
        if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) {
          if (differing++ == 0) {
            firstX = x;
            firstY = y;
          }
        }
      }
    if (differing > 0) savePng(shot, ::testing::TempDir() + name + "_actual.png", 6);
    EXPECT_EQ(differing, 0) << name << ": first difference at " << firstX << "," << firstY
                            << "; the shot is in " << ::testing::TempDir();
  }
};
