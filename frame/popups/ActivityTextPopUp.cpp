/*
 * Shows a minigame's introduction text on a panel that slides in and later out. Show picks the
 * text id from the current minigame and starts the opening slide; Update counts the time and
 * remembers a touch, and once both conditions hold it starts the closing slide, whose end calls
 * the base hide. Both directions share one named routine, so only one slide moves the panel at a
 * time.
 */
#include "frame/popups/ActivityTextPopUp.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "base/ActivityID.h"
#include "base/DebugUtils.h"
#include "base/RealmID.h"
#include "frame/contexts/RealmLookup.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {

void ActivityTextPopUp::OnEnable() {
  // A fresh showing: a closing slide cut short by a deactivation (HideAllPopups) must not leave
  // the popup thinking it is closing, or it would never close again.
  mTimer = 0;
  mClosingStarted = false;
  mPopUpDismissed = false;
}

void ActivityTextPopUp::Update() {
  if (engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0) mPopUpDismissed = true;
  mTimer += engine::Engine::Current()->time().deltaTime;
  // The timer starts at enabling, so the minimum time includes the opening slide. mClosingStarted
  // keeps later frames from restarting the closing slide.
  if (mTimer > _MinimumPopupTime && mPopUpDismissed && !mClosingStarted) HideText();
}

std::string ActivityTextPopUp::IntroTextId() {
  std::optional<ActivityID> game = RealmLookup::CurrentMiniGame();
  if (!game) return {};
  // In the Zintobo2 realm the dressing-up game gives "Activity_Intro_DressingUpGame_Zintobo2";
  // without a current realm the suffix is left off.
  std::string id = std::string(cLocPrefix) + std::string(engine::EnumName(*game));
  if (*game == ActivityID::DressingUpGame)
    if (std::optional<RealmID> realm = RealmLookup::CurrentRealm()) id += "_" + std::string(engine::EnumName(*realm));
  return id;
}

void ActivityTextPopUp::Show() {
  GenericOmrikPopup::Show();
  std::string id = IntroTextId();
  if (id.empty()) {
    DebugUtils::LogError("ActivityTextPopUp: ActivityManager.Get = null; showing no text");
    ShowText();
    if (engine::Text* text = _Text.Get()) text->SetText("");
    return;
  }
  Initialise(id);
}

void ActivityTextPopUp::Initialise(std::string_view text) {
  ShowText();
  if (engine::Text* label = _Text.Get()) {
    LocalizationManager* loc = LocalizationManager::Get();
    label->SetText(loc ? loc->RequestText(text) : std::string(text));
  }
}

void ActivityTextPopUp::ShowText() { StartSlide(true); }

void ActivityTextPopUp::HideText() {
  mClosingStarted = true;
  StartSlide(false);
}

void ActivityTextPopUp::StartSlide(bool opening) {
  StopRoutine("Slide");
  StartRoutine(Slide(opening), "Slide");
}

engine::Routine ActivityTextPopUp::Slide(bool opening) {
  const float rest = _TextAnchoredPositionY;
  // With the default height of 284 the opening slide runs from 484 down to 284 and passes 384
  // after 0.25 of its 0.5 seconds.
  const float above = _TextAnchoredPositionY + 200;
  const float start = opening ? above : rest;
  const float end = opening ? rest : above;
  float t = 0;
  // An _AnimTime of zero or less skips the loop, and with it the division, and goes straight to
  // the final step.
  while (t < _AnimTime) {
    if (engine::RectTransform* panel = BackgroundTransform.Get())
      panel->SetAnchoredPosition({0, start + (end - start) * t / _AnimTime});
    t += engine::Engine::Current()->time().deltaTime;
    co_await engine::NextFrame();
  }
  if (opening) {
    // The last pass of the loop places the panel just short of the end, so the exact rest position
    // is set here.
    if (engine::RectTransform* panel = BackgroundTransform.Get()) panel->SetAnchoredPosition({0, rest});
  } else {
    GenericOmrikPopup::Hide();
  }
}

}  // namespace OmrikVault
