#pragma once
// A material as state: a name, a shader name and named properties (colours, floats, textures),
// which is what interface and effect code sets. Materials are shared assets; a renderer's
// material() gives it a copy of its own on first use, so that changing it does not change every
// object that shares the original.
//
// How the renderer draws a mesh with it: "_Color" times the vertex colours times the main texture
// ("_MainTex": the material's own texture or render texture of that name, else the global one
// published under that name, else white). Shaders whose name starts with "Unlit" are drawn as
// that colour; all others are lit by the main directional light and the ambient colour, with
// fog. A render queue above 2500 (transparent) draws after the opaque queue, far to near,
// blended over what is there and without writing depth. The float "_Cull" says which faces
// are left out: 0 none, 1 the front, 2 the back (the side facing away from the viewer). Without
// it, the back faces of a closed mesh (Mesh::closed) are left out, as they never show, and both
// sides of any other surface are drawn.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string_view name, std::string_view shader = "Standard") : name_(name), shader_(shader) {}
  static std::shared_ptr<Material> Create(std::string_view name, std::string_view shader = "Standard") {
    return std::make_shared<Material>(name, shader);
  }

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& shaderName() const { return shader_; }
  void SetShaderName(std::string_view shader) { shader_ = shader; }

  // "_Color", the main colour.
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }

  bool HasProperty(std::string_view name) const;
  void SetColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }
  // White for a colour that was never set (as a fresh material reads it).
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  float GetFloat(std::string_view name) const;
  void SetTexture(std::string_view name, Texture2DPtr t) { textures_[std::string(name)] = std::move(t); }
  Texture2DPtr GetTexture(std::string_view name) const;
  // A render texture as a texture property; it takes the place of a texture of the same name.
  void SetTexture(std::string_view name, RenderTexturePtr t) { renderTextures_[std::string(name)] = std::move(t); }
  RenderTexturePtr GetRenderTexture(std::string_view name) const;

  // Where a texture property is read: uv × scale + offset (scale (1, 1), offset (0, 0) until
  // set). The world's meshes draw "_MainTex" so; a scrolling offset moves the picture across.
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }

  // "_MainTex".
  Texture2DPtr mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Texture2DPtr t) { SetTexture("_MainTex", std::move(t)); }

  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;
  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  bool transparent() const { return renderQueue_ > 2500; }
  bool lit() const { return shader_.rfind("Unlit", 0) != 0; }

  // Textures every material sees under that name unless it sets its own (a reflection drawn by
  // a camera into a render texture, shown by every water material). Null removes the name.
  static void SetGlobalTexture(std::string_view name, Texture2DPtr t);
  static void SetGlobalTexture(std::string_view name, RenderTexturePtr t);
  static Texture2DPtr GetGlobalTexture(std::string_view name);
  static RenderTexturePtr GetGlobalRenderTexture(std::string_view name);
  static void ClearGlobalTextures();

 private:
  std::string name_;
  std::string shader_ = "Standard";
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Texture2DPtr, std::less<>> textures_;
  std::map<std::string, RenderTexturePtr, std::less<>> renderTextures_;
  // Per texture name: scale x, scale y, offset x, offset y.
  std::map<std::string, Vector4, std::less<>> textureTransforms_;
  int renderQueue_ = kGeometryQueue;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
