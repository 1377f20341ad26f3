#pragma once
// The identity client: temporary storage credentials for this install from the identity pool,
// through the identity service's two unauthenticated calls (GetId, then
// GetCredentialsForIdentity; JSON 1.1 over HTTPS POST).
//
// Credentials are kept until shortly before they expire (cRefreshMargin) and then fetched anew;
// callers that ask while a fetch is under way share that fetch, so a burst of downloads costs
// one round trip. The identity id is kept for the run. Nothing of the credentials is logged.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/AsyncValue.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/net/SigV4.h"

namespace OmrikVault::AWS {

struct CognitoCredentials {
  engine::SigV4Credentials keys;
  engine::SystemTime expiration{};
  std::string identityId;
};

using CredentialsPtr = std::shared_ptr<const CognitoCredentials>;

class OmrikAWSCognitoClient : public engine::Component {
 public:
  static constexpr std::chrono::minutes cRefreshMargin{5};

  // The instance that woke last, or null.
  static OmrikAWSCognitoClient* Get() { return sInstance; }

  void Awake() override;
  void OnDestroy() override;

  // The storage region (the production or development column of the settings).
  std::string Region() const;

  // Credentials: the kept ones while they have more than cRefreshMargin left, else a fetch. A
  // refused or failed fetch fails the operation with the service's message.
  engine::AsyncValuePtr<CredentialsPtr> GetCredentialsAsync();

  CredentialsPtr mCredentials;  // the last credentials fetched
  int fetchCount() const { return mFetches; }

 private:
  engine::Routine Fetch(engine::AsyncValuePtr<CredentialsPtr> op);

  engine::AsyncValuePtr<CredentialsPtr> mPending;
  std::string mIdentityId;
  int mFetches = 0;
  static inline OmrikAWSCognitoClient* sInstance = nullptr;
};

}  // namespace OmrikVault::AWS
