// Transfers that go wrong, downloads into files, the queue of downloads and the address rule,
// against cpp-httplib servers on loopback that cut, drip, lie about lengths and redirect.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/net/AddressRules.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"

using engine::AddressRule;
using engine::HttpError;
using testsupport::StepUntilDone;

namespace {

namespace fs = std::filesystem;

class HttpTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zorbel-transfer-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Content-Length 493, 246 bytes sent, then the connection closes.
    server.server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(493, "application/octet-stream", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(std::string(246, 'c').data(), 246);
        return false;
      });
    });
    // A body without a length that breaks off.
    server.server.Get("/cut-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
        if (offset > 0) return false;
        sink.write(std::string(300, 'k').data(), 300);
        return true;
      });
    });
    // One byte now and then after the headers.
    server.server.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(1000, "application/octet-stream", [this](std::size_t, std::size_t, httplib::DataSink& sink) {
        for (int i = 0; i < 20 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !stop && sink.write("d", 1);
      });
    });
    server.server.Get("/partial", [](const httplib::Request&, httplib::Response& res) {
      res.status = 206;
      res.set_header("Content-Range", "bytes 0-9/100");
      res.set_content("0123456789", "application/octet-stream");
    });
    server.server.Get("/whole", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(200000, 'w'), "application/octet-stream");
    });
    // Says it is 10 MB; never sends it.
    server.server.Get("/declared-huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(10'000'000, "application/octet-stream", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        return sink.write(std::string(4096, 'h').data(), 4096);
      });
    });
    server.server.Get("/unlengthed-huge", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= 10'000'000) {
          sink.done();
          return true;
        }
        return sink.write(std::string(4096, 'u').data(), 4096);
      });
    });
    server.server.Get("/to-outside", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://10.123.0.1:18081/object");
    });
    server.server.Get("/to-userinfo", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://127.0.0.1@10.123.0.1:" + std::to_string(server.port) + "/whole");
    });
    server.server.Get("/to-whole", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/whole"); });
    server.server.Get("/to-other-port", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(other.Url("/probe"));
    });
    other.server.Get("/probe", [this](const httplib::Request& req, httplib::Response& res) {
      probeHeader = req.get_header_value("X-Amz-Security-Token");
      res.set_content("other", "text/plain");
    });
    server.Start();
    other.Start();
  }
  void TearDown() override {
    stop = true;
    server.Stop();
    other.Stop();
    fs::remove_all(dir);
  }

  std::string File(const std::string& name) const { return (dir / name).string(); }

  engine::Engine engine;
  engine::HttpClient http{engine};
  testsupport::LoopbackServer<> server;
  testsupport::LoopbackServer<> other;
  std::atomic<bool> stop{false};
  std::string probeHeader = "unset";
  fs::path dir;
};

TEST_F(HttpTransferTest, ATransferThatDoesNotCompleteFailsByItsTransportResultWhateverTheStatus) {
  struct Case {
    const char* path;
    double timeout;
    HttpError error;
  };
  for (Case c : {Case{"/cut", 10, HttpError::ConnectionFailed}, Case{"/cut-chunked", 10, HttpError::ConnectionFailed},
                 Case{"/drip", 0.6, HttpError::TimedOut}}) {
    for (bool toFile : {false, true}) {
      const std::string file = File(std::string("body") + (c.path + 1));
      auto op = http.Send({.url = server.Url(c.path), .timeoutSeconds = c.timeout, .bodyFile = toFile ? file : ""});
      ASSERT_TRUE(StepUntilDone(engine, op)) << c.path;
      const auto& r = op->response();
      EXPECT_EQ(r.status, 200) << c.path << ": the status line came first";
      EXPECT_EQ(r.error, c.error) << c.path << " " << r.errorText;
      EXPECT_TRUE(r.body.empty()) << c.path;
      EXPECT_FALSE(engine::PathExists(file)) << c.path << ": a broken body leaves no file";
    }
  }
}

TEST_F(HttpTransferTest, ADownloadStreamsIntoItsFileWhichIsThereOnlyWhenWhole) {
  const std::string file = File("whole.bin");
  auto op = http.Send({.url = server.Url("/whole"), .bodyFile = file});
  ASSERT_TRUE(StepUntilDone(engine, op));
  ASSERT_TRUE(op->response().ok()) << op->response().errorText;
  EXPECT_TRUE(op->response().body.empty()) << "the document went to the file, not to memory";
  EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), std::string(200000, 'w'));
  EXPECT_EQ(op->bytesReceived(), 200000u);

  auto partial = http.Send({.url = server.Url("/partial"), .bodyFile = File("partial.bin")});
  ASSERT_TRUE(StepUntilDone(engine, partial));
  EXPECT_EQ(partial->response().status, 206) << "the client reports a part as it came; callers judge it";
}

TEST_F(HttpTransferTest, ABodyPastTheLimitIsRefusedBeforeStoringWhenDeclaredAndStoppedAtTheLimitWhenNot) {
  for (const char* path : {"/declared-huge", "/unlengthed-huge"}) {
    const std::string file = File(std::string("limit") + (path + 1));
    auto op = http.Send({.url = server.Url(path), .maxResponseBytes = 100000, .bodyFile = file});
    ASSERT_TRUE(StepUntilDone(engine, op)) << path;
    EXPECT_EQ(op->response().error, HttpError::TooLarge) << path << " " << op->response().errorText;
    EXPECT_FALSE(engine::PathExists(file)) << path;
    if (path == std::string("/declared-huge")) {
      EXPECT_EQ(op->bytesReceived(), 0u) << "the declared length was refused before a byte of the body";
    } else {
      EXPECT_LE(op->bytesReceived(), 100000u + 65536u) << path;
    }
  }
}

