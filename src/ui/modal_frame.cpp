/*
 * Shared frame plumbing for modal loops. FrozenScreen grabs the current screen once and redraws it
 * under a black overlay of a chosen alpha. beginModalFrame and endModalFrame bracket each frame
 * with the optional hooks, timing, music, the cursor and the present. The hooks live in one
 * process-wide instance that setModalFrameHooks replaces.
 */
#include "ui/modal_frame.h"

#include "base/numbers.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/frame_loop.h"
#include "shell/frame_timing.h"
#include "shell/music_player.h"

namespace {
ModalFrameHooks& frameHooks() {
  static ModalFrameHooks hooks;
  return hooks;
}
}  // namespace

FrozenScreen::FrozenScreen(bool grab) {
  if (grab) {
    picture_ = grabImage(0, 0, toIntSaturating(displaySettings.resolutionWidth),
                         toIntSaturating(displaySettings.resolutionHeight));
    if (picture_) picture_->setHandle(0, 0);
  }
  // Keys and mouse input pending when the screen is frozen are dropped, so the loop starts with
  // none from before.
  clearPendingInput();
  setDrawBlend(BlendMode::Alpha);
}

void FrozenScreen::draw(float overlayAlpha) const {
  DrawState saved = drawState();
  setDrawScale(1, 1);
  setDrawRotation(0);
  setDrawAlpha(1);
  setDrawColor(255, 255, 255);
  if (picture_) drawImage(*picture_, 0, 0);
  setDrawColor(0, 0, 0);
  setDrawAlpha(overlayAlpha);
  drawRect(0, 0, displaySettings.resolutionWidth, displaySettings.resolutionHeight);
  restoreDrawState(saved);
}

void beginModalFrame() {
  if (frameHooks().top) frameHooks().top();
  updateFrameTiming();
  updateMusic();
  theCursor().update(0);
}

void endModalFrame(FrameTimer* timer, bool drawCursor) {
  if (drawCursor) theCursor().draw();
  if (frameHooks().beforePresent) frameHooks().beforePresent();
  presentFrame(timer);
}

void clearPendingInput() {
  flushKeys();
  flushMouse();
}

void setModalFrameHooks(ModalFrameHooks hooks) {
  frameHooks() = std::move(hooks);
}

const ModalFrameHooks& modalFrameHooks() {
  return frameHooks();
}
