#pragma once
// The app's title popup registry: one property per named popup. Each reads the popup through
// LoadPopUp, so the first read instantiates its template and later reads return the cached
// instance until a clearing destroys it (see GameSpecificPopUps). Callers read, set up and show
// a popup in one go: one read but not yet shown is destroyed by any other popup's hide.
//
// The popups of the realm world are properties templated on their class, so that this registry
// does not depend on the realm code: the class is named by default and only needs to be complete
// where the property is read.
#include "frame/popups/GamePopUps.h"

namespace OmrikVault {

class ActivityTextPopUp;
class GameCompletePopup;
class FullscreenLayoutBlockPopup;
class AgeVerification;
class TimeOutPopUp;
class PhotoPermissionsPopUp;
class GoToParentsCornerPopUp;
class OnBoardingTextPopUp;
class DownloadingAssetBundlePopup;
class DeleteConfirmationPopUp;
class StoryBookProgressPopup;
// Realm world.
class PlayMinigamePopUp;
class ClaimRewardPopUp;
class DailyRewardPopUp;
class ClaimAllPopUp;
class StartChristmasPopUp;
class ChristmasEventRewardPopUp;

class ZorbelSpecificPopups : public GameSpecificPopUps {
 public:
  GenericOmrikPopup* LoadPopUp(std::string_view name) override { return GameSpecificPopUps::LoadPopUp(name); }

  ::OmrikVault::ActivityTextPopUp* ActivityTextPopUp();
  GenericOmrikPopup* ParentsCornerInformationPopup();
  ::OmrikVault::GameCompletePopup* GameCompletePopup();
  ::OmrikVault::AgeVerification* AgeVerification();
  ::OmrikVault::TimeOutPopUp* TimeOutPopUp();
  ::OmrikVault::PhotoPermissionsPopUp* PhotoPermissionsPopUp();
  ::OmrikVault::GoToParentsCornerPopUp* GoToParentsCornerPopUp();
  ::OmrikVault::OnBoardingTextPopUp* OnBoardingTextPopUp();
  ::OmrikVault::DeleteConfirmationPopUp* DeleteConfirmation();
  ::OmrikVault::StoryBookProgressPopup* StoryBookProgressPopup();
  ::OmrikVault::FullscreenLayoutBlockPopup* FullscreenLayoutBlockPopup();
  ::OmrikVault::DownloadingAssetBundlePopup* DownloadingAssetBundlePopup();

  template <class T = ::OmrikVault::PlayMinigamePopUp>
  T* PlayMinigamePopUp() {
    return LoadPopUpAs<T>("PopupPlay");
  }
  template <class T = ::OmrikVault::ClaimRewardPopUp>
  T* ClaimRewardPopUp() {
    return LoadPopUpAs<T>("PopupClaimDailyReward");
  }
  template <class T = ::OmrikVault::DailyRewardPopUp>
  T* DailyRewardPopUp() {
    return LoadPopUpAs<T>("PopupDailyReward");
  }
  template <class T = ::OmrikVault::StartChristmasPopUp>
  T* StartChristmasPopUp() {
    return LoadPopUpAs<T>("PopupStartChristmas");
  }
  template <class T = ::OmrikVault::ClaimAllPopUp>
  T* ClaimAllPopUp() {
    return LoadPopUpAs<T>("PopupClaimedAllsurprises");
  }
  template <class T = ::OmrikVault::ClaimAllPopUp>
  T* LastReward() {
    return LoadPopUpAs<T>("PopupLastReward");
  }
  template <class T = ::OmrikVault::ChristmasEventRewardPopUp>
  T* ChristmasEventRewardPopUp() {
    return LoadPopUpAs<T>("PopupDailyReward_Winter");
  }
  template <class T = ::OmrikVault::ClaimAllPopUp>
  T* ChristmasEventAllClaimedPopup() {
    return LoadPopUpAs<T>("PopupClaimedALLsurprises_Winter");
  }
  template <class T = ::OmrikVault::ClaimAllPopUp>
  T* ChristmasEventLastRewardPopup() {
    return LoadPopUpAs<T>("PopupLastReward_Winter");
  }
};

}  // namespace OmrikVault
