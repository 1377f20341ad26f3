#include "engine/xml/XmlConvert.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// Writes the shortest round-trip digits of a value, laid out as the platform's round-trip
// format does: that format writes `precision` significant digits (15 for double, 7 for float) when
// they read back to the same value and two more otherwise, in plain notation while the decimal
// point falls within that many places and at most three zeros follow it, else as d.dddE+XX with
// at least two exponent digits. For every value whose shortest form fits `precision` digits the
// text is the platform's exactly; past that only the digit count can differ, and both read back
// to the same value.
template <class F>
std::string FormatShortest(F value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));

  std::string out;
  if (text.front() == '-') {
    out += '-';
    text.remove_prefix(1);
  }
  const std::size_t ePos = text.find('e');
  // The digits without the point, kept on the stack: a save writes a great many numbers.
  char digitBuffer[64];
  std::size_t digitCount = 0;
  for (char c : text.substr(0, ePos))
    if (c != '.') digitBuffer[digitCount++] = c;
  std::string_view exponentText = text.substr(ePos + 1);
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  std::string_view digits(digitBuffer, digitCount);
  if (digits == "0") {
    out += '0';
    return out;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.remove_suffix(1);

  const int count = static_cast<int>(digits.size());
  const int pointPos = exponent + 1;  // digits before the decimal point
  const int maxPlain = count > precision ? precision + 2 : precision;
  if (pointPos > maxPlain || pointPos < -3) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits.substr(1));
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (pointPos <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-pointPos), '0');
    out += digits;
  } else if (pointPos >= count) {
    out += digits;
    out.append(static_cast<std::size_t>(pointPos - count), '0');
  } else {
    out.append(digits.substr(0, static_cast<std::size_t>(pointPos)));
    out += '.';
    out.append(digits.substr(static_cast<std::size_t>(pointPos)));
  }
  return out;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
  text = XmlConvert::TrimWhitespace(text);
  if (text == "INF") return std::numeric_limits<F>::infinity();
  if (text == "-INF") return -std::numeric_limits<F>::infinity();
  if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  // from_chars also takes "inf", "nan" and "infinity" spelled any way; only digits and the point
  // may start a number here.
  const std::string_view body = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
  if (body.empty() || !((body.front() >= '0' && body.front() <= '9') || body.front() == '.'))
    return std::nullopt;
  F value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void AppendCharacterReference(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "&#x";
  if (c >= 16) out += kHex[c >> 4];
  out += kHex[c & 15];
  out += ';';
}

}  // namespace

std::string XmlConvert::ToString(double value) { return FormatShortest(value, 15); }
std::string XmlConvert::ToString(float value) { return FormatShortest(value, 7); }

std::optional<bool> XmlConvert::ToBoolean(std::string_view text) {
  text = TrimWhitespace(text);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::optional<double> XmlConvert::ToDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> XmlConvert::ToSingle(std::string_view text) { return ParseFloating<float>(text); }

namespace {

// Escapes for element text or (attribute) for a double-quoted attribute value. Tabs and line
// breaks stay literal in text; in an attribute, as every other control character, they become
// character references so that a reader's normalisation cannot change them. Runs of characters
// that need nothing are copied whole.
// For each byte: 1 when element text must escape it, 2 when an attribute value must.
constexpr std::array<std::uint8_t, 256> kEscapeTable = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 0x20; ++c) table[c] = 3;
  table['\t'] = table['\n'] = 2;
  table['&'] = table['<'] = table['>'] = 3;
  table['"'] = 2;
  return table;
}();

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  const std::uint8_t mask = attribute ? 2 : 1;
  const char* run = text.data();
  const char* const end = text.data() + text.size();
  for (const char* p = run; p != end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (!(kEscapeTable[c] & mask)) continue;
    out.append(run, static_cast<std::size_t>(p - run));
    run = p + 1;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: AppendCharacterReference(out, c);
    }
  }
  out.append(run, static_cast<std::size_t>(end - run));
}

}  // namespace

void XmlConvert::AppendEscapedText(std::string& out, std::string_view text) { AppendEscaped(out, text, false); }

void XmlConvert::AppendEscapedAttribute(std::string& out, std::string_view text) { AppendEscaped(out, text, true); }

}  // namespace engine
