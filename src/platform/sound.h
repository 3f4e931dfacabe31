#pragma once
// A loaded sound: decoded 16-bit PCM (mono or stereo, interleaved) at its own
// sample rate, and whether it loops when played (music does). Sounds are
// shared by reference between the sound cache and the channels playing them;
// their samples never change once decoded, so any audio output may read them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

class Sound : public Object {
 public:
  Sound(int channelCount, int sampleRate, std::vector<std::int16_t> samples, bool looping)
      : channels(channelCount), rate(sampleRate), pcm(std::move(samples)), loops(looping) {}

  // Number of sample frames (one sample per channel each).
  std::size_t frames() const { return channels > 0 ? pcm.size() / channels : 0; }

  const int channels;
  const int rate;
  const std::vector<std::int16_t> pcm;
  const bool loops;
};

// Largest sound the decoders accept, in samples (about 12 minutes of 44.1 kHz stereo).
constexpr std::size_t maxSoundSamples = 64u * 1024u * 1024u;

// Decodes a RIFF WAVE file (integer PCM of 8, 16, 24 or 32 bits or 32-bit
// float, one or two channels). Null when the bytes are not such a file, are
// truncated or claim impossible sizes; `error` then says why.
Ref<Sound> decodeWav(std::string_view bytes, bool looping, std::string* error = nullptr);

// Decodes an Ogg Vorbis file (one or two channels) through vorbisfile. Null
// when the bytes are not a readable Ogg Vorbis stream.
Ref<Sound> decodeOggVorbis(std::string_view bytes, bool looping, std::string* error = nullptr);

// Chooses the decoder by the file's leading bytes ("RIFF" or "OggS").
Ref<Sound> decodeSound(std::string_view bytes, bool looping, std::string* error = nullptr);
