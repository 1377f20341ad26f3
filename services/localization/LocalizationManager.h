#pragma once
// The localisation manager: the interface language and its text table.
#include <string>

#include "frame/OmrikSingleton.h"
#include "frame/eLanguage.h"

namespace OmrikVault {

class LocalizationManager : public OmrikSingleton<LocalizationManager> {
 public:
  // Picks the saved language, else the device language.
  void Initialize();
  // The device language, English when the device's is not supported.
  static eLanguage GetSystemLanguage();
  eLanguage AppLanguage() const { return mAppLanguage; }

 private:
  eLanguage mAppLanguage = eLanguage::English;
};

}  // namespace OmrikVault
