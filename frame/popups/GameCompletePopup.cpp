/*
 * Celebrates the end of a minigame and offers another round. Show starts the animated opening, the
 * particles and a routine that plays the sound and reveals the button after a delay; Hide cancels
 * that routine, so the button cannot appear on a closing popup.
 */
#include "frame/popups/GameCompletePopup.h"

#include "base/RealmID.h"
#include "frame/contexts/RealmLookup.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {

void GameCompletePopup::InitialisePlayAgainButton(std::function<void()> onClickPlayAgain) {
  OnClickPlayAgainAction = std::move(onClickPlayAgain);
}

void GameCompletePopup::Show() {
  AnimatedOmrikPopup::Show();
  IsEnabled = true;
  if (engine::GameObject* play = _PlayButton.Get()) play->SetActive(false);
  // Without a current realm the comparison is false, so the stars are shown.
  const bool hearts = RealmLookup::CurrentRealm() == RealmID::Zintobo2;
  if (engine::GameObject* particles = hearts ? _HeartParticles.Get() : _StarParticles.Get()) particles->SetActive(true);
  // A second Show restarts the delay instead of leaving two routines running.
  StopRoutine("PlayButton");
  StartRoutine(ShowPlayButtonLater(), "PlayButton");
}

void GameCompletePopup::Hide() {
  StopRoutine("PlayButton");
  AnimatedOmrikPopup::Hide();
  IsEnabled = false;
  if (engine::GameObject* play = _PlayButton.Get()) play->SetActive(false);
}

void GameCompletePopup::OnClickPlayAgain() {
  Hide();
  if (OnClickPlayAgainAction) OnClickPlayAgainAction();
}

engine::Routine GameCompletePopup::ShowPlayButtonLater() {
  if (AudioController* audio = AudioController::Get())
    if (auto* handler = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) handler->PlayFX(GameSFX::SFX::CONGRATULATIONS);
  co_await engine::Seconds(cPlayButtonDelay);
  if (engine::GameObject* play = _PlayButton.Get()) play->SetActive(true);
}

}  // namespace OmrikVault
