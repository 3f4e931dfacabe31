/*
 * Registers the cursor and the binding queries for scripts, keeps one shared cursor, and turns
 * each frame's mouse or joystick input into a position and button flags. init creates the
 * double-click timers that update reads. update switches the aim mode first, then moves and clamps
 * the position. It then derives click and release edges from the fire and thrust actions and feeds
 * those into the double-click timers.
 */
#include "shell/cursor.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "script/named_timers.h"
#include "script/script_class.h"
#include "shell/binding_queries.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/image_resources.h"
#include "shell/options_file.h"

VANTREL_SCRIPT_CLASS(Cursor, Object) {
  script.method("init", &Cursor::init);
  script.method("updateAimMode", &Cursor::updateAimMode);
  script.method("update", &Cursor::update);
  script.method("move", &Cursor::move);
  script.method("draw", &Cursor::draw);
  script.field("x", &Cursor::x);
  script.field("y", &Cursor::y);
  script.field("oldx", &Cursor::oldx);
  script.field("oldy", &Cursor::oldy);
  script.field("moved", &Cursor::moved);
  script.field("down", &Cursor::down);
  script.field("old_down", &Cursor::old_down);
  script.field("released", &Cursor::released);
  script.field("click", &Cursor::click);
  script.field("down2", &Cursor::down2);
  script.field("old_down2", &Cursor::old_down2);
  script.field("released2", &Cursor::released2);
  script.field("click2", &Cursor::click2);
  script.field("doubleclick", &Cursor::doubleclick);
  script.field("doubleclick2", &Cursor::doubleclick2);
  script.field("dc_window", &Cursor::dc_window);
  script.field("timerList", &Cursor::timerList);
  script.field("joyoffsetx", &Cursor::joyoffsetx);
  script.field("joyoffsety", &Cursor::joyoffsety);
  script.field("cursor_gfx", &Cursor::cursor_gfx);
}

VANTREL_SCRIPT_FUNCTIONS(bindingQueries) {
  script.function("deviceName", &deviceName);
  script.function("bindingKey", &bindingKey);
  // Each captureless lambda takes a std::string for the script layer and passes it on as a
  // string_view; the unary + turns it into a plain function pointer.
  script.function(
      "actionDown", +[](const std::string& action) { return actionDown(action); });
  script.function(
      "actionHit",
      +[](const std::string& action, int device) { return actionHit(action, device); });
  script.function(
      "bindingName",
      +[](const std::string& action, int device) { return bindingName(action, device); });
}

