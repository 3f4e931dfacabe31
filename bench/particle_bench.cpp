// 50,000 live particles moved, drifted and culled per frame, with the dead
// replaced so the count stays level. Reports nanoseconds per particle.
// Target: 60 ns or less per particle.
#include <benchmark/benchmark.h>

#include <cmath>

#include "base/game_random.h"
#include "sim/particle_layers.h"

namespace {

constexpr int liveParticles = 50000;

Particle randomParticle(GameRandom& random) {
  Particle p;
  float direction = static_cast<float>(random.uniform(0, 360) * M_PI / 180);
  p.x = static_cast<float>(random.uniform(-2000, 2000));
  p.y = static_cast<float>(random.uniform(-2000, 2000));
  p.directionX = std::cos(direction);
  p.directionY = std::sin(direction);
  p.speed = static_cast<float>(random.uniform(10, 200));
  p.accel = -0.5f;
  p.spin = 3;
  p.scaleSpeed = 0.01f;
  p.distSpeed = 0.001f;
  p.distShade = 1;
  p.alphaSpeed = -0.005f;
  p.lifetimer = static_cast<float>(random.range(500, 3000));
  return p;
}

void particleFrame(benchmark::State& state) {
  GameRandom random;
  random.seed(7);
  ParticleLayers layers;
  for (int i = 0; i < liveParticles; ++i) layers.add(i % spriteLayerCount, randomParticle(random));
  const float frameMs = 1000.0f / 45.0f;
  for (auto _ : state) {
    layers.update(frameMs, 1.0f);
    for (std::size_t i = layers.count(); i < liveParticles; ++i)
      layers.add(static_cast<int>(i % spriteLayerCount), randomParticle(random));
    benchmark::DoNotOptimize(layers.layer(0).data());
  }
  // Shown in seconds with an SI prefix: "12.3n" is 12.3 ns per particle.
  state.counters["per_particle"] = benchmark::Counter(
      liveParticles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(particleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
