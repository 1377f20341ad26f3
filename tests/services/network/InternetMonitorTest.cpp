/*
 * Checks how InternetMonitor changes between unknown, up and down, and how the TCP form of
 * engine::Ping judges an answer, all on the loopback interface. SilentPort supplies a port where a
 * connection attempt hangs, and the settings point the probes at it. The fixture writes both
 * monitor events into one list of strings with the game second, so a single comparison covers
 * their order, number and time. Settings and the reachability override do not belong to an engine
 * instance, so they are cleared after use.
 */
#include "services/network/InternetMonitor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "engine/net/Ping.h"

using OmrikVault::eInternetStatus;
using OmrikVault::InternetMonitor;

namespace {

// A loopback TCP port whose accept queue is full: a new connection's handshake gets no answer,
// as from a host that drops the probe.
struct SilentPort {
  int listener = -1, filler = -1, port = 0;
  // sin_port stays zero, which asks the kernel to pick a free port; getsockname then writes the
  // chosen one into addr, where both port and the filler's connect take it from.
  SilentPort() {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener, 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    // On Linux a backlog of 0 still admits one waiting connection. The kernel completes this
    // handshake without an accept call, so the blocking connect returns and the queue is full from
    // then on.
    filler = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr);  // fills the queue, never accepted
  }
  ~SilentPort() {
    ::close(filler);
    ::close(listener);
  }
};

class InternetMonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::Set("internet_monitor.probe_address", "127.0.0.1");
    engine::Settings::Set("net.loopback_counts_as_network", "true");
    engine::Settings::Set("net.ping_method", "auto");
    monitor = engine.CreateScene("s").CreateObject("InternetMonitor")->AddComponent<InternetMonitor>();
    // Both handlers are attached before the first frame, so the very first change is recorded too.
    monitor->InternetIsUp.Add([this](InternetMonitor&) { events.push_back("up at " + std::to_string(Seconds())); });
    monitor->InternetIsDown.Add([this](InternetMonitor&) { events.push_back("down at " + std::to_string(Seconds())); });
  }
  // Runs after a failed ASSERT as well, so a forced network state or a probe port does not leak
  // into the next test. -1 withdraws the override.
  void TearDown() override {
    engine::SetNetworkReachableOverride(-1);
    engine::Settings::Clear();
  }
  // Cuts the fraction off, so an event within the first second reads "at 0".
  int Seconds() const { return static_cast<int>(engine.time().time); }

  engine::Engine engine;
  InternetMonitor* monitor = nullptr;
  std::vector<std::string> events;
};

TEST_F(InternetMonitorTest, GoesUpAgainstALoopbackProbeThenDownAfterTheTimeOutEachEventOncePerChange) {
  EXPECT_EQ(monitor->InternetStatus, eInternetStatus::INTERNET_UNKNOWN);
  engine.StepFrames(3);
  ASSERT_EQ(monitor->InternetStatus, eInternetStatus::INTERNET_UP);
  engine.StepSeconds(40);  // probes every 15 s keep it up, without a second event
  EXPECT_EQ(events, std::vector<std::string>{"up at 0"});

  // The probe host stops answering: the next probe goes out within 15 s, and 20 s later it counts
  // as failed.
  SilentPort silent;
  engine::Settings::Set("net.ping_method", "tcp");
  engine::Settings::Set("net.ping_tcp_port", std::to_string(silent.port));
  // The unanswered probe is still waiting at this point, and waiting alone does not change the
  // status.
  engine.StepSeconds(15);
  EXPECT_EQ(monitor->InternetStatus, eInternetStatus::INTERNET_UP);
  // 15 + 21 = 36 s since the port went silent, just past the worst case of 15 s until the next
  // probe plus its 20 s time-out.
  engine.StepSeconds(21);
  EXPECT_EQ(monitor->InternetStatus, eInternetStatus::INTERNET_DOWN);
  // Further failed probes in this minute must not add a third event.
  engine.StepSeconds(60);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[1].starts_with("down at ")) << events[1];
  // "down at " is 8 characters long, so "down at 73" yields 73.
  const int downAt = std::stoi(events[1].substr(8));
  // The port goes silent at about 40 s. A probe leaving at once fails at 60 s, one leaving 15 s
  // later at 75 s; one more second allows for the frame steps.
  EXPECT_GE(downAt, 40 + 20);
  EXPECT_LE(downAt, 40 + 15 + 20 + 1);
}

TEST_F(InternetMonitorTest, WithoutNetworkItIsDownOnTheFirstFrameAndSaysSoOnce) {
  // With 0 the network counts as unreachable, so a single frame is enough and no probe time-out
  // has to pass.
  engine::SetNetworkReachableOverride(0);
  engine.Step();
  EXPECT_EQ(monitor->InternetStatus, eInternetStatus::INTERNET_DOWN);
  engine.StepSeconds(100);
  EXPECT_EQ(events, std::vector<std::string>{"down at 0"});
  engine::SetNetworkReachableOverride(-1);
  engine.StepFrames(3);  // the network comes back: the next frame probes at once
  EXPECT_EQ(monitor->InternetStatus, eInternetStatus::INTERNET_UP);
}

TEST(Ping, TheTcpStandInCountsAHandshakeOrARefusalAsAnAnswer) {
  engine::Settings::Set("net.ping_method", "tcp");
  // Holds its port while the inner block picks another, so the two numbers differ.
  SilentPort silent;
  int closedPort;
  {
    // The destructor at the end of the block closes the listener, and connecting to that port is
    // then refused.
    SilentPort probe;  // a port that is free once this closes
    closedPort = probe.port;
  }
  engine::Settings::Set("net.ping_tcp_port", std::to_string(closedPort));
  engine::Ping refused("127.0.0.1");
  bool done = false;
  // The refusal arrives asynchronously, so it is polled for, with a limit in case it never comes.
  for (int i = 0; i < 1000 && !done; ++i) done = refused.isDone();
  EXPECT_TRUE(done);
  EXPECT_EQ(refused.method(), engine::Ping::Method::TcpConnect);
  engine::Settings::Set("net.ping_tcp_port", std::to_string(silent.port));
  engine::Ping dropped("127.0.0.1");
  EXPECT_FALSE(dropped.isDone());
  // A malformed address never counts as answered; the reason is in error(), so polling isDone()
  // alone would not reveal it.
  engine::Ping bad("not-an-address");
  EXPECT_FALSE(bad.isDone());
  EXPECT_FALSE(bad.error().empty());
  engine::Settings::Clear();
}

}  // namespace
