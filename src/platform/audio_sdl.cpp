// The SDL audio drivers as outputs: SDL opens the device with the named
// driver and calls back for samples, which SoftwareMixer makes on SDL's audio
// thread. Every mixer call from the game holds the device lock.
#include <SDL.h>

#include <algorithm>

#include "base/text_format.h"
#include "platform/audio_output.h"
#include "platform/software_mixer.h"

namespace {

// The rate asked of SDL and given to the mixer. Since no changes are allowed when the device
// opens, SDL converts to whatever the hardware really uses.
constexpr int outputRate = 44100;

// One SDL audio device fed by one SoftwareMixer. open() must succeed before any voice is used, and
// every mixer call from the game holds the device lock.
class SdlOutput : public AudioOutput {
 public:
  explicit SdlOutput(std::string driver) : driver_(std::move(driver)), mixer_(outputRate) {}

  ~SdlOutput() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_AudioQuit();
  }

  bool open(std::string* error) {
    // Another driver may be running (a previous output): start from none.
    if (SDL_GetCurrentAudioDriver()) SDL_AudioQuit();
    if (SDL_AudioInit(driver_.c_str()) != 0) return fail(error);
    initialised_ = true;
    // Float stereo at outputRate, in blocks of 1024 frames. With no changes allowed, the callback
    // receives this layout, so what SDL puts in `have` goes unread.
    SDL_AudioSpec want{};
    want.freq = outputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlOutput::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return fail(error);
    // Devices open paused; unpausing starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  std::string name() const override { return driver_; }

  int newVoice() override {
    Lock lock(device_);
    return mixer_.addVoice();
  }

  void freeVoice(int voice) override {
    Lock lock(device_);
    mixer_.removeVoice(voice);
  }

  void play(int voice, const Ref<Sound>& sound, const VoiceSettings& settings) override {
    if (!sound) return;
    // Sounds stay alive as long as the output: the mixer reads them unguarded.
    if (std::find(kept_.begin(), kept_.end(), sound) == kept_.end()) kept_.push_back(sound);
    Lock lock(device_);
    mixer_.set(voice, settings.volume, settings.pan, settings.rate, settings.paused);
    mixer_.start(voice, sound.get());
  }

  void apply(int voice, const VoiceSettings& settings) override {
    Lock lock(device_);
    mixer_.set(voice, settings.volume, settings.pan, settings.rate, settings.paused);
  }

  void stop(int voice) override {
    Lock lock(device_);
    mixer_.stop(voice);
  }

  bool isPlaying(int voice) override {
    Lock lock(device_);
    return mixer_.isPlaying(voice);
  }

  // SDL reports a device that has been disconnected as stopped.
  bool deviceLost() override { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

 private:
  // Holds the device lock for one scope, so the callback on SDL's audio thread cannot run while
  // the mixer is being changed.
  struct Lock {
    explicit Lock(SDL_AudioDeviceID id) : device(id) { SDL_LockAudioDevice(device); }
    ~Lock() { SDL_UnlockAudioDevice(device); }
    SDL_AudioDeviceID device;
  };

  // The byte count becomes frames of two floats. For example, 8192 bytes gives 1024 frames.
  static void fill(void* self, Uint8* stream, int bytes) {
    auto* output = static_cast<SdlOutput*>(self);
    output->mixer_.mix(reinterpret_cast<float*>(stream),
                       static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
  }

  static bool fail(std::string* error) {
    if (error) *error = SDL_GetError();
    return false;
  }

  std::string driver_;
  SoftwareMixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool initialised_ = false;
  std::vector<Ref<Sound>> kept_;
};

}  // namespace

// Lists the drivers built into SDL by name, leaving out the one named "disk".
std::vector<std::string> sdlAudioDriverNames() {
  std::vector<std::string> names;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const char* name = SDL_GetAudioDriver(i);
    if (name && std::string_view(name) != "disk") names.emplace_back(name);
  }
  return names;
}

// Returns null on failure, with SDL's message in *error when error is given. A failed output is
// destroyed here, and its destructor closes whatever open() managed to start.
std::unique_ptr<AudioOutput> openSdlOutput(const std::string& driver, std::string* error) {
  auto output = std::make_unique<SdlOutput>(driver);
  if (!output->open(error)) return nullptr;
  return output;
}
