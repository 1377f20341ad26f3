#pragma once
// A mirror for a flat surface: before each camera that sees the surface draws, the renderer draws
// the world once more, mirrored across the surface's plane, into this component's render texture,
// and publishes that texture to every material under `textureName`. Water materials (shader
// "Water") sample it at their own screen position and mix it over their tint.
//
// The plane passes through `target`'s position raised by `planeOffset` along world up, with the
// target's up direction as normal (without a target: y = 0, normal up). What lies below the plane
// (more than `clipPlaneOffset` under it) is clipped away, so it is never mirrored; the target's own
// layer is never drawn into its own reflection.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;
class GameObject;

class PlanarReflection : public Component {
 public:
  static constexpr const char* kDefaultTextureName = "_PlanarReflectionTexture";

  GameObject* target = nullptr;
  float planeOffset = 0.0f;
  float clipPlaneOffset = 0.07f;
  std::uint32_t reflectionLayers = 0xFFFFFFFFu;
  // The texture's size as a share of the first camera's pixel size (1, 0.5, 0.33, 0.25 ...).
  float resolutionScale = 1.0f;
  std::string textureName = kDefaultTextureName;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // World plane (normal, d) with n . x + d = 0 on the surface.
  Vector4 Plane() const;
  // The point mirrored across a plane (normal of length 1).
  static Matrix4x4 ReflectionMatrix(const Vector4& plane);
  // What the mirror pass draws: the reflection layers without the surface's own layer.
  std::uint32_t mask() const;

  // --- the renderer's side ---
  // The reflection texture for a camera of that pixel size: taken on first use with the size of
  // that camera (scaled) and published under `textureName`; kept until the component is disabled.
  RenderTexture* TextureFor(int cameraWidth, int cameraHeight);
  const RenderTexturePtr& reflectionTexture() const { return texture_; }

  // Enabled mirrors, in the order they were enabled.
  static const std::vector<PlanarReflection*>& all();

 private:
  void Cleanup();
  RenderTexturePtr texture_;
};

}  // namespace engine
