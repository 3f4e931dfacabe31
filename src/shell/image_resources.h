#pragma once
// Images as the game loads and reshapes them: the image cache (one loaded copy
// per path, split into one image per animation frame, with a transparent
// placeholder for pictures that cannot be read), image pairs, handles,
// flattening, silhouettes and their cache for hit flashes, and whole-factor
// enlargement. Every image keeps its pixels readable.

#include <map>
#include <string>
#include <vector>

#include "platform/image.h"

// The most frames one loadImageCached call cuts; larger counts are clamped so
// that a typo cannot exhaust memory.
constexpr int maxCachedImageFrames = 4096;

// The loaded images by path, and the white silhouettes by image.
struct ImageCacheState {
  std::map<std::string, std::vector<Ref<Image>>> images;
  std::map<const Image*, std::pair<Ref<Image>, Ref<Image>>> hitImages;  // source kept alive
};

ImageCacheState& imageCacheState();
// Forgets every cached image (tests).
void resetImageCache();

// The frames of the picture at `path`: one image per frame (frameCount below
// 2: the whole picture), handles centred when `centred` is 1, else (0, 0).
// The first layout asked for a path is the one every later call gets. A
// picture that cannot be read gives transparent 400 x 400 images and two log
// lines.
std::vector<Ref<Image>> loadImageCached(const std::string& path, int frameWidth, int frameHeight,
                                        int frameCount, int centred);

// Mode 0: the cached picture twice. Mode 1: its left and right halves, each
// centred (blank 4 x 4 images when it cannot be read). Empty when `path` is
// not a file.
std::vector<Ref<Image>> loadImagePair(const std::string& path, int mode);

// Puts the handle at (width / 2, height / 2) in whole pixels.
void centreHandle(Image& image);

// A new one-frame, centred image holding a copy of one frame's pixels.
Ref<Image> flattenImage(const Image& image, int frame);

// A new centred image in which every pixel keeps its alpha and becomes white
// (`white` 1) or (16, 16, 16). With `flatten` 1 only frame 0 is used.
Ref<Image> silhouetteImage(const Image& image, int white, int flatten);

// The white, flattened silhouette of `image`, made once and cached (the flash
// of a sprite that was hit). Raises a fatal error when it cannot be made.
Ref<Image> hitImageFor(const Ref<Image>& image);

// Nearest-neighbour enlargement by a whole factor (each pixel a factor x
// factor block), every frame, result centred. Factors below 1 count as 1; a
// factor that would pass the picture limits is lowered to the largest that fits.
Ref<Image> scaleImage(const Image& image, int factor);
// scaleImage on the first `count` images of an array.
std::vector<Ref<Image>> scaleImages(const std::vector<Ref<Image>>& images, int factor, int count);

// The smallest n from `first` to `last` with n x the image height at least
// `length` (`last` when none is enough).
int framesToCover(const Image& image, double length, int first, int last);
