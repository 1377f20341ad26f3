/*
 * Builds the hub's overlay as a tree of scene objects: one canvas, two corner buttons under it,
 * and plain white or coloured rectangles under each button that form its picture. UiObject makes
 * every node, CornerButton and Mark add the visible parts to it, and BuildHubDisplay puts the
 * pieces together. The handler component is created before the buttons because their click
 * listeners need a handle to it. Clicks then go from a button to the handler, which also receives
 * the list of button objects.
 */
#include "frontend/hub/HubDisplay.h"

#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectTransform.h"
#include "frontend/hub/FrontEndHandler.h"

namespace OmrikVault {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Shared first step for the canvas, the buttons and the marks: the new object goes under the
// parent on the UI layer and ends up with a RectTransform, whose reference is returned for placing
// it.
RectTransform& UiObject(engine::Scene& scene, std::string_view name, engine::GameObject& parent) {
  engine::GameObject* go = scene.CreateObject(name, &parent);
  go->SetLayer(engine::Layers::UI);
  return RectTransform::Ensure(*go);
}

// A round button in a corner of the screen, drawn as a disc of colour with white marks on it.
engine::Button& CornerButton(engine::Scene& scene, RectTransform& canvas, std::string_view name, Vector2 corner,
                             Vector2 offset, engine::Color colour) {
  RectTransform& rt = UiObject(scene, name, canvas.gameObject());
  // With both anchors and the pivot on the same corner, the size delta is the real size and the
  // offset runs from screen corner to button corner. It must therefore point inwards: {24, -24} at
  // the top left leaves a gap of 24 units on both sides.
  rt.SetAnchors(corner, corner);
  rt.SetPivot(corner);
  rt.SetSizeDelta({120, 120});
  rt.SetAnchoredPosition(offset);
  auto* image = rt.gameObject().AddComponent<engine::Image>();
  image->SetColor(colour);
  auto* button = rt.gameObject().AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  return *button;
}

void Mark(engine::Scene& scene, engine::Button& button, Vector2 at, Vector2 size, float angle = 0,
          engine::Color colour = engine::Color::white) {
  RectTransform& rt = UiObject(scene, "Mark", button.gameObject());
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(at);
  rt.gameObject().transform().SetLocalEulerAngles(engine::Vector3(0, 0, angle));
  auto* image = rt.gameObject().AddComponent<engine::Image>();
  image->SetColor(colour);
  // Marks lie over the disc, so they are kept out of hit testing and the button's own image
  // remains the tap area.
  image->SetRaycastTarget(false);
}

}  // namespace

FrontEndHandler* BuildHubDisplay(engine::Scene& scene, engine::GameObject& root) {
  RectTransform& canvasRect = UiObject(scene, "HubDisplay", root);
  engine::GameObject& display = canvasRect.gameObject();
  // Above the realm world's own heads-up canvas.
  display.AddComponent<engine::Canvas>()->SetSortingOrder(11);
  auto* scaler = display.AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Sizes and offsets here are in units of this 1024 by 768 screen; at 2048 by 1536 a 120 unit
  // button covers 240 pixels.
  scaler->SetReferenceResolution({1024, 768});
  scaler->SetMatchWidthOrHeight(0.5f);
  display.AddComponent<engine::GraphicRaycaster>();
  auto* handler = display.AddComponent<FrontEndHandler>();
  // The listeners capture this handle by value instead of the raw pointer, so a click after the
  // handler is gone finds null and does nothing.
  engine::Handle<FrontEndHandler> self(handler);

  engine::Button& back = CornerButton(scene, canvasRect, "BackButton", {0, 1}, {24, -24}, engine::Color(0.16f, 0.42f, 0.78f, 0.92f));
  back.onClick.AddPersistentListener([self] { if (FrontEndHandler* h = self.Get()) h->OnClickBack(); }, "OnClickBack");
  // A left-pointing arrow.
  Mark(scene, back, {4, 0}, {56, 14});
  // The two tilted bars mirror each other across the shaft, one at y 12 turned by 45 degrees, the
  // other at y -12 turned by -45, and meet at its left end.
  Mark(scene, back, {-12, 12}, {36, 14}, 45);
  Mark(scene, back, {-12, -12}, {36, 14}, -45);

  // Left of the realm world's storybook button, in the grown-ups' own colour.
  engine::Button& corner = CornerButton(scene, canvasRect, "HudParentsCornerButton", {1, 1}, {-168, -24},
                                        engine::Color(0.42f, 0.26f, 0.62f, 0.92f));
  corner.onClick.AddPersistentListener([self] { if (FrontEndHandler* h = self.Get()) h->OnClickParentsCorner(); },
                                       "OnClickParentsCorner");
  // A padlock: the shackle's two sides and top, the body and its keyhole.
  const engine::Color purple(0.42f, 0.26f, 0.62f, 1);
  // The sides' centres are 28 apart and each is 10 wide, which gives the 38 of the top bar. Body
  // comes before keyhole so that the keyhole is drawn over it.
  Mark(scene, corner, {-14, 16}, {10, 30});
  Mark(scene, corner, {14, 16}, {10, 30});
  Mark(scene, corner, {0, 30}, {38, 10});
  Mark(scene, corner, {0, -14}, {56, 42});
  Mark(scene, corner, {0, -12}, {10, 20}, 0, purple);

  handler->_HudUI = {&back.gameObject(), &corner.gameObject()};
  return handler;
}

}  // namespace OmrikVault
