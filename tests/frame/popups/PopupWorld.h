#pragma once
// The popup canvas of the global managers' scene with its templates, the localisation manager,
// the realm world's answers (a test record), and two test templates: a plain popup and an
// animated one whose closing clip never reports its end. The popup registry is the frame's own
// popups' by default; the app's tests use the title's.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Screen.h"
#include "base/DebugUtils.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/popups/AnimatedOmrikPopup.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/popups/PopupCanvas.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/popups/ActivityTextPopUp.h"
#include "frame/popups/FullscreenLayoutBlockPopup.h"
#include "frame/popups/GameCompletePopup.h"
#include "frame/popups/GamePopUps.h"
#include "services/localization/LocalizationManager.h"

namespace popuptest {

// What happened, in order, across popups and callbacks.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

// A registry of the frame's own popups.
class FramePopups : public OmrikVault::GameSpecificPopUps {
 public:
  OmrikVault::ActivityTextPopUp* ActivityTextPopUp() { return LoadPopUpAs<OmrikVault::ActivityTextPopUp>("PopupActivityText"); }
  OmrikVault::GameCompletePopup* GameCompletePopup() { return LoadPopUpAs<OmrikVault::GameCompletePopup>("PopupCompleteGame"); }
  OmrikVault::FullscreenLayoutBlockPopup* FullscreenLayoutBlockPopup() {
    return LoadPopUpAs<OmrikVault::FullscreenLayoutBlockPopup>("FullscreenLayoutBlockPopup");
  }
};

// The realm world's state as the popups see it.
struct RealmState {
  std::optional<RealmID> realm = RealmID::Sabrae;
  std::optional<ActivityID> game = ActivityID::JigsawGame;
  std::vector<RealmID> goneTo;
};

template <class Registry>
class PopupWorldOf : public ::testing::Test {
 protected:
  PopupWorldOf() {
    engine::Screen::SetResolution(1920, 1080);
    OmrikVault::DebugUtils::SetFilter(OmrikVault::MessageFilter::All);
    engine::TemplateCatalog::Clear();
    OmrikVault::PopupTemplates::RegisterPopupTemplates();
    engine::TemplateCatalog::Register("PopUps/TestPlain", [](engine::GameObject& root) {
      OmrikVault::PopupTemplates::Stretch(root);
      root.AddComponent<OmrikVault::GenericOmrikPopup>();
    });
    // An animated popup whose closing clip has no end event.
    engine::TemplateCatalog::Register("PopUps/TestSilentClose", [](engine::GameObject& root) {
      auto* popup = root.AddComponent<OmrikVault::AnimatedOmrikPopup>();
      OmrikVault::PopupTemplates::BuildAnimatedShell(root, *popup, {400, 300});
      popup->_PopUpAnimator->SetController(OmrikVault::PopupTemplates::InputBlockerController());
    });
    scene = &engine.CreateScene("05_GlobalManagers");
    OmrikVault::RealmLookup lookup;
    lookup.currentRealm = [this] { return state.realm; };
    lookup.currentMiniGame = [this] { return state.game; };
    lookup.goToRealm = [this](RealmID id) {
      state.goneTo.push_back(id);
      return true;
    };
    OmrikVault::RealmLookup::Install(std::move(lookup));
    loc = scene->CreateObject("LocalizationManager")->AddComponent<OmrikVault::LocalizationManager>();
    OmrikVault::PopupCanvas::Build(*scene, [](engine::GameObject& h) { h.AddComponent<Registry>(); });
    handler = OmrikVault::OmrikPopUpHandler::Get();
    manager = OmrikVault::PopupManager::Get();
    popups = handler->GetTitleSpecificPopUps<Registry>();
  }
  ~PopupWorldOf() override {
    OmrikVault::RealmLookup::Uninstall();
    engine::TemplateCatalog::Clear();
    OmrikVault::DebugUtils::ClearQueue();
    engine::Screen::Reset();
  }

  // Steps until the closing animations have reported their end.
  void StepPastClose() { engine.StepSeconds(OmrikVault::PopupTemplates::cCloseClipLength + 0.1); }

  engine::LogCapture log;
  engine::Engine engine;
  engine::InputSystem input{engine};
  engine::Scene* scene = nullptr;
  RealmState state;
  OmrikVault::LocalizationManager* loc = nullptr;
  OmrikVault::OmrikPopUpHandler* handler = nullptr;
  OmrikVault::PopupManager* manager = nullptr;
  Registry* popups = nullptr;
};

using PopupWorld = PopupWorldOf<FramePopups>;

}  // namespace popuptest
