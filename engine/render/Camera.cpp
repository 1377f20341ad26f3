/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices, and keeps the list of enabled cameras. Screen coordinates are pixels inside pixelRect,
 * viewport coordinates run from 0 to 1 across it, and z in both is the distance in front of the
 * camera. Most conversions are chained from a few basic steps, so a change to pixelRect or
 * ViewportToCameraSpace reaches picking rays as well.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/GlRenderer.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

// Holds plain pointers it does not own, in the order the cameras were enabled.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

// Normalised x and y run from -1 to 1 across the view and are then mapped to pixels. Orthographic
// with size 5, aspect 2 and a 200 x 100 rectangle at the origin, camera-space (5, 0, -10) gives nx
// 0.5, ny 0 and the result (150, 50, 10).
Vector3 CameraView::WorldToScreenPoint(const Vector3& world) const {
  Vector3 c = worldToCamera.MultiplyPoint3x4(world);
  const float distance = -c.z;  // camera space looks down -z
  float nx, ny;
  if (orthographic) {
    nx = c.x / (orthographicSize * aspect);
    ny = c.y / orthographicSize;
  } else {
    // A point in the camera's plane has no screen position; keep the sign and avoid dividing by 0.
    float d = std::fabs(distance) < 1e-12f ? (distance < 0 ? -1e-12f : 1e-12f) : distance;
    nx = c.x / (d * tanHalfFov * aspect);
    ny = c.y / (d * tanHalfFov);
  }
  // z is the distance itself, negative behind the camera, not a depth-buffer value.
  return Vector3(pixelRect.x + (nx + 1.0f) * 0.5f * pixelRect.width, pixelRect.y + (ny + 1.0f) * 0.5f * pixelRect.height,
                 distance);
}

Camera::Camera() = default;

// A destroyed camera must not leave its pointer in the list.
Camera::~Camera() { Unregister(); }

void Camera::OnEnable() {
  auto& list = Registry();
  // The search keeps a camera from being listed twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() { Unregister(); }

void Camera::Unregister() {
  auto& list = Registry();
  // Does nothing when the camera is absent, so disabling and then destroying is fine.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// At 180 degrees the tangent of the half angle has no finite value, and at 0 it would make the
// projection divide by zero.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f); }

// Clamps edges, not the size: a viewport from x 0.5 with width 1 on an 800-pixel target becomes x
// 400, width 400.
Rect Camera::pixelRect() const {
  float w = target_ ? static_cast<float>(target_->width()) : static_cast<float>(Screen::width());
  float h = target_ ? static_cast<float>(target_->height()) : static_cast<float>(Screen::height());
  // The viewport is kept inside the target, as a viewport cannot draw outside it.
  float x0 = Mathf::Clamp01(viewport_.xMin()), x1 = Mathf::Clamp01(viewport_.xMax());
  float y0 = Mathf::Clamp01(viewport_.yMin()), y1 = Mathf::Clamp01(viewport_.yMax());
  return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

// Rounds to nearest, so a width of 266.67 counts as 267 and not 266.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  Rect r = pixelRect();
  // A viewport without height gets aspect 1 instead of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  if (customView_) return view_;
  const Transform& t = transform();
  // The transform looks along +z and camera space along -z, hence the flip: a point 10 units ahead
  // gets z = -10. The scale passed is one, so the object's own scale does not stretch the view.
  return Matrix4x4::Scale(Vector3(1, 1, -1)) * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  // A custom matrix is returned as it is and does not follow later changes of aspect, field of
  // view or clip planes.
  if (customProjection_) return projection_;
  const float a = aspect();
  if (orthographic_)
    return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_, orthographicSize_, near_, far_);
  return Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& m) {
  view_ = m;
  customView_ = true;
}

void Camera::SetProjectionMatrix(const Matrix4x4& m) {
  projection_ = m;
  customProjection_ = true;
}

Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& plane) const {
  // The corner of the view opposite the plane, in clip space, taken back to camera space; the
  // plane is scaled so that it meets that corner at the far plane, and becomes the third row.
  Matrix4x4 p = projectionMatrix();
  const Vector4 corner(Mathf::Sign(plane.x), Mathf::Sign(plane.y), 1.0f, 1.0f);
  const Vector4 q = p.inverse() * corner;
  const float dot = plane.x * q.x + plane.y * q.y + plane.z * q.z + plane.w * q.w;
  // The plane gives no usable scale here, and the division below would blow up, so the plain
  // projection is returned.
  if (std::fabs(dot) < 1e-12f) return p;
  // The near plane is row 2 plus row 3, so subtracting row 3 below makes `plane` the near plane.
  // At q the scaled plane gives 2 and row 3 gives 1, leaving clip z = 2 - 1 = 1 with w = 1, which
  // is the far plane.
  const float k = 2.0f / dot;
  const Vector4 c(plane.x * k, plane.y * k, plane.z * k, plane.w * k);
  const Vector4 row3 = p.GetRow(3);
  p.SetRow(2, Vector4(c.x - row3.x, c.y - row3.y, c.z - row3.z, c.w - row3.w));
  return p;
}

