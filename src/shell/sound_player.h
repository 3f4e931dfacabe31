#pragma once
// Sound effects: the sound cache (one loaded copy per file of sfxDir), the six
// dedicated effect channels, the temporary channels of one-off effects, plain
// and positional playing with the volume rules, the loading of every sound
// during the intro, and the choice of audio output at start-up.

#include <map>
#include <string>
#include <vector>

#include "base/game_random.h"
#include "platform/audio.h"

struct SoundState {
  // Loaded sounds by name relative to sfxDir; failures are not kept.
  std::map<std::string, Ref<Sound>> cache;

  // Channels reserved for one family of sounds each, so such sounds never pile up.
  Ref<Channel> shipDeathChannel = makeRef<Channel>();
  Ref<Channel> shipDamageChannel = makeRef<Channel>();
  Ref<Channel> sharedDamageChannel = makeRef<Channel>();  // ship and terrain damage
  Ref<Channel> interfaceChannel = makeRef<Channel>();     // buttons, menus, hangar, starmap
  Ref<Channel> stageChannel = makeRef<Channel>();
  Ref<Channel> aiChannel = makeRef<Channel>();

  // Channels of one-off effects; finished ones are released every frame.
  std::vector<Ref<Channel>> temporaryChannels;

  // Pitch variation of positional sounds. Its own generator, so that sound
  // settings never change the battle's random sequence.
  GameRandom pitchRandom;
};

SoundState& soundState();
// Drops every cached sound and channel and starts afresh (tests).
void resetSoundState();

// The sound `name` (relative to sfxDir), loaded on first use; names starting
// with "music_" in any case loop. Null, with a log line, when it cannot be read.
Ref<Sound> loadSoundCached(const std::string& name);

// Plays without position on `channel` (or a new temporary one), unless that
// channel is still playing.
void playSound(const Ref<Sound>& sound, const Ref<Channel>& channel, double volume, double rate);

// Plays from a world position as the current camera sees it: panned and faded
// by its offset from the screen centre, pitch varied unless fixedRate is 1.
// Restarts a busy channel.
void playSoundAt(const Ref<Sound>& sound, const Ref<Channel>& channel, double x, double y,
                 double volume, int fixedRate);

// Stops every temporary channel and forgets them.
void stopTemporaryChannels();

// Loads the sounds of sfxDir during the intro: everything that is not music
// on the first call, and this step's share of the music files.
void preloadSounds(int step, int steps);

// Start-up: logs the available outputs and opens the one the options name
// (linuxAudioDriver), falling back to "null".
void selectAudioDriver();
