/*
 * Runs the daily reward flow of the event realm, from a trigger volume through a timed hand-over
 * to the closing popups. OnTriggerEnter opens the offer and links it to the spot; its claim button
 * starts the hand-over routine or goes straight to a closing popup. The routine's callback records
 * the reward and opens the popup that pictures it. mRunning marks the hand-over and keeps a second
 * offer from opening meanwhile. RegisterDailyRewardPopups has to run before a popup is loaded,
 * since it supplies their templates.
 */
#include "realms/sarandorevent/ClaimManager.h"

#include <string>
#include <utility>

#include "base/DebugUtils.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "frame/popups/GamePopUps.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/rewards/DailyRewardManager.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {
namespace {

// Looked up afresh on each call, since the hand-over spans many frames and the player can go away
// between them.
CharacterMoveHandler* PlayerMove() {
  PlayerGlobals* player = PlayerGlobals::Get();
  return player ? player->MoveHandler : nullptr;
}

void DisableMovement() {
  if (CharacterMoveHandler* move = PlayerMove()) move->DisableMovement();
}

void EnableMovement() {
  if (CharacterMoveHandler* move = PlayerMove()) move->EnableMovement();
}

// Null when there is no popup registry, nothing loads under the name, or the popup is of another
// class than T; callers then skip the step.
template <class T>
T* Popup(std::string_view name) {
  GameSpecificPopUps* popups = TitlePopups();
  return popups ? dynamic_cast<T*>(popups->LoadPopUp(name)) : nullptr;
}

void ShowClaimAll(std::string_view name) {
  if (auto* popup = Popup<ClaimAllPopUp>(name)) popup->Show();
}

// A picture of the resource store ("PaintingGamePictures/SarandorEvent/star"), as a sprite.
engine::SpritePtr LoadPicture(const std::string& path) {
  // PNG comes before JPG, and a file that is absent, unreadable or not decodable moves on to the
  // next extension.
  for (std::string_view ext : {".png", ".jpg"}) {
    std::optional<std::string> file = engine::Resources::FilePath(path + std::string(ext));
    if (!file) continue;
    std::optional<std::string> bytes = engine::Resources::LoadText(path + std::string(ext));
    if (!bytes) continue;
    auto texture = std::make_shared<engine::Texture2D>(path, 2, 2);
    if (!texture->LoadImage(*bytes)) continue;
    engine::SpritePtr sprite = engine::Sprite::Create(texture);
    sprite->SetName(path);
    return sprite;
  }
  DebugUtils::LogWarning("No reward picture at {0}", path);
  return nullptr;
}

}  // namespace

GameSpecificPopUps* TitlePopups() {
  OmrikPopUpHandler* handler = OmrikPopUpHandler::Get();
  return handler ? handler->GetTitleSpecificPopUps<GameSpecificPopUps>() : nullptr;
}

// --- the spot ---

void ClaimManager::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || mRunning) return;
  if (auto* popup = Popup<ClaimRewardPopUp>("PopupClaimDailyReward")) {
    // OnPressClaim needs this pointer to start the hand-over; without it a due reward would end in
    // PopupClaimedAllsurprises.
    popup->ClaimManager = this;
    popup->Show();
  }
}

void ClaimManager::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  GameSpecificPopUps* popups = TitlePopups();
  // Popup() loads what it is asked for, so this test comes first: leaving the spot must not build
  // a popup merely to hide it.
  if (!popups || !popups->IsLoaded("PopupClaimDailyReward")) return;
  if (auto* popup = Popup<ClaimRewardPopUp>("PopupClaimDailyReward"); popup && popup->IsOpen()) popup->Hide();
}

void ClaimManager::TriggerOmbariInteraction(std::function<void()> onFinishAction) {
  // A call during a hand-over is dropped, and its onFinishAction is not run.
  if (mRunning) return;
  if (CharacterMoveHandler* move = PlayerMove()) {
    move->DisablePlayerControl();
    if (_AnimationStartPosition) move->SetNavMeshAgentDestination(_AnimationStartPosition->position());
  }
  StartRoutine(OmbariInteraction(std::move(onFinishAction)), "OmbariInteraction");
}

