#pragma once
// The two full-screen shows: the banner that announces an event over the
// running game ("STAGE CLEAR"), and the start-up logo screen, which also
// loads the music while the logos play.

#include <string>
#include <vector>

#include "base/object.h"

class Image;

// Shows `text` shaking in, resting and shaking out over `duration` ms
// (scale 0 means 3); the game behind runs at half speed. 1 when the player
// skipped it (Escape, Space, mouse button 1 or a joystick button).
int showBanner(const std::string& text, float duration, int noBackdrop, int scale);

// The logo screen for 1 to 8 logos. With loadMusic 1 the music is loaded
// meanwhile and the screen cannot be skipped; otherwise the skip inputs end
// it. 1 when skipped or impossible (no logos, or more than 8), else 0.
int showLogos(const std::vector<Ref<Image>>& images, int loadMusic);
