#include "engine/render/TrailRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr std::size_t kReservedPoints = 256;
}

TrailRenderer::TrailRenderer() {
  points_.reserve(kReservedPoints);
  born_.reserve(kReservedPoints);
  Reserve(static_cast<int>(kReservedPoints));
  SetPositionCount(0);
}

void TrailRenderer::SetTime(float seconds) {
  time_ = seconds;
  if (!(seconds > 0)) Clear();
}

void TrailRenderer::SetEmitting(bool on) {
  if (on && !emitting_) followHead_ = false;  // a new stretch starts where the object is now
  emitting_ = on;
}

void TrailRenderer::SetColorGradient(Gradient gradient) {
  gradient_ = std::move(gradient);
  Publish();
}

void TrailRenderer::Clear() {
  points_.clear();
  born_.clear();
  followHead_ = false;
  Publish();
}

void TrailRenderer::LateUpdate() {
  if (Engine* e = Engine::Current()) Advance(e->time().time);
}

void TrailRenderer::Advance(double now) {
  if (!(time_ > 0)) {
    if (!points_.empty()) Clear();
    return;
  }
  // Age: drop the points that have lived their time, oldest first.
  std::size_t dead = 0;
  while (dead < points_.size() && now - born_[dead] >= static_cast<double>(time_)) ++dead;
  if (dead > 0) {
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(dead));
    born_.erase(born_.begin(), born_.begin() + static_cast<std::ptrdiff_t>(dead));
    if (points_.size() < 2) followHead_ = false;
  }
  if (emitting_) {
    const Vector3 here = transform().position();
    if (points_.empty()) {
      points_.push_back(here);
      born_.push_back(now);
      followHead_ = false;
    } else {
      // The last fixed point is the one before a following head.
      const std::size_t fixed = followHead_ ? points_.size() - 2 : points_.size() - 1;
      if (Vector3::Distance(points_[fixed], here) >= minVertexDistance) {
        if (followHead_) {
          points_.back() = here;
          born_.back() = now;
        } else {
          points_.push_back(here);
          born_.push_back(now);
        }
        followHead_ = false;
      } else if (followHead_) {
        points_.back() = here;
      } else if (Vector3::Distance(points_.back(), here) > 0) {
        points_.push_back(here);
        born_.push_back(now);
        followHead_ = true;
      }
    }
  }
  Publish();
}

void TrailRenderer::Publish() {
  SetPositions(points_);
  // The line runs oldest to newest; the gradient runs from the newest (0) to the oldest (1).
  SetStartColor(gradient_.Evaluate(1));
  SetEndColor(gradient_.Evaluate(0));
}

}  // namespace engine
