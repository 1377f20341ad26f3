/*
 * Fills numbered placeholders in one pass from left to right, copying literal text and giving up
 * with nullopt at the first malformed item. Each item is split into index, alignment and format
 * string; the argument's text is then reformatted if it is a number, padded, and appended.
 */
#include "base/CompositeFormat.h"

#include <cmath>
#include <cstdio>

namespace OmrikVault {
namespace {

// The platform's format rule refuses an alignment of a million or more either way, and a
// precision above 99; within those the output of an item is bounded.
constexpr long long kMaxAlignment = 1000000;
// Also keeps the fixed-size buffers sufficient: the largest double has 309 digits before the
// point, so sign, point and 99 decimals make 410 characters, below 512.
constexpr int kMaxPrecision = 99;

// "D": the integral value, at least `digits` digits. A value that is not finite, or too large for
// a 64-bit integer, is written without a cast (which would be undefined).
std::string FormatDecimal(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buf[512];
  // Drops the fraction towards zero: -3.7 becomes -3.
  const double whole = std::trunc(value);
  // The limit lies just under the 64-bit maximum of about 9.22e18, so the cast cannot overflow. A
  // minus sign takes up one column of the printed width, hence the extra one: -5 with three digits
  // has width 4 and gives -005.
  if (whole >= -9.2e18 && whole <= 9.2e18)
    std::snprintf(buf, sizeof buf, "%0*lld", digits + (whole < 0 ? 1 : 0), static_cast<long long>(whole));
  else
    std::snprintf(buf, sizeof buf, "%0*.0f", digits + (whole < 0 ? 1 : 0), whole);
  return buf;
}

}  // namespace

std::optional<std::string> CompositeFormat(std::string_view format, const std::vector<FormatArgument>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      return std::nullopt;  // a lone closing brace
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // The first closing brace ends the item, so a format string cannot contain one. Setting i to
    // it lets the loop's own increment step past.
    std::size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view item = format.substr(i + 1, close - i - 1);
    i = close;
    std::string_view formatString;
    // The colon is cut off before the comma is looked for, so a comma inside the format string is
    // not taken for an alignment.
    if (auto colon = item.find(':'); colon != std::string_view::npos) {
      formatString = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    long long align = 0;
    if (auto comma = item.find(','); comma != std::string_view::npos) {
      std::string_view a = item.substr(comma + 1);
      while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
      while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
      auto r = std::from_chars(a.data(), a.data() + a.size(), align);
      // The whole text must be a number: an empty alignment, a plus sign or trailing letters all
      // fail.
      if (r.ec != std::errc() || r.ptr != a.data() + a.size()) return std::nullopt;
      if (align <= -kMaxAlignment || align >= kMaxAlignment) return std::nullopt;
      item = item.substr(0, comma);
    }
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    std::size_t index = 0;
    auto r = std::from_chars(item.data(), item.data() + item.size(), index);
    // Blanks after the index were dropped, but blanks before it are refused, as is a minus sign,
    // since the index is unsigned.
    if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size()) return std::nullopt;
    if (index >= args.size()) return std::nullopt;
    const FormatArgument& arg = args[index];
    std::string text = arg.text;
    // Text and boolean arguments carry no number, so a format string leaves them unchanged.
    if (!formatString.empty() && arg.number) {
      // Clearing this bit turns a lower-case ASCII letter into upper case, so f2 and F2 act alike.
      char kind = static_cast<char>(formatString.front() & ~0x20);
      int digits = 2;
      if (formatString.size() > 1) {
        auto d = std::from_chars(formatString.data() + 1, formatString.data() + formatString.size(), digits);
        if (d.ec != std::errc()) return std::nullopt;
        if (digits < 0 || digits > kMaxPrecision) return std::nullopt;
      }
      if (kind == 'F' || kind == 'N') {
        if (std::isfinite(*arg.number)) {
          char buf[512];
          std::snprintf(buf, sizeof buf, "%.*f", digits, *arg.number);
          text = buf;
        } else {
          text = std::isnan(*arg.number) ? "NaN" : (*arg.number < 0 ? "-Infinity" : "Infinity");
        }
      } else if (kind == 'D') {
        text = FormatDecimal(*arg.number, digits);
      }
    }
    // The width is a minimum in bytes; longer text is never cut. For 42, an alignment of 5 puts
    // three blanks in front and -5 puts them behind.
    std::size_t width = static_cast<std::size_t>(align < 0 ? -align : align);
    if (text.size() < width) {
      if (align > 0)
        text.insert(0, width - text.size(), ' ');
      else
        text.append(width - text.size(), ' ');
    }
    out += text;
  }
  return out;
}

}  // namespace OmrikVault
