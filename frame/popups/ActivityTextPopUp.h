#pragma once
// The introduction text of a minigame: the panel slides in from above, stays at least
// _MinimumPopupTime seconds, and slides out once the screen has been touched (a touch during the
// minimum time is remembered). The slide out ends in the base hide, so the title registry
// destroys the popup; each use is a new instance.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/popups/GenericOmrikPopup.h"

namespace OmrikVault {

class ActivityTextPopUp : public GenericOmrikPopup {
 public:
  static constexpr std::string_view cLocPrefix = "Activity_Intro_";

  engine::Handle<engine::Text> _Text;
  // The panel that slides; its anchored x stays 0.
  engine::Handle<engine::RectTransform> BackgroundTransform;
  float _MinimumPopupTime = 5.0f;
  float _TextAnchoredPositionY = 284.0f;
  float _AnimTime = 0.5f;

  void OnEnable() override;
  void Update() override;

  // The base show, then the opening slide with the text of the current minigame:
  // "Activity_Intro_" + its ActivityID name (+ "_" + the realm's name for the dressing-up game).
  // Without an activity manager the panel slides in empty rather than showing a missing-text
  // placeholder to the child.
  void Show() override;
  // Starts the opening slide and shows the localised text of the id.
  void Initialise(std::string_view text);
  void ShowText();
  void HideText();

  // The text id for the current minigame; empty without an activity manager.
  static std::string IntroTextId();
  bool IsDismissed() const { return mPopUpDismissed; }

 private:
  engine::Routine Slide(bool opening);
  void StartSlide(bool opening);

  bool mPopUpDismissed = false;
  float mTimer = 0;
  bool mClosingStarted = false;
};

}  // namespace OmrikVault
