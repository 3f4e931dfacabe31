#pragma once
// A picture the game draws: one or more frames of the same size, each with
// its own readable and writable pixels, and a handle point (the pixel of the
// frame that lands on the drawing position and around which it rotates).
// Pixels live in memory, so images can be made before any graphics mode is
// open and stay valid across every reopening of the display; the drawing
// layer uploads a frame to the video card on first draw after it changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "platform/pixmap.h"

struct SDL_Texture;

class Image : public Object {
 public:
  // A new image of `frameCount` (at least 1) fully transparent frames. Null
  // when a size is below 1 or past the pixmap limits.
  static Ref<Image> create(int width, int height, int frameCount = 1);
  // A one-frame image holding these pixels. Null for an empty pixmap.
  static Ref<Image> fromPixmap(Pixmap pixels);
  // Cuts `frameCount` frames of frameWidth x frameHeight from a picture,
  // left to right, then row by row. Null when the cells do not fit inside it.
  static Ref<Image> fromFrameGrid(const Pixmap& picture, int frameWidth, int frameHeight,
                                  int frameCount);

  // Loads a picture file as a one-frame image. Null when the file is missing,
  // unreadable or corrupt (the caller logs and substitutes a placeholder).
  static Ref<Image> load(const std::string& path);
  // Loads a picture file cut into frames as fromFrameGrid does. Null on failure.
  static Ref<Image> loadFrames(const std::string& path, int frameWidth, int frameHeight,
                               int frameCount);
  // The same as load, from bytes in memory.
  static Ref<Image> loadFromBytes(std::string_view bytes);

  ~Image() override;

  // Size of one frame in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }

  // The handle point in frame pixels ((0, 0) is the top-left corner).
  float handleX = 0;
  float handleY = 0;
  void setHandle(float x, float y) {
    handleX = x;
    handleY = y;
  }
  // Puts the handle at the centre of the frame (width / 2, height / 2).
  void midHandle() { setHandle(width_ * 0.5f, height_ * 0.5f); }

  // Reads the pixels of a frame (frame numbers are clamped to the valid range).
  const Pixmap& pixels(int frame = 0) const;
  // Writes the pixels of a frame; the next draw uploads them again. Keep the
  // reference only for one edit: later calls may invalidate it.
  Pixmap& editPixels(int frame = 0);
  // Replaces a frame's pixels with a picture of the same size; false (and no
  // change) when the size differs.
  bool replacePixels(int frame, Pixmap pixels);

  // For the drawing layer: the video-card copy of a frame for the open
  // renderer, made or refreshed as needed. Null when no display is open.
  SDL_Texture* textureFor(int frame) const;

 private:
  Image() = default;
  int clampFrame(int frame) const;

  struct Uploaded {
    SDL_Texture* texture = nullptr;
    unsigned generation = 0;
    bool stale = true;
  };

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixmap> frames_;
  mutable std::vector<Uploaded> uploaded_;
};

// Images made from now on get their handle at the centre (true) or at the
// top-left corner (false, the initial state). Start-up turns it on.
void setAutoMidHandle(bool on);
bool autoMidHandle();

// The mask colour: pictures loaded from files without an alpha channel of
// their own get alpha 0 wherever a pixel has exactly this colour. Initially
// black; the display set-up makes it white.
void setMaskColor(int red, int green, int blue);
