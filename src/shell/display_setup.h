#pragma once
// Display set-up: the drawing back end chosen by name, the window or
// full-screen mode (chosen automatically on a first run, or the stored one
// when "resolution_override" is 1), the Alt+Enter toggle and screenshots.
// Keeps resolutionWidth/resolutionHeight equal to the open back buffer after
// an automatic choice.

#include <utility>

#include "platform/graphics.h"

// Chooses the back end, opens the mode, sets the mask colour to white and
// the blend to alpha. Raises FatalError when no mode can be opened.
void setupDisplay();

// Sets the drawing back end from graphicsDriver: "directx" is Direct3D where
// SDL offers it, "opengl" SDL's OpenGL renderer; each falls back to the other,
// then to a forced Direct3D (which, where it does not exist, opens SDL's
// software renderer with one log line).
void chooseGraphicsDriver();
// The back end chosen last.
RenderBackend chosenRenderBackend();

// Candidate display size 0..7 (0 x 0 when unusable or out of range).
std::pair<int, int> candidateResolution(int index);

// Alt+Enter: flips between window and full screen at the same size when the
// display offers that mode; otherwise nothing happens.
void toggleFullscreen();

// Saves "screenshots/screen_NNN.png" when Print Screen or key 44 or 226 was
// pressed since the last check.
void takeScreenshotIfRequested();

// Tests replace the question whether a back end can be opened here.
using BackendProbe = bool (*)(RenderBackend);
void setBackendProbe(BackendProbe probe);
