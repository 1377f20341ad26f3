#pragma once
// A TCP relay on loopback in front of the object store, to show what the app does when the store
// dies in the middle of a download: requests and answers pass through unchanged until
// `bodyBytesBeforeDeath` bytes of an answer's body (counted after its headers) have passed; then
// onDeath runs (it kills the store) and the connection drops, leaving the app with a body cut
// short of its Content-Length. Later connections find the store gone.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace contentserver {

class StoreRelay {
 public:
  std::function<void()> onDeath;

  ~StoreRelay() { Stop(); }

  // Listens on a free loopback port; returns it, or 0.
  int Start(int storePort, std::uint64_t bodyBytesBeforeDeath) {
    storePort_ = storePort;
    limit_ = bodyBytesBeforeDeath;
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr = Loopback(0);
    socklen_t len = sizeof addr;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return 0;
    port_ = ntohs(addr.sin_port);
    accepting_ = std::thread([this] { Accept(); });
    return port_;
  }
  void Stop() {
    stop_ = true;
    if (accepting_.joinable()) accepting_.join();
    for (auto& t : connections_)
      if (t.joinable()) t.join();
    connections_.clear();
    if (listener_ >= 0) ::close(listener_);
    listener_ = -1;
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  static sockaddr_in Loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    return addr;
  }
  static bool SendAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
      const ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
      if (w <= 0) return false;
      p += w;
      n -= static_cast<std::size_t>(w);
    }
    return true;
  }

  void Accept() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client >= 0) connections_.emplace_back([this, client] { Relay(client); });
    }
  }

  void Relay(int client) {
    const int store = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr = Loopback(storePort_);
    if (dead_ || store < 0 || ::connect(store, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      if (store >= 0) ::close(store);
      ::close(client);
      return;
    }
    std::string head;  // the answer's bytes until its headers end
    bool inBody = false;
    std::uint64_t body = 0;
    char buffer[16384];
    while (!stop_) {
      pollfd fds[2] = {{client, POLLIN, 0}, {store, POLLIN, 0}};
      if (::poll(fds, 2, 50) <= 0) continue;
      if (fds[0].revents) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0 || !SendAll(store, buffer, static_cast<std::size_t>(n))) break;
      }
      if (fds[1].revents) {
        const ssize_t n = ::recv(store, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        std::size_t pass = static_cast<std::size_t>(n);
        if (!inBody) {
          head.append(buffer, pass);
          if (const auto end = head.find("\r\n\r\n"); end != std::string::npos) {
            inBody = true;
            body = head.size() - (end + 4);
          }
        } else {
          body += pass;
        }
        const bool dies = inBody && body > limit_;
        if (dies) pass -= static_cast<std::size_t>(body - limit_);
        if (!SendAll(client, buffer, pass)) break;
        if (dies) {
          dead_ = true;
          if (onDeath) onDeath();
          break;
        }
      }
    }
    ::close(store);
    ::close(client);
  }

  int storePort_ = 0;
  int port_ = 0;
  std::uint64_t limit_ = 0;
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<bool> dead_{false};
  std::thread accepting_;
  std::vector<std::thread> connections_;
};

}  // namespace contentserver
