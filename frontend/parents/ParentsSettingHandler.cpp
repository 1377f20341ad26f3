#include "frontend/parents/ParentsSettingHandler.h"

#include "services/email/EmailManager.h"

namespace OmrikVault {

void ParentsSettingHandler::Awake() {
  sInstance = this;
  EmailManager::SetParentAddressSource([] {
    return ParentsSettingHandler::sInstance ? ParentsSettingHandler::sInstance->Settings.EmailAddress : std::string();
  });
}

void ParentsSettingHandler::Start() {
  if ((mEmailManager = EmailManager::Get()))
    mAnsweredToken = mEmailManager->RegistrationAnswered.Add([this](WebError e) { OnRegistrationAnswered(e); });
}

void ParentsSettingHandler::OnDestroy() {
  if (mEmailManager && EmailManager::Get() == mEmailManager) mEmailManager->RegistrationAnswered.Remove(mAnsweredToken);
  if (sInstance == this) {
    sInstance = nullptr;
    EmailManager::SetParentAddressSource({});
  }
}

ParentsSettingHandler::EmailRegistration ParentsSettingHandler::SubmitEmailAddress(std::string_view address) {
  if (!EmailManager::IsValidEmail(address)) return mRegistration = EmailRegistration::Invalid;
  Settings.EmailAddress = std::string(address);
  mRegistrationError = WebError::NotSet;
  EmailManager* manager = EmailManager::Get();
  if (manager && manager != mEmailManager) {
    if (mEmailManager && EmailManager::Get() == mEmailManager) mEmailManager->RegistrationAnswered.Remove(mAnsweredToken);
    mEmailManager = manager;
    mAnsweredToken = manager->RegistrationAnswered.Add([this](WebError e) { OnRegistrationAnswered(e); });
  }
  mRegistration = EmailRegistration::Pending;
  if (!manager || !manager->RegisterEmail()) mRegistration = EmailRegistration::NotSent;
  return mRegistration;
}

std::string_view ParentsSettingHandler::RegistrationTextId(EmailRegistration registration) {
  switch (registration) {
    case EmailRegistration::None: return {};
    case EmailRegistration::Invalid: return "ParentsCorner_EmailInvalid";
    case EmailRegistration::NotSent: return "ParentsCorner_EmailOffline";
    case EmailRegistration::Pending: return "ParentsCorner_EmailPending";
    case EmailRegistration::Registered: return "ParentsCorner_EmailRegistered";
    case EmailRegistration::Failed: return "ParentsCorner_EmailFailed";
  }
  return {};
}

void ParentsSettingHandler::OnRegistrationAnswered(WebError error) {
  mRegistrationError = error;
  mRegistration = error == WebError::NotSet ? EmailRegistration::Registered : EmailRegistration::Failed;
}

}  // namespace OmrikVault
