#pragma once
// The frame protocol's timing values and the per-frame step every screen
// loop takes first. Game time advances by a fixed nominal period per frame
// (scaled by timeRate for slow motion), never by the measured one: a slow
// machine plays slower rather than taking bigger steps.

#include <string>

#include "base/object.h"
#include "platform/clock.h"

struct FrameTiming {
  float logicHertz = 45;            // frames per second of the whole program
  float msPerFrame = 1000.0f / 45;  // nominal frame period
  Ref<FrameTimer> frameTimer;       // every screen loop waits on it once per frame
  float frameMs = 0;                // game milliseconds of the current frame
  float frameScale = 0;             // the current frame relative to a nominal one
  float timeRate = 1.0f;            // below 1 is slow motion
  float slowMotionTimer = 0;        // game ms of slow motion left before recovery
  int lastFrameTime = 0;            // clock at the previous frame
  float measuredFrameMs = 0;        // real time between the last two frames
  int lagFrames = 0;                // above 0: the machine fell behind recently
  int blinkOn = 0;                  // toggles every 250 ms
  int blinkChanged = 0;             // 1 on the frame blinkOn toggled
  int blinkCountdown = 250;         // ms until the next toggle
  int frameNumber = 0;              // frames timed so far (wraps)
};

// The game's timing values (one for the process).
extern FrameTiming frameTiming;

// What a frame counts before the first one has been timed: the nominal
// period at the current game speed.
double nominalFrameMs();

// Back to the initial values with a fresh 45 Hz timer (start-up and tests).
void resetFrameTiming();

// Advances the timing values; called once per frame before anything updates.
void updateFrameTiming();

// Sets the frame rate: logicHertz, msPerFrame and a new frameTimer. Rates
// below 1 or above 1000 are brought into that range (with a log line).
void setFrameRate(int hertz);

// "m:ss" for a play time in seconds ("2:05"); negative or NaN reads as 0.
std::string formatMinutesSeconds(float seconds);

// The image folder a script names by number: 0 ships, 1 effects, else "".
std::string graphicsDirFor(int kind);
