#pragma once
// The client of the parent e-mail service: owns the two web methods and exposes their results.
// One instance for the whole run: it keeps its object across scene changes, and a second one
// destroys its own object when it wakes (the first one stays).
#include <memory>

#include "engine/core/Component.h"
#include "services/email/WebMethod.h"

namespace OmrikVault {

class OmrikClient : public engine::Component {
 public:
  OmrikClient();
  ~OmrikClient() override;

  static OmrikClient* Get() { return mInstance; }

  void Awake() override;
  void OnDestroy() override;

  // Nothing when the record is missing.
  void RegisterEmail(const EmailProperties* emailProperties);
  void SendEmail(const EmailProperties* emailProperties);

  // The web methods' own events: a handler added here is added to the method.
  WebMethodRegisterEmail::EventHandlerSucceeded& WebMethodRegisterEmailSucceeded() {
    return mWebMethodRegisterEmail->Succeeded;
  }
  WebMethod::EventHandlerError& WebMethodRegisterEmailFailed() { return mWebMethodRegisterEmail->Failed; }
  WebMethodSendEmail::EventHandlerSucceeded& WebMethodSendEmailSucceeded() { return mWebMethodSendEmail->Succeeded; }
  WebMethod::EventHandlerError& WebMethodSendEmailFailed() { return mWebMethodSendEmail->Failed; }

 private:
  static inline OmrikClient* mInstance = nullptr;
  std::unique_ptr<WebMethodRegisterEmail> mWebMethodRegisterEmail;
  std::unique_ptr<WebMethodSendEmail> mWebMethodSendEmail;
};

}  // namespace OmrikVault
