/*
 * Checks how numbers and booleans turn into XML text and back. The floating-point tables run both
 * ways: each value must give the exact text, and that text must parse to the same value. The other
 * tests mainly parse, and an empty optional marks refused text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/xml/XmlConvert.h"

namespace {

using engine::XmlConvert;

TEST(XmlConvert, DoublesUseShortestDigitsAndThePlatformNotation) {
  struct Case {
    double value;
    const char* text;
  };
  // The notation depends on the digits as well as the size: 1e15 takes an exponent, yet the larger
  // 1234567890123456 is written in full. At 123456789012345678 the exponent returns. Exponents
  // have at least two digits.
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.0, "1"},
      {-1.25, "-1.25"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {100.0, "100"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1234567890123456"},
      {12345678901234567.0, "12345678901234568"},
      {123456789012345678.0, "1.2345678901234568E+17"},
      {1.2345678901234568e20, "1.2345678901234568E+20"},
      {0.0001, "0.0001"},
      {0.00012, "0.00012"},
      {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
      {1e300, "1E+300"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlConvert::ToString(c.value), c.text);
    const auto back = XmlConvert::ToDouble(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    // NaN is unequal to itself, so it needs its own check.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(*back));
    } else {
      EXPECT_EQ(*back, c.value) << c.text;
      // -0.0 == 0.0 holds, so only the sign bit shows that "-0" kept its sign.
      EXPECT_EQ(std::signbit(*back), std::signbit(c.value)) << c.text;
    }
  }
}

TEST(XmlConvert, FloatsSwitchToExponentsPastSevenOrNinePlaces) {
  struct Case {
    float value;
    const char* text;
  };
  // 123456792 is written as 123456790: the digits 12345679 are enough to identify the float, and a
  // zero fills the last place. Again 1e7f takes an exponent while the larger 16777216 does not.
  const Case cases[] = {
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {1234567.0f, "1234567"},
      {16777216.0f, "16777216"},
      {123456792.0f, "123456790"},
      {1234567936.0f, "1.234568E+09"},
      {1e7f, "1E+07"},
      {3.4028235e38f, "3.4028235E+38"},
      {1e-5f, "1E-05"},
      {-2.5f, "-2.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlConvert::ToString(c.value), c.text);
    EXPECT_EQ(XmlConvert::ToSingle(c.text), c.value) << c.text;
  }
}

TEST(XmlConvert, FloatingPointTextsAcceptedAndRefused) {
  EXPECT_EQ(XmlConvert::ToDouble(" 12.5\r\n"), 12.5);
  EXPECT_EQ(XmlConvert::ToDouble("+5"), 5.0);
  EXPECT_EQ(XmlConvert::ToDouble("1e3"), 1000.0);
  EXPECT_EQ(XmlConvert::ToDouble(".5"), 0.5);
  EXPECT_EQ(XmlConvert::ToDouble("5."), 5.0);
  // inf and nan are refused although INF and NaN are read above, so the spelling is
  // case-sensitive.
  for (const char* bad :
       {"", " ", "abc", "inf", "Infinity", "nan", "0x10", "1,5", "1.5.5", "--1", "+-1", "1e", "- 1"})
    EXPECT_FALSE(XmlConvert::ToDouble(bad).has_value()) << bad;
  // Fits a double but exceeds the largest float, about 3.4e38, and is refused rather than read as
  // infinity.
  EXPECT_FALSE(XmlConvert::ToSingle("1e39").has_value());
}

TEST(XmlConvert, IntegersAndBooleans) {
  EXPECT_EQ(XmlConvert::ToInteger<int>(" 42\n"), 42);
  EXPECT_EQ(XmlConvert::ToInteger<int>("+7"), 7);
  EXPECT_EQ(XmlConvert::ToInteger<int>("-2147483648"), std::numeric_limits<int>::min());
  EXPECT_EQ(XmlConvert::ToInteger<std::uint64_t>("18446744073709551615"),
            std::numeric_limits<std::uint64_t>::max());
  // 2147483648 is one above the largest int.
  for (const char* bad : {"", "2147483648", "12a", "1.0", "++1", "+-1", "0x1", "1 2"})
    EXPECT_FALSE(XmlConvert::ToInteger<int>(bad).has_value()) << bad;
  // A negative number is refused for an unsigned type rather than wrapped around.
  EXPECT_FALSE(XmlConvert::ToInteger<unsigned>("-1").has_value());
  EXPECT_FALSE(XmlConvert::ToInteger<std::uint8_t>("256").has_value());
  // int8_t is usually a character type, so this guards against writing it as a character.
  EXPECT_EQ(XmlConvert::ToString(std::int8_t{-5}), "-5");

  EXPECT_EQ(XmlConvert::ToBoolean("true"), true);
  EXPECT_EQ(XmlConvert::ToBoolean(" 1 "), true);
  EXPECT_EQ(XmlConvert::ToBoolean("false"), false);
  EXPECT_EQ(XmlConvert::ToBoolean("0"), false);
  // Case matters, and 2 does not count as true.
  for (const char* bad : {"", "True", "yes", "2", "t"})
    EXPECT_FALSE(XmlConvert::ToBoolean(bad).has_value()) << bad;
}

}  // namespace
