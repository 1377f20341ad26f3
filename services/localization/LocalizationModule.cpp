/*
 * Fills a scene's text table for the app language and then signs it up with the manager, so
 * lookups find it ready; destruction signs it off. With no live manager it stays unloaded and
 * unregistered.
 */
#include "services/localization/LocalizationModule.h"

#include "engine/core/GameObject.h"
#include "base/DebugUtils.h"
#include "base/TextEscapes.h"

namespace OmrikVault {

void LocalizationModule::Awake() {
  if (mUniqueModuleName.empty())
    DebugUtils::AssertMessage(false,
                              " Unique Id of LocalizationModule can not me empty please set a mUniqueModuleName in plexon{0}",
                              gameObject().name());
  LocalizationManager* manager = LocalizationManager::Get();
  if (!manager) return;
  const std::string path = std::string(LocalizationManager::cTablePath) + mUniqueModuleName + "_";
  const LocalizedTextTable table = LocalizationManager::LoadLocalizationTextDictionary(
      path, manager->GetCurrentLanguageFourLetterIdentifier());
  ActiveModuleText.Clear();
  // The loader returns values as written, so escapes are resolved here.
  for (const auto& [key, value] : table) ActiveModuleText.TryAdd(key, ReplaceCharacterEscapeSequences(value));
  manager->RegisterModule(*this);
}

void LocalizationModule::OnDestroy() {
  // The manager may already be gone at shutdown, and then there is no registry left to leave.
  if (LocalizationManager* manager = LocalizationManager::Get()) manager->UnloadModule(*this);
}

std::string LocalizationModule::GetLocalizationText(const std::string& textId) const {
  const std::string* text = ActiveModuleText.Find(textId);
  return text ? *text : std::string();
}

}  // namespace OmrikVault
