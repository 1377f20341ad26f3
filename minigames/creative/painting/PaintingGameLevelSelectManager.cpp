/*
 * Fills the painting gallery with buttons for the current realm's pictures and keeps the child's
 * choice for the canvas. Start settles the realm, LoadGalleryImages picks the list, MakeButton
 * places a tile and ShowPicture gives it its picture and strokes; ScrollToStart comes last because
 * the content's width depends on the count in mButtons. A delayed routine then enables the back
 * button and raises IsLineDrawn. OnClickLevel stores index, path and realm before any scene is
 * requested, and mLevelLoading, once set, blocks further taps and keeps the back button off.
 */
#include "minigames/creative/painting/PaintingGameLevelSelectManager.h"

#include "base/ActivityID.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "frame/contexts/CalendarPaintingLookup.h"
#include "frame/rewards/DailyRewardManager.h"
#include "frame/startup/OmrikSceneManager.h"
#include "minigames/creative/painting/PaintingGameColorHandler.h"
#include "minigames/creative/painting/PaintingGameDataHandler.h"
#include "minigames/creative/painting/PaintingGameLevel.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"
#include "minigames/creative/painting/PaintingGameScene.h"
#include "minigames/creative/painting/PaintingGameSerialization.h"
#include "minigames/shared/MinigameRealm.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {

void PaintingGameLevelSelectManager::Awake() {
  OmrikSingleton<PaintingGameLevelSelectManager>::Awake();
  // The base Awake can leave this component destroyed; going on would then carry a dead object
  // across scenes and touch the back button on its behalf.
  if (IsDestroyed()) return;
  // The canvas reads the hand-over after the gallery's scene is gone.
  if (!gameObject().transform().parent()) engine::GameObject::DontDestroyOnLoad(&gameObject());
  if (engine::Button* back = _BackButton.Get()) back->SetInteractable(false);
}

void PaintingGameLevelSelectManager::Start() {
  // Read before the gallery is loaded, since mRealm decides which list is shown; no current realm
  // counts as the hub.
  mRealm = RealmLookup::CurrentRealm().value_or(RealmID::Hub);
  LoadGalleryImages();
  StartRoutine(WaitToInteractWithBackButton(), "WaitToInteractWithBackButton");
}

engine::Routine PaintingGameLevelSelectManager::WaitToInteractWithBackButton() {
  co_await engine::Seconds(kBackButtonWaitSeconds);
  // A tile tapped during the half-second wait has already set mLevelLoading, and enabling the
  // button then would let the child leave while the canvas loads. The event is raised in either
  // case.
  if (engine::Button* back = _BackButton.Get(); back && !mLevelLoading) back->SetInteractable(true);
  IsLineDrawn.Invoke(this);
}

// Even indexes go to the upper row and odd ones to the lower, so 0 and 1 form the first column, 2
// and 3 the second. Returns null when the row, the template or its PaintingGameLevel is missing,
// so callers must check; mButtons gains only a button that is returned.
PaintingGameLevel* PaintingGameLevelSelectManager::MakeButton(int index) {
  engine::GameObject* row = (index % 2 == 0 ? _UpperRow : _LowerRow).Get();
  if (!row) return nullptr;
  engine::GameObject* made = engine::Resources::Instantiate(_GalleryButtonPrefab, &row->transform());
  if (!made) return nullptr;
  auto* button = made->GetComponent<PaintingGameLevel>();
  if (!button) return nullptr;
  button->Index = index;
  mButtons.emplace_back(button);
  return button;
}

void PaintingGameLevelSelectManager::ShowPicture(PaintingGameLevel& button, const std::string& path) {
  button.SetUpImage(std::string(PaintingGameDataHandler::DataPath) + path, false);
  // This name serves both as the object's name and as the key handed to the serialization, which
  // draws the strokes under the tile's LinesRoot. Without the serialization, line handler or root,
  // the tile keeps its picture and goes without strokes.
  const std::string name = PaintingGameDataHandler::PictureName(path);
  button.gameObject().SetName(name);
  PaintingGameSerialization* serialization = LevelSerialization.Get();
  PaintingGameLineHandler* lines = LineHandler.Get();
  engine::GameObject* root = button.LinesRoot.Get();
  if (serialization && lines && root) serialization->Load(name, *lines, ColorHandler.Get(), *root, LineScale);
}

