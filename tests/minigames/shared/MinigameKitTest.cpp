/*
 * Checks how pictures are found, listed, cached and refused, and how unreadable tables are
 * reported, against a small resource folder built on disk. SetUp points the resource root at that
 * folder and empties the picture cache, each test writes the files it needs, and TearDown restores
 * the previous root.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageConversion.h"
#include "minigames/creative/stickers/StickersGameData.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/MinigameTables.h"

using namespace engine;
using namespace OmrikVault;
namespace fs = std::filesystem;

namespace {

// A resource folder of the test's own.
class MinigameKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name has only the process id, so tests in one process share this path and the folder
    // must be emptied before each.
    root = fs::temp_directory_path() / ("zorbel-kit-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Game" / "Pictures");
    Resources::SetRoot(root.string());
    MinigameResources::ClearCache();
  }
  void TearDown() override {
    Resources::SetRoot(previous);
    MinigameResources::ClearCache();
    fs::remove_all(root);
  }
  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // before a test loads it.
  void Png(const fs::path& file, int w, int h) {
    auto t = Texture2D::CreateFilled("P", w, h, Color32(10, 200, 10, 255));
    std::ofstream(file, std::ios::binary) << ImageConversion::EncodeToPNG(*t);
  }
  fs::path root;
  std::string previous = Resources::root();
};

TEST_F(MinigameKitTest, PicturesComeByPathAndFoldersListInNameOrder) {
  for (const char* name : {"b_2", "a_10", "B_1", "a_9"}) Png(root / "Game" / "Pictures" / (std::string(name) + ".png"), 4, 6);
  std::ofstream(root / "Game" / "Pictures" / "notes.txt") << "not a picture";
  // The order is by character code, not by number or alphabet: B comes before a, and a_10 before
  // a_9 because 1 sorts before 9. The text file is left out.
  EXPECT_EQ(MinigameResources::ListPictures("Game/Pictures"),
            (std::vector<std::string>{"Game/Pictures/B_1", "Game/Pictures/a_10", "Game/Pictures/a_9", "Game/Pictures/b_2"}));
  SpritePtr sprite = MinigameResources::LoadSprite("Game/Pictures/a_9");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name(), "a_9");
  EXPECT_EQ(sprite->texture()->height(), 6);
  // The same picture is read once while it is held.
  EXPECT_EQ(MinigameResources::LoadTexture("Game/Pictures/a_9"), sprite->texture());
}

TEST_F(MinigameKitTest, MissingUnsafeOrDamagedPicturesGiveNoneWithAnErrorLine) {
  std::ofstream(root / "Game" / "Pictures" / "broken.png") << "not a png";
  // The folder really exists, so the path that climbs out of the root is turned down for its form
  // and not for a missing folder.
  fs::create_directories(root.parent_path() / "outside-kit");
  LogCapture log;
  EXPECT_EQ(MinigameResources::LoadSprite("Game/Pictures/missing"), nullptr);
  EXPECT_EQ(MinigameResources::LoadSprite("Game/Pictures/broken"), nullptr);
  EXPECT_EQ(MinigameResources::LoadSprite("../outside-kit/x"), nullptr);
  EXPECT_EQ(MinigameResources::LoadSprite("/etc/passwd"), nullptr);
  EXPECT_TRUE(log.Contains("not found"));
  EXPECT_TRUE(log.Contains("does not decode"));
  EXPECT_TRUE(log.Contains("refused"));
  EXPECT_TRUE(MinigameResources::ListPictures("../").empty());
  fs::remove_all(root.parent_path() / "outside-kit");
}

TEST_F(MinigameKitTest, AnUnreadableTableOrAMissingRealmLeavesTheGameEmptyAndWritesNothing) {
  fs::create_directories(root / "XML");
  std::ofstream(root / "XML" / "StickersGameStickerData.xml") << "<DictionarySerializableOf";
  LogCapture log;
  EXPECT_FALSE(StickersGameDataHandler::LoadStickerData());
  EXPECT_TRUE(log.Contains("Error reading file 'XML/StickersGameStickerData"));
  // The table has an entry for Sabrae alone, so asking for Pavrel fails although the table itself
  // is present.
  StickersGameTable table{{RealmID::Sabrae, {}}};
  EXPECT_FALSE(RealmEntry(std::optional<StickersGameTable>(table), RealmID::Pavrel, "XML/StickersGameStickerData"));
  EXPECT_TRUE(log.Contains("has no entry for the realm Pavrel"));
  std::size_t files = 0;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) files += it->is_regular_file();
  // The one file is the broken table written above; a second would mean that a failed load had
  // saved something.
  EXPECT_EQ(files, 1u);
}

}  // namespace
