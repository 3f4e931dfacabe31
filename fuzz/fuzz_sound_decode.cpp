// Feeds arbitrary bytes to the sound decoders (WAV and Ogg Vorbis): they must
// refuse or decode, never read outside the input or crash, and a decoded
// sound must be whole frames the mixer can play.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/software_mixer.h"
#include "platform/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool looping : {false, true}) {
    Ref<Sound> sound = looping ? decodeOggVorbis(bytes, true) : decodeWav(bytes, false);
    if (!sound) continue;
    if (sound->pcm.size() % sound->channels != 0) __builtin_trap();
    SoftwareMixer mixer(44100);
    int voice = mixer.addVoice();
    mixer.set(voice, 1, 0.3f, 1.7f, false);
    mixer.start(voice, sound.get());
    float out[512];
    mixer.mix(out, 256);
  }
  return 0;
}
