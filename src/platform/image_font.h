#pragma once
// A font rendered once into glyph images: an outline font (OpenType or
// TrueType) at one pixel size, smoothed, for the 8-bit characters 32..255.
// It is made before any graphics mode exists and drawn by drawText in the
// current colour, alpha, blend, scale and rotation.

#include <array>
#include <string>
#include <string_view>

#include "base/object.h"
#include "platform/image.h"

class ImageFont : public Object {
 public:
  // Loads the font file at `pixelSize`. Null when the file cannot be read.
  static Ref<ImageFont> load(const std::string& path, int pixelSize);
  // A font without glyphs whose lines are `pixelSize` high: what the game
  // uses when its font file is missing (text then takes space but shows nothing).
  static Ref<ImageFont> blank(int pixelSize);

  // Height of a line of text in pixels.
  int height() const { return height_; }
  // Width of the text in pixels (unscaled).
  int textWidth(std::string_view text) const;
  // The glyph of an 8-bit character (null for characters without one) and
  // the distance to the next character.
  const Image* glyph(unsigned char character) const { return glyphs_[character].get(); }
  int advance(unsigned char character) const { return advances_[character]; }
  // Left edge of the glyph image relative to the pen position.
  int glyphOffsetX(unsigned char character) const { return offsetsX_[character]; }

 private:
  ImageFont() = default;

  int height_ = 0;
  std::array<Ref<Image>, 256> glyphs_{};
  std::array<int, 256> advances_{};
  std::array<int, 256> offsetsX_{};
};
