#pragma once
// A camera: a view of the world from its object's transform, looking along the transform's
// forward axis (+z), perspective or orthographic. Screen points are pixels from the lower-left
// corner of the camera's target (its render texture, or the screen); viewport points are 0..1
// across the camera's viewport rectangle; the z of a screen or viewport point is the distance in
// front of the camera along its forward axis.
//
// Rendering is the GL renderer's: clearing by the clear flags, then the world's meshes, lines
// and particles, then the screen-space-camera canvases that name this camera, its world-space
// canvases and sprite renderers (see GlRenderer). A camera with a target texture draws into it when rendered; cameras without
// one make up the screen, in depth order, below the overlay canvases.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/ICanvasCamera.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// What a camera is for: the game's view, an editor's or a preview's, or one that draws a mirror
// image for another camera (the render pipeline's callbacks tell them apart).
enum class CameraType { Game = 1, SceneView = 2, Preview = 4, VR = 8, Reflection = 16 };

// A camera's projection frozen for one draw: what turns world points into its target's pixels.
// Taken once per draw, so that projecting many points does not walk the transform every time.
struct CameraView {
  Matrix4x4 worldToCamera;
  bool orthographic = false;
  float tanHalfFov = 0;        // perspective
  float orthographicSize = 0;  // orthographic
  float aspect = 1;
  Rect pixelRect;

  // x, y in pixels of the target; z the distance in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
};

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  void OnEnable() override;
  void OnDisable() override;

  // --- projection ---
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool v) { orthographic_ = v; }
  // Vertical angle in degrees, kept within 1e-5 .. 179.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  // Half the view's height in world units (orthographic).
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float nearClipPlane() const { return near_; }
  float farClipPlane() const { return far_; }
  void SetNearClipPlane(float d) { near_ = d; }
  void SetFarClipPlane(float d) { far_ = d; }
  // Width over height of the camera's pixel rectangle.
  float aspect() const;

  CameraType cameraType() const { return type_; }
  void SetCameraType(CameraType t) { type_ = t; }
  // Kept as a setting: the renderer culls by view and layers, and has no occlusion data.
  bool useOcclusionCulling() const { return occlusionCulling_; }
  void SetUseOcclusionCulling(bool v) { occlusionCulling_ = v; }
  // Every setting of another camera (projection, clearing, depth, mask, target, viewport,
  // occlusion culling and any matrices set on it), and its object's place and layer; not its type.
  void CopyFrom(const Camera& other);

  // --- what and where it draws ---
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  // The clear colour (there is no sky: Skybox clears with it too).
  const Color& backgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  // Cameras draw in depth order, lower first.
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  std::uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  // Null: the screen.
  const RenderTexturePtr& targetTexture() const { return target_; }
  void SetTargetTexture(RenderTexturePtr t) { target_ = std::move(t); }
  // The part of the target drawn into, in 0..1 of its size (the whole target by default).
  const Rect& rect() const { return viewport_; }
  void SetRect(Rect r) { viewport_ = r; }
  // The same in pixels of the target.
  Rect pixelRect() const;
  // The part of the viewport (0..1 of it) whose pixels are used, when only part is: the camera
  // clears its whole viewport but draws only there, and leaves out what lies wholly outside it
  // (a mirror's picture is only seen where its surface is). The whole viewport by default.
  const Rect& drawnPart() const { return drawnPart_; }
  void SetDrawnPart(Rect part) { drawnPart_ = part; }
  void ResetDrawnPart() { drawnPart_ = Rect(0, 0, 1, 1); }
  int pixelWidth() const;
  int pixelHeight() const;

  // --- transforms ---
  CameraView view() const;
  // World to camera space; camera space looks down -z, as projection matrices expect.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
  Matrix4x4 projectionMatrix() const;
  // A view or projection set here is used instead of the one made from the transform or the
  // projection settings, until reset.
  void SetWorldToCameraMatrix(const Matrix4x4& m);
  void ResetWorldToCameraMatrix() { customView_ = false; }
  void SetProjectionMatrix(const Matrix4x4& m);
  void ResetProjectionMatrix() { customProjection_ = false; }
  // The projection with its near plane replaced by a plane in camera space (a, b, c, d with
  // a x + b y + c z + d = 0, kept side positive): what lies behind that plane is clipped, and the
  // far plane tilts to match, so depth still runs 0 to 1 over what is seen.
  Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

  // Screen point (x, y in pixels, z the distance in front) of a world point.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The world point at the screen point's distance (its z) in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(Vector2 screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Ray ViewportPointToRay(Vector2 viewport) const;
  // World height of the view at that distance in front.
  float ViewHeightAt(float distance) const;

  // The view a screen-space-camera canvas is given (Canvas::SetWorldCamera).
  ICanvasCamera* canvasCamera() { return &canvasView_; }
  const ICanvasCamera* canvasCamera() const { return &canvasView_; }

  // Draws this camera now: into its target texture, or into the screen picture (which is then
  // composed again with every screen camera at the next read).
  void Render();

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras in the order they were enabled.
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

 private:
  class CanvasView : public ICanvasCamera {
   public:
    explicit CanvasView(Camera& owner) : owner_(owner) {}
    Vector3 CameraPosition() const override;
    Quaternion CameraRotation() const override;
    float ViewHeightAt(float distance) const override { return owner_.ViewHeightAt(distance); }
    Ray ScreenPointToRay(Vector2 screenPoint) const override { return owner_.ScreenPointToRay(screenPoint); }
    Vector2 WorldToScreenPoint(const Vector3& world) const override {
      Vector3 p = owner_.WorldToScreenPoint(world);
      return Vector2(p.x, p.y);
    }

   private:
    Camera& owner_;
  };

  // Camera-space point at the given distance in front for viewport coordinates.
  Vector3 ViewportToCameraSpace(float vx, float vy, float distance) const;
  void Unregister();

  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  CameraType type_ = CameraType::Game;
  bool occlusionCulling_ = true;
  bool customView_ = false;
  bool customProjection_ = false;
  Matrix4x4 view_;
  Matrix4x4 projection_;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.192156866f, 0.301960796f, 0.474509805f, 0.0f};
  float depth_ = 0.0f;
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
  RenderTexturePtr target_;
  Rect viewport_{0, 0, 1, 1};
  Rect drawnPart_{0, 0, 1, 1};
  CanvasView canvasView_{*this};
};

}  // namespace engine
