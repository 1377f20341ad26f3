/*
 * Drives a ScreenShotManager through real engine frames and then inspects the files it leaves on
 * disk. TakeScreenShot only accepts a request, and the picture is rendered and written while the
 * engine steps, so a test lays out its scene, asks, calls Step and then reads the folder or loads
 * the picture back. The fixture swaps process-wide settings (data path, development flag, screen
 * size) for its own and puts them back afterwards. Messages are checked through a log capture,
 * since refused requests show themselves only there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Screen.h"
#include "base/DebugUtils.h"
#include "frame/save/FilePaths.h"
#include "frame/save/Serialization.h"
#include "frame/screenshots/ScreenShotManager.h"

using namespace engine;
using OmrikVault::ScreenShotManager;
using OmrikVault::ScreenShotParameters;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so callers notice a missing picture by
// checking the content.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the parent folders first, because ofstream does not create them. The stream is a
// temporary, so it is flushed and closed at the end of the statement and the next line of a test
// sees the whole file.
void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The tolerance holds for each channel separately and includes its ends: with 10, a wanted 128
// accepts 118 to 138. Alpha is not compared.
bool Near(Color32 got, Color32 want, int tolerance) {
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance;
}

std::string Describe(Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A data folder of the test's own, a 1024 x 768 screen, an engine, and a camera with a
// screen-space-camera canvas to lay the picture out on.
class ScreenShotTest : public ::testing::Test {
 protected:
  // Runs before each test. The process id and the test's name in the folder keep parallel runs and
  // neighbouring tests apart, and the remove_all clears what an earlier process with the same id
  // may have left.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zorbel-shots-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    // The old values have to be read before the setters below replace them, or TearDown would
    // restore the test's own.
    previousDataPath_ = Application::persistentDataPath();
    previousDevelopment_ = Application::isDevelopmentBuild();
    Application::SetPersistentDataPath(root_.string());
    Application::SetDevelopmentBuild(true);
    // This flag is shared by the whole process, so a value left by another test is reset before
    // the engine exists, and again in TearDown.
    OmrikVault::Serialization::HaveRemovedLegacyVersionFolders = false;
    OmrikVault::DebugUtils::SetFilter(OmrikVault::MessageFilter::All);
    Screen::SetResolution(1024, 768);
    engine_ = std::make_unique<Engine>();
    engine_->CreateScene("Shots");
  }

  void TearDown() override {
    // The engine goes first, so its objects are torn down while the data path and the screen are
    // still those of the test.
    engine_.reset();
    Screen::Reset();
    Application::SetPersistentDataPath(previousDataPath_);
    Application::SetDevelopmentBuild(previousDevelopment_);
    OmrikVault::Serialization::HaveRemovedLegacyVersionFolders = false;
    OmrikVault::DebugUtils::ClearQueue();
    // With an error code remove_all reports a failure instead of throwing, so a file that cannot
    // be deleted does not fail the test.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // The version folder is asked from FilePaths rather than spelled out, so a new version does not
  // break the tests. The manager's own paths leave this front part out and start at
  // "ZorbelScreenShots/".
  fs::path Folder() const { return root_ / OmrikVault::FilePaths::GetVersionFolder() / "ZorbelScreenShots"; }

  // Adding the component already empties the screenshot folder, so files a test wants to keep must
  // be written after this call.
  ScreenShotManager* Manager() { return GameObject::Create("ScreenShotManager")->AddComponent<ScreenShotManager>(); }

  // Clearing to one solid colour means that a camera with nothing to draw still yields a uniform
  // picture, by which a test can tell whose picture it is.
  Camera* MakeCamera(const char* name, Color background) {
    Camera* camera = GameObject::Create(name)->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    return camera;
  }

  // A canvas filmed by the camera; its coordinates are screen pixels from the lower-left corner.
  RectTransform* CameraCanvas(Camera* camera) {
    RectTransform* rt = RectTransform::CreateObject("CameraCanvas");
    Canvas* canvas = rt->gameObject().AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera->canvasCamera());
    return rt;
  }

  static RectTransform* Place(const char* name, RectTransform* parent, float x, float y, float w, float h) {
    return RectTransform::CreatePlaced(name, parent, x, y, w, h);
  }

  static void Box(const char* name, RectTransform* parent, float x, float y, float w, float h, Color c) {
    Place(name, parent, x, y, w, h)->gameObject().AddComponent<Image>()->SetColor(c);
  }

  fs::path root_;
  std::string previousDataPath_;
  bool previousDevelopment_ = true;
  // Built with the fixture, before SetUp, so it also hears what is logged while the engine is set
  // up.
  LogCapture log_;
  // Held by pointer so that it can be created after the settings are swapped and destroyed before
  // they are restored.
  std::unique_ptr<Engine> engine_;
};

TEST_F(ScreenShotTest, StoresTheCamerasPictureAsAJpegOfTheFixedSize) {
  ScreenShotManager* shots = Manager();
  Camera* camera = MakeCamera("Camera", Color::black);
  RectTransform* canvas = CameraCanvas(camera);
  Box("Back", canvas, 0, 0, 1024, 768, Color::blue);
  Box("A", canvas, 100, 100, 300, 200, Color::red);
  Box("B", canvas, 300, 200, 300, 200, Color::green);  // over A's upper-right corner
  // The group covers x 700 to 900 and y 450 to 650, clear of A and B, so its half alpha is blended
  // with the blue background alone.
  RectTransform* group = Place("Faded", canvas, 700, 450, 200, 200);
  group->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Box("White", group, 0, 0, 200, 200, Color::white);

  const std::string name = ScreenShotManager::GetFileName(*DateTime::FromParts(2020, 3, 7, 14, 5, 9, 420000));
  shots->TakeScreenShot(ScreenShotParameters(name, camera));
  EXPECT_FALSE(fs::exists(Folder() / name)) << "the capture waits for the end of the frame";
  engine_->Step();

  const std::string bytes = ReadFile(Folder() / name);
  ASSERT_TRUE(ImageConversion::LooksLikeJPEG(bytes));
  // FF C0 is the marker that opens a baseline frame; a progressive JPEG carries FF C2 there.
  EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos) << "a baseline JPEG";
  EXPECT_EQ(shots->GetFilePath(), "ZorbelScreenShots/" + name);
  EXPECT_TRUE(log_.Contains("Saving ZorbelScreenShots/" + name));

  auto picture = ScreenShotManager::LoadScreenShot(name);
  ASSERT_TRUE(picture) << picture.Error();
  // The first star opens the result and the second follows the texture pointer, which is valid
  // only after the ASSERT above.
  const Texture2D& t = **picture;
  EXPECT_EQ(t.width(), 1024);
  EXPECT_EQ(t.height(), 768);
  struct Probe {
    int x, y;
    Color32 want;
    const char* what;
  };
  // A spans x 100 to 400 and y 100 to 300, B x 300 to 600 and y 200 to 400, so (350, 250) lies in
  // both and must show the later one. Half white over blue gives 0.5 * 255, about 128, in red and
  // green and leaves blue at 255. A picture stored upside down would fail: (200, 150) would then
  // show row 617, which is background.
  const Probe probes[] = {
      {200, 150, {255, 0, 0, 255}, "A alone"},
      {350, 250, {0, 255, 0, 255}, "B over A"},
      {500, 350, {0, 255, 0, 255}, "B alone"},
      {150, 600, {0, 0, 255, 255}, "the background"},
      {800, 550, {128, 128, 255, 255}, "white at half alpha over blue"},
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(Near(t.GetPixel32(p.x, p.y), p.want, 10)) << p.what << ": " << Describe(t.GetPixel32(p.x, p.y));
  // The edges stay where they were laid out, within what the JPEG blurs.
  EXPECT_TRUE(Near(t.GetPixel32(96, 150), Color32(0, 0, 255, 255), 24)) << Describe(t.GetPixel32(96, 150));
  // A's left edge is at x = 100, so the two probes lie four pixels outside and four inside it; so
  // near an edge 24 is allowed instead of 10.
  EXPECT_TRUE(Near(t.GetPixel32(104, 150), Color32(255, 0, 0, 255), 24)) << Describe(t.GetPixel32(104, 150));
}

TEST_F(ScreenShotTest, TheFolderHoldsOnlyThePicturesOfThisRun) {
  WriteFile(Folder() / "Zorbel_old.jpg", "last run");
  ScreenShotManager* shots = Manager();
  EXPECT_TRUE(fs::is_directory(Folder()));
  EXPECT_FALSE(fs::exists(Folder() / "Zorbel_old.jpg")) << "emptied at wake";
  auto old = ScreenShotManager::LoadScreenShot("Zorbel_old.jpg");
  EXPECT_FALSE(old);
  EXPECT_EQ(old.Kind(), OmrikVault::SerializationErrorKind::Missing);

  WriteFile(Folder() / "Zorbel_new.jpg", "this session");
  // A new session empties the folder again on the same manager, without a second wake.
  shots->OnStartNewSeassion();
  EXPECT_TRUE(fs::is_empty(Folder()));

  fs::remove_all(Folder());
  shots->OnStartNewSeassion();
  EXPECT_TRUE(fs::is_directory(Folder())) << "made when missing";

  // The file exists but does not decode, which must be told apart from the Missing kind above.
  WriteFile(Folder() / "Zorbel_bad.jpg", "not a picture");
  auto bad = ScreenShotManager::LoadScreenShot("Zorbel_bad.jpg");
  EXPECT_FALSE(bad);
  EXPECT_EQ(bad.Kind(), OmrikVault::SerializationErrorKind::Unreadable);
}

TEST_F(ScreenShotTest, WithoutParametersACameraOrASafeNameNothingIsStored) {
  ScreenShotManager* shots = Manager();
  // Both refusals are logged by the call itself; no frame is stepped before the checks.
  shots->TakeScreenShot(nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "screenShotParameters is null!"));
  shots->TakeScreenShot(ScreenShotParameters("none.jpg", nullptr));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "ZorbelScrenshot.RenderingCamera is null!"));

  // A camera destroyed before the end of the frame: no picture and no message.
  Camera* camera = MakeCamera("Doomed", Color::red);
  shots->TakeScreenShot(ScreenShotParameters("doomed.jpg", camera));
  GameObject::Destroy(&camera->gameObject());
  // Drops the two errors provoked above, so the checks after the step see only what the destroyed
  // camera causes.
  log_.Clear();
  engine_->Step();
  EXPECT_TRUE(fs::is_empty(Folder()));
  EXPECT_FALSE(log_.Contains(LogLevel::Error, ""));
  EXPECT_FALSE(log_.Contains("Saving"));

  // A name that climbs out of the folder is refused by the file layer, and says so.
  Camera* other = MakeCamera("Other", Color::red);
  shots->TakeScreenShot(ScreenShotParameters("../../escape.jpg", other));
  engine_->Step();
  // With a one-level version folder, two steps up from the screenshot folder is root_ itself, so
  // the file would land here; the next line covers a single step up.
  EXPECT_FALSE(fs::exists(root_ / "escape.jpg"));
  EXPECT_FALSE(fs::exists(root_ / OmrikVault::FilePaths::GetVersionFolder() / "escape.jpg"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot write ZorbelScreenShots/../../escape.jpg"));
}

TEST_F(ScreenShotTest, RequestsOfOneFrameAreStoredInOrderAndTheCameraKeepsItsTarget) {
  // A wide screen and a camera that draws into a small target of its own.
  Screen::SetResolution(1920, 1080);
  ScreenShotManager* shots = Manager();
  Camera* red = MakeCamera("Red", Color::red);
  auto own = RenderTexture::Create(64, 64);
  red->SetTargetTexture(own);
  Camera* green = MakeCamera("Green", Color::green);

  const std::string same = ScreenShotManager::GetFileName(*DateTime::FromParts(2020, 3, 7, 14, 5, 9));
  // Two requests share a name with another between them. Only if they run in the order made does
  // the shared file end up green.
  shots->TakeScreenShot(ScreenShotParameters(same, red));
  shots->TakeScreenShot(ScreenShotParameters("other.jpg", red));
  shots->TakeScreenShot(ScreenShotParameters(same, green));
  engine_->Step();

  EXPECT_EQ(shots->GetFilePath(), "ZorbelScreenShots/" + same) << "the last request is the last written";
  // A capture must leave the camera's target as it was: the small texture for one, none for the
  // other.
  EXPECT_EQ(red->targetTexture(), own);
  EXPECT_EQ(green->targetTexture(), nullptr);
  auto replaced = ScreenShotManager::LoadScreenShot(same);
  ASSERT_TRUE(replaced) << replaced.Error();
  // The size is fixed, whatever the 1920 x 1080 screen or the 64 x 64 target.
  EXPECT_EQ((*replaced)->width(), 1024);
  EXPECT_EQ((*replaced)->height(), 768);
  EXPECT_TRUE(Near((*replaced)->GetPixel32(500, 400), Color32(0, 255, 0, 255), 6)) << "the second picture replaced the first";
  auto other = ScreenShotManager::LoadScreenShot("other.jpg");
  ASSERT_TRUE(other) << other.Error();
  EXPECT_TRUE(Near((*other)->GetPixel32(500, 400), Color32(255, 0, 0, 255), 6));
}

TEST(ScreenShotFileName, IsThePrefixTheTimeStampAndTheExtension) {
  auto when = DateTime::FromParts(2020, 3, 7, 14, 5, 9, 420000, DateTimeKind::Utc);
  ASSERT_TRUE(when);
  // The last part, 420000, comes out as 042: 10000 units make a millisecond, and the field is
  // padded to three digits.
  EXPECT_EQ(ScreenShotManager::GetFileName(*when), "Zorbel_2020_03_07_14_05_09_042.jpg");
}

}  // namespace
