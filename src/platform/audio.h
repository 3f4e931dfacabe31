#pragma once
// The game's audio: channels that play sounds with volume, pan, rate and
// pause, over one audio output chosen by name ("OpenAL", the SDL audio
// drivers, or "null", which plays nothing). Channels outlive the output they
// started on: when the output is replaced (chosen again, or reopened after its
// device was lost) looping sounds carry on and one-off sounds are dropped.

#include <string>
#include <vector>

#include "base/object.h"
#include "platform/sound.h"

class AudioOutput;

class Channel : public Object {
 public:
  Channel();
  ~Channel() override;

  // Starts the sound from its beginning, replacing whatever played here.
  void play(const Ref<Sound>& sound);
  void stop();
  // Volume 0..1 (clamped; NaN is 0).
  void setVolume(double volume);
  // Pan -1 (left) .. 1 (right), clamped.
  void setPan(double pan);
  // Playback rate: 1 is the sound's own pitch (clamped to 1/64 .. 64).
  void setRate(double rate);
  void setPaused(bool paused);
  // True while a sound plays here (or is paused); false once it ended or stopped.
  bool isPlaying();

  double volume() const { return settings_.volume; }
  double pan() const { return settings_.pan; }
  double rate() const { return settings_.rate; }
  bool paused() const { return settings_.paused; }
  // The sound last started here (null after stop).
  const Ref<Sound>& sound() const { return sound_; }

 private:
  friend void reattachChannels();
  int voice();  // this channel's voice on the current output, made on demand
  void pushSettings();

  struct Settings {
    float volume = 1.0f, pan = 0.0f, rate = 1.0f;
    bool paused = false;
  } settings_;
  Ref<Sound> sound_;
  int voice_ = -1;
  unsigned generation_ = 0;  // the output generation voice_ belongs to
};

// Every output name available here: "OpenAL", the SDL audio drivers, "null".
std::vector<std::string> audioOutputNames();

// Closes the current output and opens the named one (any letter case). When
// it cannot open, logs one line and runs on "null". True when the named
// output is the one running now.
bool selectAudioOutput(const std::string& name);

// The name of the output running now ("null" before any was chosen).
std::string audioOutputName();

// Called once per frame: when the device behind the output was lost, reopens
// the same output (or "null" if that fails), with one log line.
void serviceAudio();

// Closes the output; channels go silent and "null" runs until the next select.
void closeAudio();

// Tests: runs OpenAL Soft's loopback device as the output (stereo floats at
// `sampleRate`) and renders it on request.
bool openLoopbackAudio(int sampleRate);
std::vector<float> renderLoopbackAudio(int frames);
// Tests: makes the next serviceAudio see the device as lost.
void simulateAudioDeviceLoss();
