/*
 * Builds images from a blank size, a pixmap, a grid cut from one picture, or a picture file or
 * byte buffer, and keeps every frame's pixels in memory beside one upload slot per frame. Each way
 * of making an image ends with uploaded_ the same length as frames_ and with the auto mid-handle
 * setting applied. Loaded pictures without their own alpha first have the mask colour made
 * transparent. textureFor makes or refreshes a frame's texture when the renderer generation
 * changed or editPixels marked the frame stale, so the next draw uploads it again.
 */
#include "platform/image.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/render_context.h"

namespace {
// Read only when an image is made, so changing it leaves existing images' handles alone.
bool autoMidHandleOn = false;
// Only red, green and blue are compared against pictures; the 255 alpha here is never used.
Rgba maskColour{0, 0, 0, 255};

// The common end of every load: a failed read gives null, a frameCount below 1 gives a one-frame
// image, anything else is cut as a grid.
Ref<Image> finishLoaded(std::optional<LoadedPicture> picture, int frameWidth, int frameHeight,
                        int frameCount) {
  if (!picture) return nullptr;
  // Masking applies only to pictures without an alpha channel; a matching pixel keeps its colour
  // and gets alpha 0.
  if (!picture->hadAlpha) {
    Pixmap& pixels = picture->pixels;
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) {
        Rgba p = pixels.pixel(x, y);
        if (p.r == maskColour.r && p.g == maskColour.g && p.b == maskColour.b)
          pixels.setPixel(x, y, {p.r, p.g, p.b, 0});
      }
  }
  // load and loadFromBytes pass 0 here and loadFrames passes at least 1, which is how the two
  // paths are chosen.
  if (frameCount < 1) return Image::fromPixmap(std::move(picture->pixels));
  return Image::fromFrameGrid(picture->pixels, frameWidth, frameHeight, frameCount);
}
}  // namespace

void setAutoMidHandle(bool on) {
  autoMidHandleOn = on;
}
bool autoMidHandle() {
  return autoMidHandleOn;
}
void setMaskColor(int red, int green, int blue) {
  maskColour = {static_cast<std::uint8_t>(std::clamp(red, 0, 255)),
                static_cast<std::uint8_t>(std::clamp(green, 0, 255)),
                static_cast<std::uint8_t>(std::clamp(blue, 0, 255)), 255};
}

Ref<Image> Image::create(int width, int height, int frameCount) {
  Pixmap blank(width, height);
  // An empty blank pixmap means the size was refused, so no image is made.
  if (blank.empty()) return nullptr;
  Ref<Image> image(new Image);
  image->width_ = width;
  image->height_ = height;
  // A frameCount of 0 or below still gives one frame; every frame starts as a copy of the blank.
  image->frames_.assign(static_cast<std::size_t>(std::max(frameCount, 1)), blank);
  // One upload slot per frame; textureFor indexes both vectors with the same clamped index.
  image->uploaded_.resize(image->frames_.size());
  if (autoMidHandleOn) image->midHandle();
  return image;
}

Ref<Image> Image::fromPixmap(Pixmap pixels) {
  if (pixels.empty()) return nullptr;
  Ref<Image> image(new Image);
  image->width_ = pixels.width();
  image->height_ = pixels.height();
  image->frames_.push_back(std::move(pixels));
  image->uploaded_.resize(1);
  if (autoMidHandleOn) image->midHandle();
  return image;
}

Ref<Image> Image::fromFrameGrid(const Pixmap& picture, int frameWidth, int frameHeight,
                                int frameCount) {
  // Example: a 100x64 picture with 32x32 frames has 3 columns and 2 rows, so 6 frames fit and 7
  // are refused; the leftover 4 pixels on the right are ignored.
  if (frameWidth < 1 || frameHeight < 1 || frameCount < 1) return nullptr;
  if (frameWidth > picture.width() || frameHeight > picture.height()) return nullptr;
  int columns = picture.width() / frameWidth;
  int rows = picture.height() / frameHeight;
  // The product is taken in long long so a huge grid cannot overflow int.
  if (static_cast<long long>(columns) * rows < frameCount) return nullptr;
  Ref<Image> image(new Image);
  image->width_ = frameWidth;
  image->height_ = frameHeight;
  // Frame i comes from column i % columns and row i / columns; with 3 columns, frame 4 is cut at
  // (32, 32) for 32x32 frames.
  for (int i = 0; i < frameCount; ++i)
    image->frames_.push_back(picture.copyRegion(
        (i % columns) * frameWidth, (i / columns) * frameHeight, frameWidth, frameHeight));
  image->uploaded_.resize(image->frames_.size());
  if (autoMidHandleOn) image->midHandle();
  return image;
}

Ref<Image> Image::load(const std::string& path) {
  return finishLoaded(loadPicture(path), 0, 0, 0);
}

Ref<Image> Image::loadFrames(const std::string& path, int frameWidth, int frameHeight,
                             int frameCount) {
  // Raising frameCount to 1 keeps finishLoaded on the grid path even when 0 is asked for.
  return finishLoaded(loadPicture(path), frameWidth, frameHeight, std::max(frameCount, 1));
}

Ref<Image> Image::loadFromBytes(std::string_view bytes) {
  return finishLoaded(loadPictureFromBytes(bytes), 0, 0, 0);
}

Image::~Image() {
  // Textures of an old renderer died with it; only live ones are ours to free.
  for (Uploaded& copy : uploaded_)
    if (copy.texture && copy.generation == rendererGeneration() && currentRenderer())
      SDL_DestroyTexture(copy.texture);
}

// Every image has at least one frame, so the range is never empty; with 4 frames, 9 becomes 3 and
// -1 becomes 0.
int Image::clampFrame(int frame) const {
  return std::clamp(frame, 0, frameCount() - 1);
}

const Pixmap& Image::pixels(int frame) const {
  return frames_[static_cast<std::size_t>(clampFrame(frame))];
}

Pixmap& Image::editPixels(int frame) {
  std::size_t index = static_cast<std::size_t>(clampFrame(frame));
  // The slot is marked stale before the reference is handed out, so whatever the caller writes is
  // uploaded on the next draw.
  uploaded_[index].stale = true;
  return frames_[index];
}

bool Image::replacePixels(int frame, Pixmap pixels) {
  // Keeping every frame at width_ x height_ matters because textureFor makes each texture at that
  // size.
  if (pixels.width() != width_ || pixels.height() != height_) return false;
  editPixels(frame) = std::move(pixels);
  return true;
}

SDL_Texture* Image::textureFor(int frame) const {
  SDL_Renderer* renderer = currentRenderer();
  if (!renderer) return nullptr;
  std::size_t index = static_cast<std::size_t>(clampFrame(frame));
  Uploaded& copy = uploaded_[index];
  // A texture from an earlier renderer is dropped without being destroyed (it went with that
  // renderer) and made again.
  if (copy.texture && copy.generation != rendererGeneration()) copy.texture = nullptr;
  if (!copy.texture) {
    copy.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     width_, height_);
    // On failure the slot stays empty, so the next call tries again.
    if (!copy.texture) return nullptr;
    copy.generation = rendererGeneration();
    // A new texture has no contents yet, so it is always filled below.
    copy.stale = true;
  }
  if (copy.stale) {
    const Pixmap& source = frames_[index];
    SDL_UpdateTexture(copy.texture, nullptr, source.data(), source.pitch());
    copy.stale = false;
  }
  return copy.texture;
}
