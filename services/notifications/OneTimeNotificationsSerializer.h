#pragma once
// The file of every one-time notification id ever scheduled ("oneTimeNotifications.bin"), all
// integers little-endian:
//   offset 0  1 byte   version, written as 0, ignored when read
//   offset 1  4 bytes  count, signed 32-bit
//   offset 5  count strings, each its length in bytes as an unsigned integer of 7-bit groups
//             (lowest group first, the high bit set when another byte follows), then that many
//             bytes of UTF-8 without a byte-order mark.
// The file is rewritten whole (atomically) at every change.
#include <string>
#include <string_view>
#include <vector>

namespace OmrikVault::NotificationSamples {

class OneTimeNotificationsSerializer {
 public:
  explicit OneTimeNotificationsSerializer(std::string filename) : mFilename(std::move(filename)) {}

  struct Read {
    std::vector<std::string> ids;
    // The file was there but its bytes do not follow the layout; `ids` holds those read before
    // the damage.
    bool damaged = false;
    // The file could not be read at all (not damaged: its bytes are unknown).
    bool failed = false;
    std::string error;
  };

  // False (with the reason) when the file could not be written.
  bool Serialize(const std::vector<std::string>& ids, std::string* error = nullptr) const;
  // A missing file reads as an empty list.
  Read Deserialize() const;

  static std::string Encode(const std::vector<std::string>& ids);
  static Read Decode(std::string_view bytes);

  const std::string& filename() const { return mFilename; }

 private:
  std::string mFilename;
};

}  // namespace OmrikVault::NotificationSamples
