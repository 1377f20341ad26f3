#include "services/localization/DyslexicFontButtonHandler.h"

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "services/localization/FontManager.h"

namespace OmrikVault {
namespace {

bool ModeIsOn() {
  if (FontManager* fonts = FontManager::Get()) return fonts->IsDyslexicMode();
  return engine::Preferences::GetInt(FontManager::DYSLEXIC_KEY, 0) == 1;
}

}  // namespace

void DyslexicFontButtonHandler::Start() { DyslexiaCheckboxCheck(); }

void DyslexicFontButtonHandler::OnClickDyslexicButton(bool /*isOn*/) {
  engine::Toggle* toggle = _DyslexicToggle.Get();
  const bool on = toggle && toggle->isOn();
  engine::Preferences::SetInt(FontManager::DYSLEXIC_KEY, on ? 1 : 0);
  engine::Preferences::Save();
  // Both directions go through the manager when there is one, which updates its mode before
  // the check below reads it; a stale mode would switch the toggle straight back on.
  if (FontManager* fonts = FontManager::Get()) {
    if (on)
      fonts->EnableDyslexicFont();
    else
      fonts->DisableDyslexicFont();
  }
  DyslexiaCheckboxCheck();
}

void DyslexicFontButtonHandler::DyslexiaCheckboxCheck() {
  const bool on = ModeIsOn();
  if (on)
    if (engine::Toggle* toggle = _DyslexicToggle.Get()) toggle->SetIsOn(true);
  if (engine::GameObject* text = _OnText.Get()) text->SetActive(on);
  if (engine::GameObject* text = _OffText.Get()) text->SetActive(!on);
}

}  // namespace OmrikVault
