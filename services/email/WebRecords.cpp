#include "services/email/WebRecords.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "base/DebugUtils.h"
#include "engine/io/Json.h"

namespace OmrikVault {

std::string EmailPayload::ToJson() const {
  nlohmann::ordered_json body;
  body["email"] = email;
  body["template"] = template_;
  return body.dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace);
}

std::optional<RegisterEmailResponse> ReadReply(std::string_view text, std::string* why) {
  auto fail = [&](const char* reason) -> std::optional<RegisterEmailResponse> {
    if (why) *why = reason;
    return std::nullopt;
  };
  std::string parseError;
  std::optional<nlohmann::json> json = engine::ParseJsonLimited(text, &parseError);
  if (!json) return fail(text.empty() ? "the reply is empty" : "the reply is not JSON");
  if (!json->is_object()) return fail("the reply is not a JSON object");
  RegisterEmailResponse reply;
  if (auto id = json->find("ErrorId"); id != json->end() && !id->is_null()) {
    if (!id->is_number_integer()) return fail("ErrorId is not an integer");
    const auto value = id->get<long long>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      return fail("ErrorId is out of range");
    reply.ErrorId = static_cast<std::int32_t>(value);
  }
  for (auto [name, field] : {std::pair{"ErrorMessage", &reply.ErrorMessage}, std::pair{"message", &reply.message}}) {
    auto member = json->find(name);
    if (member == json->end() || member->is_null()) continue;
    if (!member->is_string()) return fail("a text member is not a string");
    *field = member->get<std::string>();
  }
  return reply;
}

EventArgsWebError EventArgsWebError::FromServiceId(std::int32_t id, std::string message) {
  EventArgsWebError args;
  args.ErrorMessage = std::move(message);
  if (auto known = engine::EnumFromNumber<WebError>(id)) {
    args.ErrorId = *known;
  } else {
    // The service's message is left out of the line: it may echo the address.
    DebugUtils::LogError("EventArgsWebError - error id {0} is not defined, need to add to the WebError enum.", id);
    args.ErrorId = WebError::Unknown;
  }
  return args;
}

}  // namespace OmrikVault
