/*
 * Runs the screen shown when the player's ship dies (mode 0) or a run ends (mode 1). init makes
 * the buttons, timers and point images once. update then plays a fade-in, a pause and a count in
 * which the ship's points drain into the pilot's bank, reports what the ship has left through the
 * setShipPoints hook, and places the buttons. choice reads the buttons, the keys or the autopilot,
 * and actOnGameOverChoice hands the result to the battle menu hooks, logging any hook left empty.
 * Input counts only after "fadein" has dinged.
 */
#include "screens/hud_gameover.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/hud_messages.h"
#include "screens/hud_text.h"
#include "script/named_timers.h"
#include "script/script_class.h"
#include "session/autopilot.h"
#include "session/battle_menu_hooks.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "sim/entity.h"
#include "ui/button.h"

namespace {

float screenWidth() {
  return displaySettings.resolutionWidth;
}
float screenHeight() {
  return displaySettings.resolutionHeight;
}

// Sizes are fixed here; updateExitButtons sets the positions each frame.
Ref<Button> makeButton(const std::string& caption, int wid, int het, const Ref<ImageFont>& font) {
  Ref<Button> button = makeRef<Button>();
  button->text = caption;
  button->wid = wid;
  button->het = het;
  button->text_font = font;
  return button;
}

// Sets the interval and sets the loop flag to 0.
void makeTimer(TimerList& timers, const char* name, int interval) {
  namedTimerReset(timers, name, interval);
  namedTimerSetLoop(timers, name, 0);
}

// Panel of the bank: 250 x 126, centred, its top at H/2 - 150.
constexpr float kPanelWidth = 250, kPanelHeight = 126;
// With H = 720 the panel spans 210..336, and restartB, placed 140 below the panel top, sits at
// 350.
float panelTop() {
  return std::round(screenHeight() / 2 - 150);
}

// Virtual-key codes of the screen's letters.
constexpr int kKeyA = 65, kKeyC = 67, kKeyR = 82;

}  // namespace

// With no pilotBank hook the bank reads 0 after logging, so a continue is affordable only when
// restartCost is 0 or less.
int currentPilotBank() {
  if (!battleMenuHooks().pilotBank) {
    logEmptyBattleMenuHook("pilotBank");
    return 0;
  }
  return battleMenuHooks().pilotBank();
}

// Exposes these fields and updateExitButtons to scripts under the names given.
VANTREL_SCRIPT_CLASS(HUD_gameover, HUD) {
  script.field("initialized", &HUD_gameover::initialized);
  script.field("mode", &HUD_gameover::mode);
  script.field("alpha", &HUD_gameover::alpha);
  script.field("pship", &HUD_gameover::pship);
  script.field("mapname", &HUD_gameover::mapname);
  script.field("savedShip", &HUD_gameover::savedShip);
  script.field("saved", &HUD_gameover::saved);
  script.field("getpoints", &HUD_gameover::getpoints);
  script.field("profilepoints", &HUD_gameover::profilepoints);
  script.field("shippoints", &HUD_gameover::shippoints);
  script.field("displaypoints", &HUD_gameover::displaypoints);
  script.field("restartCost", &HUD_gameover::restartCost);
  script.field("restartAvailable", &HUD_gameover::restartAvailable);
  script.field("saveshipB", &HUD_gameover::saveshipB);
  script.field("exitB", &HUD_gameover::exitB);
  script.field("restartB", &HUD_gameover::restartB);
  script.field("continueB", &HUD_gameover::continueB);
  script.field("resetB", &HUD_gameover::resetB);
  script.field("point_gfx", &HUD_gameover::point_gfx);
  script.field("medpoint_gfx", &HUD_gameover::medpoint_gfx);
  script.field("bigpoint_gfx", &HUD_gameover::bigpoint_gfx);
  script.method("updateExitButtons", &HUD_gameover::updateExitButtons);
}

HUD_gameover::HUD_gameover() = default;
HUD_gameover::~HUD_gameover() = default;

