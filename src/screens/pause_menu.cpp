/*
 * Runs the pause menu as its own modal loop over a frozen copy of the battle's picture, returning
 * 1 to resume or 0 to end. Every frame, here and in the nested yes/no loop, opens with
 * beginModalFrame, services the network through the session hook, updates and draws the buttons,
 * and closes with endModalFrame. Each exit path closes the frame before leaving. OPTIONS passes
 * servicePausedNetwork to the options screen, so the hook keeps running while that screen owns the
 * loop.
 */
#include "screens/pause_menu.h"

#include <string>

#include "base/log.h"
#include "platform/graphics.h"
#include "platform/image_font.h"
#include "screens/hud_text.h"
#include "screens/options_screen.h"
#include "session/battle_menu_hooks.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "ui/button.h"
#include "ui/modal_frame.h"

namespace {

// Centres a 300 by 60 button horizontally, with `top` as its vertical centre. On a 1024-wide
// display x is 512 - 150 = 362.
Ref<Button> pauseButton(const std::string& caption, float top) {
  Ref<Button> button = makeRef<Button>();
  button->text = caption;
  button->text_font = gameFonts.font24;
  button->wid = 300;
  button->het = 60;
  button->x = static_cast<int>(displaySettings.resolutionWidth / 2 - button->wid / 2.0f);
  button->y = static_cast<int>(top - button->het / 2.0f);
  return button;
}

// The hook may be unset, and then a paused frame does no network work.
void servicePausedNetwork() {
  if (battleMenuHooks().servicePausedNetwork) battleMenuHooks().servicePausedNetwork();
}

// The yes/no question before progress is lost, laid out and answered as
// every yes/no question of the game (YES counts at once, NO and Escape
// after 50 ms, Escape meaning yes), but inside the pause menu's own loop so
// the network stays serviced while the player thinks. 1 for yes.
int askToEndMission(const FrozenScreen& frozen) {
  const std::string question = "You will lose current progress. Continue?";
  printLog("asking:" + question);
  clearPendingInput();
  float w = displaySettings.resolutionWidth, h = displaySettings.resolutionHeight;
  auto answerButton = [&](const char* caption, float x) {
    Ref<Button> button = makeRef<Button>();
    button->text = caption;
    button->text_font = gameFonts.font24;
    button->x = static_cast<int>(x);
    button->y = static_cast<int>(h / 2 + 50);
    button->wid = 220;
    button->het = 84;
    return button;
  };
  // Two 220-wide buttons with a 20-pixel gap, centred on w / 2. At w = 800, YES spans 170 to 390
  // and NO spans 410 to 630.
  Ref<Button> yes = answerButton("YES", w / 2 - 10 - 220);
  Ref<Button> no = answerButton("NO", w / 2 + 10);
  Ref<ImageFont> font = gameFonts.font44;
  // The large font is dropped when it is missing or when the question would not fit within 25
  // pixels of each side.
  if (!font || font->textWidth(question) > w - 50) font = gameFonts.font24;
  float elapsed = 0;
  int answer = -1;
  while (answer < 0) {
    beginModalFrame();
    servicePausedNetwork();
    // Milliseconds since the question appeared. NO and Escape are only read once this passes 50,
    // while YES counts from the first frame.
    elapsed += frameTiming.frameMs;
    int click = theCursor().click;
    yes->update(click);
    no->update(click);
    if (yes->pressed == 2)
      answer = 1;
    else if (elapsed > 50 && no->pressed == 2)
      answer = 0;
    else if (elapsed > 50 && actionDown("escape"))
      answer = 1;
    frozen.draw(0.75f);
    setDrawColor(255, 255, 255);
    if (font) drawHudTextCentred(font, question, w / 2, h / 2 - 120 - font->height());
    yes->draw();
    no->draw();
    endModalFrame();
  }
  // Input is cleared on the way out, so the answering click or key is not seen again by the pause
  // menu's loop.
  clearPendingInput();
  return answer;
}

}  // namespace

int pauseMenu(int cursorX, int cursorY, int suspendable, int warnOnEnd) {
  printLog("game paused");
  // 1. The battle's picture, kept as the backdrop.
  FrozenScreen frozen;
  float w = displaySettings.resolutionWidth, h = displaySettings.resolutionHeight;
  // 2. The buttons.
  Ref<Button> resume = pauseButton("RESUME", h / 2 - 80);
  Ref<Button> options = pauseButton("OPTIONS", h / 2);
  Ref<Button> end = pauseButton(suspendable ? "SAVE & SUSPEND" : "END MISSION", h / 2 + 80);
  // 3. The menu's own loop, in place of the battle's.
  while (true) {
    beginModalFrame();
    servicePausedNetwork();
    int click = theCursor().click;
    resume->update(click);
    options->update(click);
    end->update(click);
    frozen.draw(0.75f);
    setDrawColor(235, 235, 235);
    if (gameFonts.font44)
      drawHudTextCentred(gameFonts.font44, "GAME PAUSED", w / 2,
                         h / 2 - 160 - gameFonts.font44->height() / 2.0f);
    setDrawColor(255, 255, 255);
    resume->draw();
    options->draw();
    end->draw();
    if (resume->pressed == 0 || actionHit("escape", -1)) {
      endModalFrame();
      theCursor().move(cursorX, cursorY);
      clearPendingInput();
      printLog("game resumed");
      return 1;
    }
    if (options->pressed == 2) {
      endModalFrame();
      // The network is served all the while the options are open.
      runOptionsScreen(servicePausedNetwork);
      // Pending input is cleared after the options screen returns, so the press that closed it is
      // not read by this loop's next frame.
      clearPendingInput();
      continue;
    }
    if (end->pressed == 2) {
      endModalFrame();
      // Suspending, or ending without warnOnEnd, skips the question. A NO answer falls through to
      // continue, and the menu stays open.
      if (suspendable || !warnOnEnd || askToEndMission(frozen) == 1) {
        clearPendingInput();
        printLog(suspendable ? "game suspended from the pause menu"
                             : "mission ended from the pause menu");
        return 0;
      }
      continue;
    }
    endModalFrame();
  }
}
