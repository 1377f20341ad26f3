// The frame loop: the engine's life, the phases of a frame in order, and the phase hooks.
#include <cassert>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Non-null only between an engine's constructor and the end of its destructor; code that reaches
// the engine through Current() has to expect null outside that span.
Engine* gCurrent = nullptr;

const char* PhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input: return "Input";
    case FramePhase::Animation: return "Animation";
    case FramePhase::Physics: return "Physics";
    case FramePhase::Render: return "Render";
    case FramePhase::FrameEnd: return "FrameEnd";
    case FramePhase::Count: break;
  }
  return "?";
}
}  // namespace

// A step of zero or less falls back to 1/60, so StepSeconds can divide by frameStep_.
Engine::Engine(float frameStep) : frameStep_(frameStep > 0 ? frameStep : 1.0f / 60.0f) {
  assert(!gCurrent && "one engine at a time");
  gCurrent = this;
  standIn_ = MakeStandIn();
  persistent_ = MakeScene("DontDestroyOnLoad");
  persistent_->loaded_ = true;
  persistent_->persistentHolder_ = true;
  starts_.reserve(256);
  updates_.items.reserve(256);
  walkIds_.reserve(256);
}

Engine::~Engine() {
  shuttingDown_ = true;  // scene loads that teardown hooks ask for are dropped
  routines_.StopAll();
  // Tear down every scene, the most recent first, then the persistent objects.
  while (!scenes_.empty()) FinishUnload(*scenes_.back());
  FinishUnload(*persistent_);
  FlushDestroyed();
  // The teardown hooks above may have started new routines; these must go before the objects they
  // could touch are freed.
  routines_.StopAll();
  FreeBuried();
  persistent_.reset();
  standIn_.reset();
  gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

int Engine::AddPhaseHook(FramePhase phase, PhaseHook hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::make_shared<PhaseHook>(std::move(hook))});
  return id;
}

// Only empties the entry, because erasing it would shift the indexes RunPhase may be walking; Step
// drops empty entries once its phases are over. An unknown id does nothing.
void Engine::RemovePhaseHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.hook = nullptr;
}

void Engine::RunPhase(FramePhase phase) {
  // The count is fixed up front, so a hook added by a hook of this phase waits for the phase's
  // next run.
  const std::size_t count = hooks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].hook) continue;
    // This copy keeps the function alive when the hook removes itself while it runs.
    std::shared_ptr<PhaseHook> hook = hooks_[i].hook;
    try {
      (*hook)();
    } catch (...) {
      Log::CaughtException(std::string("the ") + PhaseName(phase) + " phase hook " + std::to_string(hooks_[i].id));
    }
  }
}

void Engine::Step() {
  // A frame never runs inside another (a hook, listener or routine that steps the engine), nor
  // inside a scene unload: the walks under way would find their lists changed under them.
  if (inFrame_ || unloadDepth_ > 0) {
    Log::Error("A frame step was asked for inside a frame; it is refused");
    return;
  }
  struct FrameGuard {
    bool& flag;
    explicit FrameGuard(bool& f) : flag(f) { flag = true; }
    ~FrameGuard() { flag = false; }
  } guard(inFrame_);
  // Time advances by the delta the previous frame announced, so a time scale changed in mid-frame
  // first shows in the next frame's deltaTime and only reaches time one frame later.
  if (time_.frameCount > 0) {
    time_.time += pendingDelta_;
    time_.unscaledTime += pendingUnscaledDelta_;
  }
  ++time_.frameCount;
  time_.unscaledDeltaTime = frameStep_;
  time_.deltaTime = frameStep_ * time_.timeScale;
  pendingDelta_ = time_.deltaTime;
  pendingUnscaledDelta_ = time_.unscaledDeltaTime;

  RunPhase(FramePhase::Input);
  RunStarts();
  RunUpdates();
  routines_.ResumeFrameWaits(time_.frameCount, time_.time, time_.unscaledTime);
  RunPhase(FramePhase::Animation);

  // With 1/60 s frames and a 0.02 s fixed step, the first frame runs no step and the next five run
  // one each. The sixth sits at 0.02 give or take rounding, which the 1e-7 slack absorbs.
  fixedAccumulator_ += time_.deltaTime;
  for (int steps = 0; fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < 8; ++steps) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    RunFixedUpdates();
    RunPhase(FramePhase::Physics);
  }
  // A 0.2 s delta with 0.02 s steps stops at eight steps with 0.04 left, which is dropped; a
  // remainder of up to one step carries over.
  if (fixedAccumulator_ > time_.fixedDeltaTime) fixedAccumulator_ = 0;  // too far behind: drop the rest

  RunLateUpdates();
  RunPhase(FramePhase::Render);
  routines_.ResumeEndOfFrame();
  ProcessSceneOperations();
  // Comes after the scene operations so that what they unload is freed in this same frame.
  // FrameEnd hooks run after the free and must not use raw pointers taken earlier.
  FlushDestroyed();
  RunPhase(FramePhase::FrameEnd);
  std::erase_if(hooks_, [](const HookEntry& h) { return !h.hook; });
}

void Engine::StepFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

// Rounds to the nearest whole frame: at 1/60, 0.02 s gives 1.2 and runs one frame, while 0.005 s
// gives 0.3 and runs none.
void Engine::StepSeconds(double seconds) {
  int frames = static_cast<int>(seconds / frameStep_ + 0.5);
  StepFrames(frames);
}

void Engine::SetApplicationPaused(bool paused) {
  // Handles are gathered before any hook runs, since a hook may change the hierarchy or destroy a
  // component still to be visited.
  std::vector<Handle<Component>> targets;
  ForEachObject(
      [&](GameObject& go) {
        for (auto& c : go.components())
          if (c->enabled() && !c->IsDestroyed()) targets.emplace_back(c.get());
        return false;
      },
      false);
  for (auto& h : targets) {
    Component* c = h.Get();
    if (!c || c->IsDestroyed()) continue;
    try {
      c->OnApplicationPause(paused);
    } catch (...) {
      Log::CaughtException("OnApplicationPause of '" + std::string(c->name()) + "'");
    }
  }
}

void Engine::FindActiveObjectsNamed(std::string_view name, std::vector<GameObject*>& out) const {
  out.clear();
  ForEachObject(
      [&](GameObject& go) {
        if (go.name() == name) out.push_back(&go);
        return false;
      },
      false);
}

// For "A/B/C" the first active A is found by walking the scenes, and its transform then looks up
// "B/C"; other objects named A are not tried.
GameObject* Engine::FindObject(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    auto slash = name.find('/');
    GameObject* root = FindObject(name.substr(0, slash));
    if (!root) return nullptr;
    Transform* t = root->transform().Find(name.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
  }
  GameObject* found = nullptr;
  ForEachObject(
      [&](GameObject& go) {
        if (go.name() == name) {
          found = &go;
          return true;
        }
        return false;
      },
      false);
  return found;
}

}  // namespace engine
