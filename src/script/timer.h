#pragma once
// A count-down in milliseconds of game time, kept by name in its owner's
// timer list. It follows the frame's game time (slow motion included) and
// reports its expiry once: a looping timer once per period.

#include <string>

#include "base/object.h"
#include "base/ref_list.h"

class Timer : public Object {
 public:
  // One frame of count-down; 1 on the frame the timer expires.
  int tick();
  // time = maxTime; dinged = 1 when maxTime <= 0, else 0.
  int reset();
  // maxTime = interval; when now is not 0, reset().
  int setInterval(int interval, int now);

  std::string name;  // key within its owner's timer list
  int maxTime = -1;  // period in ms (-1: none)
  int time = 0;      // ms left
  int loop = 1;      // 1 = reload after each expiry
  int dinged = 0;    // 1 from the expiry until the count-down runs again
  int disabled = 0;  // 1 = frozen, never reports an expiry
};

// A game object's named timers.
using TimerList = RefList<Timer>;
