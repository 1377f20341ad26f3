#include "services/email/WebMethod.h"

#include <atomic>
#include <cctype>

#include "base/ApplicationSettings.h"
#include "base/DebugUtils.h"
#include "engine/core/Application.h"

namespace OmrikVault {
namespace {

bool IsHttps(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size()) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  return true;
}

// A key is sent as a header value: anything but printable ASCII could end the header early.
bool IsUsableKey(std::string_view key) {
  if (key.empty()) return false;
  for (unsigned char c : key)
    if (c <= 0x20 || c >= 0x7f) return false;
  return true;
}

// Once per run, so an unconfigured build does not fill the log.
std::atomic<bool> gReportedUnconfigured{false};

}  // namespace

std::string WebMethod::GetURL() const {
  std::string base = engine::Application::isDevelopmentBuild() ? ApplicationSpecific::PARENT_EMAIL_SERVICE_URL_DEV()
                                                                : ApplicationSpecific::PARENT_EMAIL_SERVICE_URL_PROD();
  if (!base.empty() && base.back() != '/') base += '/';
  return base + std::string(ApplicationSpecific::NAME) + "/";
}

void WebMethod::SendRequest(std::string body) {
  const std::string address = GetURL() + mMethodName;
  DebugUtils::LogMessage(MessageFilter::System, "WebMethod.SendRequest - {0}", address);
  if (!DebugUtils::AssertMessage(!mMethodName.empty(), "WebMethod.SendRequest - method name is not set for {0}",
                                 "WebMethod")) {
    Fail(WebError::Unknown, "the method has no name");
    return;
  }
  const std::string key = ApplicationSpecific::PARENT_EMAIL_SERVICE_APIKEY();
  const bool secure = IsHttps(address);
  if (!secure || !IsUsableKey(key)) {
    if (!gReportedUnconfigured.exchange(true))
      DebugUtils::LogWarning(secure ? "WebMethod.SendRequest - no usable API key is set for the e-mail service; nothing is sent"
                                    : "WebMethod.SendRequest - the e-mail service's address is not https:; nothing is sent");
    Fail(WebError::Http, "the e-mail service is not configured");
    return;
  }
  engine::HttpRequest request;
  request.method = "POST";
  request.url = address;
  request.headers = {{"Content-Type", "application/json"}, {"x-api-key", key}};
  request.body = std::move(body);
  engine::HttpOperationPtr op = engine::HttpClient::SendCurrent(std::move(request));
  if (op->isDone()) {
    Response(op->response());
    return;
  }
  if (!mHost.StartRoutine(AwaitResponse(op), "WebMethodResponse")) {
    op->Cancel();
    Fail(WebError::Http, "the request could not be followed");
  }
}

engine::Routine WebMethod::AwaitResponse(engine::HttpOperationPtr request) {
  co_await request;
  Response(request->response());
}

void WebMethod::Fail(WebError error, std::string message) {
  EventArgsWebError args{error, std::move(message)};
  if (!Failed.Empty()) Failed.Invoke(*this, args);
}

void WebMethod::Response(const engine::HttpResponse& response) {
  DebugUtils::LogMessage(MessageFilter::System, "WebMethod.Response {0}", mMethodName);
  if (!response.ok()) {
    // The status and the kind of failure; the server's error page is not quoted.
    const std::string what = response.status != 0 ? "status " + std::to_string(response.status)
                                                  : std::string(engine::HttpErrorName(response.error));
    DebugUtils::LogWarning("WebMethod.Response www.error {0} - {1}", mMethodName, what);
    Fail(WebError::Http, response.errorText);
    return;
  }
  DebugUtils::LogMessage(MessageFilter::System, "WebMethod.Response {0} - www.text ({1} bytes)", mMethodName,
                         response.body.size());
  std::string why;
  if (!DeserialiseResponse(response.body, &why)) {
    DebugUtils::LogError("WebMethod.Response {0} - Failed to deserialise response.  Exception {1}, message {2}",
                         mMethodName, "ReplyFormat", why);
    Fail(WebError::Deserialisation, "Failed to deserialise response from " + mMethodName);
    return;
  }
  ResponseSuccess();
}

template <class TResponse, class TEventArgs>
void EmailWebMethod<TResponse, TEventArgs>::Send(const EmailProperties& emailProperties) {
  DebugUtils::LogMessage(MessageFilter::Network, "{0}.Send", mLogName);
  SendRequest(EmailPayload{emailProperties.ParentAddress, emailProperties.TemplateName}.ToJson());
}

template <class TResponse, class TEventArgs>
bool EmailWebMethod<TResponse, TEventArgs>::DeserialiseResponse(std::string_view response, std::string* why) {
  std::optional<RegisterEmailResponse> reply = ReadReply(response, why);
  if (!reply) return false;
  mResponse = TResponse{};
  mResponse.ErrorId = reply->ErrorId;
  mResponse.ErrorMessage = std::move(reply->ErrorMessage);
  mResponse.message = std::move(reply->message);
  return true;
}

template <class TResponse, class TEventArgs>
void EmailWebMethod<TResponse, TEventArgs>::ResponseSuccess() {
  if (mResponse.ErrorId != 0) {
    const EventArgsWebError args = EventArgsWebError::FromServiceId(mResponse.ErrorId, mResponse.ErrorMessage);
    DebugUtils::LogWarning("WebMethod.Response {0} - {1}, {2}", mMethodName, mResponse.ErrorId,
                           engine::EnumName(args.ErrorId));
    if (!Failed.Empty()) Failed.Invoke(*this, args);
    return;
  }
  DebugUtils::LogMessage(MessageFilter::Network, "{0}.ResponseSuccess", mLogName);
  TEventArgs args{mResponse};
  if (!Succeeded.Empty()) Succeeded.Invoke(*this, args);
}

template class EmailWebMethod<RegisterEmailResponse, EventArgsForRegisterEmail>;
template class EmailWebMethod<SendEmailResponse, EventArgsForSendEmail>;

}  // namespace OmrikVault
