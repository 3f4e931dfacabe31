/*
 * Holds the one process-wide audio state: the current output, a generation counter, the chosen
 * name and every live Channel. Each Channel adds itself to the state when it is built and holds a
 * voice number tagged with the generation it was made in. Any replacement of the output advances
 * the generation, so old voice numbers are never passed to the new output, and voice() asks for a
 * new one on demand. openOutput closes the current output and opens one by name, falling back to
 * "null". replaceOutput installs the result and reattaches channels, and serviceAudio polls each
 * frame for a lost device and reopens the same name and loopback rate.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/log.h"
#include "base/text_format.h"
#include "platform/audio_output.h"

namespace {

struct AudioState {
  std::unique_ptr<AudioOutput> output = makeNullOutput();
  unsigned generation = 1;  // changes whenever the output is replaced
  std::string chosenName = "null";
  int loopbackRate = 0;  // the output is the test loopback device when > 0
  // Set by simulateAudioDeviceLoss and cleared by every replaceOutput.
  bool simulatedLoss = false;
  // Raw pointers: each Channel adds itself in its constructor and removes itself in its
  // destructor.
  std::vector<Channel*> channels;
};

// Never destroyed: channels held by other process-wide values may outlive any
// static destructor order.
AudioState& audio() {
  static AudioState* state = new AudioState;
  return *state;
}

float clampOrZero(double value, float low, float high) {
  // std::clamp passes a NaN straight through, because every comparison with it is false, so NaN is
  // caught here first.
  if (std::isnan(value)) return 0.0f;
  return static_cast<float>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

std::unique_ptr<AudioOutput> openByName(const std::string& name, int loopbackRate,
                                        std::string* error) {
  // A loopback rate wins over the name.
  if (loopbackRate > 0) return openOpenAlLoopback(loopbackRate, error);
  // Names match in any letter case, tried in this order: "null", "OpenAL", then each SDL driver.
  if (equalsIgnoringCase(name, "null")) return makeNullOutput();
  if (equalsIgnoringCase(name, "OpenAL")) return openOpenAlOutput(error);
  for (const std::string& driver : sdlAudioDriverNames())
    if (equalsIgnoringCase(name, driver)) return openSdlOutput(driver, error);
  *error = "no such audio output";
  return nullptr;
}

}  // namespace

// Moves every channel onto a freshly opened output: looping sounds start again
// there, one-off sounds are over.
void reattachChannels() {
  for (Channel* channel : audio().channels) {
    // Clearing the voice and generation makes the next voice() call ask the new output for a fresh
    // voice.
    channel->voice_ = -1;
    channel->generation_ = 0;
    if (channel->sound_ && channel->sound_->loops) {
      // A local copy, so play is not handed a reference to the very member it assigns.
      Ref<Sound> sound = channel->sound_;
      channel->play(sound);
    } else {
      channel->sound_ = nullptr;
    }
  }
}

namespace {

void replaceOutput(std::unique_ptr<AudioOutput> next, std::string chosenName, int loopbackRate) {
  AudioState& state = audio();
  state.output.reset();  // the old device closes before the new one opens its context
  state.output = std::move(next);
  state.chosenName = std::move(chosenName);
  state.loopbackRate = loopbackRate;
  state.simulatedLoss = false;
  // Advancing the generation marks every voice number handed out by the old output as stale.
  ++state.generation;
  reattachChannels();
}

bool openOutput(const std::string& name, int loopbackRate) {
  AudioState& state = audio();
  // The device is closed before the audio library's own clean-up runs at exit.
  static const bool closesAtExit = std::atexit([] { closeAudio(); }) == 0;
  (void)closesAtExit;
  state.output.reset();
  ++state.generation;
  std::string error;
  std::unique_ptr<AudioOutput> output = openByName(name, loopbackRate, &error);
  // On failure the state becomes "null" with that name, and false is returned.
  if (!output) {
    printLog("could not open audio output '" + name + "' (" + error +
             "): running silent on 'null'");
    replaceOutput(makeNullOutput(), "null", 0);
    return false;
  }
  replaceOutput(std::move(output), name, loopbackRate);
  return true;
}

}  // namespace

Channel::Channel() {
  audio().channels.push_back(this);
}

Channel::~Channel() {
  AudioState& state = audio();
  // Only a voice of the current output is freed; a stale one belonged to an output that is already
  // destroyed.
  if (generation_ == state.generation && voice_ >= 0) state.output->freeVoice(voice_);
  std::erase(state.channels, this);
}

int Channel::voice() {
  AudioState& state = audio();
  if (generation_ != state.generation) {
    // A -1 from newVoice is stored with the current generation, so there is no retry until the
    // output is replaced.
    voice_ = state.output->newVoice();
    generation_ = state.generation;
  }
  return voice_;
}

void Channel::pushSettings() {
  // Without a voice the settings stay in settings_ and are sent with the next play.
  if (generation_ != audio().generation || voice_ < 0) return;
  audio().output->apply(voice_,
                        {settings_.volume, settings_.pan, settings_.rate, settings_.paused});
}

void Channel::play(const Ref<Sound>& sound) {
  // Kept even when no voice is available, so reattachChannels can still restart a looping sound on
  // the next output.
  sound_ = sound;
  int id = voice();
  if (id < 0 || !sound) return;
  audio().output->play(id, sound,
                       {settings_.volume, settings_.pan, settings_.rate, settings_.paused});
}

void Channel::stop() {
  // Clearing sound_ also stops reattachChannels from restarting this sound.
  sound_ = nullptr;
  if (generation_ == audio().generation && voice_ >= 0) audio().output->stop(voice_);
}

void Channel::setVolume(double volume) {
  settings_.volume = clampOrZero(volume, 0.0f, 1.0f);
  pushSettings();
}

void Channel::setPan(double pan) {
  settings_.pan = clampOrZero(pan, -1.0f, 1.0f);
  pushSettings();
}

void Channel::setRate(double rate) {
  // A NaN rate means 1, not 0. Example: 100 becomes 64 and 0 becomes 1/64.
  settings_.rate = std::isnan(rate) ? 1.0f : clampOrZero(rate, 1.0f / 64.0f, 64.0f);
  pushSettings();
}

void Channel::setPaused(bool paused) {
  settings_.paused = paused;
  pushSettings();
}

bool Channel::isPlaying() {
  if (generation_ != audio().generation || voice_ < 0) return false;
  return audio().output->isPlaying(voice_);
}

std::vector<std::string> audioOutputNames() {
  std::vector<std::string> names{"OpenAL"};
  for (std::string& driver : sdlAudioDriverNames()) names.push_back(std::move(driver));
  names.push_back("null");
  return names;
}

bool selectAudioOutput(const std::string& name) {
  return openOutput(name, 0);
}

std::string audioOutputName() {
  // This is the running output's own name, so after a failed select it is "null" rather than the
  // name asked for.
  return audio().output->name();
}

void serviceAudio() {
  AudioState& state = audio();
  // After a failed reopen the chosen name is "null", whose output never reports a loss, so the
  // reopen is not retried each frame.
  if (!state.simulatedLoss && !state.output->deviceLost()) return;
  std::string name = state.chosenName;
  printLog("audio device lost: reopening '" + name + "'");
  // The loopback rate is passed again, so a lost test loopback reopens as a loopback.
  openOutput(name, state.loopbackRate);
}

void closeAudio() {
  replaceOutput(makeNullOutput(), "null", 0);
}

bool openLoopbackAudio(int sampleRate) {
  // The name is only recorded; openByName opens the loopback because the rate is positive.
  return openOutput("OpenAL", sampleRate);
}

std::vector<float> renderLoopbackAudio(int frames) {
  // Empty when the current output is not the loopback, for example after a fallback to "null".
  return renderOpenAlLoopback(*audio().output, frames);
}

void simulateAudioDeviceLoss() {
  audio().simulatedLoss = true;
}
