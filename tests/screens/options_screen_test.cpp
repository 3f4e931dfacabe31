// The options screen driven through the real event queue: volumes, the
// capture box and its rules, leaving, and what reaches "vantrel.options".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "base/files.h"
#include "platform/pixmap.h"
#include "platform/system_events.h"
#include "screens/options_screen.h"
#include "shell/data_directories.h"
#include "shell/display_setup.h"
#include "shell/image_resources.h"
#include "shell/options_file.h"
#include "shell/sound_player.h"
#include "shell/volume_settings.h"
#include "support/headless_screen.h"

namespace {

namespace fs = std::filesystem;

// Geometry of the screen at 800 x 600: display sizes from y 146, 30 apart;
// the volume rows below them, 56 apart; the bindings from y 146, 40 apart.
constexpr int volumeRowY(int row) {
  return 146 + 8 * 30 + 6 + 28 + 56 * row + 26;
}
constexpr int resolutionY(int index) {
  return 146 + 30 * index + 15;
}
int volumeButtonX(int j) {
  return 102 + 33 * j + 16;
}
int cellX(int device) {
  return 413 + 125 * device + 60;
}
int cellY(int action) {
  return 146 + 40 * action + 15;
}

class OptionsScreen : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    dir_ = fs::temp_directory_path() / ("vantrel-options-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    setDataDirectories(dir_.string());
    resetImageCache();
    resetVolumeSettings();
    ASSERT_TRUE(createDefaultOptions());
  }
  void TearDown() override {
    fs::remove_all(dir_);
    HeadlessScreen::TearDown();
  }

  // Before frame n (from 1) the step stored under n runs; past `limit` the test fails.
  void script(std::map<int, std::function<void()>> steps, int limit = 300) {
    steps_ = std::move(steps);
    frame_ = 0;
    setModalFrameHooks({[this, limit] {
                          ++frame_;
                          ASSERT_LE(frame_, limit) << "the screen never closed";
                          if (auto step = steps_.find(frame_); step != steps_.end()) step->second();
                        },
                        [this] {
                          if (frame_ == shotFrame_) shot_ = grabPixmap(0, 0, 800, 600);
                        }});
  }
  // A click is the pointer arriving on one frame, the press on the next.
  static std::function<void()> moveTo(int x, int y) {
    return [x, y] { postMouseMotionEvent(x, y); };
  }
  static std::function<void()> pressAt(int x, int y) {
    return [x, y] { postMouseButtonEvent(1, true, x, y); };
  }
  static std::function<void()> releaseAt(int x, int y) {
    return [x, y] { postMouseButtonEvent(1, false, x, y); };
  }
  static std::function<void()> key(int code, bool down) {
    return [code, down] { postKeyEvent(code, down); };
  }
  static std::function<void()> both(std::function<void()> a, std::function<void()> b) {
    return [a, b] {
      a();
      b();
    };
  }
  std::string optionLine(const std::string& key) {
    for (const std::string& line :
         readTextLines(dataDirectories.optionsPath).value_or(std::vector<std::string>{}))
      if (line.rfind(key + " ", 0) == 0) return line;
    return "";
  }

  fs::path dir_;
  int frame_ = 0, shotFrame_ = -1;
  Pixmap shot_;
  std::map<int, std::function<void()>> steps_;
};

TEST_F(OptionsScreen, MusicOneIsAQuarterWithTwoButtonsLitAndLeavingSavesIt) {
  int x = volumeButtonX(1), y = volumeRowY(2) + 15;
  script({{1, moveTo(x, y)}, {2, pressAt(x, y)}, {4, releaseAt(x, y)}, {8, key(27, true)}});
  runOptionsScreen();
  EXPECT_FLOAT_EQ(volumeSettings.soundMusic, 0.25f);
  EXPECT_EQ(optionLine("sound_music"), "sound_music 0.25");
  EXPECT_EQ(optionLine("resolution_override"), "resolution_override 1");
  EXPECT_EQ(optionLine("resolution"), "resolution 800,600");
  EXPECT_EQ(optionLine("keyescape"), "keyescape 27") << "the bindings are rewritten";

  // The lit buttons, read from a fresh screen: "-" and "1" only.
  HUD_options screen;
  screen.init();
  screen.draw();
  screen.update(0);
  std::vector<int> lit;
  screen.audio_musicBList.forEach([&](Button& b) {
    lit.push_back(b.RGB == std::array<int, 3>{255, 180, 60});
  });
  EXPECT_EQ(lit, (std::vector<int>{1, 1, 0, 0, 0}));
}

