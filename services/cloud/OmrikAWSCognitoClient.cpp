#include "services/cloud/OmrikAWSCognitoClient.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"
#include "services/cloud/OmrikAWSConfig.h"

namespace OmrikVault::AWS {
namespace {

engine::HttpRequest IdentityCall(std::string_view target, const nlohmann::json& body) {
  engine::HttpRequest r;
  r.method = "POST";
  r.url = OmrikAWSConfig::IdentityEndpoint();
  r.headers = {{"Content-Type", "application/x-amz-json-1.1"},
               {"X-Amz-Target", "AWSCognitoIdentityService." + std::string(target)}};
  r.body = body.dump();
  r.timeoutSeconds = OmrikAWSConfig::RequestTimeoutSeconds();
  return r;
}

// The service's error reply ({"__type": "...#Kind", "message": "..."}) as "Kind: message", or
// what the transfer says went wrong.
std::string FailureOf(const engine::HttpResponse& r) {
  if (r.error == engine::HttpError::Status) {
    auto doc = nlohmann::json::parse(r.errorBody, nullptr, false);
    if (doc.is_object()) {
      std::string kind;
      engine::ReadJsonMember(doc, "__type", &kind);
      if (auto hash = kind.rfind('#'); hash != std::string::npos) kind = kind.substr(hash + 1);
      std::string message = doc.contains("message") && doc["message"].is_string() ? doc["message"].get<std::string>()
                            : doc.contains("Message") && doc["Message"].is_string() ? doc["Message"].get<std::string>()
                                                                                     : "";
      if (!kind.empty() || !message.empty()) return kind + (kind.empty() || message.empty() ? "" : ": ") + message;
    }
  }
  return r.errorText;
}

}  // namespace

void OmrikAWSCognitoClient::Awake() { sInstance = this; }

void OmrikAWSCognitoClient::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
}

std::string OmrikAWSCognitoClient::Region() const { return OmrikAWSConfig::Region(); }

engine::AsyncValuePtr<CredentialsPtr> OmrikAWSCognitoClient::GetCredentialsAsync() {
  const auto now = engine::Clock::Current().UtcNow();
  if (mCredentials && mCredentials->expiration - cRefreshMargin > now) {
    auto ready = std::make_shared<engine::AsyncValue<CredentialsPtr>>();
    ready->Resolve(mCredentials);
    return ready;
  }
  if (mPending && !mPending->isDone()) return mPending;
  mPending = std::make_shared<engine::AsyncValue<CredentialsPtr>>();
  ++mFetches;
  auto op = mPending;
  if (!StartRoutine(Fetch(op), "FetchCredentials")) op->Fail("the identity client is not running");
  return op;
}

engine::Routine OmrikAWSCognitoClient::Fetch(engine::AsyncValuePtr<CredentialsPtr> op) {
  engine::FailUnlessEnded<CredentialsPtr> guard{op, "the identity client was stopped"};
  if (mIdentityId.empty()) {
    auto getId = engine::HttpClient::SendCurrent(IdentityCall("GetId", {{"IdentityPoolId", OmrikAWSConfig::IdentityPool()}}));
    co_await engine::Await(getId);
    if (!getId->response().ok()) {
      op->Fail(FailureOf(getId->response()));
      co_return;
    }
    auto doc = nlohmann::json::parse(getId->response().body, nullptr, false);
    if (!doc.is_object() || !doc.contains("IdentityId") || !doc["IdentityId"].is_string()) {
      op->Fail("the identity service's GetId reply has no identity id");
      co_return;
    }
    mIdentityId = doc["IdentityId"].get<std::string>();
  }

  auto get = engine::HttpClient::SendCurrent(IdentityCall("GetCredentialsForIdentity", {{"IdentityId", mIdentityId}}));
  co_await engine::Await(get);
  if (!get->response().ok()) {
    mIdentityId.clear();  // the id may be gone: the next try asks for a new one
    op->Fail(FailureOf(get->response()));
    co_return;
  }
  auto doc = nlohmann::json::parse(get->response().body, nullptr, false);
  const nlohmann::json* c = doc.is_object() && doc.contains("Credentials") ? &doc["Credentials"] : nullptr;
  auto text = [&](const char* key) -> std::string {
    return c && c->is_object() && c->contains(key) && (*c)[key].is_string() ? (*c)[key].get<std::string>() : "";
  };
  auto creds = std::make_shared<CognitoCredentials>();
  creds->keys = {text("AccessKeyId"), text("SecretKey"), text("SessionToken")};
  creds->identityId = mIdentityId;
  if (creds->keys.accessKeyId.empty() || creds->keys.secretAccessKey.empty() || !c->contains("Expiration") ||
      !(*c)["Expiration"].is_number()) {
    op->Fail("the identity service's credentials reply is incomplete");
    co_return;
  }
  // Seconds since 1970; a time the clock cannot hold is a reply of the wrong form.
  const double expires = engine::JsonAs<double>((*c)["Expiration"]).value_or(-1.0);
  if (!(expires >= 0.0 && expires < 9.0e9)) {
    op->Fail("the identity service's credentials reply has no usable expiration");
    co_return;
  }
  creds->expiration = engine::SystemTime(std::chrono::duration_cast<engine::SystemTime::duration>(
      std::chrono::duration<double>(expires)));
  mCredentials = creds;
  op->Resolve(creds);
}

}  // namespace OmrikVault::AWS
