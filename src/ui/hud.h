#pragma once
// The base of every screen of the game (HUD_game, HUD_options, HUD_starnode,
// ...): the screen's named numbers and named timers, and the three
// operations each screen overrides. The base versions do nothing.

#include "base/object.h"
#include "base/ref_list.h"
#include "script/timer.h"
#include "script/var_array.h"

class HUD : public Object {
 public:
  // Prepares the screen.
  virtual void init() {}
  // One frame of the screen; the flag's meaning is the screen's own
  // (usually the cursor's click flag).
  virtual void update(int flag) {}
  // Draws the screen.
  virtual void draw() {}

  Ref<VarArray> vars = makeRef<VarArray>();
  RefList<Timer> timerList;
};
