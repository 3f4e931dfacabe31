// The audio platform layer: decoders, the software mixer, channels over
// OpenAL Soft's loopback device, and output selection with its fall-backs.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/audio.h"
#include "platform/software_mixer.h"
#include "platform/sound.h"

namespace {

// The RMS of a sine is its amplitude divided by √2, so 0.5 × 0.70710678 is about 0.354.
constexpr double toneRms = 0.5 * 0.70710678;  // RMS of the half-scale test tone

// --- decoders -------------------------------------------------------------

TEST(DecodeWav, ReadsEveryPcmLayout) {
  // format is the WAV format tag (1 for integer PCM, 3 for float), and expected is the 16-bit pcm
  // the decoder must produce from data.
  struct Case {
    const char* what;
    int format, channels, bits;
    std::string data;  // raw sample bytes
    std::vector<std::int16_t> expected;
  };
  const Case cases[] = {
      {"8-bit mono", 1, 1, 8, std::string("\x80\xFF\x00", 3), {0, 127 * 256, -32768}},
      {"16-bit stereo", 1, 2, 16, std::string("\x01\x00\xFF\xFF", 4), {1, -1}},
      {"24-bit mono", 1, 1, 24, std::string("\x00\x34\x12", 3), {0x1234}},
      {"32-bit mono", 1, 1, 32, std::string("\x00\x00\x34\x12", 4), {0x1234}},
      {"float mono", 3, 1, 32, std::string("\x00\x00\x00\x3F\x00\x00\x80\xBF", 8), {16384, -32767}},
  };
  // The header is written by hand rather than with makeWav so it can carry an unknown chunk and
  // leave the RIFF size, byte rate and block align at zero; every case must still decode, so the
  // decoder must not rely on those fields.
  for (const Case& c : cases) {
    PackedWriter out;
    auto text = [&](const char* t) {
      for (int i = 0; i < 4; ++i) out.u8(static_cast<std::uint8_t>(t[i]));
    };
    // Writes a 16-bit field low byte first, the order WAV stores it in.
    auto u16 = [&](int v) {
      out.u8(static_cast<std::uint8_t>(v & 0xFF));
      out.u8(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    out.u32(0);
    text("WAVE");
    text("LIST");  // an unknown chunk before the format is skipped
    out.u32(3);
    out.u8(1);
    out.u8(2);
    out.u8(3);
    out.u8(0);  // pad byte of the odd-sized chunk
    text("fmt ");
    out.u32(16);
    u16(c.format);
    u16(c.channels);
    out.u32(22050);
    out.u32(0);
    u16(0);
    u16(c.bits);
    text("data");
    out.u32(static_cast<std::uint32_t>(c.data.size()));
    // The data size field equals the sample bytes appended here, so nothing is truncated.
    std::string bytes = out.take() + c.data;
    std::string error;
    Ref<Sound> sound = decodeWav(bytes, false, &error);
    ASSERT_TRUE(sound) << c.what << ": " << error;
    EXPECT_EQ(sound->pcm, c.expected) << c.what;
    EXPECT_EQ(sound->channels, c.channels) << c.what;
    EXPECT_EQ(sound->rate, 22050) << c.what;
  }
}

TEST(DecodeWav, RefusesBadFilesAndKeepsWhatATruncatedOneHolds) {
  // makeWav puts the format tag at byte 20, channels at 22, the rate at 24 to 27, the data size at
  // 40 to 43 and samples from 44, so these four samples make a 52-byte file.
  std::string good = makeWav({100, 200, 300, 400});
  struct Case {
    const char* what;
    std::string bytes;
    bool decodes;
  };
  std::string zeroChannels = good;
  zeroChannels[22] = 0;
  std::string hugeRate = good;
  // Byte 27 is the top byte of the little-endian rate, so 0x7F turns 44100 into a rate of over two
  // billion.
  hugeRate[27] = 0x7F;
  std::string adpcm = good;
  adpcm[20] = 2;
  // The first 36 bytes end just before the "data" tag.
  std::string noData = good.substr(0, 36);
  std::string hugeData = good;
  hugeData[40] = hugeData[41] = hugeData[42] = hugeData[43] = '\xFF';  // claims 4 GB
  const Case cases[] = {
      {"empty", "", false},
      {"not RIFF", "RIFX" + good.substr(4), false},
      {"header only", good.substr(0, 12), false},
      {"zero channels", zeroChannels, false},
      {"huge sample rate", hugeRate, false},
      {"compressed", adpcm, false},
      {"no data chunk", noData, false},
      {"data size past the end", hugeData, true},
      {"truncated in the samples", good.substr(0, good.size() - 3), true},
  };
  // The truncated case keeps 49 of 52 bytes: two whole samples and one odd byte, which the check
  // after the loop expects to be dropped.
  for (const Case& c : cases) {
    Ref<Sound> sound = decodeSound(c.bytes, false);
    EXPECT_EQ(static_cast<bool>(sound), c.decodes) << c.what;
  }
  // Half a sample at the cut is dropped.
  EXPECT_EQ(decodeSound(good.substr(0, good.size() - 3), false)->pcm,
            (std::vector<std::int16_t>{100, 200}));
}

// The second argument sets the loops flag, and the committed file must decode to more than one
// second at 44100 Hz.
TEST(DecodeOggVorbis, ReadsTheCommittedMusicAndRefusesDamagedCopies) {
  std::optional<std::string> bytes = readFileBytes(VANTREL_DATA_DIR "/sfx/music_menu.ogg");
  ASSERT_TRUE(bytes);
  Ref<Sound> music = decodeSound(*bytes, true);
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->loops);
  EXPECT_EQ(music->rate, 44100);
  EXPECT_GT(music->frames(), 44100u);

  std::string headerless = *bytes;
  // XOR over the first 200 bytes mangles the stream headers, so decoding must fail; a 100-byte
  // prefix must fail too.
  for (std::size_t i = 0; i < 200 && i < headerless.size(); ++i) headerless[i] ^= 0x5A;
  EXPECT_FALSE(decodeSound(headerless, true));
  EXPECT_FALSE(decodeSound(bytes->substr(0, 100), true));
  // Cut in the middle of the audio: what was whole still plays.
  Ref<Sound> cut = decodeSound(bytes->substr(0, bytes->size() / 2), true);
  ASSERT_TRUE(cut);
  EXPECT_LT(cut->frames(), music->frames());
}

// --- software mixer ---------------------------------------------------------

TEST(SoftwareMixer, VolumePanRateAndPauseAreExact) {
  // Mono, 100 Hz, ten samples at 16384, which is half of full scale, so a voice at volume 1 gives
  // 0.5 on a side.
  Ref<Sound> steady = makeRef<Sound>(1, 100, std::vector<std::int16_t>(10, 16384), false);
  // The output rate matches the sound's rate, so at rate 1 each output frame takes one sample.
  SoftwareMixer mixer(100);
  int voice = mixer.addVoice();
  struct Case {
    float volume, pan;
    float left, right;
  };
  // Pan scales the far side by 1 − |pan|: pan 0.5 keeps right at 0.5 and gives left 0.5 × 0.5 =
  // 0.25, pan −1 silences the right, and a centred pan leaves both sides at full level.
  for (Case c : {Case{1, 0, 0.5f, 0.5f}, Case{0.5f, 0, 0.25f, 0.25f}, Case{1, 0.5f, 0.25f, 0.5f},
                 Case{1, -1, 0.5f, 0}}) {
    // start is called again for each case, so each mixes the sound's first sample.
    mixer.set(voice, c.volume, c.pan, 1, false);
    mixer.start(voice, steady.get());
    float out[2];
    mixer.mix(out, 1);
    EXPECT_FLOAT_EQ(out[0], c.left) << "volume " << c.volume << " pan " << c.pan;
    EXPECT_FLOAT_EQ(out[1], c.right) << "volume " << c.volume << " pan " << c.pan;
  }
  // Rate 2 ends a 10-frame sound after 5 output frames.
  mixer.set(voice, 1, 0, 2, false);
  mixer.start(voice, steady.get());
  // 16 floats hold 8 stereo frames, the most mixed in one call below.
  std::vector<float> out(16);
  // At rate 2 the ten frames are used up after five output frames, yet the voice still reports
  // playing until the next mix finds nothing left.
  mixer.mix(out.data(), 5);
  EXPECT_TRUE(mixer.isPlaying(voice));
  mixer.mix(out.data(), 1);
  EXPECT_FALSE(mixer.isPlaying(voice));
  // Paused: silent, and it stays where it was.
  mixer.set(voice, 1, 0, 1, true);
  mixer.start(voice, steady.get());
  mixer.mix(out.data(), 8);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_TRUE(mixer.isPlaying(voice));
}

// The sound holds two stereo frames, (0.25, −0.25) and (0.5, 0); five output frames wrap through
// frames 0, 1, 0, 1, 0, and the default volume and pan pass the samples through unchanged.
TEST(SoftwareMixer, LoopingSoundsWrapAndStereoKeepsItsSides) {
  Ref<Sound> stereo =
      makeRef<Sound>(2, 100, std::vector<std::int16_t>{8192, -8192, 16384, 0}, true);
  SoftwareMixer mixer(100);
  int voice = mixer.addVoice();
  mixer.start(voice, stereo.get());
  std::vector<float> out(10);
  mixer.mix(out.data(), 5);
  EXPECT_EQ(out,
            (std::vector<float>{0.25f, -0.25f, 0.5f, 0, 0.25f, -0.25f, 0.5f, 0, 0.25f, -0.25f}));
  EXPECT_TRUE(mixer.isPlaying(voice));
}

// --- channels over OpenAL Soft's loopback device ------------------------------

class LoopbackAudio : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(openLoopbackAudio(44100)); }
  void TearDown() override { closeAudio(); }
  // Member initialisers run in the constructor, before SetUp, so this one-second 441 Hz tone is
  // decoded before the loopback device opens.
  Ref<Sound> tone_ = decodeWav(makeWav(toneSamples(44100)), false);
};

