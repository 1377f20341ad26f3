#pragma once
// The debug configuration: which message filters are on. Stored as XML with the root
// DebugConfig, a list NamedFilters of NamedFilter (Filter by member name, Enabled) and SvnPath.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/MessageFilter.h"

namespace OmrikVault {

struct NamedFilter {
  MessageFilter Filter = MessageFilter::None;
  bool Enabled = false;
};

class DebugConfig {
 public:
  std::vector<NamedFilter> NamedFilters;
  std::string SvnPath;

  // Parses the configuration text; throws std::runtime_error with the reader's message when the
  // text is not a configuration.
  static DebugConfig Read(std::string_view text);
  // Writes the configuration to a file (replacing it), with no namespace declarations.
  bool Write(const std::string& fileName) const;
  std::string ToXml() const;
  // The enabled set: an enabled All wins outright; otherwise the enabled values combined, unless
  // an enabled None switches everything off.
  MessageFilter GetFilter() const;
};

}  // namespace OmrikVault
