#pragma once
// An operation that finishes in a later frame (scene loads and unloads, asset unloads, network
// requests). Routines can wait on one; code can also listen for its completion.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  void SetProgress(float p) { progress_ = p; }

  // Marks the operation finished and raises completed once. A listener that throws is logged
  // and the others still run. A listener added afterwards runs at once, so no completion is ever
  // missed.
  void Complete() {
    if (done_) return;
    done_ = true;
    completed.InvokeContained("an operation's completion", *this);
    completed.Clear();
  }
  void OnCompleted(std::function<void(AsyncOperation&)> listener) {
    if (done_) {
      listener(*this);
      return;
    }
    completed.Add(std::move(listener));
  }

  // For a scene load or unload: the scene it is about (the new scene of a load).
  const SceneRef& scene() const { return scene_; }
  void SetScene(SceneRef scene) { scene_ = scene; }

  Event<AsyncOperation&> completed;

 private:
  bool done_ = false;
  float progress_ = 0;
  SceneRef scene_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
