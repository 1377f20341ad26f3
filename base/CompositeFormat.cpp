#include "base/CompositeFormat.h"

#include <cstdio>

namespace OmrikVault {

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
    std::size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view item = format.substr(i + 1, close - i - 1);
    i = close;
    std::string_view formatString;
    if (auto colon = item.find(':'); colon != std::string_view::npos) {
      formatString = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int align = 0;
    if (auto comma = item.find(','); comma != std::string_view::npos) {
      std::string_view a = item.substr(comma + 1);
      while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
      auto r = std::from_chars(a.data(), a.data() + a.size(), align);
      if (r.ec != std::errc() || r.ptr != a.data() + a.size()) return std::nullopt;
      item = item.substr(0, comma);
    }
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    std::size_t index = 0;
    auto r = std::from_chars(item.data(), item.data() + item.size(), index);
    if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size()) return std::nullopt;
    if (index >= args.size()) return std::nullopt;
    const FormatArgument& arg = args[index];
    std::string text = arg.text;
    if (!formatString.empty() && arg.number) {
      char kind = static_cast<char>(formatString.front() & ~0x20);
      int digits = 2;
      if (formatString.size() > 1) {
        auto d = std::from_chars(formatString.data() + 1, formatString.data() + formatString.size(), digits);
        if (d.ec != std::errc()) return std::nullopt;
      }
      if (kind == 'F' || kind == 'N') {
        char buf[128];
        std::snprintf(buf, sizeof buf, "%.*f", digits, *arg.number);
        text = buf;
      } else if (kind == 'D') {
        char buf[128];
        std::snprintf(buf, sizeof buf, "%0*lld", digits, static_cast<long long>(*arg.number));
        text = buf;
      }
    }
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
