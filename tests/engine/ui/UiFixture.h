#pragma once
// A screen for interface tests: an 800 x 600 screen, an engine with one scene, an overlay canvas
// that hit-tests and an event system, and helpers to make boxes and to tap.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Screen.h"

namespace uitest {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    engine::Screen::SetResolution(800, 600);
    scene = &engine.CreateScene("UI");
    canvasRect = engine::RectTransform::CreateObject("Canvas");
    canvas = canvasRect->gameObject().AddComponent<engine::Canvas>();
    canvasRect->gameObject().AddComponent<engine::GraphicRaycaster>();
    events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  ~UiFixture() override { engine::Screen::Reset(); }

  // A box with an image, placed by its centre relative to the parent's centre.
  engine::RectTransform* Box(const char* name, engine::RectTransform* parent, engine::Vector2 centre,
                             engine::Vector2 size) {
    engine::RectTransform* rt = engine::RectTransform::CreateObject(name, parent ? parent : canvasRect);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    rt->gameObject().AddComponent<engine::Image>();
    return rt;
  }

  // Screen point of a position relative to the screen's centre.
  static engine::Vector2 AtCentre(float dx = 0, float dy = 0) { return engine::Vector2(400 + dx, 300 + dy); }

  void Tap(engine::Vector2 at, int finger = 0) {
    events->InjectPointerDown(finger, at);
    events->InjectPointerUp(finger, at);
    engine.Step();
  }
  // Presses at `from`, moves in `steps` equal steps to `to` (one frame each) and lifts there.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 5, int finger = 0) {
    events->InjectPointerDown(finger, from);
    engine.Step();
    for (int i = 1; i <= steps; ++i) {
      events->InjectPointerMove(finger, engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      engine.Step();
    }
    events->InjectPointerUp(finger, to);
    engine.Step();
  }

  engine::Engine engine;
  engine::Scene* scene = nullptr;
  engine::RectTransform* canvasRect = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* events = nullptr;
};

}  // namespace uitest
