/*
 * Turns frame times into typed text and runs the typing screen around it. TypewriterProgress holds
 * the timing state, and showTypewriter advances it once per frame. The same loop draws the
 * darkening frozen backdrop, the lines, the caret and the blip, then fades to black. The loop ends
 * 3000 ms after typing finishes, or at once on a skip, and restores the previous font either way.
 */
#include "screens/typewriter.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/image_font.h"
#include "screens/cutscene_common.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/sound_player.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {
constexpr float darkenMs = 750;
constexpr float holdAfterMs = 3000;
}  // namespace

TypewriterProgress::TypewriterProgress(std::vector<std::string> typed) : lines(std::move(typed)) {
  // With no lines there is nothing to type, so the fade and hold start on the first frame.
  if (lines.empty()) finished = true;
}

bool TypewriterProgress::advance(float ms) {
  if (finished) {
    after += ms;
    fade -= ms;
    return false;
  }
  countdown -= ms;
  // The first letter waits the initial 2000 ms, and each later letter waits 100 ms.
  if (countdown >= 1) return false;
  if (letters < lines[line].size()) {
    ++letters;
    countdown = 100;
    return true;
  }
  // After a line's last letter, one more step passes before the next line, which then waits 2000
  // ms, or before finishing.
  if (line + 1 < lines.size()) {
    ++line;
    letters = 0;
    countdown = 2000;
  } else {
    finished = true;
  }
  return false;
}

std::string TypewriterProgress::shown(std::size_t i) const {
  if (i >= lines.size()) return "";
  if (i < line || (finished && i == line)) return lines[i];
  if (i == line) return lines[i].substr(0, letters);
  return "";
}

std::size_t TypewriterProgress::caretLine() const {
  // On a new line with no letters yet, the caret stays after the previous line.
  if (letters == 0 && line > 0) return line - 1;
  return line;
}

int showTypewriter(const std::vector<std::string>& lines) {
  FrozenScreen backdrop;  // grabs the picture, clears pending presses
  Ref<Sound> blip = loadSoundCached("misc_textblip.wav");
  TypewriterProgress typing(lines);
  float w = displaySettings.resolutionWidth, h = displaySettings.resolutionHeight;
  Ref<ImageFont> previousFont = textFont();
  if (gameFonts.font24) setTextFont(gameFonts.font24);
  float lineHeight = static_cast<float>(textHeight("X"));
  float top = std::trunc(h / 2 - lineHeight * static_cast<float>(lines.size()) / 2);
  float elapsed = 0;
  int skipped = 0;
  while (typing.after < holdAfterMs) {
    beginModalFrame();
    elapsed += frameTiming.msPerFrame;
    if (elapsed < darkenMs && !typing.finished) backdrop.draw(std::min(1.0f, elapsed / darkenMs));
    if (typing.advance(frameTiming.msPerFrame) && blip) playSound(blip, nullptr, 1, 1);
    setDrawColor(210, 220, 230);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string text = typing.shown(i);
      // The whole line is centred, not the typed part, so the text grows rightwards without
      // shifting.
      float x = std::trunc(w / 2) - std::trunc(textWidth(lines[i]) / 2.0f);
      float y = top + (lineHeight + 10) * static_cast<float>(i);
      drawShadowText(text, x, y);
      if (i == typing.caretLine() && frameTiming.blinkOn && !typing.finished)
        drawShadowText("_", x + static_cast<float>(textWidth(text)), y);
    }
    if (typing.finished) {
      DrawState saved = drawState();
      setDrawColor(0, 0, 0);
      // Fade starts at 2250, so the screen stays clear for 1500 ms after typing and then blacks
      // out over 750 ms. For example, fade 375 gives alpha 0.5, and black holds until after
      // reaches 3000.
      setDrawAlpha(std::clamp(1 - typing.fade / darkenMs, 0.0f, 1.0f));
      drawRect(0, 0, w, h);
      restoreDrawState(saved);
    }
    setDrawColor(255, 255, 255);
    if (cutsceneSkipPressed()) {
      skipped = 1;
      break;
    }
    endModalFrame(nullptr, false);
  }
  setTextFont(previousFont);
  return skipped;
}
