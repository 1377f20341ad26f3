#include "engine/render/ScreenRenderer.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

struct ScreenState {
  FrameBuffer picture;
  bool dirty = true;     // the framebuffer is out of date
  bool readBack = false;  // the picture holds what the framebuffer holds
  int drawnWidth = 0, drawnHeight = 0;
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

bool ScreenRenderer::available() { return GraphicsDevice::Ensure(); }

bool ScreenRenderer::Draw() {
  ScreenState& s = State();
  const bool hooked = EnsureHooked();
  const bool sizeChanged = s.drawnWidth != Screen::width() || s.drawnHeight != Screen::height();
  if (!s.dirty && !sizeChanged && hooked) return true;
  if (!GlRenderer::DrawScreen()) return false;
  ++s.renders;
  s.drawnWidth = Screen::width();
  s.drawnHeight = Screen::height();
  s.readBack = false;
  // Without an engine nothing tells us about changes, so every use draws.
  s.dirty = !hooked;
  return true;
}

GlRenderer::ScreenDraw ScreenRenderer::DrawForPresenting() {
  ScreenState& s = State();
  EnsureHooked();
  const GlRenderer::ScreenDraw drawn = GlRenderer::DrawScreenFor(true);
  if (drawn != GlRenderer::ScreenDraw::Drawn) return drawn;
  ++s.renders;
  s.drawnWidth = Screen::width();
  s.drawnHeight = Screen::height();
  s.readBack = false;
  s.dirty = false;
  return drawn;
}

const FrameBuffer& ScreenRenderer::Frame() {
  ScreenState& s = State();
  if (!Draw()) {
    s.picture.Resize(Screen::width(), Screen::height());
    s.picture.Clear(Color32(0, 0, 0, 255));
    s.readBack = false;
    return s.picture;
  }
  if (!s.readBack) {
    GlRenderer::ReadScreen(s.picture);
    s.readBack = true;
  }
  return s.picture;
}

void ScreenRenderer::Invalidate() { State().dirty = true; }

std::uint64_t ScreenRenderer::renderCount() { return State().renders; }

void ScreenRenderer::Release() {
  State().picture.Release();
  State().readBack = false;
  State().dirty = true;
}

}  // namespace engine
