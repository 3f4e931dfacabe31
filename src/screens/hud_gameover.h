#pragma once
// The screen over a failed stage ("YOU ARE DEAD", mode 0) or the end of a
// campaign run ("TO BE CONTINUED...", mode 1). It fades in, waits a moment,
// counts the points the ship brought home into the pilot's bank over 1.5 s,
// then offers its buttons: abort, a paid continue and a retry (mode 0), or
// NEXT (mode 1). The keys A, C and R work like the buttons they name. What
// a choice does to the game is the session's (session/battle_menu_hooks.h).

#include <string>
#include <vector>

#include "ui/hud.h"

class Button;
class Entity;
class Image;

// What the player chose on the game-over screen this frame.
enum class GameOverChoice { none, abort, continueRun, retry, next };

// The bank amount shown while the cursor is on the continue button.
struct ContinuePreview {
  bool shown = false;
  int amount = 0;
  bool affordable = false;  // grey 160 when affordable, else (203, 122, 101)
};

class HUD_gameover : public HUD {
 public:
  HUD_gameover();
  ~HUD_gameover() override;

  // Once: the buttons, the timers "fadein", "pointdelay" and "gettingpoints",
  // the point images. Later calls do nothing.
  void init() override;
  // One frame: fade-in, point delay, counting, then the buttons (frame is
  // the cursor's click flag).
  void update(int frame) override;
  void draw() override;
  // Places the buttons and lets them take input once the fade-in is done.
  virtual void updateExitButtons(int frame);

  // The phases, for the session and the tests.
  bool fadedIn();
  bool countingDone();
  // Whether the continue is offered and paid for: restartAvailable and a
  // bank of at least restartCost.
  bool continueAffordable() const;
  // The choice of this frame (buttons clicked or their keys hit), only once
  // the buttons are live.
  GameOverChoice choice();
  // What the autopilot presses when it plays for the player: once the points
  // are counted, NEXT at the end of a run, else RETRY (the stage again, free
  // and with the same ship).
  GameOverChoice autopilotAnswer();
  // The bank preview while the cursor rests on the continue button (also
  // when that button is greyed out because the bank is too small).
  ContinuePreview continuePreview() const;

  int initialized = 0;
  int mode = 0;
  float alpha = 0;
  Ref<Entity> pship;
  std::string mapname;
  std::vector<Ref<Entity>> savedShip;
  int saved = 0;
  int getpoints = 1;
  int profilepoints = 0;
  int shippoints = 0;
  int displaypoints = 0;
  int restartCost = 500;
  int restartAvailable = 1;
  Ref<Button> saveshipB, exitB, restartB, continueB, resetB;
  std::vector<Ref<Image>> point_gfx;
  Ref<Image> medpoint_gfx, bigpoint_gfx;

 private:
  bool cursorOnRestart() const;
};

// The pilot's bank as the session reports it (0 without a session).
int currentPilotBank();

// Acts on the screen's choice of this frame through the session's hooks;
// returns the choice.
GameOverChoice actOnGameOverChoice(HUD_gameover& screen);
