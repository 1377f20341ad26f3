/*
 * Checks the serialiser as a whole: records, lists, enumerations, dates and optionals are written
 * with XmlSerialize and read with XmlDeserialize. A record takes part by naming itself in
 * kXmlTypeName and passing its fields with their element names to Visit, which serves both
 * directions. Both calls return a result that holds either the value or an error text, so Ok() is
 * checked before the result is dereferenced. FilledEverything feeds the round trip, the text
 * checks and the damage test, so a change to its values affects all three.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "engine/xml/XmlSerializer.h"
#include "engine/xml/XmlTestTypes.h"

namespace xmltest {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::XmlDeserialize;
using engine::XmlSerialize;

// Gathers the kinds of value the serialiser must handle, including absent optionals and an empty
// list. A new field needs a line in Visit and also a non-default value in FilledEverything,
// without which the round trip would compare two defaults and notice nothing.
struct Everything {
  static constexpr std::string_view kXmlTypeName = "Everything";
  bool Flag = false;
  std::int8_t Tiny = 0;
  std::uint8_t Byte = 0;
  std::int16_t Short = 0;
  std::uint16_t UShort = 0;
  int Int = 0;
  unsigned UInt = 0;
  std::int64_t Long = 0;
  std::uint64_t ULong = 0;
  float Single = 0;
  double Double = 0;
  std::string Text;
  std::string EmptyText;
  std::optional<std::string> MaybeText;
  std::optional<std::string> NoText;
  Colour Paint = Colour::Red;
  Access Rights = Access::None;
  Settings::Preset Length = Settings::Preset::Short;
  DateTime Local;
  DateTime Utc;
  DateTime Unspecified;
  std::optional<int> MaybeNumber;
  std::optional<int> NoNumber;
  std::optional<Colour> NoColour;
  std::optional<DateTime> NoDate;
  std::vector<std::string> Names;
  std::vector<int> Numbers;
  // vector<bool> packs its elements and hands out proxies instead of bool references, so it
  // deserves a case beside the other lists.
  std::vector<bool> Switches;
  std::vector<Colour> Colours;
  std::vector<Inner> Inners;
  // Absent elements must keep their place in the list, unlike an absent string field, which is
  // left out.
  std::vector<std::optional<int>> Sparse;
  std::vector<std::vector<int>> Grid;
  std::vector<int> NoNumbers;
  Inner Nested;
  std::optional<Inner> MaybeNested;
  std::optional<Inner> NoNested;

  // One list of names serves writing and reading, so the two cannot drift apart. The strings are
  // the element names in the XML; after a rename, documents written before would have that field
  // skipped as unknown and left at its default.
  template <class V>
  void Visit(V& v) {
    v("Flag", Flag);
    v("Tiny", Tiny);
    v("Byte", Byte);
    v("Short", Short);
    v("UShort", UShort);
    v("Int", Int);
    v("UInt", UInt);
    v("Long", Long);
    v("ULong", ULong);
    v("Single", Single);
    v("Double", Double);
    v("Text", Text);
    v("EmptyText", EmptyText);
    v("MaybeText", MaybeText);
    v("NoText", NoText);
    v("Paint", Paint);
    v("Rights", Rights);
    v("Length", Length);
    v("Local", Local);
    v("Utc", Utc);
    v("Unspecified", Unspecified);
    v("MaybeNumber", MaybeNumber);
    v("NoNumber", NoNumber);
    v("NoColour", NoColour);
    v("NoDate", NoDate);
    v("Names", Names);
    v("Numbers", Numbers);
    v("Switches", Switches);
    v("Colours", Colours);
    v("Inners", Inners);
    v("Sparse", Sparse);
    v("Grid", Grid);
    v("NoNumbers", NoNumbers);
    v("Nested", Nested);
    v("MaybeNested", MaybeNested);
    v("NoNested", NoNested);
  }
  // Compares field by field and exactly, floating-point values included; a NaN in the data would
  // make a record unequal to itself.
  friend bool operator==(const Everything&, const Everything&) = default;
};

// Sets the integers to limits of their types and the rest to values that are easy to lose.
// EmptyText, NoText, NoNumber, NoColour, NoDate, NoNumbers and NoNested must stay at their
// defaults, because the text checks look for their nil, closed or missing elements.
Everything FilledEverything() {
  Everything e;
  e.Flag = true;
  e.Tiny = -128;
  e.Byte = 255;
  e.Short = -32768;
  e.UShort = 65535;
  e.Int = std::numeric_limits<int>::min();
  e.UInt = std::numeric_limits<unsigned>::max();
  e.Long = std::numeric_limits<std::int64_t>::min();
  e.ULong = std::numeric_limits<std::uint64_t>::max();
  e.Single = 0.1f;
  // Has no finite binary or decimal form, so it survives only if enough digits are written.
  e.Double = -1.0 / 3.0;
  // Combines outer spaces, markup characters, quotes, a carriage return, a control character and
  // letters outside ASCII, each a way for text to change between writing and reading.
  e.Text = "  a < b & c > \"d\" 'e'\r\n\ttab \x01 ünï  ";
  // Present but empty, which must come back different from the absent NoText.
  e.MaybeText = "";
  e.Paint = Colour::Blue;
  // Read and Execute together, a combination without a member of its own.
  e.Rights = static_cast<Access>(5);
  e.Length = Settings::Preset::Long;
  e.Local =
      *DateTime::FromParts(2024, 2, 29, 23, 59, 58, 1234567, DateTimeKind::Local, std::chrono::minutes(-330));
  e.Utc = *DateTime::FromParts(1999, 12, 31, 0, 0, 1, 5000000, DateTimeKind::Utc);
  e.Unspecified = *DateTime::FromParts(9999, 12, 31, 23, 59, 59, 9999999);
  // A present zero, as against the absent NoNumber.
  e.MaybeNumber = 0;
  e.Names = {"one", "", " two "};
  e.Numbers = {3, -1, 0};
  e.Switches = {true, false, true};
  e.Colours = {Colour::Green, Colour::Red};
  e.Inners = {{1, "x"}, {2, ""}};
  e.Sparse = {1, std::nullopt, 3};
  e.Grid = {{1, 2}, {}, {3}};
  e.Nested = {7, "nested"};
  e.MaybeNested = Inner{8, "maybe"};
  return e;
}

TEST(XmlSerializer, RecordWithEveryKindOfFieldRoundTrips) {
  const Everything original = FilledEverything();
  // An empty indent leaves out the line breaks between elements. The layout must not leak into the
  // values, least of all into Text with its outer spaces.
  for (const char* indent : {"  ", "\t", ""}) {
    for (bool declarations : {true, false}) {
      const auto text = XmlSerialize(original, {.indent = indent, .namespaceDeclarations = declarations});
      ASSERT_TRUE(text.Ok()) << text.Error();
      const auto back = XmlDeserialize<Everything>(*text);
      ASSERT_TRUE(back.Ok()) << back.Error() << "\n" << *text;
      EXPECT_TRUE(*back == original) << *text;
    }
  }
}

// Absent numbers, enumerations and dates appear as nil elements, while absent strings and records
// are left out. Empty strings and empty lists are present and use the short closed form.
TEST(XmlSerializer, WritesValueTypesAbsentAsNilAndLeavesOutOtherAbsentValues) {
  const auto text = XmlSerialize(FilledEverything());
  ASSERT_TRUE(text.Ok()) << text.Error();
  EXPECT_NE(text->find("<NoNumber xsi:nil=\"true\" />"), std::string::npos);
  EXPECT_NE(text->find("<NoColour xsi:nil=\"true\" />"), std::string::npos);
  EXPECT_NE(text->find("<NoDate xsi:nil=\"true\" />"), std::string::npos);
  EXPECT_NE(text->find("<MaybeText />"), std::string::npos);
  EXPECT_NE(text->find("<EmptyText />"), std::string::npos);
  EXPECT_NE(text->find("<NoNumbers />"), std::string::npos);
  // Searching for the bare name rules out an opening tag, a closed one and a nil one alike.
  EXPECT_EQ(text->find("NoText"), std::string::npos);
  EXPECT_EQ(text->find("NoNested"), std::string::npos);
  EXPECT_NE(text->find("<Rights>Read Execute</Rights>"), std::string::npos);
  EXPECT_NE(text->find("<Length>Long</Length>"), std::string::npos);
  EXPECT_NE(text->find("<Local>2024-02-29T23:59:58.1234567-05:30</Local>"), std::string::npos);
  EXPECT_NE(text->find("<Utc>1999-12-31T00:00:01.5Z</Utc>"), std::string::npos);
  // The carriage return is written as &#xD; because an XML reader turns a raw CR LF into a single
  // line feed, which would lose it. Line feed and tab stay as they are, and quotes need no escape
  // in element text.
  EXPECT_NE(text->find("<Text>  a &lt; b &amp; c &gt; \"d\" 'e'&#xD;\n\ttab &#x1; ünï  </Text>"),
            std::string::npos);
  // The nil element holds the second place, so the list still has three elements when read.
  EXPECT_NE(
      text->find("<Sparse>\n    <int>1</int>\n    <int xsi:nil=\"true\" />\n    <int>3</int>\n  </Sparse>"),
      std::string::npos);
  // Inner lists are named after their own type, and the empty one still takes a place.
  EXPECT_NE(text->find("<Grid>\n    <ArrayOfInt>\n      <int>1</int>\n      <int>2</int>\n    </ArrayOfInt>\n"
                       "    <ArrayOfInt />\n"),
            std::string::npos);
}

// A record small enough for its whole text to be spelt out below. Limit is not set here, and the
// expected texts contain a nil element for it.
Small SmallRecord() {
  Small s;
  s.Version = 18;
  s.Name = "Tom & Jerry";
  s.Tags = {"a", ""};
  s.Child = {2, ""};
  s.Done = true;
  return s;
}

TEST(XmlSerializer, WritesTheExactPlatformFormInEachLayout) {
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  const std::string namespaces =
      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";
  struct Case {
    engine::XmlWriteOptions options;
    std::string expected;
  };
  // The three layouts are the defaults, tabs without root declarations, and a single line without
  // the XML declaration. In the second the nil element has to declare xsi itself, as no ancestor
  // has bound the prefix.
  const Case cases[] = {
      {{},
       declaration + "\n<Small" + namespaces +
           ">\n"
           "  <Version>18</Version>\n"
           "  <Name>Tom &amp; Jerry</Name>\n"
           "  <Limit xsi:nil=\"true\" />\n"
           "  <Tags>\n"
           "    <string>a</string>\n"
           "    <string />\n"
           "  </Tags>\n"
           "  <Child>\n"
           "    <Count>2</Count>\n"
           "    <Label />\n"
           "  </Child>\n"
           "  <Done>true</Done>\n"
           "</Small>"},
      {{.indent = "\t", .namespaceDeclarations = false},
       declaration + "\n<Small>\n"
                     "\t<Version>18</Version>\n"
                     "\t<Name>Tom &amp; Jerry</Name>\n"
                     "\t<Limit xsi:nil=\"true\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" />\n"
                     "\t<Tags>\n"
                     "\t\t<string>a</string>\n"
                     "\t\t<string />\n"
                     "\t</Tags>\n"
                     "\t<Child>\n"
                     "\t\t<Count>2</Count>\n"
                     "\t\t<Label />\n"
                     "\t</Child>\n"
                     "\t<Done>true</Done>\n"
                     "</Small>"},
      {{.indent = "", .xmlDeclaration = false},
       "<Small" + namespaces +
           "><Version>18</Version><Name>Tom &amp; Jerry</Name><Limit xsi:nil=\"true\" />"
           "<Tags><string>a</string><string /></Tags><Child><Count>2</Count><Label /></Child>"
           "<Done>true</Done></Small>"},
  };
  for (const Case& c : cases) {
    const auto text = XmlSerialize(SmallRecord(), c.options);
    ASSERT_TRUE(text.Ok()) << text.Error();
    // Compares the whole text, so a stray space or a trailing newline would fail.
    EXPECT_EQ(*text, c.expected);
  }
}

TEST(XmlSerializer, ReadsAFileInThePlatformFormWithItsQuirks) {
  // A byte order mark, CRLF line ends, the namespace declarations in the other order, a comment,
  // fields out of order, unknown elements (one with children), an attribute, a nil through a
  // prefix of the writer's own choosing, and CDATA.
  const std::string xml =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
      "<Small xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
      "  <!-- written by an older build -->\r\n"
      "  <Name>Line one\r\nline two</Name>\r\n"
      "  <Version>17</Version>\r\n"
      "  <Retired><Old>1</Old><Older /></Retired>\r\n"
      "  <Limit p2:nil=\"true\" xmlns:p2=\"http://www.w3.org/2001/XMLSchema-instance\" />\r\n"
      "  <Tags extra=\"ignored\">\r\n"
      "    <string>first</string>\r\n"
      "    <unknown>skipped</unknown>\r\n"
      "    <string><![CDATA[<second>]]></string>\r\n"
      "  </Tags>\r\n"
      "  <Child>\r\n"
      "    <Label>   </Label>\r\n"
      "  </Child>\r\n"
      "  <Done>1</Done>\r\n"
      "  <Version>99</Version>\r\n"
      "</Small>\r\n";
  const auto read = XmlDeserialize<Small>(xml);
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_EQ(read->Version, 17);  // the first of two wins
  // XML rules turn a raw CR LF inside text into a single line feed.
  EXPECT_EQ(read->Name, "Line one\nline two");
  EXPECT_FALSE(read->Limit.has_value());
  // The unknown element between the two strings is skipped and leaves no gap in the list.
  EXPECT_EQ(read->Tags, (std::vector<std::string>{"first", "<second>"}));
  // The child has no Count element, so the default stays.
  EXPECT_EQ(read->Child.Count, 0);
  // Spaces alone are a value, not layout, when they belong to a string field.
  EXPECT_EQ(read->Child.Label, "   ");
  // 1 is accepted for true, though the writer uses the word.
  EXPECT_TRUE(read->Done);
}

TEST(XmlSerializer, TextInSeveralPartsReadsAsOneValue) {
  // Comments, CDATA sections and child elements split an element's text; the parts are joined
  // in order and child elements are skipped.
  struct Case {
    const char* body;
    int version;
    const char* name;
  };
  // Numbers are parsed after joining: 1, a comment and 2 read as 12, not as 1. White space around
  // a number is trimmed, so " 7 " gives 7, and a Name holding only a comment gives an empty
  // string.
  const Case cases[] = {
      {"<Version>1<!-- c -->2</Version><Name>a<!-- c -->b</Name>", 12, "ab"},
      {"<Version><![CDATA[4]]>2</Version><Name><![CDATA[<x>]]> y</Name>", 42, "<x> y"},
      {"<Version>4<![CDATA[2]]></Version><Name>a<b>skipped</b>c</Name>", 42, "ac"},
      {"<Version><!-- c --> 7 </Version><Name><!-- only a comment --></Name>", 7, ""},
      {"<Version>\n 8\n</Version><Name><b />tail</Name>", 8, "tail"},
  };
  for (const Case& c : cases) {
    const auto read = XmlDeserialize<Small>(std::string("<Small>") + c.body + "</Small>");
    ASSERT_TRUE(read.Ok()) << c.body << ": " << read.Error();
    EXPECT_EQ(read->Version, c.version) << c.body;
    EXPECT_EQ(read->Name, c.name) << c.body;
  }
}

// Its defaults differ from empty values, so a field that was kept can be told from one that was
// reset. It shares the XML name Preset with Settings::Preset but is a separate type.
struct Preset {
  static constexpr std::string_view kXmlTypeName = "Preset";
  int Version = 4;
  std::vector<std::string> Tags{"preset"};
  Inner Child{5, "preset"};
  Inner Other{6, "kept"};
  std::optional<int> Limit = 3;
  template <class V>
  void Visit(V& v) {
    v("Version", Version);
    v("Tags", Tags);
    v("Child", Child);
    v("Other", Other);
    v("Limit", Limit);
  }
};

TEST(XmlSerializer, MissingElementsKeepDefaultsAndPresentOnesAreBuiltFresh) {
  const auto read = XmlDeserialize<Preset>(
      "<Preset><Tags><string>a</string></Tags><Child><Label>x</Label></Child></Preset>");
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_EQ(read->Version, 4);
  EXPECT_EQ(read->Tags, std::vector<std::string>{"a"});  // replaced, not appended to
  EXPECT_EQ(read->Child, (Inner{0, "x"}));               // a nested record starts from its own defaults
  EXPECT_EQ(read->Other, (Inner{6, "kept"}));
  // There is no element for Limit, so 3 stays rather than becoming absent.
  EXPECT_EQ(read->Limit, 3);

  // An empty root is a valid record with its elements missing, so the default list stays too.
  const auto empty = XmlDeserialize<Preset>("<Preset />");
  ASSERT_TRUE(empty.Ok()) << empty.Error();
  EXPECT_EQ(empty->Tags, std::vector<std::string>{"preset"});
}

TEST(XmlSerializer, ListRootsUseTheArrayOfForm) {
  const std::vector<std::string> names{"a", "b & c"};
  const auto text = XmlSerialize(names);
  ASSERT_TRUE(text.Ok()) << text.Error();
  EXPECT_EQ(*text,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
            "  <string>a</string>\n"
            "  <string>b &amp; c</string>\n"
            "</ArrayOfString>");
  const auto back = XmlDeserialize<std::vector<std::string>>(*text);
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_EQ(*back, names);

  const auto records = XmlDeserialize<std::vector<Inner>>(
      "<ArrayOfInner><Inner><Count>1</Count></Inner><Inner><Label>b</Label></Inner></ArrayOfInner>");
  ASSERT_TRUE(records.Ok()) << records.Error();
  // Each record starts from Inner's defaults, so a field missing in one is not filled from the one
  // before.
  EXPECT_EQ(*records, (std::vector<Inner>{{1, ""}, {0, "b"}}));
}

TEST(XmlSerializer, TypeNames) {
  // Names follow XML Schema rather than C++: int8_t is byte and uint8_t is unsignedByte. In a
  // list's name the element's name gets a capital after ArrayOf, and an optional has the name of
  // the type it holds.
  EXPECT_EQ(engine::XmlTypeName<bool>(), "boolean");
  EXPECT_EQ(engine::XmlTypeName<std::int8_t>(), "byte");
  EXPECT_EQ(engine::XmlTypeName<std::uint8_t>(), "unsignedByte");
  EXPECT_EQ(engine::XmlTypeName<std::uint16_t>(), "unsignedShort");
  // long long and int64_t can be different C++ types of the same width, so the name must not hang
  // on one alias.
  EXPECT_EQ(engine::XmlTypeName<long long>(), "long");
  EXPECT_EQ(engine::XmlTypeName<std::uint32_t>(), "unsignedInt");
  EXPECT_EQ(engine::XmlTypeName<Colour>(), "Colour");
  // The enclosing Settings is left out of the name.
  EXPECT_EQ(engine::XmlTypeName<Settings::Preset>(), "Preset");
  EXPECT_EQ(engine::XmlTypeName<std::vector<bool>>(), "ArrayOfBoolean");
  EXPECT_EQ(engine::XmlTypeName<std::vector<std::vector<int>>>(), "ArrayOfArrayOfInt");
  EXPECT_EQ(engine::XmlTypeName<std::vector<Inner>>(), "ArrayOfInner");
  EXPECT_EQ(engine::XmlTypeName<std::vector<DateTime>>(), "ArrayOfDateTime");
  EXPECT_EQ(engine::XmlTypeName<std::optional<double>>(), "double");
}

TEST(XmlSerializer, FlagEnumerationsUseMemberNamesSeparatedBySpaces) {
  struct Case {
    Access value;
    const char* text;
  };
  // A value with a member of its own uses that one name, as ReadWrite does; 7 and 6 have none and
  // are spelt out by their parts.
  for (const Case& c :
       {Case{Access::None, "None"}, Case{Access::Write, "Write"}, Case{Access::ReadWrite, "ReadWrite"},
        Case{static_cast<Access>(7), "Read Write Execute"}, Case{static_cast<Access>(6), "Write Execute"}}) {
    const auto text =
        XmlSerialize(c.value, {.indent = "", .namespaceDeclarations = false, .xmlDeclaration = false});
    ASSERT_TRUE(text.Ok()) << text.Error();
    EXPECT_EQ(*text, std::string("<Access>") + c.text + "</Access>");
    const auto back = XmlDeserialize<Access>(*text);
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(*back, c.value);
  }
  // Order and spacing are free on reading: this gives 5, the same value that is written as Read
  // Execute.
  const auto spaced = XmlDeserialize<Access>("<Access> Execute\n  Read </Access>");
  ASSERT_TRUE(spaced.Ok()) << spaced.Error();
  EXPECT_EQ(*spaced, static_cast<Access>(5));

  // The bit 8 belongs to no member, so the write fails instead of dropping it.
  const auto unknownBit = XmlSerialize(static_cast<Access>(8));
  ASSERT_FALSE(unknownBit.Ok());
  EXPECT_NE(unknownBit.Error().find("8 is not a member of Access"), std::string::npos);
  // One unknown name fails the whole value, though Read alone would be valid.
  const auto unknownName = XmlDeserialize<Access>("<Access>Read Delete</Access>");
  ASSERT_FALSE(unknownName.Ok());
  EXPECT_NE(unknownName.Error().find("'Delete' is not a member of Access"), std::string::npos);
}

TEST(XmlSerializer, ValuesThatCannotBeWrittenFailTheWrite) {
  Small nul;
  // The length of 3 keeps the zero character inside the string; without it the text would end
  // after a. XML has no way to hold that character, so the write must fail.
  nul.Name = std::string("a\0b", 3);
  const auto withNul = XmlSerialize(nul);
  ASSERT_FALSE(withNul.Ok());
  EXPECT_NE(withNul.Error().find("/Small/Name"), std::string::npos) << withNul.Error();

  // The error path names the list and then the element, without an index.
  const auto unnamed = XmlSerialize(std::vector<Colour>{Colour::Red, static_cast<Colour>(42)});
  ASSERT_FALSE(unnamed.Ok());
  EXPECT_NE(unnamed.Error().find("/ArrayOfColour/Colour: the value 42 is not a member of Colour"),
            std::string::npos)
      << unnamed.Error();
}

TEST(XmlSerializer, BadInputGivesAnErrorNamingTheProblem) {
  struct Case {
    std::string xml;
    std::string expected;  // part of the error text
  };
  // Covers text without a root, broken markup, a wrong or second root, and values that do not
  // parse. An empty Version is an error rather than zero. In the last case the length counts the
  // zero character, 7 + 1 + 8 = 16; without it the string would end after <Small> and repeat an
  // earlier case.
  const Case cases[] = {
      {"", "no root element"},
      {"   \r\n", "no root element"},
      {"not xml at all", "no root element"},
      {"<", "malformed XML"},
      {"<Small>", "malformed XML"},
      {"<Small></Other>", "malformed XML"},
      {"<Small/><Small/>", "more than one root element"},
      {"<Other />", "the root element is <Other>, expected <Small>"},
      {"<Small><Version>abc</Version></Small>", "/Small/Version: 'abc' is not a valid int"},
      {"<Small><Version>2147483648</Version></Small>", "'2147483648' is not a valid int"},
      {"<Small><Version /></Small>", "'' is not a valid int"},
      {"<Small><Done>yes</Done></Small>", "/Small/Done: 'yes' is not a boolean"},
      {"<Small><Child><Count>1.5</Count></Child></Small>", "/Small/Child/Count"},
      {"<Small><Limit>-</Limit></Small>", "/Small/Limit"},
      {std::string("<Small>\0</Small>", 16), "malformed XML"},
  };
  for (const Case& c : cases) {
    const auto read = XmlDeserialize<Small>(c.xml);
    ASSERT_FALSE(read.Ok()) << c.xml;
    EXPECT_NE(read.Error().find(c.expected), std::string::npos) << c.xml << " gave: " << read.Error();
  }
  // Member names are matched with their case, so red does not stand for Red.
  const auto colour = XmlDeserialize<Colour>("<Colour>red</Colour>");
  ASSERT_FALSE(colour.Ok());
  EXPECT_NE(colour.Error().find("'red' is not a member of Colour"), std::string::npos);
  // 2023 is not a leap year. The message names the schema type dateTime, not the C++ type.
  const auto date = XmlDeserialize<DateTime>("<dateTime>2023-02-29T00:00:00</dateTime>");
  ASSERT_FALSE(date.Ok());
  EXPECT_NE(date.Error().find("is not a valid dateTime"), std::string::npos);
}

TEST(XmlSerializer, RefusesDocumentTypeDeclarations) {
  // Here more would expand to three copies of boom. The second document defines no entities, so
  // refusing both shows that the declaration alone is enough.
  const std::string withEntity =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE Small [<!ENTITY boom \"expanded\"><!ENTITY more \"&boom;&boom;&boom;\">]>\n"
      "<Small><Name>&more;</Name></Small>";
  const std::string external = "<!DOCTYPE Small SYSTEM \"file:///etc/passwd\"><Small><Name>x</Name></Small>";
  for (const std::string& xml : {withEntity, external}) {
    const auto read = XmlDeserialize<Small>(xml);
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find("document type declaration"), std::string::npos) << read.Error();
  }
}

// Contains itself through a vector, which may be declared while Tree is still incomplete, and so
// can nest as deeply as the document does.
struct Tree {
  static constexpr std::string_view kXmlTypeName = "Tree";
  std::vector<Tree> Children;
  template <class V>
  void Visit(V& v) {
    v("Children", Children);
  }
};

// Opens all levels before closing them, so each tree sits inside the one before. A level adds two
// elements: a depth of 50 gives 100 nested elements. A depth of zero gives an empty string.
std::string NestedTrees(int depth) {
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<Tree><Children>";
  for (int i = 0; i < depth; ++i) xml += "</Children></Tree>";
  return xml;
}

TEST(XmlSerializer, DeepNestingFailsInsteadOfExhaustingTheStack) {
  const auto shallow = XmlDeserialize<Tree>(NestedTrees(50));
  ASSERT_TRUE(shallow.Ok()) << shallow.Error();
  // Only direct children are counted, and the outermost tree has one.
  EXPECT_EQ(shallow->Children.size(), 1u);

  // That is 200000 nested elements, which must end in an error that mentions the limit rather than
  // in a crash.
  const auto deep = XmlDeserialize<Tree>(NestedTrees(100000));
  ASSERT_FALSE(deep.Ok());
  // The output is cut to 200 characters, since an error that spells out so deep a path could be
  // very long.
  EXPECT_NE(deep.Error().find("nested more than"), std::string::npos) << deep.Error().substr(0, 200);
}

TEST(XmlSerializer, DamagedDocumentsNeverCrashTheReader) {
  const auto valid = XmlSerialize(FilledEverything());
  ASSERT_TRUE(valid.Ok());
  // The fixed seed makes a run repeatable, as the C++ standard fixes the sequence mt19937
  // produces.
  std::mt19937 random(20240229);
  for (int round = 0; round < 3000; ++round) {
    // Each round starts from the undamaged text, so damage does not pile up across rounds.
    std::string damaged = *valid;
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      // In range for a non-empty string; an empty one would mean a remainder by zero, which the
      // check at the end of the loop prevents.
      const std::size_t at = random() % damaged.size();
      switch (random() % 3) {
        case 0:
          // The cast leaves a single byte of the random number, which may be zero or break a UTF-8
          // sequence.
          damaged[at] = static_cast<char>(random());
          break;
        case 1:
          // Removes 1 to 16 bytes; erase stops at the end of the string when fewer are left.
          damaged.erase(at, 1 + random() % 16);
          break;
        default:
          // Repeats up to 63 bytes from a random place, which can double tags or split them.
          // substr returns a copy, so inserting into the same string does not disturb the source.
          damaged.insert(at, damaged.substr(random() % damaged.size(), random() % 64));
          break;
      }
      if (damaged.empty()) damaged = "<";
    }
    const auto read = XmlDeserialize<Everything>(damaged);
    // Either outcome is allowed, since some damage leaves a readable document; a failure must
    // carry a message.
    if (!read.Ok()) {
      EXPECT_FALSE(read.Error().empty());
    }
  }
}

}  // namespace
}  // namespace xmltest