namespace {

Ref<Cursor>& cursorInstance() {
  static Ref<Cursor> cursor;
  return cursor;
}

float signOf(float value) {
  return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

// True double clicks: the timer restarts at every click and counts down
// with game time; a click while it still runs is a double click (and uses
// the window up, so a third click starts afresh).
void serveDoubleClick(RefList<Timer>& timers, const char* name, int window, int clicked,
                      int& flag) {
  namedTimerTick(timers, name, -1);
  // The flag lasts a single update, because it is cleared before a click can set it.
  flag = 0;
  if (!clicked) return;
  if (namedTimerTime(timers, name) > 0) {
    flag = 1;
    namedTimerSetTime(timers, name, 0);
  } else {
    namedTimerReset(timers, name, window);
  }
}

}  // namespace

Cursor& theCursor() {
  // The cursor is made through setTheCursor so that the options file's joystick-offset source is
  // installed with it.
  if (!cursorInstance()) setTheCursor(makeRef<Cursor>());
  return *cursorInstance();
}

Cursor* currentCursor() {
  return cursorInstance().get();
}

void setTheCursor(const Ref<Cursor>& cursor) {
  cursorInstance() = cursor;
  // The options file stores the cursor's joystick calibration.
  cursorJoyOffsetSource = []() -> std::optional<std::pair<float, float>> {
    // The cursor is looked up on each call, so the source follows a replaced cursor and gives
    // nothing once the cursor is null.
    if (!currentCursor()) return std::nullopt;
    return std::pair{currentCursor()->joyoffsetx, currentCursor()->joyoffsety};
  };
}

// Starting from the current wheel count makes the first update's wheelSteps zero unless the wheel
// moved.
Cursor::Cursor() : lastWheel_(mouseWheel()) {
  joyoffsetx = optionValues.joyAxisOffsetX;
  joyoffsety = optionValues.joyAxisOffsetY;
}

Cursor::~Cursor() = default;

void Cursor::init() {
  for (const char* name : {"doubleclick", "doubleclick2"}) {
    namedTimerAdd(timerList, name, dc_window, 0);
    namedTimerSetLoop(timerList, name, 0);
    namedTimerSetTime(timerList, name, 0);  // no click yet to pair with
  }
  cursor_gfx = loadImageCached(dataDirectories.hudGfxDir + "cursor.png", 14, 20, 2, 0);
  for (const Ref<Image>& frame : cursor_gfx)
    if (frame) frame->setHandle(0, 0);
}

void Cursor::updateAimMode() {
  if (aimMode() == aimModeJoystick) {
    if (mouseDown(1) || mouseDown(2)) {
      aimMode() = aimModeMouse;
      printLog("switched to to mouse mode!");
    }
    return;
  }
  // Joystick buttons 0 to 15 are scanned only when the joycount tick reports true and a joystick
  // is present; the first button held switches aiming.
  if (!namedTimerTick(timerList, "joycount", 250)) return;
  if (!joystickPresent()) return;
  for (int button = 0; button <= 15; ++button) {
    if (joyDown(button)) {
      aimMode() = aimModeJoystick;
      printLog("switched to to joy mode!");
      return;
    }
  }
}

void Cursor::joystickStep(float& cx, float& cy, float jx, float jy, int inGame, float width,
                          float height) {
  // The negated test also returns on a NaN deflection. In battle, jx 0.5 on width 800 gives cx
  // 500, and full deflection reaches the edge. In menus, jx 0.5 steps 16 pixels, while 1 would
  // step 64 and is clamped to 30.
  if (!(std::sqrt(jx * jx + jy * jy) > 0.05f)) return;
  if (inGame == 1) {
    cx = width / 2 + jx * jx * width / 2 * signOf(jx);
    cy = height / 2 + jy * jy * height / 2 * signOf(jy);
  } else {
    cx += std::clamp((4 * jx) * (4 * jx) * signOf(jx) * 4, -30.0f, 30.0f);
    cy += std::clamp((4 * jy) * (4 * jy) * signOf(jy) * 4, -30.0f, 30.0f);
  }
}

void Cursor::update(int inGame) {
  updateAimMode();
  oldx = x;
  oldy = y;
  float width = displaySettings.resolutionWidth;
  float height = displaySettings.resolutionHeight;
  if (aimMode() == aimModeJoystick) {
    joystickStep(x, y, joyX() + joyoffsetx, joyY() + joyoffsety, inGame, width, height);
  } else {
    x = static_cast<float>(mouseX());
    y = static_cast<float>(mouseY());
  }
  x = std::clamp(x, 0.0f, width);
  y = std::clamp(y, 0.0f, height);
  if (inGame == 1 && appHasFocus()) moveMouse(toIntSaturating(x), toIntSaturating(y));

  moved = (x != oldx || y != oldy) ? 1 : 0;
  wheelSteps_ = mouseWheel() - lastWheel_;
  lastWheel_ = mouseWheel();
  old_down = down;
  // Fire and thrust go through the key bindings, so any bound key or mouse button drives the
  // flags, and a joystick button does too in joystick mode.
  down = actionDown("fire");
  old_down2 = down2;
  down2 = actionDown("thrust");
  // These are edges between this update and the last: each is set only on the frame the action
  // changes.
  click = (down == 1 && old_down == 0) ? 1 : 0;
  released = (down == 0 && old_down == 1) ? 1 : 0;
  click2 = (down2 == 1 && old_down2 == 0) ? 1 : 0;
  released2 = (down2 == 0 && old_down2 == 1) ? 1 : 0;

  if (inGame == 0) {
    if (click) flushMouse();
    // Quick clicks between two frames still count in menus.
    if (!down) click = mouseHit(1) ? 1 : 0;
  }
  // This runs after the menu adjustment, so a quick menu click can also complete a double click.
  serveDoubleClick(timerList, "doubleclick", dc_window, click, doubleclick);
  serveDoubleClick(timerList, "doubleclick2", dc_window, click2, doubleclick2);
}

void Cursor::move(int toX, int toY) {
  // Only both values at -1 mean the centre, which is (400, 300) on 800x600; a single -1 is taken
  // literally.
  if (toX == -1 && toY == -1) {
    toX = toIntSaturating(displaySettings.resolutionWidth / 2);
    toY = toIntSaturating(displaySettings.resolutionHeight / 2);
  }
  x = static_cast<float>(toX);
  y = static_cast<float>(toY);
  moveMouse(toX, toY);
}

void Cursor::draw() {
  if (displaySettings.hideSystemCursor != 1 || cursor_gfx.empty() || !cursor_gfx[0]) return;
  // The caller's colour, alpha, scale and rotation are restored afterwards, and only the first
  // frame of the picture is drawn.
  DrawState saved = drawState();
  setDrawColor(255, 255, 255);
  setDrawAlpha(1);
  setDrawScale(1, 1);
  setDrawRotation(0);
  drawImage(*cursor_gfx[0], x, y);
  restoreDrawState(saved);
}
