#include "frame/startup/StartupScenes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "base/ActivityID.h"
#include "base/RealmID.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/startup/BrandingIntro.h"
#include "frame/startup/LoadingScreen.h"
#include "frame/startup/OmrikSceneManager.h"
#include "realms/contexts/RealmContext.h"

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

std::vector<std::string> FeatureSceneNames() {
  std::vector<std::string> names = {std::string(OmrikSceneManager::cMainMenu),
                                    std::string(OmrikSceneManager::cParentsCorner),
                                    std::string(OmrikSceneManager::cCredits),
                                    std::string(OmrikSceneManager::cHub),
                                    std::string(OmrikSceneManager::cTV),
                                    std::string(OmrikSceneManager::cStoryBook),
                                    std::string(OmrikSceneManager::cDevScene),
                                    "PaintingGameLevelSelect",
                                    "PaintingGame"};
  for (const auto& realm : engine::EnumTraits<RealmID>::kEntries) {
    if (realm.value == RealmID::Hub) continue;
    names.push_back(RealmContext::SceneNameOf(realm.value));
    names.push_back("HiddenObjectGame" + std::string(realm.name));
  }
  for (const auto& activity : engine::EnumTraits<ActivityID>::kEntries) {
    if (activity.value == ActivityID::HiddenObjectGame || activity.value == ActivityID::PaintingGame) continue;
    names.emplace_back(activity.name);
  }
  return names;
}

}  // namespace OmrikVault
