#include "frame/popups/PopupCanvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectTransform.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/popups/PopupCallbackHandler.h"
#include "frame/popups/PopupChooser.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupTemplates.h"

namespace OmrikVault {

PopupTypes::PopupBasic PopupCanvas::BasicDescriptor(const std::string& header, const std::string& description,
                                                    const std::vector<std::string>& buttonLabels) {
  PopupTypes::PopupBasic d;
  d.BackgroundImage = PopupTemplates::DefaultSprite(PopupTemplates::cPanelSprite);
  d.Header = {header, engine::Color(0.15f, 0.15f, 0.2f, 1), 48};
  d.Description = {description, engine::Color(0.15f, 0.15f, 0.2f, 1), 32};
  for (const std::string& label : buttonLabels)
    // Dark letters on the light button skins (white on them was about 2.3:1).
    d.Buttons.emplace_back(PopupTypes::PopupBasic::CustomizationOptions{label, PopupTemplates::cButtonLabelColour, 32},
                           PopupTemplates::DefaultSprite(PopupTemplates::cButtonSprite),
                           PopupTemplates::DefaultSprite(PopupTemplates::cButtonPressedSprite), engine::UIEvent<>());
  return d;
}

void PopupCanvas::Build(engine::Scene& scene, const std::function<void(engine::GameObject&)>& addTitleRegistry) {
  // As one structure: the handler takes the registry beside it when it wakes.
  engine::Engine* engine = engine::Engine::Current();
  engine->BeginBuild();
  engine::GameObject* root = scene.CreateObject("PopupCanvas");
  engine::RectTransform::Ensure(*root);
  root->SetLayer(engine::Layers::UI);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(cSortingOrder);
  // Popups are laid out for a 1024 x 768 screen and keep their proportions on others, scaled by
  // the screen's height.
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1024, 768});
  scaler->SetMatchWidthOrHeight(1);
  root->AddComponent<engine::GraphicRaycaster>();

  engine::GameObject* handler = scene.CreateObject("PopUpHandler", root);
  PopupTemplates::Stretch(*handler);
  handler->AddComponent<OmrikPopUpHandler>();
  if (addTitleRegistry) addTitleRegistry(*handler);

  engine::GameObject* managerObject = scene.CreateObject("PopupManager", root);
  PopupTemplates::Stretch(*managerObject);
  auto* manager = managerObject->AddComponent<PopupManager>();
  managerObject->AddComponent<PopupCallbackHandler>();

  // The choosers sit beside the manager, not under it: the manager deactivates its children.
  engine::GameObject* choosers = scene.CreateObject("PopupChoosers", root);
  auto* noDiskSpace = scene.CreateObject("NoDiskSpacePopup", choosers)->AddComponent<PopupChooser>();
  noDiskSpace->Type = PopupChooser::PopupType::PopupBasic;
  noDiskSpace->_PopupBasic = BasicDescriptor("Popup_NoDiskSpace_Title", "", {"Popup_OK"});
  manager->NoDiskSpacePopup = noDiskSpace;
  engine->EndBuild();
}

}  // namespace OmrikVault
