/*
 * Checks how bundles of activity templates are fetched over HTTP, kept in a disk cache and handed
 * out by callback. Small bundles are packed into a public folder, a loopback server offers that
 * folder, and a setting points the handler at it. The tests go through one blocking helper, which
 * steps the engine until a callback has answered and turns the answer into a string. They then
 * compare that string, the cache folder, the log or the server's call count.
 */
#include "services/downloads/RealmActivityHandler.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/BundlePacker.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/core/WorkerPool.h"
#include "support/LoopbackServer.h"
#include "tools/content-server/IdentityStandIn.h"

using namespace OmrikVault;
namespace fs = std::filesystem;

namespace {

// Each test gets a new instance with its own engine, server and empty folder tree; the process id
// in the folder name keeps test processes that run at the same time apart.
class RealmSpecificActivityHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("zorbel-activities-" + std::to_string(::getpid()));
    // A run that ended before TearDown may have left this folder behind, and an old cache file in
    // it would turn a download into a cache hit.
    fs::remove_all(root);
    Publish("hiddenobjectgame", "sabrae", {"shell", "starfish"});
    Publish("hiddenobjectgame", "ulvenne", {"crown"});
    content.publicFolder = (root / "public").string();
    content.Start();
    engine::Application::SetPersistentDataPath((root / "data").string());
    engine::Settings::Set("content.activity_endpoint", content.Url("/public/"));
    handler = engine.CreateScene("s").CreateObject("ActivityManager")->AddComponent<RealmSpecificActivityHandler>();
    engine.Step();
  }
  void TearDown() override {
    content.Stop();
    engine::Settings::Clear();
    fs::remove_all(root);
  }

  // Writes one JSON file per object and packs them where the server looks: hiddenobjectgame and
  // sabrae give public/activities/hiddenobjectgame/sabrae, with the bundle name
  // hiddenobjectgame_sabrae. The ASSERT ends only this method, not the SetUp that called it.
  void Publish(const std::string& activity, const std::string& realm, const std::vector<std::string>& objects) {
    const fs::path src = root / "src" / activity / realm;
    fs::create_directories(src);
    for (const auto& o : objects) engine::WriteFileAtomic((src / (o + ".json")).string(), "{\"object\":\"" + o + "\"}");
    fs::create_directories(root / "public" / "activities" / activity);
    ASSERT_TRUE(engine::PackBundle(src.string(), (root / "public" / "activities" / activity / realm).string(), activity + "_" + realm));
  }

  // "complete: a,b" or "fail".
  std::string Load(RealmID realm, ActivityID activity) {
    std::optional<std::string> outcome;
    handler->LoadActivityPrefabs(
        realm, activity,
        [&](const RealmSpecificActivityHandler::Templates& t) {
          std::string names;
          for (const auto& a : t) names += (names.empty() ? "" : ",") + a->name;
          outcome = "complete: " + names;
          // Kept only on success: after a fail, templates still holds those of the last completed
          // load.
          templates = t;
        },
        [&] { outcome = "fail"; });
    EXPECT_TRUE(testsupport::StepUntil(engine, [&] { return outcome.has_value(); }));
    return outcome.value_or("(no callback)");
  }
  std::string CachePath(const std::string& key) const { return (root / "data" / "AssetBundles" / key).string(); }

  fs::path root;
  // Members are destroyed in reverse order, so the client and the worker pool, both built on the
  // engine, go before it.
  engine::Engine engine;
  engine::HttpClient http{engine};
  engine::WorkerPool workers{engine};
  contentserver::IdentityStandIn content;
  RealmSpecificActivityHandler* handler = nullptr;
  RealmSpecificActivityHandler::Templates templates;
};

