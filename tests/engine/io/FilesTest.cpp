#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(Files, RelativePathsMustStayInTheirRoot) {
  struct Case {
    const char* path;
    bool safe;
  };
  const Case cases[] = {
      {"a/b.xml", true},        {"./a", true},          {"a/../b", true},     {"", false},
      {"/etc/passwd", false},   {"..", false},          {"a/../../b", false}, {"\\\\server\\x", false},
      {"a/b/../../..", false},  {"UserSaveData/x", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSafeRelativePath(c.path), c.safe) << c.path;
    std::string error;
    auto joined = ResolveUnder("/root", c.path, &error);
    EXPECT_EQ(joined.has_value(), c.safe) << c.path;
    if (!c.safe) {
      EXPECT_NE(error.find("refused path"), std::string::npos);
    }
  }
}

TEST(Files, AtomicWriteReplacesWholeAndClearsStaleTemporaries) {
  fs::path dir = fs::temp_directory_path() / ("zorbel-files-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string file = (dir / "save.xml").string();
  ASSERT_TRUE(WriteFileAtomic(file, "old"));
  // What a process killed between writing and renaming leaves behind.
  ASSERT_TRUE(WriteFileAtomic((dir / "save.xml.tmp-99999").string(), "half"));
  ASSERT_TRUE(WriteFileAtomic(file, "new"));
  EXPECT_EQ(ReadWholeFile(file).value(), "new");
  std::size_t entries = 0;
  for (auto& e : fs::directory_iterator(dir)) {
    ++entries;
    EXPECT_EQ(e.path().filename(), "save.xml");
  }
  EXPECT_EQ(entries, 1u);

  auto aside = MoveAside(file, ".unreadable");
  ASSERT_TRUE(aside);
  EXPECT_FALSE(FileExists(file));
  ASSERT_TRUE(WriteFileAtomic(file, "again"));
  auto second = MoveAside(file, ".unreadable");
  ASSERT_TRUE(second);
  EXPECT_NE(*aside, *second);  // never overwrites an earlier one
  EXPECT_EQ(ReadWholeFile(*aside).value(), "new");
  fs::remove_all(dir);
}

}  // namespace
