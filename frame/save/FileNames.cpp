/*
 * Builds file names from a language code, which is not checked against STORE_FRONT_LANGUAGES, or
 * from a date-time, whose zero-padded fields make names sort by time.
 */
#include "frame/save/FileNames.h"

#include <cstdio>

namespace OmrikVault {

std::string FileNames::StoreFrontFileName(std::string_view languageCode) {
  return "store_front_" + std::string(languageCode) + std::string(XML_EXTENSION);
}

std::string FileNames::GetFromDateTime(const engine::DateTime& time) {
  char text[64];
  // Milliseconds are cut, not rounded: 9,999 ticks give 000.
  std::snprintf(text, sizeof text, "%04d_%02d_%02d_%02d_%02d_%02d_%03d", time.Year(), time.Month(), time.Day(),
                time.Hour(), time.Minute(), time.Second(),
                static_cast<int>(time.FractionTicks() / (engine::DateTime::kTicksPerSecond / 1000)));
  return text;
}

}  // namespace OmrikVault
