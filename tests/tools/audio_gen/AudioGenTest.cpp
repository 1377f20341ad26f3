// The generated music as a listener hears it: no burst of hiss stands out of a tune.
#include "tools/audio_gen/AudioGen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A second-order high-pass (the audio-cookbook coefficients, Q = 1/sqrt(2)).
struct HighPass {
  double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
  explicit HighPass(double hz) {
    const double w = 2.0 * 3.14159265358979323846 * hz / audio_gen::kRate;
    const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * 0.70710678118654752);
    const double a0 = 1.0 + alpha;
    b0 = (1.0 + cw) * 0.5 / a0;
    b1 = -(1.0 + cw) / a0;
    b2 = b0;
    a1 = -2.0 * cw / a0;
    a2 = (1.0 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// How far the band above 5 kHz rises above its own median, in dB, over the 100 ms steps of the
// track. Each step's level is the loudest of it and the two before it (300 ms), as a level meter
// holds it, so that the rhythm's own hits (a shaker every eighth note) read as the band's steady
// level rather than as rises. A band more than 35 dB under the whole track is under the music
// and reads at that floor.
struct Rise {
  double dB = 0;
  double at = 0;  // seconds
};

Rise HighBandRise(const audio_gen::StereoTrack& track) {
  HighPass first(5000), second(5000);  // fourth order in all
  const std::size_t window = audio_gen::kRate / 10;
  std::vector<double> energies;
  double energy = 0, whole = 0;
  for (std::size_t i = 0; i < track.l.size(); ++i) {
    const double x = 0.5 * (track.l[i] + track.r[i]);
    const double y = second(first(x));
    energy += y * y;
    whole += x * x;
    if ((i + 1) % window == 0) {
      energies.push_back(energy / window);
      energy = 0;
    }
  }
  const std::size_t n = energies.size();
  if (n < 3) return {};
  std::vector<double> levels(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The loop wraps: its first steps follow its last ones.
    const double held = std::max({energies[i], energies[(i + n - 1) % n], energies[(i + n - 2) % n]});
    levels[i] = 10.0 * std::log10(held + 1e-20);
  }
  std::vector<double> sorted = levels;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n / 2), sorted.end());
  const double floor = 10.0 * std::log10(whole / static_cast<double>(track.l.size()) + 1e-20) - 35.0;
  const double reference = std::max(sorted[n / 2], floor);
  const auto loudest = std::max_element(levels.begin(), levels.end());
  return {*loudest - reference, 0.1 * static_cast<double>(loudest - levels.begin())};
}

TEST(AudioGenTest, NoTunesBandAbove5kHzRisesMoreThan6dBAboveItsOwnMedianInAny100ms) {
  const std::vector<std::string> names = audio_gen::TuneNames();
  ASSERT_GE(names.size(), 10u);
  for (const std::string& name : names) {
    const audio_gen::StereoTrack track = audio_gen::MakeTuneNamed(name);
    ASSERT_GE(track.l.size(), static_cast<std::size_t>(audio_gen::kRate) * 2) << name;
    const Rise rise = HighBandRise(track);
    EXPECT_LE(rise.dB, 6.0) << name << " at " << rise.at << " s";
  }
}

// The measure itself: a burst of hiss laid over a steady tune is found, where it is.
TEST(AudioGenTest, TheRiseMeasureFindsABurstOfNoiseInATune) {
  audio_gen::StereoTrack track = audio_gen::MakeTuneNamed("Orvessa");
  ASSERT_FALSE(track.l.empty());
  EXPECT_LE(HighBandRise(track).dB, 6.0);
  std::uint32_t state = 1;
  const std::size_t from = static_cast<std::size_t>(6.25 * audio_gen::kRate), length = audio_gen::kRate * 3 / 4;
  for (std::size_t i = from; i < from + length; ++i) {
    state = state * 1664525u + 1013904223u;
    const float noise = 0.05f * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
    track.l[i] += noise;
    track.r[i] += noise;
  }
  const Rise rise = HighBandRise(track);
  EXPECT_GT(rise.dB, 6.0);
  EXPECT_GE(rise.at, 6.2);
  EXPECT_LE(rise.at, 7.2);
}

}  // namespace
