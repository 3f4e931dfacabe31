#pragma once
// One audio output the game can play through ("OpenAL", an SDL audio driver,
// or "null"). Sounds play on numbered voices; the channel layer above maps its
// channels onto them and survives the output being replaced. Used only by
// platform/audio.cpp and the tests.

#include <memory>
#include <string>
#include <vector>

#include "platform/sound.h"

// What a voice plays with: volume 0..1, pan -1..1, rate > 0.
struct VoiceSettings {
  float volume = 1.0f;
  float pan = 0.0f;
  float rate = 1.0f;
  bool paused = false;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // The name the output is chosen by.
  virtual std::string name() const = 0;
  // A new voice, or -1 when the output has none left.
  virtual int newVoice() = 0;
  virtual void freeVoice(int voice) = 0;
  // Starts the sound on the voice from its beginning with these settings.
  virtual void play(int voice, const Ref<Sound>& sound, const VoiceSettings& settings) = 0;
  // Changes the settings of what the voice plays now.
  virtual void apply(int voice, const VoiceSettings& settings) = 0;
  virtual void stop(int voice) = 0;
  // True while the voice holds a sound that has not ended (paused counts).
  virtual bool isPlaying(int voice) = 0;
  // True once the device behind the output has gone (unplugged, server gone).
  virtual bool deviceLost() { return false; }
};

// The output that accepts every call and plays nothing.
std::unique_ptr<AudioOutput> makeNullOutput();

// OpenAL Soft on its default device; null with `error` set when it cannot open.
std::unique_ptr<AudioOutput> openOpenAlOutput(std::string* error);

// OpenAL Soft's loopback device: renders on request instead of to a sound card
// (stereo floats at `sampleRate`). Used by tests for exact checks.
std::unique_ptr<AudioOutput> openOpenAlLoopback(int sampleRate, std::string* error);
// Renders `frames` stereo frames from a loopback output (empty for other outputs).
std::vector<float> renderOpenAlLoopback(AudioOutput& output, int frames);

// The SDL audio drivers present in this build, minus "disk" (which writes a
// file rather than playing).
std::vector<std::string> sdlAudioDriverNames();
// Opens SDL audio with the named driver and mixes through SoftwareMixer.
std::unique_ptr<AudioOutput> openSdlOutput(const std::string& driver, std::string* error);
