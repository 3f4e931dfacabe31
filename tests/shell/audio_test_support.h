#pragma once
// Helpers for the audio tests: WAV bytes made on the spot and signal measures.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/packed_reader.h"

// A 16-bit PCM WAV file holding `samples` (interleaved when stereo).
inline std::string makeWav(const std::vector<std::int16_t>& samples, int channels = 1,
                           int rate = 44100) {
  PackedWriter out;
  auto tag = [&](const char* text) {
    for (int i = 0; i < 4; ++i) out.u8(static_cast<std::uint8_t>(text[i]));
  };
  auto u16 = [&](int value) {
    out.u8(static_cast<std::uint8_t>(value & 0xFF));
    out.u8(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  };
  std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  tag("RIFF");
  out.u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  out.u32(16);
  u16(1);
  u16(channels);
  out.u32(static_cast<std::uint32_t>(rate));
  out.u32(static_cast<std::uint32_t>(rate * channels * 2));
  u16(channels * 2);
  u16(16);
  tag("data");
  out.u32(dataBytes);
  for (std::int16_t sample : samples) u16(static_cast<std::uint16_t>(sample));
  return out.take();
}

// A mono tone of `frames` samples at 441 Hz (a whole number of periods per 100 samples).
inline std::vector<std::int16_t> toneSamples(int frames, double amplitude = 0.5) {
  std::vector<std::int16_t> samples(frames);
  for (int i = 0; i < frames; ++i)
    samples[i] = static_cast<std::int16_t>(
        std::lrint(amplitude * 32767.0 * std::sin(2.0 * 3.14159265358979 * 441.0 * i / 44100.0)));
  return samples;
}

// Root mean square of one side (0 left, 1 right) of interleaved stereo, over frames [from, to).
inline double rms(const std::vector<float>& stereo, int side, std::size_t from, std::size_t to) {
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t i = from; i < to && i * 2 + side < stereo.size(); ++i, ++count)
    sum += static_cast<double>(stereo[i * 2 + side]) * stereo[i * 2 + side];
  return count ? std::sqrt(sum / count) : 0.0;
}
