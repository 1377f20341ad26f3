#pragma once
// A small world for gesture tests: an engine with its input system, a scene holding the input
// manager, and a list where handlers note what they saw.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "frame/input/OmrikInputManager.h"

namespace gesture_test {

struct GestureWorld {
  explicit GestureWorld(engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer) {
    engine::Application::SetPlatform(platform);
    manager = engine.CreateScene("S").CreateObject("InputManager")->AddComponent<OmrikVault::OmrikInputManager>();
  }
  ~GestureWorld() { engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer); }

  template <class T>
  T* Get() {
    return manager->GetOmrikInputController<T>();
  }

  // Plays everything queued, then one more frame.
  void PlayAll() {
    while (!inject.Idle()) engine.Step();
    engine.Step();
  }

  void Note(const std::string& text) { events.push_back(text); }
  static std::string At(const char* name, engine::Vector2 p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s(%g,%g)", name, static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
  }

  engine::Engine engine;
  engine::InputSystem input{engine};
  engine::InputInjector& inject = input.injector();
  OmrikVault::OmrikInputManager* manager = nullptr;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace gesture_test
