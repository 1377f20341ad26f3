#pragma once
// The whole-file read and atomic write that both notification files share: a missing file reads
// as an empty record, a file that cannot be read is reported as failed (its bytes are unknown, so
// it is not damaged), and anything else goes to the file's own decoder.
#include <string>
#include <string_view>

#include "engine/io/Files.h"

namespace OmrikVault::NotificationFile {

inline bool Write(const std::string& path, std::string_view bytes, std::string* error) {
  engine::FileResult r = engine::WriteFileAtomic(path, bytes);
  if (!r && error) *error = r.error;
  return r.ok;
}

template <class Read, class Decode>
Read ReadWith(const std::string& path, Decode decode) {
  engine::FileRead file = engine::ReadFile(path);
  if (file.status == engine::FileRead::Status::Missing) return {};
  if (file.status == engine::FileRead::Status::Failed) {
    Read read;
    read.failed = true;
    read.error = file.error;
    return read;
  }
  return decode(file.bytes);
}

}  // namespace OmrikVault::NotificationFile
