// Synthesises every sound of the app from code, so the files under data/Audio can be made again
// at any time: a short looping tune per realm (each with its own key, tempo and instruments),
// the interface effects (clicks, pops, chimes, swishes) and footsteps for every surface.
//
//   audio_gen DATA_DIR        writes DATA_DIR/Audio/{Music,SFX,Footsteps}/*.ogg and the storybook's
//                             page-turn pairs DATA_DIR/Audio/SFX/StoryBook/PageFlip{Start,End}_<k>.ogg
//
// Everything is drawn from a fixed-seed generator, so a run gives the same sounds every time.
// Sounds are kept soft and bright for young ears: major and pentatonic scales, gentle attacks,
// no harsh noise, peaks well below full scale.
#include "tools/audio_gen/AudioGen.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = audio_gen::kRate;
constexpr double kPi = 3.14159265358979323846;

// --- randomness and small signal helpers ---

struct Rng {
  // The whole state of the generator. Each draw moves it on, so adding, dropping or reordering a
  // draw changes every later sound made from the same generator.
  std::uint64_t s;
  // Passes the seed through one step, so neighbouring seeds such as 100 and 101 start from states
  // far apart.
  explicit Rng(std::uint64_t seed) : s(seed * 6364136223846793005ull + 1442695040888963407ull) {}
  std::uint32_t Next() {
    // The multiplication is meant to overflow: unsigned arithmetic wraps modulo 2^64.
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    // Keeps the top 31 bits, as the low bits of such a generator repeat after short cycles. Unit
    // divides by 2^31 to match, so it stays below 1 and Below(n) stays below n.
    return static_cast<std::uint32_t>(s >> 33);
  }
  double Unit() { return Next() / 2147483648.0; }          // [0, 1)
  double Signed() { return Unit() * 2.0 - 1.0; }           // [-1, 1)
  int Below(int n) { return static_cast<int>(Unit() * n); }
};

// Note 69 is 440 Hz and twelve notes double the frequency, so 60 gives about 261.6 Hz. The note is
// a double, so fractions of a semitone work too.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
// Cuts off any fraction of a sample: 0.5 s gives 24000.
int Samples(double seconds) { return static_cast<int>(seconds * kRate); }

using Mono = std::vector<float>;
// Both channels must keep the same length, since size() looks only at the left one.
struct Stereo {
  Mono l, r;
  explicit Stereo(int n = 0) : l(static_cast<std::size_t>(n), 0.0f), r(static_cast<std::size_t>(n), 0.0f) {}
  int size() const { return static_cast<int>(l.size()); }
};

// Adds a mono sound at `at` with a pan in -1..1; past the end it wraps (for seamless loops).
void Mix(Stereo& out, const Mono& sound, int at, float gain, float pan, bool wrap) {
  // Equal-power panning: the squares of the two gains add up to gain squared, so a sound keeps its
  // loudness wherever it sits. A pan of -0.2 gives about 0.775 left and 0.632 right.
  const float gl = gain * std::sqrt(0.5f * (1.0f - pan)), gr = gain * std::sqrt(0.5f * (1.0f + pan));
  const int n = out.size();
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // With wrap, a tail that runs past the end is added to the start, where it is heard when the
    // loop comes round. Without it the tail is dropped. The start must not be negative, and
    // wrapping needs a non-empty target.
    int j = at + static_cast<int>(i);
    if (j >= n) {
      if (!wrap) break;
      j %= n;
    }
    out.l[static_cast<std::size_t>(j)] += sound[i] * gl;
    out.r[static_cast<std::size_t>(j)] += sound[i] * gr;
  }
}

void Mix(Mono& out, const Mono& sound, int at, float gain) {
  // The target keeps its length and whatever runs past its end is dropped. The start must not be
  // negative.
  for (std::size_t i = 0; i < sound.size() && at + i < out.size(); ++i) out[at + i] += sound[i] * gain;
}

// Attack and exponential decay, with a short fade at the very end so nothing clicks.
float Envelope(int i, int n, double attack, double decay) {
  // Rises in a straight line during the attack, then decays. The decay is the time to fall to
  // about 37 percent, not the length of the sound.
  const double t = static_cast<double>(i) / kRate;
  double e = t < attack ? t / attack : std::exp(-(t - attack) / decay);
  // The closing fade takes 10 ms or a quarter of the sound, whichever is shorter. Below four
  // samples it is zero long, and the next condition is then false for every valid i, so there is
  // no division by zero.
  const int tail = std::min(n / 4, Samples(0.01));
  if (i > n - tail) e *= static_cast<double>(n - i) / tail;
  return static_cast<float>(e);
}

void LowPass(Mono& x, double hz) {
  // A one-pole filter: each output moves a fraction of the way to the input. At 2500 Hz the
  // fraction is about 0.28. The slope is gentle, so a caller that wants a steeper one runs it
  // twice.
  const double a = 1.0 - std::exp(-2.0 * kPi * hz / kRate);
  double y = 0;
  for (float& v : x) v = static_cast<float>(y += a * (v - y));
}

void HighPass(Mono& x, double hz) {
  // What the low pass lets through is taken away from the signal, so the copy has to be made
  // before filtering.
  Mono low = x;
  LowPass(low, hz);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] -= low[i];
}

Mono Noise(Rng& rng, double seconds) {
  Mono n(static_cast<std::size_t>(Samples(seconds)));
  // One draw per sample, so a change of length also shifts whatever is drawn next from the same
  // generator.
  for (float& v : n) v = static_cast<float>(rng.Signed());
  return n;
}

void Normalise(Mono& x, float peak) {
  float m = 0;
  for (float v : x) m = std::max(m, std::fabs(v));
  // Quiet sounds are raised as well as loud ones lowered. Silence is left alone, as its peak of
  // zero cannot be divided by.
  if (m > 0)
    for (float& v : x) v *= peak / m;
}

void Normalise(Stereo& x, float peak) {
  // One peak for both channels, so the scaling does not shift the stereo balance.
  float m = 0;
  for (int i = 0; i < x.size(); ++i) m = std::max({m, std::fabs(x.l[i]), std::fabs(x.r[i])});
  if (m > 0)
    for (int i = 0; i < x.size(); ++i) {
      x.l[i] *= peak / m;
      x.r[i] *= peak / m;
    }
}

// --- instruments ---

// The level of a partial at f: overtones high above the voice fade away (-8 dB at 4 kHz, -16 dB
// at 5.6 kHz), so that the tunes sound bright but never shrill and the band above 5 kHz stays as
// even as the rhythm: a melody that climbs does not bring a wash of sharp overtones with it.
double HighPartialLevel(double f) { return 1.0 / (1.0 + std::pow(f / 3000.0, 6)); }

// Partials (ratio, level, decay seconds) with a soft attack.
Mono Partials(double freq, double seconds, std::initializer_list<std::array<double, 3>> partials, double attack = 0.004) {
  const int n = Samples(seconds);
  Mono out(static_cast<std::size_t>(n));
  for (const auto& p : partials) {
    const double f = freq * p[0];
    // Leaves out partials above 21600 Hz. From half the sample rate, 24000 Hz, they would fold
    // back as false lower tones.
    if (f > kRate * 0.45) continue;
    const double level = p[1] * HighPartialLevel(f);
    const double w = 2 * kPi * f / kRate;
    // Each partial has its own decay within the shared attack, so a short decay on the high ones
    // gives a bright strike that mellows as it rings.
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] += static_cast<float>(level * std::sin(w * i)) * Envelope(i, n, attack, p[2]);
  }
  return out;
}

