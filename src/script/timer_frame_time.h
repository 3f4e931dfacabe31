#pragma once
// The game milliseconds of the current frame as timers count them down: the
// frame protocol's `frameMs`, so timers follow game time and slow motion.
// The frame timing lives above the scripts; it points the timers at its
// `frameMs` when the program starts. Before the first frame `frameMs` is still
// 0 and a frame counts as a nominal one (the frame timing says how long that
// is; without it, one 45 Hz frame).

// The current frame's game milliseconds (`frameMs`).
double timerFrameMs();

// Sets `frameMs` (clocks that step the world without the frame protocol, and tests).
void setTimerFrameMs(double milliseconds);

// Points the timers at the frame timing's `frameMs` and at what a frame
// counts before the first one (nulls: the timers' own nominal value).
void setTimerFrameMsSource(float* frameMs, double (*nominalFrameMs)());
