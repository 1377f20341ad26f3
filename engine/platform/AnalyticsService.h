#pragma once
// The analytics service: a first-party sink that appends each event and screen view as one JSON
// line to "analytics.jsonl" in the data folder, so that a parent or a tester can read what the
// app reports. Nothing is sent off the machine, and no identifier of the child or the device is
// recorded: a line holds a sequence number, the UTC time, the session number, and the event's
// name and parameters (or the screen's name and class).
//
// Past `rotateBytes` the file is renamed to "analytics.1.jsonl" (replacing the older one) and a
// new one begins. A new session begins after the inactivity time-out has passed without a line.
// Thread-safe: the dependency check's continuation runs on a worker thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace engine {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, long long, double> value;

  static AnalyticsParameter Text(std::string_view name, std::string_view value) {
    return {std::string(name), std::string(value)};
  }
  static AnalyticsParameter Integer(std::string_view name, long long value) { return {std::string(name), value}; }
  static AnalyticsParameter Real(std::string_view name, double value) { return {std::string(name), value}; }
};

// The outcome of the service's dependency check.
enum class AnalyticsDependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableOther,
};
std::string_view AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

class AnalyticsService {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kRotatedFileName = "analytics.1.jsonl";

  explicit AnalyticsService(std::string folder, std::size_t rotateBytes = 1u << 20);
  ~AnalyticsService();
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  static AnalyticsService* Current();

  // Checks that the data folder can take the file, then calls `continuation` with the status
  // on a worker thread (joined when the service goes).
  void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> continuation);

  // While off, events and screen views are dropped. On from the start.
  void SetCollectionEnabled(bool enabled);
  bool collectionEnabled() const;
  void SetSessionTimeout(std::chrono::seconds timeout);
  std::chrono::seconds sessionTimeout() const;

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, const AnalyticsParameter& parameter);
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters);
  void SetCurrentScreen(std::string_view screenName, std::string_view screenClass);

  const std::string& path() const { return path_; }
  // Lines written and lines dropped (collection off or a write failure) so far.
  std::uint64_t written() const;
  std::uint64_t dropped() const;

 private:
  void Append(std::string line);

  std::string folder_;
  std::string path_;
  std::size_t rotateBytes_;
  mutable std::mutex mutex_;
  int fd_ = -1;
  std::size_t size_ = 0;
  bool enabled_ = true;
  std::chrono::seconds timeout_{30 * 60};
  std::uint64_t sequence_ = 0;
  std::uint64_t session_ = 0;
  std::uint64_t dropped_ = 0;
  std::chrono::steady_clock::time_point last_{};
  bool failedOnce_ = false;
  std::thread checker_;
};

}  // namespace engine
