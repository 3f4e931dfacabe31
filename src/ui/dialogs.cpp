/*
 * Builds four modal dialogs on one pattern. Each freezes the screen and makes its buttons with
 * gameFonts.font24. It then loops: beginModalFrame, update the widgets, test for an answer, draw
 * the frozen picture under a dark overlay and the widgets, endModalFrame. Each dialog leaves only
 * from inside its loop, and clears pending input before it does.
 */
#include "ui/dialogs.h"

#include "base/log.h"
#include "platform/graphics.h"
#include "platform/image_font.h"
#include "platform/input.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "ui/button.h"
#include "ui/modal_frame.h"
#include "ui/slist.h"
#include "ui/ui_drawing.h"

namespace {

float screenWidth() {
  return displaySettings.resolutionWidth;
}
float screenHeight() {
  return displaySettings.resolutionHeight;
}

Ref<Button> makeDialogButton(const std::string& caption, float x, float y, int wid, int het) {
  Ref<Button> button = makeRef<Button>();
  button->text = caption;
  button->text_font = gameFonts.font24;
  button->x = static_cast<int>(x);
  button->y = static_cast<int>(y);
  button->wid = wid;
  button->het = het;
  return button;
}

// The larger font when the text fits across the screen, else the smaller.
Ref<ImageFont> headingFont(const std::string& text) {
  const Ref<ImageFont>& large = gameFonts.font44;
  // Example: a heading 900 pixels wide in font44 on a 1024-wide screen fits (900 ≤ 974), so it
  // stays large.
  if (large && large->textWidth(text) <= screenWidth() - 50) return large;
  return gameFonts.font24;
}

// A heading centred horizontally with its top at `top`, in white.
void drawHeading(const std::string& text, const Ref<ImageFont>& font, float top) {
  if (!font || text.empty()) return;
  Ref<ImageFont> previous = textFont();
  setTextFont(font);
  setDrawColor(255, 255, 255);
  drawShadowText(text, screenWidth() / 2 - font->textWidth(text) / 2.0f, top);
  setTextFont(previous);
}

}  // namespace

int askYesNo(const std::string& question, int escapeMeansYes) {
  printLog("asking:" + question);
  FrozenScreen frozen;
  float w = screenWidth(), h = screenHeight();
  // YES and NO are each 220 by 84. They sit 10 pixels either side of the centre line and 50 below
  // the middle.
  Ref<Button> yes = makeDialogButton("YES", w / 2 - 10 - 220, h / 2 + 50, 220, 84);
  Ref<Button> no = makeDialogButton("NO", w / 2 + 10, h / 2 + 50, 220, 84);
  Ref<ImageFont> font = headingFont(question);
  float elapsed = 0;
  int answer = -1;
  while (answer < 0) {
    beginModalFrame();
    elapsed += frameTiming.frameMs;
    int click = theCursor().click;
    yes->update(click);
    no->update(click);
    // YES is tested first, so it wins if both buttons report a click in the same frame.
    if (yes->pressed == 2) {
      answer = 1;
    } else if (elapsed > 50) {
      if (no->pressed == 2) {
        answer = 0;
      } else if (actionDown("escape")) {
        // Any escapeMeansYes other than 1 makes Escape answer no.
        answer = escapeMeansYes == 1 ? 1 : 0;
      }
    }
    frozen.draw(0.75f);
    // The question sits 120 pixels plus one font height above the middle of the screen.
    if (font) drawHeading(question, font, h / 2 - 120 - font->height());
    yes->draw();
    no->draw();
    endModalFrame();
  }
  clearPendingInput();
  return answer;
}

