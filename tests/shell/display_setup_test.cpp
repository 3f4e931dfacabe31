/*
 * Tests display setup on a faked desktop: the automatic resolution choice and its log, the
 * candidate list, overrides, the choice of render back end and its fallbacks, screenshots, the
 * fullscreen toggle and how presentFrame handles Alt+Enter, close requests and the frame limit.
 * The fixture forces SDL's dummy video driver and a headless display before the shell fixture
 * starts. TearDown closes the graphics mode and clears the fake desktop and the backend probe, so
 * no case leaks into the next. Tests read the log by stopping the capture and restarting it at
 * once, so output after the check is still captured.
 */
#include <cstdlib>

#include "base/fatal_error.h"
#include "platform/graphics.h"
#include "shell/display_setup.h"
#include "shell/frame_loop.h"
#include "shell_fixture.h"

namespace {

class DisplaySetup : public ShellTest {
 protected:
  void SetUp() override {
    // The final 0 leaves a video driver already set in the environment in place.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setHeadlessDisplay(true);
    ShellTest::SetUp();
  }
  void TearDown() override {
    closeGraphicsMode();
    setFakeDesktop(std::nullopt);
    setBackendProbe(nullptr);
    ShellTest::TearDown();
  }
  // Each fake desktop offers its own size first, then 1920 x 1080, 1280 x 720 and 1024 x 768; the
  // last has 2 in the field where the others have 4.
  static Desktop desktop(int width, int height) {
    Desktop d{width, height, {}};
    d.modes = {{width, height, 4, 60}, {1920, 1080, 4, 60}, {1280, 720, 4, 60}, {1024, 768, 2, 60}};
    return d;
  }
};

TEST_F(DisplaySetup, AutomaticChoiceOnFakeDesktops) {
  struct Case {
    int desktopWidth, desktopHeight;
    int width, height, fullscreen;
    const char* firstAttempt;
  } cases[] = {
      {1920, 1080, 1920, 1080, 1, " reso attempt 0: 1920,1080"},
      {2560, 1440, 1920, 1200, 0, " reso attempt 2: 1920,1200"},
      {1024, 768, 1024, 768, 1, " reso attempt 0: 1024,768"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desktopWidth);
    // Resetting settings for each case keeps one case's chosen resolution from feeding the next.
    resetDisplaySettings();
    setFakeDesktop(desktop(c.desktopWidth, c.desktopHeight));
    stopLogCapture();
    startLogCapture();
    setupDisplay();
    EXPECT_EQ(displaySettings.resolutionWidth, c.width);
    EXPECT_EQ(displaySettings.resolutionHeight, c.height);
    EXPECT_EQ(displaySettings.fullscreen, c.fullscreen);
    EXPECT_EQ(currentGraphicsMode().width, c.width);
    std::string log = stopLogCapture();
    startLogCapture();
    // The attempt must follow the header directly. For 2560 x 1440, attempts 0 and 1 are therefore
    // dropped without a line before attempt 2 succeeds, windowed.
    EXPECT_NE(log.find(std::string("== setting game resolution ==\n") + c.firstAttempt +
                       "\n it's good! \n"),
              std::string::npos)
        << log;
    // Width and height are logged as floats with seven decimals, such as 1920.0000000, and the
    // fullscreen flag as an integer.
    EXPECT_NE(
        log.find("valid? 1\n    reso detect " + std::to_string(c.width) + ".0000000 " +
                 std::to_string(c.height) + ".0000000 " + std::to_string(c.fullscreen) + "\n"),
        std::string::npos)
        << log;
  }
}

TEST_F(DisplaySetup, TinyDesktopHasNoUsableModeAndEndsWithTheMessage) {
  setFakeDesktop(desktop(10, 10));
  // At 10 x 10 no candidate from 0 to 7 fits, so each comes back as 0, 0, and setupDisplay must
  // throw instead of returning.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(candidateResolution(i), (std::pair<int, int>{0, 0})) << i;
  try {
    setupDisplay();
    FAIL() << "expected a fatal error";
  } catch (const FatalError& error) {
    EXPECT_STREQ(
        error.what(),
        "Compatible graphics mode not found, sorry. Try opening [vantrel.options] and doing a "
        "resolution override.");
  }
  EXPECT_NE(stopLogCapture().find("valid? 0\n"), std::string::npos);
  startLogCapture();
}

TEST_F(DisplaySetup, CandidatesAreRaisedTo800x600AndCheckedAgainstTheDesktop) {
  setFakeDesktop(desktop(1280, 720));
  EXPECT_EQ(candidateResolution(0), (std::pair<int, int>{1280, 720}));
  EXPECT_EQ(candidateResolution(1), (std::pair<int, int>{1205, 600})) << "595 raised to 600";
  EXPECT_EQ(candidateResolution(2), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(candidateResolution(3), (std::pair<int, int>{1920, 1080})) << "offered though larger";
  EXPECT_EQ(candidateResolution(4), (std::pair<int, int>{0, 0})) << "768 high does not fit 720";
  EXPECT_EQ(candidateResolution(6), (std::pair<int, int>{1024, 768})) << "offered at 16 bits";
  EXPECT_EQ(candidateResolution(7), (std::pair<int, int>{800, 600}));
  // Index 8 lies past the list and gives 0, 0, just as a rejected candidate does, so callers
  // cannot tell the two apart.
  EXPECT_EQ(candidateResolution(8), (std::pair<int, int>{0, 0}));
}

TEST_F(DisplaySetup, OverrideOpensTheStoredModeUnchecked) {
  setFakeDesktop(desktop(10, 10));
  displaySettings.resolutionOverride = 1;
  displaySettings.resolutionWidth = 640;
  displaySettings.resolutionHeight = 480;
  // The stored 640 x 480 mode opens although the 10 x 10 desktop has no fitting candidate.
  setupDisplay();
  EXPECT_EQ(currentGraphicsMode().width, 640);
  EXPECT_NE(
      stopLogCapture().find("reso override 640 480 0\n    (I disabled the thing that checks its "
                            "validity, fingers crossed!)\n"),
      std::string::npos);
  startLogCapture();
}

// Backend probes: each tells chooseGraphicsDriver which render back end can be opened.
bool onlyOpenGL(RenderBackend backend) {
  return backend == RenderBackend::OpenGL;
}
bool onlyDirect3D(RenderBackend backend) {
  return backend == RenderBackend::Direct3D;
}
bool none(RenderBackend) {
  return false;
}

TEST_F(DisplaySetup, DriverNamesAndFallbacks) {
  struct Case {
    const char* asked;
    BackendProbe probe;
    RenderBackend chosen;
    const char* finalName;
    const char* log;
  } cases[] = {
      {"OPENGL", onlyOpenGL, RenderBackend::OpenGL, "OPENGL",
       "setting graphics driver to OPENGL\n"},
      {"directx", onlyDirect3D, RenderBackend::Direct3D, "directx",
       "setting graphics driver to directx\n"},
      {"directx", onlyOpenGL, RenderBackend::OpenGL, "opengl",
       "setting graphics driver to directx\nsetting graphics driver to opengl\n"},
      {"opengl", onlyDirect3D, RenderBackend::Direct3D, "directx",
       "setting graphics driver to opengl\nsetting graphics driver to directx\n"},
      {"directx", none, RenderBackend::Direct3D, "directx",
       "setting graphics driver to directx\nsetting graphics driver to opengl\nsetting graphics "
       "driver to "
       "crud_nothing_worked\nunrecognized graphics driver. Forcing a directx9 and hoping it works "
       "(it "
       "probably won't).\n"},
      {"vulkan", onlyOpenGL, RenderBackend::Direct3D, "directx",
       "setting graphics driver to vulkan\nunrecognized graphics driver. Forcing a directx9 and "
       "hoping it "
       "works (it probably won't).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.asked) + " -> " + c.finalName);
    displaySettings.graphicsDriver = c.asked;
    setBackendProbe(c.probe);
    stopLogCapture();
    startLogCapture();
    chooseGraphicsDriver();
    EXPECT_EQ(stopLogCapture(), c.log);
    startLogCapture();
    EXPECT_EQ(chosenRenderBackend(), c.chosen);
    EXPECT_EQ(displaySettings.graphicsDriver, c.finalName);
  }
}

TEST_F(DisplaySetup, HeadlessFallsBackToTheSoftwareRendererWithOneLine) {
  setFakeDesktop(desktop(1024, 768));
  setupDisplay();  // the real probe: the headless driver has neither back end
  // With the real probe neither back end opens, so the mode falls back to the software renderer
  // and the log gets a single line about it.
  EXPECT_EQ(currentGraphicsMode().backend, RenderBackend::Software);
  std::string log = stopLogCapture();
  startLogCapture();
  EXPECT_NE(
      log.find(
          "the direct3d renderer could not be opened here; drawing with the software renderer\n"),
      std::string::npos)
      << log;
}

TEST_F(DisplaySetup, ScreenshotsAreNumberedPast999) {
  setFakeDesktop(desktop(1024, 768));
  // A 32 x 24 override keeps each screenshot small. Key 44, and later key 226 with 44 released,
  // each ask for one. With 001 to 999 already on disk, the next name is screen_1000.png, one digit
  // past the three-digit pattern, and the file holds the mode's 32 x 24 pixels.
  displaySettings.resolutionOverride = 1;
  displaySettings.resolutionWidth = 32;
  displaySettings.resolutionHeight = 24;
  setupDisplay();
  takeScreenshotIfRequested();
  EXPECT_FALSE(directoryExists(path("screenshots"))) << "nothing asked";

  feedKey(44, true);
  takeScreenshotIfRequested();
  EXPECT_TRUE(fileExists(path("screenshots/screen_001.png")));
  for (int n = 2; n <= 999; ++n) {
    char name[64];
    std::snprintf(name, sizeof name, "screenshots/screen_%03d.png", n);
    ASSERT_TRUE(writeFileWhole(path(name), "x"));
  }
  feedKey(44, false);
  feedKey(226, true);
  stopLogCapture();
  startLogCapture();
  takeScreenshotIfRequested();
  EXPECT_EQ(stopLogCapture(), "saving screenshot 'screenshots/screen_1000.png'\n");
  startLogCapture();
  Ref<Image> saved = Image::load(path("screenshots/screen_1000.png"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width(), 32);
  EXPECT_EQ(saved->height(), 24);
}

TEST_F(DisplaySetup, AltEnterTogglesOnlyWhenTheModeIsOffered) {
  setFakeDesktop(desktop(1920, 1080));
  displaySettings.resolutionOverride = 1;
  displaySettings.resolutionWidth = 1280;
  displaySettings.resolutionHeight = 720;
  setupDisplay();
  // 1280 x 720 is among the desktop's modes, so the toggle goes through and logs the new flag.
  toggleFullscreen();
  EXPECT_EQ(displaySettings.fullscreen, 1);
  EXPECT_TRUE(currentGraphicsMode().fullscreen);
  EXPECT_NE(stopLogCapture().find("manually toggling fullscreen/windowed 1\n"), std::string::npos);
  startLogCapture();

  displaySettings.fullscreen = 0;
  displaySettings.resolutionWidth = 1000;  // not offered
  // With a width of 1000, which the desktop does not offer, the toggle leaves the flag at 0.
  toggleFullscreen();
  EXPECT_EQ(displaySettings.fullscreen, 0);
}

// Installed as the process end handler, so that ending the program throws the exit code back into
// the test instead of leaving it.
[[noreturn]] void throwInsteadOfExit(int code) {
  throw code;
}

TEST_F(DisplaySetup, PresentFrameServesAltEnterAndEndsOnClose) {
  setFakeDesktop(desktop(1920, 1080));
  displaySettings.resolutionOverride = 1;
  displaySettings.resolutionWidth = 1280;
  displaySettings.resolutionHeight = 720;
  setupDisplay();
  setProcessEndHandler(throwInsteadOfExit);
  feedKey(13, true);  // Enter alone does nothing and stays for the screen
  presentFrame(nullptr);
  EXPECT_EQ(displaySettings.fullscreen, 0);
  EXPECT_EQ(keyHit(13), 1);
  feedKey(13, false);
  // Holding key 165 together with Enter toggles the screen, which Enter alone did not.
  feedKey(165, true);
  feedKey(13, true);
  presentFrame(nullptr);
  EXPECT_EQ(displaySettings.fullscreen, 1);

  stopLogCapture();
  startLogCapture();
  // A close request makes presentFrame end at once through the handler.
  feedCloseRequest();
  EXPECT_THROW(presentFrame(nullptr), int);
  EXPECT_EQ(stopLogCapture(), "") << "closing ends at once, without the grace line";
  startLogCapture();

  // resetInput clears the close request. With a frame limit of 2, the second presentFrame ends the
  // run, this time with the grace line.
  resetInput();
  setFrameLimit(2);
  presentFrame(nullptr);
  EXPECT_THROW(presentFrame(nullptr), int);
  EXPECT_EQ(stopLogCapture(), "--------- ending with grace ----------\n");
  startLogCapture();
  // Restoring the limit and the handler keeps later tests from ending.
  setFrameLimit(0);
  setProcessEndHandler(nullptr);
}

}  // namespace
