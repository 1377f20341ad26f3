#include "services/localization/LocalizationManager.h"

#include "engine/core/Application.h"
#include "base/DebugUtils.h"

namespace OmrikVault {

eLanguage LocalizationManager::GetSystemLanguage() {
  auto parsed = engine::EnumParse<eLanguage>(engine::Application::systemLanguage());
  return parsed.value_or(eLanguage::English);
}

std::string LocalizationManager::RequestText(std::string_view tag) const {
  if (auto it = mMainDictionary.find(tag); it != mMainDictionary.end()) return it->second;
  return "[NOTXT: " + std::string(tag) + "]";
}

bool LocalizationManager::IsTextLocalisedForCurrentLanguage(std::string_view tag) const {
  const std::string text = RequestText(tag);
  return text.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
}

void LocalizationManager::Initialize() {
  mAppLanguage = GetSystemLanguage();
  DebugUtils::LogMessage(MessageFilter::Game, "LocalizationManager.Initialize: {0}", mAppLanguage);
}

}  // namespace OmrikVault
