#pragma once
// A 1024 x 768 screen with a canvas (overlay, or filmed by an orthographic camera of half
// height 5), a palette column on the right with a recorder of the drag events it is passed, a
// canvas layer, and palette items of any of the games' classes. Pointer events are handed to the
// item directly, so each test says exactly which event arrives where.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "minigames/shared/PaletteDraggable.h"

namespace minigametest {

struct DragRecorder : engine::Component, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
  int begins = 0, drags = 0, ends = 0;
  void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
  void OnDrag(engine::PointerEventData&) override { ++drags; }
  void OnEndDrag(engine::PointerEventData&) override { ++ends; }
};

class DraggableFixture : public ::testing::Test {
 protected:
  static constexpr float kSlotX = 900, kSlotY = 400;

  DraggableFixture() { engine::Screen::SetResolution(1024, 768); }
  ~DraggableFixture() override { engine::Screen::Reset(); }

  // Builds the screen; call once at the start of a test.
  void MakeScreen(bool cameraCanvas) {
    engine.CreateScene("Game");
    canvasRect = engine::RectTransform::CreateObject("Canvas");
    canvas = canvasRect->gameObject().AddComponent<engine::Canvas>();
    if (cameraCanvas) {
      auto* camObject = engine::GameObject::Create("Camera");
      camObject->transform().SetPosition(engine::Vector3(0, 0, -10));
      camera = camObject->AddComponent<engine::Camera>();
      camera->SetOrthographic(true);
      camera->SetOrthographicSize(5);
      canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(camera->canvasCamera());
      canvas->SetPlaneDistance(10);
    }
    canvas->UpdateRootRect();
    layer = Stretched("Layer");
    palette = Box("Palette", canvasRect, engine::Vector2(kSlotX - 512, 0), engine::Vector2(120, 760));
    recorder = palette->gameObject().AddComponent<DragRecorder>();
  }

  engine::RectTransform* Stretched(const char* name) {
    auto* rt = engine::RectTransform::CreateObject(name, canvasRect);
    rt->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
    rt->SetSizeDelta(engine::Vector2(0, 0));
    return rt;
  }
  engine::RectTransform* Box(const char* name, engine::RectTransform* parent, engine::Vector2 centre, engine::Vector2 size) {
    auto* rt = engine::RectTransform::CreateObject(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
  }

  // A palette entry named `id` whose item (of class T) sits in the palette at screen height y.
  template <class T>
  T* Item(const std::string& id, float y = kSlotY, const std::function<void(T&)>& beforeWake = {}) {
    engine::RectTransform* entry = Box(id.c_str(), palette, engine::Vector2(0, y - 384), engine::Vector2(80, 80));
    entry->gameObject().SetActive(false);
    engine::RectTransform* itemRect = Box("Item", entry, engine::Vector2(0, 0), engine::Vector2(56, 56));
    itemRect->gameObject().AddComponent<engine::Image>();
    engine::RectTransform* picture = Box("Picture", itemRect, engine::Vector2(0, 0), engine::Vector2(56, 56));
    engine::RectTransform* remove = Box("RemoveButton", itemRect, engine::Vector2(28, 28), engine::Vector2(20, 20));
    T* item = itemRect->gameObject().template AddComponent<T>();
    item->ParentWhileActive = &layer->gameObject();
    item->FlipTransform = &picture->gameObject();
    item->RemoveButton = &remove->gameObject();
    if (beforeWake) beforeWake(*item);
    entry->gameObject().SetActive(true);
    return item;
  }
  // A pointer event at a screen point, pressed through this screen's camera.
  engine::PointerEventData& At(float x, float y) {
    pointer.position = engine::Vector2(x, y);
    pointer.pointerPressRaycast.eventCamera = camera ? camera->canvasCamera() : nullptr;
    pointer.pointerId = 0;
    return pointer;
  }
  // Screen x of a point `units` to the left of the slot, in the canvas mode's own units.
  float LeftOfSlot(float units) const {
    return kSlotX - (camera ? units * 768.0f / 10.0f : units);
  }

  void HoldFingers(int count) {
    for (int i = 0; i < count; ++i) input.injector().FingerDown(i, engine::Vector2(100.0f + 50.0f * i, 100));
    engine.StepFrames(2);
  }

  engine::Engine engine;
  engine::InputSystem input{engine};
  engine::RectTransform* canvasRect = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::Camera* camera = nullptr;
  engine::RectTransform* layer = nullptr;
  engine::RectTransform* palette = nullptr;
  DragRecorder* recorder = nullptr;
  engine::PointerEventData pointer;
};

}  // namespace minigametest