engine::Routine ClaimManager::OmbariInteraction(std::function<void()> onFinishAction) {
  mRunning = true;
  // Polls once a frame until the player arrives. A player that goes away ends the loop too, so the
  // routine still reaches the line that clears mRunning.
  while (CharacterMoveHandler* move = PlayerMove()) {
    if (move->HasReachedDestination()) break;
    co_await engine::NextFrame();
  }
  if (CharacterMoveHandler* move = PlayerMove()) move->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
  // The giving animation: a trigger, or a flag held for the hand-over on a rig that has one.
  bool heldFlag = false;
  // A missing parameter leaves heldFlag false and takes the trigger branch; only a Bool is raised
  // here and lowered again at the end.
  if (engine::Animator* ombari = _OmbariAnimator.Get()) {
    for (const auto& p : ombari->parameters())
      if (p.name == cAnimationName) heldFlag = p.type == engine::AnimatorControllerParameterType::Bool;
    if (heldFlag)
      ombari->SetBool(cAnimationName, true);
    else
      ombari->SetTrigger(cAnimationName);
  }
  // After arrival the bowl vanishes at 1 second and returns cInteractionTime later, at 1 + 14 = 15
  // seconds.
  co_await engine::Seconds(1);
  if (_Bowl) _Bowl->SetActive(false);
  co_await engine::Seconds(cInteractionTime);
  if (_Bowl) _Bowl->SetActive(true);
  // Resolved again through the handle, as the animator may be gone after the waits.
  if (engine::Animator* ombari = _OmbariAnimator.Get(); ombari && heldFlag) ombari->SetBool(cAnimationName, false);
  if (CharacterMoveHandler* move = PlayerMove()) move->EnablePlayerControl();
  if (PlayerGlobals* player = PlayerGlobals::Get(); player && player->AnimationHandler)
    player->AnimationHandler->EndNpcInteraction();
  // Cleared before the callback, so code run by it already sees InteractionRunning() as false.
  mRunning = false;
  if (onFinishAction) onFinishAction();
}

// --- the popups ---

void ClaimRewardPopUp::OnPressClaim() {
  Hide();
  if (AudioController* audio = AudioController::Get())
    if (auto* title = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) title->PlayFX(GameSFX::SFX::REWARD_POPUP);
  DailyRewardManager* rewards = DailyRewardManager::Get();
  // The all-claimed test wins over a due bonus. No reward manager, no bonus due or no ClaimManager
  // all fall to the last branch.
  if (rewards && rewards->ClaimedAllRewards()) {
    // Movement stays off while the closing popup is up; ClaimAllPopUp::OnPressOK turns it on
    // again.
    DisableMovement();
    ShowClaimAll("PopupLastReward");
  } else if (rewards && rewards->ShouldShowBonus() && ClaimManager) {
    // The hand-over takes at least 15 seconds, in which this popup may be destroyed, so the
    // callback holds a handle and not a bare pointer.
    engine::Handle<ClaimRewardPopUp> self(this);
    ClaimManager->TriggerOmbariInteraction([self] {
      if (ClaimRewardPopUp* p = self.Get()) {
        p->OnFinishAnimation();
      } else if (DailyRewardManager* m = DailyRewardManager::Get()) {
        // The popup went with a clearing: the reward is recorded all the same.
        m->CollectReward();
        if (auto* shown = Popup<DailyRewardPopUp>("PopupDailyReward")) shown->Show();
      }
    });
  } else {
    DisableMovement();
    ShowClaimAll("PopupClaimedAllsurprises");
  }
}

void ClaimRewardPopUp::OnFinishAnimation() {
  // Recorded before the popup opens, because Show reads the image id and type from the same
  // manager; the other order would read them before collection.
  if (DailyRewardManager* rewards = DailyRewardManager::Get()) rewards->CollectReward();
  if (auto* popup = Popup<DailyRewardPopUp>("PopupDailyReward")) popup->Show();
}

void DailyRewardPopUp::Show() {
  AnimatedOmrikPopup::Show();
  SetUpImage();
}

void DailyRewardPopUp::SetUpImage() {
  DailyRewardManager* rewards = DailyRewardManager::Get();
  if (!rewards) return;
  const std::string id = rewards->GetRewardImageId();
  const RewardType type = rewards->GetRewardType();
  // At most one group is visible; a type that is neither Jigsaw nor Picture hides both.
  if (_JigsawRewardPlexon) _JigsawRewardPlexon->SetActive(type == RewardType::Jigsaw);
  if (_PaintingRewardPlexon) _PaintingRewardPlexon->SetActive(type == RewardType::Picture);
  const bool picture = type == RewardType::Picture;
  engine::Image* image = picture ? _PaintingRewardImage : _JigsawRewardImage;
  // An empty id leaves the image as it was. A Picture with id "star" loads
  // PaintingGamePictures/SarandorEvent/star.
  if (image && !id.empty())
    image->SetSprite(LoadPicture((picture ? "PaintingGamePictures/SarandorEvent/" : "JigsawGameImages/SarandorEvent/") + id));
  if (_Heading) {
    const std::string_view tag = picture ? "DailyReward_newPainting" : "DailyReward_newJigsaw";
    LocalizationManager* loc = LocalizationManager::Get();
    _Heading->SetText(loc ? loc->RequestText(tag) : std::string(tag));
  }
}

