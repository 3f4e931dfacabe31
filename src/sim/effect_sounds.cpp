/*
 * Plays sounds by name through the sound cache, at a world point or without position; a name whose
 * sound fails to load plays nothing.
 */
#include "sim/effect_sounds.h"

#include "shell/sound_player.h"

void playEffectSoundAt(const std::string& name, double x, double y, double volume) {
  if (Ref<Sound> sound = loadSoundCached(name)) playSoundAt(sound, nullptr, x, y, volume, 0);
}

void playEffectSound(const std::string& name, double volume) {
  if (Ref<Sound> sound = loadSoundCached(name)) playSound(sound, nullptr, volume, 1.0);
}
