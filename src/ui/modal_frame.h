#pragma once
// The frame loop shared by the modal screens (dialogs, banners, the logo
// screen): the picture frozen behind a dialog, and the two ends of each
// frame, so that every modal loop follows the game's frame protocol.

#include <functional>

#include "base/object.h"

class FrameTimer;
class Image;

// Grabs the whole current picture as a dialog's background and clears
// pending key presses and mouse clicks.
class FrozenScreen {
 public:
  explicit FrozenScreen(bool grab = true);
  // Draws the frozen picture (if any) and a black overlay at `overlayAlpha`.
  void draw(float overlayAlpha) const;
  bool empty() const { return !picture_; }

 private:
  Ref<Image> picture_;
};

// Top of a modal frame: frame timing, music, and the cursor in menu mode.
void beginModalFrame();
// Bottom of a modal frame: the cursor drawn last (unless drawCursor is
// false, as in the cutscenes), then the frame presented, waiting on `timer`
// (null: the frame timer).
void endModalFrame(FrameTimer* timer = nullptr, bool drawCursor = true);

// Clears pending key presses (typed characters too) and mouse clicks.
void clearPendingInput();

// Tests: called in every modal frame, at the top before input is read (to
// feed events to a running dialog) and after drawing before the frame is
// presented (to read its pixels). Empty functions for none.
struct ModalFrameHooks {
  std::function<void()> top;
  std::function<void()> beforePresent;
};
void setModalFrameHooks(ModalFrameHooks hooks);
const ModalFrameHooks& modalFrameHooks();
