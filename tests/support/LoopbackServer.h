#pragma once
// A cpp-httplib server on a free loopback port, run on its own thread for the life of the object,
// and the helpers that drive the engine until a request has finished.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include "engine/core/Engine.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/HttpClient.h"

namespace testsupport {

template <class ServerT = httplib::Server>
class LoopbackServer {
 public:
  template <class... Args>
  explicit LoopbackServer(Args&&... args) : server(std::forward<Args>(args)...) {}
  ~LoopbackServer() { Stop(); }

  // Binds a free port on 127.0.0.1 and serves from a thread; the handlers must be set first.
  int Start() {
    // One request per connection, so that stopping never waits out a client's idle connection.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    return port;
  }
  void Stop() {
    if (!thread.joinable()) return;
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  ServerT server;
  int port = 0;
  std::thread thread;
};

// A port on loopback that nothing listens on (bound and closed again).
inline int ClosedLoopbackPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// Between frames: waits briefly for a request or a worker's job to finish rather than spinning.
inline void WaitForActivity() {
  auto* workers = engine::WorkerPool::Current();
  if (workers && workers->pending() > 0) {
    workers->Pump(20);
  } else if (auto* http = engine::HttpClient::Current()) {
    http->Pump(20);
  }
}

// Steps frames until the operation is done; gives up after that many frames.
inline bool StepUntilDone(engine::Engine& engine, const engine::AsyncOperationPtr& op, int maxFrames = 2000) {
  for (int i = 0; i < maxFrames && !op->isDone(); ++i) {
    engine.Step();
    if (!op->isDone()) WaitForActivity();
  }
  return op->isDone();
}

// The same for any condition.
template <class F>
bool StepUntil(engine::Engine& engine, F&& done, int maxFrames = 2000) {
  for (int i = 0; i < maxFrames && !done(); ++i) {
    engine.Step();
    if (!done()) WaitForActivity();
  }
  return done();
}

}  // namespace testsupport
