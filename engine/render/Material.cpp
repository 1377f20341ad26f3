/*
 * Answers a material's property lookups from one map per value type, giving a default for a name
 * that was never set, and holds one store of global textures for the whole process. The
 * per-material getters do not consult that store, so the fallback to a global texture is up to the
 * caller. Setters and getters of scale and offset share one four-number entry per texture name.
 */
#include "engine/render/Material.h"

namespace engine {

// A texture that was set to null still counts, as its entry stays in the map. Scale, offset and
// global textures do not.
bool Material::HasProperty(std::string_view name) const {
  return colors_.find(name) != colors_.end() || floats_.find(name) != floats_.end() ||
         textures_.find(name) != textures_.end() || renderTextures_.find(name) != renderTextures_.end();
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

RenderTexturePtr Material::GetRenderTexture(std::string_view name) const {
  auto it = renderTextures_.find(name);
  return it == renderTextures_.end() ? RenderTexturePtr{} : it->second;
}

namespace {
struct Globals {
  std::map<std::string, Texture2DPtr, std::less<>> textures;
  std::map<std::string, RenderTexturePtr, std::less<>> renderTextures;
};
Globals& GlobalStore() {
  static Globals g;
  return g;
}
template <class Map, class Ptr>
void Publish(Map& map, std::string_view name, Ptr t) {
  // Null unpublishes the name, and a name that was not there is no error.
  if (!t) {
    auto it = map.find(name);
    if (it != map.end()) map.erase(it);
    return;
  }
  map[std::string(name)] = std::move(t);
}
}  // namespace

void Material::SetGlobalTexture(std::string_view name, Texture2DPtr t) { Publish(GlobalStore().textures, name, std::move(t)); }
void Material::SetGlobalTexture(std::string_view name, RenderTexturePtr t) {
  Publish(GlobalStore().renderTextures, name, std::move(t));
}
Texture2DPtr Material::GetGlobalTexture(std::string_view name) {
  auto& m = GlobalStore().textures;
  auto it = m.find(name);
  return it == m.end() ? Texture2DPtr{} : it->second;
}
RenderTexturePtr Material::GetGlobalRenderTexture(std::string_view name) {
  auto& m = GlobalStore().renderTextures;
  auto it = m.find(name);
  return it == m.end() ? RenderTexturePtr{} : it->second;
}
void Material::ClearGlobalTextures() {
  GlobalStore().textures.clear();
  GlobalStore().renderTextures.clear();
}

}  // namespace engine

namespace engine {

Vector2 Material::GetTextureOffset(std::string_view name) const {
  auto it = textureTransforms_.find(name);
  return it == textureTransforms_.end() ? Vector2(0, 0) : Vector2(it->second.z, it->second.w);
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  // The defaults go in only when the name is new, so a scale set earlier survives: scale (2, 2)
  // followed by offset (0.5, 0) leaves (2, 2, 0.5, 0).
  auto it = textureTransforms_.try_emplace(std::string(name), 1.0f, 1.0f, 0.0f, 0.0f).first;
  it->second.z = offset.x;
  it->second.w = offset.y;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  auto it = textureTransforms_.find(name);
  return it == textureTransforms_.end() ? Vector2(1, 1) : Vector2(it->second.x, it->second.y);
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  // Likewise keeps an offset that is already there.
  auto it = textureTransforms_.try_emplace(std::string(name), 1.0f, 1.0f, 0.0f, 0.0f).first;
  it->second.x = scale.x;
  it->second.y = scale.y;
}

}  // namespace engine
