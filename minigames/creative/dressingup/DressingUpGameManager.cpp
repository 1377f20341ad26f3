/*
 * Runs the dressing-up game: loads the realm's backgrounds and clothes, fills the palette for one
 * sticker set, and reports playing time and saved pictures. The background index doubles as the
 * set number, so a change of background comes back through AfterChange to SetStickerSet, which
 * empties the layers and rebuilds the palette. Each new entry is given its layer and fitting
 * point, both found by searching its id for known words.
 */
#include "minigames/creative/dressingup/DressingUpGameManager.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "base/ActivityID.h"
#include "base/DebugUtils.h"
#include "frame/contexts/GameContextManager.h"
#include "minigames/creative/dressingup/DressingUpGameDraggable.h"
#include "minigames/shared/MinigamePopupKit.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameReports.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/MinigameTables.h"
#include "minigames/shared/PictureSaver.h"

namespace OmrikVault {

// --- background ---

std::vector<std::string> DressingUpGameBackground::Pictures() const {
  // Without a manager the list is empty.
  DressingUpGameManager* manager = DressingUpGameManager::Get();
  return manager ? manager->ActiveStickerSetInfo().BackgroundImages : std::vector<std::string>{};
}

// Index 1, for example, selects StickerSet_2. The clothes already placed are removed with the old
// set.
void DressingUpGameBackground::AfterChange() {
  DebugUtils::LogMessage(MessageFilter::Game, "Background {0}", ImageIndex());
  if (DressingUpGameManager* manager = DressingUpGameManager::Get()) manager->SetStickerSet(ImageIndex());
}

void DressingUpGameBackground::Deselect() { DressingUpGameDraggable::DeselectCurrent(); }

// --- manager ---

void DressingUpGameManager::Start() {
  mCurrentRealm = CurrentMinigameRealm(RealmID::Sabrae);
  if (auto backgrounds = LoadRealmEntry<std::vector<std::string>>(DressingUpGameDataHandler::BackgroundLoadPath,
                                                                  mCurrentRealm))
    mBackgrounds = std::move(*backgrounds);
  mStickerDictionary = DressingUpGameDataHandler::LoadStickerData();
  const std::string realm = RealmName(mCurrentRealm);
  mStickerSet.StickersResoucesFolderPath = std::string(DressingUpGameDataHandler::StickersPath) + realm + "/";
  mStickerSet.BackgroundsResoucesFolderPath = std::string(DressingUpGameDataHandler::BackgroundsPath) + realm + "/";
  mStarted = true;
  // Has to follow the loading above, because it reads the realm, the backgrounds and the sticker
  // dictionary.
  SetStickerSet(static_cast<int>(DressingUpGameSet::StickerSet_1));
  StartRoutine(ShowIntroWhenLoaded(), "OnboardingPopup");
}

// Replaces palette, layers and fitting points with those of the given set. Known numbers are 0 to
// 2; a 3 is named "StickerSet_4" for the log and the fitting point key, and its palette stays
// empty. If the dictionary itself is missing, no error is logged here.
void DressingUpGameManager::SetStickerSet(int set) {
  const std::string realm = RealmName(mCurrentRealm);
  const std::optional<DressingUpGameSet> known = engine::EnumFromNumber<DressingUpGameSet>(set);
  const std::string setName = known ? std::string(engine::EnumName(*known)) : "StickerSet_" + std::to_string(set + 1);
  mStickers.clear();
  const DressingUpSetTable* sets = mStickerDictionary ? mStickerDictionary->Find(mCurrentRealm) : nullptr;
  const std::vector<std::string>* list = sets && known ? sets->Find(*known) : nullptr;
  if (list)
    mStickers = *list;
  else if (mStickerDictionary)
    DebugUtils::LogError("{0} has no sticker set {1} for {2}; the palette stays empty",
                         DressingUpGameDataHandler::StickerLoadPath, setName, realm);
  mStickerSet.StickerCollection.Clear();
  // Keyed by id, so an id listed twice gives one palette entry.
  for (const std::string& id : mStickers) mStickerSet.StickerCollection.TryAdd(id, 1);
  mStickerSet.BackgroundImages = mBackgrounds;
  // Must be filled before the loop below, since InitialiseSticker looks up each item's fitting
  // point in it.
  mDressingUpStickers = DressingUpStickers(realm + "/" + setName);
  ClearStickers();
  for (const auto& [id, count] : mStickerSet.StickerCollection)
    if (count > 0) InitialiseSticker(id);
  if (DressingUpGameBackground* background = mStickerBackground.Get()) background->Initialise();
  mIsPlaying = true;
  // Drops a scroll still waiting from an earlier set, so that quick changes do not pile up
  // routines.
  StopRoutine("ScrollPaletteToTop");
  StartRoutine(ScrollPaletteToTop(), "ScrollPaletteToTop");
}

// Waits for the end of the frame so that the new entries can be laid out first; a normalized
// position of 1 is the top.
engine::Routine DressingUpGameManager::ScrollPaletteToTop() {
  co_await engine::EndOfFrame();
  if (engine::ScrollRect* scroll = _StickerScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

// Loads the table on each call and returns the list of the first key contained in the given text.
// A key "Sabrae" would serve "Sabrae/StickerSet_1" and the realm's other sets, so a narrower key
// has to come before it in the table's order.
std::vector<DressingUpSticker> DressingUpGameManager::DressingUpStickers(std::string_view key) const {
  std::optional<DressingUpSnapPointTable> table = DressingUpSnapPointHandler::Load();
  if (table)
    for (const auto& [part, list] : *table)
      if (key.find(part) != std::string_view::npos) return list;
  DebugUtils::LogMessage(MessageFilter::Game, "No fitting points for {0}: every item fits at (0, 0, 0)", key);
  return {};
}

// The first entry whose StickerID occurs in the id wins, so longer StickerIDs must precede shorter
// ones they contain. Without a match the item fits at its layer's origin.
engine::Vector3 DressingUpGameManager::SnapPointsData(std::string_view id) const {
  for (const DressingUpSticker& entry : mDressingUpStickers)
    if (id.find(entry.StickerID) != std::string_view::npos) return entry.SnapPoint.ToVector3();
  return engine::Vector3(0, 0, 0);
}

// Tests run in order and are case-sensitive: an id with both "Shoe" and "Hat" goes to the shoes.
// The underscore in "Dress_" matters, because ids are full resource paths and the folder name
// "DressingUpGame" would otherwise match for all clothes stored there.
engine::GameObject* DressingUpGameManager::LayerFor(std::string_view id) const {
  auto has = [id](std::string_view word) { return id.find(word) != std::string_view::npos; };
  if (has("Dress_") || has("Cape")) return _DressRoot.Get();
  if (has("Shoe")) return _ShoesRoot.Get();
  if (has("Hand")) return _GlovesRoot.Get();
  if (has("Hat") || has("Logo")) return _HatsRoot.Get();
  return _ObjectsRoot.Get();
}

void DressingUpGameManager::ClearStickers() {
  // Clears the shared selection and canvas list first, so that they do not go on referring to the
  // items destroyed below.
  DressingUpGameDraggable::ResetAll();
  for (const auto* root : {&mLayoutGroup, &_DressRoot, &_HatsRoot, &_ShoesRoot, &_GlovesRoot, &_ObjectsRoot}) {
    engine::GameObject* go = root->Get();
    if (!go) continue;
    for (engine::Transform* child : go->transform().children()) engine::GameObject::Destroy(&child->gameObject());
  }
}

// Does nothing without a palette content object; a missing template is logged and skips just this
// item.
void DressingUpGameManager::InitialiseSticker(const std::string& id) {
  engine::GameObject* content = mLayoutGroup.Get();
  if (!content) return;
  engine::GameObject* entry = engine::Resources::Instantiate(mStickerPrefab, &content->transform());
  if (!entry) {
    DebugUtils::LogError("The palette entry template {0} is missing", mStickerPrefab);
    return;
  }
  entry->SetName(id);
  auto* sticker = entry->GetComponent<DressingUpGameSticker>();
  if (!sticker) {
    DebugUtils::LogError("Missing Script on Sticker - can't be initialised");
    return;
  }
  // Layer and fitting point are set before the entry is switched on; EndDragOnCanvas later relies
  // on both.
  if (DressingUpGameDraggable* item = sticker->Draggable.Get()) {
    item->ParentWhileActive = LayerFor(id);
    item->SnapPoint = SnapPointsData(id);
  }
  ShowOnEntry(MinigameResources::LoadSprite(id), sticker->InactiveImage.Get(), sticker->ActiveImage.Get());
  entry->SetActive(true);
}

// Time adds up only while mIsPlaying is set, from the first SetStickerSet until OnClickBack.
void DressingUpGameManager::Update() {
  if (mIsPlaying)
    if (engine::Engine* e = engine::Engine::Current()) mTimeToComplete += e->time().deltaTime;
}

// The flag limits the report to one per Start: disabling before Start, or a second time, reports
// nothing.
void DressingUpGameManager::OnDisable() {
  if (!mStarted) return;
  mStarted = false;
  ReportMinigameSession(ActivityID::DressingUpGame, mTimeToComplete, mCurrentRealm, SessionReportOrder::RealmThenTime);
}

void DressingUpGameManager::OnPressScreenShot() {
  PictureSaveSetup setup;
  setup.interface = {mBackButton, mCharacterSelection, mButtons};
  setup.camera = _ScreenShotCamera;
  StartRoutine(SavePictureRoutine(std::move(setup)), "IEnuTakeScreenShotButtonPressed");
  // Counted at the press, without waiting for the routine to finish, and reported as a running
  // total.
  ++mScreenShots;
  ReportPicturesSaved(ActivityID::DressingUpGame, mScreenShots, mCurrentRealm);
}

void DressingUpGameManager::OnClickBack() {
  // Stops the clock first, so that time spent leaving the screen is not reported as play.
  mIsPlaying = false;
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->GoToPreviousContext();
}

}  // namespace OmrikVault
