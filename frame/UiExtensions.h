#pragma once
// Shortcuts for interface objects that many screens share: fading a text or picture by its alpha,
// setting a toggle without raising its change event, turning a rectangle's offsets into anchors,
// and asking whether the pointer is over an interface element.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace OmrikVault {

struct TextExtensions {
  // The alpha of the text's colour; red, green and blue are kept.
  static void SetAlpha(engine::Text& text, float alpha);
};

struct ImageExtensions {
  static void SetAlpha(engine::Image& image, float alpha);
  static void SetAlpha(engine::RawImage& image, float alpha);
  static void SetAlpha(engine::SpriteRenderer& renderer, float alpha);
};

struct UIEventSyncExtensions {
  // Sets the toggle's state without raising its change event: for the assignment the toggle's
  // event is swapped for an empty one, then put back (also when a listener throws). The other
  // toggles of its group still raise theirs. Listeners added to this toggle during the call are
  // dropped.
  static void SetValue(engine::Toggle& toggle, bool value);
};

struct RectTransformExtensions {
  // Moves the anchors onto the rectangle's current corners and zeroes the offsets, so the
  // rectangle stays where it is and from now on stretches with its parent. Needs a parent
  // rectangle; an axis on which the parent has no size is left as it is.
  static void SetAnchors(engine::RectTransform& rect);
};

class UiMouseUtils {
 public:
  // Whether the pointer (the first touch, else the mouse) is over an object on the layer "UI".
  // Used to ignore taps that land on interface elements.
  static bool IsPointerOverUIElement();
  static bool IsPointerOverUIElement(engine::Vector2 screenPosition);
  static bool IsPointerOverUIElement(const std::vector<engine::RaycastResult>& results);
  // Every interface hit under the pointer, through the current event system (none without one).
  static std::vector<engine::RaycastResult> GetEventSystemRaycastResults();
  static std::vector<engine::RaycastResult> GetEventSystemRaycastResults(engine::Vector2 screenPosition);
  // The pointer's screen position: the first touch when there is one, else the mouse.
  static engine::Vector2 PointerPosition();
};

}  // namespace OmrikVault