TEST_F(OptionsScreen, CaptureBoxRules) {
  struct Case {
    const char* what;
    int action, device;
    std::function<void()> press;
    std::string expected;
  } cases[] = {
      {"Escape while capturing the fire key leaves it unbound", 0, 0, key(27, true), "n/a"},
      {"Escape on the escape row binds the escape key", 4, 0, key(27, true), "Escape"},
      {"a letter binds that letter", 3, 0, key(81, true), "Q"},
      {"Escape while capturing a mouse button clears it", 1, 1, key(27, true), "n/a"},
      {"the right mouse button on the fire cell", 0, 1,
       [] { postMouseButtonEvent(2, true, 10, 10); }, "Right Mouse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetBindingsToDefaults();
    resetInput();
    int x = cellX(c.device), y = cellY(c.action);
    // Frame 2 opens the box; the box's frames run the same hooks: the key
    // comes a few frames later, then Escape leaves the screen.
    script({{1, moveTo(x, y)},
            {2, pressAt(x, y)},
            {3, releaseAt(x, y)},
            {6, c.press},
            {8, both(key(27, false), [] { postKeyEvent(81, false); })},
            {9, releaseAt(10, 10)},
            {12, key(27, true)}});
    // What runs once a frame (a paused host's network) runs in the box's frames too.
    int served = 0;
    runOptionsScreen([&] { ++served; });
    EXPECT_EQ(bindingCellText(c.action, c.device), c.expected);
    EXPECT_EQ(served, frame_);
  }
  EXPECT_EQ(optionLine("mousefire"), "mousefire 2") << "the last capture reached the file";
}

TEST_F(OptionsScreen, ResolutionButtonsFollowTheDesktop) {
  Desktop desktop;
  desktop.width = 1280;
  desktop.height = 800;
  desktop.modes = {{1280, 800, 4, 60}, {1024, 768, 4, 60}, {800, 600, 4, 60}};
  setFakeDesktop(desktop);
  HUD_options screen;
  screen.init();
  std::vector<int> active;
  screen.resoBList.forEach([&](Button& b) { active.push_back(b.active); });
  // 1280 x 768 fits the desktop; 1366 x 768 and the 1920 sizes do not.
  EXPECT_EQ(active, (std::vector<int>{1, 1, 0, 0, 0, 1, 1, 1}));
  struct Case {
    int index, width, height, fullscreen;
  } cases[] = {
      {6, 1024, 768, 0},  // "1024 x 768"
      {0, 1280, 800, 1},  // "FULLSCREEN": the desktop's size
      {1, 1205, 675, 0},  // "FIT TO SCREEN": the desktop less 75 x 125
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    resetInput();
    int y = resolutionY(c.index);
    script({{1, moveTo(180, y)}, {2, pressAt(180, y)}, {3, releaseAt(180, y)}, {6, key(27, true)}});
    runOptionsScreen();
    EXPECT_EQ(currentGraphicsMode().width, c.width);
    EXPECT_EQ(currentGraphicsMode().height, c.height);
    EXPECT_EQ(displaySettings.fullscreen, c.fullscreen);
    EXPECT_EQ(optionLine("resolution"),
              "resolution " + std::to_string(c.width) + "," + std::to_string(c.height));
    EXPECT_EQ(optionLine("fullscreen"), "fullscreen " + std::to_string(c.fullscreen));
    EXPECT_EQ(optionLine("resolution_override"), "resolution_override 1");
  }
  setFakeDesktop(std::nullopt);
}

TEST_F(OptionsScreen, CacheKeysEmptyTheCachesSafely) {
  fs::create_directories(dir_ / "gfx/hudGraphics");
  std::vector<Ref<Image>> held =
      loadImageCached(dataDirectories.hudGfxDir + "none.png", 0, 0, 1, 1);
  script({{2, key(123, true)}, {3, key(122, true)}, {5, key(27, true)}});
  runOptionsScreen();
  EXPECT_TRUE(imageCacheState().images.empty());
  EXPECT_TRUE(soundState().cache.empty());
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0]->width(), 400) << "a picture held elsewhere stays whole";
}

TEST_F(OptionsScreen, Screenshot) {
  std::string data = VANTREL_DATA_DIR;
  setDataDirectories(data);
  volumeSettings.soundGlobal = 0.75f;
  volumeSettings.soundEffects = 0.5f;
  volumeSettings.soundMusic = 1.0f;
  shotFrame_ = 3;
  fs::path options = dir_ / "vantrel.options";
  dataDirectories.optionsPath = options.string();
  script({{4, key(27, true)}});
  runOptionsScreen();
  ASSERT_FALSE(shot_.empty());
  if (const char* keep = std::getenv("VANTREL_KEEP_SCREENSHOTS"))
    savePng(shot_, std::string(keep) + "/options.png");
  auto near = [](Rgba got, int r, int g, int b) {
    return std::abs(got.r - r) <= 2 && std::abs(got.g - g) <= 2 && std::abs(got.b - b) <= 2;
  };
  // Global at 0.75: buttons "-" to "3" lit, "4" black.
  // (Probed beside the digits, on the face.)
  int globalY = volumeRowY(0) + 8;
  EXPECT_TRUE(near(shot_.pixel(volumeButtonX(3) - 7, globalY), 255, 180, 60));
  EXPECT_TRUE(near(shot_.pixel(volumeButtonX(4) - 7, globalY), 1, 1, 1));
  // The fire key cell's face.
  EXPECT_TRUE(near(shot_.pixel(413 + 10, cellY(0) + 8), 60, 60, 130));
}

}  // namespace
