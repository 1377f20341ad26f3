#pragma once
// The address check of the parents' corner: a local part of one or more dot-separated groups of
// letters, digits and the signs ! # $ % & ' * + / = ? ^ _ ` { | } ~ -, the at sign, then a domain
// of two or more dot-separated labels, each a letter or digit, optionally followed by letters,
// digits or hyphens and ending in a letter or digit. Letters are compared without regard to
// case (ASCII only). One pass over the text, whatever it holds.
#include <string_view>

namespace OmrikVault {

bool IsValidEmailAddress(std::string_view text);

}  // namespace OmrikVault
