// Types that write their own content through XmlWriter/XmlReader, here a small ordered map in the
// item/key/value form, with the key and value written by the serialiser as lone values.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/xml/XmlSerializer.h"
#include "engine/xml/XmlTestTypes.h"

namespace xmltest {
namespace {

// Keeps pairs in insertion order and does not look for duplicate keys. It has no Visit; WriteXml
// and ReadXml handle its content instead, and the two must agree on element names and order.
template <class K, class V>
struct OrderedMap {
  // The names are joined without a separator or added capitals: OrderedMap<Colour, bool> is named
  // OrderedMapOfColourboolean.
  static std::string XmlTypeName() {
    return "OrderedMapOf" + engine::XmlTypeName<K>() + engine::XmlTypeName<V>();
  }
  std::vector<std::pair<K, V>> entries;

  void WriteXml(engine::XmlWriter& writer) const {
    for (const auto& [key, value] : entries) {
      // Made from writer, not from the previous item, so the pairs become siblings.
      engine::XmlWriter item = writer.Element("item");
      item.Element("key").Serialize(key);
      item.Element("value").Serialize(value);
    }
  }
  // Reads items until none are left and appends them, so entries already in the map would stay.
  // There is no error check here; an element out of place still fails the whole XmlDeserialize
  // call, as the last test shows.
  void ReadXml(engine::XmlReader& reader) {
    while (reader.HasMoreElements()) {
      engine::XmlReader item = reader.Element("item");
      // Key and value go into locals first because the language does not fix the order in which
      // function arguments are evaluated, and the key must be read before the value.
      K key = item.Element("key").Deserialize<K>();
      V value = item.Element("value").Deserialize<V>();
      entries.emplace_back(std::move(key), std::move(value));
    }
  }
  friend bool operator==(const OrderedMap&, const OrderedMap&) = default;
};

// Holds maps with an enumeration key, with a record as value and with another map as value. After
// follows them, so a map that left the reader in the wrong place would show up there.
struct Progress {
  static constexpr std::string_view kXmlTypeName = "Progress";
  OrderedMap<Colour, bool> Shown;
  OrderedMap<std::string, Inner> Records;
  OrderedMap<std::string, OrderedMap<int, std::string>> Nested;
  int After = 0;
  template <class V>
  void Visit(V& v) {
    v("Shown", Shown);
    v("Records", Records);
    v("Nested", Nested);
    v("After", After);
  }
  friend bool operator==(const Progress&, const Progress&) = default;
};

constexpr std::string_view kXsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
constexpr std::string_view kXsd = "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

TEST(XmlCustomType, MapContentRoundTripsInsideARecord) {
  Progress progress;
  progress.Shown.entries = {{Colour::Blue, true}, {Colour::Red, false}};
  progress.Records.entries = {{"first", {1, "one"}}, {"", {2, ""}}};
  // From the outside in, the braces after "outer" open the inner map, its vector and one pair.
  progress.Nested.entries = {{"outer", {{{3, "three"}}}}, {"empty", {}}};
  progress.After = 9;
  // Both forms must read back equal; without root declarations the inner values carry their own.
  for (bool declarations : {true, false}) {
    const auto text = engine::XmlSerialize(progress, {.namespaceDeclarations = declarations});
    ASSERT_TRUE(text.Ok()) << text.Error();
    const auto back = engine::XmlDeserialize<Progress>(*text);
    ASSERT_TRUE(back.Ok()) << back.Error() << "\n" << *text;
    EXPECT_TRUE(*back == progress) << *text;
  }
}

TEST(XmlCustomType, InnerValuesDeclareTheSchemaNamespacesUnlessTheRootDoes) {
  Progress progress;
  progress.Shown.entries = {{Colour::Green, false}};
  const auto bare = engine::XmlSerialize(progress, {.namespaceDeclarations = false});
  ASSERT_TRUE(bare.Ok()) << bare.Error();
  const std::string declared = std::string(kXsi) + " " + std::string(kXsd);
  // The search starts at the root tag, so the XML declaration line before it is not compared.
  EXPECT_NE(bare->find("<Progress>\n"
                       "  <Shown>\n"
                       "    <item>\n"
                       "      <key>\n"
                       "        <Colour " +
                       declared +
                       ">Green</Colour>\n"
                       "      </key>\n"
                       "      <value>\n"
                       "        <boolean " +
                       declared +
                       ">false</boolean>\n"
                       "      </value>\n"
                       "    </item>\n"
                       "  </Shown>\n"
                       "  <Records />\n"),
            std::string::npos)
      << *bare;

  // Default options declare the namespaces on the root, and the inner Colour then has no
  // attributes. Its eight spaces are four levels of two: Shown, item, key, Colour.
  const auto withRoot = engine::XmlSerialize(progress);
  ASSERT_TRUE(withRoot.Ok()) << withRoot.Error();
  EXPECT_NE(withRoot->find("<key>\n        <Colour>Green</Colour>\n      </key>"), std::string::npos)
      << *withRoot;
}

TEST(XmlCustomType, AnEmptyMapReadsAsEmptyAndTheFieldsAfterItStillRead) {
  // Covers both spellings of an empty element, and also Nested, which is missing altogether and
  // causes no error.
  const auto read =
      engine::XmlDeserialize<Progress>("<Progress><Shown /><Records></Records><After>4</After></Progress>");
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_TRUE(read->Shown.entries.empty());
  EXPECT_TRUE(read->Records.entries.empty());
  EXPECT_EQ(read->After, 4);
}

TEST(XmlCustomType, ElementsOutOfPlaceFailTheWholeRead) {
  struct Case {
    const char* shown;
    const char* expected;
  };
  // Reading goes in order, so the first problem is the one reported: in the fourth case that is
  // the <string> inside the key, although the empty <value /> holds no boolean either.
  const Case cases[] = {
      {"<entry><key><Colour>Red</Colour></key></entry>",
       "/Progress/Shown: expected an element <item>, found <entry>"},
      {"<item><value><boolean>true</boolean></value></item>",
       "/Progress/Shown/item: expected an element <key>, found <value>"},
      {"<item><key><Colour>Red</Colour></key></item>", "/Progress/Shown/item: expected an element <value>"},
      {"<item><key><string>Red</string></key><value /></item>",
       "expected an element <Colour>, found <string>"},
      {"<item><key><Colour>Purple</Colour></key><value><boolean>true</boolean></value></item>",
       "/Progress/Shown/item/key/Colour: 'Purple' is not a member of Colour"},
  };
  for (const Case& c : cases) {
    const auto read =
        engine::XmlDeserialize<Progress>(std::string("<Progress><Shown>") + c.shown + "</Shown></Progress>");
    ASSERT_FALSE(read.Ok()) << c.shown;
    // A substring search, so the expected text may leave out the path.
    EXPECT_NE(read.Error().find(c.expected), std::string::npos) << read.Error();
  }
}

}  // namespace
}  // namespace xmltest
