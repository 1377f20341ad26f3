#include "services/cloud/OmrikAWSConfig.h"

#include <arpa/inet.h>
#include <cctype>

#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"

namespace OmrikVault::AWS {
namespace {

std::string Replace(std::string text, std::string_view what, std::string_view with) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

bool IsRegionName(std::string_view s) {
  if (s.empty() || s.size() > 32) return false;
  for (char c : s)
    if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '-') return false;
  return std::isalpha(static_cast<unsigned char>(s.front())) && std::isdigit(static_cast<unsigned char>(s.back()));
}

// Bucket names: 3 to 63 lower-case letters, digits, dots and hyphens, starting and ending with a
// letter or digit.
bool IsBucketName(std::string_view s) {
  if (s.size() < 3 || s.size() > 63) return false;
  for (char c : s)
    if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '.')
      return false;
  return std::isalnum(static_cast<unsigned char>(s.front())) && std::isalnum(static_cast<unsigned char>(s.back()));
}

}  // namespace

bool OmrikAWSConfig::IS_PROD() { return engine::Settings::GetBool("app.is_prod", true); }
std::string OmrikAWSConfig::AWS_REGION() { return engine::Settings::Get("cloud.region"); }
std::string OmrikAWSConfig::AWS_REGION_PROD() { return engine::Settings::Get("cloud.region_prod"); }
std::string OmrikAWSConfig::AWS_COGNITO() { return engine::Settings::Get("cloud.identity_pool"); }
std::string OmrikAWSConfig::AWS_COGNITO_PROD() { return engine::Settings::Get("cloud.identity_pool_prod"); }
std::string OmrikAWSConfig::AWS_S3_BUCKET() { return engine::Settings::Get("cloud.bucket"); }
std::string OmrikAWSConfig::AWS_S3_BUCKET_PROD() { return engine::Settings::Get("cloud.bucket_prod"); }

std::string OmrikAWSConfig::Region() { return IS_PROD() ? AWS_REGION_PROD() : AWS_REGION(); }
std::string OmrikAWSConfig::IdentityPool() { return IS_PROD() ? AWS_COGNITO_PROD() : AWS_COGNITO(); }
std::string OmrikAWSConfig::Bucket() { return IS_PROD() ? AWS_S3_BUCKET_PROD() : AWS_S3_BUCKET(); }

std::string OmrikAWSConfig::IdentityEndpoint() {
  return Replace(engine::Settings::Get("cloud.identity_endpoint"), "{region}", Region());
}

std::string OmrikAWSConfig::ObjectUrl(std::string_view key) {
  std::string base = Replace(engine::Settings::Get("cloud.storage_endpoint"), "{region}", Region());
  const std::string encodedKey = engine::UrlEncode(key, true);
  if (base.find("{bucket}") != std::string::npos) {
    base = Replace(base, "{bucket}", Bucket());
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + encodedKey;
  }
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/" + Bucket() + "/" + encodedKey;
}

double OmrikAWSConfig::RequestTimeoutSeconds() {
  long long s = engine::Settings::GetInt("cloud.timeout_seconds", 60);
  return s > 0 ? static_cast<double>(s) : 60.0;
}

bool IsIdentityPoolId(std::string_view text) {
  auto colon = text.find(':');
  if (colon == std::string_view::npos || !IsRegionName(text.substr(0, colon))) return false;
  std::string_view uuid = text.substr(colon + 1);
  if (uuid.size() != 36) return false;
  for (std::size_t i = 0; i < uuid.size(); ++i) {
    const char c = uuid[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'a' && c <= 'f')) {
      return false;
    }
  }
  return true;
}

std::vector<std::string> CheckNetworkSettings() {
  using engine::Settings;
  std::vector<std::string> problems;
  auto need = [&](bool ok, std::string_view key, std::string_view form) {
    if (!ok) problems.push_back("setting " + std::string(key) + " must be " + std::string(form));
  };
  need(IsRegionName(OmrikAWSConfig::AWS_REGION()), "cloud.region", "a region name such as eu-west-1");
  need(IsRegionName(OmrikAWSConfig::AWS_REGION_PROD()), "cloud.region_prod", "a region name such as us-east-1");
  need(IsIdentityPoolId(OmrikAWSConfig::AWS_COGNITO()), "cloud.identity_pool", "the region, a colon and a lower-case UUID");
  need(IsIdentityPoolId(OmrikAWSConfig::AWS_COGNITO_PROD()), "cloud.identity_pool_prod",
       "the region, a colon and a lower-case UUID");
  need(OmrikAWSConfig::AWS_COGNITO().starts_with(OmrikAWSConfig::AWS_REGION() + ":"), "cloud.identity_pool",
       "a pool of the region cloud.region");
  need(OmrikAWSConfig::AWS_COGNITO_PROD().starts_with(OmrikAWSConfig::AWS_REGION_PROD() + ":"), "cloud.identity_pool_prod",
       "a pool of the region cloud.region_prod");
  need(IsBucketName(OmrikAWSConfig::AWS_S3_BUCKET_PROD()), "cloud.bucket_prod", "a bucket name");
  need(OmrikAWSConfig::AWS_S3_BUCKET() == OmrikAWSConfig::AWS_S3_BUCKET_PROD() + "-dev", "cloud.bucket",
       "the name of cloud.bucket_prod followed by -dev");
  // Whether the addresses may be reached is CheckAddressSettings' question; this is their form.
  need(Settings::Get("content.activity_endpoint").ends_with("/"), "content.activity_endpoint",
       "an address ending with /");
  in_addr probe{};
  need(inet_pton(AF_INET, Settings::Get("internet_monitor.probe_address").c_str(), &probe) == 1,
       "internet_monitor.probe_address", "a numeric IPv4 address");
  const std::string method = Settings::Get("net.ping_method", "auto");
  need(method == "auto" || method == "icmp" || method == "tcp", "net.ping_method", "auto, icmp or tcp");
  const long long port = Settings::GetInt("net.ping_tcp_port", 443);
  need(port > 0 && port < 65536, "net.ping_tcp_port", "a port number");
  return problems;
}

}  // namespace OmrikVault::AWS
