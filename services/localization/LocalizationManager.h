#pragma once
// The localisation manager: the interface language and its text table.
#include <map>
#include <string>
#include <string_view>

#include "base/OmrikSingleton.h"
#include "base/eLanguage.h"

namespace OmrikVault {

class LocalizationManager : public OmrikSingleton<LocalizationManager> {
 public:
  // Picks the saved language, else the device language.
  void Initialize();
  // The device language, English when the device's is not supported.
  static eLanguage GetSystemLanguage();
  eLanguage AppLanguage() const { return mAppLanguage; }

  // The text of a tag in the current language; "[NOTXT: " + tag + "]" when no table holds it.
  std::string RequestText(std::string_view tag) const;
  // True unless the tag's text is empty or white space (a missing tag counts as present).
  bool IsTextLocalisedForCurrentLanguage(std::string_view tag) const;

  // The current language's table, tag to text.
  std::map<std::string, std::string, std::less<>> mMainDictionary;

 private:
  eLanguage mAppLanguage = eLanguage::English;
};

}  // namespace OmrikVault
