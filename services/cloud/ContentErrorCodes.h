#pragma once
// The short codes of the download chain, shown to the player by the download popup.
#include <string_view>

namespace OmrikVault::AWS::ContentError {

inline constexpr std::string_view NoInternet = "NIC-0001";         // the monitor does not report the internet up
inline constexpr std::string_view NoCredentials = "CA-0001";       // the identity client gave nothing and no error
inline constexpr std::string_view CredentialsFailed = "CA-0002";   // the identity service refused or failed
inline constexpr std::string_view ConnectionFailed = "NET-0001";   // refused, unreachable, broken off, TLS
inline constexpr std::string_view TimedOut = "NET-0002";           // no whole answer in time
inline constexpr std::string_view RequestFailed = "NET-0003";      // any other failure of the request
inline constexpr std::string_view WebPrefix = "WB-";               // + status name or number
inline constexpr std::string_view InvalidArgument = "ESAB-0001";
inline constexpr std::string_view NullArgument = "ESAB-0002";
inline constexpr std::string_view PathTooLong = "ESAB-0003";
inline constexpr std::string_view FolderNotFound = "ESAB-0004";
inline constexpr std::string_view InputOutput = "ESAB-0005";
inline constexpr std::string_view AccessDenied = "ESAB-0006";
inline constexpr std::string_view PathFormat = "ESAB-0007";
inline constexpr std::string_view Security = "ESAB-0008";
inline constexpr std::string_view NotABundle = "LAB-0001";         // the stored file does not open as a bundle

inline constexpr std::string_view NoCredentialsDetail = "Couldn't get async credentials. No exception was thrown.";
inline constexpr std::string_view NoAdditionalInfo = "No adittional info provided";

}  // namespace OmrikVault::AWS::ContentError
