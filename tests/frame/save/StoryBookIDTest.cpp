// The storybook titles are design data: the enumeration's header must list exactly the names of
// data/XML/StoryBookIDs.txt, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/StoryBookID.h"

namespace {

// Trailing white space goes before the checks for blank lines and '#', so a file with CRLF line
// ends gives the same names, and a line of spaces counts as empty.
std::vector<std::string> NamesInTheDataFile() {
  std::ifstream in(std::string(ENGINE_SOURCE_DATA_DIR) + "/XML/StoryBookIDs.txt");
  EXPECT_TRUE(in) << "data/XML/StoryBookIDs.txt is missing";
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    names.push_back(line);
  }
  return names;
}

TEST(StoryBookID, TheHeaderListsTheDataFilesTitlesInOrder) {
  const std::vector<std::string> expected = NamesInTheDataFile();
  ASSERT_EQ(expected.size(), 79u);
  std::vector<std::string> actual;
  int number = 0;
  for (const auto& entry : engine::EnumTraits<StoryBookID>::kEntries) {
    actual.emplace_back(entry.name);
    // The values must run 0, 1, 2 and so on without gaps, in the order of the table.
    EXPECT_EQ(static_cast<int>(entry.value), number++) << entry.name;
  }
  EXPECT_EQ(actual, expected) << "regenerate base/StoryBookID.h from data/XML/StoryBookIDs.txt";
}

TEST(StoryBookID, NamesAreFranchiseUnderscoreTitleAndStayDistinctInLowerCase) {
  std::set<std::string> bundleKeys;
  for (const auto& entry : engine::EnumTraits<StoryBookID>::kEntries) {
    const std::string name(entry.name);
    const std::size_t underscore = name.find('_');
    // Exactly one underscore with text on both sides: "Abc_Def" passes, while "_Def", "Abc_" and
    // "A_B_C" fail.
    EXPECT_TRUE(underscore != std::string::npos && underscore > 0 && underscore + 1 < name.size() &&
                name.find('_', underscore + 1) == std::string::npos)
        << name;
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The set's insert reports false for a name already there, so titles that differ only in case,
    // such as "A_Book" and "A_BOOK", fail here.
    EXPECT_TRUE(bundleKeys.insert(lower).second) << "two titles share the bundle key " << lower;
  }
}

}  // namespace
