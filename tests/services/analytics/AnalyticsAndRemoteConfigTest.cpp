/*
 * Checks how analytics and remote configuration behave while they start, both when all goes well
 * and when a part fails. The screen tests use the shared analytics fixture and compare what
 * reached the sink before and after the dependency check. The remote configuration tests run a
 * local HTTPS server, build a service on its URL and step the engine until the manager's start-up
 * operation is done. A service has to exist before Initialize for values to be fetched; the last
 * test runs without one.
 */
#include <atomic>

#include "AnalyticsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MessagingServices.h"
#include "engine/platform/RemoteConfigService.h"
#include "services/analytics/OmrikAnalyticsRemoteConfigManager.h"
#include "services/analytics/OmrikAnalyticsRemoteConfigValues.h"
#include "services/analytics/ScreensManager.h"
#include "support/LoopbackServer.h"

namespace {

using namespace OmrikVault;

class ScreenViewsTest : public analyticstest::AnalyticsFixture {};

TEST_F(ScreenViewsTest, AScreenBeforeTheDependencyCheckIsRefusedAndAfterItIsSentWithItsClassName) {
  ScreensManager* screens = events->GetScreensManager();
  // No frame has run yet, so the dependency check has not started. The call must log an error and
  // add no line to the sink, which the count of three lines below confirms.
  screens->SetScreen("Intro_Screens", ScreensManager::ScreenClass::Other);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Attempting to use firebase before inititialised - returning "));
  analytics->LogAnalaticEvent("Early_Event");
  StartAnalytics();
  EXPECT_TRUE(analytics->firebaseInitialized());
  EXPECT_TRUE(log.Contains("Enabling Fire base data collection."));
  EXPECT_EQ(service->sessionTimeout(), std::chrono::minutes(30));
  screens->SetScreen("Sabrae_JigsawGame", ScreensManager::ScreenClass::Activity);
  screens->SetScreen("Language", ScreensManager::ScreenClass::PopUp);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "Early_Event") << "events are forwarded before the check";
  EXPECT_EQ(lines[1]["screen"], "Sabrae_JigsawGame");
  EXPECT_EQ(lines[1]["class"], "Activity");
  EXPECT_EQ(lines[2]["class"], "PopUp");
}

TEST_F(ScreenViewsTest, AFailedDependencyCheckLeavesScreensRefused) {
  // The data folder's place is taken by a file: the sink cannot be set up.
  std::ofstream(folder / "taken") << "x";
  // Swapped in before StartAnalytics, because the first frame starts the check and has to meet
  // this service. The new service is built before the assignment releases the fixture's old one.
  service = std::make_unique<engine::AnalyticsService>((folder / "taken").string());
  StartAnalytics();
  EXPECT_FALSE(analytics->firebaseInitialized());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
  events->GetScreensManager()->SetScreen("Hub", ScreensManager::ScreenClass::Realm);
  // The single refused SetScreen accounts for the one message, so start-up itself must not log it.
  EXPECT_EQ(log.Count("Attempting to use firebase before inititialised"), 1);
}

// Ends with a slash, so a file name can be appended directly.
const std::string kFixtures = std::string(ZORBEL_TEST_SOURCE_DIR) + "/engine/net/fixtures/";

class RemoteConfigStartTest : public ::testing::Test {
 protected:
  RemoteConfigStartTest() {
    folder = std::filesystem::path(::testing::TempDir()) /
             ("remote-start-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The client gets the server's own certificate as its authority, which lets the TLS check of
    // the loopback server pass.
    http.SetCaFile(kFixtures + "loopback-cert.pem");
    server.server.Get("/config.json", [this](const httplib::Request&, httplib::Response& res) {
      // httplib runs handlers on its worker threads while the test reads the count on its own,
      // hence the atomic.
      ++requests;
      // Two keys are served, which leaves the shelf title as the key without a value.
      res.set_content(R"({"Shelf_Order_Localized": "Featured, Animals", "Featured_Shelf_Color": "#FFAA00"})",
                      "application/json");
    });
    server.Start();
    DebugUtils::SetFilter(MessageFilter::All);
  }
  ~RemoteConfigStartTest() override {
    // A plain pointer to a component in the engine's scene, so it is cleared before the engine
    // goes.
    manager = nullptr;
    engine.reset();
    DebugUtils::ClearQueue();
  }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(server.port) + "/config.json"; }
  // Each call creates another object and component and moves manager to the newest one. Keep the
  // returned pointer, or use manager, to go on talking to the same component.
  OmrikAnalyticsRemoteConfigManager* Manager() {
    manager = engine->CreateScene("05_GlobalManagers")
                  .CreateObject("RemoteConfigManager")
                  ->AddComponent<OmrikAnalyticsRemoteConfigManager>();
    return manager;
  }

