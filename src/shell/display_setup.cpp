/*
 * Chooses a drawing back end by name, then opens a windowed or full-screen graphics mode and keeps
 * the display settings in step with it. setupDisplay runs chooseGraphicsDriver first, so every
 * openMode call uses the back end chosen there. It then opens either the stored override size or
 * the first usable size from candidateResolution's eight, trying full screen before windowed.
 * toggleFullscreen and takeScreenshotIfRequested read resolutionWidth/resolutionHeight, which the
 * automatic path writes back from the mode that actually opened. setBackendProbe lets tests
 * replace the availability check.
 */
#include "shell/display_setup.h"

#include <string>

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "platform/input.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"

namespace {

// Changed only by chooseGraphicsDriver; openMode reads it each time a mode is opened.
RenderBackend chosenBackend = RenderBackend::Direct3D;
BackendProbe backendProbe = renderBackendAvailable;
// The Print Screen state at the previous check, so a held key counts only on its first frame.
bool printScreenWasHeld = false;

constexpr int candidateCount = 8;

void openMode(int width, int height, bool fullscreen) {
  GraphicsMode wanted;
  wanted.width = width;
  wanted.height = height;
  wanted.fullscreen = fullscreen;
  // Asks for the larger of the configured refresh rate and the logic rate: a setting of 60 with 45
  // Hz logic asks for 60, and a setting of 0 asks for 45.
  wanted.refreshRate = toIntSaturating(
      std::max(static_cast<float>(displaySettings.refreshHertz), frameTiming.logicHertz));
  wanted.backend = chosenBackend;
  std::string error;
  // Any failure aborts with FatalError carrying the size and the back end's error text; no other
  // size is tried here.
  if (!openGraphicsMode(wanted, &error))
    throw FatalError("Unable to open a " + std::to_string(width) + "x" + std::to_string(height) +
                     " graphics mode: " + error);
}

// Zero-pads to at least three digits: 7 gives "007", while 1234 stays "1234".
std::string padded(int number) {
  std::string text = std::to_string(number);
  while (text.size() < 3) text = "0" + text;
  return text;
}

}  // namespace

void setBackendProbe(BackendProbe probe) {
  // A null probe restores renderBackendAvailable, so backendProbe is never null.
  backendProbe = probe ? probe : renderBackendAvailable;
}

RenderBackend chosenRenderBackend() {
  return chosenBackend;
}

// Runs at most three passes and writes each fallback name back into
// displaySettings.graphicsDriver. Trace: "DirectX" is lowered to "directx"; if the probe fails,
// the driver becomes "opengl". If that also fails, it becomes "crud_nothing_worked", which is
// unrecognized, so the last pass forces Direct3D and stores "directx".
void chooseGraphicsDriver() {
  bool otherTried = false;
  for (;;) {
    std::string& driver = displaySettings.graphicsDriver;
    printLog("setting graphics driver to " + driver);
    std::string name = toLowerText(driver);
    if (name == "directx" || name == "opengl") {
      RenderBackend backend = name == "directx" ? RenderBackend::Direct3D : RenderBackend::OpenGL;
      if (backendProbe(backend)) {
        chosenBackend = backend;
        return;
      }
      driver = otherTried ? "crud_nothing_worked" : name == "directx" ? "opengl" : "directx";
      otherTried = true;
      continue;
    }
    printLog(
        "unrecognized graphics driver. Forcing a directx9 and hoping it works (it probably "
        "won't).");
    chosenBackend = RenderBackend::Direct3D;
    driver = "directx";
    return;
  }
}

std::pair<int, int> candidateResolution(int index) {
  // Out-of-range indices return 0 x 0 before the desktop is queried.
  if (index < 0 || index >= candidateCount) return {0, 0};
  Desktop desktop = queryDesktop();
  // Entries 0 and 1 come from the desktop size; the rest are fixed sizes, largest first.
  int sizes[candidateCount][2] = {{desktop.width, desktop.height},
                                  {desktop.width - 75, desktop.height - 125},
                                  {1920, 1200},
                                  {1920, 1080},
                                  {1366, 768},
                                  {1280, 768},
                                  {1024, 768},
                                  {800, 600}};
  // Each size is raised to at least 800 x 600. On a 1024 x 700 desktop, candidate 1 becomes 949 x
  // 600, which fits and is kept.
  int width = std::max(sizes[index][0], 800);
  int height = std::max(sizes[index][1], 600);
  bool desktopUsable = desktop.width > 10 && desktop.height > 10;
  bool fits = width <= desktop.width && height <= desktop.height;
  // A size is kept when it fits inside the desktop or when the display lists it at depth 0. A
  // desktop of 10 pixels or less on either side rejects every index.
  if (!desktopUsable || !(fits || displayOffersMode(width, height, 0))) return {0, 0};
  return {width, height};
}

