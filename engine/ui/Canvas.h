#pragma once
// A canvas: the root of a tree of interface objects and the order it draws in.
//
// A root canvas in screen-overlay mode covers the screen: its rectangle is the screen size
// divided by the scale factor, centred on the screen, and scaled by the factor, so world
// coordinates of its elements are screen pixels. In screen-space-camera mode the same rectangle
// is placed `planeDistance` in front of the canvas camera and scaled to fill its view; without a
// camera it behaves as an overlay. In world-space mode the canvas's own transform and rectangle
// are left as authored.
//
// Canvases draw in sorting order (higher on top); a nested canvas shares its root's order unless
// it overrides sorting. Within a canvas, hierarchy order decides: later siblings draw on top.
#include "engine/core/Component.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class CanvasScaler;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);

  // Interface units to screen pixels (1: one unit is one pixel). Values at or below zero are
  // refused. A canvas scaler on the same object sets it from the screen size.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);

  // The draw order among canvases; a nested canvas without overrideSorting reports its root's.
  int sortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }

  ICanvasCamera* worldCamera() const { return worldCamera_; }
  void SetWorldCamera(ICanvasCamera* camera);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d);

  // The camera that maps screen points for this canvas's elements: none for overlays.
  ICanvasCamera* EventCamera() const;

  bool isRootCanvas() const;
  // The outermost canvas above this one (itself when it is a root).
  Canvas& rootCanvas();
  RectTransform& rectTransform() { return RectTransform::Ensure(gameObject()); }

  // Places the root rectangle for the current screen, scale factor and camera. Cheap when nothing
  // changed; the event system calls it before hit-testing so that a screen resize is seen at once.
  void UpdateRootRect();

 private:
  friend class CanvasScaler;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  float scaleFactor_ = 1.0f;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  ICanvasCamera* worldCamera_ = nullptr;
  float planeDistance_ = 100.0f;
  CanvasScaler* scaler_ = nullptr;

  // What the last placement was made for.
  std::uint32_t placedScreen_ = 0;
  unsigned settingsVersion_ = 1;
  unsigned placedSettings_ = 0;
};

}  // namespace engine
