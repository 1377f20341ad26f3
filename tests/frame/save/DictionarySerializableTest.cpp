// The self-writing map: its item/key/value form, round trips inside records, the repeated-key
// rule and the errors of misplaced elements.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/xml/XmlSerializer.h"
#include "base/DebugUtils.h"
#include "base/RealmID.h"
#include "frame/save/DictionarySerializable.h"

namespace {

using OmrikVault::DictionarySerializable;

// After stands behind both maps on purpose: it reads back correctly only if the maps consumed
// their own elements and nothing more.
struct Holder {
  static constexpr std::string_view kXmlTypeName = "Holder";
  DictionarySerializable<RealmID, int> Chapters;
  DictionarySerializable<std::string, DictionarySerializable<int, bool>> Nested;
  int After = 0;
  // The names given here become the element names, and the order of the calls is the order in the
  // file.
  template <class V>
  void Visit(V& v) {
    v("Chapters", Chapters);
    v("Nested", Nested);
    v("After", After);
  }
  friend bool operator==(const Holder&, const Holder&) = default;
};

// The elements inside key and value carry these declarations themselves, even when the option for
// the whole document turns them off, so the expected text below repeats them.
constexpr std::string_view kDeclarations =
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

TEST(DictionarySerializable, ASingleEntryIsWrittenAsItemKeyValueAndReadsBack) {
  Holder holder;
  holder.Chapters.Set(RealmID::Sabrae, 99);
  holder.After = 5;
  const auto text = engine::XmlSerialize(holder, {.indent = "\t", .namespaceDeclarations = false});
  ASSERT_TRUE(text) << text.Error();
  // Searching for a fragment leaves the root element and the XML declaration out of the check. The
  // tabs matter: the nested elements continue the indentation of the document around them.
  EXPECT_NE(text->find("<Chapters>\n\t\t<item>\n\t\t\t<key>\n\t\t\t\t<RealmID " + std::string(kDeclarations) +
                       ">Sabrae</RealmID>\n\t\t\t</key>\n\t\t\t<value>\n\t\t\t\t<int " + std::string(kDeclarations) +
                       ">99</int>\n\t\t\t</value>\n\t\t</item>\n\t</Chapters>\n\t<Nested />\n\t<After>5</After>"),
            std::string::npos)
      << *text;
  const auto back = engine::XmlDeserialize<Holder>(*text);
  ASSERT_TRUE(back) << back.Error();
  EXPECT_EQ(back->Chapters.Count(), 1u);
  EXPECT_EQ(back->Chapters.At(RealmID::Sabrae), 99);
  EXPECT_EQ(back->After, 5);
}

TEST(DictionarySerializable, EmptyAndNestedMapsRoundTripAndTheFieldsAfterThemStillRead) {
  Holder holder;
  // One inner map is filled and the other empty, so both forms have to survive as values of an
  // outer map.
  holder.Nested.Set("outer", DictionarySerializable<int, bool>{{3, true}, {-1, false}});
  holder.Nested.Set("empty", {});
  holder.After = 9;
  const auto text = engine::XmlSerialize(holder);
  ASSERT_TRUE(text) << text.Error();
  EXPECT_NE(text->find("<Chapters />"), std::string::npos) << *text;
  // A map used as a value is named after its own key and value types, with int as Int32 and bool
  // as Boolean, although a plain int is written as an int element.
  EXPECT_NE(text->find("<DictionarySerializableOfInt32Boolean>"), std::string::npos) << *text;
  const auto back = engine::XmlDeserialize<Holder>(*text);
  ASSERT_TRUE(back) << back.Error();
  EXPECT_EQ(*back, holder);
}

TEST(DictionarySerializable, ARepeatedKeyKeepsItsFirstValueAndLogsOnce) {
  OmrikVault::DebugUtils::SetFilter(OmrikVault::MessageFilter::All);
  engine::LogCapture log;
  auto entry = [](const char* realm, int value) {
    return std::string("<item><key><RealmID>") + realm + "</RealmID></key><value><int>" + std::to_string(value) +
           "</int></value></item>";
  };
  // The third item repeats Hub with the value 3. It is dropped with a log line while the read goes
  // on, so Hub stays 1 and After is still reached.
  const auto back = engine::XmlDeserialize<Holder>("<Holder><Chapters>" + entry("Hub", 1) + entry("Sabrae", 2) +
                                                   entry("Hub", 3) + "</Chapters><After>4</After></Holder>");
  ASSERT_TRUE(back) << back.Error();
  EXPECT_EQ(back->Chapters.Keys(), (std::vector<RealmID>{RealmID::Hub, RealmID::Sabrae}));
  EXPECT_EQ(back->Chapters.At(RealmID::Hub), 1);
  EXPECT_EQ(back->After, 4);
  // The count is exact: the two entries that were added must not be reported.
  EXPECT_EQ(log.Count("[TOOLS]  - Hub already present in dict - not adding "), 1);
  OmrikVault::DebugUtils::ClearQueue();
}

TEST(DictionarySerializable, MisplacedOrMistypedElementsFailTheRead) {
  // In order: a wrong item name, value before key, no value at all, a key element of the wrong
  // type, a realm that does not exist, and text that is not a number. Unlike a repeated key, these
  // make the whole read fail.
  const char* bodies[] = {
      "<entry><key><RealmID>Hub</RealmID></key><value><int>1</int></value></entry>",
      "<item><value><int>1</int></value><key><RealmID>Hub</RealmID></key></item>",
      "<item><key><RealmID>Hub</RealmID></key></item>",
      "<item><key><string>Hub</string></key><value><int>1</int></value></item>",
      "<item><key><RealmID>Atlantis</RealmID></key><value><int>1</int></value></item>",
      "<item><key><RealmID>Hub</RealmID></key><value><int>many</int></value></item>",
  };
  for (const char* body : bodies) {
    const auto back = engine::XmlDeserialize<Holder>(std::string("<Holder><Chapters>") + body + "</Chapters></Holder>");
    EXPECT_FALSE(back) << body;
    // The message has to carry the element path, so that a damaged file can be traced to the map
    // that broke.
    EXPECT_NE(back.Error().find("/Holder/Chapters"), std::string::npos) << back.Error();
  }
}

TEST(DictionarySerializable, KeysStayUniqueAndInInsertionOrder) {
  DictionarySerializable<std::string, int> scores;
  scores.Set("b", 1);
  scores.Set("a", 2);
  // Indexing with an unknown key inserts it at the end, just as Set does.
  scores["c"] = 3;
  scores.Set("b", 4);  // overwrites in place
  EXPECT_FALSE(scores.TryAdd("a", 9));
  // For a key that is present, Add throws, TryAdd returns false and Set overwrites; the first two
  // leave the value at 2.
  EXPECT_THROW(scores.Add("a", 9), std::invalid_argument);
  EXPECT_EQ(scores.Keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(scores.At("b"), 4);
  EXPECT_TRUE(scores.Remove("a"));
  EXPECT_FALSE(scores.Remove("a"));
  EXPECT_EQ(scores.Keys(), (std::vector<std::string>{"b", "c"}));
  // Removing "a" moves "c" from position 2 to 1, so a remembered position would now be wrong.
  EXPECT_EQ(scores.At("c"), 3);  // positions after the removed key still resolve
  int value = 0;
  EXPECT_FALSE(scores.TryGetValue("a", value));
  // The same missing key is a plain false for TryGetValue but an exception for At.
  EXPECT_THROW((void)scores.At("a"), std::out_of_range);
}

TEST(DictionarySerializable, LongMapsFindEveryKeyThroughRemovalsAndReadsBack) {
  // Long enough to be looked up through the index rather than in order.
  DictionarySerializable<std::string, int> map;
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(map.TryAdd("key" + std::to_string(i), i));
  EXPECT_FALSE(map.TryAdd("key150", -1));
  // This removes keys 0, 3 and so on up to 297, which is 100 of the 300.
  for (int i = 0; i < 300; i += 3) ASSERT_TRUE(map.Remove("key" + std::to_string(i)));
  ASSERT_EQ(map.Count(), 200u);
  // Both halves count: a removed key must not be found, and a remaining one must still lead to its
  // own value after many shifts.
  for (int i = 0; i < 300; ++i) {
    const int* found = map.Find("key" + std::to_string(i));
    if (i % 3 == 0)
      EXPECT_EQ(found, nullptr) << i;
    else
      EXPECT_TRUE(found && *found == i) << i;
  }
  // key0 was the first entry, so finding it last shows that its old place was not kept.
  map.Set("key0", 7);  // a removed key comes back at the end
  EXPECT_EQ(map.Keys().back(), "key0");

  const auto text = engine::XmlSerialize(map);
  ASSERT_TRUE(text.Ok()) << text.Error();
  const auto back = engine::XmlDeserialize<DictionarySerializable<std::string, int>>(*text);
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_TRUE(*back == map);
  // 299 is not a multiple of 3, so this key survived the removals and was last before key0
  // returned.
  EXPECT_EQ(back->At("key299"), 299);
  map.Clear();
  // key1 was still in the map until Clear, so a lookup index left unemptied would show up here.
  EXPECT_FALSE(map.ContainsKey("key1"));
}

}  // namespace
