/*
 * Turns the list of one-time ids into bytes and back, and moves those bytes to and from one file.
 * Serialize gives the output of Encode to an atomic write, and Deserialize hands what it read to
 * Decode, so both static functions must keep to the same layout. The object holds only the file
 * name.
 */
#include "services/notifications/OneTimeNotificationsSerializer.h"

#include <cstdint>

#include "engine/io/Files.h"

namespace OmrikVault::NotificationSamples {

std::string OneTimeNotificationsSerializer::Encode(const std::vector<std::string>& ids) {
  std::string out;
  out.push_back('\0');
  const auto count = static_cast<std::uint32_t>(static_cast<std::int32_t>(ids.size()));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
  for (const std::string& id : ids) {
    auto length = static_cast<std::uint32_t>(id.size());
    // Seven bits go out per byte, lowest first: 300 becomes 0xAC 0x02. Testing at the end makes an
    // empty id still write its one zero byte.
    do {
      std::uint8_t byte = length & 0x7F;
      length >>= 7;
      if (length) byte |= 0x80;
      out.push_back(static_cast<char>(byte));
    } while (length);
    out.append(id);
  }
  return out;
}

OneTimeNotificationsSerializer::Read OneTimeNotificationsSerializer::Decode(std::string_view bytes) {
  Read read;
  auto damage = [&](std::string why) {
    read.damaged = true;
    read.error = std::move(why);
    return read;
  };
  if (bytes.size() < 5) return damage("shorter than its header");
  std::uint32_t raw = 0;
  for (int i = 0; i < 4; ++i) raw |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[1 + i])) << (8 * i);
  const auto count = static_cast<std::int32_t>(raw);
  if (count < 0) return damage("a negative count");
  std::size_t at = 5;
  for (std::int32_t i = 0; i < count; ++i) {
    std::uint64_t length = 0;
    int shift = 0;
    while (true) {
      if (at >= bytes.size()) return damage("it ends inside a length");
      // Shifts 0, 7, 14, 21 and 28 admit five bytes, whose 35 bits fit the 64-bit length.
      if (shift > 28) return damage("a length longer than five bytes");
      const auto byte = static_cast<unsigned char>(bytes[at++]);
      length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      shift += 7;
      if (!(byte & 0x80)) break;
    }
    // at never passes the end, so this subtraction cannot wrap.
    if (length > bytes.size() - at) return damage("it ends inside an id");
    read.ids.emplace_back(bytes.substr(at, static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
  }
  return read;
}

bool OneTimeNotificationsSerializer::Serialize(const std::vector<std::string>& ids, std::string* error) const {
  engine::FileResult r = engine::WriteFileAtomic(mFilename, Encode(ids));
  if (!r && error) *error = r.error;
  return r.ok;
}

OneTimeNotificationsSerializer::Read OneTimeNotificationsSerializer::Deserialize() const {
  engine::FileRead file = engine::ReadFile(mFilename);
  if (file.status == engine::FileRead::Status::Missing) return {};
  // Kept apart from damage: the empty list returned here does not mean that no ids were stored.
  if (file.status == engine::FileRead::Status::Failed) {
    Read read;
    read.failed = true;
    read.error = file.error;
    return read;
  }
  return Decode(file.bytes);
}

}  // namespace OmrikVault::NotificationSamples
