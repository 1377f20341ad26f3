/*
 * Turns events and screen views into JSON objects and passes them all to Append, the one place
 * that writes the file. Append holds the mutex while it checks the collection switch, starts a new
 * session after a long pause, rotates the file and writes the line. The getters and setters take
 * the same mutex, and BeginSession relies on its caller holding it.
 */
#include "engine/platform/AnalyticsService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

AnalyticsService* gCurrent = nullptr;

std::string UtcStamp() {
  const auto now = Clock::Current().UtcNow();
  // The calendar fields need whole seconds, so the milliseconds are split: 1500 gives second 1 and
  // a remainder of 500, printed as 1970-01-01T00:00:01.500Z.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
  return buffer;
}

nlohmann::json ParameterValue(const AnalyticsParameter& p) {
  // The type held by the variant decides the JSON type: a string, an integer or a floating-point
  // number.
  return std::visit([](const auto& v) { return nlohmann::json(v); }, p.value);
}

}  // namespace

std::string_view AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
  switch (status) {
    case AnalyticsDependencyStatus::Available: return "Available";
    case AnalyticsDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case AnalyticsDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

AnalyticsService::AnalyticsService(std::string folder, std::size_t rotateBytes)
    : folder_(std::move(folder)), rotateBytes_(rotateBytes) {
  path_ = folder_ + "/" + std::string(kFileName);
  {
    std::lock_guard lock(mutex_);
    BeginSession();
    // Without a start value here the first line could seem to follow a long pause and open a
    // second session.
    last_ = std::chrono::steady_clock::now();
  }
  gCurrent = this;
}

void AnalyticsService::BeginSession() {
  const std::string file = folder_ + "/" + std::string(kSessionFileName);
  // Zero means no session has begun in this run, and only then is the file read. With 41 in the
  // file this launch becomes 42, and a time-out later in the run gives 43 from memory.
  std::uint64_t last = session_;
  if (last == 0) {
    // The number kept by the last launch; a missing or damaged file starts the count afresh.
    if (auto text = ReadWholeFile(file)) {
      try {
        std::size_t used = 0;
        const unsigned long long n = std::stoull(*text, &used);
        // Text that is no number, or one too large, makes stoull throw and leaves last at 0. A
        // negative number wraps round to a huge one, which this bound turns away.
        if (n < (1ull << 53)) last = n;
      } catch (...) {
      }
    }
  }
  session_ = last + 1;
  sequence_ = 0;
  EnsureDirectory(folder_);
  if (auto r = WriteFileAtomic(file, std::to_string(session_) + "\n"); !r)
    Log::Warning("Analytics session number not kept: " + r.error);
}

std::uint64_t AnalyticsService::session() const {
  std::lock_guard lock(mutex_);
  return session_;
}

AnalyticsService::~AnalyticsService() {
  if (fd_ >= 0) ::close(fd_);
  // A service made later may have taken this place, and the end of an older one must not clear it.
  if (gCurrent == this) gCurrent = nullptr;
}

AnalyticsService* AnalyticsService::Current() { return gCurrent; }

void AnalyticsService::CheckDependencies(std::function<void(AnalyticsDependencyStatus)> continuation) {
  // The check is two calls on a local folder, so it runs on the caller's thread: what is recorded
  // before and after it then depends only on the frames, never on how busy the machine is.
  AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;
  if (!EnsureDirectory(folder_)) {
    status = AnalyticsDependencyStatus::UnavailableMissing;
  } else if (::access(folder_.c_str(), W_OK) != 0) {
    status = AnalyticsDependencyStatus::UnavailablePermission;
  }
  if (continuation) continuation(status);
}

void AnalyticsService::WaitForDependencyCheck() {}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  enabled_ = enabled;
}

bool AnalyticsService::collectionEnabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

void AnalyticsService::SetSessionTimeout(std::chrono::seconds timeout) {
  std::lock_guard lock(mutex_);
  timeout_ = timeout;
}

