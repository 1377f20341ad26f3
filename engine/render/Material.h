#pragma once
// A material as state: a name, a shader name and named properties (colours, floats, textures),
// which is what interface and effect code sets. Materials are shared assets; a renderer's
// material() gives it a copy of its own on first use, so that changing it does not change every
// object that shares the original.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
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

 private:
  std::string name_;
  std::string shader_ = "Standard";
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Texture2DPtr, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
