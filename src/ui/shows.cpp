#include "ui/shows.h"

#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/image_font.h"
#include "platform/input.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/sound_player.h"
#include "ui/modal_frame.h"
#include "ui/show_timing.h"
#include "ui/ui_drawing.h"

namespace {

// The inputs that skip a show: Escape, Space, mouse button 1, or any of the
// first joystick's buttons 0 to 15. The cursor's menu update at the top of
// the frame has already taken this frame's mouse press into its click flag,
// so a click is read there: a click while the fire action is not held came
// from mouse button 1 itself; one that pressed the fire action counts when
// mouse button 1 is what holds it.
bool skipPressed() {
  bool skip = keyHit(27);
  skip |= keyHit(32);
  skip |= mouseHit(1) > 0;
  if (const Cursor* cursor = currentCursor())
    skip |= cursor->click == 1 && (cursor->down == 0 || mouseDown(1));
  if (joystickPresent())
    for (int button = 0; button <= 15; ++button) skip |= joyHit(button);
  return skip;
}

// A random whole offset in -range..range scaled by `factor`.
float shakeOffset(int range, float factor) {
  return static_cast<float>(gameRandom().range(-range, range)) * factor;
}

}  // namespace

int showBanner(const std::string& text, float duration, int noBackdrop, int scale) {
  if (scale == 0) scale = 3;
  FrozenScreen backdrop(noBackdrop == 0);
  float w = displaySettings.resolutionWidth, h = displaySettings.resolutionHeight;
  float cx = w / 2 - scale * textWidth(text) / 2.0f;
  float cy = h / 2 - scale * textHeight(text) / 2.0f;
  int shake = toIntSaturating(h / 4);
  float elapsed = 0;
  DrawState saved = drawState();
  int skipped = 0;
  while (elapsed < duration) {
    frameTiming.timeRate = 0.5f;  // the game behind runs at half speed
    beginModalFrame();
    elapsed += frameTiming.msPerFrame;
    if (!backdrop.empty()) backdrop.draw(0.75f);
    BannerPose pose = bannerPoseAt(elapsed, duration);
    if (pose.visible) {
      float x = cx + shakeOffset(shake, pose.shake);
      float y = cy + pose.driftY + shakeOffset(shake, pose.shake);
      setDrawColor(255, 255, 255);
      setDrawAlpha(pose.alpha);
      setDrawScale(static_cast<float>(scale), static_cast<float>(scale));
      drawShadowText(text, x, y);
      setDrawAlpha(1);
      setDrawScale(1, 1);
    }
    if (skipPressed()) {
      skipped = 1;
      break;
    }
    endModalFrame();
  }
  restoreDrawState(saved);
  setDrawAlpha(1);
  setDrawScale(1, 1);
  return skipped;
}

int showLogos(const std::vector<Ref<Image>>& images, int loadMusic) {
  int count = static_cast<int>(images.size());
  if (count > 8 || count == 0) {
    printLog("tried to shake too many // no images in!");
    return 1;
  }
  clearPendingInput();
  LogoSchedule schedule(count);
  float w = displaySettings.resolutionWidth, h = displaySettings.resolutionHeight;
  int preloaded = 0;
  // At least one frame, so a single logo is seen and starts the loading.
  do {
    beginModalFrame();
    DrawState saved = drawState();
    setDrawAlpha(1);
    setDrawColor(64, 64, 64);
    drawRect(0, 0, w, h);
    schedule.advance(frameTiming.msPerFrame);
    setDrawColor(255, 255, 255);
    for (int n = 0; n < count; ++n) {
      const LogoPose& pose = schedule.poses()[n];
      if (!pose.visible || !images[n]) continue;
      setDrawAlpha(pose.alpha);
      drawImage(*images[n], w / 2 + shakeOffset(100, pose.shake),
                h / 2 + shakeOffset(100, pose.shake));
    }
    setDrawAlpha(1);
    if (loadMusic == 1) {
      std::string line = "LOADING... [" + std::to_string(schedule.shownCount()) + " / " +
                         std::to_string(count) + "]";
      const Ref<ImageFont>& font = gameFonts.font44;
      if (font) {
        Ref<ImageFont> previous = textFont();
        setTextFont(font);
        setDrawColor(128, 128, 128);
        drawShadowText(line, w / 2 - font->textWidth(line) / 2.0f, h - 20 - font->height());
        setTextFont(previous);
      }
    } else if (skipPressed()) {
      restoreDrawState(saved);
      return 1;
    }
    restoreDrawState(saved);
    endModalFrame();
    if (loadMusic == 1 && schedule.newlyShown()) {
      preloadSounds(schedule.shownCount(), count);
      preloaded = schedule.shownCount();
    }
  } while (!schedule.finished());
  // Logos that ended before they counted as shown still load their share.
  if (loadMusic == 1)
    for (int step = preloaded + 1; step <= count; ++step) preloadSounds(step, count);
  return 0;
}
