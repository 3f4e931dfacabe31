/*
 * Keeps one heap-held music state for the process and advances it one frame at a time. updateMusic
 * lowers musicFade toward 0 before a switch or restart and raises it back afterwards, then sets
 * the channel volume from it and the volume settings.
 */
#include "shell/music_player.h"

#include <algorithm>

#include "shell/frame_timing.h"
#include "shell/sound_player.h"
#include "shell/volume_settings.h"

namespace {

MusicState*& musicStatePointer() {
  // resetMusicState deletes and replaces this object, so a reference taken from musicState before
  // a reset must not be used after it.
  static MusicState* state = new MusicState;  // outlives every static destructor
  return state;
}

void releaseFinishedTemporaryChannels() {
  std::erase_if(soundState().temporaryChannels,
                [](const Ref<Channel>& channel) { return !channel->isPlaying(); });
}

// 0..1, with NaN read as 0.
float clampUnit(float value) {
  return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace

MusicState& musicState() {
  return *musicStatePointer();
}

void resetMusicState() {
  if (musicState().musicChannel) musicState().musicChannel->stop();
  delete musicStatePointer();
  musicStatePointer() = new MusicState;
}

void updateMusic() {
  releaseFinishedTemporaryChannels();
  serviceAudio();
  VolumeSettings& volumes = volumeSettings;
  MusicState& music = musicState();
  // Example: at 20 ms per frame the step is 0.04, so a fade from 1 to 0 takes 25 frames.
  const float step = static_cast<float>(2.0 * frameTiming.msPerFrame /
                                        1000.0);  // half a second from full to silent

  if (music.musicFadingOut && music.musicFade > 0) music.musicFade -= step;
  // A new request cancels a fade-out, and a request for the track already current is dropped
  // rather than restarting it.
  if (music.nextMusic) music.musicFadingOut = 0;
  if (music.nextMusic && music.nextMusic == music.currentMusic) music.nextMusic = nullptr;

  if (!music.musicFadingOut) {
    if (music.nextMusic || music.musicRestart == 1) {
      music.musicFade -= step;
      if (music.musicFade <= 0) {
        music.musicFade = 0;
        if (music.musicChannel) music.musicChannel->stop();
        if (music.nextMusic) music.currentMusic = music.nextMusic;
        music.nextMusic = nullptr;
        music.musicRestart = 0;
        // The new channel starts silent, and the else branch fades it in over the following
        // frames.
        music.musicChannel = makeRef<Channel>();
        music.musicChannel->setVolume(0);
        if (music.currentMusic) music.musicChannel->play(music.currentMusic);
      }
    } else {
      if (music.musicFade < 1) music.musicFade = std::min(1.0f, music.musicFade + step);
      if (music.musicSnapIn) {
        music.musicFade = 1;
        music.musicSnapIn = 0;
      }
    }
  }

  volumes.soundMusic = clampUnit(volumes.soundMusic);
  music.musicFade = clampUnit(music.musicFade);
  if (music.musicChannel)
    music.musicChannel->setVolume(volumes.soundMusic * music.musicFade * volumes.soundGlobal * 0.5);
}
