#include "engine/render/ScreenRenderer.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

struct ScreenState {
  FrameBuffer picture;
  bool dirty = true;
  std::uint64_t renders = 0;
  // Lives exactly as long as the hook in the engine that marks the picture out of date: once
  // that engine is gone the token expires, and the next read hooks the current engine.
  std::weak_ptr<char> hookToken;
  Engine* hookedEngine = nullptr;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

// True when the running engine marks the picture out of date each frame.
bool EnsureHooked() {
  ScreenState& s = State();
  Engine* engine = Engine::Current();
  if (!engine) return false;
  if (!s.hookToken.expired() && s.hookedEngine == engine) return true;
  auto token = std::make_shared<char>(0);
  engine->AddPhaseHook(FramePhase::Render, [token] { State().dirty = true; });
  s.hookToken = token;
  s.hookedEngine = engine;
  s.dirty = true;
  return true;
}

}  // namespace

const FrameBuffer& ScreenRenderer::Frame() {
  ScreenState& s = State();
  const bool hooked = EnsureHooked();
  const bool sizeChanged = s.picture.width() != Screen::width() || s.picture.height() != Screen::height();
  if (s.dirty || sizeChanged || !hooked) {
    SoftwareRenderer::RenderScreen(s.picture);
    ++s.renders;
    // Without an engine nothing tells us about changes, so every read draws.
    s.dirty = !hooked;
  }
  return s.picture;
}

void ScreenRenderer::Invalidate() { State().dirty = true; }

std::uint64_t ScreenRenderer::renderCount() { return State().renders; }

void ScreenRenderer::Release() {
  State().picture.Release();
  State().dirty = true;
}

}  // namespace engine
