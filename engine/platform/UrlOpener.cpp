/*
 * Checks a link, then either records it or starts the desktop's opener with it, according to the
 * mode. All calls share one state, whose list of child processes is filled by Open and emptied by
 * reaping or by waiting. Nothing here locks that state.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/net/AddressRules.h"

extern char** environ;

namespace engine {
namespace {

struct OpenerState {
  UrlOpener::Mode mode = UrlOpener::Mode::Record;
  std::vector<std::string> recorded;
  std::string launcher = "xdg-open";
  std::vector<pid_t> children;
};

OpenerState& State() {
  static OpenerState state;
  return state;
}

// Scheme and host only, for the log.
std::string_view Origin(std::string_view url) {
  const std::size_t start = url.find("://");
  if (start == std::string_view::npos) return url.substr(0, 0);
  const std::size_t end = url.find_first_of("/?#", start + 3);
  return url.substr(0, end);
}

void ReapFinished(OpenerState& state) {
  for (std::size_t i = 0; i < state.children.size();) {
    int status = 0;
    const pid_t done = ::waitpid(state.children[i], &status, WNOHANG);
    // 0 means still running. Any other result, an error included, drops the entry, and `i` stays
    // because the next child has moved into its place.
    if (done == 0) {
      ++i;
      continue;
    }
    state.children.erase(state.children.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace

// CheckAddress yields something that tests true when it objects, hence the negation.
bool UrlOpener::IsOpenable(std::string_view url) { return !CheckAddress(url, AddressRule::Shown); }

bool UrlOpener::Open(std::string_view url) {
  OpenerState& state = State();
  // Reaping comes first, so ended openers do not pile up as zombies even when this link is
  // refused.
  ReapFinished(state);
  if (!IsOpenable(url)) {
    Log::Warning("UrlOpener: refused a link that is not an https: address");
    return false;
  }
  if (state.mode == Mode::Record) {
    state.recorded.emplace_back(url);
    Log::Info("UrlOpener: recorded a link to " + std::string(Origin(url)));
    return true;
  }
  // The view need not end in a null character, which argv requires, so a copy is made.
  const std::string link(url);
  std::vector<char*> argv = {state.launcher.data(), const_cast<char*>(link.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp searches PATH and returns the error number itself instead of setting errno.
  // Success means the opener started, not that it showed the page.
  const int error = ::posix_spawnp(&pid, state.launcher.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Log::Warning("UrlOpener: the desktop's opener could not be started: " + std::string(std::strerror(error)));
    return false;
  }
  state.children.push_back(pid);
  Log::Info("UrlOpener: opening a link to " + std::string(Origin(url)));
  return true;
}

int UrlOpener::WaitForLaunched() {
  OpenerState& state = State();
  int count = 0;
  for (pid_t child : state.children) {
    int status = 0;
    // A signal can interrupt the wait, which is then repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ++count;
  }
  state.children.clear();
  return count;
}

UrlOpener::Mode UrlOpener::mode() { return State().mode; }
void UrlOpener::SetMode(Mode mode) { State().mode = mode; }
const std::vector<std::string>& UrlOpener::Recorded() { return State().recorded; }
void UrlOpener::ClearRecorded() { State().recorded.clear(); }
void UrlOpener::SetLauncher(std::string program) {
  // An empty name restores the default.
  State().launcher = program.empty() ? std::string("xdg-open") : std::move(program);
}

}  // namespace engine
