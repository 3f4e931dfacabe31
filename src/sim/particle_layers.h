#pragma once
// The particles of every effect on this instance, kept per drawing layer in
// compact arrays rather than as one heap object each: a battle may hold tens
// of thousands of them, and each frame every one moves, drifts and, at the
// end of its life, is dropped. Particles behave exactly as sprites do
// (`advanceSpriteLook`); nothing but the emitters makes them and nothing but
// drawing reads them, so they need no identity of their own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Sprites and particles are drawn in nine layers, 0 (bottom) to 8 (top).
constexpr int spriteLayerCount = 9;

// Clamps any layer number into 0..8.
int clampSpriteLayer(int layer);

struct Particle {
  float x = 0, y = 0;
  float rot = 0, spin = 0;
  float directionX = 1, directionY = 0;  // cosine and sine of the direction of motion
  float speed = 0, accel = 0;
  float scale = 1, scaleSpeed = 0;
  float dist = 1, distSpeed = 0;
  float alpha = 1, alphaSpeed = 0, fadeAlpha = 1;
  float lifetimer = 0;
  std::int32_t shade = 0;
  std::int32_t image = -1;  // index of the image path in the layers' name table (-1: none)
  std::uint8_t RGB[3] = {255, 255, 255};
  std::uint8_t flicker = 0;
  std::uint8_t distShade = 0;
  std::uint8_t animated = 0;
  std::uint8_t frameoffset = 0;
  std::int32_t blend = -1;  // index of the blend name in the layers' name table
};

class ParticleLayers {
 public:
  // The most particles alive at once; emissions beyond it are dropped.
  static constexpr std::size_t capacity = 200000;

  // Adds a particle to a layer (clamped to 0..8). False when full.
  bool add(int layer, const Particle& particle);

  // Moves every particle one frame, drifts its look and drops those whose life
  // ran out, keeping the order of the survivors (the drawing order).
  void update(float frameMs, float frameScale);

  const std::vector<Particle>& layer(int index) const {
    return layers_[static_cast<std::size_t>(clampSpriteLayer(index))];
  }
  std::size_t count() const { return count_; }
  // Empties every layer (the name table stays).
  void clear();

  // The most distinct image paths and blend names the table holds.
  static constexpr std::size_t nameCapacity = 4096;

  // The number standing for an image path or blend name (the same name gives
  // the same number for the whole run), and the name behind a number. Once
  // the table is full a new name gets -1 (no image, the plain blend), logged
  // once.
  std::int32_t intern(std::string_view name);
  const std::string& nameOf(std::int32_t number) const;
  std::size_t nameCount() const { return names_.size(); }

 private:
  std::array<std::vector<Particle>, spriteLayerCount> layers_;
  std::size_t count_ = 0;
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::int32_t> numbers_;
  bool nameTableFullLogged_ = false;
};
