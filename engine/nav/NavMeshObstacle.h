#pragma once
// An obstacle that navigation agents cannot pass while it is on (an invisible wall): a box in the
// object's space. After the agents have stepped, an agent whose footprint has entered the box
// (grown by the agent's radius) is put back on the side it came from; switching the component
// off lets agents through again. Its own agent, if the object has one, is not held back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavMeshAgent;

class NavMeshObstacle : public Component {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};

  void LateUpdate() override;
  // Whether a point of the ground plane (x, z; y within the box's height) lies inside the box
  // grown by that radius.
  bool Contains(const Vector3& worldPoint, float radius) const;
  // Puts the agent outside the box if it has walked in; true when it was moved.
  bool HoldBack(NavMeshAgent& agent) const;
  int heldBack() const { return heldBack_; }

 private:
  Vector3 ToLocal(const Vector3& world) const;
  int heldBack_ = 0;
};

}  // namespace engine
