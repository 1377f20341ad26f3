/*
 * Hands each record to the registered sinks in the order they were added, on the writing thread
 * and under one lock, so records from several threads do not interleave inside a sink. The sink
 * list, the id counter and the console sink's id share one state, built on first use. The console
 * printer and LogCapture are ordinary sinks on top of AddSink and RemoveSink.
 */
#include "engine/core/Log.h"

#include <exception>

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

struct LogState {
  // Recursive, because sinks run with it held: a sink that calls Log again on the same thread
  // would deadlock on a plain mutex.
  std::recursive_mutex mutex;
  std::vector<SinkEntry> sinks;
  // Starts at 1, which leaves 0 free to mean no console sink in consoleId.
  int nextId = 1;
  int consoleId = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  for (auto& entry : state.sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.sinks.push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveSink(int id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::EnableConsole(LogLevel minimum) {
  // Drops an earlier console sink first, so a second call changes the minimum instead of printing
  // each record twice.
  DisableConsole();
  int id = AddSink([minimum](LogLevel level, std::string_view text) {
    if (level < minimum) return;
    std::FILE* out = stdout;
    if (level == LogLevel::Info) {
      std::fprintf(out, "%.*s\n", static_cast<int>(text.size()), text.data());
    } else {
      auto name = LevelName(level);
      std::fprintf(out, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
                   static_cast<int>(text.size()), text.data());
    }
    std::fflush(out);
  });
  State().consoleId = id;
}

void Log::DisableConsole() {
  int id = State().consoleId;
  if (id != 0) RemoveSink(id);
  State().consoleId = 0;
}

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
  }
  return "Info";
}

LogCapture::LogCapture() {
  sinkId_ = Log::AddSink([this](LogLevel level, std::string_view text) {
    records_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (auto& r : records_)
    if (r.level == level && r.text.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (auto& r : records_)
    if (r.text.find(text) != std::string::npos) ++n;
  return n;
}

void Log::CaughtException(std::string_view where) {
  try {
    // Rethrows the exception in flight to recover its type; with none being handled this would
    // call std::terminate.
    throw;
  } catch (const std::exception& e) {
    Error("Exception in " + std::string(where) + ": " + e.what());
  } catch (...) {
    Error("Unknown exception in " + std::string(where));
  }
}

}  // namespace engine
