// Storybook downloads against the real counterparts on loopback: s3rver (which checks the
// requests' signatures) and the identity stand-in.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/io/BundlePacker.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "services/cloud/AddressSettings.h"
#include "services/cloud/OmrikAWSCognitoClient.h"
#include "services/cloud/OmrikAWSConfig.h"
#include "services/cloud/OmrikAWSS3Client.h"
#include "services/downloads/AssetBundleDownloader.h"
#include "services/network/InternetMonitor.h"
#include "support/LoopbackServer.h"
#include "tools/content-server/IdentityStandIn.h"
#include "tools/content-server/S3rverProcess.h"

using namespace OmrikVault;
using OmrikVault::AWS::OmrikAWSCognitoClient;
using OmrikVault::AWS::OmrikAWSS3Client;

namespace {

constexpr const char* kPool = "us-east-1:0b5e1a6c-3d2f-4e8a-9c71-2f6d8e4a1b3c";
constexpr const char* kBucket = "zorbel-books";
constexpr StoryBookID kBook = StoryBookID::Sabrae_TheLostLantern;
constexpr StoryBookID kBadBook = StoryBookID::Sabrae_MoonlitMeadow;

// Returns the packed archive as raw bytes in a string, ready to serve as an object body. The asset
// page01.txt is later looked up in the opened bundle as page01.
std::string MakeBundle(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::create_directories(folder / name);
  engine::WriteFileAtomic((folder / name / "page01.txt").string(), "Once upon a time there was a lantern.");
  auto packed = engine::PackBundleFolder((folder / name).string(), name);
  EXPECT_TRUE(packed) << packed.Message();
  return std::string(packed.value.bytes.begin(), packed.value.bytes.end());
}

// A bundle whose asset bytes do not match the hash its manifest gives.
std::string MakeBundleFailingItsHash(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::create_directories(folder / name);
  engine::WriteFileAtomic((folder / name / "page01.txt").string(), "The meadow is bright.");
  auto packed = engine::PackBundleFolder((folder / name).string(), name);
  // The manifest comes from the normally packed folder, and the archive is then rebuilt by hand
  // around it, so it is the asset bytes that disagree.
  std::vector<engine::BundleArchiveEntry> entries = {
      {"manifest.json", {}}, {packed.value.manifest.assets[0].file, {}}};
  const std::string manifest = packed.value.manifest.ToJson();
  entries[0].bytes.assign(manifest.begin(), manifest.end());
  const std::string tampered = "The meadow is DARK..";
  entries[1].bytes.assign(tampered.begin(), tampered.end());
  auto archive = engine::WriteBundleArchive(entries);
  return std::string(archive.value.begin(), archive.value.end());
}

// The store process and its two seeded books are shared by the suite, while each test gets its own
// engine, identity server and data folder. Tests therefore change settings and endpoints rather
// than the stored objects; a changed object would reach the tests that run later.
class StorybookDownloadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = std::filesystem::temp_directory_path() / ("zorbel-download-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "s3");
    store_ = new contentserver::S3rverProcess();
    ASSERT_NE(store_->Start(ZORBEL_TOOLS_DIR, (root_ / "s3").string(), {kBucket}), 0) << store_->error();
    // Seeding needs an engine and client of its own because no fixture object exists yet. The keys
    // must equal those the downloader asks for, for example
    // storybooks/android/qentra_2019_4_23/sabrae_thelostlantern. PutObject answers with an empty
    // string on success.
    engine::Engine seedEngine;
    engine::HttpClient http(seedEngine);
    const std::string prefix = "storybooks/android/qentra_2019_4_23/";
    ASSERT_EQ(contentserver::PutObject(http, store_->Url(), kBucket, prefix + LowerBookName(kBook),
                                       MakeBundle(root_ / "src", LowerBookName(kBook))), "");
    ASSERT_EQ(contentserver::PutObject(http, store_->Url(), kBucket, prefix + LowerBookName(kBadBook),
                                       MakeBundleFailingItsHash(root_ / "src", LowerBookName(kBadBook))), "");
  }
  static void TearDownTestSuite() {
    // The store keeps its objects under root_, so it is ended before that folder is removed.
    delete store_;
    store_ = nullptr;
    std::filesystem::remove_all(root_);
  }