  engine::LogCapture log;
  std::filesystem::path folder;
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  // Built from *engine, so it must stay declared after engine: members are initialised in the
  // order of their declaration.
  engine::HttpClient http{*engine};
  testsupport::LoopbackServer<httplib::SSLServer> server{(kFixtures + "loopback-cert.pem").c_str(),
                                                         (kFixtures + "loopback-key.pem").c_str()};
  std::atomic<int> requests{0};
  OmrikAnalyticsRemoteConfigManager* manager = nullptr;
};

TEST_F(RemoteConfigStartTest, ValuesAreFetchedActivatedAndReadByKeyThenTheHandlersAreAttached) {
  engine::RemoteConfigService service(folder.string(), Url());
  OmrikAnalyticsRemoteConfigManager* remote = Manager();
  engine::AsyncOperationPtr done = remote->Initialize();
  // Start-up moves on as the engine is stepped. The assertion ends the test if it does not finish,
  // since the checks below would then mean nothing.
  ASSERT_TRUE(testsupport::StepUntilDone(*engine, done));
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(service.settings().minimumFetchIntervalMs, 0u) << "only the interval is replaced";
  EXPECT_EQ(service.settings().fetchTimeoutMs, engine::RemoteConfigSettings{}.fetchTimeoutMs);
  EXPECT_TRUE(log.Contains("[ANALYTICS]  - Values retrieved successfully"));
  // The service was not handed to the manager, so this proves that the manager found the one built
  // above.
  ASSERT_EQ(remote->RemoteConfig(), &service);
  EXPECT_EQ(remote->RemoteConfig()->GetValue(OmrikAnalyticsRemoteConfigValues::ShelfOrderLocalized), "Featured, Animals");
  EXPECT_EQ(remote->GetString(OmrikAnalyticsRemoteConfigValues::FeaturedShelfColor), "#FFAA00");
  EXPECT_EQ(remote->GetString(OmrikAnalyticsRemoteConfigValues::FeaturedShelfTitle), "") << "a key with no value";

  // The events are raised by hand on the shared instances, so their log lines depend on start-up
  // having attached the handlers.
  engine::PushMessaging::Instance().messageReceived.Invoke({"family-news"});
  engine::PushMessaging::Instance().tokenReceived.Invoke("secret-token-123");
  engine::DynamicLinks::Instance().linkReceived.Invoke("https://links.invalid/book/7");
  EXPECT_TRUE(log.Contains("Received a new message from: family-news"));
  EXPECT_TRUE(log.Contains("Received a registration token"));
  EXPECT_FALSE(log.Contains("secret-token-123")) << "the token is never logged";
  EXPECT_TRUE(log.Contains("Received dynamic link https://links.invalid/book/7"));
}

TEST_F(RemoteConfigStartTest, WithTheServerDownTheWarningIsLoggedOnceAndStartUpGoesOn) {
  // Stopped before the service is built: the URL still names the old port, but the fetch fails
  // there.
  server.Stop();
  engine::RemoteConfigService service(folder.string(), Url());
  engine::AsyncOperationPtr done = Manager()->Initialize();
  ASSERT_TRUE(testsupport::StepUntilDone(*engine, done));
  EXPECT_EQ(log.Count("Fail retrieving the values from remote config"), 1);
  EXPECT_EQ(Manager()->GetString(OmrikAnalyticsRemoteConfigValues::ShelfOrderLocalized), "");
}

TEST_F(RemoteConfigStartTest, AFailureInsideTheStartUpStillCompletesIt) {
  // No service runs: the task meets an exception, logs it and completes all the same.
  engine::AsyncOperationPtr done = Manager()->Initialize();
  ASSERT_TRUE(testsupport::StepUntilDone(*engine, done, 10));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Remote configuration start-up failed"));
  // Reads through manager, as calling Manager() would make a second component instead of asking
  // the one whose start-up failed.
  EXPECT_EQ(manager->GetString("test"), "");
}

}  // namespace
