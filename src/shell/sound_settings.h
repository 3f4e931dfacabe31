#pragma once
// The values the sound player reads that the display set-up, the directory
// table and the options file own: the back-buffer size, the sound directory
// and the chosen audio output. Volumes live in VolumeSettings, frame timing
// in the frame clock.

#include <string>

struct SoundSettings {
  float resolutionWidth = 800;
  float resolutionHeight = 600;
  std::string sfxDir = "sfx/";
  std::string linuxAudioDriver = "OpenAL";
};

SoundSettings& soundSettings();