  void SetUp() override {
    identity.pools = {kPool};
    identity.Start();
    dataDir = root_ / ("data-" + std::to_string(++serial_));
    std::filesystem::create_directories(dataDir);
    engine::Application::SetPersistentDataPath(dataDir.string());
    engine::Settings::Set("app.is_prod", "true");
    engine::Settings::Set("cloud.region_prod", "us-east-1");
    engine::Settings::Set("cloud.identity_pool_prod", kPool);
    engine::Settings::Set("cloud.bucket_prod", kBucket);
    // The store was started with kBucket alone; a request that used this non-prod setting would go
    // to zorbel-books-dev and miss the seeded books.
    engine::Settings::Set("cloud.bucket", std::string(kBucket) + "-dev");
    engine::Settings::Set("cloud.identity_endpoint", identity.Url("/"));
    engine::Settings::Set("cloud.storage_endpoint", store_ ? store_->Url() : "http://127.0.0.1:1");
    engine::Settings::Set("cloud.timeout_seconds", "60");
    auto& scene = engine.CreateScene("managers");
    auto* clients = scene.CreateObject("CloudClients");
    cognito = clients->AddComponent<OmrikAWSCognitoClient>();
    storage = clients->AddComponent<OmrikAWSS3Client>();
    downloader = scene.CreateObject("AssetBundleDownloader")->AddComponent<AssetBundleDownloader>();
    engine.Step();
  }
  void TearDown() override {
    identity.Stop();
    engine::Settings::Clear();
  }

  // Starts one download and steps the engine until its callback has run. The tests read
  // ErrorMessage as the failure code, such as NET-0001, and Error as optional detail. A cached
  // copy does not short-cut the request: the failure cases below expect errors while the book is
  // already on disk.
  AssetBundleDownloader::Response Download(StoryBookID id) {
    std::optional<AssetBundleDownloader::Response> result;
    downloader->DownloadAssetBundle(id, [&](const AssetBundleDownloader::Response& r) { result = r; });
    EXPECT_TRUE(testsupport::StepUntil(engine, [&] { return result.has_value(); }));
    return result.value_or(AssetBundleDownloader::Response{});
  }

  // Lists regular files at any depth by bare name, so a leftover partial file shows up as an extra
  // entry. The iterator throws when AssetBundles does not exist, and SetUp creates only its
  // parent.
  std::vector<std::string> CacheFiles() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::recursive_directory_iterator(dataDir / "AssetBundles"))
      if (e.is_regular_file()) names.push_back(e.path().filename().string());
    return names;
  }

  static inline std::filesystem::path root_;
  static inline contentserver::S3rverProcess* store_ = nullptr;
  static inline int serial_ = 0;
  std::filesystem::path dataDir;
  contentserver::IdentityStandIn identity;
  engine::Engine engine;
  engine::HttpClient http{engine};
  engine::WorkerPool workers{engine};
  OmrikAWSCognitoClient* cognito = nullptr;
  OmrikAWSS3Client* storage = nullptr;
  AssetBundleDownloader* downloader = nullptr;
};

TEST_F(StorybookDownloadTest, ABookDownloadsIsCachedAndOpens) {
  EXPECT_FALSE(downloader->IsAssetBundleDownloaded(kBook));
  auto r = Download(kBook);
  EXPECT_TRUE(r.Data) << r.ErrorMessage.value_or("") << " " << r.Error.value_or("");
  EXPECT_FALSE(r.ErrorMessage);
  EXPECT_TRUE(downloader->IsAssetBundleDownloaded(kBook));
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{"sabrae_thelostlantern"});
  auto bundle = downloader->GetAssetBundle(kBook);
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->Contains("page01"));
  EXPECT_EQ(downloader->GetAssetBundle(kBook), bundle) << "the open bundle is handed out again";
}

