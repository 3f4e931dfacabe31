#include "sim/world_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "base/files.h"
#include "platform/image_batch.h"
#include "platform/image_font.h"
#include "shell/camera.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "sim/beam.h"
#include "sim/sprite.h"

namespace {

// The pictures drawn for one image path: the whole picture, and for
// animation strips its two halves. Null entries draw nothing.
struct PathImages {
  Ref<Image> whole;
  Ref<Image> halves[2];
  bool halvesTried = false;
};

std::map<std::string, PathImages>& pathImages() {
  static std::map<std::string, PathImages> images;
  return images;
}

// The images of a path, looked up once per run (a missing file draws
// nothing rather than the cache's large transparent stand-in).
const PathImages& imagesFor(const std::string& path, bool animated) {
  auto [entry, added] = pathImages().try_emplace(path);
  PathImages& images = entry->second;
  if (added && !path.empty() && fileExists(path)) {
    std::vector<Ref<Image>> whole = loadImageCached(path, 0, 0, 1, 1);
    if (!whole.empty()) images.whole = whole.front();
  }
  if (animated && images.whole && !images.halvesTried) {
    images.halvesTried = true;
    std::vector<Ref<Image>> pair = loadImagePair(path, 1);
    if (pair.size() == 2) {
      images.halves[0] = pair[0];
      images.halves[1] = pair[1];
    }
  }
  return images;
}

// Which half of an animation strip shows this frame.
int animationFrame(int frameoffset) {
  return (frameTiming.blinkOn != 0) != ((frameoffset & 1) != 0) ? 1 : 0;
}

std::uint8_t channelLessShade(int channel, int shade) {
  // Both may come from a peer: no overflow whatever they hold.
  long long value = static_cast<long long>(channel) - shade;
  return static_cast<std::uint8_t>(std::clamp(value, 0LL, 255LL));
}

// The largest scale drawn: mirrors and particles may carry any number (from a
// peer, or grown by their scale speed), and a quad of astronomic size would
// stall a software rasteriser. Beyond it a thing is drawn at this scale.
constexpr float largestDrawnScale = 64.0f;

// The scale a sprite or particle is drawn at; 0 (nothing drawn) for a scale
// that is not a number.
float drawnScale(float scale) {
  if (!std::isfinite(scale)) return 0;
  return std::clamp(scale, -largestDrawnScale, largestDrawnScale);
}

std::uint8_t alphaByte(float alpha) {
  if (!(alpha > 0)) return 0;
  return static_cast<std::uint8_t>(std::lround(std::min(alpha, 1.0f) * 255.0f));
}

// The screen, the camera offset and the depth rule shared by every draw.
struct View {
  float width = 0, height = 0;
  float cameraX = 0, cameraY = 0;

  // The screen position of a world point at depth `dist` (1 = the battle's
  // own plane; farther things drift toward the screen's centre). False when
  // the result is not a number.
  bool place(float x, float y, float dist, float& sx, float& sy) const {
    sx = x + cameraX;
    sy = y + cameraY;
    if (dist != 1.0f && dist > 0) {
      sx = width / 2 + (sx - width / 2) / dist;
      sy = height / 2 + (sy - height / 2) / dist;
    }
    return std::isfinite(sx) && std::isfinite(sy);
  }
  // Whether an image drawn at (sx, sy) with this scale can touch the screen.
  bool touches(const Image& image, float sx, float sy, float scale) const {
    float reachX = std::max(image.handleX, image.width() - image.handleX);
    float reachY = std::max(image.handleY, image.height() - image.handleY);
    float reach = std::hypot(reachX, reachY) * std::fabs(scale);
    return sx + reach >= 0 && sy + reach >= 0 && sx - reach <= width && sy - reach <= height;
  }
};

View viewOf(const Camera& camera) {
  View view;
  view.width = displaySettings.resolutionWidth;
  view.height = displaySettings.resolutionHeight;
  if (!(view.width > 0) || !(view.height > 0)) {
    GraphicsMode mode = currentGraphicsMode();
    view.width = static_cast<float>(mode.width);
    view.height = static_cast<float>(mode.height);
  }
  view.cameraX = std::isfinite(camera.x) ? camera.x : 0;
  view.cameraY = std::isfinite(camera.y) ? camera.y : 0;
  return view;
}

// Sprites of one layer, in order: consecutive sprites of one image and
// blend share a geometry call; texts are drawn between batches.
class SpriteDrawer {
 public:
  explicit SpriteDrawer(const View& view) : view_(view) {}

