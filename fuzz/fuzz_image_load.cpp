// Feeds arbitrary bytes to the picture reader and then through the image
// transformations the game applies to loaded pictures (flatten, silhouette,
// recolour, scale): bad or huge pictures are refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/image.h"
#include "shell/image_resources.h"
#include "shell/paint_schemes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Ref<Image> image = Image::loadFromBytes(bytes);
  if (!image) return 0;
  if (image->width() < 1 || image->height() < 1) __builtin_trap();
  Ref<Image> flat = flattenImage(*image, 0);
  Ref<Image> shadow = silhouetteImage(*image, 1, 1);
  Ref<Image> painted = recolourImage(*image, static_cast<int>(size % 10));
  if (!flat || !shadow || !painted) __builtin_trap();
  if (image->width() * image->height() <= 4096) scaleImage(*image, 3);
  return 0;
}
