#pragma once
// One method of the parent e-mail service: a JSON post over HTTPS to the base address followed by
// the method's name, with the headers Content-Type and x-api-key, and the reply read as JSON.
// Each request ends in exactly one Failed or Succeeded, raised on the main thread with the
// method as sender.
//
// The base address is the stage's endpoint setting (parent_email.url_dev in development builds,
// parent_email.url_prod otherwise) followed by the app's name. Requests go out only when the
// endpoint is an https: address and an API key is set (parent_email.api_key); otherwise the
// client logs that once and raises Failed without sending anything. The key is sent in its
// header and nowhere else: no line names it, and no line quotes an address or a reply, which
// may echo the parent's address.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"
#include "services/email/WebRecords.h"

namespace OmrikVault {

class WebMethod {
 public:
  using EventHandlerError = engine::Event<const WebMethod&, const EventArgsWebError&>;

  // `host` runs the routines that wait for the replies; they stop with it.
  explicit WebMethod(engine::Component& host) : mHost(host) {}
  virtual ~WebMethod() = default;
  WebMethod(const WebMethod&) = delete;
  WebMethod& operator=(const WebMethod&) = delete;

  // The base address of the current stage, ending in '/'.
  virtual std::string GetURL() const;
  // Reads a reply into the method's reply record; false when it cannot be read, with the reason
  // (which never quotes the reply) in *why.
  virtual bool DeserialiseResponse(std::string_view response, std::string* why) = 0;
  virtual void ResponseSuccess() = 0;
  // Handles a finished request.
  virtual void Response(const engine::HttpResponse& response);

  const std::string& MethodName() const { return mMethodName; }

  EventHandlerError Failed;

 protected:
  void SendRequest(std::string body);
  std::string mMethodName;

 private:
  engine::Routine AwaitResponse(engine::HttpOperationPtr request);
  void Fail(WebError error, std::string message);

  engine::Component& mHost;
};

// The two methods differ only in their name, reply record, event data and log texts.
template <class TResponse, class TEventArgs>
class EmailWebMethod : public WebMethod {
 public:
  using EventHandlerSucceeded = engine::Event<const WebMethod&, const TEventArgs&>;

  EmailWebMethod(engine::Component& host, std::string_view methodName, std::string_view logName)
      : WebMethod(host), mLogName(logName) {
    mMethodName = methodName;
  }

  void Send(const EmailProperties& emailProperties);
  bool DeserialiseResponse(std::string_view response, std::string* why) override;
  void ResponseSuccess() override;

  EventHandlerSucceeded Succeeded;

 private:
  std::string mLogName;
  TResponse mResponse;
};

class WebMethodRegisterEmail : public EmailWebMethod<RegisterEmailResponse, EventArgsForRegisterEmail> {
 public:
  explicit WebMethodRegisterEmail(engine::Component& host)
      : EmailWebMethod(host, "subscribe", "RegisterEmailWebMethod") {}
};

class WebMethodSendEmail : public EmailWebMethod<SendEmailResponse, EventArgsForSendEmail> {
 public:
  explicit WebMethodSendEmail(engine::Component& host) : EmailWebMethod(host, "send", "SendEmailWebMethod") {}
};

extern template class EmailWebMethod<RegisterEmailResponse, EventArgsForRegisterEmail>;
extern template class EmailWebMethod<SendEmailResponse, EventArgsForSendEmail>;

}  // namespace OmrikVault