// The upper ratios 3.01 and 4.2 are not whole numbers, which gives the slightly metallic ring.
Mono Bell(double f, double s) { return Partials(f, s, {{1, 1, 0.9}, {2.0, 0.35, 0.5}, {3.01, 0.12, 0.3}, {4.2, 0.06, 0.18}}); }
// The partials at 4 and 10 times the pitch die within a few hundredths of a second, which leaves a
// nearly pure tone after the knock.
Mono Marimba(double f, double s) { return Partials(f, s, {{1, 1, 0.35}, {4.0, 0.25, 0.05}, {10.0, 0.05, 0.02}}, 0.002); }
Mono SteelPan(double f, double s) { return Partials(f, s, {{1, 1, 0.6}, {2.0, 0.5, 0.35}, {2.5, 0.12, 0.25}, {3.0, 0.2, 0.2}}, 0.003); }
Mono Bass(double f, double s) { return Partials(f, s, {{1, 1, 0.5}, {2, 0.3, 0.3}, {3, 0.08, 0.2}}, 0.01); }

// A plucked string (a short delay line with an averaging filter).
Mono Pluck(double f, double seconds, Rng& rng) {
  const int n = Samples(seconds);
  // The delay is a whole number of samples, so the pitch is rounded: 440 Hz gives 109 samples,
  // about 440.4 Hz. At least two are needed, so that the averaging below has two different cells.
  const int period = std::max(2, static_cast<int>(kRate / f));
  std::vector<float> line(static_cast<std::size_t>(period));
  // The noise burst is the pluck; its random contents make each note slightly different, even at
  // the same pitch.
  for (float& v : line) v = static_cast<float>(rng.Signed());
  // A softer excitation: smooth the burst first.
  for (int k = 0; k < 3; ++k)
    for (int i = 1; i < period; ++i) line[static_cast<std::size_t>(i)] = 0.5f * (line[static_cast<std::size_t>(i)] + line[static_cast<std::size_t>(i - 1)]);
  Mono out(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::size_t a = static_cast<std::size_t>(i % period), b = static_cast<std::size_t>((i + 1) % period);
    out[static_cast<std::size_t>(i)] = line[a];
    // Each pass round the line averages neighbours, which dulls high overtones first. The two
    // weights add up to 0.996, so the whole string also loses a little energy on every round.
    line[a] = 0.498f * (line[a] + line[b]);
  }
  // The string decays by itself. With a decay of 10 s the envelope mainly adds the quick attack
  // and the fade at the end.
  for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] *= Envelope(i, n, 0.001, 10.0);
  return out;
}

// A breathy flute: a sine with a little overtone, vibrato and a slow attack.
Mono Flute(double f, double seconds, Rng& rng) {
  const int n = Samples(seconds);
  Mono out(static_cast<std::size_t>(n));
  double phase = 0;
  Mono breath = Noise(rng, seconds);
  LowPass(breath, 2500);
  LowPass(breath, 2500);
  // The overtones are weakened by their own frequency, so a high note gets a plainer tone.
  const double second = 0.18 * HighPartialLevel(2 * f), third = 0.05 * HighPartialLevel(3 * f);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The vibrato is 5 Hz and at most 0.4 percent of the pitch, and it grows over the first third
    // of a second.
    const double vib = 1.0 + 0.004 * std::sin(2 * kPi * 5.0 * t) * std::min(1.0, t * 3);
    // The phase is summed step by step because the frequency changes; computing it from the time
    // alone would bend the pitch wrongly.
    phase += 2 * kPi * f * vib / kRate;
    // Fades in over 0.06 s and out over 0.08 s. A note shorter than the two together does not
    // reach full level.
    double env = std::min(1.0, t / 0.06) * std::min(1.0, (seconds - t) / 0.08);
    env = std::max(0.0, env);
    out[static_cast<std::size_t>(i)] =
        static_cast<float>(env * (std::sin(phase) + second * std::sin(2 * phase) + third * std::sin(3 * phase)) + env * 0.04 * breath[static_cast<std::size_t>(i)]);
  }
  return out;
}

// A soft pad chord: detuned sines, slow in and out.
Mono Pad(const std::vector<double>& freqs, double seconds) {
  const int n = Samples(seconds);
  Mono out(static_cast<std::size_t>(n));
  for (double f : freqs)
    for (double detune : {-0.003, 0.003}) {
      // Two sines 0.3 percent either side of each tone beat slowly against each other: around 220
      // Hz they lie about 1.3 Hz apart.
      const double w = 2 * kPi * f * (1 + detune) / kRate;
      for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] += static_cast<float>(0.25 * std::sin(w * i));
    }
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    out[static_cast<std::size_t>(i)] *= static_cast<float>(std::min(1.0, t / 0.4) * std::max(0.0, std::min(1.0, (seconds - t) / 0.5)));
  }
  return out;
}

Mono Kick(double seconds = 0.18) {
  const int n = Samples(seconds);
  Mono out(static_cast<std::size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch drops quickly from 120 Hz towards 50 Hz, which gives the thump. The phase is
    // summed because of that change.
    phase += 2 * kPi * (50 + 70 * std::exp(-t * 30)) / kRate;
    out[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(phase)) * Envelope(i, n, 0.002, 0.06);
  }
  return out;
}

Mono Shaker(Rng& rng, double seconds = 0.06) {
  Mono n = Noise(rng, seconds);
  // The two filters leave a band of roughly 5 to 11 kHz.
  HighPass(n, 5000);
  LowPass(n, 11000);
  for (std::size_t i = 0; i < n.size(); ++i) n[i] *= Envelope(static_cast<int>(i), static_cast<int>(n.size()), 0.005, 0.02);
  return n;
}

Mono WoodBlock(double f = 900) { return Partials(f, 0.08, {{1, 1, 0.025}, {2.7, 0.3, 0.012}}, 0.0005); }

// A pitch sweep with a decay: pops, bubbles, boops.
Mono Sweep(double from, double to, double seconds, double decay, double wobble = 0) {
  const int n = Samples(seconds);
  Mono out(static_cast<std::size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    // Here t is the fraction of the sweep that has passed, not seconds.
    const double t = static_cast<double>(i) / n;
    // Moves by equal ratios, as the ear hears pitch: from 300 to 1100 Hz the halfway point is
    // about 574 Hz, not 700. Both ends must be above zero.
    double f = from * std::pow(to / from, t);
    // The wobble is a share of the pitch, 30 times a second, so t is turned back into seconds
    // first.
    if (wobble > 0) f *= 1 + wobble * std::sin(2 * kPi * 30 * t * seconds);
    phase += 2 * kPi * f / kRate;
    out[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(phase)) * Envelope(i, n, 0.002, decay);
  }
  return out;
}

