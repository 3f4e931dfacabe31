// Synthesises the game's own sound effects (WAV) and music (Ogg Vorbis) into
// a data directory:
//   make_sounds DATA_DIR
// Every effect is one entry of `effectTable` (up to three layers of an
// oscillator swept in pitch, shaped by an envelope and a swept low-pass);
// every music track is one entry of `musicTable` (tempo, key, chord
// progression, seed). Music loops seamlessly: the piece is rendered twice in
// a row and the second pass kept, so echoes from its end run into its start.
// The output is deterministic: the same program writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "mission_sounds.h"
#include "synth.h"

namespace {

// Effects are rendered at this rate; music uses musicRate, and each output file is written at the
// rate it was rendered with.
constexpr int effectRate = 22050;
constexpr int musicRate = 44100;

// One voice of an effect. The table below fills these fields by position in declaration order
// (wave, startHz, endHz, attack, decay, cutoffStart, cutoffEnd, gain, delay), so reordering or
// inserting a field silently changes every entry.
struct Layer {
  Wave wave = Wave::Sine;
  double startHz = 440, endHz = 440;              // pitch sweep over the effect
  double attack = 0.002, decay = 0.1;             // envelope, seconds
  double cutoffStart = 20000, cutoffEnd = 20000;  // low-pass sweep
  double gain = 0.5;
  // A layer whose delay is 0.07 s stays silent for the first 1544 frames at 22050 Hz, since i /
  // 22050 - 0.07 is negative up to i = 1543.
  double delay = 0;  // seconds before the layer starts
};

// One WAV file: its total length in seconds, the first noise seed and the layers mixed into it.
struct Effect {
  const char* file;
  double seconds;
  // Layer k of the effect gets seed + k, so every layer of an effect gets its own noise stream and
  // the output is repeatable.
  std::uint32_t seed;
  std::vector<Layer> layers;
};

// Built once on first call and returned by reference; main copies it before appending the enemy
// and boss tables.
const std::vector<Effect>& effectTable() {
  using enum Wave;
  static const std::vector<Effect> table = {
      // Weapons.
      {"shot_gun.wav",
       0.22,
       1,
       {{Noise, 1, 1, 0.001, 0.035, 9000, 1500, 0.8},
        {Square, 520, 140, 0.001, 0.05, 6000, 2000, 0.35}}},
      {"shot_laser.wav",
       0.30,
       2,
       {{Saw, 1800, 300, 0.002, 0.09, 9000, 3000, 0.45},
        {Sine, 2400, 600, 0.001, 0.06, 20000, 20000, 0.3}}},
      {"shot_pulse.wav",
       0.25,
       3,
       {{Square, 900, 450, 0.002, 0.07, 5000, 1500, 0.4},
        {Sine, 1800, 900, 0.002, 0.05, 20000, 20000, 0.25}}},
      {"shot_plasma.wav",
       0.45,
       4,
       {{Saw, 220, 90, 0.01, 0.16, 3000, 600, 0.5}, {Noise, 1, 1, 0.005, 0.12, 2500, 400, 0.35}}},
      {"shot_missile.wav",
       0.9,
       5,
       {{Noise, 1, 1, 0.05, 0.5, 1200, 3500, 0.6}, {Saw, 90, 140, 0.05, 0.4, 800, 1500, 0.25}}},
      {"shot_beam.wav",
       0.8,
       6,
       {{Saw, 110, 110, 0.03, 0.6, 2500, 2500, 0.35},
        {Saw, 111.5, 111.5, 0.03, 0.6, 2500, 2500, 0.35},
        {Noise, 1, 1, 0.03, 0.5, 6000, 6000, 0.12}}},
      {"shot_needle.wav", 0.15, 40, {{Sine, 3200, 1400, 0.001, 0.04, 20000, 20000, 0.35}}},
      {"shot_lance.wav", 0.6, 41, {{Saw, 160, 60, 0.02, 0.35, 3000, 800, 0.5}}},
      {"hit_reflect.wav", 0.2, 42, {{Triangle, 2200, 3000, 0.001, 0.05, 20000, 20000, 0.35}}},
      {"hit_misc.wav", 0.15, 43, {{Noise, 1, 1, 0.001, 0.03, 5000, 1500, 0.5}}},
      {"hit_crit.wav", 0.3, 44, {{Square, 700, 200, 0.001, 0.1, 4000, 1200, 0.45}}},
      {"game_pointpickup.wav", 0.12, 45, {{Sine, 1500, 2400, 0.001, 0.04, 20000, 20000, 0.3}}},
      {"ability_ready.wav", 0.25, 46, {{Sine, 880, 1320, 0.002, 0.08, 20000, 20000, 0.3}}},
      {"ability_on.wav", 0.3, 70, {{Sine, 440, 990, 0.005, 0.2, 20000, 20000, 0.35}}},
      {"ability_off.wav", 0.3, 71, {{Sine, 990, 330, 0.005, 0.22, 20000, 20000, 0.3}}},
      {"ability_pulsar.wav",
       0.7,
       72,
       {{Sine, 180, 40, 0.002, 0.6, 20000, 20000, 0.6}, {Noise, 1, 1, 0.002, 0.4, 4000, 500, 0.4}}},
      {"ability_blink_start.wav", 0.2, 73, {{Triangle, 600, 2400, 0.002, 0.15, 20000, 20000, 0.3}}},
      {"ability_blink_end.wav", 0.2, 74, {{Triangle, 2400, 700, 0.002, 0.15, 20000, 20000, 0.3}}},
      {"explode_player.wav",
       1.2,
       47,
       {{Noise, 1, 1, 0.005, 0.9, 3000, 300, 0.8}, {Saw, 70, 35, 0.01, 0.8, 900, 300, 0.4}}},
      {"explode_vector1.wav", 0.8, 48, {{Square, 440, 55, 0.002, 0.6, 6000, 800, 0.45}}},
      // Explosions and hits.
      {"explosion_small.wav",
       0.8,
       7,
       {{Noise, 1, 1, 0.002, 0.18, 5000, 300, 0.9},
        {Sine, 140, 40, 0.002, 0.15, 20000, 20000, 0.6}}},
      {"explosion_large.wav",
       1.8,
       8,
       {{Noise, 1, 1, 0.004, 0.45, 3500, 150, 1.0},
        {Sine, 90, 28, 0.003, 0.35, 20000, 20000, 0.8},
        {Noise, 1, 1, 0.002, 0.05, 12000, 4000, 0.4, 0.0}}},
      {"ship_death.wav",
       2.2,
       9,
       {{Noise, 1, 1, 0.004, 0.6, 2500, 100, 1.0},
        {Sine, 70, 24, 0.004, 0.5, 20000, 20000, 0.8},
        {Saw, 400, 60, 0.01, 0.4, 3000, 300, 0.3, 0.15}}},
      {"hit_hull.wav",
       0.25,
       10,
       {{Noise, 1, 1, 0.001, 0.04, 6000, 1200, 0.7},
        {Square, 180, 90, 0.001, 0.05, 2000, 800, 0.45}}},
      {"hit_shield.wav",
       0.35,
       11,
       {{Sine, 1300, 700, 0.001, 0.08, 20000, 20000, 0.45},
        {Triangle, 2600, 1500, 0.001, 0.05, 20000, 20000, 0.25},
        {Noise, 1, 1, 0.001, 0.02, 12000, 5000, 0.25}}},
      {"hit_asteroid.wav",
       0.3,
       12,
       {{Noise, 1, 1, 0.001, 0.06, 2500, 500, 0.8},
        {Sine, 110, 60, 0.001, 0.07, 20000, 20000, 0.5}}},
      // Ships and the stage.
      {"engine_boost.wav",
       0.7,
       13,
       {{Noise, 1, 1, 0.08, 0.4, 600, 3000, 0.6}, {Saw, 60, 120, 0.08, 0.35, 700, 1400, 0.3}}},
      {"warp_in.wav",
       1.2,
       14,
       {{Sine, 120, 1600, 0.3, 0.5, 20000, 20000, 0.4},
        {Saw, 60, 800, 0.3, 0.5, 1000, 6000, 0.2},
        {Noise, 1, 1, 0.5, 0.4, 2000, 8000, 0.2}}},
      {"pickup.wav",
       0.35,
       15,
       {{Square, 660, 660, 0.002, 0.06, 6000, 6000, 0.3},
        {Square, 990, 990, 0.002, 0.1, 6000, 6000, 0.3, 0.07}}},
      {"ability.wav",
       0.6,
       16,
       {{Triangle, 300, 1200, 0.01, 0.25, 20000, 20000, 0.4},
        {Sine, 600, 2400, 0.01, 0.2, 20000, 20000, 0.25}}},
      {"alarm.wav",
       0.8,
       17,
       {{Square, 880, 880, 0.005, 0.12, 4000, 4000, 0.3},
        {Square, 660, 660, 0.005, 0.12, 4000, 4000, 0.3, 0.4}}},
      // Interface.
      {"click.wav",
       0.08,
       18,
       {{Square, 1400, 900, 0.0005, 0.012, 8000, 3000, 0.35},
        {Noise, 1, 1, 0.0005, 0.004, 9000, 9000, 0.2}}},
      {"mouseover.wav", 0.06, 19, {{Sine, 2200, 2600, 0.001, 0.012, 20000, 20000, 0.25}}},
      {"button_click.wav",
       0.07,
       25,
       {{Square, 1200, 800, 0.0005, 0.01, 7000, 2500, 0.3},
        {Noise, 1, 1, 0.0005, 0.003, 9000, 9000, 0.15}}},
      {"button_mouseover.wav", 0.05, 26, {{Sine, 1900, 2300, 0.001, 0.01, 20000, 20000, 0.2}}},
      {"confirm.wav",
       0.3,
       20,
       {{Triangle, 523, 523, 0.002, 0.05, 20000, 20000, 0.4},
        {Triangle, 784, 784, 0.002, 0.09, 20000, 20000, 0.4, 0.06}}},
      {"back.wav",
       0.25,
       21,
       {{Triangle, 784, 784, 0.002, 0.05, 20000, 20000, 0.4},
        {Triangle, 523, 523, 0.002, 0.08, 20000, 20000, 0.4, 0.06}}},
      {"error.wav", 0.3, 22, {{Square, 180, 160, 0.002, 0.12, 2500, 2500, 0.35}}},
      // The intro: the typed greeting's blip, the pilot's shot, a ship bursting.
      {"misc_textblip.wav", 0.04, 27, {{Square, 1750, 1650, 0.0005, 0.02, 6000, 4000, 0.18}}},
      {"gun_pew1.wav",
       0.25,
       28,
       {{Square, 1400, 300, 0.001, 0.12, 9000, 2500, 0.3},
        {Noise, 1, 1, 0.001, 0.03, 8000, 2000, 0.3}}},
      {"explode_ship.wav",
       1.6,
       29,
       {{Noise, 1, 1, 0.002, 1.2, 5000, 300, 0.9}, {Sine, 90, 35, 0.005, 0.9, 20000, 20000, 0.6}}},
      {"purchase.wav",
       0.5,
       23,
       {{Sine, 1046, 1046, 0.002, 0.08, 20000, 20000, 0.35},
        {Sine, 1318, 1318, 0.002, 0.08, 20000, 20000, 0.35, 0.08},
        {Sine, 1568, 1568, 0.002, 0.15, 20000, 20000, 0.35, 0.16}}},
  };
  return table;
}

#include "enemy_sounds.h"
#include "boss_sounds.h"

// Mixes all layers into one buffer of doubles, then soft-clips and fades it into 16-bit samples;
// for shot_gun.wav that is 0.22 * 22050 = 4851 frames.
std::vector<std::int16_t> renderEffect(const Effect& effect) {
  std::size_t frames = static_cast<std::size_t>(effect.seconds * effectRate);
  std::vector<double> mix(frames, 0.0);
  std::uint32_t seed = effect.seed;
  for (const Layer& layer : effect.layers) {
    NoiseSource noise(seed++);
    LowPass filter;
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      // Layer time runs from its own delay, so its envelope and sweeps start when the layer
      // starts.
      double t = static_cast<double>(i) / effectRate - layer.delay;
      if (t < 0) continue;
      // Sweep progress is measured against the whole effect's length, so a delayed layer never
      // reaches the end of its sweep.
      double progress = t / effect.seconds;
      // The sample is taken before the phase advances, so each layer begins at phase 0.
      double value = oscillator(layer.wave, phase, noise);
      phase += sweep(layer.startHz, layer.endHz, progress) / effectRate;
      // Keeps the phase in [0, 1) so it does not lose precision as it grows.
      phase -= std::floor(phase);
      value = filter.step(value, sweep(layer.cutoffStart, layer.cutoffEnd, progress), effectRate);
      // Layers add up: explosion_large.wav peaks with gains 1.0 + 0.8 + 0.4, beyond full scale
      // before the tanh below.
      mix[i] += value * layer.gain * envelope(t, layer.attack, layer.decay);
    }
  }
  std::vector<std::int16_t> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // A short fade at the very end so no effect stops with a click.
    double tail = std::min(1.0, static_cast<double>(frames - i) / (0.005 * effectRate));
    // tanh keeps the summed layers inside (-1, 1) and rounds off peaks, and the 1.1 gives them a
    // slight boost first.
    samples[i] = toSample(std::tanh(mix[i] * 1.1) * tail);
  }
  return samples;
}

