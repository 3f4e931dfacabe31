#include "sim/particle_layers.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"

#include "sim/sprite_look.h"

int clampSpriteLayer(int layer) {
  return std::clamp(layer, 0, spriteLayerCount - 1);
}

bool ParticleLayers::add(int layer, const Particle& particle) {
  if (count_ >= capacity) return false;
  layers_[static_cast<std::size_t>(clampSpriteLayer(layer))].push_back(particle);
  ++count_;
  return true;
}

void ParticleLayers::update(float frameMs, float frameScale) {
  const float seconds = frameMs / 1000.0f;
  count_ = 0;
  for (std::vector<Particle>& layer : layers_) {
    std::size_t kept = 0;
    const std::size_t size = layer.size();
    Particle* particles = layer.data();
    for (std::size_t i = 0; i < size; ++i) {
      Particle p = particles[i];
      // Particles ignore forces: they move along their direction and turn by spin.
      const float step = p.speed * seconds;
      p.x += p.directionX * step;
      p.y += p.directionY * step;
      p.rot += p.spin;
      if (advanceSpriteLook(p, frameMs, frameScale)) particles[kept++] = p;
    }
    layer.resize(kept);
    count_ += kept;
  }
}

void ParticleLayers::clear() {
  for (std::vector<Particle>& layer : layers_) layer.clear();
  count_ = 0;
}

std::int32_t ParticleLayers::intern(std::string_view name) {
  auto found = numbers_.find(std::string(name));
  if (found != numbers_.end()) return found->second;
  // Names arrive from peers too: the table stops growing at its capacity.
  if (names_.size() >= nameCapacity) {
    if (!nameTableFullLogged_) {
      nameTableFullLogged_ = true;
      printLog(fmt::format(
          "particle image and blend names are full ({}): particles with new ones are drawn plain",
          nameCapacity));
    }
    return -1;
  }
  auto number = static_cast<std::int32_t>(names_.size());
  names_.emplace_back(name);
  numbers_.emplace(std::string(name), number);
  return number;
}

const std::string& ParticleLayers::nameOf(std::int32_t number) const {
  static const std::string none;
  if (number < 0 || static_cast<std::size_t>(number) >= names_.size()) return none;
  return names_[static_cast<std::size_t>(number)];
}
