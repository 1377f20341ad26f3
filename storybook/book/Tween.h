#pragma once
// The book's eased release motion: one component on the book's object, added on first use and
// reused; a new motion replaces a running one. Each frame while working it moves the value along
// a quadratic ease-out from `from` to `to` over `duration` seconds and hands it to `update`; the
// last update receives exactly `to`, then the component switches itself off and calls `finish`.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

class Tween : public engine::Component {
 public:
  engine::Vector3 from;
  engine::Vector3 to;
  float duration = 0;
  std::function<void(const engine::Vector3&)> update;
  std::function<void()> finish;
  float elapsedtime = 0;
  bool working = false;

  // Starts the motion on the host's Tween; returns the zero vector.
  static engine::Vector3 ValueTo(engine::GameObject& host, const engine::Vector3& from, const engine::Vector3& to,
                                 float duration, std::function<void(const engine::Vector3&)> update,
                                 std::function<void()> finish);

  // `end` once elapsed reaches duration; before, start - (end - start) t (t - 2), t = elapsed / duration.
  static engine::Vector3 QuadOut(const engine::Vector3& start, const engine::Vector3& end, float duration,
                                 float elapsedTime);

  void Update() override;
  // One step of the motion by dt seconds (Update's work, callable with a chosen step).
  void Step(float dt);
};

}  // namespace OmrikVault
