#pragma once
// A second-order low-pass filter on a stereo signal (the usual audio-cookbook coefficients,
// Q = 1/sqrt(2)), transposed direct form II. A cut-off at or above the open value passes the
// signal untouched.
#include <cmath>

namespace engine {

class BiquadLowPass {
 public:
  static constexpr float kOpenCutOff = 22000.0f;

  void SetCutOff(float hz, float sampleRate) {
    if (!(hz == hz)) hz = kOpenCutOff;  // NaN: open
    bypass_ = hz >= kOpenCutOff || hz >= sampleRate * 0.5f;
    if (bypass_) return;
    const double f = std::fmax(10.0, std::fmin(static_cast<double>(hz), sampleRate * 0.49));
    const double w = 2.0 * 3.14159265358979323846 * f / sampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * 0.70710678118654752);
    const double a0 = 1.0 + alpha;
    b0_ = static_cast<float>((1.0 - cw) * 0.5 / a0);
    b1_ = static_cast<float>((1.0 - cw) / a0);
    b2_ = b0_;
    a1_ = static_cast<float>(-2.0 * cw / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
  }

  bool bypassed() const { return bypass_; }

  // Filters `frames` interleaved stereo frames in place.
  void Process(float* samples, int frames) {
    if (bypass_) {
      z1_[0] = z1_[1] = z2_[0] = z2_[1] = 0;
      return;
    }
    for (int i = 0; i < frames; ++i) {
      for (int c = 0; c < 2; ++c) {
        const float x = samples[2 * i + c];
        const float y = b0_ * x + z1_[c];
        z1_[c] = b1_ * x - a1_ * y + z2_[c];
        z2_[c] = b2_ * x - a2_ * y;
        samples[2 * i + c] = y;
      }
    }
    // Flush denormals once a buffer: a silent tail must not slow the filter down.
    for (int c = 0; c < 2; ++c) {
      if (std::fabs(z1_[c]) < 1e-20f) z1_[c] = 0;
      if (std::fabs(z2_[c]) < 1e-20f) z2_[c] = 0;
    }
  }

 private:
  bool bypass_ = true;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_[2] = {0, 0};
  float z2_[2] = {0, 0};
};

}  // namespace engine
