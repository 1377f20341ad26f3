// The player's road in the running app: the Sabrae script (walk to the jigsaw, play, come back
// beside it, the book and back, the menu) with its analytics line; and the footsteps of a walk
// in the run's sound, found by taking away the sound of the same run standing still.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppOptions.h"
#include "app/ZorbelApp.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"

namespace {

namespace fs = std::filesystem;

class RealmRoadRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zorbel-realm-road-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run(const std::string& name, const std::string& script, const std::string& wav = {}) {
    const fs::path file = script.find('\n') == std::string::npos ? fs::path(script) : dir / (name + ".script");
    if (script.find('\n') != std::string::npos) std::ofstream(file) << script;
    zorbel::AppOptions options;
    options.quiet = true;
    options.dataDir = (dir / name).string();
    options.scriptFile = file.string();
    if (!wav.empty()) options.audioOut = (dir / wav).string();
    const int rc = zorbel::RunApp(options);
    engine::SceneCatalog::Clear();
    engine::TemplateCatalog::Clear();
    return rc;
  }
  fs::path dir;
};

TEST_F(RealmRoadRunTest, TheSabraeRoadRunsAndReportsTheJigsawOpened) {
  ASSERT_EQ(Run("road", std::string(ZORBEL_TEST_SCRIPT_DIR) + "/realm-road.script"), 0);
  std::ifstream in(dir / "road" / "analytics.jsonl");
  std::stringstream lines;
  lines << in.rdbuf();
  EXPECT_NE(lines.str().find("\"Sabrae_Jigsaw_opened\""), std::string::npos);
}

TEST_F(RealmRoadRunTest, AWalkSoundsFootstepsThatStandingStillLacks) {
  const std::string common = "seed 7\nwait 3\ncontext Realm Sabrae\nwait 3\n";
  ASSERT_EQ(Run("walking", common + "walk 3 -12\nwait 4\n", "walking.wav"), 0);
  ASSERT_EQ(Run("standing", common + "wait 8\n", "standing.wav"), 0);
  auto walking = engine::AudioClip::Load((dir / "walking.wav").string(), engine::AudioClipLoadType::DecompressOnLoad);
  auto standing = engine::AudioClip::Load((dir / "standing.wav").string(), engine::AudioClipLoadType::DecompressOnLoad);
  ASSERT_TRUE(walking && standing);
  const std::size_t n = std::min(walking->data().size(), standing->data().size());
  ASSERT_GT(n, std::size_t{48000 * 2 * 8});
  // The realm's music is the same sample for sample; what is left is the steps.
  double residual = 0, before = 0;
  const std::size_t realmAt = 48000 * 2 * 6;  // the walk starts six seconds in
  for (std::size_t i = 0; i < n; ++i) {
    const double d = walking->data()[i] - standing->data()[i];
    (i < realmAt ? before : residual) += d * d;
  }
  std::size_t first = 0;
  while (first < n && walking->data()[first] == standing->data()[first]) ++first;
  EXPECT_LT(before, 1e-6) << "the same run until the walk; first difference at " << first / 2 / 48000.0 << " s";
  EXPECT_GT(std::sqrt(residual / static_cast<double>(n - realmAt)), 0.002) << "footsteps sound while walking";
}

}  // namespace
