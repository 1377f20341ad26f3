/*
 * Runs a picture's tile in the gallery and keeps the strokes drawn over its thumbnail aligned. A
 * tile is given its picture, or a day label that locks it, and a tap passes its index and path to
 * the gallery before the visit is reported. The line handler waits for the gallery's signal that
 * lines are drawn, fits widths and points once, and from then on refits the points whenever the
 * thumbnail has moved.
 */
#include "minigames/creative/painting/PaintingGameLevel.h"


#include "base/ActivityID.h"
#include "engine/core/Transform.h"
#include "minigames/creative/painting/PaintingGameLevelSelectManager.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"
#include "minigames/creative/painting/PaintingGameSavedLine.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameResources.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {

namespace {
constexpr float kEventStretch = 1.1f;
}  // namespace

void PaintingGameLevel::SetUpImage(std::string path, bool isEvent) {
  // Stored even when there is no image to show it, since OnClickLevel hands this path to the
  // gallery.
  Path = std::move(path);
  engine::Image* image = LevelImage.Get();
  if (!image) return;
  engine::SpritePtr sprite = MinigameResources::LoadSprite(Path);
  image->SetSprite(sprite);
  // A picture that did not load turns the image off, so no empty graphic is drawn.
  image->SetEnabled(sprite != nullptr);
  if (isEvent) {
    engine::Vector3 scale = image->transform().localScale();
    // The factor multiplies the current scale and so compounds: from 1, one event call gives 1.1
    // and a second gives 1.21.
    scale.y *= kEventStretch;
    image->transform().SetLocalScale(scale);
  }
}

void PaintingGameLevel::SetUpComingSoonDate(std::string_view date) {
  mComingSoon = true;
  if (engine::Text* day = _ComingSoonDay.Get()) {
    day->SetText("Day " + std::string(date));
    day->gameObject().SetActive(true);
  }
  if (engine::Button* button = Button.Get()) button->SetInteractable(false);
}

void PaintingGameLevel::OnClickLevel() {
  // Checked here as well as on the button, so a direct call cannot open a locked tile either.
  if (mComingSoon) return;
  const RealmID realm = CurrentMinigameRealm(RealmID::Hub);
  if (PaintingGameLevelSelectManager* gallery = PaintingGameLevelSelectManager::Get())
    gallery->OnClickLevel(Index, Path, realm);
  if (EventsManager* events = EventsManager::Get()) {
    // The event realm reports to its own manager and sends no picture name; other realms send the
    // sprite's name, or an empty one without a sprite.
    if (realm == RealmID::SarandorEvent) {
      if (SarandorEventEventsManager* event = events->GetSarandorEventManager()) event->OnPaintingEntered();
    } else if (MinigamesEventsManager* minigames = events->GetMinigamesEventsManager()) {
      const engine::Image* image = LevelImage.Get();
      const std::string name = image && image->sprite() ? image->sprite()->name() : std::string();
      minigames->AnalyticsPlayedGames(ActivityID::PaintingGame, name, realm);
    }
  }
}

void PaintingGameGalleryLineHandler::Start() {
  if (PaintingGameLevelSelectManager* gallery = PaintingGameLevelSelectManager::Get())
    mLineDrawn = gallery->IsLineDrawn.Add([handle = engine::Handle<PaintingGameGalleryLineHandler>(this)](
                                              PaintingGameLevelSelectManager*) {
      if (PaintingGameGalleryLineHandler* self = handle.Get()) self->InitLines();
    });
}

void PaintingGameGalleryLineHandler::OnDisable() {
  if (PaintingGameLevelSelectManager* gallery = PaintingGameLevelSelectManager::Get(); gallery && mLineDrawn)
    gallery->IsLineDrawn.Remove(mLineDrawn);
  // Zero means not subscribed, so a repeated disable removes nothing.
  mLineDrawn = 0;
}

void PaintingGameGalleryLineHandler::LateUpdate() {
  // The scroll view moves the thumbnail; the strokes lie in world space and follow it.
  if (!mFitted) return;
  // Compares with the position of the last fit, so a thumbnail at rest costs no refit. Only
  // movement is noticed; a change of scale alone does not trigger it.
  if (engine::RectTransform* image = _ImageTransform.Get(); image && image->transform().position() != mFittedAt) UpdateLinesPosition();
}

void PaintingGameGalleryLineHandler::InitLines() {
  mFitted = true;
  UpdateLinesSize();
  UpdateLinesPosition();
}

float PaintingGameGalleryLineHandler::ViewZoom() const {
  const engine::RectTransform* image = _ImageTransform.Get();
  // Zoom relative to the starting scale: 1.5 against a start of 1 gives 1.5, and a missing image
  // gives exactly 1.
  return (image ? image->transform().localScale().x : mStartScale) / mStartScale;
}

void PaintingGameGalleryLineHandler::UpdateLinesSize() {
  if (engine::GameObject* root = _LinesTransform.Get()) FitStrokeWidths(*root, ViewZoom());
}

void PaintingGameGalleryLineHandler::UpdateLinesPosition() {
  engine::GameObject* root = _LinesTransform.Get();
  engine::RectTransform* image = _ImageTransform.Get();
  if (!root || !image) return;
  // Recorded before fitting, so that LateUpdate measures movement from the position the points
  // were fitted to.
  mFittedAt = image->transform().position();
  FitStrokePoints(*root, ViewZoom(), mFittedAt);
}

}  // namespace OmrikVault
