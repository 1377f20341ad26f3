#pragma once
// The forms of the settings that are not addresses (the addresses have a parsed check of their
// own), checked when settings load: a value of the wrong form stops the app with the key named.
//
//   app.is_prod, net.loopback_counts_as_network   true or false (also 1/0, yes/no, as read)
//   save_file_key                                 16 hexadecimal digits (8 bytes)
//   localization.spread_sheet_id                  letters, digits, - and _ (empty: none)
//   parent_email.api_key                          printable ASCII without spaces (empty: none)
//   net.ping_tcp_port                             a whole number from 1 to 65535
//   cloud.timeout_seconds                         a whole number of seconds from 1 to 3600
//
// A key the settings do not hold takes the reader's default and is not checked.
#include <string>
#include <vector>

namespace OmrikVault {

// One line per setting of the wrong form, naming the key and the form expected; a value is
// never repeated (some are secrets). Empty when all is well.
std::vector<std::string> CheckSettingForms();

}  // namespace OmrikVault
