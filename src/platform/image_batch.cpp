#include "platform/image_batch.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/render_context.h"

namespace {

ImageBatchObserver& observer() {
  static ImageBatchObserver instance;
  return instance;
}

SDL_BlendMode sdlBlendOf(BlendMode mode) {
  switch (mode) {
    case BlendMode::Solid:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Light:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Shade:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Two triangles per quad (corners 0-1-2 and 0-2-3), shared by every batch
// and grown to the largest batch seen.
const int* quadIndices(std::size_t quads) {
  static std::vector<int> indices;
  std::size_t have = indices.size() / 6;
  if (have < quads) {
    indices.reserve(quads * 6);
    for (std::size_t q = have; q < quads; ++q) {
      int first = static_cast<int>(q * 4);
      for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
  }
  return indices.data();
}

}  // namespace

void setImageBatchObserver(ImageBatchObserver watcher) {
  observer() = std::move(watcher);
}

void ImageBatch::begin(const Ref<Image>& image, int frame, BlendMode blend) {
  image_ = image;
  frame_ = frame;
  blend_ = blend;
  vertices_.clear();
  GraphicsMode mode = currentGraphicsMode();
  clipWidth_ = mode.width;
  clipHeight_ = mode.height;
}

void ImageBatch::add(float x, float y, float scaleX, float scaleY, float degrees, Rgba colour) {
  if (!image_) return;
  const float w = static_cast<float>(image_->width()), h = static_cast<float>(image_->height());
  const float left = -image_->handleX, top = -image_->handleY;
  const float right = left + w, bottom = top + h;
  float c = 1, s = 0;
  if (degrees != 0) {
    const double radians = static_cast<double>(degrees) * (M_PI / 180.0);
    c = static_cast<float>(std::cos(radians));
    s = static_cast<float>(std::sin(radians));
  }
  // Scale, then turn (positive degrees toward +y), then move to (x, y).
  const float xx = c * scaleX, xy = -s * scaleY, yx = s * scaleX, yy = c * scaleY;
  auto corner = [&](float lx, float ly, float u, float v) {
    return Vertex{x + lx * xx + ly * xy, y + lx * yx + ly * yy, colour, u, v};
  };
  Vertex quad[4] = {corner(left, top, 0, 0), corner(right, top, 1, 0), corner(right, bottom, 1, 1),
                    corner(left, bottom, 0, 1)};
  if (!clipHugeRectangle(quad)) return;
  vertices_.insert(vertices_.end(), quad, quad + 4);
}

bool ImageBatch::clipHugeRectangle(Vertex (&quad)[4]) const {
  // Only a quad whose sides run along the axes: the software renderer draws
  // such a quad as a scaled copy through a buffer of its whole size. One
  // reaching more than a screen beyond the screen is cut to the screen (a
  // turned quad is clipped by the renderer itself).
  const bool topAlongX = quad[0].y == quad[1].y && quad[1].x == quad[2].x &&
                         quad[2].y == quad[3].y && quad[3].x == quad[0].x;
  const bool topAlongY = quad[0].x == quad[1].x && quad[1].y == quad[2].y &&
                         quad[2].x == quad[3].x && quad[3].y == quad[0].y;
  if (!topAlongX && !topAlongY) return true;
  const float w = static_cast<float>(clipWidth_), h = static_cast<float>(clipHeight_);
  if (!(w > 0) || !(h > 0)) return true;
  bool huge = false;
  for (const Vertex& v : quad) huge = huge || v.x < -w || v.x > 2 * w || v.y < -h || v.y > 2 * h;
  if (!huge) return true;
  // The texture coordinates follow x and y linearly from corner 0.
  const Vertex origin = quad[0];
  const Vertex alongU = quad[1], alongV = quad[3];
  auto coordinate = [](float at, float from, float to) {
    return to != from ? (at - from) / (to - from) : 0.0f;
  };
  for (Vertex& v : quad) {
    v.x = std::clamp(v.x, 0.0f, w);
    v.y = std::clamp(v.y, 0.0f, h);
    if (topAlongX) {
      v.u = coordinate(v.x, origin.x, alongU.x);
      v.v = coordinate(v.y, origin.y, alongV.y);
    } else {
      v.u = coordinate(v.y, origin.y, alongU.y);
      v.v = coordinate(v.x, origin.x, alongV.x);
    }
  }
  // Nothing of it left on screen.
  return quad[0].x != quad[2].x && quad[0].y != quad[2].y;
}

void ImageBatch::flush() {
  const std::size_t quads = size();
  if (quads == 0 || !image_) return;
  SDL_Renderer* renderer = currentRenderer();
  // One call holds at most this many quads (its counts are ints).
  constexpr std::size_t mostQuads = static_cast<std::size_t>(std::numeric_limits<int>::max() / 6);
  SDL_Texture* texture = renderer && quads <= mostQuads ? image_->textureFor(frame_) : nullptr;
  if (texture) {
    SDL_SetTextureBlendMode(texture, sdlBlendOf(blend_));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const Vertex* first = vertices_.data();
    const int stride = static_cast<int>(sizeof(Vertex));
    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    SDL_RenderGeometryRaw(renderer, texture, &first->x, stride,
                          reinterpret_cast<const SDL_Color*>(&first->colour), stride, &first->u,
                          stride, static_cast<int>(quads * 4), quadIndices(quads),
                          static_cast<int>(quads * 6), static_cast<int>(sizeof(int)));
    if (observer()) observer()(*image_, frame_, blend_, quads);
  }
  vertices_.clear();
}
