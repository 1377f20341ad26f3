/*
 * Fills the localisation manager's hooks with functions that look up the save and context managers
 * when called, so the hooks can be installed before either exists.
 */
#include "frame/localization/LocalizationHost.h"

#include "base/GameContextId.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/save/UserSaveDataManager.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {

void RegisterLocalizationHost() {
  LocalizationManager::Host& host = LocalizationManager::host();
  host.savedLanguage = [] {
    UserSaveDataManager* save = UserSaveDataManager::Get();
    // With no save manager the system language is used, and a choice made then is not stored.
    return save ? save->GetSavedLanguage() : LocalizationManager::GetSystemLanguage();
  };
  host.saveLanguageChoice = [](eLanguage language) {
    if (UserSaveDataManager* save = UserSaveDataManager::Get()) save->SaveLanguageChoice(language);
  };
  host.returnToMainMenu = [] {
    if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::MainMenu, true);
  };
}

}  // namespace OmrikVault
