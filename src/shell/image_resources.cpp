/*
 * Loads each picture once per path into a cache of one-frame images and makes reshaped copies.
 * loadImageCached splits a picture into frames, substitutes a shared transparent placeholder on
 * failure, sets handles and stores the frames under the path. loadImagePair uses it in mode 0, and
 * hitImageFor keeps its own map in the same cache state. Silhouettes and enlargements work
 * directly on each frame's pixel bytes. The cache lives behind a heap pointer that is never freed
 * at exit; resetImageCache swaps in a new one.
 */
#include "shell/image_resources.h"

#include <algorithm>
#include <cmath>

#include "base/fatal_error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"

namespace {

ImageCacheState*& imageCachePointer() {
  static ImageCacheState* state = new ImageCacheState;  // outlives every static destructor
  return state;
}

// One transparent 400 x 400 image shared by every frame of the placeholder.
std::vector<Ref<Image>> placeholderFrames(const std::string& path, int frameCount) {
  printLog("!!!!!!!!!!!!!!!!!!!!!!!!!>>>>>>>>>>>> Could not load image " + path);
  printLog("           (subsituting a 400x400 transparent one)");
  Ref<Image> blank = Image::create(400, 400, 1);
  // At least one entry even for counts below 1. Every entry is the same image object, so the
  // handle loop below sets it repeatedly to the same value.
  return std::vector<Ref<Image>>(static_cast<std::size_t>(std::max(frameCount, 1)), blank);
}

// Every frame of `image` as its own one-frame image.
std::vector<Ref<Image>> splitFrames(const Image& image) {
  std::vector<Ref<Image>> frames;
  frames.reserve(static_cast<std::size_t>(image.frameCount()));
  // Each frame's pixels are copied into a new image, so the cached frames do not share the loaded
  // picture.
  for (int i = 0; i < image.frameCount(); ++i) frames.push_back(Image::fromPixmap(image.pixels(i)));
  return frames;
}

}  // namespace

ImageCacheState& imageCacheState() {
  return *imageCachePointer();
}

void resetImageCache() {
  delete imageCachePointer();
  imageCachePointer() = new ImageCacheState;
}

std::vector<Ref<Image>> loadImageCached(const std::string& path, int frameWidth, int frameHeight,
                                        int frameCount, int centred) {
  ImageCacheState& cache = imageCacheState();
  auto found = cache.images.find(path);
  // A hit returns the stored frames whatever layout or centring is asked for now.
  if (found != cache.images.end()) return found->second;

  // Caps the count, so 100000 frames becomes 4096.
  frameCount = std::min(frameCount, maxCachedImageFrames);
  std::vector<Ref<Image>> frames;
  if (fileExists(path)) {
    printLog(" - loading new graphic " + path);
    Ref<Image> picture = frameCount < 2
                             ? Image::load(path)
                             : Image::loadFrames(path, frameWidth, frameHeight, frameCount);
    if (picture) frames = splitFrames(*picture);
  }
  // A missing, unreadable or corrupt picture, or a frame layout that does not fit it.
  if (frames.empty()) frames = placeholderFrames(path, frameCount);
  for (const Ref<Image>& frame : frames) {
    if (centred == 1) {
      centreHandle(*frame);
    } else {
      frame->setHandle(0, 0);
    }
  }
  // Placeholders are cached too, so a missing path logs only on its first request.
  cache.images.emplace(path, frames);
  return frames;
}

std::vector<Ref<Image>> loadImagePair(const std::string& path, int mode) {
  // Callers must check for the empty result.
  if (!fileExists(path)) return {};
  if (mode != 1) {
    // Any mode other than 1 returns the same cached object twice. Its handle follows whichever
    // call first loaded the path.
    Ref<Image> image = loadImageCached(path, 0, 0, 1, 1).front();
    return {image, image};
  }
  // Mode 1 bypasses the cache and loads the file again on each call.
  Ref<Image> picture = Image::load(path);
  if (!picture || picture->width() < 2) return {Image::create(4, 4, 1), Image::create(4, 4, 1)};
  // An odd width drops the last column: 101 pixels give two 50-pixel halves.
  int half = picture->width() / 2;
  const Pixmap& pixels = picture->pixels(0);
  std::vector<Ref<Image>> pair{
      Image::fromPixmap(pixels.copyRegion(0, 0, half, pixels.height())),
      Image::fromPixmap(pixels.copyRegion(half, 0, half, pixels.height()))};
  for (const Ref<Image>& side : pair) centreHandle(*side);
  return pair;
}

void centreHandle(Image& image) {
  // Integer halves: a 7 x 5 image gets a handle at (3, 2).
  image.setHandle(static_cast<float>(image.width() / 2), static_cast<float>(image.height() / 2));
}