TEST_F(StorybookDownloadTest, ABundleFailingItsHashLeavesNoCacheFileAndReportsLab0001) {
  auto r = Download(kBadBook);
  EXPECT_FALSE(r.Data);
  EXPECT_EQ(r.ErrorMessage.value_or(""), "LAB-0001");
  EXPECT_FALSE(r.Error);
  EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(StorybookDownloadTest, FailuresGiveTheirCodeAndLeaveTheCacheUnchanged) {
  // The failures are tried with a good copy already cached, and its bytes are the yardstick: a
  // failed download must neither replace nor delete it.
  ASSERT_TRUE(Download(kBook).Data);
  const auto cached = engine::ReadWholeFile(downloader->CachePath(kBook));

  struct Case {
    const char* what;
    // Runs just before the case's download. Its changes stay in force for the cases after it, so
    // the order of the table matters.
    std::function<void()> arrange;
    std::string code;
  };
  testsupport::LoopbackServer<> broken;
  broken.server.Get("/.*", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    // The document's own code is InternalError, yet the case expects WB-500, which carries the
    // status number.
    res.set_content("<?xml version=\"1.0\"?><Error><Code>InternalError</Code><Message>We encountered an internal error. Please try again.</Message></Error>",
                    "application/xml");
  });
  broken.Start();
  std::atomic<bool> release{false};
  testsupport::LoopbackServer<> silent;  // accepts and never answers in time
  silent.server.Get("/.*", [&](const httplib::Request&, httplib::Response&) {
    while (!release) std::this_thread::yield();
  });
  silent.Start();

  // A store that misbehaves in the way the case asks.
  enum class Mode { Cut, Drip, Partial, Huge, OtherBook };
  // Handler threads read the mode while the test thread sets it, hence the atomic. Like stopped
  // and otherBook, it is declared before the server that refers to it and so outlives it.
  std::atomic<Mode> mode{Mode::Cut};
  std::atomic<bool> stopped{false};
  // A bundle whose hashes hold but whose name is that of kBadBook, so a hash check alone would let
  // it through.
  const std::string otherBook = MakeBundle(root_ / "src-other", LowerBookName(kBadBook));
  testsupport::LoopbackServer<> misbehaving;
  misbehaving.server.Get("/.*", [&](const httplib::Request&, httplib::Response& res) {
    switch (mode.load()) {
      case Mode::Cut:  // Content-Length 493, 246 bytes, then the store is gone
        res.set_content_provider(493, "application/octet-stream", [](std::size_t, std::size_t, httplib::DataSink& sink) {
          sink.write(std::string(246, 'b').data(), 246);
          return false;
        });
        break;
      case Mode::Drip:
        res.set_content_provider(493, "application/octet-stream", [&](std::size_t, std::size_t, httplib::DataSink& sink) {
          // Waits up to 20 times 10 ms, then sends one byte, so 493 bytes would need about 99
          // seconds. A byte arrives roughly every 0.2 seconds, so a limit of 1 second on silence
          // would not trip; the case needs a limit on the whole transfer. The short sleeps let
          // stopped end the wait within about 10 ms.
          for (int i = 0; i < 20 && !stopped; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          return !stopped && sink.write("b", 1);
        });
        break;
      case Mode::Partial:
        res.status = 206;
        res.set_content("PK", "application/octet-stream");
        break;
      case Mode::Huge:
        res.set_content(std::string(5000, 'h'), "application/octet-stream");
        break;
      case Mode::OtherBook:
        res.set_content(otherBook, "application/octet-stream");
        break;
    }
  });
  misbehaving.Start();
  auto storeThat = [&](Mode m) {
    return [&, m] {
      mode = m;
      engine::Settings::Set("cloud.storage_endpoint", misbehaving.Url(""));
      engine::Settings::Set("cloud.timeout_seconds", "1");
    };
  };

  const std::vector<Case> cases = {
      {"a body broken off after its status line", storeThat(Mode::Cut), "NET-0001"},
      {"a slow drip of bytes", storeThat(Mode::Drip), "NET-0002"},
      {"a part of the object (206)", storeThat(Mode::Partial), "WB-PartialContent"},
      {"a declared length above the bundle limit",
       [&] {
         storeThat(Mode::Huge)();
         // The body has 5000 bytes and the limit becomes 1000, so the declared length is enough to
         // refuse it.
         engine::BundleLimits limits;
         limits.maxArchiveBytes = 1000;
         engine::Bundle::SetDefaultLimits(limits);
       },
       "NET-0003"},
      {"another book's bundle under this book's key",
       [&] {
         // Undoes the limit set by the case before, which is a shared default and would otherwise
         // apply here as well.
         engine::Bundle::SetDefaultLimits({});
         storeThat(Mode::OtherBook)();
       },
       "LAB-0001"},
      {"credentials the store does not know",
       [&] {
         // The real store is needed here, since it checks signatures, and it gets the long
         // time-out back.
         engine::Settings::Set("cloud.storage_endpoint", store_->Url());
         engine::Settings::Set("cloud.timeout_seconds", "60");
         identity.accessKeyId = "AKIDUNKNOWNTOTHESTORE";
         // Drops the kept credentials; without this the download would go on using the valid ones
         // and succeed.
         cognito->mCredentials.reset();
       },
       "WB-403"},
      {"a server error", [&] { engine::Settings::Set("cloud.storage_endpoint", broken.Url("")); }, "WB-500"},
      {"a refused connection",
       [&] { engine::Settings::Set("cloud.storage_endpoint", "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort())); },
       "NET-0001"},
      {"a time-out",
       [&] {
         engine::Settings::Set("cloud.storage_endpoint", silent.Url(""));
         engine::Settings::Set("cloud.timeout_seconds", "1");
       },
       "NET-0002"},
      {"credentials refused",
       [&] {
         // The silent store from the case before is still set, so CA-0002 in place of NET-0002
         // shows that the failure arose while fetching credentials.
         identity.refuseCredentials = true;
         cognito->mCredentials.reset();
       },
       "CA-0002"},
  };
  for (const auto& c : cases) {
    c.arrange();
    auto r = Download(kBook);
    EXPECT_FALSE(r.Data) << c.what;
    EXPECT_EQ(r.ErrorMessage.value_or(""), c.code) << c.what << ": " << r.Error.value_or("");
    EXPECT_EQ(engine::ReadWholeFile(downloader->CachePath(kBook)), cached) << c.what;
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"sabrae_thelostlantern"}) << c.what;
  }
  // The silent handler loops until release is set, and the drip ends early on stopped. Both are
  // set before the servers go out of scope, so that no handler is left waiting.
  release = true;
  stopped = true;
}

TEST_F(StorybookDownloadTest, DownloadingEveryBookMovesFourAtATimeAndAnswersEachOne) {
  std::atomic<int> now{0}, most{0}, served{0};
  testsupport::LoopbackServer<> store;
  // Twelve server threads leave room for more than four requests at once, so a peak of four is the
  // downloader's doing and not the server's.
  store.server.new_task_queue = [] { return new httplib::ThreadPool(12); };
  store.server.Get("/.*", [&](const httplib::Request&, httplib::Response& res) {
    const int n = ++now;
    // Raises most to n without losing a higher value from another thread. A failed exchange
    // reloads seen: with n at 3 and most at 2 it stores 3, but if another thread has just stored
    // 4, seen becomes 4 and the loop ends.
    for (int seen = most; n > seen && !most.compare_exchange_weak(seen, n);) {
    }
    // Holds the request long enough for others to overlap; with instant answers the peak might
    // stay below four.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    --now;
    ++served;
    res.status = 404;
  });
  store.Start();
  engine::Settings::Set("cloud.storage_endpoint", store.Url(""));
  downloader->DownloadAllAssetBundles();
  const int books = static_cast<int>(std::size(engine::EnumTraits<StoryBookID>::kEntries));
  // The handler raises served before its response is sent, so the client must also have nothing in
  // flight before the results are checked.
  ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return served == books && http.inFlight() == 0; }, 20000));
  EXPECT_EQ(most.load(), 4) << "never more than four at once";
  EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(StorybookDownloadTest, NoInternetGivesNic0001WithNothingRequested) {
  auto* monitor = engine.CreateScene("monitor").CreateObject("InternetMonitor")->AddComponent<InternetMonitor>();
  for (auto status : {eInternetStatus::INTERNET_UNKNOWN, eInternetStatus::INTERNET_DOWN}) {
    monitor->InternetStatus = status;
    auto r = Download(kBook);
    EXPECT_EQ(r.ErrorMessage.value_or(""), "NIC-0001");
    EXPECT_FALSE(r.Error);
  }
  // Two counts of zero mean the refusal came before even the credentials were asked for.
  EXPECT_EQ(identity.getIdCalls + identity.credentialCalls, 0);
  EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(StorybookDownloadTest, CredentialsAreFetchedOnceForConcurrentDownloadsAndAgainNearExpiry) {
  auto clock = std::make_shared<engine::ManualClock>(std::chrono::system_clock::now());
  engine::Clock::SetCurrent(clock);
  int done = 0;
  // All three start before the engine is stepped, so they want credentials at the same time.
  // Adding Data counts successes only; one failure would keep done below 3.
  for (StoryBookID id : {kBook, kBook, kBook}) downloader->DownloadAssetBundle(id, [&](const auto& r) { done += r.Data; });
  ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return done == 3; }));
  EXPECT_EQ(identity.getIdCalls, 1);
  EXPECT_EQ(identity.credentialCalls, 1);
  EXPECT_TRUE(Download(kBook).Data);
  EXPECT_EQ(identity.credentialCalls, 1) << "kept credentials are used while they last";
  // Four minutes of the hour remain, so the credentials are renewed while the old ones are still
  // valid.
  clock->Advance(std::chrono::minutes(56));  // within five minutes of the hour's end
  EXPECT_TRUE(Download(kBook).Data);
  EXPECT_EQ(identity.credentialCalls, 2);
  EXPECT_EQ(identity.getIdCalls, 1) << "the identity id is kept";
  // The current clock is shared by the process, and later tests need real time again.
  engine::Clock::SetCurrent(engine::Clock::System());
}

