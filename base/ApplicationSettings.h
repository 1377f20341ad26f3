#pragma once
// Fixed settings of this application that the services read where they need them. The
// addresses and credentials of outside services are run settings (data/settings.json, a user
// file, environment overrides), so that no build carries a real key and tests can point every
// endpoint at loopback.
#include <string>
#include <string_view>

namespace OmrikVault {

class ApplicationSpecific {
 public:
  static constexpr std::string_view NAME = "OmrikVault";
  static bool IS_PROD();
  static std::string STORE_FRONT_URL();
  static std::string LOCALIZATION_WEB_SERVICE_URL();
  static std::string LOCALIZATION_SPREAD_SHEET_ID();
  static std::string PARENT_EMAIL_SERVICE_URL_DEV();
  static std::string PARENT_EMAIL_SERVICE_URL_PROD();
  static std::string PARENT_EMAIL_SERVICE_APIKEY();
  static std::string TWITTER_URL();
  static std::string FACEBOOK_URL();
  static std::string INSTAGRAM_URL();
  static std::string YOUTUBE_URL();
};

// The build number record; nothing fills or reads it.
struct BuildVersion {
  std::string BuildNumber;
};

// Message names kept for the app's message channel; nothing sends or receives them.
struct TextMessageEvents {
  static constexpr std::string_view LANGUAGE_CHANGED = "LanguageSelected";
  static constexpr std::string_view PIN_SUCCESS = "PinSuccess";
  static constexpr std::string_view PARENTS_CORNER_UP = "ParentsCorner";
};

// Holder of native platform bindings; none are needed on this platform.
class OmrikNativeBindings {};

}  // namespace OmrikVault