void HUD_gameover::init() {
  // Runs only once, and update also calls it lazily, so an early call never duplicates buttons or
  // timers.
  if (initialized) return;
  initialized = 1;
  // 1. The buttons.
  restartB = makeButton("[C]ONTINUE", 206, 40, gameFonts.font24);
  exitB = makeButton("[A]BORT", 133, 206, gameFonts.font24);
  continueB = makeButton("NEXT", 406, 106, gameFonts.font44);
  resetB = makeButton("[R]ETRY", 133, 206, gameFonts.font24);
  // 2. The timers.
  makeTimer(timerList, "fadein", mode == 0 ? 800 : 250);
  makeTimer(timerList, "pointdelay", displaySettings.tournyMode ? 100 : 500);
  makeTimer(timerList, "gettingpoints", 1500);
  // 3. The point images.
  point_gfx = loadImageCached(dataDirectories.hudGfxDir + "point1.png", 16, 18, 4, 0);
  // The medium and big point images are the third and fourth frames, taken only when the load
  // yields that many; otherwise they stay null and draw skips them.
  if (point_gfx.size() > 2) medpoint_gfx = point_gfx[2];
  if (point_gfx.size() > 3) bigpoint_gfx = point_gfx[3];
  // Places the buttons now, so they are positioned before the first draw.
  updateExitButtons(0);
}

bool HUD_gameover::fadedIn() {
  return namedTimerDinged(timerList, "fadein") == 1;
}

bool HUD_gameover::countingDone() {
  return namedTimerDinged(timerList, "gettingpoints") == 1;
}

void HUD_gameover::update(int frame) {
  if (!initialized) init();
  // 1. The fade-in.
  namedTimerTick(timerList, "fadein", -1);
  alpha = std::clamp(namedTimerFraction(timerList, "fadein"), 0.0f, 1.0f);
  // Once faded in, alpha is forced to 0, so draw's opacity of 1 - alpha is full whatever the
  // timer's fraction reads.
  if (fadedIn()) alpha = 0;
  // 2. The pause before counting, then the count; a ship without points
  //    skips both.
  if (fadedIn()) {
    namedTimerTick(timerList, "pointdelay", -1);
    // With no ship points both timers are dinged at once, skipping the pause and the count.
    if (shippoints < 1) namedTimerDing(timerList, "pointdelay");
    if (namedTimerDinged(timerList, "pointdelay")) {
      namedTimerTick(timerList, "gettingpoints", -1);
      if (shippoints < 1) namedTimerDing(timerList, "gettingpoints");
    }
  }
  // 3. Tournaments keep no bank and offer no continue.
  if (displaySettings.tournyMode) {
    // Reset every frame, so values set elsewhere during a tournament never last.
    profilepoints = 0;
    restartAvailable = 0;
  }
  // 4. The ship's points drain into the bank.
  float shipLeft = 0;
  if (countingDone()) {
    // The sum is taken in double so two large ints cannot overflow before toIntSaturating.
    displaypoints = toIntSaturating(static_cast<double>(profilepoints) + shippoints);
  } else {
    // Example: bank 1000, ship 200 and fraction 0.25 show 1150 on screen and leave the ship 50.
    double left = std::clamp(namedTimerFraction(timerList, "gettingpoints"), 0.0f, 1.0f);
    displaypoints = toIntSaturating(std::round(profilepoints + shippoints * (1 - left)));
    shipLeft = static_cast<float>(left * shippoints);
  }
  // Sent every frame; once the count is done the ship is told 0.
  if (pship) {
    if (battleMenuHooks().setShipPoints)
      battleMenuHooks().setShipPoints(*pship, shipLeft);
    else
      logEmptyBattleMenuHook("setShipPoints");
  }
  // 5. The buttons.
  updateExitButtons(frame);
}

bool HUD_gameover::continueAffordable() const {
  // Needs a continue on offer (restartAvailable 1) and a bank that covers the cost.
  return restartAvailable == 1 && currentPilotBank() >= restartCost;
}