std::string askText(const std::string& prompt, int strict, int maxLength) {
  FrozenScreen frozen;
  float w = screenWidth(), h = screenHeight();
  Ref<Button> ok = makeDialogButton("OK", w / 2 - 10 - 160, h / 2 + 100, 160, 30);
  Ref<Button> cancel = makeDialogButton("CANCEL", w / 2 + 10, h / 2 + 100, 160, 30);
  Ref<Button> box = makeDialogButton("", w / 2 - 200, h / 2 - 100, 400, 30);
  box->textBox = 1;
  // The box opens already editing (toggle 2), so typing goes straight into it.
  box->toggle = 2;
  box->strictText = strict;
  box->maxText = maxLength;
  while (true) {
    beginModalFrame();
    int click = theCursor().click;
    // Enter and Escape are read before the box takes its typed character.
    bool enter = keyHit(13);
    bool escape = keyHit(27);
    box->update(click);
    ok->update(click);
    cancel->update(click);
    // OK or Enter returns the text even when it is empty, and Cancel or Escape returns "". A
    // caller cannot tell an empty answer from a cancel.
    if (ok->pressed == 2 || enter) {
      clearPendingInput();
      return box->text;
    }
    if (cancel->pressed == 2 || escape) {
      clearPendingInput();
      return "";
    }
    frozen.draw(0.85f);
    if (textFont()) {
      DrawState saved = drawState();
      setDrawScale(2, 2);
      setDrawColor(255, 255, 255);
      drawShadowText(prompt, w / 2 - textWidth(prompt), 150);
      restoreDrawState(saved);
    }
    box->draw();
    ok->draw();
    cancel->draw();
    endModalFrame();
  }
}

std::string chooseFromList(const std::vector<std::string>& choices, const std::string& fallback,
                           const std::string& prompt) {
  // With no choices the dialog never opens, and fallback returns at once.
  if (choices.empty()) {
    printLog("chooseFromList: nothing to choose from for \"" + prompt + "\", keeping \"" +
             fallback + "\"");
    return fallback;
  }
  FrozenScreen frozen;
  float w = screenWidth(), h = screenHeight();
  Ref<SList> list = makeRef<SList>();
  list->entryHet = 30;
  // The list is 400 pixels wide and centred. It runs from y 150 to 50 pixels above the bottom,
  // with 30-pixel entries.
  list->init(static_cast<int>(w / 2 - 200), 150, 400, static_cast<int>(h - 200), nullptr);
  for (const std::string& choice : choices) list->add_button(choice, 0, 0, nullptr, 0, 0, -1);
  Ref<ImageFont> font = headingFont(prompt);
  while (true) {
    beginModalFrame();
    list->update(theCursor().click);
    std::string chosen;
    bool picked = false;
    // The first entry that reports a click this frame wins; later ones are ignored.
    list->entryList.forEach([&](Button& entry) {
      if (!picked && entry.pressed == 2) {
        chosen = entry.text;
        picked = true;
      }
    });
    if (picked) {
      clearPendingInput();
      return chosen;
    }
    if (keyHit(27)) {
      clearPendingInput();
      return fallback;
    }
    frozen.draw(0.5f);
    if (font && !prompt.empty()) drawHeading(prompt, font, 75 - font->height() / 2.0f);
    list->draw();
    endModalFrame();
  }
}

void showMessageBox(const std::string& text) {
  printLog("message:" + text);
  FrozenScreen frozen;
  float w = screenWidth(), h = screenHeight();
  // At w / 2 - 210 the 400-wide OKAY button sits 10 pixels left of centre.
  Ref<Button> okay = makeDialogButton("OKAY", w / 2 - 10 - 200, h - 84 - 100, 400, 84);
  WrappedText lines = wrapText(text, 400);
  int count = countWrappedLines(lines);
  while (true) {
    beginModalFrame();
    okay->update(theCursor().click);
    if (okay->pressed == 2 || actionHit("escape", -1)) break;
    frozen.draw(0.75f);
    int lineHeight = textHeight("X");
    setDrawColor(220, 220, 220);
    // Lines stack upward from the middle, so the last line's top is one step (lineHeight + 8)
    // above h / 2.
    for (int i = 0; i < count; ++i) {
      drawShadowText(lines[i], w / 2 - textWidth(lines[i]) / 2.0f,
                     h / 2 - static_cast<float>(count - i) * (lineHeight + 8));
    }
    setDrawColor(255, 255, 255);
    okay->draw();
    endModalFrame();
  }
  clearPendingInput();
}
