#pragma once
// The game's own mixer for outputs that take raw samples (the SDL audio
// drivers): voices with volume, pan, rate and pause, mixed into interleaved
// stereo floats at the output's rate with linear interpolation. It holds plain
// pointers to sounds; whoever drives it keeps those sounds alive and
// serialises calls with the mixing thread.

#include <cstddef>
#include <vector>

#include "platform/sound.h"

class SoftwareMixer {
 public:
  explicit SoftwareMixer(int outputRate) : outputRate_(outputRate) {}

  // A new silent voice; its number stays valid until removeVoice.
  int addVoice();
  void removeVoice(int voice);
  // Starts `sound` on the voice from its beginning, replacing what played there.
  void start(int voice, const Sound* sound);
  void stop(int voice);
  // Volume 0..1, pan -1 (left) .. 1 (right), rate 1 = the sound's own pitch.
  void set(int voice, float volume, float pan, float rate, bool paused);
  // True while the voice holds a sound that has not ended (paused counts).
  bool isPlaying(int voice) const;
  // Overwrites `frames` stereo frames (2 floats each) with the mix of all voices.
  void mix(float* stereo, std::size_t frames);

 private:
  struct Voice {
    const Sound* sound = nullptr;
    double position = 0;  // in source frames
    float volume = 1, pan = 0, rate = 1;
    bool paused = false;
    bool used = false;
  };
  Voice* find(int voice);
  const Voice* find(int voice) const;

  int outputRate_;
  std::vector<Voice> voices_;
};