void setupDisplay() {
  chooseGraphicsDriver();
  DisplaySettings& d = displaySettings;
  printLog("== setting game resolution ==");
  // Only the value 1 takes the stored size as it is; if it cannot be opened, openMode throws.
  if (d.resolutionOverride == 1) {
    int width = toIntSaturating(d.resolutionWidth), height = toIntSaturating(d.resolutionHeight);
    printLog("reso override " + std::to_string(width) + " " + std::to_string(height) + " " +
             std::to_string(d.fullscreen));
    printLog("    (I disabled the thing that checks its validity, fingers crossed!)");
    openMode(width, height, d.fullscreen != 0);
  } else {
    bool found = false;
    int desktopWidth = queryDesktop().width;
    // Pass 0 is full screen and pass 1 is windowed; both loops stop at the first mode that opens.
    for (int pass = 0; pass < 2 && !found; ++pass) {
      bool fullscreenPass = pass == 0;
      // On desktops wider than 2000 pixels, the full-screen pass and the two desktop-derived
      // candidates are skipped. The result is a window at the first fixed size that fits, e.g.
      // 1920 x 1200.
      if (fullscreenPass && desktopWidth > 2000) continue;
      // Set before trying, so after a success it records the pass that opened the mode.
      d.fullscreen = fullscreenPass ? 1 : 0;
      for (int index = 0; index < candidateCount && !found; ++index) {
        if (desktopWidth > 2000 && index < 2) continue;
        auto [width, height] = candidateResolution(index);
        printLog(" reso attempt " + std::to_string(index) + ": " + std::to_string(width) + "," +
                 std::to_string(height));
        if (width == 0 && height == 0) continue;
        // Full screen also needs the display to offer the size at depth 32; a window needs only
        // candidateResolution's check.
        if (fullscreenPass && !displayOffersMode(width, height, 32)) continue;
        printLog(" it's good! ");
        openMode(width, height, fullscreenPass);
        found = true;
      }
    }
    printLog(std::string("valid? ") + (found ? "1" : "0"));
    if (!found)
      throw FatalError(
          "Compatible graphics mode not found, sorry. Try opening [vantrel.options] and doing a "
          "resolution override.");
    // The stored size is read back from the open mode rather than from the candidate.
    GraphicsMode opened = currentGraphicsMode();
    d.resolutionWidth = static_cast<float>(opened.width);
    d.resolutionHeight = static_cast<float>(opened.height);
    printLog("    reso detect " + formatDecimal(d.resolutionWidth) + " " +
             formatDecimal(d.resolutionHeight) + " " + std::to_string(d.fullscreen));
  }
  // Both paths end with a white mask colour and alpha blending once a mode is open.
  setMaskColor(255, 255, 255);
  setDrawBlend(BlendMode::Alpha);
}

void toggleFullscreen() {
  DisplaySettings& d = displaySettings;
  int width = toIntSaturating(d.resolutionWidth), height = toIntSaturating(d.resolutionHeight);
  bool goingFull = d.fullscreen == 0;
  // Checks depth 32 when going to full screen and depth 0 when going to a window. When the mode is
  // not offered, d.fullscreen is left unchanged too.
  if (!displayOffersMode(width, height, goingFull ? 32 : 0)) return;
  d.fullscreen = goingFull ? 1 : 0;
  printLog("manually toggling fullscreen/windowed " + std::to_string(d.fullscreen));
  openMode(width, height, goingFull);
}

void takeScreenshotIfRequested() {
  // Print Screen counts once per press even when held (a held key would
  // otherwise save a picture every frame).
  bool printScreenNow = printScreenHeld();
  bool requested = printScreenNow && !printScreenWasHeld;
  printScreenWasHeld = printScreenNow;
  // Keys 44 and 226 are counted through keyHit as well. A hit on either, or a new Print Screen
  // press, saves exactly one picture.
  int hits = keyHit(44) + keyHit(226);
  if (!requested && hits == 0) return;
  std::string directory = rootPath("screenshots");
  // The folder is created on first use.
  if (!directoryExists(directory)) createDirectory(directory);
  int number = 1;
  // Takes the first free number from 1 upward, giving screen_001.png, screen_002.png and so on.
  // The scan stops at 100000000 whatever exists.
  while (fileExists(directory + "/screen_" + padded(number) + ".png") && number < 100000000)
    ++number;
  // The relative name is used for the log; rootPath(name) resolves it to the same folder that was
  // checked above.
  std::string name = "screenshots/screen_" + padded(number) + ".png";
  printLog("saving screenshot '" + name + "'");
  // Grabs the stored resolution's area of the back buffer, which is why presentFrame calls this
  // before presenting.
  Pixmap picture = grabPixmap(0, 0, toIntSaturating(displaySettings.resolutionWidth),
                              toIntSaturating(displaySettings.resolutionHeight));
  // A failed save is only logged; the frame goes on.
  if (!savePng(picture, rootPath(name), 5)) printLog("could not save screenshot '" + name + "'");
}
