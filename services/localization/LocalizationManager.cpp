#include "services/localization/LocalizationManager.h"

#include "engine/core/Application.h"
#include "frame/DebugUtils.h"

namespace OmrikVault {

eLanguage LocalizationManager::GetSystemLanguage() {
  auto parsed = engine::EnumParse<eLanguage>(engine::Application::systemLanguage());
  return parsed.value_or(eLanguage::English);
}

void LocalizationManager::Initialize() {
  mAppLanguage = GetSystemLanguage();
  DebugUtils::LogMessage(MessageFilter::Game, "LocalizationManager.Initialize: {0}", mAppLanguage);
}

}  // namespace OmrikVault