// Noise through a moving band: swishes and page turns.
Mono Swish(Rng& rng, double seconds, double fromHz, double toHz, double peakAt = 0.4) {
  Mono n = Noise(rng, seconds);
  Mono out(n.size());
  double low = 0, band = 0;
  for (std::size_t i = 0; i < n.size(); ++i) {
    const double t = static_cast<double>(i) / n.size();
    const double f = fromHz * std::pow(toHz / fromHz, t);
    // The cap at a fifth of the sample rate, 9600 Hz, limits the coefficient to about 1.18 so that
    // the filter does not run away.
    const double k = 2 * std::sin(kPi * std::min(f, kRate * 0.2) / kRate);
    // The low output is updated from the previous band value, and the band then uses the new low
    // value. The filter depends on this order.
    low += k * band;
    band += k * (n[i] - low - 0.7 * band);  // a state-variable filter's band output
    // A triangle that peaks at peakAt and is squared below for a softer start and end: with a peak
    // at 0.4, a fifth of the way in gives 0.5 and a level of 0.25.
    const double env = t < peakAt ? t / peakAt : (1 - t) / (1 - peakAt);
    out[i] = static_cast<float>(band * env * env);
  }
  return out;
}

// --- music ---

struct Tune {
  std::string name;
  int root;                   // MIDI note of the key
  std::vector<int> scale;     // semitones above the root
  double bpm;
  // These index the scale, so the same number can mean different intervals: degree 3 is 5
  // semitones in the major scale but 7 in the five-note one.
  std::vector<int> chords;    // scale degrees, one per bar (8 bars)
  enum Lead { kBell, kMarimba, kFlute, kPluck, kSteel } lead;
  enum Accompaniment { kArpeggio, kPad, kOffbeat } accompaniment;
  bool bass, kick, shaker, woodblock;
  std::uint64_t seed;
  // The chance that an off-beat eighth is silent. It is last so that a table row can leave it out.
  double restChance = 0.18;
};

// The struck and plucked instruments ring on past their slot, while the flute stops a little early
// so that repeated notes stay apart. Only the flute and the pluck draw from the generator.
Mono LeadNote(Tune::Lead lead, double f, double seconds, Rng& rng) {
  switch (lead) {
    case Tune::kBell: return Bell(f, seconds + 0.6);
    case Tune::kMarimba: return Marimba(f, seconds + 0.3);
    case Tune::kFlute: return Flute(f, seconds * 0.95, rng);
    case Tune::kPluck: return Pluck(f, seconds + 0.5, rng);
    case Tune::kSteel: return SteelPan(f, seconds + 0.5);
  }
  return {};
}

double ScaleNote(const Tune& tune, int degree, int octave) {
  const int size = static_cast<int>(tune.scale.size());
  // Division rounded down, so degrees below zero land in the octave below. In a seven-note major
  // scale, degree -1 gives octave -1 and d = 6, one semitone under the root; degree 9 gives one
  // octave up and d = 2, 16 semitones above it.
  int oct = octave + (degree >= 0 ? degree / size : -((-degree + size - 1) / size));
  int d = ((degree % size) + size) % size;
  return Midi(tune.root + 12 * oct + tune.scale[static_cast<std::size_t>(d)]);
}

Stereo MakeTune(const Tune& tune) {
  // The generator comes from the tune's own seed, so a tune sounds the same made alone or in a
  // full run. Melody, accompaniment and shaker share it in turn, so a change to one alters the
  // random parts after it.
  Rng rng(tune.seed);
  const double beat = 60.0 / tune.bpm;
  const int bars = static_cast<int>(tune.chords.size());
  const int total = Samples(beat * 4 * bars);
  Stereo out(total);
  const int size = static_cast<int>(tune.scale.size());

  // The melody: two-bar phrases A A' B A'' over eighth notes, on chord tones at strong beats,
  // ending on the key note.
  std::vector<std::vector<int>> phrases;
  auto makePhrase = [&](int startDegree) {
    std::vector<int> p;
    int d = startDegree;
    for (int i = 0; i < 16; ++i) {
      if (i % 4 == 0) {
        const int chord = tune.chords[static_cast<std::size_t>((i / 8) % bars)];
        const int tones[3] = {chord, chord + 2, chord + 4};
        // On every fourth eighth the melody jumps to the nearest chord tone, trying each tone an
        // octave down, in place and an octave up. From d = 3 over chord 0 in a seven-note scale,
        // tones 2 and 4 are equally near; the first one found, 2, is kept.
        int best = tones[0];
        for (int t : tones)
          for (int o = -size; o <= size; o += size)
            if (std::abs(t + o - d) < std::abs(best - d)) best = t + o;
        d = best;
      } else {
        // Between those points it wanders by scale steps. Moves of one step are listed twice, so
        // they are twice as likely as staying or leaping, and the moves add up to zero, so there
        // is no drift.
        const int steps[] = {-2, -1, -1, 0, 1, 1, 2};
        d += steps[rng.Below(7)];
      }
      d = std::clamp(d, -2, size + 4);
      // Only odd eighths may rest, and a number is drawn only for them. The rest does not touch d,
      // so the walk goes on beneath it.
      p.push_back(i % 2 == 1 && rng.Unit() < tune.restChance ? -100 : d);
    }
    return p;
  };
  std::vector<int> a = makePhrase(0), b = makePhrase(4);
  std::vector<int> a2 = a, a3 = a;
  // The varied answer moves notes a step; a rest stays a rest (moved, its marker would become a
  // note far below hearing, which a pluck plays as a burst of its noise excitation).
  for (int i = 8; i < 16; ++i) {
    const int d = a[static_cast<std::size_t>(i)];
    // Strong beats keep their chord tone, as the step is multiplied by zero there. The number is
    // drawn even for a rest, which keeps the later draws in place.
    const int step = (rng.Unit() < 0.5 ? 1 : -1) * (i % 4 == 0 ? 0 : 1);
    if (d != -100) a2[static_cast<std::size_t>(i)] = d + step;
  }
  // The last phrase closes on degree 0 at position 12, followed by rests; the playing loop holds
  // that note for a whole beat.
  a3[14] = -100;
  a3[15] = -100;
  a3[12] = 0;
  a3[13] = -100;
  phrases = {a, a2, b, a3};
  int at = 0;
  // Cut to a whole sample. At 104 beats a minute an eighth is 13846 samples, so 64 of them make
  // 886144 against a loop of 886153: the last notes sit a few samples early.
  const int eighth = Samples(beat / 2);
  // Each phrase covers two bars, so eight bars use the four phrases once each.
  for (int ph = 0; ph < bars / 2; ++ph) {
    const auto& p = phrases[static_cast<std::size_t>(ph % 4)];
    for (int i = 0; i < 16; ++i, at += eighth) {
      const int d = p[static_cast<std::size_t>(i)];
      if (d == -100) continue;
      // Hold a note through a following rest.
      double len = beat / 2;
      if (i + 1 < 16 && p[static_cast<std::size_t>(i + 1)] == -100) len = beat;
      Mono note = LeadNote(tune.lead, ScaleNote(tune, d, 1), len, rng);
      Mix(out, note, at, 0.42f, -0.2f, true);
    }
  }

  // Accompaniment and bass, bar by bar.
  const int barLen = Samples(beat * 4);
  for (int bar = 0; bar < bars; ++bar) {
    const int chord = tune.chords[static_cast<std::size_t>(bar)];
    const int start = bar * barLen;
    // Every second scale degree, which gives an ordinary triad in the seven-note scales.
    std::vector<double> tones = {ScaleNote(tune, chord, 0), ScaleNote(tune, chord + 2, 0), ScaleNote(tune, chord + 4, 0)};
    if (tune.accompaniment == Tune::kPad) {
      // The pad lasts 0.3 s longer than the bar, so its fade-out overlaps the next chord. The last
      // one wraps into the first bar.
      Mix(out, Pad(tones, beat * 4 + 0.3), start, 0.28f, 0.25f, true);
    } else if (tune.accompaniment == Tune::kArpeggio) {
      const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
      for (int k = 0; k < 8; ++k) {
        const double f = tones[static_cast<std::size_t>(order[k])] * (k >= 4 ? 2.0 : 2.0);
        // Tunes led by a pluck get a marimba here, so that the accompaniment stands apart from the
        // melody.
        Mix(out, tune.lead == Tune::kPluck ? Marimba(f, beat * 0.8) : Pluck(f, beat * 1.2, rng), start + k * eighth, 0.16f, 0.35f, true);
      }
    } else {
      for (int k = 0; k < 4; ++k)
        for (double f : tones) Mix(out, Marimba(f * 2, beat * 0.4), start + k * 2 * eighth + eighth, 0.09f, 0.3f, true);
    }
    if (tune.bass) {
      const double f = ScaleNote(tune, chord, -1);
      Mix(out, Bass(f, beat * 1.8), start, 0.38f, 0.0f, true);
      // The second bass note comes on the third beat. In odd bars it is a fifth higher, a ratio of
      // 1.5.
      Mix(out, Bass(f * (bar % 2 ? 1.5 : 1.0), beat * 1.6), start + 2 * Samples(beat), 0.3f, 0.0f, true);
    }
    for (int k = 0; k < 8; ++k) {
      const int t = start + k * eighth;
      if (tune.kick && k % 4 == 0) Mix(out, Kick(), t, 0.32f, 0.0f, true);
      if (tune.shaker) Mix(out, Shaker(rng), t, k % 2 ? 0.05f : 0.08f, 0.4f, true);
      // Eighths 3 and 6 lie off the kick's 0 and 4, which gives a light syncopation.
      if (tune.woodblock && (k == 3 || k == 6)) Mix(out, WoodBlock(k == 3 ? 800 : 1000), t, 0.12f, -0.4f, true);
    }
  }
  // Done last, since the layers add up to a level that is not known before.
  Normalise(out, 0.7f);
  return out;
}

