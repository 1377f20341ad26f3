#include "engine/net/Ping.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace engine {
namespace {

std::atomic<std::uint16_t> gSequence{1};
bool gTcpStandInLogged = false;

std::uint16_t Checksum(const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i + 1 < size; i += 2) sum += static_cast<std::uint32_t>(p[i] << 8 | p[i + 1]);
  if (size & 1) sum += static_cast<std::uint32_t>(p[size - 1] << 8);
  while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
  return htons(static_cast<std::uint16_t>(~sum));
}

}  // namespace

Ping::Ping(const std::string& address) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  if (inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) {
    error_ = "the probe address is not a numeric IPv4 address";
    return;
  }
  const std::string wanted = Settings::Get("net.ping_method", "auto");
  id_ = static_cast<std::uint16_t>(::getpid() & 0xffff);
  sequence_ = gSequence++;

  if (wanted == "auto" || wanted == "icmp") {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    method_ = Method::IcmpDatagram;
    if (fd_ < 0) {
      fd_ = ::socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
      method_ = Method::IcmpRaw;
    }
    if (fd_ >= 0) {
      icmphdr echo{};
      echo.type = ICMP_ECHO;
      echo.un.echo.id = htons(id_);
      echo.un.echo.sequence = htons(sequence_);
      echo.checksum = Checksum(&echo, sizeof echo);
      if (::sendto(fd_, &echo, sizeof echo, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) == sizeof echo) return;
      ::close(fd_);
      fd_ = -1;
    }
  }
  if (wanted == "icmp") {
    method_ = Method::None;
    error_ = std::string("no ICMP socket: ") + std::strerror(errno);
    return;
  }

  // The stand-in: a TCP connection to the probe's port.
  method_ = Method::TcpConnect;
  const long long port = Settings::GetInt("net.ping_tcp_port", 443);
  if (!gTcpStandInLogged && wanted == "auto") {
    gTcpStandInLogged = true;
    Log::Warning("Ping: ICMP sockets are not allowed here; probing with TCP connections to port " + std::to_string(port) +
                 " instead");
  }
  to.sin_port = htons(static_cast<std::uint16_t>(port > 0 && port < 65536 ? port : 443));
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    method_ = Method::None;
    error_ = std::string("no socket: ") + std::strerror(errno);
    return;
  }
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) done_ = true;
  else if (errno == ECONNREFUSED) done_ = true;
  else if (errno != EINPROGRESS) error_ = std::string("connect: ") + std::strerror(errno);
}

Ping::~Ping() {
  if (fd_ >= 0) ::close(fd_);
}

bool Ping::ReadIcmp() {
  std::uint8_t buffer[1500];
  while (true) {
    ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n < 0) return false;
    const std::uint8_t* p = buffer;
    std::size_t size = static_cast<std::size_t>(n);
    if (method_ == Method::IcmpRaw) {
      // A raw socket hands over the IP header too, and every ICMP packet of the host.
      if (size < sizeof(iphdr)) continue;
      const std::size_t headerBytes = static_cast<std::size_t>((p[0] & 0x0f) * 4);
      if (size < headerBytes + sizeof(icmphdr)) continue;
      p += headerBytes;
      size -= headerBytes;
    }
    if (size < sizeof(icmphdr)) continue;
    icmphdr reply;
    std::memcpy(&reply, p, sizeof reply);
    if (reply.type != ICMP_ECHOREPLY || ntohs(reply.un.echo.sequence) != sequence_) continue;
    // The kernel picks the identifier of a datagram socket's echo; a raw one keeps ours.
    if (method_ == Method::IcmpRaw && ntohs(reply.un.echo.id) != id_) continue;
    return true;
  }
}

bool Ping::isDone() {
  if (done_ || fd_ < 0 || !error_.empty()) return done_;
  if (method_ == Method::TcpConnect) {
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    int err = 0;
    socklen_t len = sizeof err;
    ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
    // A finished handshake or a refusal: either way the host answered.
    if (err == 0 || err == ECONNREFUSED) done_ = true;
    else error_ = std::string("connect: ") + std::strerror(err);
    return done_;
  }
  done_ = ReadIcmp();
  return done_;
}

namespace {
int gReachableOverride = -1;
}

void SetNetworkReachableOverride(int reachable) { gReachableOverride = reachable; }

bool IsNetworkReachable() {
  if (gReachableOverride >= 0) return gReachableOverride == 1;
  const bool loopbackCounts = Settings::GetBool("net.loopback_counts_as_network", false);
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
    if (!i->ifa_addr || (i->ifa_addr->sa_family != AF_INET && i->ifa_addr->sa_family != AF_INET6)) continue;
    const unsigned flags = i->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
    if ((flags & IFF_LOOPBACK) && !loopbackCounts) continue;
    found = true;
  }
  ::freeifaddrs(list);
  return found;
}

}  // namespace engine
