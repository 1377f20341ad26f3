#include "engine/core/ProcessStart.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

std::chrono::steady_clock::time_point Find() {
  const auto now = std::chrono::steady_clock::now();
  // Field 22 of /proc/self/stat: the start after boot, in clock ticks. The command name (field 2)
  // is in parentheses and may hold spaces: the fields are counted from its closing one.
  std::ifstream in("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  timespec boot{};
  const long ticks = sysconf(_SC_CLK_TCK);
  if (close == std::string::npos || ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return now;
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  unsigned long long start = 0;
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22) start = std::stoull(field);
  const double sinceBoot = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
  const double age = sinceBoot - static_cast<double>(start) / static_cast<double>(ticks);
  if (start == 0 || age < 0 || age > 3600) return now;
  return now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(age));
}

}  // namespace

std::chrono::steady_clock::time_point ProcessStartTime() {
  static const std::chrono::steady_clock::time_point start = Find();
  return start;
}

}  // namespace engine
