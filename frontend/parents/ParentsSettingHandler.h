#pragma once
// Owner of the parents' settings (ParentsCornerSettings), reached through sInstance. While it
// lives it is the e-mail manager's source of the parent's address.
//
// It loads the settings when it wakes (a second handler destroys itself): a first start writes the
// defaults at once; a file that cannot be read is moved aside (".unreadable") and the defaults are
// used, so Settings is always there. A file that could not be moved aside is never overwritten.
// The settings are written when a section asks and when the handler goes.
//
// SubmitEmailAddress is the parents' corner's path for a new address: an address that fails the
// check is refused; a valid one is stored and registered with the e-mail service, and the
// registration is reported by what the service answered (Registered, or Failed with its error
// id), not taken as done because the address looked right.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "frame/save/ParentsCornerSettings.h"
#include "services/email/WebError.h"

namespace OmrikVault {

class ParentsSettingHandler : public engine::Component {
 public:
  enum class EmailRegistration { None, Invalid, NotSent, Pending, Registered, Failed };

  static constexpr std::string_view PARENTS_CORNER_SETTINGS = "ParentsCornerSettings.xml";
  static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";

  static inline ParentsSettingHandler* sInstance = nullptr;
  static ParentsSettingHandler* Get() { return sInstance; }
  ParentsCornerSettings Settings;

  void LoadSettings();
  // False when the file could not be written, or is kept from being overwritten.
  bool SaveSettings();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  EmailRegistration SubmitEmailAddress(std::string_view address);
  EmailRegistration Registration() const { return mRegistration; }
  // The text id of what to tell the parent about the registration (empty for None).
  static std::string_view RegistrationTextId(EmailRegistration registration);
  WebError RegistrationError() const { return mRegistrationError; }

 private:
  void OnRegistrationAnswered(WebError error);

  bool mSavesRefused = false;
  EmailRegistration mRegistration = EmailRegistration::None;
  WebError mRegistrationError = WebError::NotSet;
  class EmailManager* mEmailManager = nullptr;
  unsigned long long mAnsweredToken = 0;
};

}  // namespace OmrikVault