void PaintingGameLevelSelectManager::LoadGalleryImages() {
  // Held for the whole method because `pictures` points into it. In the event realm without a
  // reward manager it stays empty, and the method returns with no buttons made.
  std::optional<PaintingGameDataTable> source;
  if (mRealm == RealmID::SarandorEvent) {
    TriggerEventAnalytics();
    // The event's pictures are the daily rewards collected so far.
    if (DailyRewardManager* rewards = DailyRewardManager::Get()) source = rewards->GetDailyRewardTracker().PaintingGameData;
  } else {
    source = PaintingGameDataHandler::Load();
  }
  const std::vector<ActivityPicture>* pictures = source ? source->Find(mRealm) : nullptr;
  if (!pictures) return;
  if (mRealm == RealmID::Hub && CalendarPaintingLookup::IsItChristmasTime()) {
    SetUpChristmasEvent(*pictures);
    return;
  }
  const int count = static_cast<int>(pictures->size());
  for (int i = 0; i < count; ++i)
    if (PaintingGameLevel* button = MakeButton(i)) ShowPicture(*button, (*pictures)[static_cast<std::size_t>(i)].Path);
  if (mRealm == RealmID::SarandorEvent) {
    DailyRewardManager* rewards = DailyRewardManager::Get();
    const std::vector<std::string> days =
        rewards ? rewards->CheckForComingSoonPictures(RewardType::Picture) : std::vector<std::string>{};
    for (std::size_t k = 0; k < days.size(); ++k) {
      // Indexes carry on from the pictures so that the rows keep alternating: after five pictures
      // (0 to 4) the first day tile is 5 and lands in the lower row.
      const int at = count + static_cast<int>(k);
      PaintingGameLevel* button = MakeButton(at);
      if (!button) continue;
      button->gameObject().SetName("ComingSoon_" + std::to_string(at));
      button->SetUpImage(std::string(PaintingGameDataHandler::DataPath) + "SarandorEvent/ComingSoon", true);
      button->SetUpComingSoonDate(days[k]);
    }
  }
  ScrollToStart();
}

// The place k is the tile's index and also the calendar's, so the order of the list decides which
// pictures are locked. A locked one keeps its place in the rows, but its path is not used and no
// strokes are drawn.
void PaintingGameLevelSelectManager::SetUpChristmasEvent(const std::vector<ActivityPicture>& pictures) {
  for (int k = 0; k < static_cast<int>(pictures.size()); ++k) {
    PaintingGameLevel* button = MakeButton(k);
    if (!button) continue;
    if (CalendarPaintingLookup::IsPaintingLocked(k)) {
      button->gameObject().SetName("ComingSoon_" + std::to_string(k));
      button->SetUpImage(std::string(PaintingGameDataHandler::DataPath) + "Hub/ComingSoon", true);
      button->SetUpComingSoonDate(CalendarPaintingLookup::PaintingUnlockDate(k));
    } else {
      ShowPicture(*button, pictures[static_cast<std::size_t>(k)].Path);
    }
  }
  ScrollToStart();
}

void PaintingGameLevelSelectManager::ScrollToStart() {
  engine::ScrollRect* scroll = _ScrollRect.Get();
  if (!scroll) return;
  // The content needs its width before it is scrolled, since a normalized position is relative to
  // it; x 0 is the left end, where tile 0 sits.
  if (engine::RectTransform* content = scroll->content())
    content->SetSizeDelta(PaintingGameGalleryContentSize(static_cast<int>(mButtons.size())));
  scroll->SetNormalizedPosition(engine::Vector2(0, 0));
}

void PaintingGameLevelSelectManager::OnClickLevel(int index, std::string path, RealmID realmId) {
  if (mLevelLoading) return;
  if (engine::Button* back = _BackButton.Get()) back->SetInteractable(false);
  // The hand-over is complete before the scene is requested, because the canvas reads it on
  // starting. mLevelLoading is never cleared, so one manager opens one canvas at most.
  LevelIndex = index;
  LevelPath = std::move(path);
  Realm = realmId;
  mLevelLoading = true;
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) {
    scenes->LoadScene("PaintingGame", true, true);
    scenes->UnloadAdditiveScene(kSceneName);
  } else if (engine::Engine* engine = engine::Engine::Current()) {
    engine->LoadSceneAsync("PaintingGame");
    engine->UnloadSceneAsync(kSceneName);
  }
}

void PaintingGameLevelSelectManager::TriggerAnalytics() {
  EventsManager* events = EventsManager::Get();
  if (!events) return;
  const RealmID realm = CurrentMinigameRealm(RealmID::Hub);
  if (MinigamesEventsManager* minigames = events->GetMinigamesEventsManager()) {
    minigames->AnalyticsActivitySessionTime(ActivityID::PaintingGame, 0, realm);
    minigames->AnalyticsSessionCompletedGames(ActivityID::PaintingGame, 0, realm);
  }
  if (RealmsEventsManager* realms = events->GetRealmsEventsManager()) realms->AnalyticsRealmCompletedActivities(realm);
  // Comes after the reports above, so that they are made before the painting time is reset.
  if (MinigamesEventsManager* minigames = events->GetMinigamesEventsManager()) {
    minigames->ModifyPaintingGamesPlayed(true);
    minigames->ResetPaintingTime();
  }
}

// Called while the event gallery loads, not on leaving it. It makes the same
// ModifyPaintingGamesPlayed call as TriggerAnalytics but sends no session report and resets no
// time.
void PaintingGameLevelSelectManager::TriggerEventAnalytics() {
  if (EventsManager* events = EventsManager::Get())
    if (MinigamesEventsManager* minigames = events->GetMinigamesEventsManager()) minigames->ModifyPaintingGamesPlayed(true);
}

}  // namespace OmrikVault
