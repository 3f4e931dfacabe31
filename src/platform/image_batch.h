#pragma once
// Many copies of one frame of one image, drawn with a single geometry call.
// Each copy is a quad worked out here on the CPU (handle, scale, rotation)
// with its own colour and alpha; the whole batch goes to the renderer in one
// call with one blend mode. Tens of thousands of particles cost a few
// calls a frame this way, where drawing them one by one would cost one
// renderer call (and on the software renderer one rotation) each.
//
// The drawing state's colour, alpha, scale and rotation do not apply: every
// quad carries its own. The viewport does.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/graphics.h"
#include "platform/image.h"

class ImageBatch {
 public:
  // Empties the batch for quads of this frame of `image` (kept referenced
  // until the next begin) in this blend mode.
  void begin(const Ref<Image>& image, int frame, BlendMode blend);
  // Adds one copy with the image's handle at (x, y), scaled (negative
  // scales mirror), turned by `degrees` around the handle, tinted by
  // red, green, blue and alpha 0..255.
  void add(float x, float y, float scaleX, float scaleY, float degrees, Rgba colour);
  // Sends every quad added since begin as one geometry call, then empties
  // the batch (the image and blend stay). Nothing happens when the batch is
  // empty or no graphics mode is open.
  void flush();

  std::size_t size() const { return vertices_.size() / 4; }
  const Image* image() const { return image_.get(); }
  int frame() const { return frame_; }
  BlendMode blend() const { return blend_; }

 private:
  struct Vertex {
    float x, y;
    Rgba colour;
    float u, v;
  };
  // Cuts an axis-aligned quad reaching far beyond the screen to the screen;
  // false when nothing of it is left.
  bool clipHugeRectangle(Vertex (&quad)[4]) const;

  Ref<Image> image_;
  int frame_ = 0;
  int clipWidth_ = 0, clipHeight_ = 0;  // the back buffer when the batch began
  BlendMode blend_ = BlendMode::Alpha;
  std::vector<Vertex> vertices_;
};

// Watches every geometry call the batches make (image, frame, blend and the
// number of quads sent), for tests and measurements; empty to stop.
using ImageBatchObserver =
    std::function<void(const Image& image, int frame, BlendMode blend, std::size_t quads)>;
void setImageBatchObserver(ImageBatchObserver observer);
