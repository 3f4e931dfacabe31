#pragma once
// The display and mode settings: written by the options file reader and the
// display set-up, read by every screen (which lays itself out from the
// resolution) and by the main menu, the audio layer and the game-over screen.

#include <string>

struct DisplaySettings {
  float resolutionWidth = 800;  // back-buffer size in pixels
  float resolutionHeight = 600;
  int refreshHertz = 60;       // refresh rate asked of the display ("hertz")
  int resolutionOverride = 0;  // 1: open the stored mode as it is
  std::string graphicsDriver = "directx";
  int fullscreen = 0;
  int createLogFile = 0;         // 1: the log goes to "log.txt"
  int prototypeMultiplayer = 0;  // enables the LAN entry of the main menu
  int loadMusicAtStart = 1;      // load all music during the logo screen
  int hideSystemCursor = 1;      // the game draws its own pointer
  std::string linuxAudioDriver = "OpenAL";
  int tournyMode = 0;  // tournament mode (game-over screen)
};

// The game's display settings (one for the process).
extern DisplaySettings displaySettings;

// Back to the initial values (tests).
inline void resetDisplaySettings() {
  displaySettings = DisplaySettings{};
}
