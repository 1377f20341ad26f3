#include "engine/net/HttpClient.h"

#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "support/LoopbackServer.h"

using engine::HttpError;
using engine::HttpRequest;
using testsupport::StepUntilDone;

namespace {

const std::string kFixtures = std::string(ZORBEL_TEST_SOURCE_DIR) + "/engine/net/fixtures/";

// A server whose /hang handler holds its request until the test ends.
struct HangingServer {
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  void Hang() {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return release; });
  }
  void Release() {
    {
      std::lock_guard lock(m);
      release = true;
    }
    cv.notify_all();
  }
};

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
      seenHeader = req.get_header_value("X-Probe");
      res.set_content("hello there", "text/plain");
    });
    server.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    server.server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      if (res.status != 204 && res.status != 304) res.set_content("<Error>status page</Error>", "application/xml");
    });
    server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(100000, 'x'), "application/octet-stream");
    });
    server.server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      hanging.Hang();
      res.set_content("late", "text/plain");
    });
    server.Start();
  }
  void TearDown() override {
    hanging.Release();
    server.Stop();
  }

  engine::Engine engine;
  engine::HttpClient http{engine};
  testsupport::LoopbackServer<> server;
  HangingServer hanging;
  std::string seenHeader;
};

TEST_F(HttpClientTest, GetDeliversBodyStatusAndHeadersAndSendsTheCallersHeaders) {
  auto op = http.Send({.url = server.Url("/hello"), .headers = {{"X-Probe", "42"}}});
  EXPECT_FALSE(op->isDone()) << "a request never completes inside Send";
  ASSERT_TRUE(StepUntilDone(engine, op));
  const auto& r = op->response();
  EXPECT_TRUE(r.ok()) << r.errorText;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello there");
  EXPECT_EQ(r.Header("Content-Type").value_or(""), "text/plain");
  EXPECT_EQ(seenHeader, "42");
  EXPECT_EQ(op->bytesReceived(), 11u);
  EXPECT_EQ(op->bytesTotal(), 11u);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(http.inFlight(), 0u);
}

TEST_F(HttpClientTest, PostSendsTheBodyAndOnlyTheContentTypeAsked) {
  auto op = http.Send({.method = "POST", .url = server.Url("/echo"),
                       .headers = {{"Content-Type", "application/x-amz-json-1.1"}}, .body = R"({"a":1})"});
  ASSERT_TRUE(StepUntilDone(engine, op));
  EXPECT_EQ(op->response().body, R"(application/x-amz-json-1.1|{"a":1})");
}

TEST_F(HttpClientTest, ErrorStatusesAreFailuresAndTheirPageIsNeverTheBody) {
  struct Case {
    int status;
    bool ok;
  };
  for (Case c : {Case{200, true}, Case{204, true}, Case{304, true}, Case{400, false}, Case{403, false},
                 Case{404, false}, Case{500, false}, Case{503, false}}) {
    auto op = http.Send({.url = server.Url("/status/" + std::to_string(c.status))});
    ASSERT_TRUE(StepUntilDone(engine, op));
    const auto& r = op->response();
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.ok(), c.ok) << c.status;
    if (!c.ok) {
      EXPECT_EQ(r.error, HttpError::Status);
      EXPECT_TRUE(r.body.empty()) << c.status;
      EXPECT_EQ(r.errorBody, "<Error>status page</Error>");
      EXPECT_NE(r.errorText.find(std::to_string(c.status)), std::string::npos);
    }
  }
}

TEST_F(HttpClientTest, TransportFailuresAreToldApart) {
  auto refused = http.Send({.url = "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/"});
  auto timedOut = http.Send({.url = server.Url("/hang"), .timeoutSeconds = 0.3});
  auto tooLarge = http.Send({.url = server.Url("/big"), .maxResponseBytes = 1000});
  auto badScheme = http.Send({.url = "file:///etc/passwd"});
  auto badMethod = http.Send({.method = "BREW", .url = server.Url("/hello")});
  EXPECT_TRUE(badScheme->isDone());
  EXPECT_TRUE(badMethod->isDone());
  for (auto& op : {refused, timedOut, tooLarge}) ASSERT_TRUE(StepUntilDone(engine, op));
  EXPECT_EQ(refused->response().error, HttpError::ConnectionFailed);
  EXPECT_EQ(timedOut->response().error, HttpError::TimedOut);
  EXPECT_EQ(tooLarge->response().error, HttpError::TooLarge);
  EXPECT_TRUE(tooLarge->response().body.empty());
  EXPECT_EQ(badScheme->response().error, HttpError::BadRequest);
  EXPECT_EQ(badMethod->response().error, HttpError::BadRequest);
}

