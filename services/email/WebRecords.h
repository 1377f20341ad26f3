#pragma once
// The records of the parent e-mail service: what a request carries, what a reply holds, and the
// event data of the client's results.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/email/WebError.h"

namespace OmrikVault {

struct EmailProperties {
  std::string ParentAddress;
  std::string TemplateName;
};

// The request body: {"email":...,"template":...}, one line, no blanks between the tokens.
struct EmailPayload {
  std::string email;
  std::string template_;

  // The JSON text in ASCII. A character outside ASCII is written as a \u escape (a surrogate
  // pair above U+FFFF), so the service reads the address exactly as entered; bytes that are not
  // UTF-8 become U+FFFD.
  std::string ToJson() const;
};

struct WebResponse {
  std::int32_t ErrorId = 0;
  std::string ErrorMessage;
};

struct RegisterEmailResponse : WebResponse {
  std::string message;
};

struct SendEmailResponse : WebResponse {
  std::string message;
};

// Reads a reply object: "ErrorId", "ErrorMessage" and "message" fill the fields, absent members
// keep 0 or no text. Nothing when the text is not a JSON object or a member has the wrong type;
// `why` then says what was wrong without quoting the text (a reply may echo the address).
std::optional<RegisterEmailResponse> ReadReply(std::string_view text, std::string* why = nullptr);

struct EventArgsWebError {
  WebError ErrorId = WebError::NotSet;
  std::string ErrorMessage;

  // From a service's id: an id that WebError does not define becomes Unknown, after an error
  // line that names the id.
  static EventArgsWebError FromServiceId(std::int32_t id, std::string message);
};

struct EventArgsForRegisterEmail {
  RegisterEmailResponse Response;
};

struct EventArgsForSendEmail {
  SendEmailResponse Response;
};

}  // namespace OmrikVault
