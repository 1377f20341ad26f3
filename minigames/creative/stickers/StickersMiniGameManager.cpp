/*
 * Runs a session of the stickers game, from choosing the realm's sticker set to reporting the time
 * played. Start picks the set, fills the palette and starts the clock; Update adds frame time;
 * OnDisable stops the clock and sends the report. The mIsPlaying flag links the three, so time
 * counts only between Start and the first disable.
 */
#include "minigames/creative/stickers/StickersMiniGameManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "base/ActivityID.h"
#include "base/DebugUtils.h"
#include "frame/contexts/GameContextManager.h"
#include "minigames/creative/stickers/StickerBackground.h"
#include "minigames/creative/stickers/StickersGameDraggable.h"
#include "minigames/creative/stickers/StickersGameScaling.h"
#include "minigames/shared/MinigamePopupKit.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameReports.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/PictureSaver.h"
#include "minigames/shared/TwoTouches.h"

namespace OmrikVault {

void StickersMiniGameManager::Start() {
  // The realm comes first: it selects the sticker set, and PopulateStickers reads both.
  mCurrentRealm = CurrentMinigameRealm(RealmID::Sabrae);
  mActiveStickerSetInfo = StickerMiniGameStickerSet::For(mCurrentRealm, StickersGameDataHandler::LoadBackgroundData(),
                                                         StickersGameDataHandler::LoadStickerData());
  PopulateStickers();
  if (StickerBackground* background = mStickerBackground.Get()) background->Initialise();
  mIsPlaying = true;
  StartRoutine(ShowIntroWhenLoaded(), "OnboardingPopup");
}

// The match is case-sensitive and the order of the rules decides: "HeadArm" goes to the arm layer,
// while "Forearm" matches nothing and goes to the others.
engine::GameObject* StickersMiniGameManager::LayerFor(std::string_view id) const {
  const std::array<std::pair<std::string_view, const engine::Handle<engine::GameObject>*>, 5> rules{{
      {"Arm", &_ArmRoot}, {"Body", &_BodyRoot}, {"Foot", &_FootRoot}, {"Head", &_HeadRoot}, {"Hair", &_HairRoot}}};
  for (const auto& [word, layer] : rules)
    if (id.find(word) != std::string_view::npos) return layer->Get();
  return _OthersRoot.Get();
}

void StickersMiniGameManager::PopulateStickers() {
  engine::GameObject* content = mLayoutGroup.Get();
  if (!content) return;
  for (const auto& [id, count] : mActiveStickerSetInfo.StickerCollection) {
    if (count <= 0) continue;
    engine::GameObject* entry = engine::Resources::Instantiate(mStickerPrefab, &content->transform());
    if (!entry) {
      DebugUtils::LogError("The palette entry template {0} is missing", mStickerPrefab);
      // A missing template would fail for the remaining ids too, so the loop ends after one error
      // line.
      return;
    }
    entry->SetName(id);
    auto* sticker = entry->GetComponent<StickersGameSticker>();
    if (!sticker) {
      DebugUtils::LogError("Missing Script on Sticker - can't be initialised");
      continue;
    }
    if (StickersGameDraggable* item = sticker->Draggable.Get()) {
      // Set while the entry is still inactive, so the item knows its layer before it can be
      // dragged.
      item->ParentWhileActive = LayerFor(id);
      if (mCurrentRealm == RealmID::Ulvenne)
        if (auto* pinch = item->gameObject().GetComponent<StickersGamePinchScale>()) pinch->SetEnabled(false);
    }
    // The id doubles as the picture's file name and is appended with no separator, so the folder
    // path must end with its own.
    ShowOnEntry(MinigameResources::LoadSprite(mActiveStickerSetInfo.StickersResoucesFolderPath + id),
                sticker->InactiveImage.Get(), sticker->ActiveImage.Get());
    entry->SetActive(true);
  }
}

void StickersMiniGameManager::Update() {
  if (mIsPlaying)
    if (engine::Engine* e = engine::Engine::Current()) mTimePlaying += e->time().deltaTime;
}

void StickersMiniGameManager::OnDisable() {
  // Keeps a repeated disable, or one before Start, from sending a report.
  if (!mIsPlaying) return;
  mIsPlaying = false;
  ReportMinigameSession(ActivityID::StickersGame, mTimePlaying, mCurrentRealm);
}

void StickersMiniGameManager::OnPressScreenShot() {
  // Two fingers are the pinch gesture, so a press during one is ignored here and in OnClickBack.
  if (ExactlyTwoTouches()) return;
  PictureSaveSetup setup;
  setup.interface = {_BackButton, mCharacterSelection, _Buttons};
  // Deselecting takes away the glow and the remove button, which show only while a sticker is
  // selected.
  setup.deselect = [] { StickersGameDraggable::DeselectCurrent(); };
  setup.camera = _ScreenShotCamera;
  StartRoutine(SavePictureRoutine(std::move(setup)), "IEnuTakeScreenShotButtonPressed");
  // The report carries the running total, so the third accepted press sends 3.
  ++mScreenShots;
  ReportPicturesSaved(ActivityID::StickersGame, mScreenShots, mCurrentRealm);
}

void StickersMiniGameManager::OnClickBack() {
  if (ExactlyTwoTouches()) return;
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->GoToPreviousContext();
}

}  // namespace OmrikVault
