// Presses of the primary pointer on colliders, sent to the collider's object.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

enum class PressCall { Down, Up, UpAsButton };

// The first collider under the screen point, seen through the main camera.
Collider* ColliderUnder(PhysicsWorld& world, Vector2 screen) {
  Camera* camera = Camera::main();
  if (!camera) return nullptr;
  world.SyncForQueries();
  RaycastHit hit;
  // The ray leaves out layer 2 and follows the global trigger rule, so a trigger collider can take
  // a press while queriesHitTriggers is on.
  if (!world.Raycast(camera->ScreenPointToRay(screen), hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                     QueryTriggerInteraction::UseGlobal))
    return nullptr;
  return hit.collider;
}

void Send(Collider& collider, PressCall call) {
  // Handles, looked up again before each call: a handler may destroy its own object.
  thread_local std::vector<Handle<Component>> receivers;
  receivers.clear();
  for (auto& comp : collider.gameObject().components()) receivers.emplace_back(comp.get());
  for (const Handle<Component>& h : receivers) {
    Component* c = h.Get();
    if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    try {
      switch (call) {
        case PressCall::Down: c->OnMouseDown(); break;
        case PressCall::Up: c->OnMouseUp(); break;
        case PressCall::UpAsButton: c->OnMouseUpAsButton(); break;
      }
    } catch (...) {
      // The exception ends here, so one failing handler does not keep the press from the
      // components after it.
      Log::CaughtException("a press on '" + std::string(c->name()) + "'");
    }
  }
}

// The cast relies on the id having been taken from a collider, as pressed_ is.
Collider* LiveCollider(ObjectId id) {
  auto* c = static_cast<Collider*>(Object::Resolve(id));
  return c && !c->IsDestroyed() ? c : nullptr;
}

}  // namespace

void PhysicsWorld::DeliverPresses() {
  InputSystem* input = InputSystem::Current();
  if (!input) return;
  if (input->GetMouseButtonDown(0)) {
    // Forgotten first, so that a press on empty space leaves nothing for the next release to
    // report.
    pressed_ = {};
    if (Collider* hit = ColliderUnder(*this, input->mousePosition()); hit && hit->isActiveAndEnabled()) {
      // Kept as an id and set before the handlers run: one of them may destroy the collider, and
      // the release then finds nothing live.
      pressed_ = hit->Id();
      Send(*hit, PressCall::Down);
    }
  }
  if (input->GetMouseButtonUp(0) && pressed_) {
    Collider* pressed = LiveCollider(pressed_);
    pressed_ = {};
    if (!pressed) return;
    // Tested before OnMouseUp goes out, so that a handler that moves or hides things does not
    // change whether the release was over the collider.
    const bool over = ColliderUnder(*this, input->mousePosition()) == pressed;
    Send(*pressed, PressCall::Up);
    if (over && (pressed = LiveCollider(pressed->Id())) != nullptr) Send(*pressed, PressCall::UpAsButton);
  }
}

}  // namespace engine