std::vector<Tune> Tunes() {
  const std::vector<int> major = {0, 2, 4, 5, 7, 9, 11};
  // The modes differ from major by a semitone or two: this one raises the fourth from 5 to 6, the
  // next lowers the seventh from 11 to 10, and dorian lowers the third and the seventh.
  const std::vector<int> lydian = {0, 2, 4, 6, 7, 9, 11};
  const std::vector<int> mixolydian = {0, 2, 4, 5, 7, 9, 10};
  const std::vector<int> dorian = {0, 2, 3, 5, 7, 9, 10};
  // With five notes the degrees count differently, so the tune that uses this scale has chords of
  // its own: degrees 2 and 3 are 5 and 7 semitones above the root.
  const std::vector<int> minorPent = {0, 3, 5, 7, 10};
  // Progressions by scale degree, 0 = the key chord.
  const std::vector<int> pop = {0, 4, 5, 3, 0, 4, 3, 0};
  const std::vector<int> gentle = {0, 3, 0, 4, 0, 3, 4, 0};
  const std::vector<int> bright = {0, 5, 3, 4, 0, 5, 3, 4};
  using T = Tune;
  // The order here is the order of TuneNames and of writing. Each row ends with its seed; one row
  // also adds a rest chance of 0.35 to make its melody sparser.
  return {
      {"Hub", 60, major, 104, pop, T::kMarimba, T::kArpeggio, true, true, true, false, 11},
      {"Quenmoor", 67, major, 92, gentle, T::kFlute, T::kArpeggio, true, false, false, true, 12},
      {"Forest", 65, major, 88, gentle, T::kFlute, T::kPad, true, false, false, true, 13},
      {"BrundoAndSabrae", 70, major, 112, bright, T::kBell, T::kOffbeat, true, true, false, false, 14},
      {"SummerDay", 69, major, 120, pop, T::kPluck, T::kOffbeat, true, true, true, false, 15},
      {"Zintobo", 64, minorPent, 100, {0, 2, 3, 2, 0, 2, 3, 0}, T::kMarimba, T::kPad, true, false, true, true, 16},
      {"ZintoboMurkvale", 62, dorian, 76, {0, 3, 0, 6, 0, 3, 6, 0}, T::kBell, T::kPad, true, false, false, false, 17, 0.35},
      {"Kestrow4", 60, lydian, 116, bright, T::kBell, T::kArpeggio, true, true, false, false, 18},
      {"Sarandor", 63, major, 108, pop, T::kFlute, T::kOffbeat, true, true, false, true, 19},
      {"Ulvenne2", 65, major, 96, bright, T::kMarimba, T::kPad, true, false, true, false, 20},
      {"Maxovars", 67, mixolydian, 124, {0, 6, 3, 0, 0, 6, 4, 0}, T::kPluck, T::kArpeggio, true, true, true, false, 21},
      {"HubBeachMusic", 60, major, 100, gentle, T::kSteel, T::kOffbeat, true, false, true, false, 22},
      {"Orvessa", 62, major, 84, gentle, T::kFlute, T::kPad, true, false, false, false, 23},
      {"Zamirel", 64, major, 110, pop, T::kBell, T::kArpeggio, true, true, false, true, 24},
      {"SummerEvent", 67, major, 128, bright, T::kSteel, T::kArpeggio, true, true, true, true, 25},
  };
}

// --- effects ---

Mono Concat(std::initializer_list<std::pair<Mono, double>> parts, double total) {
  // The second value of each part is its start in seconds. Parts may overlap, and total fixes the
  // length, so anything beyond it is cut. A braced list is evaluated from left to right, so random
  // parts draw in the order written.
  Mono out(static_cast<std::size_t>(Samples(total)));
  for (const auto& [sound, at] : parts) Mix(out, sound, Samples(at), 1.0f);
  return out;
}

Mono Arpeggio(std::initializer_list<double> notes, double gap, double ring, bool marimba = false) {
  // Leaves room for every note to ring in full. A gap of 0 starts all notes together, which makes
  // a chord.
  Mono out(static_cast<std::size_t>(Samples(gap * notes.size() + ring)));
  int i = 0;
  for (double n : notes) Mix(out, marimba ? Marimba(Midi(n), ring) : Bell(Midi(n), ring), Samples(gap * i++), 1.0f);
  return out;
}

struct Effect {
  std::string name;
  std::function<Mono(Rng&)> make;
};

