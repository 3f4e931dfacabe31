/*
 * Holds packed RGBA pixels and moves pictures in and out as PNG. Loading goes through one path: a
 * 24-byte header check of signature, IHDR and size limits, then SDL_image's PNG decoder, then
 * conversion to RGBA32 and a row copy into a Pixmap, with alpha detected on the way. Saving goes
 * the other way: row pointers into the Pixmap are handed to libpng, which appends the encoded
 * bytes to a string. Every size passes acceptableSize, so no Pixmap exceeds maxSide per side or
 * maxPixels in all.
 */
#include "platform/pixmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "base/files.h"

namespace {

bool acceptableSize(int width, int height) {
  // The product is taken in 64 bits so two int sides never overflow. For example, 16384 x 16384 is
  // 268435456 pixels and fails maxPixels (67108864).
  return width > 0 && height > 0 && width <= Pixmap::maxSide && height <= Pixmap::maxSide &&
         static_cast<std::int64_t>(width) * height <= Pixmap::maxPixels;
}

// The game's pictures are PNG files. Only the PNG decoder ever sees them, and
// only once the header's size passes our limits, so a hostile or broken file
// can neither reach another decoder nor make the decoder allocate gigabytes.
bool isAcceptablePng(SDL_RWops* source) {
  static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::uint8_t header[24] = {};
  // Only the header is read. The seek back lets the decoder start from the same place.
  Sint64 start = SDL_RWtell(source);
  std::size_t got = SDL_RWread(source, header, 1, sizeof header);
  SDL_RWseek(source, start, RW_SEEK_SET);
  if (got != sizeof header || std::memcmp(header, signature, sizeof signature) != 0 ||
      std::memcmp(header + 12, "IHDR", 4) != 0)
    return false;
  auto bigEndian = [&](int at) {
    return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
           (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
  };
  std::uint32_t width = bigEndian(16);
  std::uint32_t height = bigEndian(20);
  // The sides are compared as unsigned before the cast, so a header value above INT_MAX cannot
  // turn into a negative int.
  return width <= static_cast<std::uint32_t>(Pixmap::maxSide) &&
         height <= static_cast<std::uint32_t>(Pixmap::maxSide) &&
         acceptableSize(static_cast<int>(width), static_cast<int>(height));
}

std::optional<LoadedPicture> pictureFromRwops(SDL_RWops* source) {
  if (!source) return std::nullopt;
  if (!isAcceptablePng(source)) {
    SDL_RWclose(source);
    return std::nullopt;
  }
  SDL_Surface* loaded = IMG_LoadPNG_RW(source);
  SDL_RWclose(source);
  if (!loaded) return std::nullopt;
  LoadedPicture picture;
  // Every path after a successful check closes the source exactly once.
  picture.hadAlpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || loaded->format->palette;
  if (loaded->format->palette) {
    // A paletted picture has alpha only when it names a transparent colour.
    picture.hadAlpha = SDL_HasColorKey(loaded) == SDL_TRUE;
    for (int i = 0; i < loaded->format->palette->ncolors && !picture.hadAlpha; ++i)
      picture.hadAlpha = loaded->format->palette->colors[i].a != 255;
  }
  // This second check uses the decoded surface's own size rather than the header's.
  if (!acceptableSize(loaded->w, loaded->h)) {
    SDL_FreeSurface(loaded);
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  picture.pixels = Pixmap(rgba->w, rgba->h);
  // The surface is locked while its pixels are read.
  SDL_LockSurface(rgba);
  // The copy goes row by row because the SDL pitch may include padding, while Pixmap rows are
  // packed at width * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(
        picture.pixels.data() + static_cast<std::size_t>(y) * picture.pixels.pitch(),
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(picture.pixels.pitch()));
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return picture;
}

void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

}  // namespace

Pixmap::Pixmap(int width, int height) {
  // A refused size leaves both sides at zero with no bytes, so empty() is true.
  if (!acceptableSize(width, height)) return;
  width_ = width;
  height_ = height;
  bytes_.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

Rgba Pixmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // In a 10-wide picture, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = bytes_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Pixmap::setPixel(int x, int y, Rgba colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = bytes_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
}

void Pixmap::fill(Rgba colour) {
  for (std::size_t i = 0; i < bytes_.size(); i += 4) {
    bytes_[i] = colour.r;
    bytes_[i + 1] = colour.g;
    bytes_[i + 2] = colour.b;
    bytes_[i + 3] = colour.a;
  }
}

Pixmap Pixmap::copyRegion(int x, int y, int width, int height) const {
  Pixmap region(width, height);
  if (region.empty()) return region;
  // The source rectangle is clipped to this picture. For copyRegion(-2, 8, 4, 4) on a 10x10
  // picture, rows 8 and 9, columns 0 and 1, land in region rows 0 and 1 at column 2. The rest
  // stays transparent.
  int fromX = std::max(x, 0), toX = std::min(x + width, width_);
  int fromY = std::max(y, 0), toY = std::min(y + height, height_);
  for (int row = fromY; row < toY && fromX < toX; ++row)
    std::memcpy(
        region.bytes_.data() + (static_cast<std::size_t>(row - y) * width + (fromX - x)) * 4,
        bytes_.data() + (static_cast<std::size_t>(row) * width_ + fromX) * 4,
        static_cast<std::size_t>(toX - fromX) * 4);
  return region;
}

std::optional<LoadedPicture> loadPicture(const std::string& path) {
  if (!fileExists(path)) return std::nullopt;
  return pictureFromRwops(SDL_RWFromFile(path.c_str(), "rb"));
}

std::optional<LoadedPicture> loadPictureFromBytes(std::string_view bytes) {
  // The cap exists because SDL_RWFromConstMem takes an int size.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  return pictureFromRwops(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

namespace {

// libpng reports a failure by jumping back to its setjmp: this frame holds
// no C++ object that the jump could skip or leave clobbered.
bool writePngRows(png_structp png, png_infop info, std::string* out, png_const_bytep* rows,
                  int width, int height, int compressionLevel) {
  // A libpng error jumps back here, and the function then returns false.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, appendPngBytes, flushNothing);
  png_set_compression_level(png, std::clamp(compressionLevel, 0, 9));
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_rows(png, const_cast<png_bytepp>(rows), static_cast<png_uint_32>(height));
  png_write_end(png, info);
  return true;
}

}  // namespace

std::optional<std::string> encodePng(const Pixmap& pixels, int compressionLevel) {
  if (pixels.empty()) return std::nullopt;
  std::string out;
  // These point into the Pixmap, which must outlive the encoding below.
  std::vector<png_const_bytep> rows(static_cast<std::size_t>(pixels.height()));
  for (int y = 0; y < pixels.height(); ++y)
    rows[static_cast<std::size_t>(y)] =
        pixels.data() + static_cast<std::size_t>(y) * pixels.pitch();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return std::nullopt;
  }
  bool written = writePngRows(png, info, &out, rows.data(), pixels.width(), pixels.height(),
                              compressionLevel);
  // Both structures are freed whether or not writing succeeded.
  png_destroy_write_struct(&png, &info);
  if (!written) return std::nullopt;
  return out;
}

bool savePng(const Pixmap& pixels, const std::string& path, int compressionLevel) {
  std::optional<std::string> bytes = encodePng(pixels, compressionLevel);
  return bytes && writeFileWhole(path, *bytes);
}
