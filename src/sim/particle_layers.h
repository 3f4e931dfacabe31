#pragma once
// The particles of every effect on this instance, kept per drawing layer in
// compact arrays rather than as one heap object each: a battle may hold tens
// of thousands of them, and each frame every one moves, drifts and, at the
// end of its life, is dropped. Particles behave exactly as sprites do
// (`advanceSpriteLook`); nothing but the emitters makes them and nothing but
// drawing reads them, so they need no identity of their own.
//
// Moving them may run on a second thread while the world steps: particles
// never change the battle. `beginUpdate` hands the layers to a worker (in
// threaded mode) that writes the moved particles into a second set of
// arrays; `update` then takes that result, moves whatever was added in the
// meantime itself and appends it, so the layers end up exactly as a
// single-threaded `update` leaves them. A call that cannot wait (reading a
// layer, clearing) cancels the step in flight, which changes nothing.

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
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
  ParticleLayers() = default;
  ParticleLayers(const ParticleLayers&) = delete;
  ParticleLayers& operator=(const ParticleLayers&) = delete;
  // Stops the worker, if one was started.
  ~ParticleLayers();

  // The most particles alive at once; emissions beyond it are dropped.
  static constexpr std::size_t capacity = 200000;

  // Adds a particle to a layer (clamped to 0..8). False when full.
  bool add(int layer, const Particle& particle);

  // Moves every particle one frame, drifts its look and drops those whose life
  // ran out, keeping the order of the survivors (the drawing order). Takes
  // the worker's result when a step with the same frame length was begun.
  void update(float frameMs, float frameScale);

  // In threaded mode, starts moving the particles of now on the worker for
  // the coming `update` with the same frame length; in single-threaded
  // mode, nothing. Particles added meanwhile wait beside the layers.
  void beginUpdate(float frameMs, float frameScale);
  // Whether `beginUpdate` uses a worker thread (off: everything runs on the
  // caller's thread). Switching off stops the worker.
  void setThreaded(bool threaded);
  bool threaded() const { return threaded_; }
  // Whether a step begun on the worker waits to be taken by `update`.
  bool stepInFlight() const { return inFlight_; }

  // A layer as it stands (cancels a step in flight, so that what was added
  // since shows).
  const std::vector<Particle>& layer(int index) const;
  std::size_t count() const { return count_ + arrivalCount_; }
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
  using Layers = std::array<std::vector<Particle>, spriteLayerCount>;
  // Moves the particles of `from` into `to` (emptied first); returns the survivors.
  static std::size_t step(const Layers& from, Layers& to, float frameMs, float frameScale);
  static std::size_t stepInPlace(Layers& layers, float frameMs, float frameScale);
  // Waits for the worker to finish the step in flight.
  void waitForWorker() const;
  // Drops the worker's result and puts the arrivals into the layers.
  void cancelStep() const;
  void workerLoop();

  // Mutable: reading a layer may cancel a step in flight (which leaves the
  // particles as they are).
  mutable Layers layers_;
  mutable Layers arrivals_;  // added while a step was in flight
  mutable std::size_t count_ = 0;
  mutable std::size_t arrivalCount_ = 0;
  mutable bool inFlight_ = false;
  bool threaded_ = false;

  // The worker and what it shares with the caller, under `mutex_`: the job,
  // whether it is done, whether to stop. While a job runs the worker reads
  // `layers_` and writes `moved_`; the caller touches neither.
  Layers moved_;
  std::size_t movedCount_ = 0;
  float jobFrameMs_ = 0, jobFrameScale_ = 0;
  mutable std::mutex mutex_;
  mutable std::condition_variable wake_;
  bool jobWaiting_ = false;
  mutable bool jobDone_ = false;
  bool stopping_ = false;
  std::thread worker_;

  std::vector<std::string> names_;
  std::unordered_map<std::string, std::int32_t> numbers_;
  bool nameTableFullLogged_ = false;
};
