#pragma once
// The dressing-up game: each realm has up to three sticker sets, one per background. Changing
// the background brings the set of the same number, with its own clothes and fitting points,
// and a bare character again.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "minigames/creative/dressingup/DressingUpGameData.h"
#include "minigames/creative/stickers/StickersGameData.h"
#include "minigames/shared/CyclingBackground.h"
#include "minigames/shared/GameScreenKit.h"

namespace OmrikVault {

class DressingUpGameDraggable;

class DressingUpGameSticker : public PaletteEntry<DressingUpGameDraggable> {};

// The background of the dressing-up game: always starting at the first (its index is kept
// across set changes); a change brings the set of the same number.
class DressingUpGameBackground : public CyclingBackground {
 protected:
  std::vector<std::string> Pictures() const override;
  int StartIndex(int) const override { return ImageIndex(); }
  void AfterChange() override;
  void Deselect() override;
};

class DressingUpGameManager : public OmrikSingleton<DressingUpGameManager> {
 public:
  static constexpr std::string_view kEntryTemplate = "DressingUpGame/StickerEntry";

  engine::Handle<engine::GameObject> mButtons, mBackButton, mCharacterSelection;
  engine::Handle<DressingUpGameBackground> mStickerBackground;
  engine::Handle<engine::GameObject> mLayoutGroup;
  std::string mStickerPrefab{kEntryTemplate};
  engine::Handle<engine::GameObject> _DressRoot, _ShoesRoot, _GlovesRoot, _HatsRoot, _ObjectsRoot;
  engine::Handle<engine::Camera> _ScreenShotCamera;
  engine::Handle<engine::ScrollRect> _StickerScrollRect;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Builds the set of that number (its index among the backgrounds); a number the realm's
  // table has no set for gives an empty palette and an error line.
  void SetStickerSet(int set);
  // The fitting points of a set: a copy of the first list whose key the text contains; none
  // (a set without a list) is an empty list.
  std::vector<DressingUpSticker> DressingUpStickers(std::string_view key) const;
  // The fitting point of the first entry whose id part the id contains, else (0, 0, 0).
  engine::Vector3 SnapPointsData(std::string_view stickerId) const;
  engine::GameObject* LayerFor(std::string_view stickerId) const;

  void OnClickBack();
  void OnPressScreenShot();

  const StickerMiniGameStickerSet& ActiveStickerSetInfo() const { return mStickerSet; }
  RealmID CurrentRealm() const { return mCurrentRealm; }
  int ScreenShots() const { return mScreenShots; }
  float TimeToComplete() const { return mTimeToComplete; }

 private:
  void ClearStickers();
  void InitialiseSticker(const std::string& id);
  engine::Routine ScrollPaletteToTop();

  RealmID mCurrentRealm = RealmID::Sabrae;
  std::vector<std::string> mBackgrounds;
  std::optional<DressingUpStickerTable> mStickerDictionary;
  std::vector<std::string> mStickers;
  StickerMiniGameStickerSet mStickerSet;
  std::vector<DressingUpSticker> mDressingUpStickers;
  float mTimeToComplete = 0;
  bool mIsPlaying = false;
  bool mStarted = false;
  int mScreenShots = 0;
};

}  // namespace OmrikVault
