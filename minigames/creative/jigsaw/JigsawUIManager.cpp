/*
 * Creates and destroys the gallery and puzzle screens under its own transform, holding each by a
 * handle, and reports the session time and the number of puzzle screens opened.
 */
#include "minigames/creative/jigsaw/JigsawUIManager.h"

#include "base/ActivityID.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameReports.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {

void JigsawUIManager::Update() {
  if (engine::Engine* e = engine::Engine::Current()) mSessionTime += e->time().deltaTime;
}

void JigsawUIManager::OnDisable() {
  ReportMinigameSession(ActivityID::JigsawGame, mSessionTime, CurrentMinigameRealm(), SessionReportOrder::RealmThenTime);
}

void JigsawUIManager::LoadGallery() {
  // The handle is overwritten, so call UnloadGallery before loading again or the earlier gallery
  // stays with nothing here to remove it.
  mGalleryObject = engine::Resources::Instantiate(cGalleryPath, &transform());
}

void JigsawUIManager::UnloadGallery() {
  if (engine::GameObject* g = mGalleryObject.Get()) engine::GameObject::Destroy(g);
  mGalleryObject = nullptr;
}

void JigsawUIManager::LoadPuzzle() {
  mPuzzleObject = engine::Resources::Instantiate(cPuzzlePath, &transform());
  // Raised before the report, so the first opening is sent as 1. A replay rebuilds the puzzle
  // inside the same screen and does not pass here.
  ++mJigsawPlayed;
  if (EventsManager* events = EventsManager::Get())
    if (MinigamesEventsManager* games = events->GetMinigamesEventsManager())
      games->AnalyticsSessionCompletedGames(ActivityID::JigsawGame, mJigsawPlayed, CurrentMinigameRealm());
}

void JigsawUIManager::UnloadPuzzle() {
  if (engine::GameObject* p = mPuzzleObject.Get()) engine::GameObject::Destroy(p);
  mPuzzleObject = nullptr;
}

}  // namespace OmrikVault
