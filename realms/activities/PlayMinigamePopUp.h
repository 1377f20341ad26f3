#pragma once
// The play popup of a realm: shown by an activity (or storybook) trigger point, its Play button
// hands the activity over to the minigame context, opens the book, or starts a game that runs
// inside the realm scene. The popup's object stays switched on; its animator shows and hides it.
#include <functional>

#include "base/OmrikSingleton.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "frame/contexts/IGameContext.h"
#include "frame/popups/GenericOmrikPopup.h"

namespace OmrikVault {

class PlayMinigamePopUp : public GenericOmrikPopup {
 public:
  static constexpr std::string_view cPlayLocTag = "Activity_Play";
  static constexpr std::string_view cReadLocTag = "Activity_Read";

  engine::Animator* _PopUpAnimator = nullptr;
  engine::Text* _Text = nullptr;
  // What the animator's clips show and hide: faded in while shown (by its canvas group, when it
  // has one, else switched on).
  engine::GameObject* _Body = nullptr;

  void Show() override;
  void Hide() override;
  using GenericOmrikPopup::Initialize;
  // The target and the button's text ("Activity_Read" for the storybook, else "Activity_Play").
  // Also forgets an event-realm switch set up for an earlier trigger point.
  void Initialize(GameContextId gameContextId, bool isMinigame, bool canPlay);
  void InitializeInSceneMiniGame(std::function<void()> miniGameStart, bool canPlay);
  // Play switches the current realm to the event realm first.
  void SetUpChangeRealm() { mChangeToEventRealm = true; }
  void OnPressPlay();

  bool IsHiding() const { return mHiding; }
  bool ChangesToEventRealm() const { return mChangeToEventRealm; }
  GameContextId Target() const { return mGameContextId; }

 private:
  void ShowBody(bool shown);
  GameContextId mGameContextId = GameContextId::Minigame;
  bool mIsMinigame = true;
  bool mIsInSceneMinigame = false;
  bool mChangeToEventRealm = false;
  std::function<void()> mInSceneMiniGameStart;
  bool mHiding = true;
};

// The realm's holder of its play popup.
class RealmPopupHandler : public OmrikSingleton<RealmPopupHandler> {
 public:
  PlayMinigamePopUp* PlayPopUp = nullptr;
  void Start() override;
};

}  // namespace OmrikVault
