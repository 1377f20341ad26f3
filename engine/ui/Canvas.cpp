/*
 * Places a root canvas's rectangle over the screen or in front of its camera, and computes the
 * scale factor an attached scaler asks for. The setters that affect placement bump
 * settingsVersion_ and call UpdateRootRect, which returns early while that version and the
 * screen's match the last placement. A scaler registers itself in its canvas's scaler_ and bumps
 * the same version; the placement then calls back into ComputeScaleFactor. Nested canvases are not
 * placed and take their event camera from the outermost canvas.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/core/Screen.h"

namespace engine {

void Canvas::Awake() {
  RectTransform::Ensure(gameObject());
  // Together with CanvasScaler::Awake this links the two whichever wakes first.
  if (!scaler_) scaler_ = GetComponent<CanvasScaler>();
  UpdateRootRect();
}

void Canvas::OnEnable() { UpdateRootRect(); }

void Canvas::LateUpdate() { UpdateRootRect(); }

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  ++settingsVersion_;
  UpdateRootRect();
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is refused too; UpdateRootRect divides by this factor.
  if (!(factor > 0)) return;
  scaleFactor_ = factor;
  ++settingsVersion_;
  UpdateRootRect();
}

void Canvas::SetWorldCamera(ICanvasCamera* camera) {
  worldCamera_ = camera;
  ++settingsVersion_;
  UpdateRootRect();
}

void Canvas::SetPlaneDistance(float d) {
  planeDistance_ = d;
  ++settingsVersion_;
  UpdateRootRect();
}

int Canvas::sortingOrder() const {
  if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
  return const_cast<Canvas*>(this)->rootCanvas().sortingOrder_;
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  // The walk goes on past the first canvas found, so the last one kept is the outermost.
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

ICanvasCamera* Canvas::EventCamera() const {
  const Canvas* root = isRootCanvas() ? this : &const_cast<Canvas*>(this)->rootCanvas();
  if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->worldCamera_;
}

void Canvas::UpdateRootRect() {
  if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  // A camera moves without telling us, so camera canvases are placed every time.
  bool cameraMode = renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_;
  // placedSettings_ starts at 0 and settingsVersion_ at 1, so the first call never returns here.
  if (!cameraMode && placedScreen_ == Screen::version() && placedSettings_ == settingsVersion_) return;

  if (scaler_) {
    float f = scaler_->ComputeScaleFactor(Screen::width(), Screen::height());
    // The scaler's factor replaces one given to SetScaleFactor. Zero or NaN fails the test and the
    // previous factor stays.
    if (f > 0 && f != scaleFactor_) scaleFactor_ = f;
  }
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  RectTransform& rt = RectTransform::Ensure(gameObject());
  // A 1920x1080 screen at factor 2 gives 960x540 units, which the local scale of 2 below turns
  // back into pixels.
  Vector2 size(w / scaleFactor_, h / scaleFactor_);
  if (rt.anchorMin() != Vector2::zero || rt.anchorMax() != Vector2::zero) rt.SetAnchors(Vector2::zero, Vector2::zero);
  if (rt.pivot() != Vector2(0.5f, 0.5f)) rt.SetPivot(Vector2(0.5f, 0.5f));
  if (rt.sizeDelta() != size) rt.SetSizeDelta(size);

  if (cameraMode) {
    Quaternion rot = worldCamera_->CameraRotation();
    Vector3 pos = worldCamera_->CameraPosition() + rot * Vector3(0, 0, planeDistance_);
    // Fits the height: a view 100 high at this distance and a canvas 500 units high give 0.2. The
    // width fits as well when the camera has the screen's aspect ratio.
    float s = worldCamera_->ViewHeightAt(planeDistance_) / size.y;
    transform().SetPosition(pos);
    transform().SetRotation(rot);
    transform().SetLocalScale(Vector3(s, s, s));
  } else {
    transform().SetPosition(Vector3(w * 0.5f, h * 0.5f, 0));
    transform().SetRotation(Quaternion(0, 0, 0, 1));
    transform().SetLocalScale(Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
  }
  placedScreen_ = Screen::version();
  placedSettings_ = settingsVersion_;
}

void CanvasScaler::Awake() {
  if (auto* c = GetComponent<Canvas>()) {
    c->scaler_ = this;
    ++c->settingsVersion_;
    c->UpdateRootRect();
  }
}

void CanvasScaler::OnDestroy() {
  // The canvas holds a plain pointer, so it must be cleared before this scaler goes away. The
  // canvas keeps its last factor.
  if (auto* c = GetComponent<Canvas>())
    if (c->scaler_ == this) c->scaler_ = nullptr;
}

void CanvasScaler::Touch() {
  if (auto* c = GetComponent<Canvas>()) {
    c->scaler_ = this;
    ++c->settingsVersion_;
    c->UpdateRootRect();
  }
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  mode_ = mode;
  Touch();
}
void CanvasScaler::SetScaleFactor(float f) {
  if (f > 0) scaleFactor_ = f;
  Touch();
}
void CanvasScaler::SetReferenceResolution(Vector2 r) {
  // Both sides are divisors in ComputeScaleFactor, so a size with either one not positive is
  // refused whole.
  if (r.x > 0 && r.y > 0) reference_ = r;
  Touch();
}
void CanvasScaler::SetMatchWidthOrHeight(float m) {
  match_ = Mathf::Clamp01(m);
  Touch();
}

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  // Blending logarithms makes doubling and halving cancel out: 1600x300 against 800x600 gives 1
  // and -1, and a match of 0.5 yields factor 1, where blending the plain ratios would give 1.25.
  float lw = std::log2(static_cast<float>(screenWidth) / reference_.x);
  float lh = std::log2(static_cast<float>(screenHeight) / reference_.y);
  return std::pow(2.0f, Mathf::Lerp(lw, lh, match_));
}

}  // namespace engine
