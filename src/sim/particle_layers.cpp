/*
 * Keeps particles in nine per-layer vectors and moves them each frame, either on the caller's
 * thread or on one worker thread. beginUpdate posts a job under mutex_, and the worker steps
 * layers_ into moved_ while add puts new particles into arrivals_. update takes the worker's
 * result only when its frame length and scale match the job's. Every other path goes through
 * cancelStep, which waits, drops the worker's output and folds the arrivals into the unmoved
 * layers. A name table hands out small numbers for image and blend names.
 */
#include "sim/particle_layers.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"

#include "sim/sprite_look.h"

// -3 becomes 0 and 12 becomes 8.
int clampSpriteLayer(int layer) {
  return std::clamp(layer, 0, spriteLayerCount - 1);
}

namespace {

// One particle's frame: false when its life ran out.
inline bool moveParticle(Particle& p, float seconds, float frameMs, float frameScale) {
  // Particles ignore forces: they move along their direction and turn by spin.
  const float step = p.speed * seconds;
  p.x += p.directionX * step;
  p.y += p.directionY * step;
  // Spin is added once per frame, not scaled by the frame's seconds as the place is.
  p.rot += p.spin;
  return advanceSpriteLook(p, frameMs, frameScale);
}

}  // namespace

ParticleLayers::~ParticleLayers() {
  setThreaded(false);
}

bool ParticleLayers::add(int layer, const Particle& particle) {
  // The limit counts waiting arrivals too.
  if (count() >= capacity) return false;
  const auto index = static_cast<std::size_t>(clampSpriteLayer(layer));
  // While a step is in flight the worker reads layers_, so new particles wait in arrivals_.
  if (inFlight_) {
    arrivals_[index].push_back(particle);
    ++arrivalCount_;
  } else {
    layers_[index].push_back(particle);
    ++count_;
  }
  return true;
}

std::size_t ParticleLayers::step(const Layers& from, Layers& to, float frameMs, float frameScale) {
  const float seconds = frameMs / 1000.0f;
  std::size_t survivors = 0;
  for (std::size_t l = 0; l < from.size(); ++l) {
    std::vector<Particle>& out = to[l];
    // Sized for every particle up front, then filled from the front with the survivors in their
    // order and shrunk to what was kept.
    out.resize(from[l].size());
    std::size_t kept = 0;
    for (const Particle& particle : from[l]) {
      Particle p = particle;
      if (moveParticle(p, seconds, frameMs, frameScale)) out[kept++] = p;
    }
    out.resize(kept);
    survivors += kept;
  }
  return survivors;
}

std::size_t ParticleLayers::stepInPlace(Layers& layers, float frameMs, float frameScale) {
  const float seconds = frameMs / 1000.0f;
  std::size_t survivors = 0;
  for (std::vector<Particle>& layer : layers) {
    std::size_t kept = 0;
    const std::size_t size = layer.size();
    Particle* particles = layer.data();
    for (std::size_t i = 0; i < size; ++i) {
      Particle p = particles[i];
      // kept never passes i, so a survivor only moves down onto a slot already read.
      if (moveParticle(p, seconds, frameMs, frameScale)) particles[kept++] = p;
    }
    layer.resize(kept);
    survivors += kept;
  }
  return survivors;
}

void ParticleLayers::update(float frameMs, float frameScale) {
  // A job begun with other frame numbers is not used; it is cancelled below, and the layers are
  // moved here.
  if (inFlight_ && jobFrameMs_ == frameMs && jobFrameScale_ == frameScale) {
    waitForWorker();
    inFlight_ = false;
    // The worker moved what was there; what came since moves here and
    // follows it, as it would have followed it in one pass.
    layers_.swap(moved_);
    // Arrivals are moved first and then appended after the survivors, keeping them later in
    // drawing order; moved_ now holds the old layers, which the next step overwrites.
    count_ = movedCount_ + stepInPlace(arrivals_, frameMs, frameScale);
    for (std::size_t l = 0; l < layers_.size(); ++l) {
      layers_[l].insert(layers_[l].end(), arrivals_[l].begin(), arrivals_[l].end());
      arrivals_[l].clear();
    }
    arrivalCount_ = 0;
    return;
  }
  cancelStep();
  count_ = stepInPlace(layers_, frameMs, frameScale);
}

void ParticleLayers::beginUpdate(float frameMs, float frameScale) {
  if (!threaded_) return;
  // A job still running is finished and discarded first, so at most one is in flight.
  cancelStep();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobFrameMs_ = frameMs;
    jobFrameScale_ = frameScale;
    jobWaiting_ = true;
    // jobDone_ is reset under the lock before waking the worker, so a later waitForWorker blocks
    // until this job ends.
    jobDone_ = false;
  }
  inFlight_ = true;
  wake_.notify_all();
}

void ParticleLayers::setThreaded(bool threaded) {
  if (threaded == threaded_) return;
  // Any job is finished and cancelled first, so the worker is idle when told to stop.
  cancelStep();
  threaded_ = threaded;
  if (threaded) {
    stopping_ = false;
    worker_ = std::thread([this] { workerLoop(); });
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void ParticleLayers::workerLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // The predicate also catches a job posted before the wait began; stopping wins over a waiting
    // job.
    wake_.wait(lock, [this] { return stopping_ || jobWaiting_; });
    if (stopping_) return;
    jobWaiting_ = false;
    const float frameMs = jobFrameMs_, frameScale = jobFrameScale_;
    // The step runs unlocked; only the job fields and results are shared under the mutex.
    lock.unlock();
    const std::size_t survivors = step(layers_, moved_, frameMs, frameScale);
    lock.lock();
    movedCount_ = survivors;
    jobDone_ = true;
    wake_.notify_all();
  }
}

void ParticleLayers::waitForWorker() const {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait(lock, [this] { return jobDone_; });
}

void ParticleLayers::cancelStep() const {
  if (!inFlight_) return;
  waitForWorker();
  inFlight_ = false;
  // The arrivals go after the unmoved particles, unmoved themselves; moved_ is left for the next
  // step to overwrite.
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    layers_[l].insert(layers_[l].end(), arrivals_[l].begin(), arrivals_[l].end());
    arrivals_[l].clear();
  }
  count_ += arrivalCount_;
  arrivalCount_ = 0;
}

const std::vector<Particle>& ParticleLayers::layer(int index) const {
  // Even a const read cancels a step in flight, so that the arrivals appear in the layer.
  cancelStep();
  return layers_[static_cast<std::size_t>(clampSpriteLayer(index))];
}

void ParticleLayers::clear() {
  // Cancelling first means the worker is not reading layers_ while they are emptied.
  cancelStep();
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
  // Numbers are handed out as 0, 1, 2 and so on, so each is also its index in names_.
  auto number = static_cast<std::int32_t>(names_.size());
  names_.emplace_back(name);
  numbers_.emplace(std::string(name), number);
  return number;
}

const std::string& ParticleLayers::nameOf(std::int32_t number) const {
  static const std::string none;
  // Any number not handed out, -1 included, gives an empty name.
  if (number < 0 || static_cast<std::size_t>(number) >= names_.size()) return none;
  return names_[static_cast<std::size_t>(number)];
}
