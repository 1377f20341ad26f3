#pragma once
// The analytics service: a first-party sink that appends each event and screen view as one JSON
// line to "analytics.jsonl" in the data folder, so that a parent or a tester can read what the
// app reports. Nothing is sent off the machine, and no identifier of the child or the device is
// recorded: a line holds a sequence number, the UTC time, the session number, and the event's
// name and parameters (or the screen's name and class).
//
// Sessions: each launch (each service made) begins a new session, and so does the first line
// after the inactivity time-out has passed without one. Session numbers go on from launch to
// launch: the last one is kept in "analytics.session" beside the file. `seq` numbers the lines
// of a session from 1, and goes on rising across the files of that session when one is rotated,
// so (session, seq) tells every line apart.
//
// Past `rotateBytes` the file is renamed to "analytics.1.jsonl" (replacing the older one) and a
// new one begins.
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
  static constexpr std::string_view kSessionFileName = "analytics.session";

  explicit AnalyticsService(std::string folder, std::size_t rotateBytes = 1u << 20);
  ~AnalyticsService();
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  static AnalyticsService* Current();

  // Checks that the data folder can take the file, then calls `continuation` with the status
  // (before returning: the check is quick and local).
  void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> continuation);
  // Returns once the continuation of the last check has run; with the check run in place, at once.
  void WaitForDependencyCheck();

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
  // The current session's number.
  std::uint64_t session() const;
  // Lines written and lines dropped (collection off or a write failure) so far.
  std::uint64_t written() const;
  std::uint64_t dropped() const;

 private:
  void Append(std::string line);
  void BeginSession();  // under the mutex

  std::string folder_;
  std::string path_;
  std::size_t rotateBytes_;
  mutable std::mutex mutex_;
  int fd_ = -1;
  std::size_t size_ = 0;
  bool enabled_ = true;
  std::chrono::seconds timeout_{30 * 60};
  std::uint64_t written_ = 0;
  std::uint64_t sequence_ = 0;  // of the current session
  std::uint64_t session_ = 0;
  std::uint64_t dropped_ = 0;
  std::chrono::steady_clock::time_point last_{};
  bool failedOnce_ = false;
};

}  // namespace engine
