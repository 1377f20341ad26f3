/*
 * Checks when Downloader sends its requests and when the bytes it holds are used up, against an
 * HTTP server on the loopback interface. The fixture keeps the monitor component disabled and lets
 * Up() play its part by setting the status and firing the event by hand. A test steps game time on
 * the engine, then calls Settle() to push the real network traffic through, and compares the
 * server's request count with the expected one. The handler and the test body share requests and
 * failing.
 */
#include "services/network/Downloader.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "services/network/InternetMonitor.h"
#include "support/LoopbackServer.h"

using namespace OmrikVault;

namespace {

// Hands url over to the inherited mURL in Awake, so url has to be filled in before Awake runs.
class ListDownloader : public Downloader {
 public:
  std::string url;
  void Awake() override { mURL = url; }
};

class DownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server.Get("/list.xml", [this](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.status = failing ? 503 : 200;
      // The body opens with a UTF-8 byte order mark, while the parse test expects text that starts
      // at <List>, so its removal is covered as well.
      res.set_content("\xEF\xBB\xBF<List><Item>one</Item></List>", "application/xml");
    });
    server.Start();
    auto& scene = engine.CreateScene("s");
    monitor = scene.CreateObject("InternetMonitor")->AddComponent<InternetMonitor>();
    monitor->SetEnabled(false);  // the test decides the status
    // url can be assigned only once AddComponent has returned the component, yet Awake must find
    // it set; the build bracket leaves room for that.
    engine.BeginBuild();
    auto* go = scene.CreateObject("Downloader");
    downloader = go->AddComponent<ListDownloader>();
    downloader->url = server.Url("/list.xml");
    engine.EndBuild();
  }
  void TearDown() override { server.Stop(); }

  // Lets the requests already sent reach the server and their answers come back, without moving
  // game time.
  void Settle(int expected) {
    // The server counts a request before its answer has travelled back, hence the second condition
    // on inFlight(). The cap of 200 rounds turns a request that never comes into a failed
    // expectation instead of a hang.
    for (int i = 0; i < 200 && (requests < expected || http.inFlight() > 0); ++i) http.Pump(20);
    engine.Step();
  }
  // The status is set before the event fires, so a listener that reads it sees INTERNET_UP.
  void Up() {
    monitor->InternetStatus = eInternetStatus::INTERNET_UP;
    monitor->InternetIsUp.Invoke(*monitor);
  }

  engine::Engine engine;
  // Built from engine and declared after it, so it is destroyed first.
  engine::HttpClient http{engine};
  testsupport::LoopbackServer<> server;
  // Atomic because httplib runs the handler on a server thread while the test reads the count and
  // switches failing.
  std::atomic<int> requests{0};
  std::atomic<bool> failing{true};
  InternetMonitor* monitor = nullptr;
  ListDownloader* downloader = nullptr;
};

TEST_F(DownloaderTest, NothingGoesOutUntilTheInternetIsUpThenFailuresRepeatEveryInitialInterval) {
  engine.StepSeconds(60);
  EXPECT_EQ(requests, 0);
  Up();
  engine.Step();
  Settle(1);
  EXPECT_EQ(requests, 1) << "the first request goes out at once";
  // Each request goes out one interval after the last (a second of slack for the frame steps).
  struct Step {
    double seconds;
    int expected;
    bool failing;
  };
  // Added up from the first request: nothing new at 59 s, the second by 60.5 s, the third by 120.5
  // s, the fourth by 180.5 s. The fourth is the first answered with 200, and the gap to the fifth
  // grows to about 3600 s: none after 3598 s more, one after another 2.5 s.
  for (Step st : {Step{59, 1, true}, Step{1.5, 2, true}, Step{58.5, 2, true}, Step{1.5, 3, true},
                  Step{58.5, 3, false}, Step{1.5, 4, false}, Step{3598, 4, false}, Step{2.5, 5, false}}) {
    failing = st.failing;
    engine.StepSeconds(st.seconds);
    Settle(st.expected);
    EXPECT_EQ(requests, st.expected) << "at " << engine.time().time;
  }
  EXPECT_TRUE(downloader->DownloadedByteArray());
}

TEST_F(DownloaderTest, ADocumentIsParsedOnceAndABadOneStaysForTheNextTry) {
  failing = false;
  Up();
  engine.Step();
  Settle(1);
  ASSERT_TRUE(downloader->DownloadedByteArray());
  std::function<std::optional<std::string>(std::string_view)> reject = [](std::string_view) { return std::nullopt; };
  EXPECT_FALSE(downloader->ParseDownloadIfAvailable(reject, "List"));
  EXPECT_TRUE(downloader->DownloadedByteArray()) << "the bytes stay for the next call";
  std::function<std::optional<std::string>(std::string_view)> accept = [](std::string_view t) { return std::string(t); };
  EXPECT_EQ(downloader->ParseDownloadIfAvailable(accept, "List").value_or(""), "<List><Item>one</Item></List>");
  EXPECT_TRUE(downloader->IsReady());
  // A successful parse uses the bytes up, so the same parser gets nothing on a second call.
  EXPECT_FALSE(downloader->ParseDownloadIfAvailable(accept, "List"));
}

}  // namespace