TEST_F(LoopbackAudio, GainScalesLinearlyAndCentredPanIsEven) {
  double full = 0;
  for (double volume : {1.0, 0.5, 0.25}) {
    Ref<Channel> channel = makeRef<Channel>();
    channel->setVolume(volume);
    channel->play(tone_);
    std::vector<float> out = renderLoopbackAudio(4410);
    // RMS is measured over frames 2000 to 4410, leaving the first 2000 frames of each render out.
    double left = rms(out, 0, 2000, 4410), right = rms(out, 1, 2000, 4410);
    EXPECT_NEAR(left, right, 1e-4) << "volume " << volume;
    if (volume == 1.0) full = left;
    // The first pass at volume 1 sets full, so later passes check that volume 0.5 gives half of it
    // and 0.25 a quarter.
    EXPECT_NEAR(left / full, volume, 0.01) << "volume " << volume;
  }
  // The full-volume level must reach at least half of the tone's own RMS.
  EXPECT_GT(full, 0.5 * toneRms);
}

TEST_F(LoopbackAudio, PanMovesTheSoundToOneSide) {
  struct Case {
    double pan;
    // A leftShare of −1 marks a pan with no exact share expected; it is only checked to fall.
    double leftShare;  // left RMS / (left + right)
  };
  // Starting at 1.0 with 1e-9 slack lets pan −1's share of exactly 1.0 pass the ordering check;
  // each later pan must give a smaller left share.
  double previousShare = 1.0;
  for (Case c : {Case{-1, 1.0}, Case{-0.5, -1}, Case{0, 0.5}, Case{0.5, -1}, Case{1, 0.0}}) {
    Ref<Channel> channel = makeRef<Channel>();
    channel->setPan(c.pan);
    channel->play(tone_);
    std::vector<float> out = renderLoopbackAudio(4410);
    double left = rms(out, 0, 2000, 4410), right = rms(out, 1, 2000, 4410);
    double share = left / (left + right);
    if (c.leftShare >= 0) {
      EXPECT_NEAR(share, c.leftShare, 0.01) << "pan " << c.pan;
    }
    EXPECT_LT(share, previousShare + 1e-9) << "pan " << c.pan;
    previousShare = share;
  }
}

