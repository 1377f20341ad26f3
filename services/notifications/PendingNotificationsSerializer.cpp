/*
 * Saves the pending notifications as one block of bytes and rebuilds them from it. Encode writes
 * the fields through PutInt and PutText, and Decode takes them back in the same order through a
 * Cursor, so a change to one side needs the same change on the other. Serialize and Deserialize
 * add only the file access, and tell a missing file, a failed read and damaged bytes apart.
 */
#include "services/notifications/PendingNotificationsSerializer.h"

#include <chrono>
#include <cstdint>

#include "engine/io/Files.h"

namespace OmrikVault {
namespace {

// The last byte is the layout's version. Decode compares all four bytes, so a file with another
// version byte is refused as a whole.
constexpr std::string_view kMagic = "ZNQ\x01";

void PutInt(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutText(std::string& out, std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  do {
    std::uint8_t byte = length & 0x7F;
    length >>= 7;
    if (length) byte |= 0x80;
    out.push_back(static_cast<char>(byte));
  } while (length);
  out.append(text);
}

// Reads from the front of the bytes; every getter fails once the bytes run out.
struct Cursor {
  std::string_view bytes;
  std::size_t at = 0;

  bool Int(std::uint64_t& value, int size) {
    // Checked before anything is read, so a failed call moves neither at nor value.
    if (bytes.size() - at < static_cast<std::size_t>(size)) return false;
    value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at++])) << (8 * i);
    return true;
  }
  bool Text(std::string& out) {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      // A failure in here can leave at beyond the length bytes. Decode gives up at the first
      // failed getter, so the cursor is not used after that.
      if (at >= bytes.size() || shift > 28) return false;
      const auto byte = static_cast<unsigned char>(bytes[at++]);
      length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) break;
    }
    if (length > bytes.size() - at) return false;
    out.assign(bytes.substr(at, static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
    return true;
  }
};

}  // namespace

std::string PendingNotificationsSerializer::Encode(const std::vector<PendingNotification>& entries) {
  std::string out(kMagic);
  PutInt(out, static_cast<std::uint32_t>(entries.size()), 4);
  for (const auto& e : entries) {
    const engine::DeviceNotification& n = e.Notification;
    // The flags tell an absent value from a real zero. An entry with an id, auto-cancel and a
    // delivery time but no badge gets 1 + 2 + 4 = 7.
    std::uint8_t flags = 0;
    if (n.id) flags |= 1;
    if (n.autoCancel) flags |= 2;
    if (n.deliveryTime) flags |= 4;
    if (n.badge) flags |= 8;
    if (e.Reschedule) flags |= 16;
    out.push_back(static_cast<char>(flags));
    // Absent numbers are still written, as 0, so that the number fields keep their fixed sizes and
    // Decode needs no branches while reading.
    PutInt(out, static_cast<std::uint32_t>(n.id.value_or(0)), 4);
    PutText(out, n.channel);
    PutText(out, n.title);
    PutText(out, n.body);
    PutText(out, n.data);
    // The cast drops anything finer than a millisecond, so a time read back can be slightly
    // earlier than the one saved.
    const long long ms =
        n.deliveryTime
            ? std::chrono::duration_cast<std::chrono::milliseconds>(n.deliveryTime->time_since_epoch()).count()
            : 0;
    // As unsigned, -1 ms becomes 2^64 - 1, which lets Decode catch times before 1970 with its
    // upper limit alone.
    PutInt(out, static_cast<std::uint64_t>(ms), 8);
    PutInt(out, static_cast<std::uint32_t>(n.badge.value_or(0)), 4);
  }
  return out;
}

PendingNotificationsSerializer::Read PendingNotificationsSerializer::Decode(std::string_view bytes) {
  Read read;
  auto damage = [&](std::string why) {
    // Unlike the one-time ids, entries read before the damage are dropped: the caller gets the
    // whole list or none of it.
    read.entries.clear();
    read.damaged = true;
    read.error = std::move(why);
    return read;
  };
  if (bytes.substr(0, kMagic.size()) != kMagic) return damage("not a pending-notification file of this version");
  Cursor c{bytes, kMagic.size()};
  std::uint64_t count = 0;
  // count holds 32 bits in a 64-bit variable, so the sign shows only after the cast: 0xFFFFFFFF
  // becomes -1 and is refused.
  if (!c.Int(count, 4) || static_cast<std::int32_t>(count) < 0) return damage("no valid count");
  for (std::uint64_t i = 0; i < count; ++i) {
    PendingNotification e;
    engine::DeviceNotification& n = e.Notification;
    std::uint64_t flags = 0, id = 0, ms = 0, badge = 0;
    // The chain runs left to right and stops at the first getter that fails, so its order must be
    // the order in which Encode writes.
    if (!c.Int(flags, 1) || !c.Int(id, 4) || !c.Text(n.channel) || !c.Text(n.title) || !c.Text(n.body) ||
        !c.Text(n.data) || !c.Int(ms, 8) || !c.Int(badge, 4))
      return damage("it ends inside entry " + std::to_string(i + 1));
    // Past the year 2200 (or before 1970) is no delivery time this app sets.
    if ((flags & 4) && ms > 7'258'118'400'000ull) return damage("a delivery time out of range in entry " + std::to_string(i + 1));
    // Going through 32 bits brings negative ids back: -1 is stored as 0xFFFFFFFF and reads as -1
    // again.
    if (flags & 1) n.id = static_cast<std::int32_t>(static_cast<std::uint32_t>(id));
    n.autoCancel = flags & 2;
    if (flags & 4)
      n.deliveryTime = engine::SystemTime(std::chrono::duration_cast<engine::SystemTime::duration>(
          std::chrono::milliseconds(static_cast<long long>(ms))));
    if (flags & 8) n.badge = static_cast<std::int32_t>(static_cast<std::uint32_t>(badge));
    e.Reschedule = flags & 16;
    read.entries.push_back(std::move(e));
  }
  return read;
}

bool PendingNotificationsSerializer::Serialize(const std::vector<PendingNotification>& entries, std::string* error) const {
  engine::FileResult r = engine::WriteFileAtomic(mFilename, Encode(entries));
  if (!r && error) *error = r.error;
  return r.ok;
}

PendingNotificationsSerializer::Read PendingNotificationsSerializer::Deserialize() const {
  engine::FileRead file = engine::ReadFile(mFilename);
  if (file.status == engine::FileRead::Status::Missing) return {};
  if (file.status == engine::FileRead::Status::Failed) {
    Read read;
    read.failed = true;
    read.error = file.error;
    return read;
  }
  return Decode(file.bytes);
}

}  // namespace OmrikVault
