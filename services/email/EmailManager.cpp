#include "services/email/EmailManager.h"

#include "base/DebugUtils.h"
#include "services/email/EmailAddress.h"
#include "services/email/OmrikClient.h"
#include "services/network/InternetMonitor.h"

namespace OmrikVault {
namespace {

std::function<std::string()>& AddressSource() {
  static std::function<std::string()> source;
  return source;
}

bool InternetIsUp() {
  InternetMonitor* monitor = InternetMonitor::Get();
  return monitor && monitor->InternetStatus == eInternetStatus::INTERNET_UP;
}

constexpr std::string_view kNoAddress = " Email Address is Null or empty please set email address in Parents Corner ";

}  // namespace

void EmailManager::SetParentAddressSource(std::function<std::string()> source) { AddressSource() = std::move(source); }

std::string EmailManager::ParentAddress() const { return AddressSource() ? AddressSource()() : std::string(); }

void EmailManager::Awake() { mInstance = this; }

void EmailManager::Start() {
  DebugUtils::LogMessage(MessageFilter::Network, "EmailManager.AttachToEvents");
  OmrikClient* client = OmrikClient::Get();
  if (!client) return;
  mAttachedClient = client;
  mSendSucceeded = client->WebMethodSendEmailSucceeded().Add(
      [this](const WebMethod&, const EventArgsForSendEmail&) { HandleEmailWebMethodSucceeded(); });
  mSendFailed = client->WebMethodSendEmailFailed().Add(
      [this](const WebMethod&, const EventArgsWebError&) { HandleEmailWebMethodFailed(); });
  mRegisterSucceeded = client->WebMethodRegisterEmailSucceeded().Add(
      [this](const WebMethod&, const EventArgsForRegisterEmail&) { RegistrationAnswered.Invoke(WebError::NotSet); });
  mRegisterFailed = client->WebMethodRegisterEmailFailed().Add(
      [this](const WebMethod&, const EventArgsWebError& e) { RegistrationAnswered.Invoke(e.ErrorId); });
}

void EmailManager::OnDestroy() {
  DebugUtils::LogMessage(MessageFilter::Network, "EmailManager.DetatchFromEvents");
  if (mAttachedClient && OmrikClient::Get() == mAttachedClient) {
    mAttachedClient->WebMethodSendEmailSucceeded().Remove(mSendSucceeded);
    mAttachedClient->WebMethodSendEmailFailed().Remove(mSendFailed);
    mAttachedClient->WebMethodRegisterEmailSucceeded().Remove(mRegisterSucceeded);
    mAttachedClient->WebMethodRegisterEmailFailed().Remove(mRegisterFailed);
  }
  mAttachedClient = nullptr;
  if (mInstance == this) mInstance = nullptr;
}

bool EmailManager::RegisterEmail() {
  if (!InternetIsUp()) return false;
  const std::string address = ParentAddress();
  if (address.empty()) {
    DebugUtils::LogWarning(kNoAddress);
    return false;
  }
  OmrikClient* client = OmrikClient::Get();
  if (!client) return false;
  const EmailProperties properties{address, std::string(EMAIL_REGISTRATION_TEMPLATE_NAME)};
  client->RegisterEmail(&properties);
  return true;
}

bool EmailManager::SendStoryCompleteEmail() {
  const std::string address = ParentAddress();
  if (address.empty()) {
    DebugUtils::LogWarning(kNoAddress);
    return false;
  }
  if (!InternetIsUp()) return false;
  OmrikClient* client = OmrikClient::Get();
  if (!client) return false;
  const EmailProperties properties{address, std::string(EMAIL_STORY_COMPLETE_TEMPLATE_NAME)};
  client->SendEmail(&properties);
  return true;
}

bool EmailManager::IsValidEmail(std::string_view emailAddress) { return IsValidEmailAddress(emailAddress); }

void EmailManager::HandleEmailWebMethodSucceeded() {
  DebugUtils::LogMessage(MessageFilter::Network, "EmailManager.HandleEmailWebMethodSucceeded");
}

void EmailManager::HandleEmailWebMethodFailed() {
  DebugUtils::LogMessage(MessageFilter::Network, "EmailManager.HandleEmailWebMethodFailed");
}

}  // namespace OmrikVault
