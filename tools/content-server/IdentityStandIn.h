#pragma once
// A loopback stand-in for the identity service (its JSON 1.1 protocol: POST / with X-Amz-Target
// GetId or GetCredentialsForIdentity) and for the public activity-content endpoint (GET
// /public/<key> from a folder). It answers as the real service does, error replies included:
// status 400 with {"__type": ..., "message": ...} and the x-amzn-ErrorType header.
//
// The credentials it hands out are the local object store's own account keys (s3rver checks
// signatures against them) with a fresh session token per call.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace contentserver {

class IdentityStandIn {
 public:
  std::string accessKeyId = "S3RVER";
  std::string secretKey = "S3RVER";
  std::chrono::seconds lifetime{3600};
  std::set<std::string> pools;          // the identity-pool ids it knows
  std::string publicFolder;             // served under /public/; empty: none
  std::atomic<int> getIdCalls{0};
  std::atomic<int> credentialCalls{0};
  std::atomic<int> publicCalls{0};
  std::atomic<bool> refuseCredentials{false};  // answer GetCredentialsForIdentity with NotAuthorized
  std::atomic<int> tokenSerial{0};

  IdentityStandIn() {
    server_.set_keep_alive_max_count(1);
    server_.Post("/", [this](const httplib::Request& req, httplib::Response& res) { Identity(req, res); });
    server_.Get(R"(/public/(.+))", [this](const httplib::Request& req, httplib::Response& res) { Public(req, res); });
  }
  ~IdentityStandIn() { Stop(); }

  int Start(const std::string& host = "127.0.0.1", int port = 0) {
    port_ = port ? (server_.bind_to_port(host, port) ? port : -1) : server_.bind_to_any_port(host);
    if (port_ <= 0) return port_;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    return port_;
  }
  void Stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  static void Fail(httplib::Response& res, int status, const std::string& type, const std::string& message) {
    res.status = status;
    res.set_header("x-amzn-ErrorType", type + ":");
    res.set_content(nlohmann::json{{"__type", type}, {"message", message}}.dump(), "application/x-amz-json-1.1");
  }

  void Identity(const httplib::Request& req, httplib::Response& res) {
    const std::string target = req.get_header_value("X-Amz-Target");
    auto body = nlohmann::json::parse(req.body, nullptr, false);
    if (!body.is_object()) return Fail(res, 400, "SerializationException", "Start of structure or map found where not expected.");
    if (target == "AWSCognitoIdentityService.GetId") {
      ++getIdCalls;
      const std::string pool = body.value("IdentityPoolId", "");
      if (!pools.count(pool)) return Fail(res, 400, "ResourceNotFoundException", "IdentityPool '" + pool + "' not found.");
      const std::string region = pool.substr(0, pool.find(':'));
      res.set_content(nlohmann::json{{"IdentityId", region + ":5f0e4c1a-0000-4000-8000-00000000000" + std::to_string(getIdCalls % 10)}}.dump(),
                      "application/x-amz-json-1.1");
      return;
    }
    if (target == "AWSCognitoIdentityService.GetCredentialsForIdentity") {
      ++credentialCalls;
      const std::string id = body.value("IdentityId", "");
      if (id.empty()) return Fail(res, 400, "InvalidParameterException", "1 validation error detected: IdentityId");
      if (refuseCredentials) return Fail(res, 400, "NotAuthorizedException", "Unauthenticated access is not supported for this identity pool.");
      const auto expires = std::chrono::duration_cast<std::chrono::seconds>(
                               (std::chrono::system_clock::now() + lifetime).time_since_epoch()).count();
      nlohmann::json creds = {{"AccessKeyId", accessKeyId}, {"SecretKey", secretKey},
                              {"SessionToken", "standin-session-token-" + std::to_string(++tokenSerial)},
                              {"Expiration", expires}};
      res.set_content(nlohmann::json{{"IdentityId", id}, {"Credentials", creds}}.dump(), "application/x-amz-json-1.1");
      return;
    }
    Fail(res, 400, "UnknownOperationException", "");
  }

  void Public(const httplib::Request& req, httplib::Response& res) {
    ++publicCalls;
    const std::string key = req.matches[1];
    if (publicFolder.empty() || key.find("..") != std::string::npos) {
      res.status = 403;
      res.set_content("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>AccessDenied</Code><Message>Access Denied</Message></Error>",
                      "application/xml");
      return;
    }
    std::ifstream in(std::filesystem::path(publicFolder) / key, std::ios::binary);
    if (!in) {
      res.status = 404;
      res.set_content("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>NoSuchKey</Code><Message>The specified key does not exist.</Message></Error>",
                      "application/xml");
      return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    res.set_content(bytes.str(), "application/octet-stream");
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace contentserver
