#pragma once
// Fonts as assets: a plain text's font and a rich-text label's font asset (with its default
// material). Only names and the material matter here; glyph metrics are the fixed ones of
// TextLayout, so layouts are the same on every machine.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

class Font {
 public:
  explicit Font(std::string_view name = {}) : name_(name) {}
  static std::shared_ptr<Font> Create(std::string_view name) { return std::make_shared<Font>(name); }
  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }

 private:
  std::string name_;
};

class FontAsset {
 public:
  explicit FontAsset(std::string_view name = {}, MaterialPtr material = {})
      : name_(name), material_(std::move(material)) {}
  // A font asset with a default material named after it.
  static std::shared_ptr<FontAsset> Create(std::string_view name) {
    return std::make_shared<FontAsset>(name, Material::Create(std::string(name) + " Material", "Distance Field"));
  }
  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr m) { material_ = std::move(m); }

 private:
  std::string name_;
  MaterialPtr material_;
};

using FontPtr = std::shared_ptr<Font>;
using FontAssetPtr = std::shared_ptr<FontAsset>;

}  // namespace engine
