/*
 * Sets up the material and keeps its picture rectangle as four float properties, which
 * SetBackgroundRect writes and BackgroundRect reads back under the same names.
 */
#include "engine/render/PictureThroughOutline.h"

namespace engine {

namespace {
constexpr std::string_view kX = "_BackgroundRectX", kY = "_BackgroundRectY", kW = "_BackgroundRectW",
                           kH = "_BackgroundRectH";
}

MaterialPtr CreatePictureThroughOutline(const Rect& pictureRect, Texture2DPtr picture) {
  MaterialPtr m = Material::Create("PictureThroughOutline", kPictureThroughOutlineShader);
  m->SetRenderQueue(Material::kTransparentQueue);
  SetBackgroundRect(*m, pictureRect);
  if (picture) m->SetTexture(kBackgroundTexProperty, std::move(picture));
  return m;
}

void SetBackgroundRect(Material& material, const Rect& r) {
  material.SetFloat(kX, r.x);
  material.SetFloat(kY, r.y);
  material.SetFloat(kW, r.width);
  material.SetFloat(kH, r.height);
}

// Only the width is tested for presence, which relies on the four values being written together,
// as SetBackgroundRect does.
Rect BackgroundRect(const Material& m) {
  // An unset rectangle is the whole picture.
  if (!m.HasProperty(kW)) return Rect(0, 0, 1, 1);
  return Rect(m.GetFloat(kX), m.GetFloat(kY), m.GetFloat(kW), m.GetFloat(kH));
}

// A material with the right shader but no picture yet gives false.
bool ShowsPictureThroughOutline(const Material& m) {
  return m.shaderName() == kPictureThroughOutlineShader && m.GetTexture(kBackgroundTexProperty) != nullptr;
}

}  // namespace engine
