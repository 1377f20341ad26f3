#pragma once
// What a child sees when a book download fails: "Error Code: " + the short code + ". " + a
// sentence in the current language saying what went wrong. The downloader's detail (paths,
// server replies) is for the log only and never reaches the screen.
#include <string>
#include <string_view>

namespace OmrikVault {

// The text id of the sentence for a content error code: no connection, no credentials, the store
// refused, the network failed, the file could not be written, not a whole bundle; any other code
// gets the general sentence.
std::string_view DownloadFailureTextId(std::string_view code);

// The line for the popup, its sentence read through the live localisation manager.
std::string DownloadFailureText(std::string_view code);

}  // namespace OmrikVault
