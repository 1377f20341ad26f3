#pragma once
// A navigation agent: walks its object over the navigation mesh of its agent type, steered
// together with the other agents of that mesh (Detour's crowd: paths, corners, avoidance,
// off-mesh links). All agents are stepped once a frame in the engine's animation phase, after
// the per-frame updates and routines that set their destinations; the agent then writes its
// position (and, turning at its angular speed, its rotation) to its transform.
//
// A destination set in a frame is searched in that frame's step: until then pathPending is true.
// On arrival (within the stopping distance, or 0.05 without one, of the path's end) the agent
// stops and its path is dropped. An agent that cannot get closer (held at a wall's foot by its
// radius, or by another agent standing on the point) arrives as well: a quarter of a second
// without progress near the end, two seconds anywhere; a walk never waits forever.
// Off-mesh links are crossed at the agent's speed, read every frame (a speed set during the
// crossing takes effect at once), and the velocity follows the crossing's motion.
// An agent whose mesh is freed (baked again, or its scene unloaded) leaves it with one warning;
// every call on it is safe and does nothing until it is on a mesh again. Switching the component off stops the agent on the spot and drops its path; a
// transform moved from outside moves the agent with it (a path in progress is searched again).
// An agent enabled away from every mesh of its type waits, off the mesh, until one is near.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

class Engine;
class NavMeshData;
class NavSystem;
}  // namespace engine
class dtCrowd;
namespace engine {

enum class ObstacleAvoidanceType { None = 0, LowQuality = 1, MedQuality = 2, GoodQuality = 3, HighQuality = 4 };

struct OffMeshLinkData {
  Vector3 startPos;
  Vector3 endPos;
  int userId = 0;
  bool valid = false;
};

class NavMeshAgent : public Component {
 public:
  ~NavMeshAgent() override;
  void OnEnable() override;
  void OnDisable() override;

  // --- the walk ---
  // Searches a path to the point of the mesh nearest to target; false when the agent is not on
  // a mesh or no point of it lies within 100 of target.
  bool SetDestination(const Vector3& target);
  // The point the agent walks to (on the mesh), or the last one asked for.
  Vector3 destination() const { return destination_; }
  void SetDestinationProperty(const Vector3& target) { SetDestination(target); }
  bool pathPending() const;
  bool hasPath() const;
  // Along the path to its end; 0 without a path, infinity while the path is pending.
  float remainingDistance() const;
  void ResetPath();
  // Puts the agent at the point at once (onto the mesh when one is near), without a path.
  bool Warp(const Vector3& position);

  bool isStopped() const { return stopped_; }
  void SetIsStopped(bool stopped);
  bool isOnNavMesh() const;
  bool isOnOffMeshLink() const { return onLink_; }
  const OffMeshLinkData& currentOffMeshLinkData() const { return link_; }
  // Raised when the agent starts and ends crossing an off-mesh link.
  Event<const OffMeshLinkData&> offMeshLinkStarted;
  Event<const OffMeshLinkData&> offMeshLinkEnded;

  Vector3 velocity() const { return velocity_; }
  void SetVelocity(const Vector3& v);
  Vector3 nextPosition() const { return position_; }

  // --- settings ---
  float speed() const { return speed_; }
  void SetSpeed(float s);
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float a);
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float d) { stoppingDistance_ = d > 0 ? d : 0; }
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int agentTypeID() const { return agentTypeID_; }
  void SetAgentTypeID(int id);
  int areaMask() const { return areaMask_; }
  void SetAreaMask(int mask);
  ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
  void SetObstacleAvoidanceType(ObstacleAvoidanceType t);
  bool updatePosition = true;
  bool updateRotation = true;

 private:
  friend class NavSystem;

  // --- NavSystem ---
  void TryPlace();
  void Unplace();
  void BeforeStep();
  void AfterStep(float deltaTime);
  void ApplyParameters();
  bool RequestTarget(const Vector3& target);
  int FilterIndex() const;
  // The crowd of the mesh it stands on, or null; a freed mesh is left here, with a warning.
  dtCrowd* Crowd();
  void Arrive();
  bool TryStartCrossing();
  void StepCrossing(float deltaTime);

  std::shared_ptr<NavSystem> system_;
  int systemSlot_ = -1;
  std::weak_ptr<NavMeshData> data_;
  NavMeshData* dataRaw_ = nullptr;
  int crowdIndex_ = -1;

  Vector3 destination_{0, 0, 0};
  bool pathRequested_ = false;
  bool stopped_ = false;
  bool onLink_ = false;
  OffMeshLinkData link_;
  unsigned long long pendingLinkRef_ = 0;
  float remaining_ = 0;
  Vector3 velocity_{0, 0, 0};
  Vector3 position_{0, 0, 0};
  Vector3 written_{0, 0, 0};
  bool hasWritten_ = false;
  bool warnedLost_ = false;
  // Progress towards the path's end: the least remaining distance and how long it has held.
  float bestRemaining_ = 0;
  float stallTime_ = 0;
  // An off-mesh crossing in progress: from where it began, over the link's two ends.
  bool crossing_ = false;
  Vector3 crossFrom_, crossStart_, crossEnd_;
  float crossTravelled_ = 0;

  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int agentTypeID_ = 0;
  int areaMask_ = -1;
  ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQuality;
};

// Steps every agent of an engine once a frame; made and hooked in with the engine's first agent.
class NavSystem {
 public:
  static std::shared_ptr<NavSystem> Of(Engine& engine);
  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  void Step(float deltaTime);
  std::size_t count() const { return agents_.size() - holes_; }
  // The registered agents; the slot of one that left during a step is null until the step ends.
  const std::vector<NavMeshAgent*>& agents() const { return agents_; }

 private:
  void Compact();
  std::vector<NavMeshAgent*> agents_;
  std::vector<NavMeshData*> stepped_;
  std::size_t holes_ = 0;
  int stepping_ = 0;
};

}  // namespace engine

namespace engine {
// The walk is over: no path search pending, at most `within` left to go, and either no path any
// more or no motion left.
inline bool HasReachedDestination(const NavMeshAgent& agent, float within = 0.5f) {
  return !agent.pathPending() && agent.remainingDistance() <= within &&
         (!agent.hasPath() || agent.velocity().sqrMagnitude() == 0.0f);
}
}  // namespace engine
