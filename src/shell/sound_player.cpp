/*
 * Keeps one SoundState for the process and plays effects through it. loadSoundCached reads a file
 * under sfxDir once and keeps each successful decode in the cache. preloadSounds walks that
 * directory during the intro to fill the cache. playSound and playSoundAt set pan, volume and rate
 * on the given channel, or on a fresh channel that they add to temporaryChannels.
 * stopTemporaryChannels stops those channels and forgets them all. Both play functions return
 * early unless the global volume is above zero.
 */
#include "shell/sound_player.h"

#include <algorithm>
#include <cmath>

#include "base/approx_distance.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "shell/camera.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/volume_settings.h"

namespace {

// Only resetSoundState deletes and replaces this pointer. soundState dereferences whatever the
// pointer holds at that moment.
SoundState*& soundStatePointer() {
  static SoundState* state = new SoundState;  // outlives every static destructor
  return state;
}

// Only the first six characters are checked. When anyCase is false they must match exactly in
// lower case, so "Music_x" counts as music when loading but not in the preloadSounds music split.
bool startsWithMusicPrefix(std::string_view name, bool anyCase) {
  if (name.size() < 6) return false;
  return anyCase ? equalsIgnoringCase(name.substr(0, 6), "music_") : name.substr(0, 6) == "music_";
}

// A null channel is replaced by a new one, and *temporary is set so that the caller records it.
Ref<Channel> channelOrTemporary(const Ref<Channel>& channel, bool* temporary) {
  *temporary = !channel;
  return channel ? channel : makeRef<Channel>();
}

}  // namespace

SoundState& soundState() {
  return *soundStatePointer();
}

// The temporary channels are stopped before the old state, including the list that holds them, is
// deleted.
void resetSoundState() {
  stopTemporaryChannels();
  delete soundStatePointer();
  soundStatePointer() = new SoundState;
}

Ref<Sound> loadSoundCached(const std::string& name) {
  SoundState& state = soundState();
  auto found = state.cache.find(name);
  // A cache hit never touches the disk. Failed loads are not cached, so a missing name is read
  // again and logged on every call.
  if (found != state.cache.end()) return found->second;
  const std::string& sfxDir = dataDirectories.sfxDir;
  Ref<Sound> sound;
  // The name may come from content: it must stay inside sfxDir.
  if (std::optional<std::string> path = dataPath(sfxDir, name)) {
    if (std::optional<std::string> bytes = readFileBytes(*path)) {
      sound = decodeSound(*bytes, startsWithMusicPrefix(name, true));
    }
  }
  if (!sound) {
    printLog("attempted to load null sound " + name);
    return nullptr;
  }
  state.cache.emplace(name, sound);
  printLog(" = loaded new soundfx " + sfxDir + name);
  return sound;
}

void playSound(const Ref<Sound>& sound, const Ref<Channel>& channel, double volume, double rate) {
  const VolumeSettings& volumes = volumeSettings;
  // This negated test also returns when soundGlobal is NaN.
  if (!(volumes.soundGlobal > 0) || !sound) return;
  bool temporary = false;
  Ref<Channel> target = channelOrTemporary(channel, &temporary);
  target->setPan(0);
  target->setVolume(volumes.soundEffects * volumes.soundGlobal * volume);
  target->setRate(rate);
  // A channel that is still playing keeps its current sound; only the pan, volume and rate set
  // above change.
  if (!target->isPlaying()) target->play(sound);
  if (temporary) soundState().temporaryChannels.push_back(target);
}

