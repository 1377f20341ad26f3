/*
 * Takes a picture of the running main menu through a script step, then reads the PNG back and
 * checks its size and some of its pixels. Parsing and running fail separately here: a missing name
 * is refused by ParseScript, while a path that cannot be written shows only when the ScriptRunner
 * plays the step.
 */
#include <fstream>

#include "AppFixture.h"
#include "app/ScriptRunner.h"
#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Screen.h"

using namespace zorbel;

namespace {

TEST_F(AppFixture, TheScreenshotStepWritesTheMainMenuAsAPngAndRefusesAnEmptyName) {
  std::string error;
  EXPECT_FALSE(ParseScript("s", "screenshot\n", &error));
  EXPECT_EQ(error, "s:1: screenshot takes the name of the PNG file to write");

  LaunchToMainMenu();
  const std::string file = (dataDir_ / "pictures" / "main menu.png").string();
  std::filesystem::create_directories(dataDir_ / "pictures");
  auto script = ParseScript("shot", "screenshot " + file + "\n", &error);
  ASSERT_TRUE(script) << error;
  ScriptRunner runner(*engine_);
  ASSERT_EQ(runner.Run(*script), 0) << runner.failure();

  auto bytes = engine::ReadWholeFile(file);
  ASSERT_TRUE(bytes);
  engine::Texture2D picture;
  ASSERT_TRUE(picture.LoadImage(*bytes));
  EXPECT_EQ(picture.width(), engine::Screen::width());
  EXPECT_EQ(picture.height(), engine::Screen::height());
  // The stand-in's backdrop fills the corners; its name is drawn in a darker colour in the middle.
  const engine::Color32 backdrop = picture.GetPixel32(2, 2);
  EXPECT_EQ(picture.GetPixel32(picture.width() - 3, picture.height() - 3), backdrop);
  EXPECT_NE(backdrop, engine::Color32(0, 0, 0, 255));
  // Counts the pixels that differ from the backdrop in a band of 80 rows about the middle, over
  // the full width. A plain backdrop would give 0.
  int ink = 0;
  for (int y = picture.height() / 2 - 40; y < picture.height() / 2 + 40; ++y)
    for (int x = 0; x < picture.width(); ++x) ink += picture.GetPixel32(x, y) != backdrop;
  EXPECT_GT(ink, 500);

  // A folder that cannot be made, since a file of that name is in the way.
  std::ofstream(dataDir_ / "a-file") << "in the way";
  auto unwritable = ParseScript("bad", "screenshot " + (dataDir_ / "a-file" / "x.png").string() + "\n", &error);
  ASSERT_TRUE(unwritable);
  // The same runner is used again, and its failure text now tells of this second script.
  EXPECT_EQ(runner.Run(*unwritable), 1);
  EXPECT_NE(runner.failure().find("cannot write"), std::string::npos) << runner.failure();
}

}  // namespace
