/*
 * Builds the visual pieces that the start-up scenes share: cached sprites, height-scaled canvases,
 * flat colour fills and a backdrop camera. The scene builders call these functions while a scene
 * is being made. The backdrop then watches the loading screen each frame and switches itself off
 * once that is visible.
 */
#include "frame/startup/StartupArt.h"

#include <map>
#include <string>

#include "base/DebugUtils.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectTransform.h"
#include "frame/startup/LoadingScreen.h"

namespace OmrikVault {

engine::SpritePtr StartupSprite(std::string_view name) {
  // Failures are cached too: a picture that cannot be read is stored as null, so it warns once per
  // name and is not tried again. The transparent std::less<> lets find take the string_view
  // without building a string.
  static std::map<std::string, engine::SpritePtr, std::less<>> sprites;
  if (auto it = sprites.find(name); it != sprites.end()) return it->second;
  engine::SpritePtr sprite;
  const std::string path = "UI/Startup/" + std::string(name) + ".png";
  if (std::optional<std::string> file = engine::Resources::FilePath(path)) {
    if (std::optional<std::string> bytes = engine::ReadWholeFile(*file)) {
      auto texture = engine::Texture2D::Create(name, 1, 1);
      // Decoded when first drawn: a headless start never decodes it.
      if (texture->LoadImageWhenUsed(std::move(*bytes))) {
        // Smooth edges at every screen size: the pictures are drawn a little smaller or larger
        // than their pixels.
        texture->SetFilterMode(engine::FilterMode::Bilinear);
        sprite = engine::Sprite::Create(texture);
        sprite->SetName(name);
      }
    }
  }
  if (!sprite) DebugUtils::LogWarning("The start-up picture {0} cannot be read", path);
  sprites.emplace(std::string(name), sprite);
  return sprite;
}

engine::GameObject& MakeStartupCanvas(engine::Scene& scene, std::string_view name, int sortingOrder,
                                      engine::GameObject* parent) {
  engine::GameObject* root = scene.CreateObject(std::string(name), parent);
  root->SetLayer(engine::Layers::UI);
  engine::RectTransform::Ensure(*root);
  root->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1024, 768});
  // A match of 1 scales by height alone. On a 1920 x 1080 screen the factor is 1080 / 768, about
  // 1.41, and the canvas is about 1365 x 768 units, so a wider screen adds room at the sides
  // instead of enlarging the art.
  scaler->SetMatchWidthOrHeight(1);
  return *root;
}

engine::Image& AddFullScreenColour(engine::GameObject& parent, std::string_view name, engine::Color colour) {
  engine::GameObject* go = engine::GameObject::Create(std::string(name), &parent);
  go->SetLayer(engine::Layers::UI);
  engine::RectTransform& rt = engine::RectTransform::Ensure(*go);
  // With the anchors on opposite corners and a size delta of zero, the rectangle follows its
  // parent's size without further code.
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
  auto* image = go->AddComponent<engine::Image>();
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  return *image;
}

void MakeStartupBackdrop(engine::Scene& scene) {
  engine::GameObject* go = scene.CreateObject("StartupBackdrop");
  auto* camera = go->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(kStartupGround);
  // An empty mask draws no objects, which leaves only the clear; the low depth puts that clear
  // before the cameras of higher depth.
  camera->SetCullingMask(0);
  camera->SetDepth(-1000);
  go->AddComponent<StartupBackdrop>();
}

void StartupBackdrop::Update() {
  // Deactivating the object stops the camera and this Update together, so the switch happens once.
  if (LoadingScreen* loading = LoadingScreen::Get(); loading && loading->IsLoading()) gameObject().SetActive(false);
}

}  // namespace OmrikVault
