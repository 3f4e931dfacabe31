// Image resource costs: recolouring and silhouetting a 64 x 64 ship image, and
// loading 200 pictures through the image cache (first loads from disk, and
// cache hits). Times are per image, in microseconds.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/log.h"
#include "shell/image_resources.h"
#include "shell/paint_schemes.h"

namespace {

// A 64 x 64 picture in the key colours of the unpainted scheme, with a soft edge.
Ref<Image> keyColouredShip() {
  Ref<Image> image = Image::create(64, 64, 1);
  Pixmap& pixels = image->editPixels();
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // The key colour changes every 8 pixels along both axes: at (17, 9), 17 / 8 + 9 / 8 = 3, so
      // key 3 of scheme 0.
      PaintColour key = paintColour(0, (x / 8 + y / 8) % 4);
      // Alpha is 128 only on the top row and the left column.
      std::uint8_t alpha = (x == 0 || y == 0) ? 128 : 255;
      pixels.setPixel(x, y,
                      {static_cast<std::uint8_t>(key.r), static_cast<std::uint8_t>(key.g),
                       static_cast<std::uint8_t>(key.b), alpha});
    }
  return image;
}

void RecolourImage64(benchmark::State& state) {
  Ref<Image> ship = keyColouredShip();
  // DoNotOptimize keeps each recoloured result from being discarded, so the work of every
  // iteration is really done.
  for (auto _ : state) benchmark::DoNotOptimize(recolourImage(*ship, 8));
}
BENCHMARK(RecolourImage64)->Unit(benchmark::kMicrosecond);

void SilhouetteImage64(benchmark::State& state) {
  Ref<Image> ship = keyColouredShip();
  for (auto _ : state) benchmark::DoNotOptimize(silhouetteImage(*ship, 1, 1));
}
BENCHMARK(SilhouetteImage64)->Unit(benchmark::kMicrosecond);

// 200 small pictures on disk, written once for the whole run.
const std::vector<std::string>& pictureFiles() {
  // As a function-local static, the files are written on the first call only. The folder is named
  // after the process id, so concurrent runs do not collide.
  static std::vector<std::string> files = [] {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("vantrel-bench-images-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A static copy of the path, because the exit handler must be a capture-free lambda to be
    // passed to atexit.
    static const std::filesystem::path removeAtExit = dir;
    std::atexit([] {
      // The error_code overload of remove_all reports failures there instead of throwing during
      // exit.
      std::error_code ignored;
      std::filesystem::remove_all(removeAtExit, ignored);
    });
    Ref<Image> ship = keyColouredShip();
    std::vector<std::string> paths;
    for (int i = 0; i < 200; ++i) {
      paths.push_back((dir / ("ship" + std::to_string(i) + ".png")).string());
      savePng(ship->pixels(), paths.back());
    }
    return paths;
  }();
  return files;
}

void LoadImageCachedFirstTime(benchmark::State& state) {
  const std::vector<std::string>& files = pictureFiles();
  divertLogToFile("/dev/null");  // one log line per first load
  for (auto _ : state) {
    state.PauseTiming();
    // The cache is emptied with timing paused, so each timed pass measures only the 200 first
    // loads.
    resetImageCache();
    state.ResumeTiming();
    for (const std::string& file : files)
      benchmark::DoNotOptimize(loadImageCached(file, 0, 0, 1, 1));
  }
  closeLogFile();
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
  // An inverted rate counter turns images per second into seconds per image: for example, 600
  // images in 0.06 s give 1e-4 s, shown as 100u.
  state.counters["us_per_image"] =
      benchmark::Counter(static_cast<double>(state.iterations() * files.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LoadImageCachedFirstTime)->Unit(benchmark::kMillisecond);

void LoadImageCachedHit(benchmark::State& state) {
  const std::vector<std::string>& files = pictureFiles();
  divertLogToFile("/dev/null");
  // Every file is loaded once beforehand, with its log lines dropped, so the timed loop sees only
  // cache hits.
  for (const std::string& file : files) loadImageCached(file, 0, 0, 1, 1);
  closeLogFile();
  for (auto _ : state)
    for (const std::string& file : files)
      benchmark::DoNotOptimize(loadImageCached(file, 0, 0, 1, 1));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(LoadImageCachedHit)->Unit(benchmark::kMicrosecond);

}  // namespace
