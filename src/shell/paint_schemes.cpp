/*
 * Holds the nine paint schemes in a fixed table and repaints images with them. paintColour reads
 * one tone and checks its bounds. recolourImage flattens frame 0 into a new image and rewrites
 * each fully opaque pixel whose colour equals one of scheme 0's tones. recolourImages does this
 * for the first part of an array and keeps null entries as null.
 */
#include "shell/paint_schemes.h"

#include <array>

#include "shell/image_resources.h"

namespace {

// Row 0 also supplies the key colours. The tone order is the same in every row, so key k is
// replaced by tone k of the chosen row.
constexpr std::array<std::array<PaintColour, 4>, paintSchemeCount> schemes{{
    {{{192, 192, 192}, {128, 128, 128}, {64, 64, 64}, {255, 138, 1}}},
    {{{103, 147, 104}, {71, 163, 53}, {39, 109, 25}, {255, 138, 1}}},
    {{{129, 142, 189}, {71, 81, 117}, {40, 40, 140}, {255, 138, 1}}},
    {{{180, 101, 93}, {255, 53, 26}, {185, 33, 13}, {255, 138, 1}}},
    {{{255, 255, 100}, {255, 210, 60}, {190, 150, 0}, {190, 120, 0}}},
    {{{255, 40, 0}, {255, 250, 70}, {170, 55, 15}, {64, 62, 76}}},
    {{{215, 190, 210}, {190, 130, 165}, {115, 70, 115}, {192, 192, 192}}},
    {{{160, 100, 220}, {165, 30, 180}, {140, 3, 90}, {190, 222, 0}}},
    {{{64, 64, 64}, {43, 43, 43}, {14, 14, 14}, {130, 20, 20}}},
}};

}  // namespace

PaintColour paintColour(int scheme, int tone) {
  // A scheme or tone out of range gives the default PaintColour, which is black. With such a
  // scheme, recolourImage paints every key pixel black.
  if (scheme < 0 || scheme >= static_cast<int>(schemes.size()) || tone < 0 || tone > 3) return {};
  return schemes[static_cast<std::size_t>(scheme)][static_cast<std::size_t>(tone)];
}

Ref<Image> recolourImage(const Image& image, int scheme) {
  // A null result from flattenImage is returned as null, and nothing is painted.
  Ref<Image> result = flattenImage(image, 0);
  if (!result) return nullptr;
  PaintColour paint[4];
  // The four tones are looked up once per call, not once per pixel.
  for (int tone = 0; tone < 4; ++tone) paint[tone] = paintColour(scheme, tone);
  Pixmap& pixels = result->editPixels(0);
  std::uint8_t* p = pixels.data();
  // Each pixel takes 4 bytes, read as r, g, b, alpha. For example, a 32 × 16 frame gives 512
  // pixels, which is 2048 bytes.
  const std::size_t count = static_cast<std::size_t>(pixels.width()) * pixels.height();
  for (std::size_t i = 0; i < count; ++i, p += 4) {
    // Any pixel with alpha below 255 keeps its colour.
    if (p[3] != 255) continue;
    PaintColour colour{p[0], p[1], p[2]};
    // Each key is tested against the colour as it is now, so replacements chain.
    for (int tone = 0; tone < 4; ++tone)
      if (colour == schemes[0][static_cast<std::size_t>(tone)]) colour = paint[tone];
    // Only r, g and b are written back. With scheme 8, a key-0 pixel first becomes {64,64,64},
    // which equals key 2, so it ends as {14,14,14}.
    p[0] = static_cast<std::uint8_t>(colour.r);
    p[1] = static_cast<std::uint8_t>(colour.g);
    p[2] = static_cast<std::uint8_t>(colour.b);
  }
  return result;
}

std::vector<Ref<Image>> recolourImages(const std::vector<Ref<Image>>& images, int scheme,
                                       int count) {
  std::vector<Ref<Image>> recoloured;
  // A negative count counts as 0, and a count above the array size is cut to it. For example, 5
  // images with count 8 give 5 results.
  std::size_t total = std::min(images.size(), static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < total; ++i)
    recoloured.push_back(images[i] ? recolourImage(*images[i], scheme) : nullptr);
  return recoloured;
}
