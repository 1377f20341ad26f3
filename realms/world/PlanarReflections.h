#pragma once
// Water that mirrors the scene. Before any camera draws while the component is enabled, it draws
// the scene once more through a mirror camera (mirrored across the water's plane, clipped at it)
// into a render texture, and publishes that texture to every shader as
// "_PlanarReflectionTexture"; water materials (shader "Water") show it at their own screen
// position.
//
// The design is shared by every realm that has such water: each realm has a class of its own
// (`Derived`, which names its reflection texture's colour format as `kColourFormat`), and each
// class one mirror camera, shared by its instances and made when first needed.
//
// The plane passes through `target`'s position raised by `planeOffset` along world up, with the
// target's up direction as normal (without a target: y = 0, normal up). The reflection pass
// draws `reflectionLayers` only, without fog, with culling turned round (the mirror reverses the
// triangles' windings), without shadows unless asked, at a share of the camera's size.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"

namespace OmrikVault {

template <class Derived>
class PlanarReflections : public engine::Component {
 public:
  static constexpr std::string_view kTextureName = "_PlanarReflectionTexture";
  static constexpr std::string_view kMirrorName = "Planar Reflections";

  enum class Resolution { Full = 0, Half = 1, Third = 2, Quarter = 3 };

  struct PlanarReflectionSettings {
    Resolution resolution = Resolution::Full;
    float m_ClipPlaneOffset = 0.07f;
    std::uint32_t reflectionLayers = 0xFFFFFFFFu;  // every layer
    bool shadows = false;
  };

  // The render settings the reflection pass changes, captured when made; Set() changes them for
  // the pass, Restore() puts them back.
  struct PlanarReflectionSettingData {
    bool _fog;
    int _maxLod;
    float _lodBias;
    PlanarReflectionSettingData()
        : _fog(engine::RenderSettings::fog),
          _maxLod(engine::QualitySettings::maximumLODLevel),
          _lodBias(engine::QualitySettings::lodBias) {}
    void Set() const {
      engine::RenderPipeline::invertCulling = true;
      engine::RenderSettings::fog = false;
      engine::QualitySettings::maximumLODLevel = 1;
      engine::QualitySettings::lodBias = _lodBias * 0.5f;
    }
    void Restore() const {
      engine::RenderPipeline::invertCulling = false;
      engine::RenderSettings::fog = _fog;
      engine::QualitySettings::maximumLODLevel = _maxLod;
      engine::QualitySettings::lodBias = _lodBias;
    }
  };

  PlanarReflectionSettings reflectionSettings;
  engine::Handle<engine::GameObject> target;
  float planeOffset = 0.0f;

  // Raised just before the mirror camera draws, with the frame's context and that camera.
  static engine::Event<engine::RenderContext&, engine::Camera&>& BeginPlanarReflections() {
    static engine::Event<engine::RenderContext&, engine::Camera&> event;
    return event;
  }
  // The class's mirror camera while it exists.
  static engine::Camera* reflectionCamera() {
    engine::Camera* c = mirror_.Get();
    return c && !c->IsDestroyed() ? c : nullptr;
  }
  const engine::RenderTexturePtr& reflectionTexture() const { return reflectionTexture_; }

  void OnEnable() override {
    if (subscription_ == 0)
      subscription_ = engine::RenderPipeline::beginCameraRendering().Add(
          [this](engine::RenderContext& context, engine::Camera& camera) { ExecutePlanarReflections(context, camera); });
  }
  void OnDisable() override { Cleanup(); }
  void OnDestroy() override { Cleanup(); }

  void ExecutePlanarReflections(engine::RenderContext& context, engine::Camera& camera) {
    // The mirror camera's own draw (and previews) never reflect again.
    if (camera.cameraType() == engine::CameraType::Reflection || camera.cameraType() == engine::CameraType::Preview) return;
    // The picture is only ever seen where the water is: a camera that does not see it leaves the
    // texture as it was, and one that does has only that part of it drawn.
    engine::Rect part;
    if (!WaterOnScreen(camera, part)) return;
    UpdateReflectionCamera(camera);
    PlanarReflectionTexture(camera);
    engine::Camera* mirror = reflectionCamera();
    if (!mirror) return;
    mirror->SetDrawnPart(part);
    const PlanarReflectionSettingData saved;
    saved.Set();
    if (!BeginPlanarReflections().Empty()) BeginPlanarReflections().InvokeContained("BeginPlanarReflections", context, *mirror);
    engine::RenderPipeline::RenderSingleCamera(context, *mirror);
    saved.Restore();
    engine::Material::SetGlobalTexture(kTextureName, reflectionTexture_);
  }