void Camera::CopyFrom(const Camera& o) {
  if (&o == this) return;
  orthographic_ = o.orthographic_;
  fieldOfView_ = o.fieldOfView_;
  orthographicSize_ = o.orthographicSize_;
  near_ = o.near_;
  far_ = o.far_;
  clearFlags_ = o.clearFlags_;
  background_ = o.background_;
  depth_ = o.depth_;
  cullingMask_ = o.cullingMask_;
  target_ = o.target_;
  viewport_ = o.viewport_;
  drawnPart_ = o.drawnPart_;
  occlusionCulling_ = o.occlusionCulling_;
  // Each flag travels with its matrix, so a copy of an overridden camera is overridden too.
  customView_ = o.customView_;
  view_ = o.view_;
  customProjection_ = o.customProjection_;
  projection_ = o.projection_;
  // Position and rotation are copied, but not scale or whether the camera is enabled.
  transform().SetPosition(o.transform().position());
  transform().SetRotation(o.transform().rotation());
  gameObject().SetLayer(o.gameObject().layer());
}

// A snapshot: later changes to the camera do not reach a view already taken. The aspect comes from
// the stored rectangle, so the two agree.
CameraView Camera::view() const {
  CameraView v;
  v.worldToCamera = worldToCameraMatrix();
  v.orthographic = orthographic_;
  v.tanHalfFov = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  v.orthographicSize = orthographicSize_;
  v.pixelRect = pixelRect();
  v.aspect = v.pixelRect.height > 0 ? v.pixelRect.width / v.pixelRect.height : 1.0f;
  return v;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return view().WorldToScreenPoint(world); }

// The inverse of the projection at a given distance, with z pointing forward, unlike
// worldToCamera. With a 90-degree field t is 1, so at aspect 2 the point (1, 0.5) at distance 10
// gives (20, 0, 10).
Vector3 Camera::ViewportToCameraSpace(float vx, float vy, float distance) const {
  const float nx = vx * 2.0f - 1.0f, ny = vy * 2.0f - 1.0f;
  const float a = aspect();
  if (orthographic_) return Vector3(nx * orthographicSize_ * a, ny * orthographicSize_, distance);
  const float t = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  return Vector3(nx * distance * t * a, ny * distance * t, distance);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  Rect r = pixelRect();
  // An empty rectangle gives 0 instead of a division by zero. With x 400 and width 400, screen x
  // 600 becomes 0.5; z passes through as the distance.
  return Vector3(r.width != 0 ? (screen.x - r.x) / r.width : 0.0f, r.height != 0 ? (screen.y - r.y) / r.height : 0.0f,
                 screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  Rect r = pixelRect();
  return Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  // Camera space here is x right, y up, z forward, which the transform's rotation maps directly.
  const Transform& t = transform();
  return t.position() + t.rotation() * ViewportToCameraSpace(viewport.x, viewport.y, viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Transform& t = transform();
  // The ray starts on the near plane, not at the camera's position.
  Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, near_));
  // Orthographic rays are all parallel; only their origins differ.
  if (orthographic_) return Ray(origin, t.forward());
  // Through the point one unit in front, so that a near plane at 0 still gives a direction.
  Vector3 direction = t.rotation() * ViewportToCameraSpace(viewport.x, viewport.y, 1.0f);
  return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // The z of 0 has no effect, since ViewportPointToRay supplies its own distances.
  Vector3 v = ScreenToViewportPoint(Vector3(screen.x, screen.y, 0));
  return ViewportPointToRay(Vector2(v.x, v.y));
}

// Full height of the view in world units: a 90-degree field at distance 10 shows 2 * 10 * 1 = 20.
// Orthographic height does not depend on distance.
float Camera::ViewHeightAt(float distance) const {
  if (orthographic_) return 2.0f * orthographicSize_;
  return 2.0f * distance * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
}

void Camera::Render() {
  // A camera with a target is drawn at once; one without only marks the screen as out of date.
  if (target_) {
    GlRenderer::RenderCamera(*this);
    return;
  }
  // The screen is composed from every screen camera when it is next read.
  ScreenRenderer::Invalidate();
}

Camera* Camera::main() {
  // With several tagged cameras the one enabled earliest wins; disabling and re-enabling a camera
  // moves it to the end.
  for (Camera* c : Registry())
    if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

// The live list, not a copy: enabling or disabling a camera while looping over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

// Read from the owner's transform on each call, so the values follow the camera as it moves.
Vector3 Camera::CanvasView::CameraPosition() const { return owner_.transform().position(); }
Quaternion Camera::CanvasView::CameraRotation() const { return owner_.transform().rotation(); }

}  // namespace engine
