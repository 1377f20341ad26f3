/*
 * Steps particles on the CPU: Update hands the frame time to Simulate, which ages and moves the
 * living particles and then births new ones through EmitAt, first for distance travelled, then for
 * time passed. Fractions of a particle carry over from step to step in two debts, so a low rate
 * still emits in the end. Play, Stop and Pause set the state and the emitting flag that Simulate
 * reads, and Simulate itself moves the state to Stopped once emission is over and the last
 * particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystemForceField.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Start() {
  // Both Play and Stop set started_, so a call to either before Start wins over playOnAwake.
  if (main.playOnAwake && !started_) Play();
}

void ParticleSystem::Update() {
  if (Engine* e = Engine::Current()) Simulate(e->time().deltaTime);
}

void ParticleSystem::Play() {
  started_ = true;
  // Resuming from a pause keeps the cycle time and the debts. Any other call, even while playing,
  // begins a new cycle; living particles stay in both cases.
  if (state_ != State::Paused) {
    time_ = 0;
    emitDebt_ = 0;
    distanceDebt_ = 0;
    hasLastPosition_ = false;
  }
  state_ = State::Playing;
  emitting_ = true;
  // The clamp stops a negative maximum from turning into a huge unsigned size and bounds the
  // memory taken up front. The vector can still grow past it.
  particles_.reserve(static_cast<std::size_t>(std::clamp(main.maxParticles, 0, 100000)));
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
  started_ = true;
  emitting_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    particles_.clear();
    state_ = State::Stopped;
  } else if (particles_.empty()) {
    // With particles still alive the state is left as it is, so a playing system keeps moving them
    // until Simulate finds none.
    state_ = State::Stopped;
  }
}

void ParticleSystem::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::SetRateOverDistance(float perUnit) {
  emission.rateOverDistance = perUnit;
  distanceDebt_ = 0;
  hasLastPosition_ = false;
}

void ParticleSystem::EmitAt(Vector3 origin, int count) {
  const Transform& t = transform();
  const Quaternion rotation = t.rotation();
  // The cosine of the angle off the axis is drawn between cos(spread) and 1, which fills the cone
  // evenly by solid angle; at 180 degrees it covers the whole sphere.
  const float spread = Mathf::Clamp(shape.angle, 0.0f, 180.0f) * Mathf::Deg2Rad;
  const std::size_t cap = static_cast<std::size_t>(std::max(0, main.maxParticles));
  for (int i = 0; i < count && particles_.size() < cap; ++i) {
    // A direction within the cone: a random angle off the axis and a random turn about it.
    const float off = std::acos(1.0f - random_.Value() * (1.0f - std::cos(spread)));
    const float turn = random_.Value() * 2.0f * Mathf::PI;
    const Vector3 local(std::sin(off) * std::cos(turn), std::sin(off) * std::sin(turn), std::cos(off));
    const Vector3 dir = rotation * local;
    Particle p;
    // The offset lies across the forward axis and uses the same turn as the direction, so a
    // particle starts on the side it flies towards.
    p.position = origin + (rotation * Vector3(std::cos(turn), std::sin(turn), 0)) * (shape.radius * random_.Value());
    p.velocity = dir * main.startSpeed;
    p.lifetime = std::max(1e-3f, main.startLifetime);
    p.size = main.startSize;
    p.color = main.startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float seconds) {
  // Written as a negated comparison so that a NaN step is refused along with zero and negative
  // ones.
  if (state_ != State::Playing || !(seconds > 0)) return;
  // Age and move the living particles, dropping the dead ones in place.
  const Vector3 fall(0, -kGravity * main.gravityModifier * seconds, 0);
  const std::vector<ParticleSystemForceField*>* fields =
      externalForces.enabled && !ParticleSystemForceField::allLive().empty() ? &ParticleSystemForceField::allLive() : nullptr;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    // Survivors are copied down to index kept, which never passes i, so no unread particle is
    // overwritten and their order holds.
    Particle p = particles_[i];
    p.age += seconds;
    if (p.age >= p.lifetime) continue;
    p.velocity += fall;
    if (fields)
      for (const ParticleSystemForceField* field : *fields)
        p.velocity += field->Push(p.position, seconds) * externalForces.multiplier;
    p.position += p.velocity * seconds;
    particles_[kept++] = p;
  }
  particles_.resize(kept);

  // Births by distance: the way from last frame's position to this one, spread evenly over it.
  const Vector3 here = transform().position();
  // After Play from a stop or SetRateOverDistance there is no last position, so the first step
  // only records one and births nothing by distance.
  if (emitting_ && emission.enabled && emission.rateOverDistance > 0 && hasLastPosition_) {
    const float moved = Vector3::Distance(lastPosition_, here);
    if (moved > 0) {
      // With a rate of 2, a debt of 0.5 and a move of 1 unit, the debt becomes 2.5: two births, at
      // 0.25 and 0.75 of the way, and 0.5 is carried on.
      const float before = distanceDebt_;
      distanceDebt_ += moved * emission.rateOverDistance;
      const int births = static_cast<int>(distanceDebt_);
      distanceDebt_ -= static_cast<float>(births);
      for (int k = 1; k <= births; ++k) {
        // The k-th birth lies where the running count reached k.
        const float along = (static_cast<float>(k) - before) / (moved * emission.rateOverDistance);
        EmitAt(Vector3::Lerp(lastPosition_, here, along), 1);
      }
    }
  }
  // Recorded even when nothing is emitted, so that switching emission on later does not birth
  // particles for distance already covered.
  lastPosition_ = here;
  hasLastPosition_ = true;

  if (emitting_) {
    float remaining = seconds;
    // The time is cut at cycle ends. With a duration of 5, time_ at 4.5 and a step of 1, a looping
    // system emits for 0.5, wraps to 0 and emits for another 0.5.
    while (remaining > 0 && emitting_) {
      const float cycleLeft = std::max(0.0f, main.duration - time_);
      const float step = std::min(remaining, cycleLeft);
      if (emission.enabled && emission.rateOverTime > 0) {
        emitDebt_ += step * emission.rateOverTime;
        const int births = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(births);
        // The debt is already paid here, so births refused by maxParticles are lost, not made up
        // later.
        Emit(births);
      }
      time_ += step;
      remaining -= step;
      if (time_ >= main.duration) {
        if (main.loop && main.duration > 0) time_ = 0;
        else {
          emitting_ = false;
          time_ = main.duration;
        }
      }
      // A step of zero means time_ already stood at or past the duration, as when the duration is
      // lowered in mid-cycle. A looping system has just wrapped to 0 and goes on.
      if (step <= 0 && !(main.loop && main.duration > 0)) break;
      if (main.duration <= 0) break;
    }
  }
  if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

}  // namespace engine
