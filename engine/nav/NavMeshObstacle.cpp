#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {

Vector3 NavMeshObstacle::ToLocal(const Vector3& world) const { return transform().InverseTransformPoint(world) - center; }

bool NavMeshObstacle::Contains(const Vector3& worldPoint, float radius) const {
  const Vector3 p = ToLocal(worldPoint);
  const Vector3 scale = transform().lossyScale();
  const float rx = scale.x != 0 ? radius / std::fabs(scale.x) : 0;
  const float rz = scale.z != 0 ? radius / std::fabs(scale.z) : 0;
  // The agent's position is its feet: it stands in the box from a little below its bottom.
  const float ry = scale.y != 0 ? 0.5f / std::fabs(scale.y) : 0;
  return std::fabs(p.x) < size.x * 0.5f + rx && std::fabs(p.z) < size.z * 0.5f + rz && p.y >= -size.y * 0.5f - ry &&
         p.y <= size.y * 0.5f;
}

bool NavMeshObstacle::HoldBack(NavMeshAgent& agent) const {
  const Vector3 at = agent.transform().position();
  if (!Contains(at, agent.radius())) return false;
  Vector3 p = ToLocal(at);
  const Vector3 scale = transform().lossyScale();
  const float hx = size.x * 0.5f + (scale.x != 0 ? agent.radius() / std::fabs(scale.x) : 0);
  const float hz = size.z * 0.5f + (scale.z != 0 ? agent.radius() / std::fabs(scale.z) : 0);
  // Out through the nearer side: the one it has just crossed, for a step shorter than half the box.
  if (hx - std::fabs(p.x) < hz - std::fabs(p.z))
    p.x = std::copysign(hx, p.x);
  else
    p.z = std::copysign(hz, p.z);
  Vector3 out = transform().TransformPoint(p + center);
  out.y = at.y;
  agent.transform().SetPosition(out);
  return true;
}

void NavMeshObstacle::LateUpdate() {
  Engine* engine = Engine::Current();
  if (!engine) return;
  const NavMeshAgent* own = GetComponent<NavMeshAgent>();
  for (NavMeshAgent* agent : NavSystem::Of(*engine)->agents()) {
    if (!agent || agent == own || !agent->isActiveAndEnabled()) continue;
    if (HoldBack(*agent)) ++heldBack_;
  }
}

}  // namespace engine
