#include "frame/popups/GameCompletePopup.h"

#include "base/RealmID.h"
#include "realms/contexts/RealmManager.h"

namespace OmrikVault {

void GameCompletePopup::InitialisePlayAgainButton(std::function<void()> onClickPlayAgain) {
  OnClickPlayAgainAction = std::move(onClickPlayAgain);
}

void GameCompletePopup::Show() {
  AnimatedOmrikPopup::Show();
  IsEnabled = true;
  if (engine::GameObject* play = _PlayButton.Get()) play->SetActive(false);
  RealmManager* realms = RealmManager::Get();
  const bool hearts = realms && realms->CurrentRealm() == RealmID::Zintobo2;
  if (engine::GameObject* particles = hearts ? _HeartParticles.Get() : _StarParticles.Get()) particles->SetActive(true);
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
  co_await engine::Seconds(cPlayButtonDelay);
  if (engine::GameObject* play = _PlayButton.Get()) play->SetActive(true);
}

}  // namespace OmrikVault
