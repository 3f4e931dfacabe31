// Drawing cost on the software renderer (the headless baseline): 2,000
// rotated, scaled, alpha-blended sprites of one 32 x 32 image per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "platform/graphics.h"
#include "platform/image.h"

namespace {

// Opens an 800 x 600 software mode and fills one 32 x 32 image with a colour gradient and alpha
// alternating between 255 and 128. Each iteration then draws 2,000 sprites, presents the back
// buffer and clears it.
void BM_DrawRotatedScaledAlphaSprites(benchmark::State& state) {
  // The last argument 0 keeps a video driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setHeadlessDisplay(true);
  GraphicsMode wanted;
  wanted.width = 800;
  wanted.height = 600;
  wanted.backend = RenderBackend::Software;
  if (!openGraphicsMode(wanted)) {
    state.SkipWithError("no graphics mode");
    return;
  }
  Ref<Image> sprite = Image::create(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      sprite->editPixels().setPixel(
          x, y,
          {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 200,
           static_cast<std::uint8_t>((x + y) % 2 ? 255 : 128)});
  sprite->midHandle();
  constexpr int spritesPerFrame = 2000;
  auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    setDrawBlend(BlendMode::Alpha);
    for (int i = 0; i < spritesPerFrame; ++i) {
      setDrawRotation(static_cast<float>(i % 360));
      // Scale, alpha and position cycle with i: for i = 10, scale 1.25 by 0.5, alpha 0.5, drawn at
      // (370, 530) with rotation 10.
      setDrawScale(0.5f + (i % 7) * 0.25f, 0.5f + (i % 5) * 0.25f);
      setDrawAlpha(0.3f + (i % 8) * 0.1f);
      drawImage(*sprite, static_cast<float>((i * 37) % 800), static_cast<float>((i * 53) % 600));
    }
    presentBackBuffer();
    clearBackBuffer();
  }
  double elapsedNs =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started).count();
  // Back to a default draw state, so the rotation, scale, alpha and blend set here do not carry
  // into later benchmarks.
  restoreDrawState(DrawState{});
  closeGraphicsMode();
  // Wall time per sprite, the frame's present and clear included.
  state.counters["ns_per_sprite"] =
      elapsedNs / (static_cast<double>(state.iterations()) * spritesPerFrame);
}
BENCHMARK(BM_DrawRotatedScaledAlphaSprites)->Unit(benchmark::kMillisecond);

}  // namespace
