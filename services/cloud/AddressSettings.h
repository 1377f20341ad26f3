#pragma once
// The address settings, checked when settings load by their parsed parts (engine/net/
// AddressRules.h): the service addresses the app reaches (https, or http only to loopback; no
// user information), the social pages opened in the browser (https only), and the CA file
// (when set, a readable PEM file). One line per problem, naming the key; values are not
// repeated, since some addresses carry keys. Empty when all is well.
#include <string>
#include <vector>

namespace OmrikVault::AWS {

std::vector<std::string> CheckAddressSettings();

}  // namespace OmrikVault::AWS
