// Sound effects and music as the game plays them: the cache, the volume
// rules, positional panning and fading, the music cross-fades at 45 Hz, the
// intro's preloading and the choice of output at start-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio_test_support.h"
#include "base/files.h"
#include "base/log.h"
#include "shell/camera.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/music_player.h"
#include "shell/sound_player.h"
#include "shell/volume_settings.h"

namespace {

namespace fs = std::filesystem;

// Each test gets an sfx folder in the temporary directory, a default camera, cleared sound and
// music state, and a 44100 Hz loopback output. Channels play and can be rendered without a real
// device.
class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the process id names this folder, so tests in one run reuse it; clearing it first
    // removes earlier tests' files.
    directory_ = fs::temp_directory_path() / ("vantrel-sfx-" + std::to_string(::getpid()));
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    resetDisplaySettings();
    resetVolumeSettings();
    resetFrameTiming();
    // A camera is needed for positional sounds; tests that care replace it with setCamera.
    currentCamera() = makeRef<Camera>();
    dataDirectories.sfxDir = directory_.string() + "/";
    resetSoundState();
    resetMusicState();
    ASSERT_TRUE(openLoopbackAudio(44100));
  }
  void TearDown() override {
    resetFrameTiming();
    resetVolumeSettings();
    resetMusicState();
    resetSoundState();
    closeAudio();
    fs::remove_all(directory_);
  }
  void addSound(const std::string& name, int frames = 4410) {
    // The default 4410 frames is 0.1 s at 44100 Hz.
    ASSERT_TRUE(writeFileWhole(sfxDir() + name, makeWav(toneSamples(frames))));
  }
  std::string sfxDir() const { return dataDirectories.sfxDir; }
  void setCamera(float x, float y, int xconstrain, int yconstrain) {
    currentCamera() = makeRef<Camera>();
    currentCamera()->x = x;
    currentCamera()->y = y;
    currentCamera()->xconstrain = xconstrain;
    currentCamera()->yconstrain = yconstrain;
  }

  fs::path directory_;
};

// --- the sound cache ------------------------------------------------------------

TEST_F(SoundPlayerTest, LoadsEachSoundOnceAndLogsIt) {
  addSound("shot.wav");
  startLogCapture();
  Ref<Sound> first = loadSoundCached("shot.wav");
  Ref<Sound> second = loadSoundCached("shot.wav");
  // Only one load line appears: the second call is answered from the cache with the same Ref.
  EXPECT_EQ(stopLogCapture(), " = loaded new soundfx " + sfxDir() + "shot.wav\n");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  EXPECT_FALSE(first->loops);
}

TEST_F(SoundPlayerTest, MusicNamesLoopInAnyLetterCase) {
  for (const char* name : {"music_theme.wav", "MUSIC_loud.wav", "Music_x.wav", "musicbox.wav"}) {
    addSound(name);
    Ref<Sound> sound = loadSoundCached(name);
    ASSERT_TRUE(sound) << name;
    // The "music_" prefix is matched in any letter case; "musicbox.wav" lacks the underscore and
    // does not loop.
    EXPECT_EQ(sound->loops, std::string_view(name).substr(0, 6) != "musicb") << name;
  }
}

TEST_F(SoundPlayerTest, UnreadableSoundsAreLoggedAndNotCached) {
  ASSERT_TRUE(writeFileWhole(sfxDir() + "empty.wav", ""));
  ASSERT_TRUE(writeFileWhole(sfxDir() + "junk.ogg", "OggS but not really"));
  for (const char* name :
       {"missing.wav", "empty.wav", "junk.ogg", "../outside.wav", "a/b.wav", ""}) {
    startLogCapture();
    EXPECT_FALSE(loadSoundCached(name)) << name;
    EXPECT_EQ(stopLogCapture(), std::string("attempted to load null sound ") + name + "\n");
  }
  addSound("missing.wav");
  // Once the file exists the same name loads, so a failed load was not cached.
  EXPECT_TRUE(loadSoundCached("missing.wav")) << "a failure is not remembered";
}

// --- plain and positional effects -----------------------------------------------

