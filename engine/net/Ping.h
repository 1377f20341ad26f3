#pragma once
// A network ping to a numeric IPv4 address, polled once a frame, and the platform's "is there a
// network" flag.
//
// The echo goes out on an unprivileged ICMP datagram socket where the system allows one, else on
// a raw ICMP socket (which needs the right to use one), else, as a stand-in, as a TCP connection
// to the address's port net.ping_tcp_port (443): a finished handshake or a refusal both prove an
// answer came. The stand-in is logged once per run. The setting net.ping_method ("auto", "icmp",
// "tcp") picks one way for tests and for networks that drop ICMP.
//
// Nothing here blocks: the sockets are non-blocking and isDone() only looks.
#include <cstdint>
#include <string>

namespace engine {

class Ping {
 public:
  enum class Method { IcmpDatagram, IcmpRaw, TcpConnect, None };

  explicit Ping(const std::string& address);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  // True once an answer has come. A ping that could not be sent never finishes.
  bool isDone();
  Method method() const { return method_; }
  // Why the ping could not be sent; empty when it went out.
  const std::string& error() const { return error_; }

 private:
  bool SendIcmp(int type);
  bool ReadIcmp();

  Method method_ = Method::None;
  int fd_ = -1;
  std::uint16_t id_ = 0;
  std::uint16_t sequence_ = 0;
  bool done_ = false;
  std::string error_;
};

// Whether any network interface other than loopback is up and running. With the setting
// net.loopback_counts_as_network true, loopback counts too (tests and the local content server
// point the probe at loopback).
bool IsNetworkReachable();
// Replaces the platform's answer (tests of a device without network); nothing restores it.
void SetNetworkReachableOverride(int reachable);  // 1 yes, 0 no, -1 the platform's answer

}  // namespace engine
