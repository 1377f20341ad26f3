/*
 * Walks agents over the baked meshes with Detour's crowd and writes the result to their
 * transforms. Once a frame a system shared by the agents of an engine runs three passes: agents
 * place themselves and take over links, the crowds in use advance, then agents read back position,
 * velocity and progress. An agent holds its mesh weakly beside a raw pointer, so that pointer may
 * be followed only once the weak one is known to be alive. Path requests are remembered here as
 * well as in the crowd, because losing the crowd slot loses the crowd's copy.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"

namespace engine {
namespace {

constexpr float kArrival = 0.05f;
// Distance the transform may differ from the last written position before the difference counts as
// a move from outside.
constexpr float kMoveThreshold = 1e-3f;
constexpr int kMaxCorners = 32;
// Less gained than this along the path is no progress; held that long near the path's end (or
// anywhere), the agent cannot get closer and arrives.
constexpr float kProgress = 0.01f;
// Seconds without progress before giving up: the short one applies close to the path's end, the
// long one at any distance, where waiting behind other agents is normal.
constexpr float kStallNear = 0.25f;
constexpr float kStallAnywhere = 2.0f;

bool Pending(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING || ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

Vector3 V(const float* p) { return Vector3(p[0], p[1], p[2]); }

}  // namespace

// --- NavSystem ---

namespace {
struct Registration {
  Engine* engine = nullptr;
  std::weak_ptr<NavSystem> system;
};
// Held weakly, since the engine's phase hook and the agents own the system. If a new engine gets
// the address of a dead one, the pointer matches but the lock fails, and a new system is made.
Registration gRegistration;
}  // namespace

std::shared_ptr<NavSystem> NavSystem::Of(Engine& engine) {
  if (gRegistration.engine == &engine)
    if (auto existing = gRegistration.system.lock()) return existing;
  auto system = std::make_shared<NavSystem>();
  Engine* e = &engine;
  engine.AddPhaseHook(FramePhase::Animation, [system, e] {
    // The copy keeps the system alive to the end of the step, even if the hook that owns it is
    // dropped meanwhile.
    std::shared_ptr<NavSystem> keep = system;
    keep->Step(e->time().deltaTime);
  });
  gRegistration = {&engine, system};
  return system;
}

void NavSystem::Register(NavMeshAgent& agent) {
  if (agent.systemSlot_ >= 0) return;
  agent.systemSlot_ = static_cast<int>(agents_.size());
  agents_.push_back(&agent);
}

void NavSystem::Unregister(NavMeshAgent& agent) {
  const int slot = agent.systemSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= agents_.size() || agents_[slot] != &agent) return;
  // The slot is emptied, not erased: a running step walks this list by index, and erasing would
  // shift agents not yet visited. The holes are closed at once when no step runs, otherwise at the
  // end of the step.
  agents_[slot] = nullptr;
  agent.systemSlot_ = -1;
  ++holes_;
  if (stepping_ == 0) Compact();
}

// Closes the holes in place, keeping the agents' order, and renumbers their slots. It must not run
// during a step.
void NavSystem::Compact() {
  std::size_t w = 0;
  for (NavMeshAgent* a : agents_) {
    if (!a) continue;
    a->systemSlot_ = static_cast<int>(w);
    agents_[w++] = a;
  }
  agents_.resize(w);
  holes_ = 0;
}

void NavSystem::Step(float deltaTime) {
  // Written as a negation so that a NaN time is turned away along with zero and negative ones.
  if (agents_.empty() || !(deltaTime > 0)) return;
  ++stepping_;
  // Taken once: an agent registered during the step goes past this count and waits for the next
  // frame. The loops use indices because such an addition may reallocate the list.
  const std::size_t count = agents_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (NavMeshAgent* a = agents_[i]; a && !a->IsDestroyed()) a->BeforeStep();
  // Each crowd once, however many of its agents there are.
  stepped_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    NavMeshAgent* a = agents_[i];
    if (!a || a->crowdIndex_ < 0 || !a->dataRaw_ || a->data_.expired()) continue;
    if (std::find(stepped_.begin(), stepped_.end(), a->dataRaw_) != stepped_.end()) continue;
    stepped_.push_back(a->dataRaw_);
    // Moves every agent of that crowd. With 50 agents on one mesh, an update for each agent would
    // advance them all 50 times in one frame.
    a->dataRaw_->crowd()->update(deltaTime, nullptr);
  }
  for (std::size_t i = 0; i < count; ++i)
    if (NavMeshAgent* a = agents_[i]; a && !a->IsDestroyed()) a->AfterStep(deltaTime);
  if (--stepping_ == 0 && holes_ > 0) Compact();
}

// --- NavMeshAgent ---

NavMeshAgent::~NavMeshAgent() {
  Unplace();
  if (system_) system_->Unregister(*this);
}

void NavMeshAgent::OnEnable() {
  Engine* engine = Engine::Current();
  if (!engine) return;
  system_ = NavSystem::Of(*engine);
  system_->Register(*this);
  // The transform may have been moved while disabled, so the old written position must not be
  // compared with it; placing the agent records a new one.
  hasWritten_ = false;
  TryPlace();
}

void NavMeshAgent::OnDisable() {
  // Stops on the spot; the path goes.
  pathRequested_ = false;
  onLink_ = false;
  crossing_ = false;
  velocity_ = Vector3(0, 0, 0);
  remaining_ = 0;
  Unplace();
  if (system_) system_->Unregister(*this);
}

// The way to the crowd for methods that may change state: it checks that the mesh still lives and,
// if not, forgets the slot. The requested path is kept, so the walk can go on after a later
// placement.
dtCrowd* NavMeshAgent::Crowd() {
  if (crowdIndex_ < 0 || !dataRaw_) return nullptr;
  if (data_.expired()) {
    // The mesh was freed under the agent: its crowd slot went with it.
    if (!warnedLost_)
      Log::Warning("NavMeshAgent '" + std::string(gameObject().name()) +
                   "': its navigation mesh is gone; it waits until it is on a mesh again");
    // One warning for each loss; a successful placement arms it again.
    warnedLost_ = true;
    crowdIndex_ = -1;
    dataRaw_ = nullptr;
    data_.reset();
    onLink_ = false;
    crossing_ = false;
    velocity_ = Vector3(0, 0, 0);
    return nullptr;
  }
  return dataRaw_->crowd();
}

void NavMeshAgent::TryPlace() {
  if (Crowd()) return;
  const Vector3 p = transform().position();
  // The search reaches twice the radius or the height, whichever is larger: radius 0.5 and height
  // 2 search 2 units around the transform.
  NavMeshData* data = NavMesh::FindDataNear(p, std::max(radius_ * 2, height_), agentTypeID_);
  if (!data) return;
  // The search returns a raw pointer, so the owning pointer is looked up in the list to take a
  // weak reference from it.
  for (const NavMeshDataPtr& d : NavMesh::all())
    if (d.get() == data) data_ = d;
  dataRaw_ = data;
  dtCrowdAgentParams params{};
  const float pos[3] = {p.x, p.y, p.z};
  params.radius = radius_;
  params.height = height_;
  params.maxAcceleration = acceleration_;
  params.maxSpeed = speed_;
  params.collisionQueryRange = radius_ * 12;
  params.pathOptimizationRange = radius_ * 30;
  params.separationWeight = 2;
  crowdIndex_ = data->crowd()->addAgent(pos, &params);
  // The crowd has no free slot. The mesh is forgotten too, so the agent counts as unplaced and
  // BeforeStep tries again.
  if (crowdIndex_ < 0) {
    dataRaw_ = nullptr;
    data_.reset();
    return;
  }
  warnedLost_ = false;
  // Sets the update flags, avoidance and area filter as well, which need the crowd index and so
  // can only follow addAgent.
  ApplyParameters();
  const dtCrowdAgent* ag = data->crowd()->getAgent(crowdIndex_);
  position_ = V(ag->npos);
  velocity_ = Vector3(0, 0, 0);
  if (updatePosition) transform().SetPosition(position_);
  // Read back instead of copying position_, so that rounding inside the transform is not taken for
  // a move from outside.
  written_ = transform().position();
  hasWritten_ = true;
}

void NavMeshAgent::Unplace() {
  // With the mesh freed, the crowd and its slot are gone already, and only the agent's own fields
  // are cleared.
  if (crowdIndex_ >= 0 && dataRaw_ && !data_.expired()) dataRaw_->crowd()->removeAgent(crowdIndex_);
  crowdIndex_ = -1;
  dataRaw_ = nullptr;
  data_.reset();
  onLink_ = false;
  crossing_ = false;
}

int NavMeshAgent::FilterIndex() const {
  if (!dataRaw_ || data_.expired() || areaMask_ == -1 || (areaMask_ & 0xffff) == 0xffff) return 0;
  // Filters of the crowd by area mask; slot 0 is every area.
  dtCrowd* crowd = dataRaw_->crowd();
  // Agents of one crowd with equal masks share a filter. Mask 5 (areas 0 and 2) claims slot 1; the
  // next agent with mask 5 finds slot 1 again, and one with mask 1 claims slot 2.
  const unsigned short flags = static_cast<unsigned short>(areaMask_ & 0xffff);
  for (int i = 1; i < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++i) {
    dtQueryFilter* f = crowd->getEditableFilter(i);
    if (f->getIncludeFlags() == flags) return i;
    if (f->getIncludeFlags() == 0xffff) {  // unused slot
      f->setIncludeFlags(flags);
      return i;
    }
  }
  return 0;
}

void NavMeshAgent::ApplyParameters() {
  dtCrowd* crowd = Crowd();
  if (!crowd) return;
  // Starts from the crowd's current values, so that fields not set here, such as the separation
  // weight, survive.
  dtCrowdAgentParams params = crowd->getAgent(crowdIndex_)->params;
  params.radius = radius_;
  params.height = height_;
  params.maxAcceleration = acceleration_;
  params.maxSpeed = speed_;
  params.collisionQueryRange = radius_ * 12;
  params.pathOptimizationRange = radius_ * 30;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  if (avoidance_ != ObstacleAvoidanceType::None) {
    params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // The avoidance presets count from 0, so the enum value 1 selects preset 0.
    params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(avoidance_) - 1);
  }
  params.queryFilterType = static_cast<unsigned char>(FilterIndex());
  crowd->updateAgentParameters(crowdIndex_, &params);
}

bool NavMeshAgent::RequestTarget(const Vector3& target) {
  dtCrowd* crowd = Crowd();
  if (!crowd) return false;
  dtNavMeshQuery* query = dataRaw_->query();
  const dtQueryFilter* filter = crowd->getFilter(crowd->getAgent(crowdIndex_)->params.queryFilterType);
  const float center[3] = {target.x, target.y, target.z};
  // Near first, then wider: a point off the mesh walks to the nearest reachable place.
  const float reach[] = {radius_ * 2, 5, 25, 100};
  for (float r : reach) {
    // Half sizes of the search box. The vertical one is never below the agent's height: with
    // radius 0.5 and height 2 the first box reaches 1 unit sideways and 2 up and down.
    const float extents[3] = {r, std::max(r, height_), r};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusSucceed(query->findNearestPoly(center, extents, filter, &ref, nearest)) && ref) {
      // The snapped point replaces the one asked for, so later requests after a resume or a new
      // placement start from a point on the mesh.
      destination_ = V(nearest);
      bestRemaining_ = std::numeric_limits<float>::infinity();
      stallTime_ = 0;
      // A stopped agent remembers the target and walks it once resumed.
      if (!stopped_) crowd->requestMoveTarget(crowdIndex_, ref, nearest);
      return true;
    }
  }
  return false;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  destination_ = target;
  if (!isActiveAndEnabled()) return false;
  TryPlace();
  if (!RequestTarget(target)) return false;
  pathRequested_ = true;
  // Infinite until AfterStep has measured the path, so a new path never looks finished to a caller
  // comparing distances.
  remaining_ = std::numeric_limits<float>::infinity();
  return true;
}

bool NavMeshAgent::pathPending() const {
  // Repeats the checks of Crowd(), which cannot be called here because it changes the agent when
  // the mesh is gone.
  if (!pathRequested_ || crowdIndex_ < 0 || !dataRaw_ || data_.expired()) return false;
  return Pending(*dataRaw_->crowd()->getAgent(crowdIndex_));
}

bool NavMeshAgent::hasPath() const { return pathRequested_ && !pathPending(); }

float NavMeshAgent::remainingDistance() const {
  if (!pathRequested_) return 0;
  if (pathPending()) return std::numeric_limits<float>::infinity();
  return remaining_;
}

void NavMeshAgent::ResetPath() {
  pathRequested_ = false;
  remaining_ = 0;
  if (dtCrowd* crowd = Crowd(); crowd && !crossing_) crowd->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  pathRequested_ = false;
  remaining_ = 0;
  velocity_ = Vector3(0, 0, 0);
  // The old slot goes before the transform moves, so that TryPlace searches around the new
  // position instead of returning early.
  Unplace();
  transform().SetPosition(position);
  position_ = position;
  if (!isActiveAndEnabled()) return false;
  TryPlace();
  return isOnNavMesh();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  if (stopped == stopped_) return;
  stopped_ = stopped;
  dtCrowd* crowd = Crowd();
  if (!crowd) return;
  if (stopped) {
    const float zero[3] = {0, 0, 0};
    // A velocity request replaces the crowd's move target, which is why resuming has to request
    // destination_ again. During a crossing StepCrossing does the holding instead, by not
    // advancing.
    if (!crossing_) crowd->requestMoveVelocity(crowdIndex_, zero);
  } else if (pathRequested_) {
    RequestTarget(destination_);
  }
}

bool NavMeshAgent::isOnNavMesh() const {
  if (crowdIndex_ < 0 || !dataRaw_ || data_.expired()) return false;
  return dataRaw_->crowd()->getAgent(crowdIndex_)->state != DT_CROWDAGENT_STATE_INVALID;
}

void NavMeshAgent::SetVelocity(const Vector3& v) {
  velocity_ = v;
  dtCrowd* crowd = Crowd();
  if (!crowd || crossing_) return;
  dtCrowdAgent* ag = crowd->getEditableAgent(crowdIndex_);
  const float vel[3] = {v.x, v.y, v.z};
  // The actual, the avoidance-adjusted and the desired velocity are all set; otherwise the next
  // update would steer from the old values.
  for (int i = 0; i < 3; ++i) ag->vel[i] = ag->nvel[i] = ag->dvel[i] = vel[i];
}

void NavMeshAgent::SetSpeed(float s) {
  // Negative and NaN speeds both become 0.
  speed_ = s > 0 ? s : 0;
  ApplyParameters();
}

void NavMeshAgent::SetAcceleration(float a) {
  acceleration_ = a > 0 ? a : 0;
  ApplyParameters();
}

void NavMeshAgent::SetRadius(float r) {
  radius_ = r > 0.01f ? r : 0.01f;
  ApplyParameters();
}

void NavMeshAgent::SetHeight(float h) {
  height_ = h > 0.01f ? h : 0.01f;
  ApplyParameters();
}

void NavMeshAgent::SetAgentTypeID(int id) {
  if (id == agentTypeID_) return;
  agentTypeID_ = id;
  Unplace();
  if (isActiveAndEnabled()) TryPlace();
}

void NavMeshAgent::SetAreaMask(int mask) {
  areaMask_ = mask;
  ApplyParameters();
}

void NavMeshAgent::SetObstacleAvoidanceType(ObstacleAvoidanceType t) {
  avoidance_ = t;
  ApplyParameters();
}

bool NavMeshAgent::TryStartCrossing() {
  // The crowd would start the link itself within its trigger radius of the link's corner, with a
  // crossing time fixed at the start and no velocity; the agent takes it over just before that.
  dtCrowdAgent* ag = dataRaw_->crowd()->getEditableAgent(crowdIndex_);
  if (ag->state != DT_CROWDAGENT_STATE_WALKING || ag->ncorners == 0) return false;
  // The crowd's corner list ends at a link, so only the last corner can be the start of one.
  if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) return false;
  const float* corner = &ag->cornerVerts[(ag->ncorners - 1) * 3];
  const float dx = corner[0] - ag->npos[0], dz = corner[2] - ag->npos[2];
  // The crowd triggers at 2.25 radii; a thirtieth of a second of walking and a small margin come
  // on top. Radius 0.5 and speed 3.5 give 1.125 + 0.117 + 0.05, about 1.29 units.
  const float reach = ag->params.radius * 2.25f + std::max(speed_, 0.1f) * (1.0f / 30.0f) + 0.05f;
  if (dx * dx + dz * dz > reach * reach) return false;
  const dtPolyRef linkRef = ag->cornerPolys[ag->ncorners - 1];
  dtPolyRef refs[2];
  float start[3], end[3];
  // Moves the path corridor to the far side of the link and yields the link's ends in the
  // direction of travel.
  if (!ag->corridor.moveOverOffmeshConnection(linkRef, refs, start, end, dataRaw_->query())) return false;
  // The crowd steers and moves only walking agents, so this state leaves the position to
  // StepCrossing.
  ag->state = DT_CROWDAGENT_STATE_OFFMESH;
  ag->ncorners = 0;
  ag->nneis = 0;
  for (int i = 0; i < 3; ++i) ag->vel[i] = ag->nvel[i] = ag->dvel[i] = 0;
  crossing_ = true;
  crossFrom_ = V(ag->npos);
  crossStart_ = V(start);
  crossEnd_ = V(end);
  crossTravelled_ = 0;
  pendingLinkRef_ = linkRef;
  return true;
}

void NavMeshAgent::StepCrossing(float deltaTime) {
  // Along the way to the link's start, then over the link, at the speed of this frame.
  dtCrowdAgent* ag = dataRaw_->crowd()->getEditableAgent(crowdIndex_);
  if (!stopped_) crossTravelled_ += speed_ * deltaTime;
  const float first = Vector3::Distance(crossFrom_, crossStart_);
  const float second = Vector3::Distance(crossStart_, crossEnd_);
  Vector3 at;
  bool done = false;
  // A leg of zero length is never entered, so neither division is by zero. With legs of 1 and 4
  // units, 2 units travelled is (2 - 1) / 4, a quarter of the way over the link.
  if (crossTravelled_ < first) {
    at = Vector3::Lerp(crossFrom_, crossStart_, crossTravelled_ / first);
  } else if (crossTravelled_ < first + second) {
    at = Vector3::Lerp(crossStart_, crossEnd_, (crossTravelled_ - first) / second);
  } else {
    at = crossEnd_;
    done = true;
  }
  const Vector3 before = V(ag->npos);
  ag->npos[0] = at.x;
  ag->npos[1] = at.y;
  ag->npos[2] = at.z;
  velocity_ = deltaTime > 0 ? (at - before) / deltaTime : Vector3(0, 0, 0);
  if (done) {
    crossing_ = false;
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    for (int i = 0; i < 3; ++i) ag->vel[i] = ag->nvel[i] = ag->dvel[i] = 0;
    // The distance measured before the link is no yardstick for the path after it, so the progress
    // check starts afresh.
    bestRemaining_ = std::numeric_limits<float>::infinity();
    stallTime_ = 0;
  }
}

void NavMeshAgent::BeforeStep() {
  if (!isActiveAndEnabled()) return;
  if (Crowd() && std::find_if(NavMesh::all().begin(), NavMesh::all().end(), [&](const NavMeshDataPtr& d) {
                   return d.get() == dataRaw_;
                 }) == NavMesh::all().end()) {
    // Its mesh left the navigation world (its surface was switched off).
    Unplace();
  }
  // Tried again each frame while off the mesh; once placed, the new crowd slot knows no target, so
  // the remembered one is requested again.
  if (crowdIndex_ < 0) {
    TryPlace();
    if (crowdIndex_ >= 0 && pathRequested_) RequestTarget(destination_);
    return;
  }
  // Moved from outside since the last write: the agent follows its transform.
  if (hasWritten_ && (transform().position() - written_).sqrMagnitude() > kMoveThreshold * kMoveThreshold) {
    const bool hadPath = pathRequested_;
    Unplace();
    TryPlace();
    if (hadPath && crowdIndex_ >= 0) RequestTarget(destination_);
  }
  // Has to come before the crowd's update, which would otherwise start the link itself.
  if (crowdIndex_ >= 0 && !crossing_ && pathRequested_ && !stopped_) TryStartCrossing();
}

void NavMeshAgent::Arrive() {
  dtCrowd* crowd = dataRaw_->crowd();
  dtCrowdAgent* ag = crowd->getEditableAgent(crowdIndex_);
  // Clears the target in the crowd; the velocities are zeroed as well, so the agent does not glide
  // on while braking.
  crowd->resetMoveTarget(crowdIndex_);
  for (int i = 0; i < 3; ++i) ag->vel[i] = ag->nvel[i] = ag->dvel[i] = 0;
  velocity_ = Vector3(0, 0, 0);
  pathRequested_ = false;
}

void NavMeshAgent::AfterStep(float deltaTime) {
  if (!isActiveAndEnabled() || !Crowd()) return;
  dtCrowd* crowd = dataRaw_->crowd();
  dtCrowdAgent* ag = crowd->getEditableAgent(crowdIndex_);
  if (crossing_) {
    StepCrossing(deltaTime);
  } else {
    velocity_ = V(ag->vel);
    if (ag->state == DT_CROWDAGENT_STATE_OFFMESH) {
      // The crowd started a link on its own: its motion is the velocity.
      velocity_ = deltaTime > 0 ? (V(ag->npos) - position_) / deltaTime : Vector3(0, 0, 0);
    }
  }
  position_ = V(ag->npos);

  // Read after StepCrossing, so a crossing finished in this frame raises its end event in the same
  // frame.
  const bool onLink = ag->state == DT_CROWDAGENT_STATE_OFFMESH;
  if (onLink && !onLink_) {
    link_ = OffMeshLinkData{};
    if (pendingLinkRef_) {
      if (const dtOffMeshConnection* con = dataRaw_->mesh()->getOffMeshConnectionByRef(pendingLinkRef_)) {
        // The ends as stored in the mesh: on a link crossed backwards, startPos is where the agent
        // leaves it.
        link_.startPos = V(&con->pos[0]);
        link_.endPos = V(&con->pos[3]);
        link_.userId = static_cast<int>(con->userId);
        link_.valid = true;
      }
    }
    onLink_ = true;
    offMeshLinkStarted.Invoke(link_);
  } else if (!onLink && onLink_) {
    onLink_ = false;
    offMeshLinkEnded.Invoke(link_);
  }
  if (!onLink) {
    // The corner it heads for, in case it is the start of a link the crowd takes on its own.
    pendingLinkRef_ = 0;
    if (ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION))
      pendingLinkRef_ = ag->cornerPolys[ag->ncorners - 1];
  }

  if (pathRequested_ && !stopped_ && !Pending(*ag) && !onLink) {
    // The rest of the path: the corners ahead, then the last one to the path's end.
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const dtQueryFilter* filter = crowd->getFilter(ag->params.queryFilterType);
    const int n = ag->corridor.findCorners(verts, flags, polys, kMaxCorners, dataRaw_->query(), filter);
    float d = 0;
    Vector3 at = position_;
    for (int i = 0; i < n; ++i) {
      Vector3 c = V(&verts[i * 3]);
      d += Vector3::Distance(at, c);
      at = c;
    }
    const Vector3 end = V(ag->corridor.getTarget());
    // The corner list can stop short of the target, at a link or after 32 corners; the rest is
    // then estimated as a straight line. Corners adding up to 7 units with the target 10 beyond
    // give 17.
    if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) d += Vector3::Distance(at, end);
    remaining_ = d;
    // Progress: a walk that gains nothing for a while cannot get closer.
    if (remaining_ < bestRemaining_ - kProgress) {
      // The best distance moves only on a real gain: from 5.00, 4.995 does not count but 4.98
      // does. Slow walking still counts, since small gains add up against the same best value.
      bestRemaining_ = remaining_;
      stallTime_ = 0;
    } else {
      stallTime_ += deltaTime;
    }
    // With no stopping distance and radius 0.5 this is 0.05 + 2 = 2.05 units, room for a few
    // agents crowding around the same goal.
    const float near = std::max(stoppingDistance_, kArrival) + radius_ * 4;
    // The crowd holding it still near the end counts at once: it will not get closer.
    const bool halted = velocity_.sqrMagnitude() < 1e-10f && remaining_ <= near;
    const bool stalled = halted || (stallTime_ >= kStallNear && remaining_ <= near) || stallTime_ >= kStallAnywhere;
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
      // No path exists: it stops here and the path goes.
      Arrive();
    } else if (remaining_ <= std::max(stoppingDistance_, kArrival) || stalled) {
      Arrive();
      remaining_ = 0;
    }
  }

  if (updatePosition) {
    transform().SetPosition(position_);
    written_ = transform().position();
    hasWritten_ = true;
  }
  if (updateRotation && !onLink) {
    Vector3 flat(velocity_.x, 0, velocity_.z);
    // Below 0.1 units per second the direction is mostly noise, so the agent keeps its facing.
    if (flat.sqrMagnitude() > 0.01f) {
      Quaternion want = Quaternion::LookRotation(flat.normalized());
      // Turns by a limited step: an angular speed of 120 over 0.05 seconds allows 6 degrees.
      transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), want, angularSpeed_ * deltaTime));
    }
  }
}

}  // namespace engine
