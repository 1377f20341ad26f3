/*
 * Runs the config service against a local HTTPS server and checks fetching, activation, storage
 * and failure. The server's handler sends the document and status fields and counts its calls, so
 * a test steers the reply through those fields and sees from the count whether the network was
 * used. Fetch steps the engine until the operation is done. Activated values are kept in the
 * test's folder, so a second service built on the same folder stands for the next start.
 */
#include "engine/platform/RemoteConfigService.h"

#include <atomic>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"

namespace fs = std::filesystem;
using engine::RemoteConfigFetch;
using engine::RemoteConfigService;
using testsupport::StepUntilDone;

namespace {

const std::string kFixtures = std::string(ZORBEL_TEST_SOURCE_DIR) + "/engine/net/fixtures/";

class RemoteConfigServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the test and emptied first: a values file kept from another test or an earlier
    // run would otherwise be loaded as active values.
    folder = fs::path(::testing::TempDir()) /
             ("remote-config-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Gives the client the loopback certificate to trust; without it the TLS handshake with the
    // test server would fail verification.
    http.SetCaFile(kFixtures + "loopback-cert.pem");
    server.server.Get("/config.json", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.status = status;
      res.set_content(document, "application/json");
    });
    server.Start();
  }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(server.port) + "/config.json"; }

  std::shared_ptr<RemoteConfigFetch> Fetch(RemoteConfigService& service) {
    auto op = service.FetchAndActivate();
    EXPECT_TRUE(StepUntilDone(engine, op));
    return op;
  }

  fs::path folder;
  // Declared before http, which holds on to it from construction and is therefore destroyed first.
  engine::Engine engine;
  engine::HttpClient http{engine};
  testsupport::LoopbackServer<httplib::SSLServer> server{(kFixtures + "loopback-cert.pem").c_str(),
                                                         (kFixtures + "loopback-key.pem").c_str()};
  // Atomic because the handler runs on a server thread while the test reads and sets them. The
  // document is a plain string, so change it only while no request is under way.
  std::atomic<int> requests{0};
  std::atomic<int> status{200};
  std::string document = R"({"Shelf_Order_Localized": "Featured, Animals", "Featured_Shelf_Color": "#FFAA00", "count": 3, "nested": {"x": 1}})";
};

TEST_F(RemoteConfigServiceTest, FetchedValuesAreActivatedReadByKeyAndKeptForTheNextStart) {
  {
    RemoteConfigService service(folder.string(), Url());
    EXPECT_EQ(service.GetValue("Shelf_Order_Localized"), "");
    auto op = Fetch(service);
    EXPECT_EQ(op->status(), RemoteConfigFetch::Status::Completed) << op->error();
    EXPECT_TRUE(op->activated());
    EXPECT_EQ(service.GetValue("Shelf_Order_Localized"), "Featured, Animals");
    EXPECT_EQ(service.GetValue("count"), "3");
    EXPECT_EQ(service.GetValue("nested"), "") << "only texts, numbers and truth values are values";
    EXPECT_EQ(service.GetValue("missing"), "");
  }
  // With the server gone, the value read next can only come from the folder.
  server.Stop();
  RemoteConfigService next(folder.string(), Url());
  EXPECT_EQ(next.GetValue("Featured_Shelf_Color"), "#FFAA00") << "the last activated values at the next start";
}

TEST_F(RemoteConfigServiceTest, WithinTheMinimumIntervalNothingIsRequested) {
  RemoteConfigService service(folder.string(), Url());
  ASSERT_EQ(Fetch(service)->status(), RemoteConfigFetch::Status::Completed);
  auto again = Fetch(service);
  EXPECT_EQ(again->status(), RemoteConfigFetch::Status::Completed);
  EXPECT_FALSE(again->activated());
  EXPECT_EQ(requests, 1);
  engine::RemoteConfigSettings settings = service.settings();
  // Zero lifts the wait, so the third fetch does reach the server and the count goes from 1 to 2.
  settings.minimumFetchIntervalMs = 0;
  EXPECT_TRUE(service.SetSettingsAsync(settings)->isDone());
  auto third = Fetch(service);
  EXPECT_EQ(requests, 2);
  EXPECT_FALSE(third->activated()) << "the same document activates nothing new";
}

TEST_F(RemoteConfigServiceTest, FailuresFaultTheFetchAndKeepTheActiveValues) {
  {
    // Leaves activated values in the folder, which each case's new service then loads and must
    // still hold after its fetch fails.
    RemoteConfigService seed(folder.string(), Url());
    ASSERT_EQ(Fetch(seed)->status(), RemoteConfigFetch::Status::Completed);
  }
  struct Case {
    const char* name;
    int status;
    std::string document;
    bool serverDown;
  };
  // The deep document is 5000 opening and 5000 closing brackets: balanced, yet it must end as a
  // fault. The case that stops the server has to stay last, as nothing starts it again.
  const Case cases[] = {
      {"server error", 500, "{}", false},
      {"not an object", 200, "[1, 2]", false},
      {"not JSON", 200, "<html>", false},
      {"nested too deeply", 200, std::string(5000, '[') + std::string(5000, ']'), false},
      {"server down", 200, "{}", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    status = c.status;
    document = c.document;
    if (c.serverDown) server.Stop();
    RemoteConfigService service(folder.string(), Url());
    engine::RemoteConfigSettings settings;
    settings.minimumFetchIntervalMs = 0;
    settings.fetchTimeoutMs = 5000;
    service.SetSettingsAsync(settings);
    auto op = Fetch(service);
    EXPECT_EQ(op->status(), RemoteConfigFetch::Status::Faulted);
    EXPECT_EQ(service.GetValue("Featured_Shelf_Color"), "#FFAA00");
  }
}

TEST_F(RemoteConfigServiceTest, WithNoAddressTheFetchFaultsAtOnce) {
  RemoteConfigService service(folder.string(), "");
  // Called without the Fetch helper, so no engine step runs and the operation must already be done
  // on return.
  auto op = service.FetchAndActivate();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->status(), RemoteConfigFetch::Status::Faulted);
  EXPECT_EQ(requests, 0);
}

TEST_F(RemoteConfigServiceTest, ADamagedValuesFileIsKeptAside) {
  { std::ofstream(folder / "remote-config.json") << "{\"values\": 5"; }
  // Construction alone reads the cut-off JSON: the values start empty and the file turns up under
  // the second name.
  RemoteConfigService service(folder.string(), Url());
  EXPECT_TRUE(service.values().empty());
  EXPECT_TRUE(fs::exists(folder / "remote-config.json.unreadable"));
}

}  // namespace