TEST_F(RealmSpecificActivityHandlerTest, DownloadsOnceThenUsesTheCacheAndAnotherRequestUnloadsTheLastTemplates) {
  engine::LogCapture log;
  EXPECT_EQ(Load(RealmID::Sabrae, ActivityID::HiddenObjectGame), "complete: shell,starfish");
  EXPECT_TRUE(engine::FileExists(CachePath("activities/hiddenobjectgame/sabrae")));
  EXPECT_EQ(Load(RealmID::Sabrae, ActivityID::HiddenObjectGame), "complete: shell,starfish");
  EXPECT_EQ(content.publicCalls, 1);
  EXPECT_TRUE(log.Contains("activities/hiddenobjectgame/sabrae exists already, skipping download"));

  // Copied out because the next Load overwrites templates, while this element is still needed for
  // the unloaded check.
  auto sabraeShell = templates[0];
  EXPECT_EQ(Load(RealmID::Ulvenne, ActivityID::HiddenObjectGame), "complete: crown");
  EXPECT_TRUE(sabraeShell->unloaded) << "the previous request's templates go with their bundle";
}

TEST_F(RealmSpecificActivityHandlerTest, NoBundleOnTheEndpointFailsAndCachesNothing) {
  EXPECT_EQ(Load(RealmID::Zintobo2, ActivityID::HiddenObjectGame), "fail");
  EXPECT_FALSE(engine::FileExists(CachePath("activities/hiddenobjectgame/zintobo2")));
  EXPECT_TRUE(fs::is_directory(root / "data" / "AssetBundles" / "activities" / "hiddenobjectgame"));
}

TEST_F(RealmSpecificActivityHandlerTest, ABrokenDownloadOrCacheFileNeverSticks) {
  // The endpoint serves something that is not a bundle: nothing is cached.
  engine::WriteFileAtomic((root / "public" / "activities" / "hiddenobjectgame" / "sabrae").string(), "<html>oops</html>");
  EXPECT_EQ(Load(RealmID::Sabrae, ActivityID::HiddenObjectGame), "fail");
  // A default-constructed iterator is the end iterator, so equality means the folder is empty,
  // which also rules out a temporary file under another name.
  EXPECT_TRUE(fs::directory_iterator(root / "data" / "AssetBundles" / "activities" / "hiddenobjectgame") == fs::directory_iterator());

  // A cached file spoilt on disk fails once, is deleted, and the next request fetches it again.
  EXPECT_EQ(Load(RealmID::Ulvenne, ActivityID::HiddenObjectGame), "complete: crown");
  // The published bundle stays intact, so only the cached copy is bad and the last load below can
  // succeed by downloading again.
  engine::WriteFileAtomic(CachePath("activities/hiddenobjectgame/ulvenne"), "spoilt");
  EXPECT_EQ(Load(RealmID::Ulvenne, ActivityID::HiddenObjectGame), "fail");
  EXPECT_FALSE(engine::FileExists(CachePath("activities/hiddenobjectgame/ulvenne")));
  EXPECT_EQ(Load(RealmID::Ulvenne, ActivityID::HiddenObjectGame), "complete: crown");
}

TEST_F(RealmSpecificActivityHandlerTest, ATransferThatBreaksOffOrBringsAPartCachesNothing) {
  testsupport::LoopbackServer<> broken;
  broken.server.Get("/cut/.*", [](const httplib::Request&, httplib::Response& res) {
    // Declares 493 bytes, sends 246 and returns false, which makes the server drop the connection
    // with 247 bytes outstanding.
    res.set_content_provider(493, "application/octet-stream", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write(std::string(246, 'b').data(), 246);
      return false;
    });
  });
  broken.server.Get("/part/.*", [](const httplib::Request&, httplib::Response& res) {
    // Here the transfer itself completes, but status 206 marks the body as a part of the file.
    res.status = 206;
    res.set_content("PK", "application/octet-stream");
  });
  broken.Start();
  for (const char* endpoint : {"/cut/", "/part/"}) {
    engine::Settings::Set("content.activity_endpoint", broken.Url(endpoint));
    EXPECT_EQ(Load(RealmID::Sabrae, ActivityID::HiddenObjectGame), "fail") << endpoint;
    EXPECT_TRUE(fs::directory_iterator(root / "data" / "AssetBundles" / "activities" / "hiddenobjectgame") ==
                fs::directory_iterator())
        << endpoint << ": no cache file and no leftover";
  }
}

}  // namespace
