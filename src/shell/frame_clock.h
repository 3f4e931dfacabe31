#pragma once
// The one place the simulation reads frame timing from: the game milliseconds
// of the current frame, its scale, the game speed and the nominal period.
// Everything in sim/ and stage/ goes through these; they read and write the
// shell's frame timing, which the script timers count down by too.

// Game milliseconds of the current frame (the nominal period times the game speed).
double simFrameMs();
// Length of the current frame relative to a nominal frame (equals the game speed).
double simFrameScale();
// The game speed: 1 normally, below 1 in slow motion.
double simTimeRate();
// Sets the game speed (the stage's setTimeRate, the slow-motion key). The
// current frame keeps its length; the next frame's timing takes the new speed.
void setSimTimeRate(double rate);
// The nominal frame period in milliseconds (1000 / 45 at 45 Hz).
double simMsPerFrame();
// The number of the current frame (it changes with every advanceSimFrame).
int simFrameNumber();
// Advances the frame timing by one frame: updateFrameTiming (the world step's first act).
void advanceSimFrame();
