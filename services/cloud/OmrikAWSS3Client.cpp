#include "services/cloud/OmrikAWSS3Client.h"

#include <cctype>

#include <pugixml.hpp>

#include "base/DebugUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/net/SigV4.h"
#include "services/cloud/ContentErrorCodes.h"
#include "services/cloud/OmrikAWSCognitoClient.h"
#include "services/cloud/OmrikAWSConfig.h"

namespace OmrikVault::AWS {

void OmrikAWSS3Client::Awake() {
  if (sInstance && sInstance != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  sInstance = this;
}

void OmrikAWSS3Client::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
}

std::string OmrikAWSS3Client::StatusName(long status) {
  std::string_view phrase = engine::HttpReasonPhrase(status);
  if (phrase.empty()) return std::to_string(status);
  std::string name;
  bool upper = true;
  for (char c : phrase) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

GetObjectOperationPtr OmrikAWSS3Client::GetObjectAsync(const std::string& objectKey) {
  auto op = std::make_shared<GetObjectOperation>();
  if (!StartRoutine(Fetch(objectKey, op), "GetObject"))
    op->Resolve({{}, std::string(ContentError::RequestFailed), "the storage client is not running"});
  return op;
}

engine::Routine OmrikAWSS3Client::Fetch(std::string objectKey, GetObjectOperationPtr op) {
  using Response = AsyncActionResponse<ObjectBytes>;
  // A stopped client still ends the operation, so the caller's callback runs.
  struct EndGuard {
    GetObjectOperationPtr op;
    ~EndGuard() {
      if (!op->isDone()) op->Resolve({{}, std::string(ContentError::RequestFailed), "the storage client was stopped"});
    }
  } guard{op};

  OmrikAWSCognitoClient* identity = OmrikAWSCognitoClient::Get();
  CredentialsPtr creds;
  if (identity) {
    auto credsOp = identity->GetCredentialsAsync();
    co_await credsOp;
    if (credsOp->failed()) {
      DebugUtils::LogError("{0}", std::string(ContentError::CredentialsFailed));
      op->Resolve({{}, std::string(ContentError::CredentialsFailed), credsOp->failure()});
      co_return;
    }
    creds = credsOp->value();
  }
  if (!creds) {
    op->Resolve({{}, std::string(ContentError::NoCredentials), std::string(ContentError::NoCredentialsDetail)});
    co_return;
  }

  engine::HttpRequest request;
  request.url = OmrikAWSConfig::ObjectUrl(objectKey);
  request.timeoutSeconds = OmrikAWSConfig::RequestTimeoutSeconds();
  // The signature's time is the machine's true time, whatever clock the app's date logic reads:
  // the service compares it with its own.
  engine::SignV4(request, creds->keys, {identity->Region(), "s3"}, std::chrono::system_clock::now());
  op->transfer = engine::HttpClient::SendCurrent(std::move(request));
  auto transfer = op->transfer;
  co_await transfer;
  const engine::HttpResponse& r = transfer->response();

  if (r.status != 0) DebugUtils::LogMessage(MessageFilter::Network, "Status code: {0}", static_cast<long long>(r.status));
  Response response;
  if (r.status == 0 || r.error == engine::HttpError::TooLarge || r.error == engine::HttpError::Cancelled) {
    std::string_view code = r.error == engine::HttpError::ConnectionFailed || r.error == engine::HttpError::TlsFailed
                                ? ContentError::ConnectionFailed
                            : r.error == engine::HttpError::TimedOut ? ContentError::TimedOut
                                                                       : ContentError::RequestFailed;
    response = {{}, std::string(code), r.errorText};
  } else if (r.status >= 200 && r.status < 300 && r.ok()) {
    response = {r.body, std::nullopt, std::nullopt};
  } else {
    // The service's own error document carries its message; a bare status only its name.
    pugi::xml_document doc;
    const bool serviceError = !r.errorBody.empty() && doc.load_buffer(r.errorBody.data(), r.errorBody.size()) &&
                              doc.child("Error");
    if (serviceError) {
      response = {{}, std::string(ContentError::WebPrefix) + std::to_string(r.status),
                  doc.child("Error").child_value("Message")};
    } else {
      response = {{}, std::string(ContentError::WebPrefix) + StatusName(r.status), std::string(ContentError::NoAdditionalInfo)};
    }
  }
  if (response.ErrorMessage) DebugUtils::LogError("{0}", *response.ErrorMessage);
  op->Resolve(std::move(response));
}

}  // namespace OmrikVault::AWS
