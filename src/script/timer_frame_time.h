#pragma once
// The game milliseconds of the current frame as timers count them down: the
// frame protocol's `frameMs`, so timers follow game time and slow motion.
// The frame timing lives above the scripts; it points the timers at its
// `frameMs` when the program starts. Until then (and in programs without the
// frame timing) timers count one nominal 45 Hz frame.

// The current frame's game milliseconds (`frameMs`).
double timerFrameMs();

// Sets `frameMs` (clocks that step the world without the frame protocol, and tests).
void setTimerFrameMs(double milliseconds);

// Points the timers at the frame timing's `frameMs` (null: the timers' own nominal value).
void setTimerFrameMsSource(float* frameMs);