  // The mirror camera follows the real one, mirrored across the water's plane.
  void UpdateReflectionCamera(engine::Camera& real) {
    if (!reflectionCamera()) mirror_ = CreateMirrorObjects();
    engine::Camera& mirror = *reflectionCamera();
    engine::Vector3 p(0, 0, 0), n(0, 1, 0);
    if (engine::GameObject* t = target.Get()) {
      p = t->transform().position() + engine::Vector3::up * planeOffset;
      n = (t->transform().rotation() * engine::Vector3::up).normalized();
    }
    UpdateCamera(real, mirror);
    const float d = -engine::Vector3::Dot(n, p) - reflectionSettings.m_ClipPlaneOffset;
    engine::Matrix4x4 reflection = engine::Matrix4x4::identity;
    CalculateReflectionMatrix(reflection, engine::Vector4(n.x, n.y, n.z, d));
    const engine::Vector3 mirroredPosition = ReflectPosition(real.transform().position() - engine::Vector3(0, p.y * 2.0f, 0));
    const engine::Vector3 f = real.transform().forward();
    mirror.transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3(f.x, -f.y, f.z)));
    mirror.SetWorldToCameraMatrix(real.worldToCameraMatrix() * reflection);
    const engine::Vector4 clip = CameraSpacePlane(mirror, p - engine::Vector3(0, 0.1f, 0), n, 1.0f);
    mirror.SetProjectionMatrix(real.CalculateObliqueMatrix(clip));
    mirror.SetCullingMask(reflectionSettings.reflectionLayers);
    mirror.transform().SetPosition(mirroredPosition);
  }

  // The part of the camera's viewport (0..1) that the target's meshes cover; false when they are
  // all out of its view. Without a target, or with no mesh under it: the whole view.
  bool WaterOnScreen(const engine::Camera& camera, engine::Rect& part) const {
    part = engine::Rect(0, 0, 1, 1);
    engine::GameObject* t = target.Get();
    if (!t) return true;
    std::vector<engine::MeshFilter*> filters;
    t->GetComponentsInChildren<engine::MeshFilter>(filters);
    const engine::Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
    bool any = false, meshes = false;
    for (const engine::MeshFilter* f : filters) {
      if (!f->sharedMesh()) continue;
      meshes = true;
      const engine::Bounds b = f->sharedMesh()->bounds();
      const engine::Vector3 lo = b.min(), hi = b.max();
      engine::Vector4 c[8];
      bool behind = false;
      int out[6] = {0, 0, 0, 0, 0, 0};
      for (int k = 0; k < 8; ++k) {
        const engine::Vector3 p = f->transform().TransformPoint(
            engine::Vector3((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z));
        c[k] = viewProjection * engine::Vector4(p.x, p.y, p.z, 1);
        behind = behind || c[k].w <= 1e-6f;
        out[0] += c[k].x < -c[k].w;
        out[1] += c[k].x > c[k].w;
        out[2] += c[k].y < -c[k].w;
        out[3] += c[k].y > c[k].w;
        out[4] += c[k].z < -c[k].w;
        out[5] += c[k].z > c[k].w;
      }
      bool outside = false;
      for (int n : out) outside = outside || n == 8;
      if (outside) continue;
      any = true;
      if (behind) {
        x0 = y0 = -1;
        x1 = y1 = 1;
        continue;
      }
      for (const engine::Vector4& q : c) {
        x0 = std::min(x0, q.x / q.w);
        x1 = std::max(x1, q.x / q.w);
        y0 = std::min(y0, q.y / q.w);
        y1 = std::max(y1, q.y / q.w);
      }
    }
    if (!meshes) return true;
    if (!any) return false;
    x0 = std::max(x0, -1.0f) * 0.5f + 0.5f;
    y0 = std::max(y0, -1.0f) * 0.5f + 0.5f;
    x1 = std::min(x1, 1.0f) * 0.5f + 0.5f;
    y1 = std::min(y1, 1.0f) * 0.5f + 0.5f;
    if (x1 <= x0 || y1 <= y0) return false;
    part = engine::Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
  }

  // Every setting of the real camera, occlusion culling off, and the pass's shadows.
  void UpdateCamera(const engine::Camera& src, engine::Camera& dest) const {
    dest.ResetWorldToCameraMatrix();
    dest.ResetProjectionMatrix();
    dest.CopyFrom(src);
    dest.SetUseOcclusionCulling(false);
    if (auto* data = dest.gameObject().template GetComponent<engine::CameraRenderData>())
      data->renderShadows = reflectionSettings.shadows;
  }

  engine::Camera* CreateMirrorObjects() {
    engine::GameObject* go = engine::GameObject::Create(kMirrorName);
    auto* data = go->AddComponent<engine::CameraRenderData>();
    data->requiresDepthTexture = false;
    data->requiresOpaqueTexture = false;
    data->SetRenderer(0);
    go->transform().SetPosition(transform().position());
    go->transform().SetRotation(transform().rotation());
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetCameraType(engine::CameraType::Reflection);
    camera->SetDepth(-10);
    camera->SetEnabled(false);  // drawn only when the reflection pass asks
    return camera;
  }

  // The matrix that mirrors points across the plane a x + b y + c z + d = 0 (normal of length 1).
  static void CalculateReflectionMatrix(engine::Matrix4x4& m, const engine::Vector4& plane) {
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    m.SetRow(0, engine::Vector4(1 - 2 * a * a, -2 * a * b, -2 * a * c, -2 * a * d));
    m.SetRow(1, engine::Vector4(-2 * a * b, 1 - 2 * b * b, -2 * b * c, -2 * b * d));
    m.SetRow(2, engine::Vector4(-2 * a * c, -2 * b * c, 1 - 2 * c * c, -2 * c * d));
    m.SetRow(3, engine::Vector4(0, 0, 0, 1));
  }

  static engine::Vector3 ReflectPosition(const engine::Vector3& p) { return engine::Vector3(p.x, -p.y, p.z); }

  // The plane through `position` (moved the clip offset along the normal) in the camera's space.
  engine::Vector4 CameraSpacePlane(const engine::Camera& camera, const engine::Vector3& position,
                                   const engine::Vector3& normal, float sideSign) const {
    const engine::Vector3 o = position + normal * reflectionSettings.m_ClipPlaneOffset;
    const engine::Matrix4x4 m = camera.worldToCameraMatrix();
    const engine::Vector3 cp = m.MultiplyPoint3x4(o);
    const engine::Vector3 cn = m.MultiplyVector(normal).normalized() * sideSign;
    return engine::Vector4(cn.x, cn.y, cn.z, -engine::Vector3::Dot(cp, cn));
  }

  float GetScaleValue() const {
    switch (reflectionSettings.resolution) {
      case Resolution::Full: return 1.0f;
      case Resolution::Half: return 0.5f;
      case Resolution::Third: return 0.33f;
      case Resolution::Quarter: return 0.25f;
    }
    return 0.5f;
  }

  std::pair<int, int> ReflectionResolution(const engine::Camera& camera, float scale) const {
    const float factor = GetScaleValue();
    return {static_cast<int>(static_cast<float>(camera.pixelWidth()) * scale * factor),
            static_cast<int>(static_cast<float>(camera.pixelHeight()) * scale * factor)};
  }

  // Takes the texture on first use, at the size of that camera, and makes it the mirror's target.
  void PlanarReflectionTexture(const engine::Camera& camera) {
    if (!reflectionTexture_) {
      const auto [w, h] = ReflectionResolution(camera, engine::RenderPipeline::renderScale());
      reflectionTexture_ = engine::RenderTexture::GetTemporary(w, h, 16, Derived::kColourFormat, true);
    }
    if (engine::Camera* mirror = reflectionCamera()) mirror->SetTargetTexture(reflectionTexture_);
  }

  void Cleanup() {
    if (subscription_ != 0) engine::RenderPipeline::beginCameraRendering().Remove(subscription_);
    subscription_ = 0;
    if (engine::Camera* mirror = reflectionCamera()) {
      mirror->SetTargetTexture(nullptr);
      SafeDestroy(&mirror->gameObject());
    }
    mirror_.Reset();
    if (reflectionTexture_) {
      // Water must not go on showing a texture the pool may hand to someone else.
      if (engine::Material::GetGlobalRenderTexture(kTextureName) == reflectionTexture_)
        engine::Material::SetGlobalTexture(kTextureName, engine::RenderTexturePtr());
      engine::RenderTexture::ReleaseTemporary(reflectionTexture_);
      reflectionTexture_.reset();
    }
  }

  // Destroyed at the end of the frame (there is no editor to destroy it at once for).
  static void SafeDestroy(engine::Object* o) {
    if (o) engine::GameObject::Destroy(o);
  }

 private:
  static inline engine::Handle<engine::Camera> mirror_;
  engine::RenderTexturePtr reflectionTexture_;
  engine::EventToken subscription_ = 0;
};

}  // namespace OmrikVault