// The position in this list decides an effect's seed, counting from 100, and the footsteps go on
// from there. A row put in the middle therefore changes the random parts of the later effects and
// of all footsteps; a row at the end changes only the footsteps.
std::vector<Effect> Effects() {
  return {
      {"GenericButtonPress", [](Rng& r) { Mono m = Concat({{Marimba(Midi(79), 0.12), 0}, {Shaker(r, 0.01), 0}}, 0.14); return m; }},
      {"ButtonClickHigh", [](Rng&) { return Marimba(Midi(88), 0.09); }},
      {"ButtonClickLow", [](Rng&) { return Marimba(Midi(72), 0.11); }},
      {"Sparkle1", [](Rng&) { return Arpeggio({84, 88, 91}, 0.05, 0.5); }},
      {"Sparkle2", [](Rng&) { return Arpeggio({86, 89, 93}, 0.05, 0.5); }},
      {"Sparkle3", [](Rng&) { return Arpeggio({88, 91, 96}, 0.05, 0.5); }},
      {"ColourIn1", [](Rng& r) { return Concat({{Swish(r, 0.3, 1500, 5000), 0}, {Bell(Midi(76), 0.3), 0.05}}, 0.4); }},
      {"ColourIn2", [](Rng& r) { return Concat({{Swish(r, 0.3, 1800, 6000), 0}, {Bell(Midi(79), 0.3), 0.05}}, 0.4); }},
      {"ColourIn3", [](Rng& r) { return Concat({{Swish(r, 0.3, 2000, 7000), 0}, {Bell(Midi(83), 0.3), 0.05}}, 0.4); }},
      {"FindObject", [](Rng&) { return Arpeggio({79, 84}, 0.1, 0.7); }},
      {"FindWord6LettersOrLess", [](Rng&) { return Arpeggio({72, 76, 79}, 0.09, 0.7); }},
      {"FindWord7LettersOrMore", [](Rng&) { return Arpeggio({72, 76, 79, 84, 88}, 0.08, 0.8); }},
      {"SelectColour", [](Rng&) { return Sweep(420, 900, 0.12, 0.05); }},
      {"WordsearchTile", [](Rng&) { return Marimba(Midi(76), 0.2); }},
      {"StickerReleaseMouse", [](Rng& r) { return Concat({{Sweep(260, 120, 0.12, 0.04), 0}, {Swish(r, 0.08, 800, 400), 0}}, 0.14); }},
      {"Camera", [](Rng& r) { return Concat({{WoodBlock(1800), 0}, {Swish(r, 0.12, 4000, 2000, 0.1), 0.02}, {WoodBlock(1400), 0.12}}, 0.25); }},
      {"BubbleButton", [](Rng&) { return Sweep(300, 1100, 0.14, 0.06, 0.05); }},
      {"Reset", [](Rng& r) { return Concat({{Swish(r, 0.45, 5000, 600), 0}, {Sweep(500, 250, 0.3, 0.12), 0.1}}, 0.5); }},
      {"Click", [](Rng& r) { return Concat({{WoodBlock(2000), 0}, {Shaker(r, 0.01), 0}}, 0.06); }},
      {"ButtonShort", [](Rng&) { return Marimba(Midi(84), 0.08); }},
      {"PopHigh", [](Rng&) { return Sweep(1400, 500, 0.05, 0.02); }},
      {"PopLow", [](Rng&) { return Sweep(700, 250, 0.06, 0.025); }},
      {"Pageturn", [](Rng& r) { return Swish(r, 0.35, 1200, 4500, 0.55); }},
      {"Mistake", [](Rng&) { return Concat({{Sweep(Midi(64), Midi(63), 0.18, 0.12), 0}, {Sweep(Midi(60), Midi(58), 0.28, 0.16), 0.18}}, 0.5); }},
      {"Congratulations", [](Rng&) {
         Mono m = Arpeggio({72, 76, 79, 84}, 0.11, 0.9);
         // 0.44 s is four gaps of 0.11 s, so the high bell and the chord after it arrive as the
         // next beat of the run.
         Mix(m, Bell(Midi(88), 0.9), Samples(0.44), 0.6f);
         Mix(m, Arpeggio({60, 64, 67}, 0.0, 1.0, true), Samples(0.44), 0.5f);
         return m;
       }},
      {"RewardPopup", [](Rng&) {
         Mono m = Arpeggio({79, 81, 83, 84, 86, 88, 91}, 0.04, 0.6);
         Mix(m, Arpeggio({72, 76, 79}, 0.0, 0.8), Samples(0.3), 0.6f);
         return m;
       }},
      {"PuffOfSmoke", [](Rng& r) { Mono m = Swish(r, 0.5, 3000, 300, 0.15); return m; }},
      {"BookOpen", [](Rng& r) { return Concat({{Swish(r, 0.3, 800, 3000, 0.6), 0}, {Sweep(140, 90, 0.12, 0.05), 0.26}}, 0.42); }},
      {"BookClose", [](Rng& r) { return Concat({{Swish(r, 0.22, 3000, 800, 0.3), 0}, {Sweep(150, 80, 0.15, 0.06), 0.18}}, 0.36); }},
      {"ButtonBook", [](Rng&) { return Concat({{WoodBlock(600), 0}, {Marimba(Midi(67), 0.15), 0.0}}, 0.16); }},
      {"Scroll", [](Rng&) {
         Mono m(static_cast<std::size_t>(Samples(0.3)));
         // Five ticks 50 ms apart that climb from 1500 to 1900 Hz.
         for (int k = 0; k < 5; ++k) Mix(m, WoodBlock(1500 + 100 * k), Samples(0.05 * k), 0.7f);
         return m;
       }},
  };
}

// --- footsteps ---

Mono Footstep(const std::string& surface, Rng& r) {
  // Between 0.9 and 1.1, drawn first for every surface. It scales the main pitch or filter band,
  // so steps from one generator differ.
  const double v = 0.9 + 0.2 * r.Unit();  // a little variation per step
  if (surface == "Castle") {
    Mono m = Concat({{WoodBlock(420 * v), 0}, {Swish(r, 0.05, 3000 * v, 1500, 0.05), 0}}, 0.25);
    // The copy matters: mixing m into itself would feed the echo back into its own source as it is
    // read.
    Mono echo = m;
    Mix(m, echo, Samples(0.07), 0.25f);
    return m;
  }
  if (surface == "Snow") {
    Mono m(static_cast<std::size_t>(Samples(0.22)));
    // Six short grains about 25 ms apart, each up to 10 ms late, with gains falling from 1.0 to
    // 0.4, give the crunch.
    for (int k = 0; k < 6; ++k) {
      Mono grain = Noise(r, 0.03);
      LowPass(grain, 3000 * v);
      for (std::size_t i = 0; i < grain.size(); ++i) grain[i] *= Envelope(static_cast<int>(i), static_cast<int>(grain.size()), 0.002, 0.008);
      Mix(m, grain, Samples(0.025 * k + 0.01 * r.Unit()), 1.0f - 0.12f * k);
    }
    return m;
  }
  if (surface == "Village") return Concat({{WoodBlock(520 * v), 0}, {Sweep(180 * v, 110, 0.08, 0.03), 0}}, 0.16);
  if (surface == "SandRun") {
    Mono m = Swish(r, 0.12, 900 * v, 500, 0.2);
    return m;
  }
  if (surface == "SandWalk") return Swish(r, 0.22, 700 * v, 400, 0.3);
  if (surface == "RunningTrack") return Concat({{Sweep(170 * v, 100, 0.1, 0.035), 0}, {Shaker(r, 0.02), 0}}, 0.12);
  if (surface == "Grass") {
    Mono m(static_cast<std::size_t>(Samples(0.2)));
    // Four overlapping rustles 35 ms apart; the last one ends at 0.165 s, within the 0.2 s buffer.
    for (int k = 0; k < 4; ++k) {
      Mono g = Swish(r, 0.06, 2500 * v, 5000, 0.3);
      Mix(m, g, Samples(0.035 * k), 0.8f);
    }
    return m;
  }
  // The surface None comes here, as does any name not listed above.
  return Concat({{Sweep(140 * v, 90, 0.1, 0.04), 0}}, 0.12);  // a plain soft step
}

