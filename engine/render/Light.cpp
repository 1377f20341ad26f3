/*
 * Keeps one shared list of raw Light pointers in enabling order: OnEnable appends, OnDisable and
 * the destructor erase, and mainDirectional returns the first match.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::vector<Light*>& Registry() {
  static std::vector<Light*> lights;
  return lights;
}
void Remove(Light* l) {
  auto& list = Registry();
  list.erase(std::remove(list.begin(), list.end(), l), list.end());
}
}  // namespace

Light::~Light() { Remove(this); }

void Light::OnEnable() {
  auto& list = Registry();
  // A light already listed keeps its place, so a repeated enable adds no duplicate.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Light::OnDisable() { Remove(this); }

const std::vector<Light*>& Light::allLights() { return Registry(); }

Light* Light::mainDirectional() {
  for (Light* l : Registry())
    if (l->type_ == LightType::Directional && l->isActiveAndEnabled() && !l->IsDestroyed()) return l;
  return nullptr;
}

}  // namespace engine