TEST_F(LoopbackAudio, RateChangesHowLongASoundPlays) {
  Ref<Sound> shortTone = decodeWav(makeWav(toneSamples(4410)), false);
  for (double rate : {1.0, 2.0, 0.5}) {
    Ref<Channel> channel = makeRef<Channel>();
    channel->setRate(rate);
    channel->play(shortTone);
    // Worked: rate 2 gives 2205 frames, so playing is checked after 2005 frames and stopped after
    // 400 more; rate 0.5 gives 8820.
    int expectedFrames = static_cast<int>(4410 / rate);
    renderLoopbackAudio(expectedFrames - 200);
    EXPECT_TRUE(channel->isPlaying()) << "rate " << rate;
    renderLoopbackAudio(400);
    EXPECT_FALSE(channel->isPlaying()) << "rate " << rate;
  }
}

TEST_F(LoopbackAudio, PauseHoldsAndStopEnds) {
  // At 441 frames, the 2000 frames rendered next run past the sound's end several times.
  Ref<Sound> loop = decodeWav(makeWav(toneSamples(441)), true);
  Ref<Channel> channel = makeRef<Channel>();
  channel->play(loop);
  renderLoopbackAudio(2000);
  EXPECT_TRUE(channel->isPlaying()) << "a looping sound goes on past its end";
  channel->setPaused(true);
  std::vector<float> out = renderLoopbackAudio(2000);
  // While paused the left side is near silent, yet the channel still reports playing.
  EXPECT_LT(rms(out, 0, 1000, 2000), 1e-4);
  EXPECT_TRUE(channel->isPlaying());
  channel->setPaused(false);
  out = renderLoopbackAudio(2000);
  EXPECT_GT(rms(out, 0, 1000, 2000), 0.1);
  channel->stop();
  EXPECT_FALSE(channel->isPlaying());
}

