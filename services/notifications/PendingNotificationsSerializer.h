#pragma once
// The pending notifications saved when the app goes to the background ("notifications.bin"), so
// that the queue can rebuild them when it comes back to the front. Layout, integers
// little-endian, texts as a 7-bit-group length and UTF-8 bytes (as in the one-time file):
//   "ZNQ" and a version byte 1, a signed 32-bit count, then per entry:
//   a flags byte (1 has an id, 2 auto-cancel, 4 has a delivery time, 8 has a badge,
//   16 reschedule), the id (32-bit), channel, title, body and data texts, the delivery time in
//   milliseconds since 1970 (64-bit) and the badge (32-bit).
// Written atomically.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NotificationScheduler.h"

namespace OmrikVault {

// A notification of the queue and whether it is to be scheduled again after a clear.
struct PendingNotification {
  engine::DeviceNotification Notification;
  bool Reschedule = false;
};

class PendingNotificationsSerializer {
 public:
  explicit PendingNotificationsSerializer(std::string filename) : mFilename(std::move(filename)) {}

  struct Read {
    std::vector<PendingNotification> entries;
    bool damaged = false;
    bool failed = false;
    std::string error;
  };

  bool Serialize(const std::vector<PendingNotification>& entries, std::string* error = nullptr) const;
  // A missing file reads as an empty list.
  Read Deserialize() const;

  static std::string Encode(const std::vector<PendingNotification>& entries);
  static Read Decode(std::string_view bytes);

  const std::string& filename() const { return mFilename; }

 private:
  std::string mFilename;
};

}  // namespace OmrikVault