TEST_F(StorybookDownloadTest, NoCredentialKeyOrTokenAppearsInAnyLogLine) {
  engine::LogCapture log;
  EXPECT_TRUE(Download(kBook).Data);
  identity.accessKeyId = "AKIDUNKNOWNTOTHESTORE";
  cognito->mCredentials.reset();
  EXPECT_FALSE(Download(kBook).Data);
  // With no records the loop below would pass without having checked anything.
  ASSERT_FALSE(log.Records().empty());
  for (const auto& record : log.Records())
    for (const char* secret : {"S3RVER", "AKIDUNKNOWN", "standin-session-token", "Signature=", "Credential="})
      EXPECT_EQ(record.text.find(secret), std::string::npos) << record.text;
}

TEST(CloudSettings, TheFormsAreCheckedWhenSettingsLoad) {
  engine::Settings::Load(std::string(ENGINE_SOURCE_DATA_DIR) + "/settings.json");
  EXPECT_TRUE(AWS::CheckNetworkSettings().empty()) << "the shipped defaults pass";
  struct Case {
    const char* key;
    const char* value;
  };
  // Each case spoils one setting: upper-case hex digits or another region in a pool id, a missing
  // final slash, a host name as probe address, a region with a space. The file is loaded again
  // each time, so an earlier bad value cannot be the problem reported first.
  for (Case c : {Case{"cloud.identity_pool_prod", "us-east-1:0B5E1A6C-3D2F-4E8A-9C71-2F6D8E4A1B3C"},
                 Case{"cloud.identity_pool_prod", "eu-west-1:0b5e1a6c-3d2f-4e8a-9c71-2f6d8e4a1b3c"},
                 Case{"cloud.identity_pool", "eu-west-1:not-a-uuid"}, Case{"cloud.bucket", "other-bucket"},
                 Case{"content.activity_endpoint", "https://content.invalid/no-slash"},
                 Case{"internet_monitor.probe_address", "one.one.one.one"}, Case{"cloud.region_prod", "US East"}}) {
    engine::Settings::Load(std::string(ENGINE_SOURCE_DATA_DIR) + "/settings.json");
    engine::Settings::Set(c.key, c.value);
    auto problems = AWS::CheckNetworkSettings();
    ASSERT_FALSE(problems.empty()) << c.key << " = " << c.value;
    EXPECT_NE(problems[0].find(c.key), std::string::npos) << problems[0];
  }
  engine::Settings::Clear();
}

