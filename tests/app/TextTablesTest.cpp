// The shipped text tables: all eleven parse, hold the same ids, and hold every id the code asks
// for, whether written as a literal or built from an enumeration.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/io/Resources.h"
#include "engine/xml/XmlSerializer.h"
#include "base/ActivityID.h"
#include "base/RealmID.h"
#include "services/localization/LocalizationManager.h"

namespace {

using OmrikVault::LocalizationManager;
using OmrikVault::LocalizedTextTable;

// A quiet loader: a missing file and a file that does not parse both come back as an empty table,
// with no failure recorded here. A caller has to check the count itself, or its loops over the
// table would pass without looking at a single text.
LocalizedTextTable LoadTable(eLanguage language) {
  const std::string path =
      std::string(LocalizationManager::cTablePath) + LocalizationManager::GetLanguageFourLetterIdentifier(language);
  auto text = engine::Resources::LoadText(path);
  if (!text) return {};
  auto table = engine::XmlDeserialize<LocalizedTextTable>(*text);
  return table ? std::move(table).Value() : LocalizedTextTable{};
}

// The reporting counterpart of LoadTable, and the place where each text is checked on the way. It
// uses EXPECT rather than ASSERT because gtest's ASSERT macros return without a value and so do
// not compile in a function that returns a set. After a failed load the set is empty, so the
// comparison with the English ids fails as well.
std::set<std::string> TableIds(eLanguage language) {
  const std::string path =
      std::string(LocalizationManager::cTablePath) + LocalizationManager::GetLanguageFourLetterIdentifier(language);
  auto text = engine::Resources::LoadText(path);
  EXPECT_TRUE(text.has_value()) << path;
  if (!text) return {};
  auto table = engine::XmlDeserialize<LocalizedTextTable>(*text);
  EXPECT_TRUE(table) << path << ": " << (table ? "" : table.Error());
  std::set<std::string> ids;
  if (!table) return ids;
  for (const auto& [key, value] : *table) {
    ids.insert(key);
    EXPECT_FALSE(value.empty()) << path << " " << key;
    // Only the opening of the marker is searched for, so it is found whatever follows it in the
    // text.
    EXPECT_EQ(value.find("[NOTXT"), std::string::npos) << path << " " << key;
  }
  return ids;
}

// Text ids given as literals to the calls and template helpers that show them (a literal followed
// by "+" is the start of a built id, covered below).
std::set<std::string> LiteralIdsInSources() {
  // The source folders are looked up beside the resource root, so the scan depends on the
  // resources being read from within the source tree.
  const std::filesystem::path source = std::filesystem::path(engine::Resources::root()).parent_path();
  // The raw strings use the delimiter "re" because the patterns themselves contain a quote next to
  // a parenthesis. Each capture group is one id, and the lookahead drops a literal that is being
  // joined to something: SetText("Popup_OK") gives Popup_OK, while SetText("Realm_Name_" + name)
  // gives nothing. The closing quote is part of the match, so a rejected literal cannot come back
  // in a shortened form.
  const std::regex patterns[] = {
      std::regex(R"re((?:RequestText|SetText|RequestTextOrNull)\(\s*"([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re"),
      std::regex(R"re(TextID\s*=\s*"([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re"),
      std::regex(R"re(Heading\(\s*\w+\s*,\s*"([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re"),
      std::regex(R"re(Add(?:Text|Button)\(\s*[^,]+,\s*"[^"]*"\s*,\s*"([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re"),
      std::regex(R"re(RegisterSimplePopup<\w+>\(\s*"[^"]*"\s*,\s*"([A-Za-z][A-Za-z0-9_]*)"\s*,\s*"([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re"),
      std::regex(R"re(BasicDescriptor\(\s*"([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re"),
      std::regex(R"re(BasicDescriptor\([^;]*\{\s*"([A-Za-z][A-Za-z0-9_]*)"(?!\s*\+))re"),
  };
  std::set<std::string> ids;
  for (const char* folder : {"app", "base", "services", "frame", "realms", "storybook", "frontend", "minigames", "devtools"}) {
    // recursive_directory_iterator throws on a folder that does not exist, so an absent one is
    // passed over first.
    if (!std::filesystem::exists(source / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      // The file is matched as one string, not line by line, so a call whose arguments run over
      // several lines is still found.
      text << in.rdbuf();
      const std::string code = text.str();
      // Group 0 is the whole match, so the ids start at group 1; the RegisterSimplePopup pattern
      // yields two of them.
      for (const std::regex& pattern : patterns)
        for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it)
          for (std::size_t group = 1; group < it->size(); ++group)
            if ((*it)[group].matched) ids.insert((*it)[group].str());
    }
  }
  return ids;
}

// Ids the code builds from an enumeration or a count.
std::set<std::string> BuiltIds() {
  // These ids never stand whole in the sources, so the literal scan cannot see them. Each loop
  // must mirror the way the code joins its parts: RealmID::Sabrae, for example, gives
  // Activity_Intro_DressingUpGame_Sabrae and Realm_Name_Sabrae.
  std::set<std::string> ids;
  for (const auto& entry : engine::EnumTraits<ActivityID>::kEntries) ids.insert("Activity_Intro_" + std::string(entry.name));
  for (const auto& entry : engine::EnumTraits<RealmID>::kEntries) {
    ids.insert("Activity_Intro_DressingUpGame_" + std::string(entry.name));
    ids.insert("Realm_Name_" + std::string(entry.name));
  }
  for (eLanguage language : LocalizationManager::AllLanguages())
    ids.insert("BookmarkMenu_" + LocalizationManager::GetTwoLetterCountryCode(language) + "_" +
               std::string(engine::EnumName(language)));
  // The count runs from 0 to 3, so the ids end at FullscreenPopup_Page3 and Script_Popup_Button3.
  for (int i = 0; i < 4; ++i) {
    ids.insert("FullscreenPopup_Page" + std::to_string(i));
    ids.insert("Script_Popup_Button" + std::to_string(i));
  }
  return ids;
}

TEST(TextTables, TheElevenTablesParseHoldTheSameIdsAndEveryIdTheCodeAsksFor) {
  // English is the yardstick for the other tables. It must not be empty, since empty tables would
  // all compare equal.
  const std::set<std::string> english = TableIds(eLanguage::English);
  ASSERT_FALSE(english.empty());
  for (eLanguage language : LocalizationManager::AllLanguages())
    EXPECT_EQ(TableIds(language), english) << engine::EnumName(language);

  std::set<std::string> wanted = LiteralIdsInSources();
  // Two ids known to be in the sources prove that the scan works; had it found nothing, the loop
  // below would have little to check and still pass.
  EXPECT_TRUE(wanted.count("Popup_OK")) << "the source scan finds the popup templates' ids";
  EXPECT_TRUE(wanted.count("ChangeLanguage_Title"));
  wanted.merge(BuiltIds());
  // The check runs one way: an id in the tables that no code asks for is not reported.
  for (const std::string& id : wanted) EXPECT_TRUE(english.count(id)) << "no text for " << id;
}

// A child never reads the code's names ("Zintobo2", "ChristmasEvent", "DressingUpGame"): a code
// name may stand in a text only where it is also a realm's own name in that language ("Sabrae").
TEST(TextTables, NoTextHoldsARealmsOrAnActivitysCodeNameAndRussianNamesAreCyrillic) {
  std::vector<std::string> codeNames;
  for (const auto& entry : engine::EnumTraits<RealmID>::kEntries) codeNames.emplace_back(entry.name);
  for (const auto& entry : engine::EnumTraits<ActivityID>::kEntries) codeNames.emplace_back(entry.name);
  for (eLanguage language : LocalizationManager::AllLanguages()) {
    SCOPED_TRACE(engine::EnumName(language));
    const LocalizedTextTable table = LoadTable(language);
    // LoadTable reports nothing itself, so this stops the test when the table could not be read.
    ASSERT_GT(table.Count(), 0u);
    std::vector<std::string> realmNames;
    for (const auto& entry : engine::EnumTraits<RealmID>::kEntries)
      if (const std::string* name = table.Find("Realm_Name_" + std::string(entry.name))) realmNames.push_back(*name);
    // Find gives null for an absent id and the loop skips it, so equal sizes prove that every
    // realm has a name in this language.
    ASSERT_EQ(realmNames.size(), std::size(engine::EnumTraits<RealmID>::kEntries));
    for (const std::string& code : codeNames) {
      // A code name contained in any realm's name is let off for the whole language, in all texts
      // and not just in that realm's own.
      const bool alsoARealmsName = std::any_of(realmNames.begin(), realmNames.end(), [&](const std::string& name) {
        return name.find(code) != std::string::npos;
      });
      if (alsoARealmsName) continue;
      // The search is by substring and case-sensitive, so a code name inside a longer word also
      // counts as a find.
      for (const auto& [key, value] : table) EXPECT_EQ(value.find(code), std::string::npos) << key << ": " << value;
    }
    if (language == eLanguage::Russian) {
      // Only the letters A to Z are refused, in either case; digits, punctuation and placeholders
      // such as {0} pass.
      for (const auto& [key, value] : table)
        EXPECT_FALSE(std::regex_search(value, std::regex("[A-Za-z]"))) << "Latin letters in " << key << ": " << value;
    }
  }
}

}  // namespace
