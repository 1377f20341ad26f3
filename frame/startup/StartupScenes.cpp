#include "frame/startup/StartupScenes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/startup/BrandingIntro.h"
#include "frame/startup/LoadingScreen.h"
#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {

void RegisterStartupScenes() {
  using engine::Scene;
  engine::SceneCatalog::Register(kFirstScene, [](Scene& s) { s.CreateObject("SceneManager")->AddComponent<OmrikSceneManager>(); });

  engine::SceneCatalog::Register(OmrikSceneManager::cIntroScene, [](Scene& s) {
    s.CreateObject("BrandingLogo")->AddComponent<engine::Animator>(MakeBrandingLogoController());
  });

  engine::SceneCatalog::Register(OmrikSceneManager::cLoadingScene, [](Scene& s) {
    auto* root = s.CreateObject("LoadingScreen");
    auto* pictures = s.CreateObject("LoadingScreenRoot", root);
    root->AddComponent<LoadingScreen>()->_LoadingScreenRoot = &pictures->transform();
  });

  PopupTemplates::RegisterPopupTemplates();

  for (int i = 0; i < LoadingScreen::kTemplateCount; ++i) {
    engine::TemplateCatalog::Register("LoadingScenes/LoadingScreen_" + std::to_string(i), [i](engine::GameObject& root) {
      engine::GameObject::Create("Picture_" + std::to_string(i), &root);
    });
  }
}

}  // namespace OmrikVault
