/*
 * Runs one visit to the canvas: Start takes the picture path, realm and level from the gallery
 * singleton, destroys that gallery and loads the saved strokes through Serialization into
 * LineHandler. Save and Load both derive the file name from mCurrentPath, so SetPicture has to
 * come before either. Undo and the confirmed clear change the strokes first and save afterwards.
 */
#include "minigames/creative/painting/PaintingGameManager.h"

#include "base/ActivityID.h"
#include "engine/core/Engine.h"
#include "frame/startup/OmrikSceneManager.h"
#include "minigames/creative/painting/PaintingGameColorHandler.h"
#include "minigames/creative/painting/PaintingGameLevelSelectManager.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"
#include "minigames/creative/painting/PaintingGameSerialization.h"
#include "minigames/creative/painting/PaintingGameSizeHandler.h"
#include "minigames/shared/MinigamePopupKit.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameResources.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {

void PaintingGameManager::Awake() { OmrikSingleton<PaintingGameManager>::Awake(); }

float PaintingGameManager::DeltaTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

void PaintingGameManager::SetPicture(std::string path, ::RealmID realm, int level) {
  mCurrentPath = std::move(path);
  RealmID = realm;
  CurrentLevel = level;
  if (engine::Image* overlay = OverlayImage.Get()) {
    engine::SpritePtr sprite = MinigameResources::LoadSprite(mCurrentPath);
    overlay->SetSprite(sprite);
    // A picture that does not load hides the overlay, so no image without a sprite covers the
    // strokes.
    overlay->SetEnabled(sprite != nullptr);
  }
}

void PaintingGameManager::Start() {
  if (PaintingGameLevelSelectManager* gallery = PaintingGameLevelSelectManager::Get()) {
    SetPicture(gallery->LevelPath, gallery->Realm, gallery->LevelIndex);
    // Destroyed only after its fields were handed over. With no gallery alive, a path set earlier
    // through SetPicture stays in force.
    engine::GameObject::Destroy(&gallery->gameObject());
  }
  Load();
  StartRoutine(ShowIntroWhenLoaded(), "OnboardingPopup");
}

std::string PaintingGameManager::FileName() const {
  // "PaintingGamePictures/colouring_01" gives "colouring_01"; a path without a slash is used
  // whole.
  const std::size_t slash = mCurrentPath.rfind('/');
  return slash == std::string::npos ? mCurrentPath : mCurrentPath.substr(slash + 1);
}

bool PaintingGameManager::Save() {
  PaintingGameSerialization* serialization = Serialization.Get();
  PaintingGameLineHandler* lines = LineHandler.Get();
  if (!serialization || !lines || mCurrentPath.empty()) return false;
  return serialization->Save(FileName(), *lines);
}

void PaintingGameManager::Load() {
  PaintingGameSerialization* serialization = Serialization.Get();
  PaintingGameLineHandler* lines = LineHandler.Get();
  if (!serialization || !lines) return;
  // Clearing comes before the path check, so a canvas without a picture ends up blank, and a
  // second Load does not draw the strokes twice.
  lines->Clear();
  engine::GameObject* root = lines->LinesRoot.Get();
  if (!root || mCurrentPath.empty()) return;
  serialization->Load(FileName(), *lines, ColorHandler.Get(), *root, 1.0f);
}

void PaintingGameManager::OnClickClear() { ShowNamedPopup("PopupDeleteConfirmation"); }

void PaintingGameManager::OnClickClearLast() {
  PaintingGameLineHandler* lines = LineHandler.Get();
  // Undo on an empty canvas stops here and writes nothing.
  if (!lines || lines->LineCount() == 0) return;
  lines->ClearLast();
  Save();
}

void PaintingGameManager::ClearAndSave() {
  if (PaintingGameLineHandler* lines = LineHandler.Get()) lines->Clear();
  Save();
}

void PaintingGameManager::OnClickBack() {
  // Disabled before anything else, so that a second tap during the scene change does not save and
  // count the visit again.
  if (engine::Button* back = BackButton.Get()) back->SetInteractable(false);
  Save();
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) {
    scenes->LoadScene("PaintingGameLevelSelect", true, true);
    scenes->UnloadAdditiveScene("PaintingGame");
  }
  if (EventsManager* events = EventsManager::Get())
    if (MinigamesEventsManager* minigames = events->GetMinigamesEventsManager()) {
      minigames->AnalyticsTimeToCompleteActivity(ActivityID::PaintingGame, mTime, CurrentMinigameRealm());
      minigames->ModifyPaintingGamesPlayed(false);
    }
}

}  // namespace OmrikVault
