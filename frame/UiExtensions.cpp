/*
 * Implements the interface shortcuts as stateless functions over engine objects. The pointer
 * queries form a chain: the position comes from touch or mouse, the event system turns it into a
 * list of hits, and the list is searched for an object on the interface layer. Callers can enter
 * that chain with a position or with hits they already have.
 */
#include "frame/UiExtensions.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layers.h"

namespace OmrikVault {

void TextExtensions::SetAlpha(engine::Text& text, float alpha) { text.SetAlpha(alpha); }

void ImageExtensions::SetAlpha(engine::Image& image, float alpha) { image.SetAlpha(alpha); }

void ImageExtensions::SetAlpha(engine::RawImage& image, float alpha) { image.SetAlpha(alpha); }

// Reads the whole colour and writes it back with only the alpha replaced.
void ImageExtensions::SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
  engine::Color c = renderer.color();
  c.a = alpha;
  renderer.SetColor(c);
}

void UIEventSyncExtensions::SetValue(engine::Toggle& toggle, bool value) {
  // The toggle's own listeners wait aside in this call's frame (not in one shared place, which a
  // nested call for another toggle of the group would hand the wrong listeners), and come back
  // even when a listener of another toggle throws.
  struct PutBack {
    engine::Toggle& toggle;
    engine::Toggle::ToggleEvent listeners;
    // Runs on return and on an exception alike, and overwrites whatever onValueChanged holds by
    // then.
    ~PutBack() { toggle.onValueChanged = std::move(listeners); }
  } putBack{toggle, std::move(toggle.onValueChanged)};
  // A moved-from event has no guaranteed content, so an empty one is assigned before the state
  // changes.
  toggle.onValueChanged = engine::Toggle::ToggleEvent();
  toggle.SetIsOn(value);
}

void RectTransformExtensions::SetAnchors(engine::RectTransform& rect) {
  engine::RectTransform* parent = rect.parentRect();
  if (!parent) return;
  const engine::Vector2 parentSize = parent->rect().size();
  engine::Vector2 anchorMin = rect.anchorMin(), anchorMax = rect.anchorMax();
  const engine::Vector2 offsetMin = rect.offsetMin(), offsetMax = rect.offsetMax();
  engine::Vector2 keepMin = offsetMin, keepMax = offsetMax;
  for (int a = 0; a < 2; ++a) {
    // Dividing by a parent without size would leave anchors that are not numbers.
    if (parentSize[a] == 0) continue;
    anchorMin[a] += offsetMin[a] / parentSize[a];
    anchorMax[a] += offsetMax[a] / parentSize[a];
    keepMin[a] = 0;
    keepMax[a] = 0;
  }
  // The old anchors and offsets were all read before this first write, so the sums above do not
  // depend on what the setters change.
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsetMin(keepMin);
  rect.SetOffsetMax(keepMax);
}

// A touch wins over the mouse; the mouse position's z is dropped.
engine::Vector2 UiMouseUtils::PointerPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  engine::Vector3 m = engine::Input::mousePosition();
  return engine::Vector2(m.x, m.y);
}

std::vector<engine::RaycastResult> UiMouseUtils::GetEventSystemRaycastResults(engine::Vector2 screenPosition) {
  std::vector<engine::RaycastResult> results;
  engine::EventSystem* system = engine::EventSystem::current();
  if (!system) return results;
  engine::PointerEventData data(system);
  data.position = screenPosition;
  system->RaycastAll(data, results);
  return results;
}

std::vector<engine::RaycastResult> UiMouseUtils::GetEventSystemRaycastResults() {
  return GetEventSystemRaycastResults(PointerPosition());
}

// The layer is looked up once for the whole list. Hits without an object are skipped before their
// layer is read, and an empty list gives false.
bool UiMouseUtils::IsPointerOverUIElement(const std::vector<engine::RaycastResult>& results) {
  const int uiLayer = engine::Layers::NameToLayer("UI");
  return std::any_of(results.begin(), results.end(), [&](const engine::RaycastResult& r) {
    return r.gameObject && r.gameObject->layer() == uiLayer;
  });
}

bool UiMouseUtils::IsPointerOverUIElement(engine::Vector2 screenPosition) {
  return IsPointerOverUIElement(GetEventSystemRaycastResults(screenPosition));
}

bool UiMouseUtils::IsPointerOverUIElement() { return IsPointerOverUIElement(PointerPosition()); }

}  // namespace OmrikVault
