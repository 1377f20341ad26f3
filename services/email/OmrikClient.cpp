#include "services/email/OmrikClient.h"

#include "base/DebugUtils.h"
#include "engine/core/GameObject.h"

namespace OmrikVault {

OmrikClient::OmrikClient()
    : mWebMethodRegisterEmail(std::make_unique<WebMethodRegisterEmail>(*this)),
      mWebMethodSendEmail(std::make_unique<WebMethodSendEmail>(*this)) {}

OmrikClient::~OmrikClient() = default;

void OmrikClient::Awake() {
  if (mInstance && mInstance != this) {
    DebugUtils::LogMessage(MessageFilter::System,
                           "OmrikClient - we were instantiating a second copy of OmrikClient, so destroying this instance");
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  mInstance = this;
  engine::GameObject* root = &gameObject();
  while (root->transform().parent()) root = &root->transform().parent()->gameObject();
  engine::GameObject::DontDestroyOnLoad(root);
}

void OmrikClient::OnDestroy() {
  if (mInstance == this) mInstance = nullptr;
}

void OmrikClient::RegisterEmail(const EmailProperties* emailProperties) {
  DebugUtils::LogMessage(MessageFilter::System, "OmrikClient.RegisterEmail");
  if (!emailProperties) return;
  mWebMethodRegisterEmail->Send(*emailProperties);
}

void OmrikClient::SendEmail(const EmailProperties* emailProperties) {
  DebugUtils::LogMessage(MessageFilter::System, "OmrikClient.SendEmail");
  if (!emailProperties) return;
  mWebMethodSendEmail->Send(*emailProperties);
}

}  // namespace OmrikVault