Ref<Image> flattenImage(const Image& image, int frame) {
  Ref<Image> flat = Image::fromPixmap(image.pixels(frame));
  if (flat) centreHandle(*flat);
  return flat;
}

Ref<Image> silhouetteImage(const Image& image, int white, int flatten) {
  int frames = flatten == 1 ? 1 : image.frameCount();
  Ref<Image> result = Image::create(image.width(), image.height(), frames);
  if (!result) return nullptr;
  // white 1 gives 255; any other value gives 16.
  const std::uint8_t tone = white == 1 ? 255 : 16;
  for (int i = 0; i < frames; ++i) {
    const Pixmap& source = image.pixels(i);
    Pixmap& target = result->editPixels(i);
    const std::uint8_t* in = source.data();
    std::uint8_t* out = target.data();
    // Each pixel is four bytes with alpha last. Colour is overwritten and alpha copied, for a
    // source and target of equal size.
    const std::size_t count = static_cast<std::size_t>(source.width()) * source.height();
    for (std::size_t p = 0; p < count; ++p) {
      out[p * 4] = out[p * 4 + 1] = out[p * 4 + 2] = tone;
      out[p * 4 + 3] = in[p * 4 + 3];
    }
  }
  centreHandle(*result);
  return result;
}

Ref<Image> hitImageFor(const Ref<Image>& image) {
  ImageCacheState& cache = imageCacheState();
  if (image) {
    // Keyed by raw address. The entry also holds the source Ref, so that address cannot be reused
    // by another image while the entry exists.
    auto found = cache.hitImages.find(image.get());
    if (found != cache.hitImages.end()) return found->second.second;
  }
  Ref<Image> hit = image ? silhouetteImage(*image, 1, 1) : nullptr;
  // A null image or a failed create is fatal; a null source reports 0,0.
  if (!hit) {
    int width = image ? image->width() : 0, height = image ? image->height() : 0;
    throw FatalError("could not create hit image! (of dim " + std::to_string(width) + "," +
                     std::to_string(height) + ")");
  }
  cache.hitImages.emplace(image.get(), std::make_pair(image, hit));
  return hit;
}

Ref<Image> scaleImage(const Image& image, int factor) {
  const int width = image.width(), height = image.height(), frames = image.frameCount();
  const double pixels = static_cast<double>(width) * height * frames;
  // The largest whole factor that keeps each side within maxSide and the total pixels within
  // maxPixels. Because area grows with the factor squared, a ratio of 10 in the pixel term allows
  // floor(sqrt(10)) = 3.
  int fitting = static_cast<int>(std::min({static_cast<double>(Pixmap::maxSide / width),
                                           static_cast<double>(Pixmap::maxSide / height),
                                           std::floor(std::sqrt(Pixmap::maxPixels / pixels))}));
  // A factor below 1 becomes 1; one above the limit becomes the largest that fits, never below 1.
  factor = std::clamp(factor, 1, std::max(fitting, 1));
  Ref<Image> result = Image::create(width * factor, height * factor, frames);
  if (!result) return nullptr;
  for (int i = 0; i < frames; ++i) {
    const std::uint32_t* in = reinterpret_cast<const std::uint32_t*>(image.pixels(i).data());
    std::uint32_t* out = reinterpret_cast<std::uint32_t*>(result->editPixels(i).data());
    for (int y = 0; y < height * factor; ++y) {
      // With factor 3, output row 7 reads source row 2, and output column 5 reads source column 1.
      const std::uint32_t* row = in + static_cast<std::size_t>(y / factor) * width;
      for (int x = 0; x < width * factor; ++x) *out++ = row[x / factor];
    }
  }
  centreHandle(*result);
  return result;
}

std::vector<Ref<Image>> scaleImages(const std::vector<Ref<Image>>& images, int factor, int count) {
  std::vector<Ref<Image>> scaled;
  // A negative count gives nothing, and a count past the end stops at the size. Null entries stay
  // null.
  std::size_t total = std::min(images.size(), static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < total; ++i)
    scaled.push_back(images[i] ? scaleImage(*images[i], factor) : nullptr);
  return scaled;
}

int framesToCover(const Image& image, double length, int first, int last) {
  // An empty range returns last.
  if (first > last) return last;
  // A height of 32 and a length of 100 need ceil(3.125) = 4, so the range 1..10 gives 4. Heights
  // below 1 count as 1.
  double needed = std::ceil(length / std::max(image.height(), 1));
  // A NaN length, or a need at or below first, returns first.
  if (std::isnan(needed) || needed <= first) return first;
  if (needed >= last) return last;
  return toIntSaturating(needed);
}
