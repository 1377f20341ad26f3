/*
 * Saves small pictures through PhotoGallery and reads the folder back, then checks when a
 * permission answer takes effect. A picture goes to Gallery, then the album, then the file name,
 * all below the persistent data path, which the fixture points at a temporary folder. That path
 * and the permission answer are global state, so each test puts both back when it ends.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/platform/PhotoGallery.h"
#include "engine/platform/PhotoPermission.h"
#include "engine/render/ImageConversion.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PhotoGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two test runs on one machine out of each other's folder.
    root = fs::temp_directory_path() / ("zorbel-gallery-" + std::to_string(::getpid()));
    fs::remove_all(root);
    previous = Application::persistentDataPath();
    Application::SetPersistentDataPath(root.string());
  }
  void TearDown() override {
    Application::SetPersistentDataPath(previous);
    PhotoPermission::Reset();
    fs::remove_all(root);
  }
  fs::path root;
  std::string previous;
};

TEST_F(PhotoGalleryTest, APictureLandsInItsAlbumFolderAndDecodes) {
  auto picture = Texture2D::CreateFilled("P", 8, 6, Color32(200, 40, 40, 255));
  ASSERT_TRUE(PhotoGallery::SaveImage(*picture, "MyScreenshots", "a.jpg", "jpg"));
  ASSERT_TRUE(PhotoGallery::SaveImage(*picture, "MyScreenshots", "a.jpg", "jpg"));  // replaced, not refused
  const fs::path file = root / "Gallery" / "MyScreenshots" / "a.jpg";
  ASSERT_TRUE(fs::is_regular_file(file));
  Texture2D back(1, 1, TextureFormat::RGB24, false);
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(ImageConversion::LoadImage(back, bytes));
  EXPECT_EQ(back.width(), 8);
  // A single entry means the second save replaced the first and left no temporary file or numbered
  // copy beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(PhotoGalleryTest, NamesThatAreNotSinglePlainPartsAndUnknownTypesAreRefused) {
  auto picture = Texture2D::CreateFilled("P", 4, 4, Color32(0, 0, 0, 255));
  const std::pair<const char*, const char*> bad[] = {
      {"MyScreenshots", "../escape.jpg"}, {"MyScreenshots", "a/b.jpg"}, {"..", "x.jpg"}, {"", "x.jpg"},
      {"MyScreenshots", ""},              {"My/Shots", "x.jpg"},        {"MyScreenshots", ".."}};
  for (auto [album, name] : bad) EXPECT_FALSE(PhotoGallery::SaveImage(*picture, album, name, "jpg")) << album << " " << name;
  EXPECT_FALSE(PhotoGallery::SaveImage(*picture, "MyScreenshots", "x.gif", "gif"));
  EXPECT_FALSE(fs::exists(root / "escape.jpg"));
  // The gif above came with a good album name, so a refusal has to happen before the album folder
  // is made.
  EXPECT_FALSE(fs::exists(root / "Gallery" / "MyScreenshots"));
}

// Before the first request a set answer counts directly. Once a request has been answered, that
// result holds, and a newly set answer waits for the next Request.
TEST_F(PhotoGalleryTest, ThePermissionIsHeldUntilADeniedAnswerIsGiven) {
  EXPECT_TRUE(PhotoPermission::IsGranted());  // nothing asked, nothing set: the device grants
  PhotoPermission::SetAnswer(PermissionStatus::Denied);
  EXPECT_FALSE(PhotoPermission::IsGranted());
  PhotoPermission::Request();  // answered at once without an engine
  EXPECT_FALSE(PhotoPermission::IsGranted());
  PhotoPermission::SetAnswer(PermissionStatus::Granted);
  EXPECT_FALSE(PhotoPermission::IsGranted());  // answered denied; a new prompt is needed
  PhotoPermission::Request();
  EXPECT_TRUE(PhotoPermission::IsGranted());
}

}  // namespace
