#include "services/cloud/AddressSettings.h"

#include "engine/io/Settings.h"
#include "engine/net/AddressRules.h"
#include "services/cloud/OmrikAWSConfig.h"

namespace OmrikVault::AWS {

std::vector<std::string> CheckAddressSettings() {
  using engine::AddressRule;
  using engine::Settings;
  std::vector<std::string> problems;
  auto check = [&](const char* key, const std::string& url, AddressRule rule) {
    if (auto why = engine::CheckAddress(url, rule))
      problems.push_back("setting " + std::string(key) + " must be " +
                         (rule == AddressRule::Shown ? "an https address" : "an https address (http only to loopback)") +
                         ": " + *why);
  };
  auto optional = [&](const char* key, AddressRule rule) {
    const std::string url = Settings::Get(key);
    if (!url.empty()) check(key, url, rule);
  };
  // The cloud addresses as they are used, their {region} and {bucket} filled in.
  check("cloud.identity_endpoint", OmrikAWSConfig::IdentityEndpoint(), AddressRule::Reached);
  check("cloud.storage_endpoint", OmrikAWSConfig::ObjectUrl("key"), AddressRule::Reached);
  check("content.activity_endpoint", Settings::Get("content.activity_endpoint"), AddressRule::Reached);
  for (const char* key : {"store_front.url", "parent_email.url_dev", "parent_email.url_prod",
                          "localization.web_service_url", "remote_config.url"})
    optional(key, AddressRule::Reached);
  for (const char* key : {"social.twitter_url", "social.facebook_url", "social.instagram_url", "social.youtube_url"})
    optional(key, AddressRule::Shown);
  if (const std::string ca = Settings::Get("net.ca_file"); !ca.empty())
    if (auto why = engine::CheckCaFile(ca)) problems.push_back("setting net.ca_file must name a readable PEM file: " + *why);
  return problems;
}

}  // namespace OmrikVault::AWS