// --- files ---

bool WriteOgg(const std::string& path, const std::vector<float>& interleaved, int channels, double quality) {
  // Expects the channels interleaved, with a length that is a multiple of their number. Returns
  // false if the file cannot be opened or not all frames are written.
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = channels;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) {
    // There is no handle after a failed open, so the library is asked for its error with a null
    // one.
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  // The quality has to be set before the first samples are written. It goes from 0 to 1 and is
  // passed by address.
  sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
  // The library counts frames here, one sample for each channel, not single floats.
  const sf_count_t frames = static_cast<sf_count_t>(interleaved.size() / static_cast<std::size_t>(channels));
  const bool ok = sf_writef_float(f, interleaved.data(), frames) == frames;
  sf_close(f);
  return ok;
}

// Takes the sound by value, so scaling it leaves the caller's copy alone.
bool WriteMono(const std::string& path, Mono m, float peak) {
  Normalise(m, peak);
  return WriteOgg(path, m, 1, 0.4);
}

}  // namespace

namespace audio_gen {

std::vector<std::string> TuneNames() {
  std::vector<std::string> names;
  for (const Tune& tune : Tunes()) names.push_back(tune.name);
  return names;
}

StereoTrack MakeTuneNamed(const std::string& name) {
  for (const Tune& tune : Tunes())
    if (tune.name == name) {
      // Builds only the tune asked for; the result matches the tool's own, since each tune seeds
      // its own generator.
      Stereo s = MakeTune(tune);
      return {std::move(s.l), std::move(s.r)};
    }
  return {};
}

int Main(int argc, char** argv) {
  // Exit code 2 means wrong usage, 1 that at least one file failed, and 0 that all were written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: audio_gen DATA_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path root = fs::path(argv[1]) / "Audio";
  std::error_code ec;
  // The error code keeps a failure here from throwing. A missing folder shows up later, when a
  // file in it cannot be opened.
  for (const char* sub : {"Music", "SFX", "Footsteps"}) fs::create_directories(root / sub, ec);
  bool ok = true;
  for (const Tune& tune : Tunes()) {
    Stereo s = MakeTune(tune);
    std::vector<float> interleaved(static_cast<std::size_t>(s.size()) * 2);
    for (int i = 0; i < s.size(); ++i) {
      // Left and right alternate, as WriteOgg expects.
      interleaved[2 * static_cast<std::size_t>(i)] = s.l[static_cast<std::size_t>(i)];
      interleaved[2 * static_cast<std::size_t>(i) + 1] = s.r[static_cast<std::size_t>(i)];
    }
    // This form of and does not short-circuit, so the remaining files are still made after one has
    // failed.
    ok &= WriteOgg((root / "Music" / (tune.name + ".ogg")).string(), interleaved, 2, 0.1);
  }
  std::uint64_t seed = 100;
  for (const Effect& e : Effects()) {
    Rng rng(seed++);
    ok &= WriteMono((root / "SFX" / (e.name + ".ogg")).string(), e.make(rng), 0.7f);
  }
  for (const char* surface : {"None", "Castle", "Snow", "Village", "SandRun", "SandWalk", "RunningTrack", "Grass"}) {
    // One generator for all four steps of a surface, so that the four differ from each other.
    Rng rng(seed++);
    for (int i = 1; i <= 4; ++i)
      ok &= WriteMono((root / "Footsteps" / (std::string(surface) + "_" + std::to_string(i) + ".ogg")).string(), Footstep(surface, rng), 0.5f);
  }
  // The storybook's page turns: three pairs, a lift (a rising swish) and a landing (a falling
  // swish with a soft paper tap), each pair of one paper's colour. Seeds of their own, so that
  // the sounds above keep theirs.
  fs::create_directories(root / "SFX" / "StoryBook", ec);
  // The low and high ends of each sweep in Hz. The lift goes up through them and the landing comes
  // back down, which ties the two together.
  const double lifts[3][2] = {{900, 3800}, {1100, 4400}, {700, 3200}};
  for (int k = 0; k < 3; ++k) {
    Rng rng(static_cast<std::uint64_t>(2000 + k));
    const double from = lifts[k][0], to = lifts[k][1];
    ok &= WriteMono((root / "SFX" / "StoryBook" / ("PageFlipStart_" + std::to_string(k) + ".ogg")).string(),
                    Swish(rng, 0.28 + 0.04 * k, from, to, 0.7), 0.6f);
    // The tap starts shortly before the swish ends: for k = 0 at 0.18 s of 0.22 s.
    ok &= WriteMono((root / "SFX" / "StoryBook" / ("PageFlipEnd_" + std::to_string(k) + ".ogg")).string(),
                    Concat({{Swish(rng, 0.22 + 0.03 * k, to, from, 0.25), 0}, {WoodBlock(260 + 40 * k), 0.18 + 0.02 * k}},
                           0.42 + 0.04 * k),
                    0.5f);
  }
  // The ambient loops of the realms' sound areas: lapping water by the lake and wind among the
  // standing stones, each a seamless loop (the start blended into the end). Seeds of their own.
  fs::create_directories(root / "Ambient", ec);
  const struct {
    const char* name;
    // Named after the filters: lowHz is the low pass and so the upper edge of the band, highHz the
    // lower edge. The water keeps about 120 to 900 Hz.
    double lowHz, highHz, swellSeconds;
  } ambients[] = {{"LakeWater", 900, 120, 1.6}, {"MoorWind", 500, 60, 3.0}};
  for (int k = 0; k < 2; ++k) {
    Rng rng(static_cast<std::uint64_t>(3000 + k));
    const double seconds = 6.0;
    // One second more than the loop, to be blended into its start.
    Mono n = Noise(rng, seconds + 1.0);
    LowPass(n, ambients[k].lowHz);
    HighPass(n, ambients[k].highHz);
    const int total = Samples(seconds), fade = Samples(1.0);
    Mono loop(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double swell = 0.65 + 0.35 * std::sin(2 * 3.14159265358979 * t / ambients[k].swellSeconds);
      float v = n[static_cast<std::size_t>(i)];
      if (i < fade) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 this is entirely the noise that follows the loop's last sample, so the noise
        // runs on across the seam. Over one second it gives way to the noise at i; the highest
        // index used is the last of the seven seconds.
        v = v * w + n[static_cast<std::size_t>(i + total)] * (1 - w);
      }
      loop[static_cast<std::size_t>(i)] = static_cast<float>(v * swell);
    }
    ok &= WriteMono((root / "Ambient" / (std::string(ambients[k].name) + ".ogg")).string(), loop, 0.35f);
  }
  // The action games' sounds: the firework show of the tracing game, its two tracing loops, and
  // the surfing game's pattern, surf and draw sounds. Seeds of their own, so the sounds above
  // keep theirs. The loops are whole cycles, so they repeat without a click.
  fs::create_directories(root / "SFX" / "ActionGames", ec);
  struct ActionSound {
    const char* name;
    std::function<Mono(Rng&)> make;
  };
  const ActionSound actionSounds[] = {
      {"FireworkMain", [](Rng& r) {
         Mono m = Concat({{Noise(r, 0.9), 0}}, 1.0);
         for (std::size_t i = 0; i < m.size(); ++i) m[i] *= Envelope(static_cast<int>(i), static_cast<int>(m.size()), 0.002, 0.35);
         // The filter comes before the chimes are mixed in, so it dulls only the bang.
         LowPass(m, 2500);
         Mix(m, Arpeggio({84, 88, 91, 96}, 0.06, 0.7), Samples(0.05), 0.5f);
         return m;
       }},
      {"FireworkBackground", [](Rng& r) {
         Mono m(static_cast<std::size_t>(Samples(2.5)));
         for (int k = 0; k < 6; ++k) {
           Mono pop = Noise(r, 0.4);
           for (std::size_t i = 0; i < pop.size(); ++i) pop[i] *= Envelope(static_cast<int>(i), static_cast<int>(pop.size()), 0.002, 0.12);
           // Each pop is a little brighter than the last, from 1200 up to 2700 Hz.
           LowPass(pop, 1200 + 300 * k);
           // Odd pops come 0.05 s late, so the rhythm is uneven. The last one ends at 2.35 s,
           // inside the buffer.
           Mix(m, pop, Samples(0.38 * k + 0.05 * (k % 2)), 0.6f);
         }
         return m;
       }},
      {"BoxParticles", [](Rng& r) {
         Mono m(static_cast<std::size_t>(Samples(1.6)));
         // Twenty-four rattles 65 ms apart; the gain runs through five levels, so they do not
         // sound mechanical.
         for (int k = 0; k < 24; ++k) Mix(m, Shaker(r, 0.03), Samples(0.065 * k), 0.35f + 0.02f * static_cast<float>(k % 5));
         Mix(m, Sweep(300, 700, 1.5, 0.8, 0.04), 0, 0.25f);
         return m;
       }},
      {"FireworkStart", [](Rng& r) { return Concat({{Swish(r, 0.6, 500, 6000, 0.8), 0}, {Sweep(200, 900, 0.5, 0.4), 0}}, 0.7); }},
      {"FireworkLoop", [](Rng& r) {
         Mono m = Noise(r, 1.0);
         HighPass(m, 2500);
         // Eight swells in the one second, a whole number, with the level moving between 0.2 and
         // 0.5.
         for (std::size_t i = 0; i < m.size(); ++i) m[i] *= 0.35f + 0.15f * static_cast<float>(std::sin(2 * 3.14159265 * 8 * i / kRate));
         return m;
       }},
      {"FireworkEnd", [](Rng& r) {
         Mono m = Noise(r, 1.2);
         for (std::size_t i = 0; i < m.size(); ++i) m[i] *= Envelope(static_cast<int>(i), static_cast<int>(m.size()), 0.002, 0.4);
         LowPass(m, 1800);
         Mix(m, Arpeggio({91, 88, 84, 79}, 0.08, 0.6), Samples(0.1), 0.6f);
         return m;
       }},
      {"GestureLoop", [](Rng&) {
         // Two seconds of a soft shimmering chord (whole cycles of every partial).
         Mono m(static_cast<std::size_t>(Samples(2.0)));
         // The pitches are moved slightly to multiples of 0.5 Hz, so two seconds hold whole
         // cycles: 261.5 Hz makes 523 and the 1.5 Hz shimmer makes 3. Another pitch or length must
         // keep this, or the loop clicks.
         for (double hz : {261.5, 329.5, 392.0, 523.0})
           for (std::size_t i = 0; i < m.size(); ++i) m[i] += 0.2f * static_cast<float>(std::sin(2 * 3.14159265 * hz * i / kRate) * (0.8 + 0.2 * std::sin(2 * 3.14159265 * 1.5 * i / kRate)));
         return m;
       }},
      {"GestureDrawLoop", [](Rng& r) {
         Mono m = Noise(r, 1.0);
         LowPass(m, 1800);
         HighPass(m, 500);
         for (std::size_t i = 0; i < m.size(); ++i) m[i] *= 0.7f + 0.3f * static_cast<float>(std::sin(2 * 3.14159265 * 6 * i / kRate));
         return m;
       }},
      {"PatternShow", [](Rng&) { return Arpeggio({76, 79, 83, 86, 88, 91}, 0.12, 0.8); }},
      {"Surf", [](Rng& r) {
         Mono m = Noise(r, 2.0);
         LowPass(m, 900);
         for (std::size_t i = 0; i < m.size(); ++i) m[i] *= 0.6f + 0.4f * static_cast<float>(std::sin(2 * 3.14159265 * 1.0 * i / kRate));
         return m;
       }},
      {"Draw", [](Rng&) {
         Mono m(static_cast<std::size_t>(Samples(1.0)));
         // 880 cycles of the tone and 5 of the tremolo fit the one second exactly.
         for (std::size_t i = 0; i < m.size(); ++i) m[i] = 0.3f * static_cast<float>(std::sin(2 * 3.14159265 * 880 * i / kRate) * (0.7 + 0.3 * std::sin(2 * 3.14159265 * 5 * i / kRate)));
         return m;
       }},
  };
  // Seeds follow the position in the table, so a new sound at the end leaves those before it as
  // they are.
  std::uint64_t actionSeed = 3000;
  for (const ActionSound& a : actionSounds) {
    Rng rng(actionSeed++);
    ok &= WriteMono((root / "SFX" / "ActionGames" / (std::string(a.name) + ".ogg")).string(), a.make(rng), 0.6f);
  }
  // The matching-pairs game's sound sets: each realm's cards deal, turn up, turn back and pair in
  // its own instrument and key (Default serves the realms without a set of their own).
  struct CardSounds {
    const char* realm;
    double key;
    int instrument;  // 0 marimba, 1 bell, 2 steel pan
  };
  const CardSounds sets[] = {{"Default", 72, 0}, {"Sabrae", 74, 0}, {"Ulvenne", 69, 1},
                             {"Orvessa", 76, 2}, {"Zamirel", 71, 1}, {"Sarandor", 67, 2}};
  for (int k = 0; k < static_cast<int>(std::size(sets)); ++k) {
    const CardSounds& set = sets[k];
    const fs::path folder = root / "SFX" / "MatchingPairs" / set.realm;
    fs::create_directories(folder, ec);
    Rng rng(static_cast<std::uint64_t>(3000 + k));
    // Picks the set's instrument for a MIDI note. It refers to the current set, so it is used only
    // within this round of the loop.
    auto note = [&](double n, double s) {
      return set.instrument == 0 ? Marimba(Midi(n), s) : set.instrument == 1 ? Bell(Midi(n), s) : SteelPan(Midi(n), s);
    };
    for (int i = 1; i <= 2; ++i)
      ok &= WriteMono((folder / ("Deal_" + std::to_string(i) + ".ogg")).string(),
                      Concat({{Swish(rng, 0.12, 2500 + 400 * i, 6000, 0.3), 0}, {WoodBlock(1200 + 150 * i), 0.09}}, 0.18),
                      0.5f);
    // The second variant is five semitones, a fourth, above the first: 72 and 77 in the Default
    // set.
    for (int i = 1; i <= 2; ++i)
      ok &= WriteMono((folder / ("FlipUp_" + std::to_string(i) + ".ogg")).string(),
                      Concat({{Swish(rng, 0.1, 1800, 4200, 0.4), 0}, {note(set.key + 5 * (i - 1), 0.25), 0.04}}, 0.3), 0.6f);
    // Mirrors the turn up: the swish falls instead of rising and the note lies a fourth below the
    // key, 67 for Default.
    ok &= WriteMono((folder / "FlipDown_1.ogg").string(),
                    Concat({{Swish(rng, 0.12, 4200, 1500, 0.4), 0}, {note(set.key - 5, 0.3), 0.05}}, 0.35), 0.55f);
    Mono pair = Arpeggio({set.key, set.key + 4, set.key + 7, set.key + 12}, 0.07, 0.6);
    // 0.21 s is three gaps of 0.07 s, the moment the run reaches its top note, which this doubles.
    Mix(pair, note(set.key + 12, 0.6), Samples(0.21), 0.5f);
    ok &= WriteMono((folder / "Pair.ogg").string(), pair, 0.7f);
  }
  // The music boards: per realm four buttons (drums, bass, chords, tune) of two or three loops
  // each, every loop exactly one 8-second cycle at 120 beats a minute in the realm's key, so that
  // any of them played together stay in step.
  struct Board {
    const char* realm;
    double root;     // MIDI note of the key
    int instrument;  // 0 marimba, 1 bell, 2 steel pan
  };
  const Board boards[] = {{"Hub", 60, 1}, {"Sabrae", 62, 0}, {"Ulvenne", 57, 1},
                          {"Orvessa", 64, 2}, {"Zamirel", 59, 0}, {"Sarandor", 55, 2}};
  // Sixteen beats of 0.5 s, which makes four bars of 2 s.
  constexpr double kBeat = 0.5, kCycle = 8.0;
  // These are semitones above the key, not scale degrees as in the tunes above.
  const int progression[4] = {0, 5, 7, 0};  // I IV V I, one chord a bar of 2 s
  for (int b = 0; b < static_cast<int>(std::size(boards)); ++b) {
    const Board& board = boards[b];
    const fs::path folder = root / "MusicGame" / board.realm;
    fs::create_directories(folder, ec);
    // Shared by the board's shakers and plucks, in the order the loops are built.
    Rng rng(static_cast<std::uint64_t>(4000 + b));
    auto lead = [&](double n, double s) {
      return board.instrument == 0 ? Marimba(Midi(n), s) : board.instrument == 1 ? Bell(Midi(n), s) : SteelPan(Midi(n), s);
    };
    // Gives each loop the same 384000 samples. Mix cuts what runs past the end, so a long note
    // cannot lengthen a loop and put it out of step with the others.
    auto loop = [&](const std::function<void(Mono&)>& fill) {
      Mono m(static_cast<std::size_t>(Samples(kCycle)));
      fill(m);
      return m;
    };
    const Mono drums[2] = {
        loop([&](Mono& m) {
          for (int k = 0; k < 16; ++k) Mix(m, Kick(), Samples(k * kBeat), k % 2 == 0 ? 1.0f : 0.6f);
          // The shaker plays every quarter second, set back 10 ms so that it does not land exactly
          // on the kick.
          for (int k = 0; k < 32; ++k) Mix(m, Shaker(rng), Samples(k * kBeat / 2 + 0.01), 0.35f);
        }),
        loop([&](Mono& m) {
          // Eighths of 0.25 s, so the kicks fall at 0, 0.75, 1.0 and 1.5 s of each bar.
          const int kicks[] = {0, 3, 4, 6};  // eighths of a bar
          for (int bar = 0; bar < 4; ++bar)
            for (int k : kicks) Mix(m, Kick(), Samples(bar * 2.0 + k * kBeat / 2), 0.9f);
          for (int k = 0; k < 16; ++k) Mix(m, WoodBlock(k % 4 == 2 ? 700 : 1100), Samples(k * kBeat + kBeat / 2), 0.5f);
        })};
    const Mono bass[2] = {
        loop([&](Mono& m) {
          for (int bar = 0; bar < 4; ++bar)
            for (int h = 0; h < 2; ++h) Mix(m, Bass(Midi(board.root - 24 + progression[bar]), 0.9), Samples(bar * 2.0 + h * 1.0), 0.9f);
        }),
        loop([&](Mono& m) {
          // Root, fifth, octave and fifth, walked through twice in every bar, two octaves below
          // the key.
          const int walk[4] = {0, 7, 12, 7};
          for (int bar = 0; bar < 4; ++bar)
            for (int k = 0; k < 8; ++k)
              Mix(m, Bass(Midi(board.root - 24 + progression[bar] + walk[k % 4]), 0.3), Samples(bar * 2.0 + k * kBeat / 2), 0.7f);
        })};
    const Mono chords[2] = {
        loop([&](Mono& m) {
          for (int bar = 0; bar < 4; ++bar) {
            const double r = board.root - 12 + progression[bar];
            // Exactly one bar long, so each chord has faded out when the next begins and the last
            // one ends with the loop.
            Mix(m, Pad({Midi(r), Midi(r + 4), Midi(r + 7)}, 2.0), Samples(bar * 2.0), 0.6f);
          }
        }),
        loop([&](Mono& m) {
          for (int bar = 0; bar < 4; ++bar)
            for (int k = 0; k < 4; ++k) {
              const double r = board.root + progression[bar];
              // Struck a quarter second after each beat, between the beats where the kick of the
              // first drum loop falls.
              for (double n : {r, r + 4, r + 7}) Mix(m, Pluck(Midi(n - 12), 0.4, rng), Samples(bar * 2.0 + k * kBeat + 0.25), 0.35f);
            }
        })};
    // Semitones above the octave over the key, one entry per beat; -1 is a rest, not a note. Each
    // row ends with a rest: a note lasts 0.6 s, so one on the last beat, at 7.5 s, would be cut by
    // the loop's end.
    const int tunes[3][16] = {{0, 2, 4, 7, 4, 2, 0, -1, 5, 4, 2, 4, 7, -1, 4, -1},
                              {7, -1, 9, 7, 4, -1, 2, 4, 0, 2, 4, -1, 2, -1, 0, -1},
                              {0, 4, 7, 12, 7, 4, 0, 4, 5, 9, 12, 9, 7, 4, 2, -1}};
    Mono tune[3];
    for (int t = 0; t < 3; ++t)
      tune[t] = loop([&](Mono& m) {
        for (int k = 0; k < 16; ++k)
          if (tunes[t][k] >= 0) Mix(m, lead(board.root + 12 + tunes[t][k], 0.6), Samples(k * kBeat), 0.8f);
      });
    for (int k = 0; k < 2; ++k) {
      // The variants are numbered from 1 in the file names. Each loop is scaled to its own peak,
      // the chords a little lower than the rest so that they stay behind.
      ok &= WriteMono((folder / ("Drums_" + std::to_string(k + 1) + ".ogg")).string(), drums[k], 0.6f);
      ok &= WriteMono((folder / ("Bass_" + std::to_string(k + 1) + ".ogg")).string(), bass[k], 0.6f);
      ok &= WriteMono((folder / ("Chords_" + std::to_string(k + 1) + ".ogg")).string(), chords[k], 0.5f);
    }
    for (int t = 0; t < 3; ++t) ok &= WriteMono((folder / ("Tune_" + std::to_string(t + 1) + ".ogg")).string(), tune[t], 0.6f);
  }
  return ok ? 0 : 1;
}

}  // namespace audio_gen
