#pragma once
// The parents' corner's entry to the parent e-mail service: registers the parent's address
// (a welcome mail) and asks for a story mail, when the connectivity monitor reports the internet
// up. The address is read, each time, from the source the parents' corner registers (its
// settings' e-mail address); this library cannot reach the front end itself.
//
// Registration results are passed on through RegistrationAnswered, so the parents' corner can
// tell the parent what the service said instead of taking every valid address as registered.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/email/WebRecords.h"

namespace OmrikVault {

class EmailManager : public engine::Component {
 public:
  static constexpr std::string_view EMAIL_REGISTRATION_TEMPLATE_NAME = "WelcomeEmail.html";
  static constexpr std::string_view EMAIL_STORY_COMPLETE_TEMPLATE_NAME = "StoryEmail.html";

  static EmailManager* Get() { return mInstance; }

  // Where the parent's address comes from; the parents' corner sets it (empty function: none).
  static void SetParentAddressSource(std::function<std::string()> source);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // True when a request went out (internet up, an address set).
  bool RegisterEmail();
  bool SendStoryCompleteEmail();

  static bool IsValidEmail(std::string_view emailAddress);

  // The service's answer to a registration: NotSet when it registered the address, otherwise
  // the error id (Http for a transport failure, Deserialisation for an unreadable reply).
  engine::Event<WebError> RegistrationAnswered;

 private:
  std::string ParentAddress() const;
  void HandleEmailWebMethodSucceeded();
  void HandleEmailWebMethodFailed();

  static inline EmailManager* mInstance = nullptr;
  engine::EventToken mSendSucceeded = 0, mSendFailed = 0, mRegisterSucceeded = 0, mRegisterFailed = 0;
  class OmrikClient* mAttachedClient = nullptr;
};

}  // namespace OmrikVault