  void draw(const Sprite& sprite, WorldDrawStats& stats) {
    if (sprite.skipDraw) return;
    const float alpha = sprite.alpha * sprite.fadeAlpha;
    const float scale = drawnScale(sprite.scale);
    if (!(alpha > 0) || scale == 0) return;
    float sx = 0, sy = 0;
    if (!view_.place(sprite.x, sprite.y, sprite.dist, sx, sy)) return;
    const Rgba colour{channelLessShade(sprite.RGB[0], sprite.shade),
                      channelLessShade(sprite.RGB[1], sprite.shade),
                      channelLessShade(sprite.RGB[2], sprite.shade), alphaByte(alpha)};
    if (!sprite.text.empty()) {
      drawTextSprite(sprite, sx, sy, scale, colour);
      ++stats.spritesDrawn;
      return;
    }
    Ref<Image> image = sprite.gfx[0];
    // An unpainted animation strip shows one half by the blink; painted
    // variants are made from the first half only.
    if (sprite.animated && sprite.color == 0) {
      const PathImages& images = imagesFor(sprite.gfxPath, true);
      if (images.halves[0]) image = images.halves[animationFrame(sprite.frameoffset)];
    }
    if (!image || !view_.touches(*image, sx, sy, scale)) return;
    const float rotation = std::isfinite(sprite.rot) ? sprite.rot : 0;
    add(image, blendModeNamed(sprite.blend), sx, sy, scale, rotation, colour);
    ++stats.spritesDrawn;
    // The hit flash: the white silhouette over the sprite.
    if (sprite.hitTween != 0 && sprite.hitgfx) {
      if (sprite.hitTween > 0) {
        add(sprite.hitgfx, BlendMode::Alpha, sx, sy, scale, rotation,
            {255, 255, 255, alphaByte(std::min(sprite.hitTween, 1.0f) * alpha)});
      } else if (frameTiming.blinkOn) {
        add(sprite.hitgfx, BlendMode::Light, sx, sy, scale, rotation,
            {70, 140, 255, alphaByte(0.6f * alpha)});
      }
    }
  }

  void finish() { batch_.flush(); }

 private:
  void add(const Ref<Image>& image, BlendMode blend, float sx, float sy, float scale,
           float rotation, Rgba colour) {
    if (batch_.image() != image.get() || batch_.blend() != blend) {
      batch_.flush();
      batch_.begin(image, 0, blend);
    }
    batch_.add(sx, sy, scale, scale, rotation, colour);
  }

  void drawTextSprite(const Sprite& sprite, float sx, float sy, float scale, Rgba colour) {
    const Ref<ImageFont>& font = gameFonts.font24;
    if (!font) return;
    batch_.flush();
    setDrawBlend(blendModeNamed(sprite.blend));
    setDrawColor(colour.r, colour.g, colour.b);
    setDrawAlpha(colour.a / 255.0f);
    setDrawScale(scale, scale);
    setDrawRotation(0);
    drawText(*font, sprite.text, sx, sy);
  }

  const View& view_;
  ImageBatch batch_;
};

// Particles of one layer, grouped by image frame and blend.
class ParticleDrawer {
 public:
  ParticleDrawer(const ParticleLayers& particles, const View& view)
      : particles_(particles), view_(view) {}

  void drawLayer(const std::vector<Particle>& layer, WorldDrawStats& stats) {
    for (const Particle& p : layer) {
      const float alpha = p.alpha * p.fadeAlpha;
      const float scale = drawnScale(p.scale);
      const Names* names = namesOf(p.image, p.animated != 0);
      if (!names || !(alpha > 0) || scale == 0) {
        ++stats.particlesSkipped;
        continue;
      }
      const int frame = p.animated ? animationFrame(p.frameoffset) : 0;
      const Ref<Image>& image = p.animated ? names->images->halves[frame] : names->images->whole;
      float sx = 0, sy = 0;
      if (!image || !view_.place(p.x, p.y, p.dist, sx, sy) ||
          !view_.touches(*image, sx, sy, scale)) {
        ++stats.particlesSkipped;
        continue;
      }
      const BlendMode blend = blendOf(p.blend);
      ImageBatch& batch = groupFor(p.image, frame, blend, image);
      batch.add(sx, sy, scale, scale, std::isfinite(p.rot) ? p.rot : 0,
                {channelLessShade(p.RGB[0], p.shade), channelLessShade(p.RGB[1], p.shade),
                 channelLessShade(p.RGB[2], p.shade), alphaByte(alpha)});
      ++stats.particlesDrawn;
    }
    for (std::size_t g = 0; g < used_; ++g) groups_[g].batch.flush();
    for (std::size_t g = 0; g < used_; ++g) groupOfKey_[groups_[g].key] = -1;
    used_ = 0;
  }

