#pragma once
// The painting gallery "PaintingGameLevelSelect": the realm's pictures in two rows of a
// horizontal scroll view (even places above, odd below), each thumbnail with the child's
// painting redrawn on it. In the event realm the pictures are the daily rewards collected so
// far, followed by "Day N" tiles for those to come; in the hub during the December calendar the
// pictures it still locks are coming-soon tiles. Tapping a picture opens the canvas.
//
// The manager sits on a root object of its own that survives the gallery's unload: the canvas
// reads the hand-over (index, path, realm) when it starts and then destroys it. Leaving the
// minigame from the gallery destroys it through Exit.
#include <string>
#include <string_view>
#include <vector>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "frame/popups/ActivityPicture.h"

namespace OmrikVault {

class PaintingGameColorHandler;
class PaintingGameLevel;
class PaintingGameLineHandler;
class PaintingGameSerialization;

class PaintingGameLevelSelectManager : public OmrikSingleton<PaintingGameLevelSelectManager> {
 public:
  static constexpr std::string_view kSceneName = "PaintingGameLevelSelect";
  static constexpr std::string_view kGalleryButtonTemplate = "PaintingGame/GalleryButton";
  static constexpr float kBackButtonWaitSeconds = 0.5f;

  std::string _GalleryButtonPrefab{kGalleryButtonTemplate};
  engine::Handle<engine::GameObject> _UpperRow;
  engine::Handle<engine::GameObject> _LowerRow;
  engine::Handle<engine::ScrollRect> _ScrollRect;
  engine::Handle<engine::Button> _BackButton;
  engine::Handle<PaintingGameSerialization> LevelSerialization;
  engine::Handle<PaintingGameLineHandler> LineHandler;
  engine::Handle<PaintingGameColorHandler> ColorHandler;
  float LineScale = 1.0f;

  // The hand-over to the canvas.
  int LevelIndex = 0;
  std::string LevelPath;
  RealmID Realm = RealmID::Hub;

  // Raised once the thumbnails may be fitted (the back button's wait is over).
  engine::Event<PaintingGameLevelSelectManager*> IsLineDrawn;

  void Awake() override;
  void Start() override;

  // Opens the canvas on that picture; taps after the first are ignored.
  void OnClickLevel(int index, std::string path, RealmID realmId);
  // Destroys the manager's object (the minigame is left from the gallery).
  void Exit() { engine::GameObject::Destroy(&gameObject()); }
  // The gallery's exit: the session's time and plays in the painting game, and the realm's
  // completed activities.
  void TriggerAnalytics();
  void TriggerEventAnalytics();

  RealmID ShownRealm() const { return mRealm; }
  bool LevelLoading() const { return mLevelLoading; }
  // The gallery's buttons in the order made.
  const std::vector<engine::Handle<PaintingGameLevel>>& Buttons() const { return mButtons; }

 private:
  void LoadGalleryImages();
  void SetUpChristmasEvent(const std::vector<ActivityPicture>& pictures);
  PaintingGameLevel* MakeButton(int index);
  // The picture, and its painting redrawn on the thumbnail.
  void ShowPicture(PaintingGameLevel& button, const std::string& path);
  void ScrollToStart();
  engine::Routine WaitToInteractWithBackButton();

  RealmID mRealm = RealmID::Hub;
  bool mLevelLoading = false;
  std::vector<engine::Handle<PaintingGameLevel>> mButtons;
};

}  // namespace OmrikVault
