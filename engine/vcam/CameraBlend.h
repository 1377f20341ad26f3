#pragma once
// What a camera rig blends: a placement and a lens, and how it goes from one to the next.
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct CameraState {
  Vector3 position{0, 0, 0};
  Quaternion rotation = Quaternion::identity;
  float fieldOfView = 60;

  static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * Mathf::Clamp01(t)};
  }
};

struct CameraBlendDefinition {
  enum class Style { Cut, EaseInOut, Linear, EaseIn, EaseOut };
  Style style = Style::EaseInOut;
  float time = 2;  // seconds

  // The blend weight of the incoming camera at a fraction t of the blend time.
  float Weight(float t) const {
    t = Mathf::Clamp01(t);
    switch (style) {
      case Style::Cut: return 1;
      case Style::Linear: return t;
      case Style::EaseIn: return t * t;
      case Style::EaseOut: return 1 - (1 - t) * (1 - t);
      case Style::EaseInOut: return t * t * (3 - 2 * t);
    }
    return t;
  }
  bool cut() const { return style == Style::Cut || !(time > 0); }
};

// A blend under way: from a frozen state (what the view was when it began) to a live camera's.
struct CameraBlend {
  CameraState from;
  CameraBlendDefinition definition;
  float elapsed = 0;
  bool active = false;

  void Begin(const CameraState& start, const CameraBlendDefinition& d) {
    from = start;
    definition = d;
    elapsed = 0;
    active = !d.cut();
  }
  // Advances and mixes with the incoming state; ends itself when the time is up.
  CameraState Advance(const CameraState& to, float deltaTime) {
    if (!active) return to;
    elapsed += deltaTime;
    const float t = elapsed / definition.time;
    if (t >= 1) {
      active = false;
      return to;
    }
    return CameraState::Lerp(from, to, definition.Weight(t));
  }
  float progress() const { return active ? Mathf::Clamp01(elapsed / definition.time) : 1; }
};

// The factor that closes a gap in one frame so that 99% of it is closed in dampTime seconds.
inline float DampFactor(float dampTime, float deltaTime) {
  if (!(dampTime > 0)) return 1;
  return 1 - std::exp(-4.605170186f * deltaTime / dampTime);
}

}  // namespace engine