// The music loops at half volume and the effect plays once; after the loss, serviceAudio reopens
// the same output, the looping channel plays on with its volume and the one-shot channel does not.
TEST_F(LoopbackAudio, ALostDeviceIsReopenedAndLoopingSoundsCarryOn) {
  Ref<Sound> loop = decodeWav(makeWav(toneSamples(441)), true);
  Ref<Channel> music = makeRef<Channel>();
  Ref<Channel> effect = makeRef<Channel>();
  music->setVolume(0.5);
  music->play(loop);
  effect->play(tone_);
  simulateAudioDeviceLoss();
  startLogCapture();
  serviceAudio();
  // Exactly one log line names the reopened output.
  EXPECT_EQ(stopLogCapture(), "audio device lost: reopening 'OpenAL'\n");
  EXPECT_EQ(audioOutputName(), "OpenAL");
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_DOUBLE_EQ(music->volume(), 0.5);
  std::vector<float> out = renderLoopbackAudio(4410);
  EXPECT_GT(rms(out, 0, 1000, 4410), 0.05);
}

// --- choosing the output --------------------------------------------------------

TEST(AudioOutput, NamesListOpenAlFirstAndNullLast) {
  std::vector<std::string> names = audioOutputNames();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names.front(), "OpenAL");
  EXPECT_EQ(names.back(), "null");
  // "disk" is never offered as an output.
  EXPECT_EQ(std::count(names.begin(), names.end(), "disk"), 0);
}

TEST(AudioOutput, AnOutputThatCannotOpenFallsBackToNullWithOneLine) {
  startLogCapture();
  // An unknown name makes selectAudioOutput return false and leaves the null output in place, with
  // the cause in the log line.
  EXPECT_FALSE(selectAudioOutput("no-such-output"));
  std::string log = stopLogCapture();
  EXPECT_EQ(log,
            "could not open audio output 'no-such-output' (no such audio output): running silent "
            "on 'null'\n");
  EXPECT_EQ(audioOutputName(), "null");
  // The null output takes every call and never plays.
  Ref<Channel> channel = makeRef<Channel>();
  channel->setVolume(0.3);
  channel->play(decodeWav(makeWav(toneSamples(100)), false));
  // The null output accepts the volume and play calls, yet the channel never reports playing.
  EXPECT_FALSE(channel->isPlaying());
}

TEST(AudioOutput, OpenAlOpensOnItsNullBackendAndSdlDummyMixes) {
  // The test environment sets ALSOFT_DRIVERS=null: OpenAL Soft's "No Output" device.
  EXPECT_TRUE(selectAudioOutput("openal"));
  EXPECT_EQ(audioOutputName(), "OpenAL");
  // After switching to "dummy" a new channel reports playing, and closeAudio leaves the output
  // named "null".
  EXPECT_TRUE(selectAudioOutput("dummy"));
  EXPECT_EQ(audioOutputName(), "dummy");
  Ref<Channel> channel = makeRef<Channel>();
  channel->play(decodeWav(makeWav(toneSamples(44100)), false));
  EXPECT_TRUE(channel->isPlaying());
  closeAudio();
  EXPECT_EQ(audioOutputName(), "null");
}

}  // namespace