TEST_F(HttpTransferTest, AtMostFourDownloadsRunAtOnceAndTheRestWaitTheirTurn) {
  std::atomic<int> now{0}, most{0};
  std::atomic<bool> release{false};
  testsupport::LoopbackServer<> slow;
  slow.server.new_task_queue = [] { return new httplib::ThreadPool(16); };
  slow.server.Get("/book", [&](const httplib::Request&, httplib::Response& res) {
    const int n = ++now;
    for (int seen = most; n > seen && !most.compare_exchange_weak(seen, n);) {
    }
    while (!release && !stop) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    --now;
    res.set_content("book", "application/octet-stream");
  });
  slow.Start();
  std::vector<engine::HttpOperationPtr> ops;
  for (int i = 0; i < 10; ++i) ops.push_back(http.Send({.url = slow.Url("/book"), .bodyFile = File("book" + std::to_string(i))}));
  auto small = http.Send({.url = server.Url("/whole")});
  ASSERT_TRUE(StepUntilDone(engine, small)) << "a request that is not a download does not wait behind them";
  ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return now == 4 && http.downloadsWaiting() == 6; }));
  engine.StepFrames(3);
  EXPECT_EQ(now.load(), 4) << "the fifth does not start while four run";
  EXPECT_EQ(http.downloadsRunning(), 4u);
  EXPECT_EQ(http.downloadsWaiting(), 6u);
  release = true;
  for (auto& op : ops) {
    ASSERT_TRUE(StepUntilDone(engine, op));
    EXPECT_TRUE(op->response().ok()) << op->response().errorText;
  }
  EXPECT_EQ(most.load(), 4);
  EXPECT_EQ(http.downloadsRunning() + http.downloadsWaiting(), 0u);
}

TEST_F(HttpTransferTest, EveryAddressAndEveryRedirectIsJudgedByItsParsedHost) {
  // Refused before any connection is made: none of these hosts is ever contacted.
  for (const char* url : {"http://127.0.0.1@10.123.0.1:18081/", "http://127.0.0.1.attacker.example/",
                          "http://[::1]@attacker.example/", "http://user:secret@127.0.0.1:9/", "ftp://127.0.0.1/",
                          "http://10.0.0.1/"}) {
    auto op = http.Send({.url = url});
    EXPECT_TRUE(op->isDone()) << url;
    EXPECT_EQ(op->response().error, HttpError::BadRequest) << url;
  }
  for (const char* path : {"/to-outside", "/to-userinfo"}) {
    auto op = http.Send({.url = server.Url(path), .followRedirects = true});
    ASSERT_TRUE(StepUntilDone(engine, op));
    EXPECT_EQ(op->response().error, HttpError::BadRequest) << path << ": " << op->response().errorText;
  }
  auto same = http.Send({.url = server.Url("/to-whole"), .followRedirects = true});
  ASSERT_TRUE(StepUntilDone(engine, same));
  EXPECT_EQ(same->response().body.size(), 200000u) << same->response().errorText;
  auto notFollowed = http.Send({.url = server.Url("/to-whole")});
  ASSERT_TRUE(StepUntilDone(engine, notFollowed));
  EXPECT_EQ(notFollowed->response().status, 302);
  auto crossing = http.Send({.url = server.Url("/to-other-port"), .headers = {{"X-Amz-Security-Token", "session"}},
                             .followRedirects = true});
  ASSERT_TRUE(StepUntilDone(engine, crossing));
  EXPECT_EQ(crossing->response().body, "other");
  EXPECT_EQ(probeHeader, "") << "a redirect to another origin carries none of the request's headers";
}

TEST(AddressRules, AddressesAreJudgedByTheirParsedParts) {
  struct Case {
    const char* url;
    bool reached;
    bool shown;
  };
  for (Case c : {Case{"https://content.example.org/books/", true, true},
                 Case{"HTTPS://content.example.org", true, true},
                 Case{"http://127.0.0.1:8080/", true, false},
                 Case{"http://127.9.8.7/", true, false},
                 Case{"http://localhost:9000/x", true, false},
                 Case{"http://[::1]:9000/x", true, false},
                 Case{"http://127.0.0.1@10.123.0.1:18081", false, false},
                 Case{"http://127.0.0.1.attacker.example", false, false},
                 Case{"http://[::1]@attacker.example/", false, false},
                 Case{"https://user:pw@content.example.org/", false, false},
                 Case{"https://user@content.example.org/", false, false},
                 Case{"http://content.example.org/", false, false},
                 Case{"http://[::ffff:10.0.0.1]/", false, false},
                 Case{"javascript:alert(1)", false, false},
                 Case{"file:///etc/passwd", false, false},
                 Case{"content.example.org/books", false, false},
                 Case{"https://content.example.org/a b", false, false},
                 Case{"https://:443/nohost", false, false},
                 Case{"https:///etc/passwd", false, false},
                 Case{"", false, false}}) {
    EXPECT_EQ(!engine::CheckAddress(c.url, AddressRule::Reached), c.reached) << c.url;
    EXPECT_EQ(!engine::CheckAddress(c.url, AddressRule::Shown), c.shown) << c.url;
  }
}

}  // namespace