 private:
  struct Names {
    const PathImages* images = nullptr;
  };
  struct Group {
    std::size_t key = 0;
    ImageBatch batch;
  };

  // The images behind a particle's image number, looked up once per call.
  const Names* namesOf(std::int32_t number, bool animated) {
    if (number < 0 || static_cast<std::size_t>(number) >= particles_.nameCount()) return nullptr;
    auto index = static_cast<std::size_t>(number);
    if (names_.size() <= index) {
      names_.resize(index + 1);
      looked_.resize(index + 1, 0);
    }
    if (!looked_[index]) {
      looked_[index] = 1;
      const PathImages& images = imagesFor(particles_.nameOf(number), false);
      names_[index].images = images.whole ? &images : nullptr;
    }
    // Animation halves are cut on first need.
    if (animated && names_[index].images && !names_[index].images->halvesTried)
      names_[index].images = &imagesFor(particles_.nameOf(number), true);
    return names_[index].images ? &names_[index] : nullptr;
  }

  BlendMode blendOf(std::int32_t number) {
    if (number < 0) return BlendMode::Alpha;
    auto index = static_cast<std::size_t>(number);
    if (blends_.size() <= index) blends_.resize(index + 1, -1);
    if (blends_[index] < 0)
      blends_[index] = static_cast<int>(blendModeNamed(particles_.nameOf(number)));
    return static_cast<BlendMode>(blends_[index]);
  }

  ImageBatch& groupFor(std::int32_t imageNumber, int frame, BlendMode blend,
                       const Ref<Image>& image) {
    const std::size_t key = static_cast<std::size_t>(imageNumber) * 8 +
                            static_cast<std::size_t>(frame) * 4 +
                            static_cast<std::size_t>(static_cast<int>(blend) - 2);
    if (groupOfKey_.size() <= key) groupOfKey_.resize(key + 1, -1);
    int& slot = groupOfKey_[key];
    if (slot < 0) {
      if (groups_.size() <= used_) groups_.emplace_back();
      slot = static_cast<int>(used_);
      Group& group = groups_[used_++];
      group.key = key;
      group.batch.begin(image, 0, blend);
    }
    return groups_[static_cast<std::size_t>(slot)].batch;
  }

  const ParticleLayers& particles_;
  const View& view_;
  std::vector<Names> names_;
  std::vector<std::uint8_t> looked_;
  std::vector<int> blends_;
  // The groups of the layer being drawn, in order of their first particle;
  // kept between calls so their vertex storage is reused.
  static inline std::vector<Group> groups_;
  static inline std::vector<int> groupOfKey_;
  std::size_t used_ = 0;
};

}  // namespace

BlendMode blendModeNamed(std::string_view name) {
  if (name == "light" || name == "4") return BlendMode::Light;
  if (name == "shade" || name == "5") return BlendMode::Shade;
  if (name == "solid" || name == "2") return BlendMode::Solid;
  return BlendMode::Alpha;
}

WorldDrawStats drawWorldLayers(const EffectsState& effects, const Camera& camera,
                               const std::vector<Ref<BeamGraphic>>& beams,
                               const std::function<void(int layer)>& beforeLayer) {
  WorldDrawStats stats;
  const View view = viewOf(camera);
  const DrawState saved = drawState();
  ParticleDrawer particles(effects.particles, view);
  for (int layer = 0; layer < spriteLayerCount; ++layer) {
    if (beforeLayer) {
      beforeLayer(layer);
      restoreDrawState(saved);
    }
    SpriteDrawer sprites(view);
    const RefList<Sprite>& list = effects.spriteLayers[static_cast<std::size_t>(layer)];
    for (auto* link = list.firstLink(); link; link = link->next)
      if (link->linked && link->value) sprites.draw(*link->value, stats);
    sprites.finish();
    restoreDrawState(saved);
    particles.drawLayer(effects.particles.layer(layer), stats);
    if (layer == 3) {
      for (const Ref<BeamGraphic>& beam : beams) {
        if (!beam) continue;
        beam->draw(camera);
        ++stats.beamsDrawn;
      }
      restoreDrawState(saved);
    }
  }
  restoreDrawState(saved);
  return stats;
}

void resetWorldDrawingImages() {
  pathImages().clear();
}
