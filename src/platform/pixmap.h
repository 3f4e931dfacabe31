#pragma once
// A picture in memory: width x height pixels of 8-bit red, green, blue and
// alpha, row by row with no padding. Images keep one per frame so that shape
// masks and recolouring can read and write pixels; screenshots and grabs of
// the back buffer come back as one. Also the PNG reader and writer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One pixel (or a drawing colour with its alpha).
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

class Pixmap {
 public:
  // Largest side and pixel count the game accepts for any picture.
  static constexpr int maxSide = 16384;
  static constexpr std::int64_t maxPixels = 64ll * 1024 * 1024;

  Pixmap() = default;
  // A fully transparent picture; sizes below 0 count as 0, sizes past the limits are refused
  // (an empty pixmap results).
  Pixmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // The pixel at (x, y); transparent black outside the picture.
  Rgba pixel(int x, int y) const;
  // Sets one pixel; positions outside the picture are ignored.
  void setPixel(int x, int y, Rgba colour);
  // Fills the whole picture with one colour.
  void fill(Rgba colour);

  // The raw rows: 4 bytes (R, G, B, A) per pixel, width * 4 bytes per row.
  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }
  int pitch() const { return width_ * 4; }

  // A copy of a rectangle of this picture; parts outside it are transparent.
  Pixmap copyRegion(int x, int y, int width, int height) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// Result of reading a picture file: the pixels, and whether the file had an
// alpha channel of its own (pictures without one are masked by colour).
struct LoadedPicture {
  Pixmap pixels;
  bool hadAlpha = true;
};

// Reads a PNG picture from a file (other formats are refused). Nothing
// when the file is missing, unreadable, corrupt or larger than the limits.
std::optional<LoadedPicture> loadPicture(const std::string& path);
// The same from bytes already in memory.
std::optional<LoadedPicture> loadPictureFromBytes(std::string_view bytes);

// Encodes a picture as PNG with zlib compression level 0..9. Nothing for an
// empty picture or when encoding fails.
std::optional<std::string> encodePng(const Pixmap& pixels, int compressionLevel = 5);

// Saves a picture as a PNG file, whole or not at all (the old file survives a
// failure). False when encoding or writing failed.
bool savePng(const Pixmap& pixels, const std::string& path, int compressionLevel = 5);
