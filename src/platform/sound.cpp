/*
 * Decodes WAVE and Ogg Vorbis file bytes held in memory into Sound objects of interleaved 16-bit
 * samples. decodeSound picks a decoder by the first four bytes. decodeWav walks the RIFF chunks
 * itself with PackedReader and converts each sample through wavSample. decodeOggVorbis gives
 * vorbisfile the read, seek and tell callbacks over a MemoryStream. Every failure returns null
 * through failWith, and both decoders enforce maxSoundSamples and a sample rate of 1000 to 384000
 * Hz.
 */
#include "platform/sound.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/packed_reader.h"

namespace {

// Returns a null Ref<Sound>, so each decoder's failure path is a single return; the reason is
// written only when the caller passed a string.
Ref<Sound> failWith(std::string* error, const char* why) {
  if (error) *error = why;
  return nullptr;
}

std::int16_t sampleFromFloat(float value) {
  // value == value is false only for NaN, which becomes silence. Other values are clamped and
  // scaled symmetrically: 0.5 gives 16383.5, which lrint rounds to 16384 under the default
  // rounding, and -1 gives -32767, so -32768 never comes out.
  if (!(value == value)) return 0;  // NaN
  float scaled = std::clamp(value, -1.0f, 1.0f) * 32767.0f;
  return static_cast<std::int16_t>(std::lrint(scaled));
}

int readU16(PackedReader& reader) {
  int low = reader.u8();
  int high = reader.u8();
  // Low byte first: the bytes 0x44 then 0xAC give 0xAC44, which is 44100.
  return low | (high << 8);
}

// Reads one sample of `bits` (little-endian) at `at` as 16-bit.
std::int16_t wavSample(const unsigned char* at, int bits, bool isFloat) {
  // Each case keeps the sample's top 16 bits, so 8-bit samples are scaled up and wider ones lose
  // their low bits.
  switch (bits) {
    case 8:
      // 8-bit WAVE samples are unsigned around 128: 0 gives -32768, 128 gives 0 and 255 gives
      // 32512.
      return static_cast<std::int16_t>((static_cast<int>(at[0]) - 128) * 256);
    case 16:
      return static_cast<std::int16_t>(at[0] | (at[1] << 8));
    case 24:
      // The lowest byte, at[0], is dropped.
      return static_cast<std::int16_t>(at[1] | (at[2] << 8));
    default: {
      std::uint32_t word =
          static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
          (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
      if (isFloat) {
        float value;
        // memcpy reinterprets the word's bits as a float without breaking aliasing rules.
        std::memcpy(&value, &word, sizeof value);
        return sampleFromFloat(value);
      }
      // Integer 32-bit samples keep their high half: 0x7FFFFFFF gives 0x7FFF.
      return static_cast<std::int16_t>(word >> 16);
    }
  }
}

// vorbisfile reads through these callbacks from a byte span in memory.
struct MemoryStream {
  std::string_view bytes;
  // The read offset; memoryRead and memorySeek keep it within 0..bytes.size().
  std::size_t at = 0;
};

std::size_t memoryRead(void* into, std::size_t size, std::size_t count, void* source) {
  auto* stream = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  // Only whole items are copied. With size 4, count 10 and 7 bytes left, one item (4 bytes) is
  // read and 1 is returned. At the end it returns 0, which vorbisfile takes as end of stream. The
  // size check above keeps this division defined.
  std::size_t items = std::min(count, (stream->bytes.size() - stream->at) / size);
  std::memcpy(into, stream->bytes.data() + stream->at, items * size);
  stream->at += items * size;
  return items;
}

int memorySeek(void* source, ogg_int64_t offset, int whence) {
  auto* stream = static_cast<MemoryStream*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream->at)
                                          : static_cast<ogg_int64_t>(stream->bytes.size());
  ogg_int64_t target = base + offset;
  // A target outside 0..size fails with -1 and leaves the position unchanged; seeking exactly to
  // the end is allowed.
  if (target < 0 || target > static_cast<ogg_int64_t>(stream->bytes.size())) return -1;
  stream->at = static_cast<std::size_t>(target);
  return 0;
}

long memoryTell(void* source) {
  return static_cast<long>(static_cast<MemoryStream*>(source)->at);
}

}  // namespace

