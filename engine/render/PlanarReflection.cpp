/*
 * Keeps the list of enabled mirrors and gives the renderer each one's plane, reflection matrix,
 * layer mask and texture. TextureFor creates and publishes the texture on first use; Cleanup takes
 * back both the texture and the list entry.
 */
#include "engine/render/PlanarReflection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

namespace {
std::vector<PlanarReflection*>& Registry() {
  static std::vector<PlanarReflection*> all;
  return all;
}
}  // namespace

const std::vector<PlanarReflection*>& PlanarReflection::all() { return Registry(); }

void PlanarReflection::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void PlanarReflection::OnDisable() { Cleanup(); }

void PlanarReflection::OnDestroy() { Cleanup(); }

// Runs on disable and again on destroy; the second run finds no entry and no texture, and does
// nothing.
void PlanarReflection::Cleanup() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  if (texture_) {
    // The global is cleared only while it still holds this texture, so another mirror that
    // published under the same name keeps its own.
    if (Material::GetGlobalRenderTexture(textureName) == texture_) Material::SetGlobalTexture(textureName, RenderTexturePtr());
    texture_->Release();
    texture_.reset();
  }
}

Vector4 PlanarReflection::Plane() const {
  Vector3 p(0, 0, 0), n(0, 1, 0);
  if (target) {
    p = target->transform().position();
    n = (target->transform().rotation() * Vector3::up).normalized();
  }
  p += Vector3::up * planeOffset;
  // A target at height 2 with its up along world up and a planeOffset of 0.5 gives (0, 1, 0,
  // -2.5).
  return Vector4(n.x, n.y, n.z, -Vector3::Dot(n, p));
}

Matrix4x4 PlanarReflection::ReflectionMatrix(const Vector4& pl) {
  const float a = pl.x, b = pl.y, c = pl.z, d = pl.w;
  Matrix4x4 m = Matrix4x4::identity;
  // Each point moves by twice its signed distance against the normal, which holds only for a
  // normal of length 1. For the plane (0, 1, 0, -2.5) the second row is (0, -1, 0, 5), so height 4
  // maps to 1.
  m.SetRow(0, Vector4(1 - 2 * a * a, -2 * a * b, -2 * a * c, -2 * a * d));
  m.SetRow(1, Vector4(-2 * a * b, 1 - 2 * b * b, -2 * b * c, -2 * b * d));
  m.SetRow(2, Vector4(-2 * a * c, -2 * b * c, 1 - 2 * c * c, -2 * c * d));
  m.SetRow(3, Vector4(0, 0, 0, 1));
  return m;
}

std::uint32_t PlanarReflection::mask() const {
  std::uint32_t m = reflectionLayers;
  // The mask by 31 keeps the shift within the 32 bits of the layer set.
  if (target) m &= ~(1u << (static_cast<unsigned>(target->layer()) & 31u));
  return m;
}

RenderTexture* PlanarReflection::TextureFor(int cameraWidth, int cameraHeight) {
  // The first camera fixes the size; later sizes and changes to resolutionScale have no effect
  // until Cleanup drops the texture. A scale of zero or less counts as 0.5.
  if (!texture_) {
    const float s = resolutionScale > 0 ? resolutionScale : 0.5f;
    texture_ = RenderTexture::Create(static_cast<int>(static_cast<float>(cameraWidth) * s),
                                     static_cast<int>(static_cast<float>(cameraHeight) * s), 16);
    texture_->SetName(textureName);
    Material::SetGlobalTexture(textureName, texture_);
  }
  return texture_.get();
}

}  // namespace engine
