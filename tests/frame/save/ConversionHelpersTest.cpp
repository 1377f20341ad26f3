// The conversion helpers: captions from camel case, escape sequences, enumerations from text,
// Unix times, JSON arrays and the serialisable 2D vector.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/xml/XmlSerializer.h"
#include "base/DebugUtils.h"
#include "base/MessageFilter.h"
#include "base/RealmID.h"
#include "frame/save/EnumExtensions.h"
#include "frame/save/EpochTime.h"
#include "frame/save/JsonHelper.h"
#include "frame/save/StringExtensions.h"
#include "frame/save/Vector2Serializable.h"
#include "frame/save/ParentsCornerSettings.h"

// The values are single bits, so a combination such as Cheese | Olives is 5, a number that no
// enumerator has but that a flag enumeration must still accept.
enum class Topping : int { None = 0, Cheese = 1, Ham = 2, Olives = 4 };
// A scoped enumeration has no built-in |, so the bits are joined as int and cast back.
constexpr Topping operator|(Topping a, Topping b) { return static_cast<Topping>(static_cast<int>(a) | static_cast<int>(b)); }

// The specialisation stands outside the unnamed namespace because a template of engine can only be
// specialised from a namespace that encloses it. It must also come before the first conversion to
// Topping.
template <>
struct engine::EnumTraits<Topping> {
  // This is what lets "3" pass below although no entry has that value.
  static constexpr bool kFlags = true;
  static constexpr engine::EnumEntry<Topping> kEntries[] = {
      ENGINE_ENUM_ENTRY(Topping, None), ENGINE_ENUM_ENTRY(Topping, Cheese), ENGINE_ENUM_ENTRY(Topping, Ham),
      ENGINE_ENUM_ENTRY(Topping, Olives)};
};

namespace {

using namespace OmrikVault;
using Preset = ParentsCornerSettings::GameLengthPreset;

TEST(StringExtensions, SplitCamelCaseFollowsItsTwoPasses) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The two literals with a break after \x89 and \x9F need it: a hex escape swallows all hex
  // digits that follow, and the next letters, c and e, are hex digits.
  const Case cases[] = {
      {"HiddenObject", "Hidden Object"},
      {"ABCDef", "ABC Def"},
      {"ABCDEfGHi", "ABCD Ef G Hi"},  // matches of a pass never overlap
      {"iPhoneCase", "i Phone Case"},
      {"Ball2", "Ball 2"},
      {"CarRED", "Car RED"},
      {"\xC3\x89" "coleMaternelle", "\xC3\x89" "cole Maternelle"},  // letters by Unicode
      {"stra\xC3\x9F" "eGro\xC3\x9F", "stra\xC3\x9F" "e Gro\xC3\x9F"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StringExtensions::SplitCamelCase(c.text), c.expected) << c.text;
}

TEST(StringExtensions, EscapeSequencesAndStrikeThrough) {
  // The input holds both spellings: the written-out \n and \t are replaced, the tab by four
  // spaces, while the real newline and tab near the end pass through untouched.
  EXPECT_EQ(StringExtensions::ReplaceCharacterEscapeSequences("a\\nb\\tc\nd\te"), "a\nb    c\nd\te");
  // The combining stroke U+0336 follows the character it strikes, and one space is added at both
  // ends.
  EXPECT_EQ(StringExtensions::StrikeThrough("ab"), " a\u0336b\u0336 ");
  // A character beyond the basic plane keeps its bytes together.
  EXPECT_EQ(StringExtensions::StrikeThrough("\xF0\x9F\x98\x80"), " \xF0\x9F\x98\x80\u0336 ");
}

TEST(EnumExtensions, OnlyMembersComeOutOfText) {
  DebugUtils::SetFilter(MessageFilter::All);
  engine::LogCapture log;
  struct Case {
    const char* text;
    RealmID expected;
    bool refused;
  };
  // Refused rows expect Hub, which is also a real member, so the returned value alone cannot tell
  // a refusal from a hit. The logged error decides, and the refused column says whether it must
  // appear.
  const Case cases[] = {
      {"Ulvenne", RealmID::Ulvenne, false},
      {" Sabrae ", RealmID::Sabrae, false},
      {"3", RealmID::Ulvenne, false},
      {"+13", RealmID::Zamirel, false},
      {"Hub, Sabrae", RealmID::Sabrae, false},  // names joined by commas combine
      {"ulvenne", RealmID::Hub, true},          // case-sensitive
      {"42", RealmID::Hub, true},               // a number that names no member
      {"-1", RealmID::Hub, true},
      {"99999999999", RealmID::Hub, true},      // beyond 32 bits
      {"Hub,,Sabrae", RealmID::Hub, true},
      {"", RealmID::Hub, true},
      {"3x", RealmID::Hub, true},
  };
  for (const Case& c : cases) {
    // With the log emptied here, a match below can only come from this row's conversion.
    log.Clear();
    EXPECT_EQ(EnumExtensions::ToEnum<RealmID>(c.text), c.expected) << c.text;
    // Comparing with the refused flag checks both directions: an accepted text must also leave no
    // such error behind.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error,
                           "string.ToEnum( " + std::string(c.text) + " ) failed to convert to a RealmID"),
              c.refused)
        << c.text;
  }

  // A minus sign is no reason to refuse: -1 names a member here, while for RealmID it does not.
  EXPECT_EQ(EnumExtensions::ToEnum<Preset>("-1"), Preset::NotSet);
  log.Clear();
  // The fallback is Short and not NotSet, so a caller cannot recognise failed text by looking for
  // NotSet.
  EXPECT_EQ(EnumExtensions::ToEnum<Preset>("5"), Preset::Short);
  EXPECT_TRUE(log.Contains("failed to convert to a OmrikVault.ParentsCornerSettings.GameLengthPreset"));

  // Flag enumerations accept any combination of their members' bits, and nothing else.
  EXPECT_EQ(EnumExtensions::TryToEnum<Topping>("Cheese, Olives"), Topping::Cheese | Topping::Olives);
  // 3 is 1 + 2 and therefore Cheese and Ham. 8 lies outside the member bits, which add up to 7.
  EXPECT_EQ(EnumExtensions::TryToEnum<Topping>("3"), Topping::Cheese | Topping::Ham);
  EXPECT_EQ(EnumExtensions::TryToEnum<Topping>("8"), std::nullopt);
  // In two's complement -4 contains the Olives bit but also all higher bits, so sharing a bit with
  // a member is not enough.
  EXPECT_EQ(EnumExtensions::TryToEnum<Topping>("-4"), std::nullopt);
  // An enumeration that is not a flag enumeration takes only its members, also from commas.
  EXPECT_EQ(EnumExtensions::TryToEnum<MessageFilter>("Tools, Input"), std::nullopt);
  DebugUtils::ClearQueue();
}

