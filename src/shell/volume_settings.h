#pragma once
// The three volume settings, 0..1: written by the options file reader (keys
// "sound_global", "sound_effects", "sound_music") and the options screen,
// read by the audio layer. All 1.0 until the options file is read.

struct VolumeSettings {
  float soundGlobal = 1.0f;
  float soundEffects = 1.0f;
  float soundMusic = 1.0f;
};

// The game's volume settings (one for the process).
extern VolumeSettings volumeSettings;

// Back to the initial values (tests).
inline void resetVolumeSettings() {
  volumeSettings = VolumeSettings{};
}
