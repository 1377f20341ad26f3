#pragma once
// The local object store (the npm package s3rver, installed under tools/npm by `npm ci`) run as a
// child process on a free loopback port, and the signed PUT that seeds it. s3rver checks
// Signature Version 4 signatures against its own account (S3RVER / S3RVER).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/net/SigV4.h"

namespace contentserver {

class S3rverProcess {
 public:
  ~S3rverProcess() { Stop(); }

  static std::string ScriptPath(const std::string& toolsDir) {
    return toolsDir + "/npm/node_modules/s3rver/bin/s3rver.js";
  }

  // Starts s3rver serving `dataDir` with the buckets made at start; returns the port, or 0 and
  // the reason in error().
  int Start(const std::string& toolsDir, const std::string& dataDir, const std::vector<std::string>& buckets) {
    const std::string script = ScriptPath(toolsDir);
    if (!std::filesystem::exists(script)) {
      error_ = "s3rver is not installed: run `npm ci` in " + toolsDir + "/npm (the README's test command does)";
      return 0;
    }
    std::vector<std::string> args = {"node", script, "-d", dataDir, "-a", "127.0.0.1", "-p", "0"};
    for (const auto& b : buckets) {
      args.push_back("--configure-bucket");
      args.push_back(b);
    }
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return Failed("pipe");
    pid_ = ::fork();
    if (pid_ < 0) return Failed("fork");
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::dup2(out[1], 2);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execvp("node", argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    fd_ = out[0];
    // Read until the listening line (bounded), then keep draining its output on a thread.
    std::string seen;
    const std::regex listening(R"(listening on 127\.0\.0\.1:(\d+))");
    for (int waited = 0; waited < 200 && port_ == 0; ++waited) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buf[512];
      ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) break;
      seen.append(buf, static_cast<std::size_t>(n));
      std::smatch m;
      if (std::regex_search(seen, m, listening)) port_ = std::stoi(m[1]);
    }
    if (port_ == 0) {
      error_ = "s3rver did not start: " + seen;
      Stop();
      return 0;
    }
    drain_ = std::thread([fd = fd_] {
      char buf[4096];
      while (::read(fd, buf, sizeof buf) > 0) {
      }
    });
    return port_;
  }

  // Ends the store at once, as a crash would (no orderly close of its connections).
  void Kill() { Stop(SIGKILL); }

  void Stop(int signal = SIGTERM) {
    if (pid_ > 0) {
      ::kill(pid_, signal);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    if (drain_.joinable()) drain_.join();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  int port() const { return port_; }
  const std::string& error() const { return error_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int Failed(const char* what) {
    error_ = std::string(what) + ": " + std::strerror(errno);
    return 0;
  }
  pid_t pid_ = -1;
  int fd_ = -1;
  int port_ = 0;
  std::string error_;
  std::thread drain_;
};

// Puts an object into the store (path style) with a signed PUT, waiting for the answer. Returns
// an empty string on success, else what went wrong.
inline std::string PutObject(engine::HttpClient& http, const std::string& storeUrl, const std::string& bucket,
                             const std::string& key, const std::string& bytes) {
  engine::HttpRequest put;
  put.method = "PUT";
  put.url = storeUrl + "/" + bucket + "/" + engine::UrlEncode(key, true);
  put.body = bytes;
  put.headers = {{"Content-Type", "application/octet-stream"}};
  engine::SignV4(put, {"S3RVER", "S3RVER", ""}, {"us-east-1", "s3"}, std::chrono::system_clock::now());
  auto op = http.Send(std::move(put));
  for (int i = 0; i < 1000 && !op->isDone(); ++i) http.Pump(20);
  if (!op->isDone()) return "no answer";
  return op->response().ok() ? std::string() : op->response().errorText + " " + op->response().errorBody;
}

}  // namespace contentserver
