#pragma once
// The game milliseconds of the current frame as timers count them down: the
// frame protocol's `frameMs` (frameTiming.frameMs), so timers follow game
// time and slow motion.

// The current frame's game milliseconds (`frameMs`).
double timerFrameMs();

// Sets `frameMs` (clocks that step the world without the frame protocol, and tests).
void setTimerFrameMs(double milliseconds);