// --- music ---------------------------------------------------------------------

struct Track {
  const char* file;
  std::uint32_t seed;
  double bpm;
  // MIDI number: 45 is 110 Hz, 40 about 82 Hz.
  int rootMidi;                  // key note of the natural minor scale
  // The number of entries sets the piece's length in bars; main's duration formula and render()
  // both use it.
  std::vector<int> progression;  // chord roots as scale degrees, one per bar
  bool drums;
  float quality;  // Vorbis quality, -0.1 .. 1
};

// Built once and returned by reference; each Track stays alive for the whole run, which
// MusicRenderer's reference to it needs.
const std::vector<Track>& musicTable() {
  static const std::vector<Track> table = {
      {"music_menu.ogg", 31, 96, 45, {0, 5, 2, 6, 0, 5, 3, 4}, false, 0.1f},
      {"music_battle.ogg", 47, 132, 40, {0, 0, 5, 6, 0, 0, 3, 4}, true, 0.1f},
      // The intro's theme and the ending's broader take on it.
      {"music_theme.ogg", 53, 84, 43, {0, 3, 5, 4, 0, 3, 6, 4}, false, 0.1f},
      {"music_theme_orchestral.ogg", 59, 72, 43, {0, 3, 5, 4, 0, 5, 6, 0}, false, 0.1f},
      // The campaign's starmap between battles: slow, open, a long way from home.
      {"music_mission2.ogg", 61, 76, 38, {0, 5, 3, 6, 0, 5, 4, 4}, false, 0.1f},
  };
  return table;
}