void DailyRewardPopUp::OnPressClaim() {
  Hide();
  DailyRewardManager* rewards = DailyRewardManager::Get();
  // The reward just collected may have been the last one. Then movement is left to the OK button
  // of PopupLastReward.
  if (rewards && rewards->ClaimedAllRewards())
    ShowClaimAll("PopupLastReward");
  else
    EnableMovement();
}

void ClaimAllPopUp::OnPressOK() {
  Hide();
  EnableMovement();
}

// --- templates ---

void RegisterDailyRewardPopups() {
  using namespace PopupTemplates;
  using engine::GameObject;
  using engine::RectTransform;
  // The key is "PopUps/" plus the name used by the code above, so a rename has to touch both.
  engine::TemplateCatalog::Register("PopUps/PopupClaimDailyReward", [](GameObject& root) {
    auto* popup = root.AddComponent<ClaimRewardPopUp>();
    RectTransform& body = BuildAnimatedShell(root, *popup, cBodySize);
    Heading(body, "DailyReward_ClaimHeading");
    AddText(body, "Body", "DailyReward_ClaimBody", 36, {0, 20}, {cBodySize.x - 140, 200});
    engine::Handle<ClaimRewardPopUp> self(popup);
    // The button's y is half the body height down and 90 back up: a height of 600 would give -300
    // + 90 = -210.
    AddButton(body, "ClaimButton", "DailyReward_Claim", {0, -cBodySize.y * 0.5f + 90}, [self] {
      if (ClaimRewardPopUp* p = self.Get()) p->OnPressClaim();
    }, "OnPressClaim");
  });
  engine::TemplateCatalog::Register("PopUps/PopupDailyReward", [](GameObject& root) {
    auto* popup = root.AddComponent<DailyRewardPopUp>();
    RectTransform& body = BuildAnimatedShell(root, *popup, cBodySize);
    popup->_Heading = &Heading(body, "");
    // Pass 0 builds the jigsaw group and pass 1 the painting group, at the same place, since
    // SetUpImage shows one at most. Both start inactive.
    for (int i = 0; i < 2; ++i) {
      RectTransform* group = RectTransform::CreateObject(i == 0 ? "JigsawReward" : "PaintingReward", &body);
      group->SetSizeDelta({360, 270});
      group->SetAnchoredPosition({0, 10});
      RectTransform* frame = RectTransform::CreateObject("Picture", group);
      frame->SetSizeDelta({340, 250});
      auto* image = frame->gameObject().AddComponent<engine::Image>();
      image->SetPreserveAspect(true);
      (i == 0 ? popup->_JigsawRewardPlexon : popup->_PaintingRewardPlexon) = &group->gameObject();
      (i == 0 ? popup->_JigsawRewardImage : popup->_PaintingRewardImage) = image;
      group->gameObject().SetActive(false);
    }
    engine::Handle<DailyRewardPopUp> self(popup);
    AddButton(body, "ClaimButton", "DailyReward_Collect", {0, -cBodySize.y * 0.5f + 90}, [self] {
      if (DailyRewardPopUp* p = self.Get()) p->OnPressClaim();
    }, "OnPressClaim");
  });
  const std::pair<const char*, const char*> endings[] = {{"PopupClaimedAllsurprises", "DailyReward_ComeBackTomorrow"},
                                                         {"PopupLastReward", "DailyReward_AllClaimed"}};
  for (const auto& [name, text] : endings) {
    // The builder can run after this loop has ended, so it captures a string of its own.
    const std::string bodyText = text;
    engine::TemplateCatalog::Register(std::string("PopUps/") + name, [bodyText](GameObject& root) {
      auto* popup = root.AddComponent<ClaimAllPopUp>();
      RectTransform& body = BuildAnimatedShell(root, *popup, cBodySize);
      Heading(body, "DailyReward_Heading");
      AddText(body, "Body", bodyText, 36, {0, 20}, {cBodySize.x - 140, 200});
      engine::Handle<ClaimAllPopUp> self(popup);
      AddButton(body, "OKButton", "Popup_OK", {0, -cBodySize.y * 0.5f + 90}, [self] {
        if (ClaimAllPopUp* p = self.Get()) p->OnPressOK();
      }, "OnPressOK");
    });
  }
}

}  // namespace OmrikVault
