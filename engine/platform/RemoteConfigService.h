#pragma once
// The remote-configuration service: a JSON document of key to text, fetched over HTTPS from the
// setting remote_config.url and activated, the last activated values kept in
// "remote-config.json" in the data folder for the next start. With no address set (the shipped
// settings), a fetch fails at once, and the values are the last activated ones or empty texts.
//
// Fetches run through the engine's HTTP client, so they never block the frame; the operation
// completes in a later frame. A fetch within the minimum fetch interval of the last successful
// one activates nothing new and completes at once.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace engine {

struct RemoteConfigSettings {
  std::uint64_t fetchTimeoutMs = 60'000;
  std::uint64_t minimumFetchIntervalMs = 12ull * 60 * 60 * 1000;
  bool developerMode = false;
};

class RemoteConfigFetch : public AsyncOperation {
 public:
  enum class Status { Running, Completed, Cancelled, Faulted };
  Status status() const { return status_; }
  // Whether the fetch activated values different from the ones active before.
  bool activated() const { return activated_; }
  const std::string& error() const { return error_; }

 private:
  friend class RemoteConfigService;
  Status status_ = Status::Running;
  bool activated_ = false;
  std::string error_;
};

class RemoteConfigService {
 public:
  static constexpr std::string_view kFileName = "remote-config.json";
  // Documents larger than this are refused.
  static constexpr std::size_t kMaxDocumentBytes = 1u << 20;

  // Reads the last activated values of `folder`; a damaged file is kept aside.
  RemoteConfigService(std::string folder, std::string url);
  ~RemoteConfigService();
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

  // The one shared instance, or null before the app made it.
  static RemoteConfigService* DefaultInstance();

  const RemoteConfigSettings& settings() const { return settings_; }
  // Applies the settings; the operation is already complete when returned.
  AsyncOperationPtr SetSettingsAsync(const RemoteConfigSettings& settings);

  std::shared_ptr<RemoteConfigFetch> FetchAndActivate();

  // The active value of a key, or an empty text.
  std::string GetValue(std::string_view key) const;
  const std::map<std::string, std::string, std::less<>>& values() const { return active_; }

 private:
  void Load();
  void Finish(const std::shared_ptr<RemoteConfigFetch>& op, RemoteConfigFetch::Status status, std::string error);

  std::string folder_;
  std::string path_;
  std::string url_;
  RemoteConfigSettings settings_;
  std::map<std::string, std::string, std::less<>> active_;
  long long lastFetchMs_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
