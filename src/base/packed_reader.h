#pragma once
// The one reader of packed binary data (binary files and network messages).
// It keeps a sticky error flag: read every field, then check `ok()` once.
// A read past the end or out of range yields zeros and sets the flag; it
// never reads outside the buffer. Numbers are little-endian.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class PackedReader {
 public:
  explicit PackedReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint8_t u8();
  std::int32_t i32();
  std::uint32_t u32();
  float f32();
  // Unsigned LEB128 of at most 5 bytes (values up to 2^32 - 1).
  std::uint32_t varUint();
  // Zig-zag signed LEB128.
  std::int32_t varInt();
  // A varUint length followed by that many bytes; longer than `maxSize` fails.
  std::string string(std::size_t maxSize);

  // Marks the data bad (a caller's range check failed).
  void fail() { ok_ = false; }
  bool ok() const { return ok_; }
  std::size_t remaining() const { return ok_ ? bytes_.size() - at_ : 0; }
  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  bool take(std::size_t count);

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// The writer that matches PackedReader.
class PackedWriter {
 public:
  void u8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
  void u32(std::uint32_t value);
  void f32(float value);
  void varUint(std::uint32_t value);
  void varInt(std::int32_t value);
  void string(std::string_view value);

  const std::string& bytes() const { return bytes_; }
  std::string take() { return std::move(bytes_); }
  void clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};
