/*
 * Plays short clips through a VideoPlayer and checks what reaches its texture, its playback state
 * and its error text. Each test starts from a new fixture with a scene, a player and a material.
 * The test picks a clip or an address, calls Play and then steps the engine, which drives
 * playback. Pixels are compared with a tolerance because decoded colours need not be exact.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/io/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "support/LoopbackServer.h"

using namespace engine;

namespace {

// The television's packed clip of toy blocks: 320 x 180, 12 pictures a second for 4 seconds, on
// a cream background.
class VideoPlayerTest : public ::testing::Test {
 protected:
  VideoPlayerTest() {
    engine.CreateScene("Video");
    player = GameObject::Create("Screen")->AddComponent<VideoPlayer>();
    // Playback has to wait for the explicit Play call, after the test has chosen a source.
    player->playOnAwake = false;
    material = Material::Create("Screen");
    player->targetMaterial = material;
  }
  static bool Near(Color32 got, Color32 want, int tolerance) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance && std::abs(got.b - want.b) <= tolerance;
  }

  // Members are built in this order and destroyed in reverse, so engine must stay above workers,
  // which is constructed from it.
  Engine engine;
  WorkerPool workers{engine};
  VideoPlayer* player = nullptr;
  MaterialPtr material;
  LogCapture log;
};

TEST_F(VideoPlayerTest, APackedClipPlaysOntoTheTextureAsGameTimePassesAndLoops) {
  player->SetClip(std::make_shared<VideoClip>("Videos/HubTv_Blocks"));
  player->Play();
  engine.Step();
  ASSERT_TRUE(player->isPrepared()) << player->lastError();
  // Stops the test here on null, as the following lines dereference the texture.
  ASSERT_NE(player->targetTexture, nullptr);
  EXPECT_EQ(player->targetTexture->width(), 320);
  EXPECT_EQ(player->targetTexture->height(), 180);
  EXPECT_EQ(material->mainTexture(), player->targetTexture);
  // Rows count from the bottom, so y = 170 of 180 is near the top edge.
  EXPECT_TRUE(Near(player->targetTexture->GetPixel32(10, 170), Color32(250, 236, 200, 255), 12)) << "the cream wall at the top";
  EXPECT_TRUE(Near(player->targetTexture->GetPixel32(10, 10), Color32(190, 130, 80, 255), 12)) << "the floor at the foot";

  engine.StepSeconds(1);
  EXPECT_NEAR(player->frame(), 13, 2) << "twelve pictures a second";
  // 1 + 3.5 = 4.5 seconds passes the end of the 4 second clip once and leaves the time near 0.5.
  engine.StepSeconds(3.5);
  EXPECT_TRUE(player->isPlaying()) << "it loops";
  EXPECT_LT(player->time(), 1.0);
  player->isLooping = false;
  // From about 0.5 seconds in, 4.5 more runs past the end, and without looping that stops the
  // player.
  engine.StepSeconds(4.5);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, AnAddressOnLoopbackStreamsAndAddressesOutsideTheRuleAreRefused) {
  std::ifstream in(*Resources::FilePath("Videos/HubTv_Bubbles.mkv"), std::ios::binary);
  const std::string clip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  testsupport::LoopbackServer<> server;
  // The handler captures clip by reference; clip is declared before the server and so outlives it.
  server.server.Get("/bubbles.mkv", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(clip, "video/x-matroska");
  });
  server.Start();
  player->SetSource(VideoSource::Url);
  player->SetUrl(server.Url("/bubbles.mkv"));
  player->Play();
  // Also ends when playback stops, so a failed stream does not hold up the test; the check on
  // frame() below tells the two outcomes apart.
  ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return player->frame() > 0 || !player->isPlaying(); }))
      << player->lastError();
  EXPECT_GT(player->frame(), 0) << player->lastError();
  EXPECT_TRUE(Near(player->targetTexture->GetPixel32(2, 90), Color32(120, 190, 240, 255), 14)) << "the blue sea";

  for (const char* refused : {"file:///etc/passwd", "http://example.org/clip.mkv", "ftp://127.0.0.1/clip.mkv"}) {
    player->Stop();
    player->SetUrl(refused);
    player->Play();
    testsupport::StepUntil(engine, [&] { return !player->isPlaying(); }, 200);
    EXPECT_FALSE(player->isPlaying()) << refused;
    EXPECT_NE(player->lastError().find("refused"), std::string::npos) << refused << ": " << player->lastError();
  }
}

TEST_F(VideoPlayerTest, AClipWithoutAFileStopsWithOneError) {
  player->SetClip(std::make_shared<VideoClip>("Videos/NoSuchClip"));
  player->Play();
  engine.StepFrames(3);
  EXPECT_FALSE(player->isPlaying());
  // Three frames were stepped, so a count of one shows that the error is not logged again on later
  // frames.
  EXPECT_EQ(log.Count("no video file for the clip Videos/NoSuchClip"), 1);
}

}  // namespace