// Equal temperament around A4: note 69 gives 440 Hz, note 45 gives 440 / 4 = 110 Hz, and each step
// of 12 doubles the frequency.
double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12);
}

// Mixes one Track into two double buffers sized for both passes; note() and kick() add into them,
// and render() produces the output.
class MusicRenderer {
 public:
  // Keeps a reference to the track, so the Track must outlive the renderer; seconds should cover
  // both passes, as main computes it.
  MusicRenderer(const Track& track, double seconds)
      : track_(track), left_(static_cast<std::size_t>(seconds * musicRate)), right_(left_.size()) {}

  // A note: oscillator at `hz`, starting at `start` seconds, lasting `length`.
  void note(Wave wave, double hz, double start, double length, double attack, double decay,
            double cutoff, double gain, double pan, std::uint32_t seed) {
    NoiseSource noise(seed);
    LowPass filter;
    double phase = 0;
    // Start and length are truncated to whole frames, and the loop stops at the buffer's end, so
    // notes running past the piece are cut off.
    std::size_t from = static_cast<std::size_t>(start * musicRate);
    std::size_t count = static_cast<std::size_t>(length * musicRate);
    // Pan in [-1, 1] lowers only the far side: pan -0.6 keeps full gain on the left and 0.4 of it
    // on the right, and pan 0 keeps both sides at full gain.
    double leftGain = gain * std::min(1.0, 1 - pan), rightGain = gain * std::min(1.0, 1 + pan);
    for (std::size_t i = 0; i < count && from + i < left_.size(); ++i) {
      double t = static_cast<double>(i) / musicRate;
      // Ramps the last 50 ms of every note down to zero; a note shorter than 50 ms starts below
      // full level.
      double release = std::min(1.0, (length - t) / 0.05);  // no clicks at note ends
      // Each note has its own filter and noise state from its seed, so equal notes render
      // identically.
      double value = filter.step(oscillator(wave, phase, noise), cutoff, musicRate);
      phase += hz / musicRate;
      phase -= std::floor(phase);
      value *= envelope(t, attack, decay) * release;
      left_[from + i] += value * leftGain;
      right_[from + i] += value * rightGain;
    }
  }

