#pragma once
// Where the cloud content lives: region, identity pool and bucket of the development and the
// production stage, and the service addresses. Every value is a setting (data/settings.json, the
// user file, the environment); CheckNetworkSettings() checks their forms when settings load.
//
// An identity-pool id is the region name, a colon and a 36-character lower-case UUID; the
// development bucket is the production bucket's name followed by "-dev". The service addresses
// are https (http only to loopback, for the local content server; CheckAddressSettings) and may
// hold {region} and {bucket}; a storage address without {bucket} is used path-style (address/bucket/key).
#include <string>
#include <string_view>
#include <vector>

namespace OmrikVault::AWS {

class OmrikAWSConfig {
 public:
  static bool IS_PROD();  // setting app.is_prod
  static std::string AWS_REGION();
  static std::string AWS_REGION_PROD();
  static std::string AWS_COGNITO();
  static std::string AWS_COGNITO_PROD();
  static std::string AWS_S3_BUCKET();
  static std::string AWS_S3_BUCKET_PROD();

  // The column in use (production when IS_PROD).
  static std::string Region();
  static std::string IdentityPool();
  static std::string Bucket();

  static std::string IdentityEndpoint();
  // The address of an object; the key's characters are percent-encoded, '/' kept.
  static std::string ObjectUrl(std::string_view key);
  static double RequestTimeoutSeconds();
};

// Whether a text has the identity-pool id form ("us-east-1:" + lower-case UUID).
bool IsIdentityPoolId(std::string_view text);

// The problems with the cloud, content and probe settings, one line each, naming the key (values
// are not repeated: some are secrets). Empty when all is well.
std::vector<std::string> CheckNetworkSettings();

}  // namespace OmrikVault::AWS
