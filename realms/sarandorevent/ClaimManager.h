#pragma once
// The reward spot beside Ombari in the event realm, and its popups: walking in offers today's
// reward; Claim walks the player to the marked point, Ombari hands the reward over, and the
// reward is recorded and shown. Only the player's collider opens the offer: a walker passing by
// opens nothing.
#include <functional>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class GameSpecificPopUps;

class ClaimManager : public engine::Component {
 public:
  static constexpr std::string_view cAnimationName = "Interaction";
  static constexpr float cInteractionTime = 14.0f;

  engine::Transform* _AnimationStartPosition = nullptr;
  engine::Handle<engine::Animator> _OmbariAnimator;
  engine::GameObject* _Bowl = nullptr;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Blocks the player's control, walks the player to the start point and plays the hand-over;
  // onFinish runs at its end.
  void TriggerOmbariInteraction(std::function<void()> onFinishAction);
  engine::Routine OmbariInteraction(std::function<void()> onFinishAction);
  bool InteractionRunning() const { return mRunning; }

 private:
  bool mRunning = false;
};

class ClaimRewardPopUp : public AnimatedOmrikPopup {
 public:
  ::OmrikVault::ClaimManager* ClaimManager = nullptr;
  void OnPressClaim();
  void OnFinishAnimation();
};

class DailyRewardPopUp : public AnimatedOmrikPopup {
 public:
  engine::GameObject* _JigsawRewardPlexon = nullptr;
  engine::Image* _JigsawRewardImage = nullptr;
  engine::GameObject* _PaintingRewardPlexon = nullptr;
  engine::Image* _PaintingRewardImage = nullptr;
  engine::Text* _Heading = nullptr;

  void Show() override;
  void SetUpImage();
  void OnPressClaim();
};

// "PopupClaimedAllsurprises" (today's reward is taken or cannot be given now) and
// "PopupLastReward" (every reward is taken).
class ClaimAllPopUp : public AnimatedOmrikPopup {
 public:
  void OnPressOK();
};

// The title popups of the realm world by name, through the registry the app installed.
GameSpecificPopUps* TitlePopups();

// "PopUps/PopupClaimDailyReward", "PopUps/PopupDailyReward", "PopUps/PopupClaimedAllsurprises",
// "PopUps/PopupLastReward".
void RegisterDailyRewardPopups();

}  // namespace OmrikVault
