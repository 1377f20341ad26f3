#pragma once
// Hashed folder names of release builds: the names of the save folders are not left readable
// on the device.
#include <string>
#include <string_view>

namespace OmrikVault {

class CryptographyUtils {
 public:
  // MD5 of the text's ASCII bytes as 32 upper-case hexadecimal digits. Each character outside
  // ASCII counts as "?" (one per UTF-16 unit, so a character beyond the basic plane counts
  // twice), and so does each byte that is not valid UTF-8.
  static std::string Encrypt(std::string_view text);
};

}  // namespace OmrikVault
