/*
 * Finds out from the kernel's status file whether this process is traced, and counts pause
 * requests whether or not a trap follows.
 */
#include "engine/core/Debugger.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <string>

namespace engine::Debugger {
namespace {
std::atomic<int> sBreakRequests{0};
}  // namespace

bool IsAttached() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The label is 10 characters long; a tracer id of 0 means none.
  while (std::getline(status, line))
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  return false;
}

void Break() {
  ++sBreakRequests;
  if (IsAttached()) std::raise(SIGTRAP);
}

int BreakRequests() { return sBreakRequests.load(); }

}  // namespace engine::Debugger
