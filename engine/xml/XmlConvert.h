#pragma once
// Text forms of simple values in the platform serialiser's style: locale-independent, booleans as
// "true"/"false", floating point as the shortest text that reads back to the same value (with the
// platform's choice between plain and exponent notation, and INF, -INF, NaN), integers in decimal.
// The platform here is the runtime that wrote the app's files, whose round-trip format starts from
// 15 (double) or 7 (float) significant digits.
// Readers accept what the platform's readers accept: surrounding XML whitespace, a leading sign,
// "1"/"0" for booleans.
#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class XmlConvert {
 public:
  static std::string_view ToString(bool value) { return value ? "true" : "false"; }
  static std::string ToString(double value);
  static std::string ToString(float value);
  template <std::integral I>
  requires(!std::same_as<I, bool>) static std::string ToString(I value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
  }

  static std::optional<bool> ToBoolean(std::string_view text);
  static std::optional<double> ToDouble(std::string_view text);
  static std::optional<float> ToSingle(std::string_view text);
  // Decimal digits with an optional sign; nothing when the text is not one or is out of range.
  template <std::integral I>
  requires(!std::same_as<I, bool>) static std::optional<I> ToInteger(std::string_view text) {
    text = TrimWhitespace(text);
    if (!text.empty() && text.front() == '+') {
      text.remove_prefix(1);
      if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    I value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  }

  static bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  static std::string_view TrimWhitespace(std::string_view text) {
    while (!text.empty() && IsWhitespace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhitespace(text.back())) text.remove_suffix(1);
    return text;
  }

  // Escapes for element text and attribute values. Carriage returns and (in attributes) tabs and
  // line feeds are written as character references, since a reader would otherwise normalise them
  // away; other control characters likewise.
  static void AppendEscapedText(std::string& out, std::string_view text);
  static void AppendEscapedAttribute(std::string& out, std::string_view text);
};

}  // namespace engine
