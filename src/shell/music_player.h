#pragma once
// The music player: one track at a time on its own channel, cross-faded when
// a screen asks for another, restarted, snapped in or faded to silence on
// request. Screens set the fields; updateMusic, called once per frame by every
// screen loop, carries the requests out.

#include "platform/audio.h"

struct MusicState {
  Ref<Channel> musicChannel;  // channel of the current track, or null
  Ref<Sound> currentMusic;
  Ref<Sound> nextMusic;    // requested track, or null
  float musicFade = 1.0f;  // 0 silent .. 1 full
  int musicRestart = 0;    // 1: restart the current track
  int musicSnapIn = 0;     // 1: jump to full volume at the next fade-in step
  int musicFadingOut = 0;  // 1: fade to silence and stay silent
};

MusicState& musicState();
// Stops the music and forgets every request (tests, shutdown).
void resetMusicState();

// The per-frame step: releases finished temporary channels, serves the audio
// device, and fades, switches or restarts the music.
void updateMusic();
