#include "engine/render/Material.h"

namespace engine {

bool Material::HasProperty(std::string_view name) const {
  return colors_.find(name) != colors_.end() || floats_.find(name) != floats_.end() ||
         textures_.find(name) != textures_.end();
}

Color Material::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::white : it->second;
}

float Material::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

Texture2DPtr Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Texture2DPtr{} : it->second;
}

}  // namespace engine
