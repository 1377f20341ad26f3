#pragma once
// The dot-to-dot game: a gallery of the realm's pictures, and a level where the child drags a
// line through numbered dots in order from dot 1. Each dot reached turns into a star and the
// next one grows; after a lift the line resumes only from the last dot reached. The last dot
// closes the line, the finished picture fades in over 1 s and the complete popup offers a
// replay.
//
// The screen is drawn as an overlay, so that the line's points are screen pixels.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "base/DictionarySerializable.h"
#include "frame/popups/ActivityPicture.h"

namespace OmrikVault {

using DotToDotTable = DictionarySerializable<RealmID, std::vector<ActivityPicture>>;

class DotToDotGameDataHandler {
 public:
  static constexpr std::string_view LoadPath = "XML/DotToDotGameData";
  static constexpr std::string_view SavePath = "XML/DotToDotGameData.xml";
  static std::optional<DotToDotTable> Load();
};

class DotToDotUIManager : public OmrikSingleton<DotToDotUIManager> {
 public:
  static constexpr std::string_view cGalleryPath = "DotToDot/GamePrefabs/DotToDotGallery";
  static constexpr std::string_view cGamePath = "DotToDot/GamePrefabs/DotToDotGame";

  engine::Handle<engine::RectTransform> _Canvas;
  engine::Handle<engine::GameObject> _LevelBackButton, _StarParticles, _ZtboParticles;
  std::string LevelID;
  int CompletedGames = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void LoadGallery();
  void UnloadGallery();
  void LoadLevel();
  void UnloadLevel();
  void OnClickBack();
  engine::GameObject* gallery() const { return mGalleryObject.Get(); }
  engine::GameObject* level() const { return mLevelObject.Get(); }

 private:
  engine::Handle<engine::GameObject> mGalleryObject, mLevelObject;
  float mSessionTime = 0;
};

class DotToDotGalleryManager : public engine::Component {
 public:
  static constexpr std::string_view cButtonPath = "DotToDot/GamePrefabs/GalleryButton";
  engine::Handle<engine::GameObject> _ButtonsRoot;
  void Start() override;
  void OnDestroy() override;
  const std::vector<engine::Handle<engine::GameObject>>& buttons() const { return mButtons; }

 private:
  RealmID mRealm = RealmID::Hub;
  std::vector<engine::Handle<engine::GameObject>> mButtons;
};

class DotToDotGalleryButton : public engine::Component {
 public:
  engine::Handle<engine::Image> Picture;
  std::string Path;
  void OnClickPicture();
};

class DotToDotManager : public engine::Component {
 public:
  static constexpr std::string_view cDotToDotImagesPath = "DotToDot/Images/";
  engine::Handle<engine::GameObject> _ImageRoot;

  void Start() override;
  void Update() override;
  void SetUpImage(const std::string& id);
  void EndGamePopup();
  void RestartLevel();
  float timeToComplete() const { return mTimeToComplete; }
  bool endPopupShown() const { return mEndPopupShown; }

 private:
  std::string mImageID;
  engine::Handle<engine::GameObject> mDotToDotImageObject;
  bool mEndPopupShown = false;
  bool mIsPlaying = false;
  float mTimeToComplete = 0;
};

class DotHandler;

class DotToDotImageController : public OmrikSingleton<DotToDotImageController> {
 public:
  static constexpr float cFadeTime = 1.0f;
  engine::Handle<engine::LineRenderer> _LineRenderer;
  std::vector<engine::Handle<DotHandler>> _Dots;
  engine::Handle<engine::Image> _FinalImage;
  std::string _StarPrefab;

  int DotsLeft = 0;
  int NextPos = 1;
  engine::Event<> OnFingerRelease, OnHitDot;

  void Start() override;
  void Update() override;

  engine::LineRenderer* Line() const { return _LineRenderer.Get(); }
  int NumberOfDots() const { return mNumberOfDots; }
  bool GameFinish() const { return mImageFinish; }
  bool IsFingerRelease() const { return mIsFingerRelease; }
  bool endAnimFinished() const { return mEndAnimFinished; }
  void SetUpIsDotHit(bool isAdded);
  void SetUpIsFingerRelease() { mIsFingerRelease = false; }
  void ClearFingerRelease() { mIsFingerRelease = false; }
  void SetUpGameFinish();
  engine::Image* AnimateFoundDot(DotHandler& dot);
  DotHandler* Dot(int number) const;

 private:
  int mNumberOfDots = 0;
  bool mImageFinish = false, mEndAnimFinished = false, mIsDotHit = false, mIsFingerRelease = false;
  float mAlpha = 0;
};

class DotHandler : public engine::Component, public engine::IPointerEnterHandler {
 public:
  int _DotNumber = 1;
  engine::Handle<engine::Text> _NumberText;
  engine::Handle<engine::Image> _DotImage;    // the dot's own picture, hidden once it is a star
  engine::Handle<engine::Image> _TouchArea;  // takes the finger; off once connected

  void Start() override;
  void Update() override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void EnableCollider();
  void CheckNextDot();
  void SetActiveNextDot() { mDotScale = engine::Vector3(1, 1, 1); }
  void ResetDot();
  void SetAlpha(float a);
  bool connected() const { return mDotAlreadyAdded; }
  engine::Vector3 targetScale() const { return mDotScale; }

 private:
  engine::Handle<engine::LineRenderer> mLineRenderer;
  engine::Vector3 mDotPosition;
  bool mDotAlreadyAdded = false;
  engine::Handle<engine::Image> mDotImage;
  engine::Vector3 mDotScale{0.5f, 0.5f, 1};
  engine::Subscription mRelease, mHit;
};

}  // namespace OmrikVault
