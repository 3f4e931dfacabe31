/*
 * Returns one function-static SoundSettings, built with its defaults on first call.
 */
#include "shell/sound_settings.h"

SoundSettings& soundSettings() {
  static SoundSettings settings;
  return settings;
}
