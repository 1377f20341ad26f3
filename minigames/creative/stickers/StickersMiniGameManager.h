#pragma once
// The stickers game: builds the realm's palette and backgrounds from the design tables, owns
// the back and camera buttons, saves pictures and reports the time played.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "minigames/creative/stickers/StickersGameData.h"
#include "minigames/shared/GameScreenKit.h"

namespace OmrikVault {

class StickerBackground;
class StickersGameDraggable;

class StickersGameSticker : public PaletteEntry<StickersGameDraggable> {};

class StickersMiniGameManager : public OmrikSingleton<StickersMiniGameManager> {
 public:
  static constexpr std::string_view kEntryTemplate = "StickersGame/StickerEntry";

  engine::Handle<engine::GameObject> _Buttons;
  engine::Handle<engine::GameObject> _BackButton;
  engine::Handle<engine::GameObject> mCharacterSelection;
  engine::Handle<StickerBackground> mStickerBackground;
  engine::Handle<engine::GameObject> mLayoutGroup;
  std::string mStickerPrefab{kEntryTemplate};
  engine::Handle<engine::GameObject> _ArmRoot, _BodyRoot, _FootRoot, _HeadRoot, _HairRoot, _OthersRoot;
  engine::Handle<engine::Camera> _ScreenShotCamera;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnClickBack();
  void OnPressScreenShot();

  const StickerMiniGameStickerSet& ActiveStickerSetInfo() const { return mActiveStickerSetInfo; }
  RealmID CurrentRealm() const { return mCurrentRealm; }
  bool IsPlaying() const { return mIsPlaying; }
  float TimePlaying() const { return mTimePlaying; }
  int ScreenShots() const { return mScreenShots; }
  // The layer a sticker of that id moves into: the first of Arm, Body, Foot, Head, Hair that the
  // id contains, else the others.
  engine::GameObject* LayerFor(std::string_view stickerId) const;

 private:
  void PopulateStickers();

  StickerMiniGameStickerSet mActiveStickerSetInfo;
  RealmID mCurrentRealm = RealmID::Sabrae;
  float mTimePlaying = 0;
  bool mIsPlaying = false;
  int mScreenShots = 0;
};

}  // namespace OmrikVault
