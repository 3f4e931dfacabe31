/*
 * Mixes 16-bit PCM Sounds into interleaved stereo floats. Voices are slots in voices_, and a
 * slot's index is its handle: addVoice reuses the first unused slot, start attaches a sound, and
 * set adjusts volume, pan, rate and pause. mix advances each playing voice's fractional position
 * and detaches a non-looping sound when it runs out.
 */
#include "platform/software_mixer.h"

#include <algorithm>
#include <cmath>

int SoftwareMixer::addVoice() {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (!voices_[i].used) {
      // The slot is reset so nothing from its previous user survives.
      voices_[i] = Voice{};
      voices_[i].used = true;
      return static_cast<int>(i);
    }
  }
  voices_.push_back(Voice{});
  voices_.back().used = true;
  return static_cast<int>(voices_.size() - 1);
}

SoftwareMixer::Voice* SoftwareMixer::find(int voice) {
  if (voice < 0 || static_cast<std::size_t>(voice) >= voices_.size() || !voices_[voice].used)
    return nullptr;
  return &voices_[voice];
}

const SoftwareMixer::Voice* SoftwareMixer::find(int voice) const {
  return const_cast<SoftwareMixer*>(this)->find(voice);
}

void SoftwareMixer::removeVoice(int voice) {
  if (Voice* v = find(voice)) *v = Voice{};
}

void SoftwareMixer::start(int voice, const Sound* sound) {
  if (Voice* v = find(voice)) {
    // A sound with no frames is not attached, so isPlaying stays false and mix skips the voice.
    v->sound = sound && sound->frames() > 0 ? sound : nullptr;
    v->position = 0;
  }
}

void SoftwareMixer::stop(int voice) {
  if (Voice* v = find(voice)) v->sound = nullptr;
}

void SoftwareMixer::set(int voice, float volume, float pan, float rate, bool paused) {
  if (Voice* v = find(voice)) {
    v->volume = volume;
    v->pan = pan;
    v->rate = rate;
    v->paused = paused;
  }
}

bool SoftwareMixer::isPlaying(int voice) const {
  const Voice* v = find(voice);
  return v && v->sound;
}

void SoftwareMixer::mix(float* stereo, std::size_t frames) {
  // The buffer is cleared first because each voice adds into it.
  std::fill(stereo, stereo + frames * 2, 0.0f);
  for (Voice& v : voices_) {
    if (!v.used || !v.sound || v.paused) continue;
    const Sound& sound = *v.sound;
    const std::size_t length = sound.frames();
    const int channels = sound.channels;
    const std::int16_t* pcm = sound.pcm.data();
    // For example, rate 1 with a 22050 Hz sound at 44100 output gives a step of 0.5 frames per
    // output frame.
    const double step = static_cast<double>(v.rate) * sound.rate / outputRate_;
    // Balance pan: the far side fades out, the near side stays at full volume.
    const float left = v.volume * std::min(1.0f, 1.0f - v.pan) / 32768.0f;
    const float right = v.volume * std::min(1.0f, 1.0f + v.pan) / 32768.0f;
    for (std::size_t i = 0; i < frames; ++i) {
      if (v.position >= static_cast<double>(length)) {
        if (!sound.loops) {
          v.sound = nullptr;
          break;
        }
        // A looping sound wraps its overshoot: with length 100, position 100.5 becomes 0.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      std::size_t index = static_cast<std::size_t>(v.position);
      float fraction = static_cast<float>(v.position - static_cast<double>(index));
      // The last frame interpolates toward frame 0 when looping, or toward itself otherwise.
      std::size_t next = index + 1 < length ? index + 1 : (sound.loops ? 0 : index);
      float sampleLeft =
          pcm[index * channels] + fraction * (pcm[next * channels] - pcm[index * channels]);
      float sampleRight = sampleLeft;
      if (channels == 2) {
        sampleRight = pcm[index * 2 + 1] + fraction * (pcm[next * 2 + 1] - pcm[index * 2 + 1]);
      }
      stereo[i * 2] += sampleLeft * left;
      stereo[i * 2 + 1] += sampleRight * right;
      v.position += step;
    }
  }
}
