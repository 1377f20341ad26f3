#pragma once
// Text helpers for localised texts, captions and downloaded XML lists.
#include <optional>
#include <string>
#include <string_view>

#include "frame/save/SerializationBase.h"

namespace OmrikVault {

class StringExtensions {
 public:
  // Each backslash-n pair becomes a line break and each backslash-t pair four spaces; real line
  // breaks and tabs are left alone. Localised texts spell their breaks this way.
  static std::string ReplaceCharacterEscapeSequences(std::string_view text);
  // Spaces between the words of a camel-case name, in two passes: first between a character
  // that is not a lower-case letter and a following pair of (not lower-case, lower-case), then
  // between a lower-case letter and a following character that is not one. HiddenObject gives
  // "Hidden Object", ABCDef gives "ABC Def". Letters are classified by Unicode.
  static std::string SplitCamelCase(std::string_view text);
  // The text with one space on each side and the combining long stroke overlay (U+0336) after
  // every character of it.
  static std::string StrikeThrough(std::string_view text);
  // A record from XML text (comments ignored); nothing when it does not read as a T.
  template <class T>
  static std::optional<T> XmlDeserializeFromString(std::string_view text) {
    SerializationResult<T> value = SerializationBase::ReadFromBytes<T>(text, false);
    if (!value) return std::nullopt;
    return std::move(value).Value();
  }
};

}  // namespace OmrikVault
