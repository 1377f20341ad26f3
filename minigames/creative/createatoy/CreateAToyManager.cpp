/*
 * Turns the part lists set by the scene into palette entries and shows one category of them at a
 * time. Start builds the entries once into mStickerDictionary; after that a category button only
 * switches entries on and off through SetActiveCategory. The same class times the session,
 * reporting it when disabled, and starts the saving of pictures.
 */
#include "minigames/creative/createatoy/CreateAToyManager.h"

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "base/ActivityID.h"
#include "base/DebugUtils.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "minigames/creative/createatoy/CreateAToyGameDraggable.h"
#include "minigames/shared/MinigamePopupKit.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameReports.h"
#include "minigames/shared/PictureSaver.h"
#include "minigames/shared/TwoTouches.h"

namespace OmrikVault {

// The manager is looked up at each press, not here, so it does not matter which of the two starts
// first. The handle covers a press that comes after this component is gone.
void CreateAToyGameCategoryButton::Start() {
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!button) return;
  engine::Handle<CreateAToyGameCategoryButton> self(this);
  button->onClick.AddListener([self] {
    if (auto* me = self.Get())
      if (CreateAToyManager* manager = CreateAToyManager::Get()) manager->SetActiveCategory(me->Category);
  });
}

void CreateAToyManager::Start() {
  mCurrentRealm = CurrentMinigameRealm(RealmID::Sabrae);
  // Must come before SetActiveCategory, which can only show entries already in the dictionary.
  PopulateStickerSet();
  SetActiveCategory(CreateAToyAStickerType::Bodies);
  mIsPlaying = true;
  if (OmrikPopUpHandler::Get()) StartRoutine(ShowIntroWhenLoaded(), "OnboardingPopup");
}

// Makes one hidden entry under the palette content. Null means there is no palette or no template;
// an entry without a CreateAToyGameSticker is still returned, so it is listed and switched like
// the rest, but gets no picture, layer or scale.
engine::GameObject* CreateAToyManager::MakeEntry(const engine::SpritePtr& picture, const std::string& templatePath,
                                                 const engine::Handle<engine::GameObject>& layer, float scale,
                                                 bool standard) {
  engine::GameObject* content = mLayoutGroup.Get();
  if (!content) return nullptr;
  engine::GameObject* entry = engine::Resources::Instantiate(templatePath, &content->transform());
  if (!entry) {
    DebugUtils::LogError("The palette entry template {0} is missing", templatePath);
    return nullptr;
  }
  entry->SetName(picture ? picture->name() : std::string("Part"));
  auto* sticker = entry->GetComponent<CreateAToyGameSticker>();
  if (!sticker) {
    DebugUtils::LogError("The part template {0} has no CreateAToyGameSticker", templatePath);
    return entry;
  }
  if (CreateAToyGameDraggable* item = sticker->Draggable.Get()) {
    item->ParentWhileActive = layer;
    // Multiplies instead of replacing, so a template keeps its own proportions: 1 with a category
    // scale of 2.2 gives 2.2, and 0.5 would give 1.1.
    item->SetLocalScaleOnCanvas(item->LocalScaleOnCanvas() * scale);
  }
  if (engine::Image* inactive = sticker->InactiveImage.Get()) inactive->SetSprite(picture);
  // Arms pass false: their template already carries the picture, and the preview goes only on the
  // palette slot.
  if (standard)
    if (engine::Image* active = sticker->ActiveImage.Get()) active->SetSprite(picture);
  return entry;
}

void CreateAToyManager::PopulateStickerSet() {
  // operator[] creates the Arms list even if no arm can be made, so choosing Arms then shows an
  // empty palette without logging an error.
  auto& arms = mStickerDictionary[CreateAToyAStickerType::Arms];
  for (std::size_t i = 0; i < _Arms.PreviewSprites.size(); ++i) {
    // An arm with no template path of its own falls back to the plain part template.
    const std::string& prefab = i < _Arms.Prefabs.size() ? _Arms.Prefabs[i] : mStickerPrefab;
    if (engine::GameObject* entry =
            MakeEntry(_Arms.PreviewSprites[i], prefab, _Arms.PropRootWhileActive, _Arms.ScaleWhileActive, false))
      arms.emplace_back(entry);
  }
  for (const CreateAToyCategory* category : {&_Bodies, &_Eyes, &_Eyebrows, &_Mouths, &_Hair, &_Items, &_Feet}) {
    std::vector<engine::Handle<engine::GameObject>> entries;
    for (const auto& group : category->Sprites)
      for (const engine::SpritePtr& sprite : group.Sprites)
        if (engine::GameObject* entry =
                MakeEntry(sprite, mStickerPrefab, category->PropRootWhileActive, group.ScaleWhileActive, true))
          entries.emplace_back(entry);
    // A type listed twice keeps its first list; the later entries are made but never shown.
    mStickerDictionary.try_emplace(category->Type, std::move(entries));
  }
}

const std::vector<engine::Handle<engine::GameObject>>* CreateAToyManager::EntriesOf(CreateAToyAStickerType type) const {
  auto it = mStickerDictionary.find(type);
  return it == mStickerDictionary.end() ? nullptr : &it->second;
}

// Hides the old entries before showing the new, so choosing the current category again leaves it
// visible. A type with no list, such as Hands, is logged and still becomes the active one, which
// leaves the palette empty until the next choice.
void CreateAToyManager::SetActiveCategory(CreateAToyAStickerType type) {
  if (const auto* old = EntriesOf(mActiveCategory))
    for (const auto& entry : *old)
      if (engine::GameObject* go = entry.Get()) go->SetActive(false);
  if (const auto* chosen = EntriesOf(type)) {
    for (const auto& entry : *chosen)
      if (engine::GameObject* go = entry.Get()) go->SetActive(true);
  } else {
    DebugUtils::LogError("No parts are listed for the category {0}", engine::EnumName(type));
  }
  mActiveCategory = type;
}

void CreateAToyManager::Update() {
  if (mIsPlaying)
    if (engine::Engine* e = engine::Engine::Current()) mTimePlaying += e->time().deltaTime;
}

void CreateAToyManager::OnDisable() {
  // Clearing the flag makes the report go out once. Only Start sets it, so being disabled before
  // Start reports nothing, and enabling again does not resume the clock.
  if (!mIsPlaying) return;
  mIsPlaying = false;
  ReportMinigameSession(ActivityID::StickersGame, mTimePlaying, mCurrentRealm);
}

void CreateAToyManager::OnPressScreenShot() {
  if (ExactlyTwoTouches()) return;
  PictureSaveSetup setup;
  setup.interface = {_BackButton, mCharacterSelection, _Buttons};
  // A selected part shows its remove button, and an arm its handle; dropping the selection keeps
  // them out of the picture.
  setup.deselect = [] { CreateAToyGameDraggable::DeselectCurrent(); };
  setup.camera = _ScreenShotCamera;
  StartRoutine(SavePictureRoutine(std::move(setup)), "IEnuTakeScreenShotButtonPressed");
  // Counted at the press, without waiting for the routine. The report carries the running total:
  // 1, then 2, then 3.
  ++mScreenShots;
  ReportPicturesSaved(ActivityID::StickersGame, mScreenShots, mCurrentRealm);
}

void CreateAToyManager::OnClickBack() {
  if (ExactlyTwoTouches()) return;
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->GoToPreviousContext();
}

}  // namespace OmrikVault
