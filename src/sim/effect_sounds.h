#pragma once
// The sounds that effects play by name (from the sound folder): at a point of
// the battle, panned and faded by its place on screen, or without position.

#include <string>

// Plays the sound `name` at a world point (volume 1 = full).
void playEffectSoundAt(const std::string& name, double x, double y, double volume);
// Plays the sound `name` without position.
void playEffectSound(const std::string& name, double volume);