  // A kick drum: a sine falling in pitch.
  void kick(double start) {
    // 0.3 s of sound, 13230 frames at 44100 Hz, unless the buffer ends first.
    std::size_t from = static_cast<std::size_t>(start * musicRate);
    double phase = 0;
    for (std::size_t i = 0;
         i < static_cast<std::size_t>(0.3 * musicRate) && from + i < left_.size(); ++i) {
      double t = static_cast<double>(i) / musicRate;
      // The sweep's progress reaches 1 at 0.12 s, so the pitch drop from 130 Hz toward 42 Hz
      // happens within the first 0.12 s of the hit.
      phase += sweep(130, 42, t / 0.12) / musicRate;
      double value = std::sin(2 * synthPi * phase) * envelope(t, 0.001, 0.09) * 0.55;
      left_[from + i] += value;
      right_[from + i] += value;
    }
  }

  // Renders the piece twice in a row (so its end echoes into its start) and
  // returns the second pass as stereo floats.
  std::vector<float> render() {
    // Two passes of the progression are rendered back to back; whatever rings past the end of pass
    // one, such as pad tails and echoes, sounds over the start of pass two, which is the part
    // kept.
    const Track& t = track_;
    // Natural minor intervals in semitones above the key note.
    static const int scale[] = {0, 2, 3, 5, 7, 8, 10};
    auto degreeNote = [&](int degree) {
      // Floor division for negative degrees: degree -1 gives octave -1 and step 6, which is
      // rootMidi - 12 + 10, two semitones below the key.
      int octave = degree / 7 - (degree < 0 && degree % 7 ? 1 : 0);
      int step = ((degree % 7) + 7) % 7;
      return t.rootMidi + 12 * octave + scale[step];
    };
    // At 96 bpm a beat is 0.625 s and a bar 2.5 s, so eight bars make a 20 s pass.
    double beat = 60.0 / t.bpm, bar = 4 * beat;
    int bars = static_cast<int>(t.progression.size());
    // One stream shared by both passes, so the kept second pass draws different arpeggio choices
    // from the first.
    NoiseSource choice(t.seed);
    for (int pass = 0; pass < 2; ++pass) {
      for (int b = 0; b < bars; ++b) {
        // Pass 1 bar 0 starts at bars * bar seconds, the midpoint of the buffer that render()
        // keeps from.
        double barStart = (pass * bars + b) * bar;
        int root = t.progression[b];
        // Scale degrees root, root+2 and root+4 make a triad in key, raised an octave; degree 0
        // gives key note + 12, + 15 and + 19.
        int chord[3] = {degreeNote(root) + 12, degreeNote(root + 2) + 12,
                        degreeNote(root + 4) + 12};
        // Pad: two detuned saws per chord tone, one to each side.
        for (int n = 0; n < 3; ++n) {
          // Each pad note lasts bar + 0.05 s so it overlaps the next chord by the 50 ms release;
          // the two copies are detuned by ±0.15 % and panned apart.
          note(Wave::Saw, midiHz(chord[n]) * 1.0015, barStart, bar + 0.05, 0.35, 4.0, 1100, 0.045,
               -0.6, 100 + n);
          note(Wave::Saw, midiHz(chord[n]) * 0.9985, barStart, bar + 0.05, 0.35, 4.0, 1100, 0.045,
               0.6, 200 + n);
        }
        // Bass on eighths.
        for (int e = 0; e < 8; ++e) {
          // Without drums the bass plays only even eighths, that is on the beat.
          if (!t.drums && e % 2) continue;
          note(Wave::Triangle, midiHz(degreeNote(root) - 12), barStart + e * beat / 2, beat / 2,
               0.004, 0.25, 900, 0.33, 0, 300);
        }
        // Arpeggio on sixteenths with a little variation drawn from the seed.
        for (int s = 0; s < 16; ++s) {
          // When the draw exceeds 0.6 the arpeggio skips ahead one chord tone for that sixteenth.
          int pick = (s + (choice.next() > 0.6 ? 1 : 0)) % 3;
          // Sixteenths 4-7 and 12-15 of each bar are raised an octave.
          double hz = midiHz(chord[pick] + 12 * ((s / 4) % 2));
          double when = barStart + s * beat / 4;
          note(Wave::Square, hz, when, beat / 4, 0.002, 0.09, 2600, 0.06, s % 2 ? 0.35 : -0.35,
               400);
          // Echoes are queued now and mixed after both passes, three sixteenths later and panned
          // to the opposite side.
          delayed_.push_back({hz, when + 0.75 * beat, s % 2 ? -0.35 : 0.35});
        }
        // Kick on beats 1 and 3, a noise snare on 2 and 4, and a short bright noise hit on every
        // off-beat eighth.
        if (t.drums) {
          for (int q = 0; q < 4; ++q) {
            double when = barStart + q * beat;
            if (q % 2 == 0) kick(when);
            if (q % 2 == 1) note(Wave::Noise, 1, when, 0.2, 0.001, 0.06, 4500, 0.3, 0, 500 + q);
            note(Wave::Noise, 1, when + beat / 2, 0.05, 0.001, 0.012, 16000, 0.12, 0.2, 600 + q);
          }
        }
      }
    }
    // The arpeggio's echo, a dotted eighth later on the other side.
    for (const Echo& echo : delayed_)
      note(Wave::Square, echo.hz, echo.when, 0.2, 0.002, 0.09, 1800, 0.025, echo.pan, 401);
    // The second pass's frames; for the menu track 40 s is 1,764,000 frames and half is 882,000.
    std::size_t half = left_.size() / 2;
    // Interleaved stereo, left then right for each frame.
    std::vector<float> out(half * 2);
    for (std::size_t i = 0; i < half; ++i) {
      // Echoes that spill past the second pass run into its start, as when looping.
      double l =
          left_[half + i] + (i < half && half * 2 + i < left_.size() ? left_[half * 2 + i] : 0);
      double r =
          right_[half + i] + (i < half && half * 2 + i < right_.size() ? right_[half * 2 + i] : 0);
      // tanh at 0.9 input gain bounds each channel to (-1, 1).
      out[i * 2] = static_cast<float>(std::tanh(l * 0.9));
      out[i * 2 + 1] = static_cast<float>(std::tanh(r * 0.9));
    }
    return out;
  }

