/*
 * Registers the builders for the start-up scenes and the loading pictures. Registration only
 * stores functions under names; the objects are made when a scene or template is asked for. The
 * first scene holds OmrikSceneManager, whose Start then loads the others by those names. The
 * loading pictures are templates, one per index, each combining a ground colour, a centred sprite
 * and a label.
 */
#include "frame/startup/StartupScenes.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/startup/BrandingIntro.h"
#include "frame/startup/LoadingScreen.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frame/startup/StartupArt.h"

namespace OmrikVault {
namespace {

// The colours of one loading picture: the fill behind it and the label's text. The position in
// kLoadingLooks is the picture's number, so reordering the rows would pair pictures with the wrong
// colours.
struct LoadingLook {
  engine::Color ground;
  engine::Color letters;
};

// Each loading picture's ground, in the colours of its picture (tools/branding_gen).
const std::array<LoadingLook, LoadingScreen::kTemplateCount> kLoadingLooks = {{
    {engine::Color(0.91f, 0.97f, 1.00f, 1), engine::Color(0.10f, 0.23f, 0.36f, 1)},
    {engine::Color(1.00f, 0.94f, 0.96f, 1), engine::Color(0.45f, 0.12f, 0.32f, 1)},
    {engine::Color(0.87f, 0.96f, 0.98f, 1), engine::Color(0.07f, 0.25f, 0.38f, 1)},
    {engine::Color(0.95f, 1.00f, 0.88f, 1), engine::Color(0.14f, 0.30f, 0.10f, 1)},
    {engine::Color(1.00f, 0.95f, 0.88f, 1), engine::Color(0.42f, 0.20f, 0.06f, 1)},
    {engine::Color(0.13f, 0.18f, 0.36f, 1), engine::Color(1.00f, 0.97f, 0.85f, 1)},
    {engine::Color(0.96f, 0.98f, 1.00f, 1), engine::Color(0.16f, 0.28f, 0.42f, 1)},
    {engine::Color(0.97f, 0.94f, 1.00f, 1), engine::Color(0.30f, 0.18f, 0.50f, 1)},
}};

// The index is used unchecked and must lie in 0 to kTemplateCount - 1, which the registration loop
// guarantees. It picks the colours and the file together: 3 takes kLoadingLooks[3] and
// "UI/Startup/Loading_3.png".
void BuildLoadingPicture(engine::GameObject& root, int index) {
  // A rectangle stretched over its parent; the loading screen zeroes its offsets.
  engine::RectTransform& rect = engine::RectTransform::Ensure(root);
  rect.SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
  rect.SetSizeDelta(engine::Vector2(0, 0));
  root.SetLayer(engine::Layers::UI);
  const LoadingLook& look = kLoadingLooks[static_cast<std::size_t>(index)];
  AddFullScreenColour(root, "Ground", look.ground);

  engine::GameObject* picture = engine::GameObject::Create("Picture_" + std::to_string(index), &root);
  picture->SetLayer(engine::Layers::UI);
  engine::RectTransform& prt = engine::RectTransform::Ensure(*picture);
  prt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // A 4:3 box, a quarter of the 1024 x 768 reference canvas each way; a sprite of another shape is
  // fitted inside it because the aspect is preserved.
  prt.SetSizeDelta({256, 192});
  prt.SetAnchoredPosition({0, 40});
  auto* image = picture->AddComponent<engine::Image>();
  image->SetSprite(StartupSprite("Loading_" + std::to_string(index)));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);

  engine::Text& label = PopupTemplates::AddText(rect, "LoadingLabel", "LoadingScreen_Loading", 40, {0, -110}, {600, 70});
  label.SetColor(look.letters);
  label.SetRaycastTarget(false);
}

}  // namespace

void RegisterStartupScenes() {
  using engine::Scene;
  engine::SceneCatalog::Register(kFirstScene, [](Scene& s) {
    // Adding the component is enough to launch the app's chain, since its Start begins
    // StartupChain.
    s.CreateObject("SceneManager")->AddComponent<OmrikSceneManager>();
    MakeStartupBackdrop(s);
  });

  engine::SceneCatalog::Register(OmrikSceneManager::cIntroScene, [](Scene& s) { BuildBrandingScene(s); });

  engine::SceneCatalog::Register(OmrikSceneManager::cLoadingScene, [](Scene& s) {
    auto* root = s.CreateObject("LoadingScreen");
    // The canvas is a child of the object that carries LoadingScreen, and the component gets a raw
    // pointer to it. The two therefore belong to one hierarchy, and the canvas must live as long
    // as the component uses it.
    engine::GameObject& pictures = MakeStartupCanvas(s, "LoadingScreenRoot", kLoadingScreenSortingOrder, root);
    root->AddComponent<LoadingScreen>()->_LoadingScreenRoot = &pictures.transform();
  });

  PopupTemplates::RegisterPopupTemplates();

  // Each builder captures i by value because it runs after this loop has ended. The names run from
  // "LoadingScenes/LoadingScreen_0" to "LoadingScenes/LoadingScreen_7", so raising kTemplateCount
  // also needs a new colour row and picture.
  for (int i = 0; i < LoadingScreen::kTemplateCount; ++i) {
    engine::TemplateCatalog::Register("LoadingScenes/LoadingScreen_" + std::to_string(i),
                                      [i](engine::GameObject& root) { BuildLoadingPicture(root, i); });
  }
}

}  // namespace OmrikVault
