#pragma once
// The game milliseconds of the current frame, as timers count them down.
// Until the frame timing of the shell is in place this is a plain value that
// the frame loop (and tests) set.

// The current frame's game milliseconds (`frameMs`).
double timerFrameMs();

// Sets it (the frame loop once per frame; tests drive it directly).
void setTimerFrameMs(double milliseconds);
