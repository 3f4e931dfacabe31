// The "OpenAL" output: OpenAL Soft on the default device (or its loopback
// device for tests). Each voice is one source; each sound becomes one buffer
// on first play. Positions only pan: distance attenuation is off.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/audio_output.h"

namespace {

// A voice is an index into sources_; freeing a voice leaves a 0 slot that newVoice fills again.
// Uploaded buffers are keyed by the Sound's address and live until the output is destroyed.
class OpenAlOutput : public AudioOutput {
 public:
  ~OpenAlOutput() override {
    if (context_) {
      // AL calls act on the current context, so the context is made current before its sources and
      // buffers are deleted. It is released before being destroyed, and the device closes last.
      alcMakeContextCurrent(context_);
      for (ALuint source : sources_)
        if (source) alDeleteSources(1, &source);
      for (auto& entry : buffers_) alDeleteBuffers(1, &entry.second.buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  // Opens the default device, or the loopback device when `loopbackRate` > 0.
  bool open(int loopbackRate, std::string* error) {
    if (loopbackRate > 0) {
      // Both loopback calls are extension entry points looked up by name; both must be found, and
      // a set render_ is what marks this output as a loopback.
      auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
          alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
      render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
          alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
      if (!openLoopback || !render_) return fail(error, "no loopback device");
      device_ = openLoopback(nullptr);
    } else {
      device_ = alcOpenDevice(nullptr);
    }
    if (!device_) return fail(error, "no OpenAL device");
    // Used only for the loopback: stereo floats at the given rate, with HRTF and the output
    // limiter off. The trailing 0 ends the list.
    ALCint loopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   loopbackRate,
                                   ALC_HRTF_SOFT,
                                   ALC_FALSE,
                                   ALC_OUTPUT_LIMITER_SOFT,
                                   ALC_FALSE,
                                   0};
    context_ = alcCreateContext(device_, loopbackRate > 0 ? loopbackAttributes : nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) return fail(error, "no OpenAL context");
    // With no distance model, position only sets direction, so it pans without attenuation.
    alDistanceModel(AL_NONE);
    // Without ALC_EXT_disconnect, deviceLost always reports false.
    canDetectLoss_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;
    return true;
  }

  std::string name() const override { return "OpenAL"; }

  int newVoice() override {
    // Clears any earlier error so the check below reflects alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) return -1;
    // Relative to the listener and with no rolloff, so position only sets direction.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    // The first empty slot is reused. Example: with sources_ {5, 0, 7}, the new source takes index
    // 1.
    for (std::size_t i = 0; i < sources_.size(); ++i) {
      if (sources_[i] == 0) {
        sources_[i] = source;
        return static_cast<int>(i);
      }
    }
    sources_.push_back(source);
    return static_cast<int>(sources_.size() - 1);
  }

  void freeVoice(int voice) override {
    // sourceOf gives 0 for an out-of-range or already freed voice, so freeing twice does nothing.
    if (ALuint source = sourceOf(voice)) {
      alSourceStop(source);
      alDeleteSources(1, &source);
      sources_[voice] = 0;
    }
  }

  void play(int voice, const Ref<Sound>& sound, const VoiceSettings& settings) override {
    ALuint source = sourceOf(voice);
    if (!source || !sound) return;
    ALuint buffer = bufferFor(sound);
    alSourceStop(source);
    // Set even when the upload failed; the source is then left without a sound and stays silent.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    if (!buffer) return;
    alSourcei(source, AL_LOOPING, sound->loops ? AL_TRUE : AL_FALSE);
    setParameters(source, settings);
    alSourcePlay(source);
    // Started and then paused, so the source holds the sound in the paused state that isPlaying
    // counts.
    if (settings.paused) alSourcePause(source);
  }

  void apply(int voice, const VoiceSettings& settings) override {
    ALuint source = sourceOf(voice);
    if (!source) return;
    setParameters(source, settings);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Only playing and paused are switched; a source that has ended is not restarted by unpausing.
    if (settings.paused && state == AL_PLAYING) alSourcePause(source);
    if (!settings.paused && state == AL_PAUSED) alSourcePlay(source);
  }

  void stop(int voice) override {
    if (ALuint source = sourceOf(voice)) alSourceStop(source);
  }

  bool isPlaying(int voice) override {
    ALuint source = sourceOf(voice);
    if (!source) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
  }

  bool deviceLost() override {
    if (!canDetectLoss_) return false;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == ALC_FALSE;
  }

  std::vector<float> render(int frames) {
    // Two floats per frame; a negative frame count gives an empty result.
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    if (render_ && frames > 0) render_(device_, out.data(), frames);
    return out;
  }
  bool isLoopback() const { return render_ != nullptr; }

 private:
  static bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
  }

  ALuint sourceOf(int voice) const {
    if (voice < 0 || static_cast<std::size_t>(voice) >= sources_.size()) return 0;
    return sources_[voice];
  }

  static void setParameters(ALuint source, const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, std::clamp(settings.rate, 1.0f / 64.0f, 64.0f));
    // A mono source one unit away, swung from straight ahead toward the side.
    float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    // Example: pan 0 gives (0, 0, -1), straight ahead of the listener's default facing; pan 1
    // gives (1, 0, 0); pan -0.6 gives (-0.6, 0, -0.8).
    alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
  }

  ALuint bufferFor(const Ref<Sound>& sound) {
    auto found = buffers_.find(sound.get());
    if (found != buffers_.end()) return found->second.buffer;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Two channels upload as stereo and any other count as mono, both 16-bit; the byte size is the
    // sample count times 2.
    ALenum format = sound->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, sound->pcm.data(),
                 static_cast<ALsizei>(sound->pcm.size() * sizeof(std::int16_t)), sound->rate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    // The buffer keeps its sound alive, so the key is never reused.
    buffers_.emplace(sound.get(), Uploaded{buffer, sound});
    return buffer;
  }

  struct Uploaded {
    ALuint buffer;
    Ref<Sound> sound;
  };

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  LPALCRENDERSAMPLESSOFT render_ = nullptr;
  bool canDetectLoss_ = false;
  std::vector<ALuint> sources_;
  std::unordered_map<const Sound*, Uploaded> buffers_;
};

}  // namespace

std::unique_ptr<AudioOutput> openOpenAlOutput(std::string* error) {
  auto output = std::make_unique<OpenAlOutput>();
  if (!output->open(0, error)) return nullptr;
  return output;
}

std::unique_ptr<AudioOutput> openOpenAlLoopback(int sampleRate, std::string* error) {
  auto output = std::make_unique<OpenAlOutput>();
  // The rate is clamped to 8000..192000 Hz, so 4000 opens at 8000.
  if (!output->open(std::clamp(sampleRate, 8000, 192000), error)) return nullptr;
  return output;
}

std::vector<float> renderOpenAlLoopback(AudioOutput& output, int frames) {
  // Anything that is not an OpenAL output, or not a loopback one, renders nothing.
  auto* openAl = dynamic_cast<OpenAlOutput*>(&output);
  if (!openAl || !openAl->isLoopback()) return {};
  return openAl->render(frames);
}
