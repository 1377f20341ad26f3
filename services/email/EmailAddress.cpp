#include "services/email/EmailAddress.h"

namespace OmrikVault {
namespace {

bool IsAlphaNumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsLocalCharacter(char c) {
  if (IsAlphaNumeric(c)) return true;
  constexpr std::string_view kSigns = "!#$%&'*+/=?^_`{|}~-";
  return kSigns.find(c) != std::string_view::npos;
}

bool IsValidLocalPart(std::string_view local) {
  if (local.empty() || local.front() == '.' || local.back() == '.') return false;
  char previous = 0;
  for (char c : local) {
    if (c == '.') {
      if (previous == '.') return false;
    } else if (!IsLocalCharacter(c)) {
      return false;
    }
    previous = c;
  }
  return true;
}

bool IsValidLabel(std::string_view label) {
  if (label.empty() || !IsAlphaNumeric(label.front()) || !IsAlphaNumeric(label.back())) return false;
  for (char c : label)
    if (!IsAlphaNumeric(c) && c != '-') return false;
  return true;
}

bool IsValidDomain(std::string_view domain) {
  int labels = 0;
  while (true) {
    const std::size_t dot = domain.find('.');
    if (!IsValidLabel(domain.substr(0, dot))) return false;
    ++labels;
    if (dot == std::string_view::npos) break;
    domain.remove_prefix(dot + 1);
  }
  return labels >= 2;
}

}  // namespace

bool IsValidEmailAddress(std::string_view text) {
  // The at sign is not a character of the local part, so the one at sign splits the address.
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos) return false;
  return IsValidLocalPart(text.substr(0, at)) && IsValidDomain(text.substr(at + 1));
}

}  // namespace OmrikVault
