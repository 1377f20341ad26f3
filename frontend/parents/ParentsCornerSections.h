#pragma once
// The sections of the parents' corner screen.
#include <functional>
#include <map>
#include <string_view>

#include "base/RealmID.h"
#include "engine/core/Object.h"
#include "engine/platform/PhotoPermission.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/save/ParentsCornerSettings.h"
#include "frontend/parents/ParentsCornerSectionBase.h"
#include "frontend/parents/ParentsSettingHandler.h"

namespace OmrikVault {

// The play-time limit: four toggles, one on. Choosing a preset, the same one again included,
// restarts the play-time clock.
class ParentsCornerGameLengths : public ParentsCornerSectionBase {
 public:
  engine::Handle<engine::Toggle> mToggle01, mToggle02, mToggle03, mToggle04;

  void OnActive() override;
  void OnDestroy() override { RemoveListeners(); }
  void UpdateToggles();
  void AddListeners();
  void RemoveListeners();
  void OnToggle(engine::Toggle* toggle, ParentsCornerSettings::GameLengthPreset preset);
  static void SetGameLength(ParentsCornerSettings::GameLengthPreset preset);

 private:
  engine::Toggle* mActiveToggle = nullptr;
  std::array<engine::Toggle*, 4> mToggles{};
  std::array<engine::EventToken, 4> mTokens{};
  bool mListening = false;
};

// E-mail registration. An address that fails the check shows the invalid message; a valid one is
// stored and sent, and the registered message (and its analytics) wait for the service's answer:
// until then the parent reads that it is on its way, or that it could not be sent or failed.
class ParentsCornerEmailNotfications : public ParentsCornerSectionBase {
 public:
  engine::Handle<engine::InputField> _EmailAddressInput;
  engine::Handle<engine::Text> _InvalidEmailMessage;
  engine::Handle<engine::Text> _EmailRegisterdTextMessage;
  // What the service said so far: pending, not sent, failed.
  engine::Handle<engine::Text> _EmailStatusMessage;

  void OnActive() override;
  void Update() override;
  static bool IsValidEmail(std::string_view address);
  void OnEmailAddressSubmit();
  void OnEmailAddressInputChanged();
  void HideSuccessAndFailMessages();

 private:
  void ShowMessage(engine::Text* text, std::string_view textId = {});
  ParentsSettingHandler::EmailRegistration mShown = ParentsSettingHandler::EmailRegistration::None;
  bool mAwaitingAnswer = false;
};

// The gallery permission. The toggle always shows the permission as it is: switched on while the
// request waits for its answer, it falls back to off; switched off while granted, it returns to on.
class ParentsCornerUIPermissionsSection : public ParentsCornerSectionBase {
 public:
  static constexpr std::string_view PHOTO_PERMISSIONS = "PhotoPermissions";
  static constexpr std::string_view REQUESTED_PERMISSION = "RequestedPermissions";
  engine::Handle<engine::Toggle> _PhotoToggle;

  void Start() override { CheckPhotoPermissions(); }
  void Update() override;
  void CheckPhotoPermissions();
  void EnablePermissionsOnDevices();
  void OnClickAllowPhotoStorageAccessToggle();
  void OnAllow();
  void OnDeny() {}
  void OnDenyAndNeverAskAgain() {}

 private:
  engine::PermissionOperationPtr mRequest;
};

// Every book's pages open at once, or the books' progress reset.
class ParentsCornerUnlockStorybook : public ParentsCornerSectionBase {
 public:
  // The chapters of each realm's book, installed by the app; without it nothing is counted.
  static inline std::function<std::map<RealmID, int>()> RealmBookChapters;
  engine::Handle<engine::Toggle> _Toggle;

  void Start() override;
  void OnChangeValue(bool state);
};

// The studio's pages on four networks; the links are the settings social.*_url.
class ParentsCornerSocial : public ParentsCornerSectionBase {
 public:
  void OnPressTwitter();
  void OnPressFacebook();
  void OnPressYoutube();
  void OnPressInstagram();
};

class ParentsCornerTermsConditions : public ParentsCornerSectionBase {
 public:
  engine::Handle<engine::GameObject> iOSTandC, AndroidTandC;
  void Start() override { ShowTermsAndConditions(); }
  void ShowTermsAndConditions();
};

class ParentsCornerParentsInfo : public ParentsCornerSectionBase {
 public:
  void OnClickParentsInfo();
};

// Both answers are only counted.
class ParentsCornerRatetheGame : public ParentsCornerSectionBase {
 public:
  void OnPressYes();
  void OnPressNo();
};

// The credits roll, loaded over the corner without a context change.
class ParentsCornerCredits : public ParentsCornerSectionBase {
 public:
  void OnClickCredits();
};

class ParentsCornerBuildVersionSection : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace OmrikVault
