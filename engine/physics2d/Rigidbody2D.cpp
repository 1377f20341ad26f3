/*
 * Keeps a body's settings in the component and mirrors them into a Box2D body while there is one.
 * Most setters store the value first and then pass it on, so it is kept even when no body exists.
 * Forces and impulses reach only a live dynamic body and are otherwise lost, while moves and turns
 * are merely noted as requests in fields. OnEnable joins the world; OnDisable and the destructor
 * leave it.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

namespace {
constexpr float kDegToRad = b2_pi / 180.0f;
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

// Looked up afresh at each use, never cached; every user has to handle null, which it gives at
// least until the first OnEnable.
#define BODY (world_ ? static_cast<b2Body*>(world_->BodyOf(*this)) : nullptr)

Rigidbody2D::~Rigidbody2D() {
  if (world_ && worldSlot_ >= 0) world_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
  Engine* engine = Engine::Current();
  if (!engine) return;
  // OnDisable keeps this shared pointer, so the world stays alive as long as the component refers
  // to it.
  world_ = PhysicsWorld2D::Of(*engine);
  world_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  if (b2Body* b = BODY)
    b->SetType(type == RigidbodyType2D::Dynamic ? b2_dynamicBody
               : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                    : b2_staticBody);
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!std::isfinite(scale)) return;
  gravityScale_ = scale;
  if (b2Body* b = BODY) b->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (b2Body* b = BODY) b->SetFixedRotation(freeze);
}

Vector2 Rigidbody2D::velocity() const {
  // Steps change the live body's velocity, so it is asked first; velocity_ holds just the last
  // value set.
  if (b2Body* b = BODY) return Vector2(b->GetLinearVelocity().x, b->GetLinearVelocity().y);
  return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (!Finite(v)) return;
  velocity_ = v;
  if (b2Body* b = BODY) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
  // Box2D turns in radians: pi per second there reads as 180 here.
  if (b2Body* b = BODY) return b->GetAngularVelocity() / kDegToRad;
  return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  if (b2Body* b = BODY) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

float Rigidbody2D::mass() const {
  b2Body* b = BODY;
  if (!b || type_ != RigidbodyType2D::Dynamic) return 0;
  // Box2D gives a dynamic body without area a mass of 1; that body has none of its own.
  b2MassData md;
  md.mass = 0;
  // Summed at each call: fixtures of 2 and 3 give 5, and no fixtures leave 0.
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData part;
    f->GetMassData(&part);
    md.mass += part.mass;
  }
  return md.mass;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  b2Body* b = BODY;
  if (!b || type_ != RigidbodyType2D::Dynamic || !Finite(force)) return;
  // The true wakes a sleeping body, which would otherwise ignore the push.
  if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
  else b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  b2Body* b = BODY;
  if (!b || type_ != RigidbodyType2D::Dynamic || !Finite(force) || !Finite(worldPoint)) return;
  if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(b2Vec2(force.x, force.y), b2Vec2(worldPoint.x, worldPoint.y), true);
  else b->ApplyForce(b2Vec2(force.x, force.y), b2Vec2(worldPoint.x, worldPoint.y), true);
}

void Rigidbody2D::MovePosition(Vector2 worldPosition) {
  if (!Finite(worldPosition)) return;
  // A later call before the request is used replaces the target; the turn has its own flag, so
  // either can be asked for alone.
  hasMove_ = true;
  moveTarget_ = worldPosition;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  hasTurn_ = true;
  turnTarget_ = degrees;
}

#undef BODY

}  // namespace engine
