#pragma once
// Pulses its own object by itself: grows the local scale by a share, shrinks it back, waits,
// again. Each frame of a half pulse moves the scale part of the way to its goal (a lerp from the
// current scale by the elapsed share of the half time), reaching it when the half time is up.
// In manual mode it waits for Pulse() and pulses once each time.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

class PulseEffect : public engine::Component {
 public:
  enum class PulseState : std::int32_t { Expanding = 0, Retracting = 1, Waiting = 2 };

  // --- settings ---
  float _SizePercentIncrease = 0.1f;
  float _PulseTime = 0.2f;      // seconds of a whole pulse (out and back)
  float _PulseWaitTime = 2.0f;  // seconds between pulses
  bool _StartWithPulse = false;
  bool _ManualPulse = false;
  bool _ResetOnEnable = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;

  // Back to the smallest scale and pulsing again.
  void StartPulse();
  // Back to the smallest scale and still.
  void StopPulse();
  // One pulse from now, also in manual mode.
  void Pulse();
  // Time 0, waiting, and the sizes taken again from the current scale.
  void Reset();

  PulseState currentPulseState() const { return mCurrentPulseState; }
  bool pulseEnabled() const { return mPulseEnabled; }
  const engine::Vector3& minSize() const { return mMinSizeVector; }
  const engine::Vector3& maxSize() const { return mMaxSizeVector; }

 protected:
  engine::Vector3 mMinSizeVector;
  engine::Vector3 mMaxSizeVector;
  float mCurrentTime = 0;
  PulseState mCurrentPulseState = PulseState::Waiting;
  float mHalfPulseTime = 0;
  bool mPulseEnabled = true;

 private:
  void TakeSizes();
};

}  // namespace OmrikVault
