#pragma once
// The storage client: whole objects from the content bucket, signed with the identity client's
// temporary credentials (Signature Version 4).
//
// Outcomes, all in the response (the operation itself never fails):
// - 2xx: the bytes, no code;
// - the service's own error reply (an <Error> document): "WB-" + the status number, with the
//   service's message;
// - another status outside 2xx: "WB-" + the reason phrase in camel case ("WB-NotModified"), or the
//   number when the status has none, with "No adittional info provided";
// - no credentials: "CA-0001"; credentials refused: "CA-0002" with the service's message;
// - a transfer that did not complete, whatever status line came before it: "NET-0001" when the
//   connection failed or broke off (refused, reset, a body short of its length, TLS),
//   "NET-0002" when no whole answer came in time, "NET-0003" for any other failure of the
//   request; a body that could not be stored: "ESAB-0005";
// - 206 Partial Content is not the object (nothing asked for a part): "WB-PartialContent".
#include <memory>
#include <string>

#include "engine/core/AsyncValue.h"
#include "engine/core/Component.h"
#include "engine/net/HttpClient.h"
#include "services/cloud/AsyncActionResponse.h"

namespace OmrikVault::AWS {

// A running object fetch, with the download's progress once the request is under way.
class GetObjectOperation : public engine::AsyncValue<AsyncActionResponse<ObjectBytes>> {
 public:
  engine::HttpOperationPtr transfer;  // null until the credentials are there
  std::uint64_t bytesReceived() const { return transfer ? transfer->bytesReceived() : 0; }
  std::uint64_t bytesTotal() const { return transfer ? transfer->bytesTotal() : 0; }
};
using GetObjectOperationPtr = std::shared_ptr<GetObjectOperation>;

class OmrikAWSS3Client : public engine::Component {
 public:
  // The instance that woke first, or null; a later one removes itself.
  static OmrikAWSS3Client* Get() { return sInstance; }

  void Awake() override;
  void OnDestroy() override;

  GetObjectOperationPtr GetObjectAsync(const std::string& objectKey);
  // The same, the object streamed into `file` instead of memory (Data stays empty): the file is
  // there, flushed, exactly when the response carries no code, and removed otherwise. A declared
  // length above maxBytes is refused before a byte is stored, and a body without one is stopped
  // there ("NET-0003").
  GetObjectOperationPtr GetObjectToFileAsync(const std::string& objectKey, const std::string& file,
                                             std::uint64_t maxBytes);

  // "WB-" code of a status without an error document: the reason phrase in camel case, or the
  // number.
  static std::string StatusName(long status);

 private:
  engine::Routine Fetch(std::string objectKey, std::string file, std::uint64_t maxBytes, GetObjectOperationPtr op);
  static inline OmrikAWSS3Client* sInstance = nullptr;
};

}  // namespace OmrikVault::AWS