TEST_F(SoundPlayerTest, PlaySoundSetsTheVolumeAndNeverPilesUpOnABusyChannel) {
  addSound("a.wav");
  addSound("b.wav");
  volumeSettings.soundEffects = 0.5f;
  volumeSettings.soundGlobal = 0.8f;
  Ref<Channel> channel = soundState().interfaceChannel;
  playSound(loadSoundCached("a.wav"), channel, 0.5, 1.25);
  EXPECT_TRUE(channel->isPlaying());
  // The channel volume is the product of the requested volume, the effects volume and the global
  // volume: 0.5 × 0.5 × 0.8 = 0.2.
  EXPECT_NEAR(channel->volume(), 0.2, 1e-6);
  EXPECT_NEAR(channel->rate(), 1.25, 1e-6);
  EXPECT_EQ(channel->pan(), 0.0);
  playSound(loadSoundCached("b.wav"), channel, 1, 1);
  EXPECT_EQ(channel->sound(), loadSoundCached("a.wav")) << "the busy channel keeps its sound";

  // With no channel, a temporary one is created. Rendering 8000 frames outlasts the 4410-frame
  // sound, and the next updateMusic drops the finished channel.
  playSound(loadSoundCached("b.wav"), nullptr, 1, 1);
  ASSERT_EQ(soundState().temporaryChannels.size(), 1u);
  EXPECT_TRUE(soundState().temporaryChannels[0]->isPlaying());
  renderLoopbackAudio(8000);
  updateMusic();
  EXPECT_TRUE(soundState().temporaryChannels.empty()) << "finished temporaries are released";
}

TEST_F(SoundPlayerTest, GlobalVolumeZeroStartsNothingAndMutesMusic) {
  addSound("a.wav");
  addSound("music_a.wav");
  // At global volume 0 no effect starts, on given or temporary channels, but music still gets a
  // channel, playing at volume 0.
  volumeSettings.soundGlobal = 0;
  setCamera(0, 0, 0, 0);
  playSound(loadSoundCached("a.wav"), soundState().stageChannel, 1, 1);
  playSound(loadSoundCached("a.wav"), nullptr, 1, 1);
  playSoundAt(loadSoundCached("a.wav"), soundState().aiChannel, 400, 300, 1, 1);
  playSoundAt(loadSoundCached("a.wav"), nullptr, 400, 300, 1, 1);
  EXPECT_FALSE(soundState().stageChannel->isPlaying());
  EXPECT_FALSE(soundState().aiChannel->isPlaying());
  EXPECT_TRUE(soundState().temporaryChannels.empty());
  musicState().nextMusic = loadSoundCached("music_a.wav");
  musicState().musicFade = 0;
  for (int frame = 0; frame < 30; ++frame) updateMusic();
  ASSERT_TRUE(musicState().musicChannel);
  EXPECT_EQ(musicState().musicChannel->volume(), 0.0);
}