void playSoundAt(const Ref<Sound>& sound, const Ref<Channel>& channel, double x, double y,
                 double volume, int fixedRate) {
  const DisplaySettings& settings = displaySettings;
  const VolumeSettings& volumes = volumeSettings;
  if (!(volumes.soundGlobal > 0)) return;
  SoundState& state = soundState();
  const Ref<Camera>& camera = currentCamera();
  if (!camera) {
    printLog("TRIED TO PLAY LOCATIONAL SOUND WITHOUT A CAMERA");
    return;
  }
  // Offset from the screen centre: the position plus the camera offset, minus the constraint and
  // half the resolution, saturated to an int.
  double dx = toIntSaturating(x + camera->x - camera->xconstrain - settings.resolutionWidth / 2);
  double dy = toIntSaturating(y + camera->y - camera->yconstrain - settings.resolutionHeight / 2);
  double d = approxDistance(dx, dy);
  double h = settings.resolutionHeight / 2;
  // Volume is full within half the screen height and falls linearly to zero at twice that. With
  // height 600 (h = 300), a distance of 450 gives 0.5, and 600 or more gives 0.
  double attenuation = d <= h ? 1.0 : std::clamp(1.0 - (d - h) / h, 0.0, 1.0);
  double v = volumes.soundEffects * volumes.soundGlobal * volume * attenuation;
  // Pan follows the horizontal direction and shrinks as volume grows. Straight to the right at v =
  // 0.2, pan is 1 × 0.8 / 4 = 0.2. At v = 1 or more, pan is 0.
  double pan = std::cos(std::atan2(dy, dx)) * std::max(0.0, 1.0 - v) / 4.0;
  double rate = 1.0;
  if (fixedRate != 1) {
    double r = state.pitchRandom.uniform(0.0, 1.0);
    // An r from 0 to 1 gives 0.8 to 1.0 times timeRate. For example, r = 0.5 at timeRate 1 gives
    // 0.9.
    rate = (0.9 + (r - 0.5) / 5.0) * frameTiming.timeRate;
  }
  bool temporary = false;
  Ref<Channel> target = channelOrTemporary(channel, &temporary);
  // A sound at v = 0.1 or below is not started, but a temporary channel is still recorded below.
  if (v > 0.1 && sound) {
    target->setPan(pan);
    target->setVolume(v);
    target->setRate(rate);
    target->play(sound);
  }
  if (temporary) state.temporaryChannels.push_back(target);
}

void stopTemporaryChannels() {
  for (const Ref<Channel>& channel : soundState().temporaryChannels) channel->stop();
  soundState().temporaryChannels.clear();
}

void preloadSounds(int step, int steps) {
  const std::string& sfxDir = dataDirectories.sfxDir;
  std::vector<std::string> names = listDirectory(sfxDir);
  // Drops every listed name for which fileExists fails once joined to sfxDir.
  std::erase_if(names, [&](const std::string& name) { return !fileExists(sfxDir + name); });
  int musicCount = 0;
  for (const std::string& name : names)
    if (startsWithMusicPrefix(name, false)) ++musicCount;
  steps = std::max(steps, 1);
  // This is the ceiling of musicCount / steps: 10 music files over 3 steps give 4 per step.
  int per = (musicCount + steps - 1) / steps;
  int index = 0;
  for (const std::string& name : names) {
    // Non-music names are loaded on every call. After the first call each is a cache hit, except
    // names that failed, which are read again.
    if (!startsWithMusicPrefix(name, false)) {
      loadSoundCached(name);
      continue;
    }
    // The window includes both ends, so neighbouring steps share one index. With 4 per step, step
    // 1 takes indices 0 to 4 and step 2 takes 4 to 8; the second load of the shared file is a
    // cache hit.
    if (per * (step - 1) <= index && index <= per * step) {
      printLog("music load (" + std::to_string(index) + " / " + std::to_string(musicCount) +
               " ) [ " + std::to_string(step) + " / " + std::to_string(steps) + " ]   " + name);
      loadSoundCached(name);
    }
    ++index;
  }
}

void selectAudioDriver() {
  printLog("Available audio drivers:");
  for (const std::string& name : audioOutputNames()) printLog("    " + name);
  const std::string& wanted = displaySettings.linuxAudioDriver;
  printLog("setting audio driver: '" + wanted + "'");
  selectAudioOutput(wanted);
}
