/*
 * Checks how LocalizationManager chooses a language, loads its XML tables and answers requests for
 * texts, together with module tables, book status and the profanity list. A test writes the files
 * it needs into a temporary resource folder, triggers the loading and then asks by id. The host
 * callbacks are replaced, so a saved language and a return to the main menu show up in the
 * fixture's members. Setting up a language also reschedules notifications, which is why a
 * notification manager is in the scene; the tests see that through the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "base/DebugUtils.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizationModule.h"
#include "services/notifications/OmrikLocalNotificationManager.h"

namespace {

using OmrikVault::LocalizationManager;
using OmrikVault::LocalizationModule;

// Keys and values go in unescaped, so they must not contain & or <. Raw bytes pass through
// unchanged, which the UTF-8 test uses.
std::string Table(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DictionarySerializableOfStringString>";
  for (const auto& [key, value] : entries)
    xml += "<item><key><string>" + key + "</string></key><value><string>" + value + "</string></value></item>";
  return xml + "</DictionarySerializableOfStringString>";
}

// A resource folder of its own, the managers in a scene, and a record of what the host was asked.
class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    root = std::filesystem::temp_directory_path() / ("loc-test-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Creates the deepest folder and with it the ones above. Write creates no folders, and an
    // ofstream can't open a file in one that doesn't exist.
    std::filesystem::create_directories(root / "XML/Localization/Profanity");
    savedRoot = engine::Resources::root();
    engine::Resources::SetRoot(root.string());
    // Lets all messages through, since many checks below look for lines in the log.
    OmrikVault::DebugUtils::SetFilter(OmrikVault::MessageFilter::All);
    auto& host = LocalizationManager::host();
    // While nothing has been saved this answers with the device language, which is how a first
    // launch is played out.
    host.savedLanguage = [this] { return saved.value_or(LocalizationManager::GetSystemLanguage()); };
    host.saveLanguageChoice = [this](eLanguage l) { saved = l; };
    host.returnToMainMenu = [this] { ++mainMenuReturns; };
    scene = &engine.CreateScene("05_GlobalManagers");
    scene->CreateObject("NotificationManager")->AddComponent<OmrikVault::OmrikLocalNotificationManager>();
    loc = scene->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
  }
  // The callbacks hold this, so they are cleared before the fixture goes away. The device language
  // and the resource root are process-wide as well and would otherwise carry over into later
  // tests.
  ~LocalizationTest() override {
    LocalizationManager::host() = {};
    engine::Application::SetSystemLanguage({});
    engine::Resources::SetRoot(savedRoot);
    OmrikVault::DebugUtils::ClearQueue();
    std::filesystem::remove_all(root);
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and can
  // be loaded right after. Writing to the same path again replaces the old content.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root / relative) << text;
  }
  // The object is inactive while the component is added, so the module doesn't wake before its
  // name is set. Activating it then makes it load and register under that name.
  LocalizationModule* Module(const std::string& name) {
    engine::GameObject* go = scene->CreateObject("Module " + name);
    go->SetActive(false);
    auto* module = go->AddComponent<LocalizationModule>();
    module->mUniqueModuleName = name;
    go->SetActive(true);
    return module;
  }

  engine::LogCapture log;
  engine::Engine engine;
  std::filesystem::path root;
  std::string savedRoot;
  engine::Scene* scene = nullptr;
  LocalizationManager* loc = nullptr;
  // Empty means that no language was ever saved, which a plain eLanguage could not tell from a
  // saved one.
  std::optional<eLanguage> saved;
  int mainMenuReturns = 0;
};

// Dutch and Japanese have an underscore where the others have a hyphen. The four-letter form is
// part of the table file names, so a changed separator would make a table impossible to find. Both
// Chinese variants share CH, and only the country code tells them apart.
TEST(LanguageIdentifiers, EachLanguageHasItsThreeIdentifiers) {
  struct Case {
    eLanguage language;
    const char* four;
    const char* two;
    const char* country;
  };
  const Case cases[] = {
      {eLanguage::English, "en-US", "EN", "US"},           {eLanguage::French, "fr-FR", "FR", "FR"},
      {eLanguage::Italian, "it-IT", "IT", "IT"},           {eLanguage::German, "de-DE", "DE", "DE"},
      {eLanguage::Spanish, "es-ES", "ES", "ES"},           {eLanguage::Portuguese, "pt-BR", "PT", "BR"},
      {eLanguage::Russian, "ru-RU", "RU", "RU"},           {eLanguage::Dutch, "nl_NL", "NL", "NL"},
      {eLanguage::ChineseSimplified, "zh-CN", "CH", "CN"}, {eLanguage::ChineseTraditional, "zh-TW", "CH", "TW"},
      {eLanguage::Japanese, "ja_JP", "JA", "JP"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalizationManager::GetLanguageFourLetterIdentifier(c.language), c.four);
    EXPECT_EQ(LocalizationManager::GetLanguageTwoLetterIdentifier(c.language), c.two);
    EXPECT_EQ(LocalizationManager::GetTwoLetterCountryCode(c.language), c.country);
  }
  engine::LogCapture log;
  // An unsupported value gives an empty four-letter identifier, but the two-letter one falls back
  // to EN.
  EXPECT_EQ(LocalizationManager::GetLanguageFourLetterIdentifier(static_cast<eLanguage>(42)), "");
  EXPECT_EQ(LocalizationManager::GetLanguageTwoLetterIdentifier(static_cast<eLanguage>(42)), "EN");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Got unsupported language 42"));
  EXPECT_EQ(LocalizationManager::GetLanguageFromIdentifier("pt-BR"), eLanguage::Portuguese);
  // Japanese is read back from ja-jP, although the identifier handed out above is ja_JP, so the
  // two directions are not exact inverses. An unknown identifier throws instead of falling back to
  // English.
  EXPECT_EQ(LocalizationManager::GetLanguageFromIdentifier("ja-jP"), eLanguage::Japanese);
  EXPECT_THROW(LocalizationManager::GetLanguageFromIdentifier("xx-XX"), std::invalid_argument);
}

// LC_ALL goes before LC_MESSAGES, and that before LANG: in the last row all three are set and
// Dutch from LC_ALL wins. The C locale, an unsupported language and no variable at all give
// English.
TEST_F(LocalizationTest, TheDeviceLanguageIsReadFromTheLocaleVariablesInTheirOrder) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    eLanguage expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, "fr_FR.UTF-8", eLanguage::French},
      {nullptr, nullptr, "zh_TW", eLanguage::ChineseTraditional},
      {nullptr, nullptr, "zh_CN.UTF-8", eLanguage::ChineseSimplified},
      {nullptr, nullptr, "pt_BR", eLanguage::Portuguese},
      {nullptr, nullptr, "ja_JP.UTF-8", eLanguage::Japanese},
      {nullptr, nullptr, "C", eLanguage::English},
      {nullptr, nullptr, "sv_SE.UTF-8", eLanguage::English},
      {nullptr, nullptr, nullptr, eLanguage::English},
      {nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", eLanguage::German},
      {"nl_NL.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", eLanguage::Dutch},
  };
  engine::ProductIdentity identity;
  // The engine is given the manager's own language list, which it needs to turn a locale such as
  // zh_TW into a name that the manager knows.
  identity.languages = LocalizationManager::LocaleLanguages();
  engine::Application::Configure(identity);
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // The values are copied, because a later setenv may invalidate the pointer from getenv. The
  // optional keeps a variable that was unset apart from one that was set but empty.
  std::optional<std::string> before[3];
  for (int i = 0; i < 3; ++i)
    if (const char* v = std::getenv(names[i])) before[i] = v;
  for (const Case& c : cases) {
    const char* values[] = {c.lcAll, c.lcMessages, c.lang};
    // A null entry removes the variable, so that a value from the shell or from the previous row
    // can't decide the case.
    for (int i = 0; i < 3; ++i)
      values[i] ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
    EXPECT_EQ(LocalizationManager::GetSystemLanguage(), c.expected) << (c.lang ? c.lang : "(none)");
  }
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  // The device still says French, but the list of offered languages now leaves it out, and English
  // takes its place.
  loc->SupportedLanguages = {eLanguage::English, eLanguage::German};
  EXPECT_EQ(LocalizationManager::GetSystemLanguage(), eLanguage::English) << "French is not offered";
  // Puts the environment back for later tests. The checks above use EXPECT and not ASSERT, so a
  // failed one doesn't skip this.
  for (int i = 0; i < 3; ++i) before[i] ? ::setenv(names[i], before[i]->c_str(), 1) : ::unsetenv(names[i]);
}

// Nothing is saved yet, so the language comes from the device and the set-up then saves it. The
// table has to be on disk before Initialize loads it.
TEST_F(LocalizationTest, AFirstLaunchOnAFrenchDeviceSavesFrenchLoadsItsTableAndReschedules) {
  engine::Application::SetSystemLanguage("French");
  Write("XML/Localization/LocalizedText_fr-FR.xml",
        Table({{"Hello", "Bonjour"}, {"Lines", "un\\ndeux\\tfin"}, {"Empty", ""}, {"Cafe", "café 日本"}}));
  loc->Initialize();
  EXPECT_EQ(saved, eLanguage::French);
  EXPECT_EQ(loc->AppLanguage(), eLanguage::French);
  EXPECT_EQ(loc->DummyLanguageChooser, eLanguage::French);
  EXPECT_TRUE(log.Contains("Localization: Set language to: French"));
  EXPECT_TRUE(log.Contains("CancelAllCurrentNotificationsAndReschedule"));
  EXPECT_EQ(loc->RequestText("Hello"), "Bonjour");
  // The table holds a backslash followed by a letter, not control characters. Loading turns \n
  // into a line break and \t into four spaces.
  EXPECT_EQ(loc->RequestText("Lines"), "un\ndeux    fin");
  EXPECT_EQ(loc->RequestText("Cafe"), "café 日本");
  // An entry with an empty text is returned as it is, without a placeholder, yet it doesn't count
  // as localized.
  EXPECT_EQ(loc->RequestText("Empty"), "");
  EXPECT_FALSE(loc->IsTextLocalisedForCurrentLanguage("Empty"));
  EXPECT_TRUE(loc->IsTextLocalisedForCurrentLanguage("Hello"));
  // A tag that no table holds shows its placeholder but has no translation.
  EXPECT_EQ(loc->RequestText("Nowhere"), "[NOTXT: Nowhere]");
  EXPECT_FALSE(loc->IsTextLocalisedForCurrentLanguage("Nowhere"));
  // In this mode even a translated text is masked, so any text that stays readable on screen
  // didn't come through RequestText.
  loc->TestCoverage = true;
  EXPECT_EQ(loc->RequestText("Hello"), "XXXXXXXXXXXX");
}

// Only the Dutch table exists, so the greeting can't have come from the device's German.
TEST_F(LocalizationTest, ASavedLanguageWinsOverTheDevice) {
  engine::Application::SetSystemLanguage("German");
  saved = eLanguage::Dutch;
  Write("XML/Localization/LocalizedText_nl_NL.xml", Table({{"Hello", "Hallo"}}));
  loc->Initialize();
  EXPECT_EQ(loc->AppLanguage(), eLanguage::Dutch);
  EXPECT_EQ(loc->RequestText("Hello"), "Hallo");
}

// Goes down the fallbacks one at a time: no table, a damaged table, a damaged English table as
// well, and finally no English table at all.
TEST_F(LocalizationTest, MissingAndDamagedTablesFallBackToEnglish) {
  Write("XML/Localization/LocalizedText_en-US.xml", Table({{"Hello", "Hello"}}));
  loc->SetUpLanguage(eLanguage::Japanese);
  EXPECT_EQ(loc->RequestText("Hello"), "Hello");
  EXPECT_TRUE(log.Contains("We can not find Localization file at filePath = XML/Localization/LocalizedText_ja_JP"));
  EXPECT_TRUE(log.Contains("We proceed with English Localization file ! "));

  // A table that does not parse still leaves the app with texts, and the set-up goes on.
  Write("XML/Localization/LocalizedText_de-DE.xml", "<DictionarySerializableOfStringString><item><key>");
  // The Japanese set-up above has already logged a reschedule. Without clearing, that line would
  // satisfy the check for the German one.
  log.Clear();
  loc->SetUpLanguage(eLanguage::German);
  EXPECT_EQ(saved, eLanguage::German);
  EXPECT_EQ(loc->RequestText("Hello"), "Hello");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TextManager.LoadText - failed to deserialise"));
  EXPECT_TRUE(log.Contains("CancelAllCurrentNotificationsAndReschedule"));

  Write("XML/Localization/LocalizedText_en-US.xml", "not xml");
  loc->SetUpLanguage(eLanguage::German);
  // The English text from the previous load must be gone too. A failed load leaves a placeholder
  // and not stale text.
  EXPECT_EQ(loc->RequestText("Hello"), "[NOTXT: Hello]");
  std::filesystem::remove(root / "XML/Localization/LocalizedText_en-US.xml");
  log.Clear();
  // Neither an Italian nor an English table exists now. The error names the path of the requested
  // language, not the English one, and the dictionary ends up empty.
  loc->SetUpLanguage(eLanguage::Italian);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "We can not find fallback Localization file(English) at filePath = "
                           "XML/Localization/LocalizedText_it-IT"));
  EXPECT_EQ(loc->mMainDictionary.Count(), 0u);
}

// The bytes FF and FE never occur in valid UTF-8. Only the entry that holds them is dropped, its
// neighbours on both sides stay, and the warning names the id so that the entry can be found.
TEST_F(LocalizationTest, ATextThatIsNotUtf8IsMissingWithOneWarningNamingItsId) {
  Write("XML/Localization/LocalizedText_fr-FR.xml",
        Table({{"Hello", "Bonjour"}, {"Notification_Welcome_Body", "Reviens \xFF\xFE jouer"}, {"Bye", "Salut"}}));
  loc->SetUpLanguage(eLanguage::French);
  EXPECT_EQ(loc->RequestText("Hello"), "Bonjour");
  EXPECT_EQ(loc->RequestText("Bye"), "Salut");
  EXPECT_EQ(loc->RequestText("Notification_Welcome_Body"), "[NOTXT: Notification_Welcome_Body]");
  EXPECT_EQ(log.Count("is not UTF-8"), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Notification_Welcome_Body"));
}

TEST_F(LocalizationTest, ModulesAnswerAfterTheMainTableAndASecondOfTheSameNameLeavesTheFirstInPlace) {
  Write("XML/Localization/LocalizedText_es-ES.xml", Table({{"Shared", "main"}}));
  Write("XML/Localization/LocalizedText_Shop_es-ES.xml", Table({{"Shared", "module"}, {"Shop", "Tienda\\n!"}}));
  Write("XML/Localization/LocalizedText_Quiz_en-US.xml", Table({{"Quiz", "Quiz time"}}));
  // The language is set before the modules are created, because a module loads the table of the
  // current language when it becomes active.
  loc->SetUpLanguage(eLanguage::Spanish);
  LocalizationModule* shop = Module("Shop");
  Module("Quiz");  // no Spanish table: its English one
  // Both tables hold this id, and the main one is asked first.
  EXPECT_EQ(loc->RequestText("Shared"), "main");
  EXPECT_EQ(loc->RequestText("Shop"), "Tienda\n!");
  EXPECT_EQ(loc->RequestText("Quiz"), "Quiz time");

  LocalizationModule* second = Module("Shop");
  EXPECT_TRUE(log.Contains("already contains module dictonary with id = Shop"));
  EXPECT_EQ(loc->ModuleCount(), 2u);
  // The second module never registered its texts, so destroying it must not take away those of the
  // first module with the same name.
  engine::GameObject::DestroyImmediate(&second->gameObject());
  EXPECT_EQ(loc->RequestText("Shop"), "Tienda\n!") << "the first module's texts stay";
  engine::GameObject::DestroyImmediate(&shop->gameObject());
  EXPECT_TRUE(log.Contains("unloading localizing module with key = Shop"));
  EXPECT_EQ(loc->RequestText("Shop"), "[NOTXT: Shop]");
}

TEST_F(LocalizationTest, ABookIsLocalisedOnlyWhereItsStatusEntryListsTheLanguage) {
  // Asked before the file exists. The table is found once it has been written, so a missing one
  // must not be remembered as missing.
  EXPECT_FALSE(loc->IsBookLocalised("Moon", eLanguage::English)) << "no status table";
  Write("XML/Localization/LocalizationStatus.xml",
        Table({{"LocalisationStatus_Moon", "English,German"}, {"LocalisationStatus_Sun", "English, German"}}));
  EXPECT_TRUE(loc->IsBookLocalised("Moon", eLanguage::German));
  // The id is accepted with or without the LocalisationStatus_ prefix.
  EXPECT_TRUE(loc->IsBookLocalised("LocalisationStatus_Moon", eLanguage::English));
  EXPECT_FALSE(loc->IsBookLocalised("Moon", eLanguage::French));
  // Splitting "English, German" at the comma leaves " German" with a leading space, which is not
  // equal to "German".
  EXPECT_FALSE(loc->IsBookLocalised("Sun", eLanguage::German)) << "pieces are compared without trimming";
  EXPECT_FALSE(loc->IsBookLocalised("Stars", eLanguage::English)) << "a book without an entry";
  EXPECT_FALSE(loc->IsBookLocalised("", eLanguage::English));
}

TEST_F(LocalizationTest, ChangingTheLanguageSavesItAndReturnsToTheMainMenuUnlessFromAnEditorTool) {
  Write("XML/Localization/LocalizedText_it-IT.xml", Table({{"Hello", "Ciao"}}));
  // The second argument tells whether the change comes from an editor tool. With false the host is
  // asked to return to the main menu, and with true the count stays at 1.
  loc->ChangeLanguage(eLanguage::Italian, false);
  EXPECT_EQ(saved, eLanguage::Italian);
  EXPECT_EQ(loc->RequestText("Hello"), "Ciao");
  EXPECT_EQ(mainMenuReturns, 1);
  EXPECT_EQ(log.Count("CancelAllCurrentNotificationsAndReschedule"), 1);
  loc->ChangeLanguage(eLanguage::English, true);
  EXPECT_EQ(mainMenuReturns, 1);
  // The app language is English by now, so these texts must come from the Italian table itself.
  // The result is waited for with get(), and a missing tag gives a sentence with the language name
  // instead of the usual placeholder.
  EXPECT_EQ(loc->RequestText("Hello", eLanguage::Italian).get(), "Ciao");
  EXPECT_EQ(loc->RequestText("Bye", eLanguage::Italian).get(), "Tag Bye is not localized in Italian");
}

TEST_F(LocalizationTest, TheProfanityListMatchesListedWordsInsideAnyText) {
  // Mixes both kinds of line ending with a blank line. The carriage returns must go, or "Darn"
  // would not match, and the blank line must be dropped, since an empty word is contained in any
  // text and would refuse everything.
  Write("XML/Localization/Profanity/LocalizedProfanityText_EN.txt", "Darn\r\n\r\nheck\n");
  // With no list loaded yet, any word is acceptable.
  EXPECT_TRUE(loc->IsAnAcceptableWord("anything"));
  loc->LoadProfaneWords(eLanguage::English);
  EXPECT_EQ(loc->ProfaneWords(), (std::vector<std::string>{"Darn", "heck"}));
  // Matching ignores case and looks inside words, so DARNit is caught by Darn.
  EXPECT_FALSE(loc->IsAnAcceptableWord("oh DARNit"));
  EXPECT_FALSE(loc->IsAnAcceptableWord("Heck"));
  EXPECT_TRUE(loc->IsAnAcceptableWord("Hello"));
  loc->LoadProfaneWords(eLanguage::French);  // no list: the old one stays
  EXPECT_EQ(loc->ProfaneWords().size(), 2u);
}

}  // namespace
