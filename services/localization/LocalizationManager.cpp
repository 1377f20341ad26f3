/*
 * Turns a language choice into a filled text table and answers text requests from it. Set-up takes
 * the saved or device language, records it, offers it to the save hook, reloads the main table and
 * then has the notifications rescheduled. Table loading falls back to English when the wanted file
 * is missing or damaged, and drops entries that are not UTF-8 before lookups can see them. Text
 * requests try the main table first and then the registered modules. The storybook status and the
 * profanity words live in separate caches, filled by their own calls and untouched by a language
 * change.
 */
#include "services/localization/LocalizationManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/io/Resources.h"
#include "engine/text/Utf8.h"
#include "engine/text/FontLibrary.h"
#include "engine/xml/XmlSerializer.h"
#include "base/DebugUtils.h"
#include "base/TextEscapes.h"
#include "services/localization/LocalizationModule.h"
#include "services/notifications/OmrikLocalNotificationManager.h"

namespace OmrikVault {
namespace {

// One row per supported language. Row order matters: AllLanguages copies it, and the device match
// walks that copy when no manager is live. Both Chinese rows share "CH", so a two-letter
// identifier cannot tell them apart, and they read the same profanity list.
struct Identifiers {
  eLanguage language;
  std::string_view fourLetter;
  std::string_view twoLetter;
};

// Dutch and Japanese spell their identifier with an underscore; the resource names follow.
constexpr Identifiers kIdentifiers[] = {
    {eLanguage::English, "en-US", "EN"},           {eLanguage::French, "fr-FR", "FR"},
    {eLanguage::Italian, "it-IT", "IT"},           {eLanguage::German, "de-DE", "DE"},
    {eLanguage::Spanish, "es-ES", "ES"},           {eLanguage::Portuguese, "pt-BR", "PT"},
    {eLanguage::Russian, "ru-RU", "RU"},           {eLanguage::Dutch, "nl_NL", "NL"},
    {eLanguage::ChineseSimplified, "zh-CN", "CH"}, {eLanguage::ChineseTraditional, "zh-TW", "CH"},
    {eLanguage::Japanese, "ja_JP", "JA"},
};

const Identifiers* Find(eLanguage language) {
  for (const Identifiers& ids : kIdentifiers)
    if (ids.language == language) return &ids;
  return nullptr;
}

// The member name, or the number of a value without one.
std::string LanguageName(eLanguage language) {
  std::string_view name = engine::EnumName(language);
  return name.empty() ? std::to_string(static_cast<int>(language)) : std::string(name);
}

void LogUnsupported(eLanguage language) { DebugUtils::LogError("Got unsupported language {0}", LanguageName(language)); }

// The table's texts; an id or text that is not UTF-8 is left out (so the text is missing, as an
// absent one is), with one warning naming the id, since every later step expects UTF-8.
std::optional<LocalizedTextTable> Parse(const std::string& text, std::string_view name) {
  engine::XmlResult<LocalizedTextTable> table = engine::XmlDeserialize<LocalizedTextTable>(text);
  if (!table) return std::nullopt;
  bool allValid = true;
  // A first pass only checks, so that a table without bad entries is moved out whole and the
  // entry-by-entry copy is paid for only when something must be dropped.
  for (const auto& [key, value] : *table) allValid = allValid && engine::utf8::IsWellFormed(key) && engine::utf8::IsWellFormed(value);
  if (allValid) return std::move(table).Value();
  LocalizedTextTable checked;
  for (const auto& [key, value] : *table) {
    if (engine::utf8::IsWellFormed(key) && engine::utf8::IsWellFormed(value)) {
      checked.TryAdd(key, value);
    } else {
      DebugUtils::LogWarning("The text {0} of {1} is not UTF-8 and is left out",
                             engine::utf8::IsWellFormed(key) ? key : std::string("(an id that is not UTF-8)"), name);
    }
  }
  return checked;
}

// ASCII letters only: other characters, multi-byte sequences included, stay as they are.
std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

LocalizationManager::Host& LocalizationManager::host() {
  static Host h;
  return h;
}

std::vector<eLanguage> LocalizationManager::AllLanguages() {
  std::vector<eLanguage> all;
  for (const Identifiers& ids : kIdentifiers) all.push_back(ids.language);
  return all;
}

std::string LocalizationManager::GetLanguageFourLetterIdentifier(eLanguage language) {
  if (const Identifiers* ids = Find(language)) return std::string(ids->fourLetter);
  LogUnsupported(language);
  return {};
}

std::string LocalizationManager::GetLanguageTwoLetterIdentifier(eLanguage language) {
  if (const Identifiers* ids = Find(language)) return std::string(ids->twoLetter);
  LogUnsupported(language);
  return "EN";
}

std::string LocalizationManager::GetTwoLetterCountryCode(eLanguage language) {
  const std::string four = GetLanguageFourLetterIdentifier(language);
  // Skips two letters and one separator, whichever it is: "pt-BR" gives "BR" and "nl_NL" gives
  // "NL". An unsupported language yields an empty identifier, and the length test keeps substr
  // from throwing on it.
  return four.size() > 3 ? four.substr(3) : std::string();
}

eLanguage LocalizationManager::GetLanguageFromIdentifier(std::string_view code) {
  // The codes callers have always passed ("nl-NL", "ja-jP"), and the table's own spellings.
  static constexpr std::pair<std::string_view, eLanguage> kCodes[] = {
      {"en-US", eLanguage::English},           {"fr-FR", eLanguage::French},
      {"it-IT", eLanguage::Italian},           {"de-DE", eLanguage::German},
      {"es-ES", eLanguage::Spanish},           {"pt-BR", eLanguage::Portuguese},
      {"ru-RU", eLanguage::Russian},           {"nl-NL", eLanguage::Dutch},
      {"nl_NL", eLanguage::Dutch},             {"zh-CN", eLanguage::ChineseSimplified},
      {"zh-TW", eLanguage::ChineseTraditional}, {"ja-jP", eLanguage::Japanese},
      {"ja_JP", eLanguage::Japanese},
  };
  // The comparison is exact, case and separator included; a code outside the list throws, so
  // callers must be ready to catch or pass only listed spellings.
  for (const auto& [text, language] : kCodes)
    if (text == code) return language;
  throw std::invalid_argument("Unsupported language code " + std::string(code) + " not present in dictionary!");
}

std::vector<engine::LocaleLanguage> LocalizationManager::LocaleLanguages() {
  return {{"en", "English"},  {"fr", "French"},    {"it", "Italian"},
          {"de", "German"},   {"es", "Spanish"},   {"pt", "Portuguese"},
          {"ru", "Russian"},  {"nl", "Dutch"},     {"ja", "Japanese"},
          {"zh", "ChineseSimplified"},  {"zh_TW", "ChineseTraditional"},
          {"zh_HK", "ChineseTraditional"}, {"zh_Hant", "ChineseTraditional"}};
}

eLanguage LocalizationManager::GetSystemLanguage() {
  const std::string device = engine::Application::systemLanguage();
  const LocalizationManager* live = Get();
  // With a live manager only its offered languages can match, in their order, so a device language
  // it leaves out ends as English.
  const std::vector<eLanguage> offered = live ? live->SupportedLanguages : AllLanguages();
  for (eLanguage language : offered)
    if (engine::EnumName(language) == device) return language;
  return eLanguage::English;
}

eLanguage LocalizationManager::GetAppLanguage() {
  const eLanguage language = host().savedLanguage ? host().savedLanguage() : GetSystemLanguage();
  // The result overwrites the editor setting, which therefore shows the last answer given here and
  // has no say in the choice.
  DummyLanguageChooser = language;
  return language;
}

void LocalizationManager::Initialize() { InitLocalisation(); }

void LocalizationManager::InitLocalisation() {
  SetUpLanguage(GetAppLanguage());
}

LocalizedTextTable LocalizationManager::LoadLocalizationTextDictionary(std::string_view path,
                                                                       std::string_view identifier) {
  const std::string wanted = std::string(path) + std::string(identifier);
  const std::string fallback = std::string(path) + std::string(cFallbackIdentifier);
  std::optional<std::string> text = engine::Resources::LoadText(wanted);
  // Tracks whether the text in hand is the English one, so that the failure path below names the
  // right file and does not load English a second time. Missing "fr-FR": the English text is
  // loaded at once and the flag turns true. Damaged "fr-FR": the flag stays false and English is
  // tried after the parse fails.
  bool english = identifier == cFallbackIdentifier;
  if (!text) {
    DebugUtils::LogWarning("We can not find Localization file at filePath = {0}", wanted);
    text = engine::Resources::LoadText(fallback);
    if (!text) {
      DebugUtils::LogError("We can not find fallback Localization file(English) at filePath = {0}", wanted);
      return {};
    }
    DebugUtils::LogWarning("We proceed with English Localization file ! ");
    english = true;
  }
  if (std::optional<LocalizedTextTable> table = Parse(*text, english ? fallback : wanted)) return std::move(*table);
  // A damaged table must not leave the app without texts: the English table stands in for it.
  DebugUtils::LogError("TextManager.LoadText - failed to deserialise {0}", english ? fallback : wanted);
  if (english) return {};
  std::optional<std::string> englishText = engine::Resources::LoadText(fallback);
  if (englishText)
    if (std::optional<LocalizedTextTable> table = Parse(*englishText, fallback)) {
      DebugUtils::LogWarning("We proceed with English Localization file ! ");
      return std::move(*table);
    }
  DebugUtils::LogError("TextManager.LoadText - failed to deserialise {0}", fallback);
  return {};
}

void LocalizationManager::SetUpLanguage(eLanguage language) {
  // At start-up and at every change, so that a run's log says which language it shows.
  DebugUtils::LogMessage(MessageFilter::System, "Localization: Set language to: {0}", LanguageName(language));
  // Set before the hooks and the loading run, so code they call that asks for AppLanguage already
  // sees the new language.
  mAppLanguage = language;
  if (host().saveLanguageChoice) host().saveLanguageChoice(language);
  // Emptied before the refill so that an id the new table lacks gives a module's text or the
  // placeholder instead of the previous language's text.
  mMainDictionary.Clear();
  // Chinese and Japanese characters are drawn in the forms of the language's own readers.
  engine::FontLibrary::Shared().SetTextLanguage(GetLanguageFourLetterIdentifier(language));
  const LocalizedTextTable table = LoadLocalizationTextDictionary(cTablePath, GetLanguageFourLetterIdentifier(language));
  for (const auto& [key, value] : table) mMainDictionary.TryAdd(key, ReplaceCharacterEscapeSequences(value));
  // Comes last because notifications rebuilt here may ask for texts, and the table must already
  // hold the new language.
  if (OmrikLocalNotificationManager* notifications = OmrikLocalNotificationManager::Get())
    notifications->CancelAllCurrentNotificationsAndReschedule();
}

void LocalizationManager::ChangeLanguage(eLanguage newLanguage, bool inEditorTool) {
  SetUpLanguage(newLanguage);
  if (inEditorTool) return;
  // Labels are not told: the screens loaded from the main menu on ask for the new language.
  if (host().returnToMainMenu) host().returnToMainMenu();
}

std::string LocalizationManager::RequestText(std::string_view tag) const {
  if (TestCoverage) return std::string(COVERAGE_FEEDBACK);
  const std::string key(tag);
  if (const std::string* text = mMainDictionary.Find(key)) return *text;
  // Modules are held by handle, not owned, so one that no longer resolves is skipped. Registration
  // order decides when two modules hold the same tag.
  for (const auto& [name, handle] : mModuleDictionaries)
    if (const LocalizationModule* module = handle.Get(); module && module->ContainKey(key))
      return module->GetLocalizationText(key);
  return "[NOTXT: " + key + "]";
}

std::future<std::string> LocalizationManager::RequestText(std::string_view tag, eLanguage overrideLanguage) const {
  // The whole table is read on the calling thread, so the future returned is already filled and
  // get() does not wait. Modules are not consulted, escapes stay as written, and when the
  // language's file is missing or damaged the answer comes from the English table.
  const LocalizedTextTable table =
      LoadLocalizationTextDictionary(cTablePath, GetLanguageFourLetterIdentifier(overrideLanguage));
  std::promise<std::string> done;
  if (const std::string* text = table.Find(std::string(tag)))
    done.set_value(*text);
  else
    done.set_value("Tag " + std::string(tag) + " is not localized in " + LanguageName(overrideLanguage));
  return done.get_future();
}

std::string LocalizationManager::RequestTextOrNull(std::string_view tag) {
  if (const LocalizationManager* manager = Get()) return manager->RequestText(tag);
  DebugUtils::LogWarning("LocMgr is null");
  return "LocMgr is null";
}

// Looks in the main table only; a tag held just by a module gives false here although RequestText
// finds it.
bool LocalizationManager::HasText(std::string_view tag) const { return mMainDictionary.ContainsKey(std::string(tag)); }

bool LocalizationManager::IsTextLocalisedForCurrentLanguage(std::string_view tag) const {
  if (TestCoverage) return true;
  const std::string key(tag);
  bool found = mMainDictionary.ContainsKey(key);
  for (const auto& [name, handle] : mModuleDictionaries) {
    if (found) break;
    if (const LocalizationModule* module = handle.Get()) found = module->ContainKey(key);
  }
  // A tag that no table holds has no translation, whatever its placeholder text shows.
  if (!found) return false;
  const std::string text = RequestText(tag);
  return text.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
}

bool LocalizationManager::IsBookLocalised(std::string_view bookTag, eLanguage language) {
  // Loaded on first use and then kept, whatever the language. While the table is empty, as after a
  // failed load, the next call tries again.
  if (mLocalisationStatusDictionary.empty()) {
    if (std::optional<std::string> text = engine::Resources::LoadText(cStatusPath)) {
      if (std::optional<LocalizedTextTable> table = Parse(*text, cStatusPath))
        mLocalisationStatusDictionary = std::move(*table);
      else
        DebugUtils::LogError("TextManager.LoadText - failed to deserialise {0}", cStatusPath);
    }
  }
  if (bookTag.empty()) return false;
  std::string key(bookTag);
  // Callers may pass the tag with or without the prefix: "Fox" becomes "LocalisationStatus_Fox",
  // and a tag that already starts with it is left alone.
  if (!key.starts_with(cStatusPrefix)) key = std::string(cStatusPrefix) + key;
  const std::string* languages = mLocalisationStatusDictionary.Find(key);
  if (!languages) return false;
  const std::string_view wanted = engine::EnumName(language);
  // A value without a name gives an empty string, which would otherwise match an empty list or the
  // gap in "English,,French".
  if (wanted.empty()) return false;
  std::string_view rest = *languages;
  // Walks the comma-separated names and compares whole pieces, without trimming spaces. For
  // "English,French" and French: the comma is at 7, "English" differs, eight characters are
  // dropped, and in the rest "French" no comma is found, so substr takes it whole and it matches.
  while (true) {
    const std::size_t comma = rest.find(',');
    if (rest.substr(0, comma) == wanted) return true;
    if (comma == std::string_view::npos) return false;
    rest.remove_prefix(comma + 1);
  }
}

void LocalizationManager::LoadProfaneWords(eLanguage language) {
  std::optional<std::string> text =
      engine::Resources::LoadText(std::string(cProfanityPath) + GetLanguageTwoLetterIdentifier(language));
  // A missing list leaves the words loaded before in force.
  if (!text) return;
  mProfaneWords.clear();
  std::size_t start = 0;
  while (start <= text->size()) {
    std::size_t end = text->find_first_of("\r\n", start);
    if (end == std::string::npos) end = text->size();
    // Empty pieces are dropped, such as the one between a carriage return and its line feed: an
    // empty word would be found in any text and make IsAnAcceptableWord refuse everything.
    if (end > start) mProfaneWords.push_back(text->substr(start, end - start));
    start = end + 1;
  }
}

bool LocalizationManager::IsAnAcceptableWord(std::string_view text) const {
  const std::string lowered = LowerAscii(text);
  // A listed word is matched anywhere, inside longer words too: "cat" refuses "Concatenate". Since
  // only ASCII is folded, Cyrillic words match only in the case they are listed in. With no words
  // loaded, any text passes.
  for (const std::string& word : mProfaneWords)
    if (lowered.find(LowerAscii(word)) != std::string::npos) return false;
  return true;
}

void LocalizationManager::RegisterModule(LocalizationModule& module) {
  const std::string name = module.GetUniqueModuleId();
  // The first module to take a name keeps it; a later one is logged and not added, so its texts
  // are not consulted.
  for (const auto& [registered, handle] : mModuleDictionaries)
    if (registered == name) {
      DebugUtils::LogMessage(MessageFilter::Game,
                             "Localization mModulesTextDictonaries already contains module dictonary with id = {0}", name);
      return;
    }
  mModuleDictionaries.emplace_back(name, engine::Handle<LocalizationModule>(&module));
}

void LocalizationManager::UnloadModule(LocalizationModule& module) {
  const std::string name = module.GetUniqueModuleId();
  if (mModuleDictionaries.empty()) {
    DebugUtils::LogWarning("unloading localizing module failed, Key = {0}", name);
    return;
  }
  // Only the module that holds the registration removes it: a second module of the same name,
  // refused at registration, must not take the first one's texts with it.
  auto it = std::find_if(mModuleDictionaries.begin(), mModuleDictionaries.end(),
                         [&](const auto& entry) { return entry.first == name && entry.second.Get() == &module; });
  if (it == mModuleDictionaries.end()) return;
  DebugUtils::LogMessage(MessageFilter::Game, "unloading localizing module with key = {0}", name);
  mModuleDictionaries.erase(it);
}

}  // namespace OmrikVault