// The result of FromParts is dereferenced unchecked, so pass only parts that form a real date. The
// fraction counts ticks of 100 nanoseconds: 5'000'000 is half a second.
engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     std::int64_t fraction = 0) {
  return *engine::DateTime::FromParts(year, month, day, hour, minute, second, fraction, engine::DateTimeKind::Utc);
}

TEST(EpochTime, UnixSecondsToAndFromDates) {
  EXPECT_EQ(EpochTime::FromUnixTime(0), Utc(1970, 1, 1));
  // 1'709'645'000 is 19'787 days of 86'400 seconds plus 48'200 seconds, which is 13:23:20.
  EXPECT_EQ(EpochTime::FromUnixTime(1'709'645'000), Utc(2024, 3, 5, 13, 23, 20));
  EXPECT_EQ(EpochTime::FromUnixTime(-86'400), Utc(1969, 12, 31));
  // This is the last second of year 9999, the end of the range; one second more gives no date
  // instead of wrapping.
  EXPECT_EQ(EpochTime::FromUnixTime(253'402'300'799), Utc(9999, 12, 31, 23, 59, 59));
  EXPECT_EQ(EpochTime::FromUnixTime(253'402'300'800), std::nullopt);
  // Scaled to ticks this count would overflow 64 bits, so the range has to be checked before
  // multiplying.
  EXPECT_EQ(EpochTime::FromUnixTime(std::numeric_limits<std::int64_t>::min()), std::nullopt);

  // Rounded to the nearest second, ties to even.
  struct Rounding {
    std::int64_t tenthsAfterEpoch;
    std::int64_t seconds;
  };
  // The ties are the telling rows: 0.5 goes to 0 but 1.5 and 2.5 both go to 2, and the negative
  // side mirrors this.
  const Rounding cases[] = {{5, 0}, {15, 2}, {25, 2}, {6, 1}, {-5, 0}, {-15, -2}, {-6, -1}, {4, 0}};
  for (const Rounding& c : cases) {
    // A tenth of a second is 1'000'000 ticks.
    const std::int64_t ticks = EpochTime::kUnixEpochTicks + c.tenthsAfterEpoch * 1'000'000;
    const auto date = EpochTime::FromTicks(ticks, engine::DateTimeKind::Utc);
    ASSERT_TRUE(date);
    EXPECT_EQ(EpochTime::ToUnixTime(*date), c.seconds) << c.tenthsAfterEpoch;
  }
  // The clock value counts as UTC whatever the kind; the timestamp helper converts instead.
  const auto local = engine::DateTime::FromParts(1970, 1, 1, 1, 0, 0, 0, engine::DateTimeKind::Local,
                                                 std::chrono::minutes(60));
  ASSERT_TRUE(local);
  // The clock shows 01:00 at an offset of 60 minutes. Read as UTC that is 3600 seconds; converted
  // first it is midnight, hence 0 in the next check.
  EXPECT_EQ(EpochTime::ToUnixTime(*local), 3600);
  EXPECT_DOUBLE_EQ(DateTimeExtensions::DateTimeToUnixTimestamp(*local), 0.0);
  EXPECT_DOUBLE_EQ(DateTimeExtensions::DateTimeToUnixTimestamp(Utc(1970, 1, 1, 0, 0, 1, 5'000'000)), 1.5);

  // 1.23456789 seconds are 12'345'678.9 ticks; the .9 is cut off, not rounded up.
  EXPECT_EQ(DoubleExtensions::UnixTimestampToDateTime(1.23456789), Utc(1970, 1, 1, 0, 0, 1, 2'345'678));
  // The tick count is truncated toward zero: -1.9 ticks is -1 tick.
  EXPECT_EQ(DoubleExtensions::UnixTimestampToDateTime(-0.00000019), Utc(1969, 12, 31, 23, 59, 59, 9'999'999));
  // A tenth of a tick before the epoch truncates to zero, so the date does not slip into 1969.
  EXPECT_EQ(DoubleExtensions::UnixTimestampToDateTime(-0.00000001), Utc(1970, 1, 1));
  EXPECT_EQ(DoubleExtensions::UnixTimestampToDateTime(std::nan("")), std::nullopt);
  // Neither NaN nor 1e27 ticks fits an integer, and casting such a double is undefined behaviour,
  // so both must be caught beforehand.
  EXPECT_EQ(DoubleExtensions::UnixTimestampToDateTime(1e20), std::nullopt);
}

struct ShopItem {
  std::string name;
  int count = 0;
  friend bool operator==(const ShopItem&, const ShopItem&) = default;
};
// The JSON library finds this function by argument-dependent lookup, so it has to stay in the
// namespace of ShopItem. A missing key takes the default given here, which is why the kite below
// has count 0.
void from_json(const nlohmann::json& json, ShopItem& item) {
  item.name = json.value("name", "");
  item.count = json.value("count", 0);
}

TEST(JsonHelper, ReadsABareArrayAndNothingElse) {
  auto items = JsonHelper::JsonArray<ShopItem>(R"([{"name":"ball","count":2},{"name":"kite"}])");
  ASSERT_TRUE(items) << items.Error();
  EXPECT_EQ(*items, (std::vector<ShopItem>{{"ball", 2}, {"kite", 0}}));
  EXPECT_EQ(JsonHelper::JsonArray<int>("[1, 2, 3]").Value(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(JsonHelper::JsonArray<int>("null").Value().empty());
  // The second text would become valid JSON if it were pasted behind {"array": and closed with a
  // brace, so it proves that the input must be an array by itself. The others are an object, a
  // wrong element type and a cut-off array.
  for (const char* bad : {R"({"array": [1]})", "[1], \"array\": [2]", "[\"one\"]", "[1,"})
    EXPECT_EQ(JsonHelper::JsonArray<int>(bad).Kind(), SerializationErrorKind::Unreadable) << bad;
}

TEST(Vector2Serializable, ConvertsAndWritesItsTwoFields) {
  // Both numbers are exact in binary, so text and equality can be compared without a tolerance.
  const Vector2Serializable a(1.5f, -2.0f);
  const auto text = engine::XmlSerialize(a, {.namespaceDeclarations = false, .xmlDeclaration = false});
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "<Vector2Serializable>\n  <x>1.5</x>\n  <y>-2</y>\n</Vector2Serializable>");
  EXPECT_EQ(engine::XmlDeserialize<Vector2Serializable>(*text).Value(), a);
  EXPECT_EQ(a - Vector2Serializable(engine::Vector2(0.5f, 1.0f)), Vector2Serializable(1.0f, -3.0f));
  // ToString keeps one decimal, -2.0, where the XML above has the short form -2.
  EXPECT_EQ(a.ToString(), "(1.5, -2.0)");
  EXPECT_FLOAT_EQ(a.ToVector2().y, -2.0f);
  EXPECT_EQ(a.Clone(), a);
}

}  // namespace