// Covers what a plain text search for loopback would get wrong. A loopback address in front of an
// @ is user info, and the host is what follows; a name that merely begins with a loopback address
// is another host. Plain http to loopback passes for the storage, identity and parent e-mail
// settings but not for the YouTube link, and an empty remote_config.url is accepted.
TEST(CloudSettings, EveryAddressSettingIsCheckedByItsParsedHost) {
  const std::string shipped = std::string(ENGINE_SOURCE_DATA_DIR) + "/settings.json";
  engine::Settings::Load(shipped);
  EXPECT_TRUE(AWS::CheckAddressSettings().empty()) << "the shipped defaults pass";
  const std::string pem = std::string(ZORBEL_TEST_SOURCE_DIR) + "/engine/net/fixtures/loopback-cert.pem";
  struct Case {
    const char* key;
    std::string value;
    bool refused;
  };
  const Case cases[] = {
      {"cloud.storage_endpoint", "http://127.0.0.1@10.123.0.1:18081", true},
      {"cloud.storage_endpoint", "http://127.0.0.1.attacker.example", true},
      {"cloud.storage_endpoint", "http://[::1]@attacker.example/", true},
      {"cloud.storage_endpoint", "http://storage.example.org", true},
      {"cloud.storage_endpoint", "http://127.0.0.1:9000", false},
      {"cloud.identity_endpoint", "https://user:pw@identity.example.org/{region}/", true},
      {"cloud.identity_endpoint", "http://[::1]:9001/", false},
      {"content.activity_endpoint", "http://content.example.org/activities/", true},
      {"remote_config.url", "http://10.123.0.1:18081/remote.json", true},
      {"remote_config.url", "", false},
      {"store_front.url", "http://content.example.org/Tandrelo/store_front/", true},
      {"parent_email.url_dev", "http://mail.example.org/dev/", true},
      {"parent_email.url_prod", "https://127.0.0.1@mail.example.org/prod/", true},
      {"parent_email.url_prod", "http://localhost:8025/prod/", false},
      {"localization.web_service_url", "http://sheets.example.org/exec", true},
      {"social.youtube_url", "http://127.0.0.1:8080/channel", true},
      {"social.twitter_url", "javascript:alert(1)", true},
      {"net.ca_file", "/nonexistent/ca.pem", true},
      {"net.ca_file", shipped, true},
      {"net.ca_file", pem, false},
  };
  for (const Case& c : cases) {
    engine::Settings::Load(shipped);
    engine::Settings::Set(c.key, c.value);
    auto problems = AWS::CheckAddressSettings();
    // An accepted value requires an empty list, so the other settings in the loaded file have to
    // pass too.
    EXPECT_EQ(!problems.empty(), c.refused) << c.key << " = " << c.value;
    if (!problems.empty()) {
      EXPECT_NE(problems[0].find(c.key), std::string::npos) << problems[0];
      // An empty value is skipped because find returns 0 for it and not npos. For the other
      // addresses the message must leave the value out, since it may hold a user name and
      // password.
      if (!c.value.empty() && c.key != std::string("net.ca_file")) {
        EXPECT_EQ(problems[0].find(c.value), std::string::npos) << "the value is not repeated: " << problems[0];
      }
    }
  }
  engine::Settings::Clear();
}

TEST(StorageStatusNames, StatusesWithoutAnErrorDocumentAreNamedInCamelCase) {
  EXPECT_EQ(AWS::OmrikAWSS3Client::StatusName(304), "NotModified");
  EXPECT_EQ(AWS::OmrikAWSS3Client::StatusName(404), "NotFound");
  // A status without a known name comes back as its digits.
  EXPECT_EQ(AWS::OmrikAWSS3Client::StatusName(599), "599");
}

}  // namespace
