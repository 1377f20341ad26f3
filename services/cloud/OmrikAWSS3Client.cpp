/*
 * Fetches one object per call with a signed request and turns the outcome into a single response:
 * the bytes or an error code. Both fetch methods end in the Fetch routine, which waits for
 * credentials, signs and sends the request, waits for the transfer and then judges it. Caller and
 * routine share the operation, which is also resolved when the routine does not start or is
 * stopped, so a waiting caller is not left hanging.
 */
#include "services/cloud/OmrikAWSS3Client.h"

#include <cctype>

#include <pugixml.hpp>

#include "base/DebugUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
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
  // A duplicate that Awake turned away is destroyed too; without this test its end would clear the
  // pointer to the instance still in use.
  if (sInstance == this) sInstance = nullptr;
}

std::string OmrikAWSS3Client::StatusName(long status) {
  std::string_view phrase = engine::HttpReasonPhrase(status);
  if (phrase.empty()) return std::to_string(status);
  // Characters other than letters and digits are dropped and the next letter is raised, while the
  // rest keep their case: "Not Found" gives "NotFound" and "URI Too Long" gives "URITooLong".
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
  return GetObjectToFileAsync(objectKey, {}, engine::HttpRequest{}.maxResponseBytes);
}

GetObjectOperationPtr OmrikAWSS3Client::GetObjectToFileAsync(const std::string& objectKey, const std::string& file,
                                                             std::uint64_t maxBytes) {
  auto op = std::make_shared<GetObjectOperation>();
  if (!StartRoutine(Fetch(objectKey, file, maxBytes, op), "GetObject"))
    op->Resolve({{}, std::string(ContentError::RequestFailed), "the storage client is not running"});
  return op;
}

engine::Routine OmrikAWSS3Client::Fetch(std::string objectKey, std::string file, std::uint64_t maxBytes,
                                        GetObjectOperationPtr op) {
  using Response = AsyncActionResponse<ObjectBytes>;
  // A stopped client still ends the operation, so the caller's callback runs.
  struct EndGuard {
    GetObjectOperationPtr op;
    // Runs when the routine's frame is destroyed, at a normal end or a stop; after a normal end
    // the operation is already done, so nothing is resolved twice.
    ~EndGuard() {
      if (!op->isDone()) op->Resolve({{}, std::string(ContentError::RequestFailed), "the storage client was stopped"});
    }
  } guard{op};

  OmrikAWSCognitoClient* identity = OmrikAWSCognitoClient::Get();
  CredentialsPtr creds;
  if (identity) {
    auto credsOp = identity->GetCredentialsAsync();
    co_await engine::Await(credsOp);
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
  // The address is set before SignV4 runs, since a Signature Version 4 signature covers the host
  // and path and would not match an address changed later.
  request.url = OmrikAWSConfig::ObjectUrl(objectKey);
  request.timeoutSeconds = OmrikAWSConfig::RequestTimeoutSeconds();
  request.bodyFile = file;
  request.maxResponseBytes = static_cast<std::size_t>(maxBytes);
  // The signature's time is the machine's true time, whatever clock the app's date logic reads:
  // the service compares it with its own.
  engine::SignV4(request, creds->keys, {identity->Region(), "s3"}, std::chrono::system_clock::now());
  op->transfer = engine::HttpClient::SendCurrent(std::move(request));
  // This copy keeps the transfer alive until the routine ends, and with it the response that r
  // refers to.
  auto transfer = op->transfer;
  co_await engine::Await(transfer);
  const engine::HttpResponse& r = transfer->response();

  if (r.status != 0) DebugUtils::LogMessage(MessageFilter::Network, "Status code: {0}", static_cast<long long>(r.status));
  Response response;
  // The error is judged before the status because a connection can break after a 200 line has
  // arrived. None and Status leave the response without a code, which sends it on to the status
  // test below.
  switch (r.error) {
    case engine::HttpError::None:
    case engine::HttpError::Status:
      break;
    case engine::HttpError::ConnectionFailed:
    case engine::HttpError::TlsFailed:
      response = {{}, std::string(ContentError::ConnectionFailed), r.errorText};
      break;
    case engine::HttpError::TimedOut:
      response = {{}, std::string(ContentError::TimedOut), r.errorText};
      break;
    case engine::HttpError::WriteFailed:
      response = {{}, std::string(ContentError::InputOutput), r.errorText};
      break;
    default:
      response = {{}, std::string(ContentError::RequestFailed), r.errorText};
      break;
  }
  // Only a transfer that completed is judged by its status; 206 is a part, not the object.
  if (response.ErrorMessage) {
  } else if (r.ok() && r.status >= 200 && r.status < 300 && r.status != 206) {
    response = {r.body, std::nullopt, std::nullopt};
  } else {
    // The service's own error document carries its message; a bare status only its name.
    pugi::xml_document doc;
    // The reply counts as the service's own only if it parses and has a top element named Error: a
    // 403 with such a document gives "WB-403" and its message, a 403 without one "WB-Forbidden".
    const bool serviceError = !r.errorBody.empty() && doc.load_buffer(r.errorBody.data(), r.errorBody.size()) &&
                              doc.child("Error");
    if (serviceError) {
      response = {{}, std::string(ContentError::WebPrefix) + std::to_string(r.status),
                  doc.child("Error").child_value("Message")};
    } else {
      response = {{}, std::string(ContentError::WebPrefix) + StatusName(r.status), std::string(ContentError::NoAdditionalInfo)};
    }
  }
  // A body kept for a response that is not the object (a 206) is not the caller's to find.
  if (response.ErrorMessage && !file.empty()) engine::RemoveFile(file);
  if (response.ErrorMessage) DebugUtils::LogError("{0}", *response.ErrorMessage);
  // Comes last, so a caller that wakes on the result finds a failed download's file already dealt
  // with.
  op->Resolve(std::move(response));
}

}  // namespace OmrikVault::AWS