void HUD_gameover::updateExitButtons(int frame) {
  if (!restartB) return;
  float w = screenWidth(), h = screenHeight();
  bool live = fadedIn();
  if (mode == 0) {
    exitB->x = -1;
    // Exit hugs the bottom-left corner and retry the bottom-right, each reaching 1 px past the
    // screen edge.
    exitB->y = static_cast<int>(h) - exitB->het + 1;
    resetB->x = static_cast<int>(w) - resetB->wid + 1;
    resetB->y = static_cast<int>(h) - resetB->het + 1;
    restartB->x = static_cast<int>(std::round(w / 2 - restartB->wid / 2.0f));
    restartB->y = static_cast<int>(panelTop()) + 140;
    // Greyed out while the bank cannot pay; it still takes updates below as long as a continue is
    // offered.
    restartB->active = continueAffordable() ? 1 : 0;
    // Before the fade-in ends, buttons are only placed and take no input.
    if (live) {
      exitB->update(frame);
      if (restartAvailable) restartB->update(frame);
      resetB->update(frame);
    }
  } else {
    continueB->x = static_cast<int>(std::round(w / 2 - continueB->wid / 2.0f));
    // NEXT is centred, with its top 200 px below the middle of the screen.
    continueB->y = static_cast<int>(h / 2 + 200);
    if (live) continueB->update(frame);
  }
}

GameOverChoice HUD_gameover::choice() {
  // No choice before init or during the fade-in.
  if (!restartB || !fadedIn()) return GameOverChoice::none;
  // The autopilot overrides all input while in charge.
  if (autopilotInCharge()) return autopilotAnswer();
  if (mode == 1) return continueB->pressed == 2 ? GameOverChoice::next : GameOverChoice::none;
  // The order sets priority: abort beats continue, which beats retry, so A and C in the same frame
  // abort.
  if (exitB->pressed == 2 || keyHit(kKeyA)) return GameOverChoice::abort;
  bool continueKey = keyHit(kKeyC) > 0;
  // Key C continues only under the same conditions as the button: offered and affordable.
  if (restartAvailable && restartB->active && (restartB->pressed == 2 || continueKey))
    return GameOverChoice::continueRun;
  if (resetB->pressed == 2 || keyHit(kKeyR)) return GameOverChoice::retry;
  return GameOverChoice::none;
}

bool HUD_gameover::cursorOnRestart() const {
  if (!restartB || !restartAvailable) return false;
  // For an active button its own pressed state decides, the same test draw uses to brighten the
  // cost caption.
  if (restartB->active) return restartB->pressed <= 4;
  // A greyed-out button stays "away"; the cursor's place still shows the preview.
  const Cursor* cursor = currentCursor();
  // Strict bounds, so the button's edge pixels count as outside.
  return cursor && cursor->x > restartB->x && cursor->x < restartB->x + restartB->wid &&
         cursor->y > restartB->y && cursor->y < restartB->y + restartB->het;
}

ContinuePreview HUD_gameover::continuePreview() const {
  ContinuePreview preview;
  if (mode != 0 || !cursorOnRestart()) return preview;
  preview.shown = true;
  preview.affordable = continueAffordable();
  // Example: bank 1150 and cost 300 preview 850; an unaffordable continue shows the bank
  // unchanged.
  preview.amount = preview.affordable
                       ? toIntSaturating(static_cast<double>(displaypoints) - restartCost)
                       : displaypoints;
  return preview;
}