 private:
  // An arpeggio note to repeat later: its pitch, start time in seconds and pan.
  struct Echo {
    double hz, when, pan;
  };
  const Track& track_;
  std::vector<double> left_, right_;
  std::vector<Echo> delayed_;
};

}  // namespace

// Writes every effect, then the mission sounds, then the music, and stops at the first failure:
// exit 2 for bad usage, 1 for a failed write.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds DATA_DIR\n");
    return 2;
  }
  std::string sfx = std::string(argv[1]) + "/sfx/";
  std::error_code ignored;
  // Errors are ignored here; a missing folder shows up as the first failed write.
  std::filesystem::create_directories(sfx, ignored);
  std::vector<Effect> effects = effectTable();
  // Enemy and boss effects are appended after the base table; all of them are written into the
  // same sfx folder by file name.
  effects.insert(effects.end(), enemy_sounds::enemyEffects().begin(),
                 enemy_sounds::enemyEffects().end());
  effects.insert(effects.end(), boss_sounds::bossEffects().begin(),
                 boss_sounds::bossEffects().end());
  for (const Effect& effect : effects) {
    // Effects are written as 16-bit WAV at effectRate.
    if (!writeBytes(sfx + effect.file, wavBytes(renderEffect(effect), 1, effectRate))) {
      std::fprintf(stderr, "make_sounds: could not write %s%s\n", sfx.c_str(), effect.file);
      return 1;
    }
  }
  if (!mission_sounds::writeMissionSounds(sfx)) return 1;
  for (const Track& track : musicTable()) {
    // Two passes of progression-length bars at four beats each: 2 * 8 * 4 * 60 / 96 = 40 s for the
    // menu track.
    double seconds = 2 * track.progression.size() * 4 * 60.0 / track.bpm;
    std::vector<float> music = MusicRenderer(track, seconds).render();
    std::string bytes = oggVorbisBytes(music, musicRate, track.quality, track.file);
    // An empty encoder result counts as a failure, like a failed write.
    if (bytes.empty() || !writeBytes(sfx + track.file, bytes)) {
      std::fprintf(stderr, "make_sounds: could not write %s%s\n", sfx.c_str(), track.file);
      return 1;
    }
  }
  return 0;
}
