#pragma once
// The logger of the whole app. A message is written when its filter (or All) is in the active
// set, as "[" + FILTER + "]  - " + text with its placeholders filled, to the engine log and to a
// queue that is appended to the log file once a frame. Errors, warnings and assertions bypass the
// filters. A message whose filter is off costs one test of a static integer.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/CompositeFormat.h"
#include "base/DebugConfig.h"
#include "engine/core/Debugger.h"
#include "base/MessageFilter.h"

namespace OmrikVault {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DebugUtils {
 public:
  static constexpr std::string_view CONFIG_FILE_NAME_NO_EXTENSION = "OmrikConfiguration";
  static constexpr std::string_view CONFIG_FILE_NAME = "OmrikConfiguration.xml";
  static constexpr std::string_view CONFIG_FILE_PATH_AND_NAME = "Assets/Resources/OmrikConfiguration.xml";
  static constexpr std::string_view LOG_FILE_NAME = "OmrikLogFile.xml";

  static bool MessageFilterIsActive(MessageFilter filter) {
    return (static_cast<std::int32_t>(filter) & sFilter) != 0;
  }

  template <class... Args>
  static void LogMessage(MessageFilter filter, std::string_view text, const Args&... args) {
    if (!MessageFilterIsActive(MessageFilter::All) && !MessageFilterIsActive(filter)) return;
    WriteFiltered(filter, text, {FormatArgument(args)...});
  }
  template <class T>
  static void Log(MessageFilter filter, const T& obj) {
    if (!MessageFilterIsActive(MessageFilter::All) && !MessageFilterIsActive(filter)) return;
    WriteFiltered(filter, FormatArgument(obj).text, {});
  }

  // Unfiltered; a malformed format throws FormatError to the caller.
  template <class... Args>
  static void LogError(std::string_view format, const Args&... args) {
    WriteEngine(true, Fill(format, {FormatArgument(args)...}));
  }
  template <class... Args>
  static void LogWarning(std::string_view format, const Args&... args) {
    WriteEngine(false, Fill(format, {FormatArgument(args)...}));
  }
  // Returns the condition; when false, logs the message as an error and asks an attached
  // debugger to pause.
  template <class... Args>
  static bool AssertMessage(bool condition, std::string_view format, const Args&... args) {
    if (!condition) {
      WriteEngine(true, Fill(format, {FormatArgument(args)...}));
      engine::Debugger::Break();
    }
    return condition;
  }

  // Recreates the log file and applies the configuration resource.
  static void Initialise();
  // Appends the queued messages to the log file; input/output failures keep them queued.
  static void Update();

  static DebugConfig LoadDebugConfig();
  static bool SaveDebugConfig(const DebugConfig& config);
  // Where a new configuration is written and where SaveDebugConfig writes: CONFIG_FILE_PATH_AND_NAME
  // of the project, whose "Assets/Resources/" folder is the resource root here.
  static std::string ConfigFilePath();

  static std::string LogFileName();
  static MessageFilter Filter() { return static_cast<MessageFilter>(sFilter); }
  static void SetFilter(MessageFilter f) { sFilter = static_cast<std::int32_t>(f); }
  static const DebugConfig* Config();
  static std::size_t QueuedCount();
  // Drops queued messages (tests).
  static void ClearQueue();

 private:
  static void WriteFiltered(MessageFilter filter, std::string_view text, std::vector<FormatArgument> args,
                            bool format = true) noexcept;
  static void WriteFilteredLine(MessageFilter filter, std::string_view text, const std::vector<FormatArgument>& args,
                                bool format);
  static void WriteEngine(bool error, const std::string& message);
  static std::string Fill(std::string_view format, const std::vector<FormatArgument>& args);

  static inline std::int32_t sFilter = static_cast<std::int32_t>(MessageFilter::All);
};

}  // namespace OmrikVault
