#pragma once
// The one on-screen cursor of the game, driven by the mouse or, once a
// joystick button is pressed, by the first joystick. Every screen updates it
// once per frame (inGame 1 in battle: absolute joystick aiming; 0 elsewhere:
// relative movement) and draws it last. It also turns the fire and thrust
// actions into held, click and release flags for the widgets.

#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "script/timer.h"

class Image;

class Cursor : public Object {
 public:
  Cursor();
  ~Cursor() override;

  // Makes the double-click timers and loads the cursor picture.
  void init();
  // Switches between mouse and joystick aiming on the player's input.
  void updateAimMode();
  // One frame of cursor input; inGame 1 in battle, 0 in menus.
  void update(int inGame);
  // Puts the cursor and the system pointer at (x, y); (-1, -1) is the centre.
  void move(int x, int y);
  // Draws the cursor picture (only while the system pointer is hidden).
  void draw();

  float x = 0, y = 0;
  float oldx = 0, oldy = 0;
  int moved = 0;
  int down = 0, old_down = 0, released = 0, click = 0;
  int down2 = 0, old_down2 = 0, released2 = 0, click2 = 0;
  int doubleclick = 0, doubleclick2 = 0;
  int dc_window = 100;
  RefList<Timer> timerList;
  float joyoffsetx = 0, joyoffsety = 0;
  std::vector<Ref<Image>> cursor_gfx;

  // Mouse-wheel notches turned during the last frame (positive away from the player).
  int wheelSteps() const { return wheelSteps_; }

  // The cursor position one frame of joystick deflection (jx, jy, offsets
  // applied) gives, before clamping: absolute in battle, relative in menus.
  // Unchanged inside the dead zone.
  static void joystickStep(float& x, float& y, float jx, float jy, int inGame, float width,
                           float height);

 private:
  int lastWheel_ = 0;
  int wheelSteps_ = 0;
};

// The program's cursor (made at start-up, or on first use; tests may replace it).
Cursor& theCursor();
// The cursor if one was made, else null.
Cursor* currentCursor();
void setTheCursor(const Ref<Cursor>& cursor);
