/*
 * Looks each value up in engine::Settings under a dotted key whenever a getter is called. Nothing
 * is cached here, so callers should not assume two calls return the same text.
 */
#include "base/ApplicationSettings.h"

#include "engine/io/Settings.h"

namespace OmrikVault {

using engine::Settings;

// The second argument is the fallback: without app.is_prod the app counts as production, and a
// development setup has to say false.
bool ApplicationSpecific::IS_PROD() { return Settings::GetBool("app.is_prod", true); }
// Passes no fallback of its own, unlike IS_PROD; the getters below do the same.
std::string ApplicationSpecific::STORE_FRONT_URL() { return Settings::Get("store_front.url"); }
std::string ApplicationSpecific::LOCALIZATION_WEB_SERVICE_URL() { return Settings::Get("localization.web_service_url"); }
std::string ApplicationSpecific::LOCALIZATION_SPREAD_SHEET_ID() { return Settings::Get("localization.spread_sheet_id"); }
std::string ApplicationSpecific::PARENT_EMAIL_SERVICE_URL_DEV() { return Settings::Get("parent_email.url_dev"); }
std::string ApplicationSpecific::PARENT_EMAIL_SERVICE_URL_PROD() { return Settings::Get("parent_email.url_prod"); }
std::string ApplicationSpecific::PARENT_EMAIL_SERVICE_APIKEY() { return Settings::Get("parent_email.api_key"); }
std::string ApplicationSpecific::TWITTER_URL() { return Settings::Get("social.twitter_url"); }
std::string ApplicationSpecific::FACEBOOK_URL() { return Settings::Get("social.facebook_url"); }
std::string ApplicationSpecific::INSTAGRAM_URL() { return Settings::Get("social.instagram_url"); }
std::string ApplicationSpecific::YOUTUBE_URL() { return Settings::Get("social.youtube_url"); }

}  // namespace OmrikVault
