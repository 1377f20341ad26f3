#pragma once
// The engine's log: information, warnings and errors, sent to every attached sink.
// Sinks are few (the console printer, a test capture, the app's log file), so a plain list serves.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Adds a sink and returns its id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // The console sink prints every record to standard output; with minimum Warning only
  // warnings and errors are printed.
  static void EnableConsole(LogLevel minimum = LogLevel::Info);
  static void DisableConsole();

  static std::string_view LevelName(LogLevel level);

  // Inside a catch block: logs the exception being handled as an error, "Exception in <where>:
  // <what>" (or "Unknown exception in <where>").
  static void CaughtException(std::string_view where);
};

// Collects every record written while it lives; tests assert on it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogRecord>& Records() const { return records_; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear() { records_.clear(); }

 private:
  std::vector<LogRecord> records_;
  int sinkId_;
};

}  // namespace engine