void HUD_gameover::draw() {
  if (!restartB) return;
  float w = screenWidth(), h = screenHeight();
  float shown = 1 - alpha;
  DrawState before = drawState();
  setDrawBlend(BlendMode::Alpha);
  setDrawRotation(0);
  setDrawScale(1, 1);
  // 1. The veil and the stage messages.
  setDrawColor(0, 0, 0);
  // The veil and all the text fade with shown; the veil stops at 75 % opacity.
  setDrawAlpha(0.75f * shown);
  drawRect(0, 0, w, h);
  setDrawAlpha(1);
  drawBattleMessages();
  // 2. The title.
  setDrawAlpha(shown);
  setDrawColor(220, 220, 220);
  drawHudTextCentred(gameFonts.font64, mode == 0 ? "YOU ARE DEAD" : "TO BE CONTINUED...", w / 2,
                     60);
  // 3. The bank.
  if (getpoints) {
    float top = panelTop(), left = std::round(w / 2 - kPanelWidth / 2);
    setDrawAlpha(0.5f * shown);
    drawPanel(left, top, kPanelWidth, kPanelHeight);
    setDrawAlpha(shown);
    setDrawColor(200, 200, 210);
    drawHudTextCentred(gameFonts.font24, displaySettings.tournyMode ? "POINTS:" : "BANK:", w / 2,
                       top + 10);
    ContinuePreview preview = continuePreview();
    // While the cursor is on continue, the number previews the bank after paying: grey when
    // affordable, reddish when not.
    int amount = preview.shown ? preview.amount : displaypoints;
    if (!preview.shown)
      setDrawColor(240, 240, 240);
    else if (preview.affordable)
      setDrawColor(160, 160, 160);
    else
      setDrawColor(203, 122, 101);
    std::string text = std::to_string(amount);
    drawHudTextCentred(gameFonts.font44, text, w / 2, top + 50);
    if (bigpoint_gfx && gameFonts.font44) {
      setDrawColor(255, 255, 255);
      float right = w / 2 + gameFonts.font44->textWidth(text) / 2.0f;
      // The big point image sits 15 px right of the number, centred on the font's line height.
      drawImage(*bigpoint_gfx, right + 15, top + 50 + (gameFonts.font44->height() - 18) / 2.0f);
    }
  }
  // 4. The buttons.
  setDrawColor(255, 255, 255);
  if (mode == 0) {
    exitB->alpha = shown;
    resetB->alpha = shown;
    exitB->draw();
    resetB->draw();
    if (restartAvailable) {
      restartB->alpha = shown;
      restartB->draw();
      if (restartCost > 0 && gameFonts.font24) {
        // The spaces in the caption leave room for the medium point image, drawn after the width
        // of "(cost ".
        std::string caption = "(" + std::to_string(restartCost) + "    )";
        // Bright while the button's pressed state is 4 or below, dim otherwise, matching
        // cursorOnRestart.
        int grey = restartB->pressed <= 4 ? 240 : 64;
        setDrawAlpha(shown);
        setDrawColor(grey, grey, grey);
        float captionLeft = w / 2 - gameFonts.font24->textWidth(caption) / 2.0f;
        float captionTop = static_cast<float>(restartB->y + restartB->het + 4);
        drawHudText(gameFonts.font24, caption, captionLeft, captionTop);
        if (medpoint_gfx) {
          setDrawColor(255, 255, 255);
          float gap =
              captionLeft + gameFonts.font24->textWidth("(" + std::to_string(restartCost) + " ");
          drawImage(*medpoint_gfx, gap, captionTop + (gameFonts.font24->height() - 18) / 2.0f);
        }
      }
    }
  } else {
    // On blink frames NEXT is drawn twice, first at half alpha with the Light blend, which gives a
    // pulse; the state is restored before the plain draw.
    if (frameTiming.blinkOn) {
      DrawState plain = drawState();
      setDrawBlend(BlendMode::Light);
      continueB->alpha = 0.5f * shown;
      continueB->draw();
      restoreDrawState(plain);
    }
    continueB->alpha = shown;
    continueB->draw();
  }
  restoreDrawState(before);
}

GameOverChoice actOnGameOverChoice(HUD_gameover& screen) {
  // Reads the choice once and acts on it; a missing hook is logged and the choice is still
  // returned to the caller.
  GameOverChoice chosen = screen.choice();
  BattleMenuHooks& hooks = battleMenuHooks();
  switch (chosen) {
    case GameOverChoice::abort:
      if (hooks.abortGame)
        hooks.abortGame();
      else
        logEmptyBattleMenuHook("abortGame");
      break;
    case GameOverChoice::continueRun:
      if (hooks.continueGame)
        hooks.continueGame(std::max(0, screen.restartCost));
      else
        logEmptyBattleMenuHook("continueGame");
      break;
    case GameOverChoice::retry:
      if (hooks.retryStage)
        hooks.retryStage();
      else
        logEmptyBattleMenuHook("retryStage");
      break;
    case GameOverChoice::next:
      if (hooks.endOfRunAcknowledged)
        hooks.endOfRunAcknowledged();
      else
        logEmptyBattleMenuHook("endOfRunAcknowledged");
      break;
    case GameOverChoice::none:
      break;
  }
  return chosen;
}

GameOverChoice HUD_gameover::autopilotAnswer() {
  // Only once the points are counted, as a player would wait for them.
  if (!countingDone()) return GameOverChoice::none;
  // The autopilot never aborts or pays to continue: it acknowledges the end of a run or retries
  // the stage.
  if (mode == 1) return GameOverChoice::next;
  return GameOverChoice::retry;
}
