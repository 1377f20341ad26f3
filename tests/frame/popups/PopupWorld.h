#pragma once
// The popup canvas of the global managers' scene with its templates, the localisation and
// activity managers, and two test templates: a plain popup and an animated one whose closing
// clip never reports its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Screen.h"
#include "base/DebugUtils.h"
#include "realms/contexts/RealmManager.h"
#include "frame/popups/AnimatedOmrikPopup.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/popups/PopupCanvas.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupTemplates.h"
#include "app/ZorbelPopups.h"
#include "realms/activities/ActivityManager.h"
#include "services/localization/LocalizationManager.h"

namespace popuptest {

// What happened, in order, across popups and callbacks.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

class PopupWorld : public ::testing::Test {
 protected:
  PopupWorld() {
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
    realms = scene->CreateObject("RealmManager")->AddComponent<OmrikVault::RealmManager>();
    activity = scene->CreateObject("ActivityManager")->AddComponent<OmrikVault::ActivityManager>();
    loc = scene->CreateObject("LocalizationManager")->AddComponent<OmrikVault::LocalizationManager>();
    OmrikVault::PopupCanvas::Build(*scene, [](engine::GameObject& h) { h.AddComponent<OmrikVault::ZorbelSpecificPopups>(); });
    handler = OmrikVault::OmrikPopUpHandler::Get();
    manager = OmrikVault::PopupManager::Get();
    popups = handler->GetTitleSpecificPopUps<OmrikVault::ZorbelSpecificPopups>();
  }
  ~PopupWorld() override {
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
  OmrikVault::RealmManager* realms = nullptr;
  OmrikVault::ActivityManager* activity = nullptr;
  OmrikVault::LocalizationManager* loc = nullptr;
  OmrikVault::OmrikPopUpHandler* handler = nullptr;
  OmrikVault::PopupManager* manager = nullptr;
  OmrikVault::ZorbelSpecificPopups* popups = nullptr;
};

}  // namespace popuptest