// A component whose routine awaits a request, as the app's managers do.
class Fetcher : public engine::Component {
 public:
  engine::HttpOperationPtr op;
  std::vector<std::string> seen;
  engine::Routine Fetch(std::string url) {
    op = engine::HttpClient::SendCurrent({.url = url});
    seen.push_back("sent");
    co_await op;
    seen.push_back(op->response().ok() ? "got " + op->response().body : "failed " + std::string(engine::HttpErrorName(op->response().error)));
  }
};

TEST_F(HttpClientTest, ARoutineAwaitsARequestAndResumesWhenItEnds) {
  auto* fetcher = engine.CreateScene("s").CreateObject("fetcher")->AddComponent<Fetcher>();
  engine.Step();
  fetcher->StartRoutine(fetcher->Fetch(server.Url("/hello")), "fetch");
  EXPECT_EQ(fetcher->seen, std::vector<std::string>{"sent"});
  ASSERT_TRUE(StepUntilDone(engine, fetcher->op));
  engine.Step();
  EXPECT_EQ(fetcher->seen, (std::vector<std::string>{"sent", "got hello there"}));
}

TEST_F(HttpClientTest, CancelEndsTheRequestAtOnceAndTheAwaitingRoutineSeesIt) {
  auto* fetcher = engine.CreateScene("s").CreateObject("fetcher")->AddComponent<Fetcher>();
  engine.Step();
  fetcher->StartRoutine(fetcher->Fetch(server.Url("/hang")), "fetch");
  engine.StepFrames(3);
  ASSERT_FALSE(fetcher->op->isDone());
  fetcher->op->Cancel();
  EXPECT_TRUE(fetcher->op->isDone());
  EXPECT_EQ(http.inFlight(), 0u);
  fetcher->op->Cancel();  // harmless twice
  engine.Step();
  EXPECT_EQ(fetcher->seen, (std::vector<std::string>{"sent", "failed Cancelled"}));
}

TEST(HttpClientWithoutServer, NoRunningClientFailsAtOnceAndDroppingTheClientCancelsWhatIsInFlight) {
  auto none = engine::HttpClient::SendCurrent({.url = "http://127.0.0.1:1/"});
  EXPECT_TRUE(none->isDone());
  EXPECT_EQ(none->response().error, HttpError::NoClient);

  engine::Engine engine;
  HangingServer hanging;
  testsupport::LoopbackServer<> server;
  server.server.Get("/hang", [&](const httplib::Request&, httplib::Response&) { hanging.Hang(); });
  server.Start();
  engine::HttpOperationPtr op;
  {
    engine::HttpClient http(engine);
    op = http.Send({.url = server.Url("/hang")});
    engine.StepFrames(2);
  }
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->response().error, HttpError::Cancelled);
  hanging.Release();
}

// HTTPS against a loopback server with its own certificate: trusted only through the CA file.
TEST(HttpClientTls, ThePeerIsVerifiedAgainstTheConfiguredCaFile) {
  engine::Engine engine;
  engine::HttpClient http(engine);
  testsupport::LoopbackServer<httplib::SSLServer> server((kFixtures + "loopback-cert.pem").c_str(),
                                                         (kFixtures + "loopback-key.pem").c_str());
  server.server.Get("/secure", [](const httplib::Request&, httplib::Response& res) { res.set_content("sealed", "text/plain"); });
  server.Start();
  const std::string url = "https://127.0.0.1:" + std::to_string(server.port) + "/secure";

  http.SetCaFile("");  // the system store knows nothing of the loopback certificate
  auto untrusted = http.Send({.url = url});
  ASSERT_TRUE(StepUntilDone(engine, untrusted));
  EXPECT_EQ(untrusted->response().error, HttpError::TlsFailed) << untrusted->response().errorText;

  http.SetCaFile(kFixtures + "loopback-cert.pem");
  auto trusted = http.Send({.url = url});
  ASSERT_TRUE(StepUntilDone(engine, trusted));
  EXPECT_TRUE(trusted->response().ok()) << trusted->response().errorText;
  EXPECT_EQ(trusted->response().body, "sealed");

}

}  // namespace
