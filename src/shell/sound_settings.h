#pragma once
// The values the sound player reads that other parts of the shell own:
// volumes (options file), frame timing, the back-buffer size, the sound
// directory and the chosen audio output.

#include <string>

struct SoundSettings {
  float soundGlobal = 1.0f;
  float soundEffects = 1.0f;
  float soundMusic = 1.0f;
  float msPerFrame = 1000.0f / 45.0f;
  float timeRate = 1.0f;
  float resolutionWidth = 800;
  float resolutionHeight = 600;
  std::string sfxDir = "sfx/";
  std::string linuxAudioDriver = "OpenAL";
};

SoundSettings& soundSettings();
