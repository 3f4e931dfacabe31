/*
 * Makes sound as plain sample arithmetic. A per-sample loop combines oscillator, LowPass, sweep
 * and envelope values, then toSample turns the result into 16-bit integers. wavBytes or
 * oggVorbisBytes encodes the samples into a byte string, and writeBytes saves it. NoiseSource and
 * LowPass carry state from one call to the next, so each must be stepped once per sample, in
 * order. The output is repeatable because the noise comes from a seeded generator rather than a
 * random device.
 */
#pragma once
// The sound kit of our generator: oscillators, envelopes, a resonant-free
// low-pass filter, a deterministic noise source, and writers for 16-bit WAV
// and Ogg Vorbis (libvorbisenc with a fixed stream serial), so the same
// program always writes the same bytes.

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr double synthPi = 3.14159265358979323846;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// A repeatable white-noise source (-1..1).
class NoiseSource {
 public:
  // The multiply wraps modulo 2^32 and the +1 means a seed of 0 starts from state 1. This matters
  // because an xorshift state of zero would stay zero forever.
  explicit NoiseSource(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  // Each call runs one xorshift32 step with shifts 13, 17 and 5, then maps the low 24 bits onto
  // the range -1 to 1. For example, 0xFFFFFF gives 1, 0 gives -1 and 0x800000 gives about 0.
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xFFFFFF) / double(0xFFFFFF) * 2 - 1;
  }

 private:
  std::uint32_t state_;
};

// One oscillator step at `phase` (0..1 cycles).
inline double oscillator(Wave wave, double phase, NoiseSource& noise) {
  // Keeping only the fractional part lets callers pass a phase that keeps growing. For example,
  // 2.25 is read as 0.25.
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * synthPi * p);
    case Wave::Square:
      return p < 0.5 ? 0.8 : -0.8;
    case Wave::Saw:
      return 2 * p - 1;
    case Wave::Triangle:
      // The triangle climbs from -1 at p=0 through 0 at 0.25 to 1 at 0.5, then falls back through
      // 0 at 0.75.
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Noise:
      // Noise ignores the phase and advances the shared source instead, so it changes that
      // source's later outputs.
      return noise.next();
  }
  // This line is reached only by a Wave value outside the five enumerators.
  return 0;
}

// A one-pole low-pass filter whose cutoff may change every sample.
class LowPass {
 public:
  double step(double input, double cutoffHz, double sampleRate) {
    // The cutoff is clamped to between 10 Hz and half the sample rate, and k is how far the output
    // moves toward the input each sample. For example, at 800 Hz and 22050 Hz, k = 1 -
    // exp(-0.228), which is about 0.20.
    double k = 1 - std::exp(-2 * synthPi * std::clamp(cutoffHz, 10.0, sampleRate / 2) / sampleRate);
    state_ += (input - state_) * k;
    return state_;
  }

 private:
  // The output starts from 0, so the first samples rise from silence rather than jumping to the
  // input.
  double state_ = 0;
};

// A sweep from `from` to `to` over 0..1, exponential (both above 0).
inline double sweep(double from, double to, double t) {
  // With t clamped to 0..1, sweep(100, 400, 0.5) = 100 * 4^0.5 = 200, the midpoint in octaves. A
  // from value of 0 divides by zero.
  return from * std::pow(to / from, std::clamp(t, 0.0, 1.0));
}

// Attack rise then exponential decay with time constant `decay` seconds.
inline double envelope(double seconds, double attack, double decay) {
  // When attack is 0 this branch never runs for times of zero or more, so the division is skipped.
  // The decay must be nonzero.
  if (seconds < attack) return seconds / attack;
  return std::exp(-(seconds - attack) / decay);
}

inline std::int16_t toSample(double value) {
  // Values are clamped and rounded to the nearest integer, so -1 gives -32767, never -32768.
  return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0, 1.0) * 32767));
}

inline void putLittle(std::string& out, std::uint32_t value, int bytes) {
  // Bytes are written lowest first, so 0x1234 with two bytes becomes 0x34 then 0x12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// 16-bit PCM WAV bytes of interleaved samples.
inline std::string wavBytes(const std::vector<std::int16_t>& samples, int channels, int rate) {
  std::string out = "RIFF";
  // The RIFF size counts everything after this field. That is 36 header bytes for "WAVE", the fmt
  // chunk and the data chunk header, plus 2 bytes per sample.
  putLittle(out, 36 + static_cast<std::uint32_t>(samples.size() * 2), 4);
  out += "WAVEfmt ";
  putLittle(out, 16, 4);
  putLittle(out, 1, 2);
  putLittle(out, channels, 2);
  putLittle(out, rate, 4);
  // The byte rate is rate × channels × 2, so mono audio at 22050 Hz gives 44100.
  putLittle(out, rate * channels * 2, 4);
  putLittle(out, channels * 2, 2);
  putLittle(out, 16, 2);
  out += "data";
  putLittle(out, static_cast<std::uint32_t>(samples.size() * 2), 4);
  // The unsigned cast keeps the two's-complement bits, so -1 is stored as 0xFF 0xFF.
  for (std::int16_t s : samples) putLittle(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

// Ogg Vorbis bytes of stereo float frames (left, right interleaved).
inline std::string oggVorbisBytes(const std::vector<float>& stereo, int rate, float quality,
                                  const std::string& title) {
  vorbis_info info;
  vorbis_info_init(&info);
  std::string out;
  // If the encoder rejects the rate or quality, the result is an empty string, so callers must
  // treat an empty result as failure.
  if (vorbis_encode_init_vbr(&info, 2, rate, quality) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x56544C31);  // fixed serial: the bytes never change
  ogg_packet header, commentHeader, codeHeader;
  // The three Vorbis header packets go in first. The flush below puts them on their own pages
  // before any audio page.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  auto takePage = [&] {
    out.append(reinterpret_cast<const char*>(page.header), page.header_len);
    out.append(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  while (ogg_stream_flush(&stream, &page) != 0) takePage();

  // frames counts left/right pairs, so a trailing odd float is dropped.
  std::size_t frames = stereo.size() / 2, at = 0;
  bool done = false;
  while (!done) {
    std::size_t chunk = std::min<std::size_t>(1024, frames - at);
    if (chunk == 0) {
      // Once every frame has been sent, chunk is 0. Writing 0 frames tells the encoder the input
      // has ended, so it emits the last blocks and the end-of-stream packet.
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      // The encoder takes one buffer per channel, so the loop splits the interleaved pairs into
      // two separate lists.
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(chunk));
      for (std::size_t i = 0; i < chunk; ++i) {
        buffer[0][i] = stereo[(at + i) * 2];
        buffer[1][i] = stereo[(at + i) * 2 + 1];
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(chunk));
      at += chunk;
    }
    // All finished blocks are drained here, and each full page is appended as it is produced. The
    // end-of-stream page ends the outer loop.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          takePage();
          if (ogg_page_eos(&page)) done = true;
        }
      }
    }
    // If no end-of-stream page came out through pageout, the remaining data is flushed as it
    // stands and the loop stops.
    if (chunk == 0 && !done) {
      while (ogg_stream_flush(&stream, &page) != 0) takePage();
      done = true;
    }
  }
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

inline bool writeBytes(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // ok records whether every byte was written. fclose still runs after a short write, and the
  // result is true only if both the write and the close succeed.
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}