std::chrono::seconds AnalyticsService::sessionTimeout() const {
  std::lock_guard lock(mutex_);
  return timeout_;
}

std::uint64_t AnalyticsService::written() const {
  std::lock_guard lock(mutex_);
  return written_;
}

std::uint64_t AnalyticsService::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void AnalyticsService::LogEvent(std::string_view name) { LogEvent(name, std::span<const AnalyticsParameter>{}); }

void AnalyticsService::LogEvent(std::string_view name, const AnalyticsParameter& parameter) {
  LogEvent(name, std::span<const AnalyticsParameter>(&parameter, 1));
}

void AnalyticsService::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  nlohmann::json line;
  line["event"] = std::string(name);
  // Made an object at once, so an event without parameters has "params":{} and not null. Of two
  // parameters with the same name, the later one wins.
  nlohmann::json params = nlohmann::json::object();
  for (const auto& p : parameters) params[p.name] = ParameterValue(p);
  line["params"] = std::move(params);
  // The indent of -1 keeps the object on one line, as the file's format needs. Invalid UTF-8 is
  // replaced, where the default handler would throw.
  Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AnalyticsService::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
  nlohmann::json line;
  line["screen"] = std::string(screenName);
  line["class"] = std::string(screenClass);
  Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Puts the header in by dropping the body's opening brace: {"event":"x","params":{}} becomes
// {"seq":1,...,"session":42,"event":"x","params":{}}. The body must therefore be an object with at
// least one member.
void AnalyticsService::Append(std::string body) {
  std::lock_guard lock(mutex_);
  if (!enabled_) {
    ++dropped_;
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  // Measured on the steady clock, so setting the system time does not matter. Lines dropped while
  // collection is off return before last_ is touched, so a long spell switched off also ends the
  // session.
  if (now - last_ > timeout_) BeginSession();
  last_ = now;
  // The body is an object; the header members go in front of its own.
  std::string line = "{\"seq\":" + std::to_string(sequence_ + 1) + ",\"time\":\"" + UtcStamp() +
                     "\",\"session\":" + std::to_string(session_) + "," + body.substr(1) + "\n";
  // The line that would pass the limit goes into the new file: with a limit of 100, 80 bytes held
  // and 30 to come rotate first. An empty file is not rotated, so a line longer than the limit is
  // still written. If the rename fails, the same file is opened again and keeps growing.
  if (fd_ >= 0 && size_ + line.size() > rotateBytes_ && size_ > 0) {
    ::close(fd_);
    fd_ = -1;
    const std::string rotated = folder_ + "/" + std::string(kRotatedFileName);
    if (std::rename(path_.c_str(), rotated.c_str()) != 0)
      Log::Warning("Analytics file not rotated: " + std::string(std::strerror(errno)));
  }
  if (fd_ < 0) {
    EnsureDirectory(folder_);
    // Never through a link: the file is ours alone.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
    struct stat st {};
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
      ::close(fd_);
      fd_ = -1;
      // A successful fstat sets no errno, so the message below is given a definite one.
      errno = EINVAL;
    }
    if (fd_ < 0) {
      ++dropped_;
      if (!failedOnce_) Log::Error("Analytics file cannot be written: " + path_ + ": " + std::strerror(errno));
      failedOnce_ = true;
      return;
    }
    // What earlier runs left in the file counts towards the rotation limit.
    size_ = static_cast<std::size_t>(st.st_size);
  }
  const char* data = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    // A write may take only part of the line; the loop goes on from where it stopped.
    ssize_t n = ::write(fd_, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ++dropped_;
      if (!failedOnce_) Log::Error("Analytics line not written: " + std::string(std::strerror(errno)));
      failedOnce_ = true;
      return;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  size_ += line.size();
  // Raised only once the whole line is out, so a failed line leaves its number to the next one.
  ++sequence_;
  ++written_;
}

}  // namespace engine
