#pragma once
// A minigame scene in a fresh engine with input and an event system, played in the realm that
// the realm world is made to report; the tests of each game open and close it.
#include <memory>
#include <optional>
#include <string>

#include "base/RealmID.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "frame/contexts/RealmLookup.h"

namespace minigametest {

struct MinigameSceneRun {
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::InputSystem> input;

  // Loads the scene and steps `frames` frames (0: its components have woken, none has started).
  void Open(const std::string& scene, RealmID realm, int frames = 2) {
    Close();
    OmrikVault::RealmLookup lookup;
    lookup.currentRealm = [realm] { return std::optional<RealmID>(realm); };
    OmrikVault::RealmLookup::Install(lookup);
    engine = std::make_unique<engine::Engine>();
    input = std::make_unique<engine::InputSystem>(*engine);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine->LoadSceneNow(scene);
    engine->StepFrames(frames);
  }
  void Close() {
    input.reset();
    engine.reset();
  }
  void Seconds(float s) { engine->StepFrames(static_cast<int>(s * 60 + 0.5f)); }
  ~MinigameSceneRun() {
    Close();
    OmrikVault::RealmLookup::Uninstall();
  }
};

}  // namespace minigametest