TEST_F(SoundPlayerTest, PositionalSoundsFadeAndPanFromTheScreenCentre) {
  addSound("boom.wav");
  Ref<Sound> boom = loadSoundCached("boom.wav");
  volumeSettings.soundEffects = 0.5f;
  // The screen is 800 x 600: its centre sits at world (400, 300) with this camera.
  setCamera(100, 50, 100, 50);
  struct Case {
    const char* where;
    double x, y, volume;
    bool starts;
    double expectedVolume, expectedPan;
  };
  const double v = 0.5;
  const Case cases[] = {
      {"centre", 400, 300, 1, true, v, (1 - v) / 4},
      {"centre, full volume", 400, 300, 2, true, 1, 0},
      {"one screen height below", 400, 900, 1, false, 0, 0},
      {"half a screen height right", 705.0, 300, 1, true, v, (1 - v) / 4},
      {"left, partly faded", 400 - 450, 300, 1, true, v * (1 - (450 * 0.9833984375 - 300) / 300),
       -1},
      {"far left, too faint", -300, 300, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    Ref<Channel> channel = makeRef<Channel>();
    playSoundAt(boom, channel, c.x, c.y, c.volume, 1);
    EXPECT_EQ(channel->isPlaying(), c.starts) << c.where;
    if (!c.starts) continue;
    EXPECT_NEAR(channel->volume(), c.expectedVolume, 1e-3) << c.where;
    EXPECT_DOUBLE_EQ(channel->rate(), 1.0) << c.where;
    // A negative expected pan marks the left case, whose pan is checked as minus a quarter of the
    // volume the channel was left with.
    if (c.expectedPan >= 0) {
      EXPECT_NEAR(channel->pan(), c.expectedPan, 1e-3) << c.where;
    } else {
      EXPECT_NEAR(channel->pan(), -(1 - channel->volume()) / 4, 1e-3) << c.where;
    }
  }
}

TEST_F(SoundPlayerTest, PositionalPitchVariesWithinRangeAndDropsInSlowMotion) {
  addSound("boom.wav");
  setCamera(0, 0, 0, 0);
  // Passing pitch 0 gives a rate between 0.8 and 1.0, which a time rate of 0.5 halves to between
  // 0.4 and 0.5.
  frameTiming.timeRate = 0.5f;
  for (int i = 0; i < 50; ++i) {
    Ref<Channel> channel = makeRef<Channel>();
    playSoundAt(loadSoundCached("boom.wav"), channel, 400, 300, 1, 0);
    EXPECT_GE(channel->rate(), 0.8 * 0.5 - 1e-6);
    EXPECT_LE(channel->rate(), 1.0 * 0.5 + 1e-6);
  }
}

TEST_F(SoundPlayerTest, PositionalSoundWithoutACameraIsLoggedAndSkipped) {
  addSound("boom.wav");
  Ref<Sound> boom = loadSoundCached("boom.wav");
  currentCamera() = nullptr;
  startLogCapture();
  playSoundAt(boom, nullptr, 0, 0, 1, 1);
  EXPECT_EQ(stopLogCapture(), "TRIED TO PLAY LOCATIONAL SOUND WITHOUT A CAMERA\n");
  // The skipped sound must not leave a temporary channel behind.
  EXPECT_TRUE(soundState().temporaryChannels.empty());
}

// --- music ------------------------------------------------------------------------

class MusicTest : public SoundPlayerTest {
 protected:
  // The first update starts track one from fade 0; setting musicSnapIn then jumps the fade to 1.
  void SetUp() override {
    SoundPlayerTest::SetUp();
    addSound("music_one.wav", 44100);
    addSound("music_two.wav", 44100);
    one_ = loadSoundCached("music_one.wav");
    two_ = loadSoundCached("music_two.wav");
    // Start on track one at full volume.
    musicState().nextMusic = one_;
    musicState().musicFade = 0;
    updateMusic();
    musicState().musicSnapIn = 1;
    updateMusic();
  }
  // Runs frames until `done` holds; returns how many it took (or -1 after 200).
  template <class Done>
  int framesUntil(Done done) {
    // The 200-frame cap keeps a fade that never finishes from hanging the test.
    for (int frame = 1; frame <= 200; ++frame) {
      updateMusic();
      if (done()) return frame;
    }
    return -1;
  }
  Ref<Sound> one_, two_;
};

TEST_F(MusicTest, StartsATrackAndHoldsItsVolume) {
  MusicState& music = musicState();
  EXPECT_EQ(music.currentMusic, one_);
  EXPECT_EQ(music.musicFade, 1.0f);
  ASSERT_TRUE(music.musicChannel);
  EXPECT_TRUE(music.musicChannel->isPlaying());
  EXPECT_NEAR(music.musicChannel->volume(), 0.5, 1e-6);  // soundMusic x fade x soundGlobal x 0.5
}

TEST_F(MusicTest, RequestingTheTrackAlreadyPlayingChangesNothing) {
  Ref<Channel> channel = musicState().musicChannel;
  musicState().nextMusic = one_;
  for (int frame = 0; frame < 30; ++frame) updateMusic();
  EXPECT_EQ(musicState().musicChannel, channel);
  EXPECT_EQ(musicState().musicFade, 1.0f);
  // A request for the playing track is consumed without a restart or a fade.
  EXPECT_FALSE(musicState().nextMusic);
}

TEST_F(MusicTest, AnotherTrackFadesOutInTwentyThreeFramesAndInAgain) {
  Ref<Channel> old = musicState().musicChannel;
  musicState().nextMusic = two_;
  // At 45 Hz, 23 frames is about half a second for the fade-out, after which the old channel
  // stops.
  EXPECT_EQ(framesUntil([&] { return musicState().currentMusic == two_; }), 23);
  EXPECT_FALSE(old->isPlaying());
  EXPECT_TRUE(musicState().musicChannel->isPlaying());
  EXPECT_EQ(musicState().musicChannel->volume(), 0.0) << "the new track starts from silence";
  // The new track then takes another 23 frames to climb from fade 0 to 1.
  EXPECT_EQ(framesUntil([&] { return musicState().musicFade >= 1.0f; }), 23);
}

TEST_F(MusicTest, RestartSnapInAndFadeOut) {
  Ref<Channel> old = musicState().musicChannel;
  // A restart fades out and replays the same track on a new channel, then clears the flag.
  musicState().musicRestart = 1;
  EXPECT_EQ(framesUntil([&] { return musicState().musicChannel != old; }), 23);
  EXPECT_EQ(musicState().currentMusic, one_);
  EXPECT_EQ(musicState().musicRestart, 0);

  musicState().musicSnapIn = 1;
  updateMusic();
  EXPECT_EQ(musicState().musicFade, 1.0f);
  EXPECT_EQ(musicState().musicSnapIn, 0);

  musicState().musicFadingOut = 1;
  EXPECT_EQ(framesUntil([&] { return musicState().musicFade <= 0.0f; }), 23);
  for (int frame = 0; frame < 10; ++frame) updateMusic();
  EXPECT_EQ(musicState().musicFade, 0.0f) << "a faded-out track stays silent";
  EXPECT_EQ(musicState().musicChannel->volume(), 0.0);

  musicState().nextMusic = two_;
  updateMusic();
  // The fade is already at 0, so one update is enough to switch to the new track.
  EXPECT_EQ(musicState().musicFadingOut, 0) << "a new request ends the fade-out";
  EXPECT_EQ(musicState().currentMusic, two_);
}

TEST_F(MusicTest, VolumesOutsideTheRangeAreClamped) {
  volumeSettings.soundMusic = 3.0f;
  updateMusic();
  // An out-of-range music volume is clamped into 0 to 1 and written back into the setting.
  EXPECT_EQ(volumeSettings.soundMusic, 1.0f);
  volumeSettings.soundMusic = -1.0f;
  updateMusic();
  EXPECT_EQ(volumeSettings.soundMusic, 0.0f);
  EXPECT_EQ(musicState().musicChannel->volume(), 0.0);
}

// --- the intro's preloading and the output ---------------------------------------

TEST_F(SoundPlayerTest, PreloadSpreadsTheMusicOverTheIntroSteps) {
  for (const char* name : {"music_a.wav", "music_b.wav", "music_c.wav", "music_d.wav",
                           "music_e.wav", "shot.wav", "zap.wav"})
    addSound(name, 100);
  startLogCapture();
  // Five music files are spread over three steps: step 1 logs music 0 to 2 and then loads the
  // non-music sounds.
  preloadSounds(1, 3);
  std::string log = stopLogCapture();
  const std::string dir = sfxDir();
  EXPECT_EQ(log, "music load (0 / 5 ) [ 1 / 3 ]   music_a.wav\n = loaded new soundfx " + dir +
                     "music_a.wav\n"
                     "music load (1 / 5 ) [ 1 / 3 ]   music_b.wav\n = loaded new soundfx " +
                     dir +
                     "music_b.wav\n"
                     "music load (2 / 5 ) [ 1 / 3 ]   music_c.wav\n = loaded new soundfx " +
                     dir +
                     "music_c.wav\n"
                     " = loaded new soundfx " +
                     dir +
                     "shot.wav\n"
                     " = loaded new soundfx " +
                     dir + "zap.wav\n");
  startLogCapture();
  preloadSounds(2, 3);  // music 2 to 4: the one on the boundary is logged again
  log = stopLogCapture();
  EXPECT_NE(log.find("music load (2 / 5 ) [ 2 / 3 ]   music_c.wav\n"), std::string::npos) << log;
  EXPECT_NE(log.find("music load (4 / 5 ) [ 2 / 3 ]   music_e.wav\n"), std::string::npos) << log;
  // The boundary track logged twice is loaded once: 5 music files plus 2 effects make 7 cache
  // entries.
  EXPECT_EQ(soundState().cache.size(), 7u);
}

TEST(SelectAudioDriver, ListsTheOutputsAndOpensTheChosenOne) {
  // This test has no fixture, so the display settings are reset here to make the driver choice
  // come from their defaults.
  resetDisplaySettings();
  startLogCapture();
  selectAudioDriver();
  std::string log = stopLogCapture();
  std::string expected = "Available audio drivers:\n";
  for (const std::string& name : audioOutputNames()) expected += "    " + name + "\n";
  expected += "setting audio driver: 'OpenAL'\n";
  EXPECT_EQ(log, expected);
  EXPECT_EQ(audioOutputName(), "OpenAL");  // OpenAL Soft's "No Output" device under test
  closeAudio();
}

}  // namespace
