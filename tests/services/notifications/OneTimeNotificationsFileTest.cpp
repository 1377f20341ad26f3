/*
 * Pins the byte layout of two saved notification lists by encoding values, decoding hand-written
 * bytes and passing one list through a real file. The list of ids is a version byte, a four-byte
 * count with the lowest byte first, then each id behind its own length. The decoders treat damage
 * differently: the list of ids hands back what was read before the fault, the pending list hands
 * back nothing.
 */
#include "services/notifications/OneTimeNotificationsSerializer.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "services/notifications/PendingNotificationsSerializer.h"

namespace {

using OmrikVault::NotificationSamples::OneTimeNotificationsSerializer;

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

TEST(OneTimeNotificationsFile, IsWrittenInTheKnownByteLayout) {
  EXPECT_EQ(OneTimeNotificationsSerializer::Encode({}), Bytes({0, 0, 0, 0, 0})) << "count 0 is exactly five bytes";
  EXPECT_EQ(OneTimeNotificationsSerializer::Encode({"a", "bc"}), Bytes({0x00, 0x02, 0, 0, 0, 0x01, 0x61, 0x02, 0x62, 0x63}));
  // A length of 300 bytes takes two 7-bit groups, lowest first: 0xAC 0x02.
  const std::string longId(300, 'x');
  const std::string encoded = OneTimeNotificationsSerializer::Encode({longId});
  // 300 is 2 * 128 + 44. The low group 44 (0x2C) gets the bit 0x80 because another group follows,
  // giving 0xAC, and 0x02 ends the length. Version, count and length make the 7 bytes before the
  // id.
  EXPECT_EQ(encoded.substr(0, 7), Bytes({0, 1, 0, 0, 0, 0xAC, 0x02}));
  EXPECT_EQ(encoded.size(), 7u + 300u);
}

TEST(OneTimeNotificationsFile, AHandMadeFileReadsBackItsIdsAndIgnoresTheVersionByte) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "one-time-hand-made";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "oneTimeNotifications.bin").string();
  // Version 7 (ignored), two ids, the second one in UTF-8 ("été").
  std::ofstream(path, std::ios::binary) << Bytes({0x07, 0x02, 0, 0, 0, 0x01, 0x61, 0x05, 0xC3, 0xA9, 0x74, 0xC3, 0xA9});
  OneTimeNotificationsSerializer serializer(path);
  // The stream above was a temporary, closed at the end of its statement, so the file is complete
  // before this read. The second length is 5 because lengths count bytes: the three letters take 2
  // + 1 + 2.
  OneTimeNotificationsSerializer::Read read = serializer.Deserialize();
  EXPECT_FALSE(read.damaged);
  EXPECT_EQ(read.ids, (std::vector<std::string>{"a", "\xC3\xA9t\xC3\xA9"}));
  ASSERT_TRUE(serializer.Serialize({"a", "bc"}));
  std::ifstream in(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(written, Bytes({0x00, 0x02, 0, 0, 0, 0x01, 0x61, 0x02, 0x62, 0x63}));
  std::filesystem::remove(path);
  EXPECT_TRUE(serializer.Deserialize().ids.empty()) << "a missing file is an empty list";
  EXPECT_FALSE(serializer.Deserialize().damaged);
}

TEST(OneTimeNotificationsFile, DamagedBytesAreReportedWithTheIdsReadBeforeTheDamage) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> kept;
  };
  // A file with no bytes is damage, unlike a missing file. The negative count reads as -1, the
  // huge one as 2147483647. Length 0x7F asks for 127 bytes where one is left, and five 7-bit
  // groups already cover 32 bits, so a sixth is refused.
  const Case cases[] = {
      {"empty file", "", {}},
      {"header cut short", Bytes({0, 1, 0}), {}},
      {"negative count", Bytes({0, 0xFF, 0xFF, 0xFF, 0xFF}), {}},
      {"count larger than the ids", Bytes({0, 3, 0, 0, 0, 1, 0x61}), {"a"}},
      {"length past the end", Bytes({0, 2, 0, 0, 0, 1, 0x61, 0x7F, 0x62}), {"a"}},
      {"length of more than five groups", Bytes({0, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), {}},
      {"huge count, no ids", Bytes({0, 0xFF, 0xFF, 0xFF, 0x7F}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneTimeNotificationsSerializer::Read read = OneTimeNotificationsSerializer::Decode(c.bytes);
    EXPECT_TRUE(read.damaged);
    EXPECT_FALSE(read.error.empty());
    EXPECT_EQ(read.ids, c.kept);
  }
  EXPECT_FALSE(OneTimeNotificationsSerializer::Decode(Bytes({0, 1, 0, 0, 0, 1, 0x61, 0x99})).damaged)
      << "bytes after the last id are not damage";
}

TEST(PendingNotificationsFile, KeepsEveryFieldAndRefusesDamage) {
  OmrikVault::PendingNotification full;
  full.Notification.id = -5;
  full.Notification.channel = "c";
  full.Notification.title = "T\xC3\xA9";
  full.Notification.body = std::string(200, 'b');
  full.Notification.data = R"({"Id": "x"})";
  full.Notification.autoCancel = true;
  // The odd 123 milliseconds would vanish if the time were kept in whole seconds.
  full.Notification.deliveryTime = engine::SystemTime(std::chrono::milliseconds(1'700'000'000'123));
  full.Notification.badge = 3;
  full.Reschedule = true;
  OmrikVault::PendingNotification bare;
  const std::string bytes = OmrikVault::PendingNotificationsSerializer::Encode({full, bare});
  auto read = OmrikVault::PendingNotificationsSerializer::Decode(bytes);
  ASSERT_FALSE(read.damaged) << read.error;
  ASSERT_EQ(read.entries.size(), 2u);
  const auto& n = read.entries[0].Notification;
  EXPECT_EQ(n.id, -5);
  EXPECT_EQ(n.title, full.Notification.title);
  EXPECT_EQ(n.body, full.Notification.body);
  EXPECT_EQ(n.data, full.Notification.data);
  EXPECT_TRUE(n.autoCancel);
  EXPECT_EQ(n.deliveryTime, full.Notification.deliveryTime);
  EXPECT_EQ(n.badge, 3);
  EXPECT_TRUE(read.entries[0].Reschedule);
  EXPECT_FALSE(read.entries[1].Notification.id);
  EXPECT_FALSE(read.entries[1].Notification.deliveryTime);
  // Cut 0 is empty input, and the loop stops short of the full size. Cuts inside the second entry
  // matter most: the first is complete by then and still must not be returned.
  for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
    auto partial = OmrikVault::PendingNotificationsSerializer::Decode(std::string_view(bytes).substr(0, cut));
    EXPECT_TRUE(partial.damaged) << "cut at " << cut;
    EXPECT_TRUE(partial.entries.empty());
  }
}

}  // namespace