// Walks the RIFF chunks by hand and remembers the fmt fields, stopping at the first data chunk. It
// then checks the layout and converts every sample to 16 bits.
Ref<Sound> decodeWav(std::string_view bytes, bool looping, std::string* error) {
  PackedReader reader(bytes);
  std::uint32_t riff = reader.u32();
  reader.u32();  // RIFF size: often wrong in the wild, so the chunks decide
  std::uint32_t wave = reader.u32();
  if (!reader.ok() || riff != 0x46464952u || wave != 0x45564157u)
    return failWith(error, "not a RIFF WAVE file");

  int format = 0, channels = 0, bits = 0;
  std::uint32_t sampleRate = 0;
  bool haveFormat = false;
  std::string_view data;
  bool haveData = false;
  // Chunks start after the 12 header bytes read above. The loop needs a full 8-byte header and
  // stops at the first data chunk, so a format chunk placed after it is never seen.
  std::size_t at = 12;
  while (at + 8 <= bytes.size() && !haveData) {
    PackedReader header(bytes.substr(at, 8));
    std::uint32_t id = header.u32();
    std::uint32_t size = header.u32();
    at += 8;
    std::size_t available = bytes.size() - at;
    if (id == 0x20746d66u) {  // "fmt "
      // Sixteen bytes cover every field read below except the extensible ones; those need 26 bytes
      // and are read only when that many are present.
      if (size < 16 || size > available) return failWith(error, "bad format chunk");
      PackedReader fmt(bytes.substr(at, size));
      format = readU16(fmt);
      channels = readU16(fmt);
      sampleRate = fmt.u32();
      fmt.u32();     // byte rate
      readU16(fmt);  // block align
      bits = readU16(fmt);
      if (format == 0xFFFE && size >= 26) {  // WAVE_FORMAT_EXTENSIBLE: the sub-format decides
        readU16(fmt);                        // extension size
        readU16(fmt);                        // valid bits
        fmt.u32();                           // channel mask
        format = readU16(fmt);
      }
      haveFormat = true;
    } else if (id == 0x61746164u) {  // "data": a truncated one is cut to what is there
      data = bytes.substr(at, std::min<std::size_t>(size, available));
      haveData = true;
    }
    // A chunk that claims more bytes than remain ends the walk; a data chunk has already been cut
    // to fit above.
    if (size > available) break;
    // Chunks are padded to an even length, so a 17-byte chunk moves the walk on by 18 bytes.
    at += size + (size & 1);
  }
  if (!haveFormat) return failWith(error, "no format chunk");
  if (!haveData) return failWith(error, "no data chunk");
  bool isFloat = format == 3;
  // Tag 1 is integer PCM at any accepted width. Tag 3 is float and is accepted only at 32 bits, so
  // 16-bit float is refused.
  if (format != 1 && !(isFloat && bits == 32)) return failWith(error, "unsupported encoding");
  if (channels < 1 || channels > 2) return failWith(error, "unsupported channel count");
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return failWith(error, "unsupported sample size");
  if (sampleRate < 1000 || sampleRate > 384000) return failWith(error, "unsupported sample rate");

  // Stereo 24-bit gives 6 bytes per frame; a 13-byte data chunk then holds 2 frames and its last
  // byte is dropped.
  std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
  std::size_t frames = data.size() / frameBytes;
  if (frames == 0) return failWith(error, "no samples");
  // Checked before the vector is allocated, so an oversized chunk fails without allocating it.
  if (frames * channels > maxSoundSamples) return failWith(error, "sound too long");
  std::vector<std::int16_t> pcm(frames * channels);
  const auto* in = reinterpret_cast<const unsigned char*>(data.data());
  // Channels interleave at equal width, so sample i starts at i times the sample size.
  for (std::size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = wavSample(in + i * (bits / 8), bits, isFloat);
  return makeRef<Sound>(channels, static_cast<int>(sampleRate), std::move(pcm), looping);
}

// Decodes the whole stream into memory through vorbisfile. Decoding stops at the end, at a hard
// error, or at a chained section whose channel count or rate differs, and keeps what came before.
Ref<Sound> decodeOggVorbis(std::string_view bytes, bool looping, std::string* error) {
  MemoryStream stream{bytes};
  // There is no close callback: the bytes belong to the caller, so ov_clear has nothing to close.
  ov_callbacks callbacks{memoryRead, memorySeek, nullptr, memoryTell};
  OggVorbis_File file;
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
    return failWith(error, "not an Ogg Vorbis stream");
  // -1 asks for the current section's info.
  vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels < 1 || info->channels > 2 || info->rate < 1000 ||
      info->rate > 384000) {
    ov_clear(&file);
    return failWith(error, "unsupported Ogg Vorbis layout");
  }
  int channels = info->channels;
  int rate = static_cast<int>(info->rate);
  std::vector<std::int16_t> pcm;
  char buffer[16384];
  int section = 0;
  for (;;) {
    // Asks for little-endian, 16-bit, signed samples. got is a byte count, and section reports
    // which chained section the bytes came from.
    long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the stream: keep what follows
    if (got <= 0) break;           // end, or a hard error: keep what was decoded
    // A chained stream may change its layout; such sections are not ours.
    vorbis_info* now = ov_info(&file, section);
    if (!now || now->channels != channels || now->rate != rate) break;
    // Each 16-bit sample takes two bytes.
    std::size_t samples = static_cast<std::size_t>(got) / 2;
    // The limit is checked before growing, so an over-long stream fails as a whole instead of
    // being cut.
    if (pcm.size() + samples > maxSoundSamples) {
      ov_clear(&file);
      return failWith(error, "sound too long");
    }
    std::size_t old = pcm.size();
    pcm.resize(old + samples);
    std::memcpy(pcm.data() + old, buffer, samples * 2);
  }
  ov_clear(&file);
  // Drops a trailing partial frame: a stereo decode of 1001 samples keeps 1000.
  pcm.resize(pcm.size() - pcm.size() % channels);
  if (pcm.empty()) return failWith(error, "no samples");
  return makeRef<Sound>(channels, rate, std::move(pcm), looping);
}

Ref<Sound> decodeSound(std::string_view bytes, bool looping, std::string* error) {
  // On input shorter than four bytes, substr yields a shorter string that matches neither tag.
  if (bytes.substr(0, 4) == "RIFF") return decodeWav(bytes, looping, error);
  if (bytes.substr(0, 4) == "OggS") return decodeOggVorbis(bytes, looping, error);
  return failWith(error, "neither WAVE nor Ogg Vorbis");
}
