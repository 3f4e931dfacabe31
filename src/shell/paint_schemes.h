#pragma once
// Ship paint: nine schemes of four tones (0 light hull, 1 middle, 2 dark,
// 3 accent). Scheme 0 is the unpainted look, and its four colours are the key
// colours that recolouring replaces in ship and icon images.

#include <vector>

#include "platform/image.h"

// The number of paint schemes (0 to 8).
constexpr int paintSchemeCount = 9;

struct PaintColour {
  int r = 0, g = 0, b = 0;
  bool operator==(const PaintColour&) const = default;
};

// The colour of a tone of a scheme; black for any other scheme or tone.
PaintColour paintColour(int scheme, int tone);

// A new centred one-frame image: frame 0 with every fully opaque pixel that
// matches a key colour repainted in the scheme's tone. Keys are tested in
// order 0 to 3 against the pixel's current colour, so a replacement that
// equals a later key is replaced again. Alpha never changes.
Ref<Image> recolourImage(const Image& image, int scheme);
// recolourImage on the first `count` images of an array.
std::vector<Ref<Image>> recolourImages(const std::vector<Ref<Image>>& images, int scheme,
                                       int count);
