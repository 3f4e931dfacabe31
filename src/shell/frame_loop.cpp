/*
 * Ends each frame and ends the process. presentFrame keeps a fixed order: screenshot, present,
 * wait, poll input, close check, count and feed scripted input, frame limit, Alt+Enter, clear. The
 * handlers, frame limit, presented count and closeAskers count are file-level state shared by
 * these functions.
 */
#include "shell/frame_loop.h"

#include <cstdlib>

#include "base/log.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/display_settings.h"
#include "shell/display_setup.h"
#include "shell/frame_timing.h"
#include "shell/input_script.h"

namespace {
ProcessEndHandler endHandler = nullptr;
QuitHandler quitHandler = nullptr;
long frameLimit = 0;
long presented = 0;
// The number of live WindowCloseAsked objects; while it is above 0, presentFrame leaves a window
// close to the screen.
int closeAskers = 0;
constexpr int keyEnter = 13, keyLeftAlt = 164, keyRightAlt = 165;
}  // namespace

void setProcessEndHandler(ProcessEndHandler handler) {
  endHandler = handler;
}
void setQuitHandler(QuitHandler handler) {
  quitHandler = handler;
}
WindowCloseAsked::WindowCloseAsked() {
  ++closeAskers;
}
WindowCloseAsked::~WindowCloseAsked() {
  --closeAskers;
}

// The quit handler runs first. If it returns, graceful goes through endWithGrace; otherwise the
// process ends with 0.
void quitNow(bool graceful) {
  if (quitHandler) quitHandler(graceful);
  if (graceful) endWithGrace();
  endProcess(0);
}
void setFrameLimit(long frames) {
  // Negative limits count as 0 (never). The count restarts, so the limit counts from this call.
  frameLimit = frames > 0 ? frames : 0;
  presented = 0;
}
long framesPresented() {
  return presented;
}

void endProcess(int code) {
  // The test handler sees the code first; std::exit follows if it returns.
  if (endHandler) endHandler(code);
  std::exit(code);
}

void endWithGrace() {
  printLog("--------- ending with grace ----------");
  if (displaySettings.createLogFile == 1) closeLogFile();
  closeGraphicsMode();
  endProcess(0);
}

void presentFrame(FrameTimer* timer) {
  // With no timer given and no frame timer either, there is no wait.
  FrameTimer* waitOn = timer ? timer : frameTiming.frameTimer.get();
  // The back buffer is read before it is shown: afterwards its content is
  // undefined on most renderers.
  takeScreenshotIfRequested();
  presentBackBuffer();
  if (waitOn) waitOn->wait();
  pollInput();
  if (closeRequested() && closeAskers == 0) quitNow(false);
  // Counted before feeding, so the first frame feeds script frame 1.
  ++presented;
  feedScriptedInput(presented);
  if (frameLimit > 0 && presented >= frameLimit) quitNow(true);
  if ((keyDown(keyLeftAlt) || keyDown(keyRightAlt)) && keyHit(keyEnter) > 0) toggleFullscreen();
  clearBackBuffer();
}
