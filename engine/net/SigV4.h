#pragma once
// Request signing with the cloud's Signature Version 4 (HMAC-SHA256 over a canonical form of the
// request), for object-storage requests made with temporary credentials.
//
// Our own signer rather than libcurl's: libcurl takes the signing time from the system clock, so
// its output cannot be checked against a published example, and whether it signs the session
// token header depends on the libcurl version. This one signs every header the request carries
// (plus host, x-amz-date and x-amz-content-sha256, which it adds), and adds the session token
// as x-amz-security-token when there is one, before signing.
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"

namespace engine {

struct SigV4Credentials {
  std::string accessKeyId;
  std::string secretAccessKey;
  std::string sessionToken;  // empty for long-term keys
};

struct SigV4Scope {
  std::string region;   // "us-east-1"
  std::string service;  // "s3"
};

// The parts of a signature, for tests and for a person tracing a refused request. Holds no key.
struct SigV4Trace {
  std::string canonicalRequest;
  std::string stringToSign;
  std::string signature;
};

// Adds Host, x-amz-date, x-amz-content-sha256, x-amz-security-token (when the credentials carry a
// token) and Authorization to the request. The address's path must already be percent-encoded
// as it is to be sent; the query is put in canonical order for signing only. Returns false (and
// leaves the request unsigned) when the address cannot be read.
bool SignV4(HttpRequest& request, const SigV4Credentials& credentials, const SigV4Scope& scope, SystemTime at,
            SigV4Trace* trace = nullptr);

}  // namespace engine
