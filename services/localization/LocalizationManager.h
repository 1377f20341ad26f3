#pragma once
// The localisation manager: the interface language, its main text table, the tables that scenes
// bring with them (modules), the storybook status table and the profanity list.
//
// Resource paths (the resource store, no extension):
//   main table          "XML/Localization/LocalizedText_" + four-letter identifier
//   module table        "XML/Localization/LocalizedText_" + module name + "_" + identifier
//   status table        "XML/Localization/LocalizationStatus"
//   profanity list      "XML/Localization/Profanity/LocalizedProfanityText_" + two-letter identifier
// A table is a DictionarySerializable<string, string> in its XML form; values may spell line
// breaks and tabs as backslash-n and backslash-t, which are unescaped on load.
//
// Loading completes inside the call that starts it. The save and the context switch live in
// higher libraries; they plug in through Host (see RegisterLocalizationHost in the frame).
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "base/DictionarySerializable.h"
#include "base/OmrikSingleton.h"
#include "base/eLanguage.h"

namespace OmrikVault {

class LocalizationModule;

using LocalizedTextTable = DictionarySerializable<std::string, std::string>;

class LocalizationManager : public OmrikSingleton<LocalizationManager> {
 public:
  static constexpr std::string_view COVERAGE_FEEDBACK = "XXXXXXXXXXXX";
  static constexpr std::string_view cTablePath = "XML/Localization/LocalizedText_";
  static constexpr std::string_view cStatusPath = "XML/Localization/LocalizationStatus";
  static constexpr std::string_view cProfanityPath = "XML/Localization/Profanity/LocalizedProfanityText_";
  static constexpr std::string_view cStatusPrefix = "LocalisationStatus_";
  static constexpr std::string_view cFallbackIdentifier = "en-US";

  // What the manager asks of the save and of the context switch. Unset hooks: the device
  // language, no saving, no context change.
  struct Host {
    // The saved language; saves the device language first when the save holds none.
    std::function<eLanguage()> savedLanguage;
    // Stores the choice and writes the save at once.
    std::function<void(eLanguage)> saveLanguageChoice;
    // Back to the main menu behind the loading screen.
    std::function<void()> returnToMainMenu;
  };
  static Host& host();

  // Editor settings.
  bool TestCoverage = false;
  eLanguage DummyLanguageChooser = eLanguage::English;
  // The languages offered, in the order the language popup shows them and the device match
  // tries them.
  std::vector<eLanguage> SupportedLanguages = AllLanguages();

  // Start-up entry: logs and sets up the saved (or device) language.
  void Initialize();
  void InitLocalisation();
  eLanguage GetAppLanguage();
  eLanguage AppLanguage() const { return mAppLanguage; }
  // The device language mapped onto the live manager's SupportedLanguages (all eleven when no
  // manager runs); English when none matches.
  static eLanguage GetSystemLanguage();
  // Sets up the language and, unless from an editor tool, returns to the main menu.
  void ChangeLanguage(eLanguage newLanguage, bool inEditorTool);
  void SetUpLanguage(eLanguage language);

  // The text of a tag: the main table, else the first registered module holding it, else
  // "[NOTXT: " + tag + "]".
  std::string RequestText(std::string_view tag) const;
  // The raw value of a tag in another language's table, read afresh.
  std::future<std::string> RequestText(std::string_view tag, eLanguage overrideLanguage) const;
  // The text through the live manager; "LocMgr is null" (with a warning) when none runs.
  static std::string RequestTextOrNull(std::string_view tag);
  bool HasText(std::string_view tag) const;
  // False for an empty or blank text and for a tag that no table holds.
  bool IsTextLocalisedForCurrentLanguage(std::string_view tag) const;

  bool IsBookLocalised(std::string_view bookTag, eLanguage language);
  bool IsBookLocalisedForCurrentLanguage(std::string_view bookTag) { return IsBookLocalised(bookTag, mAppLanguage); }

  void LoadProfaneWords(eLanguage language);
  // False when the lower-cased text holds a listed word (lower-cased) anywhere.
  bool IsAnAcceptableWord(std::string_view text) const;
  const std::vector<std::string>& ProfaneWords() const { return mProfaneWords; }

  static std::string GetLanguageFourLetterIdentifier(eLanguage language);
  std::string GetCurrentLanguageFourLetterIdentifier() const { return GetLanguageFourLetterIdentifier(mAppLanguage); }
  static std::string GetTwoLetterCountryCode(eLanguage language);
  static std::string GetLanguageTwoLetterIdentifier(eLanguage language);
  // The language of an identifier; std::invalid_argument for any other code.
  static eLanguage GetLanguageFromIdentifier(std::string_view code);
  static std::vector<eLanguage> AllLanguages();

  // Called by LocalizationModule only.
  void RegisterModule(LocalizationModule& module);
  void UnloadModule(LocalizationModule& module);
  std::size_t ModuleCount() const { return mModuleDictionaries.size(); }

  // A table by resource stem and identifier, with the English fallback; empty when neither
  // loads. Values are taken as written.
  static LocalizedTextTable LoadLocalizationTextDictionary(std::string_view path, std::string_view identifier);

  // The main table of AppLanguage: cleared and refilled by each language set-up.
  LocalizedTextTable mMainDictionary;

 private:
  eLanguage mAppLanguage = eLanguage::English;
  std::vector<std::pair<std::string, engine::Handle<LocalizationModule>>> mModuleDictionaries;
  std::vector<std::string> mProfaneWords;
  LocalizedTextTable mLocalisationStatusDictionary;
};

}  // namespace OmrikVault
