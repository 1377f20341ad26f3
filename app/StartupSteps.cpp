/*
 * Starts the hub music when the scene manager announces the main menu's load.
 */
#include "app/StartupSteps.h"

#include "frame/startup/OmrikSceneManager.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace zorbel {

void StartupMusic::Awake() {
  using OmrikVault::OmrikSceneManager;
  OmrikSceneManager* scenes = OmrikSceneManager::Get();
  // The manager is looked up only here, so it must exist before Awake; otherwise nothing is
  // subscribed.
  if (!scenes) return;
  mMainMenuLoading = engine::Subscription::Bind(*this, *scenes, &OmrikSceneManager::OnMainMenuLoading, [] {
    if (auto* audio = OmrikVault::AudioController::Get())
      if (auto* handler = audio->GetTitleSpecificAudioHandler<OmrikVault::ZorbelSpecificAudio>())
        handler->PlayMusic(::GameAudio::Music::Hub);
  });
}

}  // namespace zorbel
