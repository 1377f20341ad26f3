#pragma once
// Opening an address with the platform: another app's store page, a web page. Only https: links
// are opened; any other scheme (javascript:, file:, an app's own scheme, a bare word) and any
// link with blanks or control characters is refused with a log line, so a downloaded list can
// never make the desktop run or open a local file.
//
// Two modes. Recording (the default, for headless runs and tests): the link is appended to a list
// that tests read, and nothing is started. Launching (windowed runs): the desktop's opener,
// `xdg-open`, is started as a separate process with the link as its one argument (posix_spawnp,
// never a shell), and not waited for; a child that has ended is reaped on the next call.
//
// The opener logs what it refuses and that it opens a link, never the link's query: a store
// link's query may carry a referrer or campaign token.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  enum class Mode { Record, Launch };

  // True when the link was accepted (recorded, or handed to the desktop's opener).
  static bool Open(std::string_view url);

  // Whether a link may be opened at all: CheckAddress(AddressRule::Shown), that is https (any
  // letter case), a host, no user information, and no blank or control character anywhere.
  static bool IsOpenable(std::string_view url);

  static Mode mode();
  static void SetMode(Mode mode);

  // What Open accepted while recording, oldest first.
  static const std::vector<std::string>& Recorded();
  static void ClearRecorded();

  // The program started in launch mode ("xdg-open" unless set; tests point it elsewhere).
  static void SetLauncher(std::string program);
  // Waits for every launched opener to end and returns how many there were (tests, shutdown).
  static int WaitForLaunched();
};

}  // namespace engine
