/*
 * Decodes and encodes packed binary fields: little-endian fixed-width numbers, LEB128 varints,
 * zig-zag signed varints and varint-length strings. The reader moves through a borrowed view and
 * advances at_ only after take confirms there is room. The writer appends the matching bytes to a
 * string it owns. After any failure every later read returns 0 or empty, so callers can read all
 * fields and check ok() once.
 */
#include "base/packed_reader.h"

#include <cstring>

bool PackedReader::take(std::size_t count) {
  // Written as size minus position so a huge count cannot overflow; take never moves at_ past the
  // end, so the subtraction cannot wrap.
  if (!ok_ || bytes_.size() - at_ < count) {
    ok_ = false;
    return false;
  }
  return true;
}

std::uint8_t PackedReader::u8() {
  if (!take(1)) return 0;
  return static_cast<std::uint8_t>(bytes_[at_++]);
}

std::uint32_t PackedReader::u32() {
  if (!take(4)) return 0;
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[at_ + i])) << (8 * i);
  at_ += 4;
  return value;
}

std::int32_t PackedReader::i32() {
  return static_cast<std::int32_t>(u32());
}

float PackedReader::f32() {
  std::uint32_t bits = u32();
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint32_t PackedReader::varUint() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    std::uint8_t byte = u8();
    if (!ok_) return 0;
    // The fifth byte holds only bits 28 to 31, so any higher bit or a continuation bit there
    // fails; at most five bytes are read.
    if (shift == 28 && (byte & 0xF0) != 0) {
      ok_ = false;
      return 0;
    }
    value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
  ok_ = false;
  return 0;
}

std::int32_t PackedReader::varInt() {
  std::uint32_t zigzag = varUint();
  // ~(z & 1) + 1 negates the low bit: all ones for odd codes, zero for even. Example: 3 gives 1 ^
  // all-ones = -2; 4 gives 2.
  return static_cast<std::int32_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
}

std::string PackedReader::string(std::size_t maxSize) {
  std::uint32_t size = varUint();
  if (!ok_ || size > maxSize || !take(size)) {
    ok_ = false;
    return {};
  }
  std::string value(bytes_.substr(at_, size));
  at_ += size;
  return value;
}

void PackedWriter::u32(std::uint32_t value) {
  for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PackedWriter::f32(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  u32(bits);
}

void PackedWriter::varUint(std::uint32_t value) {
  while (value >= 0x80) {
    u8(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  u8(static_cast<std::uint8_t>(value));
}

void PackedWriter::varInt(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  varUint((bits << 1) ^ (value < 0 ? 0xFFFFFFFFu : 0u));
}

void PackedWriter::string(std::string_view value) {
  varUint(static_cast<std::uint32_t>(value.size()));
  bytes_.append(value);
}
