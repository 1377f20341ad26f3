/*
 * Keeps the parents' settings in memory beside their XML file and follows an e-mail registration
 * from submission to answer. Awake claims sInstance and loads, Start subscribes to the e-mail
 * manager's answer, and OnDestroy saves and undoes both. The registration state is kept here, so a
 * section reads it through Registration() and not from the manager.
 */
#include "frontend/parents/ParentsSettingHandler.h"

#include "base/DebugUtils.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "frame/save/SerializationPersistent.h"
#include "services/email/EmailManager.h"

namespace OmrikVault {

void ParentsSettingHandler::Awake() {
  // The duplicate returns before loading, and its OnDestroy stops at the sInstance check, so it
  // neither writes its untouched Settings over the file nor clears the address source.
  if (sInstance && sInstance != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  sInstance = this;
  // Captures nothing and looks up sInstance at each call, so the manager gets the address as it is
  // then, or an empty string once the handler is gone.
  EmailManager::SetParentAddressSource([] {
    return ParentsSettingHandler::sInstance ? ParentsSettingHandler::sInstance->Settings.EmailAddress : std::string();
  });
  LoadSettings();
}

void ParentsSettingHandler::LoadSettings() {
  if (!SerializationPersistent::FileExists(PARENTS_CORNER_SETTINGS)) {
    Settings = ParentsCornerSettings::Defaults();
    SaveSettings();
    return;
  }
  SerializationResult<ParentsCornerSettings> read =
      SerializationPersistent::ReadFileFromXML<ParentsCornerSettings>(PARENTS_CORNER_SETTINGS);
  if (read) {
    Settings = std::move(read).Value();
    return;
  }
  Settings = ParentsCornerSettings::Defaults();
  SerializationResult<std::string> path = SerializationPersistent::AddFullPath(PARENTS_CORNER_SETTINGS);
  // A path that cannot be built counts as not moved aside.
  std::optional<std::string> kept = path ? engine::MoveAside(*path, UNREADABLE_SUFFIX) : std::nullopt;
  if (kept) {
    DebugUtils::LogWarning("The parents' settings could not be read ({0}); they are kept as {1} and the defaults are used",
                           read.Error(), *kept);
    // The unreadable file now has another name, so this save overwrites nothing.
    SaveSettings();
  } else {
    DebugUtils::LogError("The parents' settings could not be read ({0}) nor moved aside; the defaults are used and the "
                         "file is left as it is",
                         read.Error());
    // Holds for the rest of this handler's life: the save in OnDestroy is refused too.
    mSavesRefused = true;
  }
}

bool ParentsSettingHandler::SaveSettings() {
  if (mSavesRefused) return false;
  SerializationStatus written =
      SerializationPersistent::WriteFileToXML(Settings, PARENTS_CORNER_SETTINGS, "OmrikVault.ParentsSettingHandler");
  if (!written) DebugUtils::LogError("The parents' settings could not be written: {0}", written.Error());
  return static_cast<bool>(written);
}

void ParentsSettingHandler::Start() {
  if ((mEmailManager = EmailManager::Get()))
    mAnsweredToken = mEmailManager->RegistrationAnswered.Add([this](WebError e) { OnRegistrationAnswered(e); });
}

void ParentsSettingHandler::OnDestroy() {
  if (sInstance != this) return;  // a second handler that destroyed itself
  SaveSettings();
  // The callback holds this handler, so it must not outlive it; the comparison avoids calling a
  // manager that has since gone.
  if (mEmailManager && EmailManager::Get() == mEmailManager) mEmailManager->RegistrationAnswered.Remove(mAnsweredToken);
  if (sInstance == this) {
    sInstance = nullptr;
    EmailManager::SetParentAddressSource({});
  }
}

ParentsSettingHandler::EmailRegistration ParentsSettingHandler::SubmitEmailAddress(std::string_view address) {
  // A refused address leaves the stored one and the last error as they were.
  if (!EmailManager::IsValidEmail(address)) return mRegistration = EmailRegistration::Invalid;
  // Changes only the copy in memory; the file follows at the next SaveSettings.
  Settings.EmailAddress = std::string(address);
  mRegistrationError = WebError::NotSet;
  EmailManager* manager = EmailManager::Get();
  // Start may have found no manager, or a different one; subscribing before RegisterEmail lets the
  // answer arrive here.
  if (manager && manager != mEmailManager) {
    if (mEmailManager && EmailManager::Get() == mEmailManager) mEmailManager->RegistrationAnswered.Remove(mAnsweredToken);
    mEmailManager = manager;
    mAnsweredToken = manager->RegistrationAnswered.Add([this](WebError e) { OnRegistrationAnswered(e); });
  }
  // Set before the call, so an answer raised inside RegisterEmail is not overwritten by Pending.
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
